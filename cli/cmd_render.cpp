// vuma-cli render: the chart of one log as a picture, drawn by the window's own chart code.
#include <QRegularExpression>
#include <QTextStream>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/logfileinput.h"
#include "chart/chartcontroller.h"
#include "chart/logseries.h"
#include "chart/pictureexport.h"
#include "chart/standalonechart.h"
#include "chart/tlogchart.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

// Picture size used when --size is not given.
constexpr int kDefaultWidth = 1200;
constexpr int kDefaultHeight = 600;
constexpr int kMaxSide = 8000;  // a picture of 8000 x 8000 pixels is 256 MB in memory

// Usage line printed for wrong arguments.
const char kUsage[] =
    QT_TRANSLATE_NOOP("VumaCli",
                      "usage: vuma-cli render FILE OUT [--log N] [--tab altitude|rate|both] "
                      "[--size WxH] [--units metric|imperial]\n");

// "WIDTHxHEIGHT", each side from 16 to kMaxSide pixels.
QSize parseSize(const QString& value) {
    // Compiled once. At most five digits a side keeps toInt in range, and only a lowercase x
    // separates the sides.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch m = form.match(value.trimmed());
    // Text that does not match gives QSize(), which is -1 x -1 and fails the check below.
    // "20000x100" matches the pattern but is refused for being over kMaxSide; "8x600" is refused
    // for a side under 16.
    const QSize size = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    if (size.width() < 16 || size.height() < 16 || size.width() > kMaxSide || size.height() > kMaxSide)
        return QSize();
    return size;
}

// Order of work: check the options, check the output's extension, read the file, pick the log,
// check the tab, draw, save.
int runRender(const QStringList& arguments) {
    QTextStream err(stderr);
    // A tab's place in this list is the number given to chart.show: 0 is altitude, 1 rate, 2 both.
    const QStringList tabs{QStringLiteral("altitude"), QStringLiteral("rate"), QStringLiteral("both")};
    static const CliSyntax syntax{
        "render",
        kUsage,
        {LogNumberOption(), CliOption{"--tab", true, OneOf(tabs)},
         CliOption{"--size", true,
                   [](const QString&, const QString& value) {
                       // The option check uses parseSize; the value is parsed again below to get
                       // the size itself.
                       return parseSize(value).isValid()
                                  ? QString()
                                  : VumaCli::tr("--size takes WIDTHxHEIGHT, each from 16 to %1 pixels")
                                        .arg(kMaxSide);
                   }},
         CliOption{"--units", true, OneOf({QStringLiteral("metric"), QStringLiteral("imperial")})}},
        {QT_TRANSLATE_NOOP("VumaCli", "FILE"), QT_TRANSLATE_NOOP("VumaCli", "OUT")}};
    int code = kExitOk;
    const std::optional<CliArguments> args = ReadCliArguments(arguments, syntax, &code);
    if (!args) return code;
    const int logNumber = args->wholeNumber("--log", 1);
    // When --tab is absent, the word "altitude" gives index 0.
    const int tab = int(tabs.indexOf(args->word("--tab", tabs.first())));
    const QSize size =
        args->has("--size") ? parseSize(args->value("--size")) : QSize(kDefaultWidth, kDefaultHeight);
    UnitSystem units = UnitSystem::Metric;
    // The result of ParseUnitSystem is not looked at; OneOf has already limited the word to metric
    // or imperial.
    ParseUnitSystem(args->word("--units", QStringLiteral("metric")), &units);
    const QString& in = args->positionals()[0];
    const QString& out = args->positionals()[1];
    // The output extension is checked before the log file is read.
    if (PictureFormatForPath(out) == PictureFormat::Unknown) {
        err << EscapeControlChars(out) << ": " << UnknownPictureExtensionText() << "\n";
        return kExitFileOrUsage;
    }
    LogFileResult read = ReadAnyLogFile(in);
    if (!read.ok()) {
        err << EscapeControlChars(in) << ": " << EscapeControlChars(read.error) << "\n";
        return kExitFileOrUsage;
    }
    const TData& logs = read.content.logs;
    // Logs count from 1, so a log number equal to the count names the last log.
    if (logNumber > logs.size()) {
        err << EscapeControlChars(in) << ": "
            << VumaCli::tr("there is no log %1 (the file holds %2)").arg(logNumber).arg(logs.size()) << "\n";
        return kExitFileOrUsage;
    }
    const TMeas& log = logs[logNumber - 1];
    // Only the rate and both tabs need the minimum number of samples; the altitude tab is drawn
    // for any log.
    if (tab != 0 && !RateTabsEnabled(int(log.Samples.size()))) {
        err << EscapeControlChars(in) << ": "
            << VumaCli::tr("log %1 has %2 samples; the rate needs at least %3")
                   .arg(logNumber)
                   .arg(qint64(log.Samples.size()))
                   .arg(kRateTabsMinSamples)
            << "\n";
        return kExitFileOrUsage;
    }
    // Copied now, because the log is moved into the chart below and its name is still wanted for
    // the warning.
    const QString imageFile = log.ImageFile;
    StandaloneChart chart;
    chart.setUnits(DisplayUnits(units));
    // The chart takes the log itself: its samples are not copied.
    const QString pictureProblem = chart.show(std::move(read.content.logs[logNumber - 1]), tab, size);
    // A background picture that cannot be shown is only a warning: the chart is still saved and
    // the exit code can still be kExitOk.
    if (!pictureProblem.isEmpty())
        err << "vuma-cli render: "
            << VumaCli::tr("background picture %1 not shown: %2")
                   .arg(EscapeControlChars(imageFile), EscapeControlChars(pictureProblem))
            << "\n";
    // The picture is saved at the same size the chart was laid out for.
    const QString error = SaveChartPicture(chart.chart(), out, size);
    if (!error.isEmpty()) {
        err << EscapeControlChars(out) << ": " << EscapeControlChars(error) << "\n";
        return kExitFileOrUsage;
    }
    return kExitOk;
}

}  // namespace

VUMA_CLI_GUI_COMMAND(
    "render",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH] [--units metric|imperial]\n"
        "                                 draw a log's chart as the window does into a picture:\n"
        "                                 .png .gif .jpg .bmp .wmf .emf .svg .pdf; imperial: ft, ft/min"),
    runRender);
