/*
 * Provides two vuma-cli commands, registered at the end with VUMA_CLI_COMMAND. update-check
 * fetches the published builds from BuildQueryAddress and prints tab-separated key and value
 * lines. doctor runs the port checks and turns their findings into an exit code. Both parse their
 * arguments against a static CliSyntax and return ReadCliArguments' code when it yields nothing.
 * Outside text, such as the reply, the address and the error text, is printed through
 * EscapeControlChars.
 */
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "support/website.h"
#include "link/portdoctor.h"
#include "support/buildquery.h"
#include "support/controlchars.h"
#include "support/fileversion.h"
#include "support/lenientparse.h"
#include "support/realclock.h"
#include "support/webgettext.h"

// Commands about the program's surroundings: the maker's site and the serial ports.

namespace {

// Used when --timeout is absent; --timeout itself is held to 1 through kLongestTimeoutMs.
constexpr int kUpdateTimeoutMs = 10000;
constexpr int kLongestTimeoutMs = 600000;  // ten minutes: longer is a hung site, not a slow one

// One line per value: the reply's line end goes, any other control character is shown escaped.
QString oneLine(const QString& text) { return EscapeControlChars(text.trimmed()); }

int runUpdateCheck(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{
        "update-check",
        QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli update-check [--timeout MS]\n"),
        {CliOption{"--timeout", true, WholeNumberFrom(1, kLongestTimeoutMs)}},
        {}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const int timeoutMs = arguments->wholeNumber("--timeout", kUpdateTimeoutMs);
    RealClock clock;
    WebGetText web;
    bool done = false;
    QString reply;
    // The reply arrives only through the finished signal. The loop below pumps events every 50 ms
    // until this handler has set done, so reply is filled before it is parsed.
    QObject::connect(&web, &WebGetText::finished, [&](const QString& body) {
        reply = body;
        done = true;
    });
    web.start(QUrl(BuildQueryAddress()), WebGetText::Limits{timeoutMs, 4096});
    while (!done) clock.pumpEvents(50);

    // Printed before the reply is checked, so the version line appears even when the command ends
    // with kExitNoAnswer.
    out << "version\t" << FileVersionString() << "\n";
    const std::optional<PublishedBuilds> builds = ParseBuildsReply(reply);
    if (!builds) {
        // The address may come from VUMA_SITE: outside text.
        const QString address = EscapeControlChars(BuildQueryAddress());
        const QString why = EscapeControlChars(web.errorText());
        err << "vuma-cli: "
            << (why.isEmpty() ? VumaCli::tr("%1 did not answer").arg(address)
                              : VumaCli::tr("%1 did not answer: %2").arg(address, why))
            << "\n";
        return kExitNoAnswer;
    }
    // The local build number is FileVersionString(1) read leniently as an integer. CompareBuilds
    // weighs it against the published builds, and word() gives the text of the newer line.
    const UpdateVerdict verdict = CompareBuilds(ParseIntLenient(FileVersionString(1)), *builds);
    out << "full\t" << oneLine(builds->full) << "\n";
    out << "developer\t" << oneLine(builds->developer) << "\n";
    out << "newer\t" << verdict.word() << "\n";
    return kExitOk;
}

int runDoctor(const QStringList& args) {
    QTextStream out(stdout);
    static const CliSyntax syntax{"doctor",
                                  QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli doctor [--port PATH]...\n"),
                                  {CliOption{"--port", true, {}, false, true}},
                                  {}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QStringList extra = arguments->values("--port");
    const DoctorReport report = RunPortDoctor(extra);
    out << DoctorReportText(report);
    // Without --port, any usable port is enough for exit 0.
    if (extra.isEmpty()) return report.anyUsable() ? kExitOk : kExitNoUsablePort;
    // Ports the user named are the question: another usable port does not answer it.
    for (const QString& path : extra) {
        bool usable = false;
        for (const PortFinding& f : report.findings) {
            // A finding matches a named port by the same path or the same canonical path, so a
            // symbolic link and its target match. When several findings match, one usable one is
            // enough.
            if (f.path == path ||
                QFileInfo(f.path).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
                usable = usable || f.usable;
        }
        if (!usable) return kExitNoUsablePort;
    }
    return kExitOk;
}

}  // namespace

// printHelp lists each registered usage text, translated when shown.
VUMA_CLI_COMMAND(
    "update-check",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "update-check [--timeout MS]    ask the maker's site for newer builds (VUMA_SITE replaces\n"
        "                                 the address); prints version, full, developer, newer"),
    runUpdateCheck);
VUMA_CLI_COMMAND(
    "doctor",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "doctor [--port PATH]...        check the serial ports: rights, owning group, busy,\n"
        "                                 services that grab new ports; the fix for each problem"),
    runDoctor);
