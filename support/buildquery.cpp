/*
 * Reads the site's reply naming the newest builds and decides which of them are newer than the
 * running build. ParseBuildsReply splits the reply into two version texts, BuildNumberOf takes the
 * build number out of each, and CompareBuilds compares both numbers with the program's own.
 * UpdateVerdict::word names the result.
 */
#include "support/buildquery.h"

#include <limits>

#include "support/tokens.h"

std::optional<PublishedBuilds> ParseBuildsReply(const QString& reply) {
    if (reply.isEmpty()) return std::nullopt;
    const qsizetype comma = reply.indexOf(QLatin1Char(','));
    // With no comma, the whole reply is the developer build and the full release is left empty.
    if (comma < 0) return PublishedBuilds{QString(), reply};
    return PublishedBuilds{reply.left(comma), reply.mid(comma + 1)};
}

std::optional<qint32> BuildNumberOf(const QString& version) {
    // The lenient integer rule: blanks and control characters off both ends, then the longest
    // run of digits with an optional "-" first.
    const QString field = GetToken(version, 4, QLatin1Char('.'));
    // For example, " 45x " in the fourth field gives 45: the blanks are dropped and the digits
    // stop at the 'x'.
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && field[begin].unicode() <= 32) ++begin;
    while (end > begin && field[end - 1].unicode() <= 32) --end;
    bool negative = false;
    if (begin < end && field[begin] == QLatin1Char('-')) {
        negative = true;
        ++begin;
    }
    qint64 value = 0;
    for (qsizetype i = begin; i < end && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (field[i].unicode() - '0');
        // Stops a long run of digits before qint64 can overflow; 2^32 still lets 2147483648
        // through for the negative case.
        if (value > qint64(1) << 32) return std::nullopt;  // well past either limit
    }
    if (negative) value = -value;
    // "-2147483648" is accepted, while "2147483648" and "-2147483649" give no value. A lone "-"
    // gives 0.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

QString UpdateVerdict::word() const {
    if (newerFull && newerDeveloper) return QStringLiteral("both");
    if (newerFull) return QStringLiteral("full");
    if (newerDeveloper) return QStringLiteral("developer");
    return QStringLiteral("none");
}

UpdateVerdict CompareBuilds(qint32 ownBuild, const PublishedBuilds& builds) {
    UpdateVerdict verdict;
    const std::optional<qint32> full = BuildNumberOf(builds.full);
    const std::optional<qint32> developer = BuildNumberOf(builds.developer);
    // A missing number counts as not newer, and only a strictly larger build is newer, so an equal
    // build gives "none".
    verdict.newerFull = full && ownBuild < *full;
    verdict.newerDeveloper = developer && ownBuild < *developer;
    return verdict;
}
