#pragma once

#include <QString>
#include <optional>

/// The two builds the maker's site names in its reply to "/build.php".
struct PublishedBuilds {
    QString full;       // the newest full release
    QString developer;  // the newest developer build
};

/// Splits the reply at its first ",": the full release before it, the developer build after it
/// (the whole reply when there is no ","); nothing is trimmed. No value for an empty reply.
std::optional<PublishedBuilds> ParseBuildsReply(const QString& reply);

/// The build number of a version text: its fourth "."-separated field read as a lenient
/// integer (0 when there is none). No value when the number lies outside the 32-bit range.
std::optional<qint32> BuildNumberOf(const QString& version);

/// Which published builds are newer than the program's own build.
struct UpdateVerdict {
    bool newerFull = false;
    bool newerDeveloper = false;
    /// "full", "developer", "both" or "none".
    QString word() const;
};
UpdateVerdict CompareBuilds(qint32 ownBuild, const PublishedBuilds& builds);
