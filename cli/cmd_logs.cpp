// vuma-cli download / clear, and convert --stream: the device's logs without the window.
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/clisession.h"
#include "cli/logoutput.h"
#include "cli/progressline.h"
#include "cli/streamconvert.h"
#include "support/signalwatcher.h"
#include "files/fileerrors.h"
#include "files/logfile.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "logbook/logbookfill.h"
#include "device/logdeletion.h"
#include "device/logdownload.h"
#include "model/logstreamdecoder.h"
#include "support/controlchars.h"
#include "support/realclock.h"
#include "support/textfiles.h"

namespace {

const char kDownloadUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli", "usage: vuma-cli download --port PORT OUT [--log N] [--excel] [--heights shown|stored]\n");
const char kClearUsage[] = QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli clear --port PORT --yes\n");
const char kStreamUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli", "usage: vuma-cli convert --stream RAW OUT [--log N] [--excel] [--heights shown|stored]\n");

CliOption portOption() { return CliOption{"--port", true, {}, true}; }

// "day.vul" -> "day.partial.vul", in the same folder.
QString PartialOutputPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".partial.") + info.suffix());
}

// Writes the logs by the file's extension: all of them to .vul, .vuc and .xml, the chosen one
// to .csv and .txt.
int writeLogs(const QString& outPath, const DownloadedLogs& logs, const CliArguments& arguments,
              QTextStream& err) {
    const WriteLogsOptions options = WriteOptionsFrom(arguments);
    const bool oneLog = !HoldsEveryLog(*LogOutputFormat(outPath));
    if (oneLog && options.log >= logs.logs.size()) {
        err << "vuma-cli: " << VumaCli::tr("there is no log %1 in the download").arg(options.log + 1) << "\n";
        return kExitFileOrUsage;
    }
    const int written = WriteLogsAndTell(err, outPath, logs.logs, logs.names, options);
    // A CSV holds one log: say which, so the others are not taken for lost.
    if (written == kExitOk && oneLog && !arguments.has("--log") && logs.logs.size() > 1) {
        err << "vuma-cli: " << EscapeControlChars(outPath) << ": "
            << VumaCli::tr("log %1 of %2 written (choose another with --log N)")
                   .arg(options.log + 1)
                   .arg(logs.logs.size())
            << "\n";
    }
    return written;
}

// A device that has just been plugged in or restarted sends its status lines unasked; they must
// not mix into the log stream. Waits until the line has been quiet for a moment (the status scan
// meanwhile picks up the serial number the archive is named by).
void waitForQuietLine(DeviceLink& link) {
    constexpr quint32 kQuietMs = 300;
    constexpr quint32 kMaxWaitMs = 3000;
    Clock& clock = link.clock();
    const quint32 t0 = clock.tickCount();
    quint32 lastGrowth = t0;
    qint64 seen = link.RxHistory.total();
    while (clock.tickCount() - lastGrowth < kQuietMs && clock.tickCount() - t0 < kMaxWaitMs) {
        clock.pumpEvents(50);
        if (link.RxHistory.total() != seen) {
            seen = link.RxHistory.total();
            lastGrowth = clock.tickCount();
        }
    }
}

class StderrProgress : public DownloadObserver, public DeletionObserver {
public:
    explicit StderrProgress(QTextStream& err) : m_err(err), m_line(err) {}
    void downloadStarted(const QString& infoLine, qint32) override {
        m_err << EscapeControlChars(infoLine) << "\n" << Qt::flush;  // the device's own texts
    }
    void downloadProgress(const QString& status, qint64, const QString& percent) override {
        m_line.show(status + QLatin1Char(' ') + percent, percentOf(percent));
    }
    void downloadFinished() override { m_line.end(); }
    void deletionStarted(int) override { m_err << VumaCli::tr("Delete in progress.") << "\n" << Qt::flush; }
    void deletionTick(int, const QString& percent) override { m_line.show(percent, percentOf(percent)); }
    void deletionChecking() override {
        m_line.end();
        m_err << VumaCli::tr("Waiting for the device...") << "\n" << Qt::flush;
    }

private:
    static int percentOf(const QString& text) { return QString(text).remove(QLatin1Char('%')).toInt(); }
    QTextStream& m_err;
    ProgressLine m_line;
};

QString plainLines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

