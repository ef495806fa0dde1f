/*
 * Parses an IGC flight recorder file into one GpsRecording and hands it to MakeGpsLogs. ImportIgc
 * reads the file line by line. It collects every B record it can read, plus the first valid HFDTE
 * date and the first non-empty HFPLT pilot. It then decides once for the whole file whether
 * pressure or GPS altitudes are used, and places each fix's time of day on a TimeOfDayClock so
 * that times past midnight keep running on. Counts of skipped records become notes, which survive
 * only when MakeGpsLogs succeeds. LoadIgcImport reads the file under a size limit and passes its
 * bytes on.
 */
#include "files/igcimport.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "files/fileerrors.h"
#include "support/cp1250.h"
#include "support/textfiles.h"

namespace {

// Holds only the translation functions, so notes and errors are translated under the IgcImport
// context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IgcImport)
};

// B record: B HHMMSS DDMMmmmN DDDMMmmmE V PPPPP GGGGG, then extensions.
constexpr qsizetype kBRecordLength = 35;
// Offsets count from the 'B' at 0: time at 1 to 6, validity at 24, pressure altitude at 25 to 29
// and GPS altitude at 30 to 34. That is why 35 bytes is the shortest record readBRecord accepts.
constexpr qsizetype kTimeAt = 1;
constexpr qsizetype kValidityAt = 24;
constexpr qsizetype kPressureAltitudeAt = 25;
constexpr qsizetype kGpsAltitudeAt = 30;

struct BRecord {
    qint32 msOfDay;
    qint32 pressureAltitudeM;
    qint32 gpsAltitudeM;
    bool fix3d;  // validity 'A': the GPS altitude is measured
};

// Leaves *value untouched and returns false at the first non-digit. The caller must make sure the
// count bytes exist; here the 35-byte check and the 6-byte check in readDate do that. For example,
// "010724" gives 10724.
bool digitsAt(QByteArrayView line, qsizetype at, qsizetype count, int* value) {
    int v = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (line[i] < '0' || line[i] > '9') return false;
        v = v * 10 + (line[i] - '0');
    }
    *value = v;
    return true;
}

// Five characters: "01234" or "-0123".
bool altitudeAt(QByteArrayView line, qsizetype at, qint32* metres) {
    int v = 0;
    if (line[at] == '-') {
        if (!digitsAt(line, at + 1, 4, &v)) return false;
        *metres = -v;
        return true;
    }
    if (!digitsAt(line, at, 5, &v)) return false;
    *metres = v;
    return true;
}

// Returns nothing for a record that is too short, a time that is not six digits, an impossible
// clock, a validity other than 'A' or 'V', or an unreadable altitude.
std::optional<BRecord> readBRecord(QByteArrayView line) {
    if (line.size() < kBRecordLength) return std::nullopt;
    int hms = 0;
    BRecord b{};
    if (!digitsAt(line, kTimeAt, 6, &hms)) return std::nullopt;
    const int hours = hms / 10000, minutes = hms / 100 % 100, seconds = hms % 100;
    // A clock no day has is no fix: taken as one it would run the recording backwards.
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    const char validity = line[kValidityAt];
    if (validity != 'A' && validity != 'V') return std::nullopt;
    if (!altitudeAt(line, kPressureAltitudeAt, &b.pressureAltitudeM) ||
        !altitudeAt(line, kGpsAltitudeAt, &b.gpsAltitudeM))
        return std::nullopt;
    // For example, "123456" gives 12:34:56, which is (43200 + 2040 + 56) * 1000 = 45296000 ms.
    b.msOfDay = (hours * 3600 + minutes * 60 + seconds) * 1000;
    b.fix3d = validity == 'A';
    return b;
}

// H records of any source (F the recorder, P the pilot, O an observer): "HFDTE".
bool isHeader(QByteArrayView line, const char* code) {
    // line[1], the source letter, is skipped, so "HFDTE", "HPDTE" and "HODTE" all match the code
    // "DTE".
    return line.size() >= 5 && line[0] == 'H' && line.sliced(2, 3) == QByteArrayView(code, 3);
}

// "HFDTE010724" or "HFDTEDATE:010724,01": day, month and two-digit year (UTC).
QDate readDate(QByteArrayView line) {
    // "HFDTE010724" gives ddmmyy 10724, that is day 1, month 7 and yy 24, so 2024-07-01. A day or
    // month out of range gives an invalid QDate, which leaves recording.date invalid, so a later
    // HFDTE line is still tried.
    QByteArrayView rest = line.sliced(5);
    if (rest.startsWith("DATE:")) rest = rest.sliced(5);
    int ddmmyy = 0;
    if (rest.size() < 6 || !digitsAt(rest, 0, 6, &ddmmyy)) return QDate();
    const int yy = ddmmyy % 100;
    // Flight recorders came in the 1990s.
    return QDate(yy < 80 ? 2000 + yy : 1900 + yy, ddmmyy / 100 % 100, ddmmyy / 10000);
}

