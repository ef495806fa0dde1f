// vuma-cli render: the chart of one log as a picture, drawn by the window's own chart code.
#include <QRegularExpression>
#include <QTextStream>

#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "chart/chartcontroller.h"
#include "chart/logseries.h"
#include "chart/pictureexport.h"
#include "chart/standalonechart.h"
#include "chart/tlogchart.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

// Used when --size is not given.
constexpr int kDefaultWidth = 1200;
constexpr int kDefaultHeight = 600;
constexpr int kMaxSide = 8000;  // a picture of 8000 x 8000 pixels is 256 MB in memory

// Prints the reason first, then the usage text, and returns the usage exit code for the caller to
// return.
int usage(QTextStream& err, const QString& why) {
    err << "vuma-cli render: " << why << "\n"
        << VumaCli::tr(
               "usage: vuma-cli render FILE OUT [--log N] [--tab altitude|rate|both] [--size WxH]"
               " [--units metric|imperial]\n");
    return kExitFileOrUsage;
}

// Each recognised option is removed from args with its value, so what is left are the positionals;
// repeated options let the last win.
int runRender(const QStringList& arguments) {
    QTextStream err(stderr);
    QStringList args = arguments;
    int logNumber = 1;
    int tab = 0;
    QSize size(kDefaultWidth, kDefaultHeight);
    UnitSystem units = UnitSystem::Metric;
    // i only advances past entries that are not options: after a removal the next entry has moved
    // to position i.
    for (int i = 0; i < args.size();) {
        const QString& a = args[i];
        // An unknown "--x" is kept and counts as a positional, so it fails the two-name check
        // below.
        if (a != QLatin1String("--log") && a != QLatin1String("--tab") && a != QLatin1String("--size") &&
            a != QLatin1String("--units")) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) return usage(err, VumaCli::tr("%1 needs a value").arg(a));
        const QString value = args[i + 1];
        if (a == QLatin1String("--log")) {
            bool ok = false;
            logNumber = value.toInt(&ok);
            if (!ok || logNumber < 1) return usage(err, VumaCli::tr("--log takes a log number from 1"));
        } else if (a == QLatin1String("--tab")) {
            // The list position is the tab number: altitude 0, rate 1, both 2; an unknown word
            // gives -1.
            const QStringList tabs{QStringLiteral("altitude"), QStringLiteral("rate"),
                                   QStringLiteral("both")};
            tab = int(tabs.indexOf(value));
            if (tab < 0) return usage(err, VumaCli::tr("--tab takes altitude, rate or both"));
        } else if (a == QLatin1String("--units")) {
            if (!ParseUnitSystem(value, &units))
                return usage(err, VumaCli::tr("--units takes metric or imperial"));
        } else {
            // At most five digits a side, so toInt cannot overflow; "800x600" passes, "99999x20"
            // fails the limit, and a non-matching text gives an invalid QSize whose negative sides
            // fail the check below.
            static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
            const QRegularExpressionMatch m = form.match(value);
            size = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
            if (size.width() < 16 || size.height() < 16 || size.width() > kMaxSide ||
                size.height() > kMaxSide)
                return usage(
                    err, VumaCli::tr("--size takes WIDTHxHEIGHT, each from 16 to %1 pixels").arg(kMaxSide));
        }
        args.remove(i, 2);
    }
    if (args.size() != 2) return usage(err, VumaCli::tr("give one log file and one picture name"));
    const QString& in = args[0];
    const QString& out = args[1];
    // The picture format is checked before the log file is read.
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
    if (logNumber > logs.size()) {
        err << EscapeControlChars(in) << ": "
            << VumaCli::tr("there is no log %1 (the file holds %2)").arg(logNumber).arg(logs.size()) << "\n";
        return kExitFileOrUsage;
    }
    const TMeas& log = logs[logNumber - 1];
    // Tabs 1 and 2 draw the rate, which RateTabsEnabled allows only from kRateTabsMinSamples
    // samples; the altitude tab has no such limit.
    if (tab != 0 && !RateTabsEnabled(int(log.Samples.size()))) {
        err << EscapeControlChars(in) << ": "
            << VumaCli::tr("log %1 has %2 samples; the rate needs at least %3")
                   .arg(logNumber)
                   .arg(qint64(log.Samples.size()))
                   .arg(kRateTabsMinSamples)
            << "\n";
        return kExitFileOrUsage;
    }
    // Copied before the move below: log refers into read.content.logs, whose entry is moved into
    // the chart.
    const QString imageFile = log.ImageFile;
    StandaloneChart chart;
    chart.setUnits(DisplayUnits(units));
    // The chart takes the log itself: its samples are not copied.
    const QString pictureProblem = chart.show(std::move(read.content.logs[logNumber - 1]), tab, size);
    // A background picture that fails to load only gives a warning; the chart is still drawn and
    // saved.
    if (!pictureProblem.isEmpty())
        err << "vuma-cli render: "
            << VumaCli::tr("background picture %1 not shown: %2")
                   .arg(EscapeControlChars(imageFile), EscapeControlChars(pictureProblem))
            << "\n";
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