int runDownload(const QStringList& args) {
    QTextStream err(stderr);
    static const CliSyntax syntax{"download",
                                  kDownloadUsage,
                                  {portOption(), LogNumberOption(), ExcelOption(), HeightsOption()},
                                  {QT_TRANSLATE_NOOP("VumaCli", "OUT")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString port = arguments->value("--port");
    const QString outPath = arguments->positionals()[0];
    if (!CheckLogOutput(err, outPath)) return kExitFileOrUsage;
    // Known before the device is asked: a download that could not be written would be for nothing.
    const QFileInfo outFolder(QFileInfo(outPath).absolutePath());
    if (!outFolder.isDir() || !outFolder.isWritable()) {
        err << "vuma-cli: " << EscapeControlChars(outPath) << ": "
            << VumaCli::tr("cannot write into %1").arg(EscapeControlChars(outFolder.filePath())) << "\n";
        return kExitFileOrUsage;
    }
    CliSession session;
    DeviceLink& link = session.link;
    CliObserver& observer = session.observer;
    if (!OpenCliPort(link, port, err)) return kExitFileOrUsage;
    // As after plugging in: the status report names the device, its serial number (the archive's
    // name) and the used memory (the progress's whole).
    RestartAndAwaitStatus(link, observer);
    waitForQuietLine(link);
    StderrProgress progress(err);
    // Ctrl+C or a termination ends the reading as a cut transfer: what came is still written.
    bool stop = false;
    DownloadResult result;
    {
        SignalWatcher termination;
        QObject::connect(&termination, &SignalWatcher::terminationRequested, [&stop] { stop = true; });
        result = DownloadLogs(link, progress, DefaultDownloadFiles(), &stop);
    }
    link.closePort();
    const QString cutText =
        QStringLiteral("%1 (%2)").arg(VumaCli::tr(kTransferCutText), DownloadCutReason(result.end));

    // Paths, the port's name and the device's texts are outside text.
    if (!result.archivePath.isEmpty())
        err << VumaCli::tr("archived: %1").arg(EscapeControlChars(result.archivePath)) << "\n";
    if (!result.archiveError.isEmpty())
        err << "vuma-cli: " << EscapeControlChars(result.archiveError) << "\n";
    if (!result.dumpError.isEmpty()) err << "vuma-cli: " << EscapeControlChars(result.dumpError) << "\n";
    if (!observer.lostText.isEmpty()) err << "vuma-cli: " << EscapeControlChars(observer.lostText) << "\n";
    // Every download joins the logbook, a cut one too (its last log marked incomplete).
    if (result.decoded.hasLogs) {
        for (const QString& line : AddDownloadToDefaultLogbook(result, link.DeviceName))
            err << "vuma-cli: " << EscapeControlChars(line) << "\n";
    }
    if (result.received.isEmpty() && result.end != DownloadEnd::Stopped) {
        err << "vuma-cli: " << VumaCli::tr("the device on %1 did not answer").arg(EscapeControlChars(port))
            << "\n";
        return kExitNoAnswer;
    }
    if (!result.decoded.hasLogs) {
        if (result.cut()) {
            err << "vuma-cli: " << VumaCli::tr("%1; no log came").arg(cutText) << "\n";
            return kExitTransferCut;
        }
        err << NoLogText() << "\n";
        return kExitNoLogs;
    }
    // What a cut transfer brought never replaces a file that is already there (an earlier,
    // complete download): it goes beside it.
    const QString target = result.cut() && QFileInfo::exists(outPath) ? PartialOutputPath(outPath) : outPath;
    const int written = writeLogs(target, result.decoded, *arguments, err);
    if (written != kExitOk) return written;
    if (result.cut()) {
        // What came is kept, but a script must not take it for the whole device (and clear it).
        err << "vuma-cli: "
            << VumaCli::tr("%1; %n log(s) received so far are written to %2", nullptr,
                           int(result.decoded.logs.size()))
                   .arg(cutText, EscapeControlChars(target))
            << "\n";
        return kExitTransferCut;
    }
    return kExitOk;
}

int runClear(const QStringList& args) {
    QTextStream err(stderr);
    // --yes is the user's word that the logs may go: a script must say it.
    static const CliSyntax syntax{
        "clear", kClearUsage, {portOption(), CliOption{"--yes", false, {}, true}}, {}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    CliSession session;
    DeviceLink& link = session.link;
    if (!OpenCliPort(link, arguments->value("--port"), err)) return kExitFileOrUsage;
    waitForQuietLine(link);
    StderrProgress progress(err);
    const bool answered = DeleteLogs(link, progress);
    link.closePort();
    if (!answered) {
        err << plainLines(LostConnectionText()) << "\n";
        return kExitNoAnswer;
    }
    return kExitOk;
}

}  // namespace

int RunConvertStream(const QStringList& args) {
    QTextStream err(stderr);
    // "--stream" is how convert came here; it may be left out.
    static const CliSyntax syntax{"convert",
                                  kStreamUsage,
                                  {CliOption{"--stream"}, LogNumberOption(), ExcelOption(), HeightsOption()},
                                  {QT_TRANSLATE_NOOP("VumaCli", "RAW"), QT_TRANSLATE_NOOP("VumaCli", "OUT")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString& inPath = arguments->positionals()[0];
    const QString& outPath = arguments->positionals()[1];
    if (!CheckLogOutput(err, outPath)) return kExitFileOrUsage;
    QString error;
    const std::optional<QByteArray> raw = LoadStringFromFile(inPath, kLogStreamDumpLimit, &error);
    if (!raw) return TellFileError(err, inPath, error);
    const DownloadedLogs logs = DecodeDownload(*raw);
    if (logs.logs.isEmpty()) {
        // An empty device's stream is the echo and the end marker; anything else without a log
        // is not a stream at all (a log file, a picture) and must not become an empty file.
        if (!logs.hasLogs && ContainsLogStreamEnd(*raw)) {
            err << EscapeControlChars(inPath) << ": " << NoLogText() << "\n";
            return kExitNoLogs;
        }
        err << EscapeControlChars(inPath) << ": " << VumaCli::tr("holds no log stream") << "\n";
        return kExitFileOrUsage;
    }
    if (!logs.endMarkerSeen)
        err << EscapeControlChars(inPath) << ": "
            << VumaCli::tr("warning: the stream ends without its end marker") << "\n";
    return writeLogs(outPath, logs, *arguments, err);
}

VUMA_CLI_COMMAND(
    "download",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "download --port PORT OUT [--log N] [--excel] [--heights shown|stored]\n"
        "                                 read all logs from the device, write .vul .vuc .csv .txt .xml"),
    runDownload);
VUMA_CLI_COMMAND("clear",
                 QT_TRANSLATE_NOOP("VumaCli", "clear --port PORT --yes        erase all logs in the device"),
                 runClear);
