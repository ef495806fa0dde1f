/*
 * Turns GPS recordings from the IGC and GPX readers into logs, and sends a GPS path to the right
 * reader by its suffix. MakeGpsLogs works in two passes: the first checks each recording's span
 * and adds up the samples its resampling will give, refusing before any memory is spent; the
 * second resamples, fills a log with fixed display settings and names it. Names are taken in
 * order, so each log's name and colour count the ones made before it.
 */
#include "files/gpsimport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "files/fileerrors.h"
#include "files/gpximport.h"
#include "files/igcimport.h"
#include "model/altitude.h"
#include "model/logchecks.h"
#include "model/lognaming.h"
#include "model/logpalette.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GpsImport)
};

constexpr qint64 kDayMs = 86400 * 1000;

QString lowerSuffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

// The file's name without its folder and extension, for a recording that names nobody.
QString fileBaseName(const QString& filePath) {
    // Cuts after the last slash or backslash; a name starting with its only dot stays whole rather
    // than becoming empty.
    QString name = filePath.mid(
        qMax(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\'))) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

// A name from a file: control characters and runs of spaces become one space.
QString cleanName(const QString& text) {
    QString clean = text;
    for (QChar& c : clean) {
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    }
    return clean.simplified();
}

// "NAME yyyy-MM-dd": the date stays whole within the characters a log file keeps.
QString logName(const GpsRecording& recording, const QString& filePath) {
    QString name = cleanName(recording.name);
    if (name.isEmpty()) name = cleanName(fileBaseName(filePath));
    if (!recording.date.isValid()) return name.left(kLogNameMaxChars);
    const QString date = recording.date.toString(QStringLiteral("yyyy-MM-dd"));
    // Room for the date and one space is kept first: with kLogNameMaxChars at 29 and a
    // 10-character date the name keeps 18, its trailing spaces trimmed.
    name = name.left(kLogNameMaxChars - date.size() - 1).trimmed();
    return name.isEmpty() ? date : name + QLatin1Char(' ') + date;
}

// The typical step in whole seconds, within the periods the device records at.
qint64 periodFor(const std::vector<TimedFix>& fixes) {
    const qint64 step = TypicalFixStepMs(fixes);
    // A step at or above the longest period gives that period and stays out of the addition;
    // otherwise it is rounded to whole seconds, 1499 ms to 1000, 1500 ms to 2000, and clamped, so
    // a 200 ms step gives 1000.
    if (step >= kGpsLongestPeriodMs) return kGpsLongestPeriodMs;
    return std::clamp<qint64>((step + 500) / 1000 * 1000, kGpsShortestPeriodMs, kGpsLongestPeriodMs);
}

QString named(const GpsRecording& recording, const QString& sentence) {
    return recording.label.isEmpty() ? sentence : recording.label + QStringLiteral(": ") + sentence;
}

GpsImportResult failure(const QString& error) {
    GpsImportResult result;
    result.error = error;
    return result;
}

}  // namespace

GpsImportResult MakeGpsLogs(const std::vector<GpsRecording>& recordings, const QString& filePath,
                            const QStringList& existingNames) {
    // Every count is known before a sample is made: a file of a few fixes years apart is refused
    // without taking the memory its straight lines would.
    if (recordings.empty()) return failure(NoSamplesText());
    std::vector<qint64> periods;
    qint64 totalSamples = 0;
    for (const GpsRecording& recording : recordings) {
        if (recording.fixes.empty()) return failure(NoSamplesText());
        // The span counts gaps too, so two fixes eight days apart are refused even though they are
        // only two.
        const qint64 span = FixStepMs(recording.fixes.front().timeMs, recording.fixes.back().timeMs);
        if (span > kGpsLongestRecordingMs)
            return failure(named(recording, Texts::tr("The recording spans %1 days, more than the %2 days "
                                                      "one log of a GPS recording may span.")
                                                .arg(double(span) / kDayMs, 0, 'f', 1)
                                                .arg(kGpsLongestRecordingMs / kDayMs)));
        periods.push_back(periodFor(recording.fixes));
        // The total covers all recordings together, checked against one log's limit after each
        // addition, so a later recording is not even measured once it is passed.
        totalSamples += ResampledSampleCount(recording.fixes, periods.back());
        if (totalSamples > kLogMaxSamples)
            return failure(
                Texts::tr("The file's recordings take more than %1 samples, more than a log can have.")
                    .arg(GroupedCountText(kLogMaxSamples)));
    }

    GpsImportResult result;
    QStringList taken = existingNames;
    for (size_t r = 0; r < recordings.size(); ++r) {
        const std::vector<double> altitudes = ResampleFixes(recordings[r].fixes, periods[r]).altitudes;
        TMeas log;
        log.SamplePeriod = qint32(periods[r]);
        // The colour goes by how many names are taken, the existing ones plus the logs made so
        // far, so each new log gets the next palette entry.
        log.ChartColor = LogPalette(int(taken.size()));
        log.BackColor = 0;
        log.ImageLevel = 256;
        log.LockZoom = 1;
        log.ViewFirst = 0;
        log.ZoomLevel = -1;
        log.ChartType = 0;
        log.Samples.resize(altitudes.size());
        for (size_t i = 0; i < altitudes.size(); ++i) {
            log.Samples[i].SampleNo = double(i);
            log.Samples[i].Altitude = altitudes[i];
        }
        // ViewFirst 0 and ViewLast the last sample show the whole log at first.
        log.ViewLast = int(log.Samples.size()) - 1;
        log.BaseAlt = LowestAltitude(log);
        // An impossible value refuses the whole file, not just this log; the log number counts
        // from 1 among the logs made so far.
        if (const QString what = ImpossibleLogValue(log); !what.isEmpty())
            return failure(ImpossibleValueText(int(result.logs.size()) + 1, what));
        // Each name joins taken at once, so two recordings with the same name and date in one file
        // get different names.
        const QString name = UniqueLogName(logName(recordings[r], filePath), taken);
        taken << name;
        result.names << name;
        result.logs.append(std::move(log));
    }
    return result;
}

bool IsGpsFile(const QString& path) {
    const QString ext = lowerSuffix(path);
    return ext == QLatin1String(".igc") || ext == QLatin1String(".gpx");
}

// The suffix is checked again here, so a path of any other suffix gets UnsupportedFormatText
// rather than a reader's error.
GpsImportResult LoadGpsImport(const QString& path, const QStringList& existingNames) {
    const QString ext = lowerSuffix(path);
    if (ext == QLatin1String(".igc")) return LoadIgcImport(path, existingNames);
    if (ext == QLatin1String(".gpx")) return LoadGpxImport(path, existingNames);
    return failure(UnsupportedFormatText());
}