// "HFPLTPILOTINCHARGE:Jan Novak", "HFPLTPILOT:Jan Novak" or an old "HFPLTJan Novak". The
// format asks for ASCII; recorders write UTF-8 or the pilot's code page.
QString readPilot(QByteArrayView line) {
    // Takes the text after the first colon, else everything after the five-character code. If any
    // byte is not valid UTF-8, the whole text is decoded as Windows-1250 instead. An empty result
    // lets a later HFPLT line fill the name.
    QByteArrayView rest = line.sliced(5);
    if (const qsizetype colon = rest.indexOf(':'); colon >= 0) rest = rest.sliced(colon + 1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(rest);
    return utf8.hasError() ? FromCp1250(rest).trimmed() : text.trimmed();
}

}  // namespace

GpsImportResult ImportIgc(QByteArrayView bytes, const QString& filePath, const QStringList& existingNames) {
    GpsImportResult result;
    GpsRecording recording;
    std::vector<BRecord> records;
    qint64 unreadable = 0;
    // Splits on '\n'. A last line without a line break is still read, and start moves past the
    // break.
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        while (!line.isEmpty() && (line.back() == '\r' || line.back() == ' ')) line.chop(1);
        if (line.startsWith('B')) {
            // The file is refused as soon as any further B line arrives once kLogMaxSamples
            // readable records are held, whether or not that line would read.
            if (qint64(records.size()) == kLogMaxSamples) {
                result.error = TooManySamplesText();
                return result;
            }
            if (const std::optional<BRecord> b = readBRecord(line)) {
                records.push_back(*b);
            } else {
                ++unreadable;
            }
        } else if (isHeader(line, "DTE") && !recording.date.isValid()) {
            recording.date = readDate(line);
        } else if (isHeader(line, "PLT") && recording.name.isEmpty()) {
            recording.name = readPilot(line);
        }
    }

    // A recorder without a barometer writes 0 as every pressure altitude.
    bool pressure = false;
    // One non-zero pressure altitude anywhere is enough for the whole file to use pressure
    // altitudes.
    for (const BRecord& b : records) pressure = pressure || b.pressureAltitudeM != 0;
    if (!pressure && !records.empty())
        result.notes << Texts::tr("The file holds no pressure altitudes: the log shows the GPS altitudes.");

    TimeOfDayClock clock;
    qint64 without3dFix = 0;
    qint64 ranBack = 0;
    for (const BRecord& b : records) {
        // Without a barometer, a 'V' fix has no measured GPS altitude. With pressure altitudes,
        // fixes are kept whatever their validity.
        if (!pressure && !b.fix3d) {
            ++without3dFix;
            continue;
        }
        qint64 t = 0;
        // Only a fix the clock places later than the one before is kept. t is the time the clock
        // gives it.
        switch (clock.place(b.msOfDay, &t)) {
            case TimeOfDayClock::Placed::Later:
                recording.fixes.push_back({t, double(pressure ? b.pressureAltitudeM : b.gpsAltitudeM)});
                break;
            case TimeOfDayClock::Placed::SameTime:  // two fixes in one second
                break;
            case TimeOfDayClock::Placed::RanBack:
                ++ranBack;
                break;
        }
    }
    // Refused even when B records were read, if every one was left out above.
    if (recording.fixes.empty()) {
        result.error = Texts::tr("The IGC file holds no fixes.");
        return result;
    }
    if (without3dFix > 0)
        result.notes << Texts::tr("Fixes without a GPS altitude left out: %1.").arg(without3dFix);
    if (ranBack > 0) result.notes << Texts::tr("Fixes whose clock ran back left out: %1.").arg(ranBack);
    if (unreadable > 0)
        result.notes << Texts::tr("B records that could not be read left out: %1.").arg(unreadable);

    // The notes are saved because result is replaced by MakeGpsLogs's result. On success they
    // overwrite that result's notes; a refusal carries only its own error.
    const QStringList notes = result.notes;
    std::vector<GpsRecording> recordings;
    recordings.push_back(std::move(recording));
    result = MakeGpsLogs(recordings, filePath, existingNames);
    if (result.ok()) result.notes = notes;
    return result;
}

GpsImportResult LoadIgcImport(const QString& path, const QStringList& existingNames) {
    GpsImportResult result;
    // On failure LoadStringFromFile leaves its error in result.error, and that result is returned
    // as it is.
    const std::optional<QByteArray> bytes = LoadStringFromFile(path, kIgcFileLimit, &result.error);
    if (!bytes) return result;
    return ImportIgc(*bytes, path, existingNames);
}
