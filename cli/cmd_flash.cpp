/*
 * Runs the firmware update from the command line: the arguments, the file's existence and its
 * firmware kind are checked before any port is opened, then RunFirmwareUpdate gets the link and a
 * CliFlashObserver. The observer writes the procedure's transcript lines to standard output and
 * keeps one progress line on standard error, ending that line before each transcript line or new
 * transfer so the two outputs do not interleave. Afterwards the port is closed, the outcome's
 * error and problem are printed against a file name, and the FlashResult is mapped to an exit
 * code.
 */
#include <QFileInfo>
#include <QTextStream>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/clisession.h"
#include "cli/progressline.h"
#include "firmware/flashprocedure.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "support/controlchars.h"
#include "support/realclock.h"

// vuma-cli flash: the firmware update without a window. The transcript goes to standard output,
// a progress line to standard error.

namespace {

class CliFlashObserver : public FlashObserver {
public:
    CliFlashObserver(QTextStream& out, QTextStream& err) : m_out(out), m_line(err) {}
    void appendLine(const QString& line) override {
        // The progress line is ended first so the transcript line does not land in the middle of
        // it.
        m_line.end();
        m_out << EscapeControlChars(line) << "\n";
        m_out.flush();
    }
    void transferStarted(bool verify) override {
        m_line.end();
        // The flag picks the wording of every later progress call until the next transfer starts.
        m_verifying = verify;
    }
    void progress(qint64 position, qint64 total) override {
        // A zero total counts as done instead of dividing by zero; 512 of 2048 bytes gives 25. The
        // product is formed in qint64, so large images do not overflow.
        const int percent = total > 0 ? int(position * 100 / total) : 100;
        const QString text = m_verifying ? VumaCli::tr("verifying %1 of %2 bytes (%3%)")
                                         : VumaCli::tr("writing %1 of %2 bytes (%3%)");
        m_line.show(text.arg(position).arg(total).arg(percent), percent);
    }

private:
    QTextStream& m_out;
    ProgressLine m_line;
    bool m_verifying = false;
};

int exitCodeFor(FlashResult result) {
    switch (result) {
        case FlashResult::Ok:
            return kExitOk;
        case FlashResult::NotFirmware:
        case FlashResult::FileError:
        case FlashResult::DoesNotFit:  // the file's image is too large for this device
            // File-side failures share the exit code of usage errors.
            return kExitFileOrUsage;
        case FlashResult::NotConnected:
        case FlashResult::DeviceError:
        case FlashResult::LostConnection:
            return kExitNoAnswer;
        case FlashResult::FlashFailed:
        case FlashResult::VerifyFailed:
            return kExitWriteMismatch;
    }
    // Reached only with a value outside the listed enumerators, which is reported as a file or
    // usage error.
    return kExitFileOrUsage;
}

int runFlash(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{
        "flash",
        QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli flash --port PORT FILE [--verify-only]\n"),
        {CliOption{"--port", true, {}, true}, CliOption{"--verify-only"}},
        {QT_TRANSLATE_NOOP("VumaCli", "FILE")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const bool verifyOnly = arguments->has("--verify-only");
    const QString portName = arguments->value("--port");
    const QString file = arguments->positionals().first();
    // Both file checks come before the session opens the port, so a wrong path never touches the
    // device.
    if (!QFileInfo(file).isFile()) {
        err << "vuma-cli: " << EscapeControlChars(file) << ": " << VumaCli::tr("no such file") << "\n";
        return kExitFileOrUsage;
    }
    if (FirmwareKindOf(file) == FirmwareKind::Other) {
        err << "vuma-cli: " << EscapeControlChars(file) << ": "
            << VumaCli::tr("not a firmware file (.hex or .vuf)") << "\n";
        return kExitFileOrUsage;
    }

    CliSession session;
    DeviceLink& link = session.link;
    if (!OpenCliPort(link, portName, err)) return kExitFileOrUsage;
    CliFlashObserver observer(out, err);
    const FlashOutcome outcome = RunFirmwareUpdate(link, file, verifyOnly, observer);
    // The port is closed whatever the result, before anything is reported.
    link.closePort();

    // The procedure may name the file it actually worked on; otherwise messages name the path
    // given on the command line.
    const QString subject = outcome.file.isEmpty() ? file : outcome.file;
    if (!outcome.error.isEmpty())
        err << "vuma-cli: " << EscapeControlChars(subject) << ": " << EscapeControlChars(outcome.error)
            << "\n";
    // Error and problem are separate fields, and both are printed when both are set.
    if (!outcome.problem.isEmpty())
        err << "vuma-cli: " << EscapeControlChars(subject) << ": " << EscapeControlChars(outcome.problem)
            << "\n";
    return exitCodeFor(outcome.result);
}

}  // namespace

VUMA_CLI_COMMAND(
    "flash",
    QT_TRANSLATE_NOOP("VumaCli",
                      "flash --port PORT FILE [--verify-only]\n"
                      "                                 write and verify a firmware file (.hex, .vuf)"),
    runFlash);
