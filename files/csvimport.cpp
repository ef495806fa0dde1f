#include "files/csvimport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <limits>

#include "files/fileerrors.h"
#include "model/altitude.h"
#include "model/logchecks.h"
#include "model/lognaming.h"
#include "model/logpalette.h"
#include "support/cp1250.h"
#include "support/lenientparse.h"
#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CsvImport)
};

constexpr int kFieldCount = 4;
constexpr qint64 kReadPieceBytes = 64 * 1024;
// An exported line is under 60 bytes; a line beyond this is no line of a log.
constexpr qint64 kCsvMaxLineBytes = 64 * 1024;

QString changedWhileReadText() { return Texts::tr("The file changed while it was read."); }

QString lineTooLongText(qint64 line) {
    return Texts::tr("Line %1 of the file is longer than %2, longer than any line of a log.")
        .arg(line)
        .arg(ByteSizeText(kCsvMaxLineBytes));
}

// The first four fields of a line. A field ends at a separator outside a quoted part; a quoted
// part runs from ' or " to the next equal quote not preceded by a backslash.
void splitFields(QStringView line, QChar separator, QString (&fields)[kFieldCount]) {
    int field = 0;
    qsizetype start = 0;
    bool quoted = false;
    QChar quote;
    bool hadQuote = false;
    auto finish = [&](qsizetype end) {
        QStringView text = line.mid(start, end - start);
        // Fields 2 to 4 lose their enclosing quotes.
        if (hadQuote && field > 0) text = text.size() >= 2 ? text.mid(1, text.size() - 2) : QStringView();
        fields[field] = text.toString();
        ++field;
        start = end + 1;
        hadQuote = false;
    };
    for (qsizetype i = 0; i < line.size() && field < kFieldCount; ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == quote && (i == 0 || line[i - 1] != QLatin1Char('\\'))) quoted = false;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quoted = true;
            quote = c;
            hadQuote = true;
        } else if (c == separator) {
            finish(i);
        }
    }
    if (field < kFieldCount && start <= line.size()) finish(line.size());
    for (int i = field; i < kFieldCount; ++i) fields[i].clear();
}

qint32 clampToI32(qint64 v) {
    if (v > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (v < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// (last - first) / steps, truncated toward zero. A span beyond 64 bits (times of opposite signs
// near the ends of the range) saturates; no period could show it anyway.
qint64 averageStep(qint64 first, qint64 last, qint64 steps) {
    qint64 span = 0;
    if (qSubOverflow(last, first, &span)) {
        return last > first ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return span / steps;
}

// How many lines the text has and how its fields are separated, found before any sample is
// made, so the log is allocated once and a text that cannot be a log is refused first.
struct CsvShape {
    qint64 lines = 0;
    bool semicolon = false;
    QString error;
};

CsvShape measure(QIODevice& in, qint64 size) {
    CsvShape shape;
    qint64 lineBytes = 0;
    char buffer[kReadPieceBytes];
    for (qint64 left = size; left > 0;) {
        const qint64 got = in.read(buffer, std::min<qint64>(left, sizeof buffer));
        if (got <= 0) {
            shape.error = got < 0 ? in.errorString() : changedWhileReadText();
            return shape;
        }
        left -= got;
        for (qint64 i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == ';') shape.semicolon = true;
            if (c == '\n') {
                ++shape.lines;
                lineBytes = 0;
            } else if (++lineBytes > kCsvMaxLineBytes) {
                shape.error = lineTooLongText(shape.lines + 1);
                return shape;
            }
        }
        // A final LF opens no further line.
        if (shape.lines + (lineBytes > 0 ? 1 : 0) > kLogMaxSamples) {
            shape.error = Texts::tr("The file has more than %1 lines, more samples than any log can have.")
                              .arg(GroupedCountText(kLogMaxSamples));
            return shape;
        }
    }
    if (lineBytes > 0) ++shape.lines;
    return shape;
}

// Lines are the pieces between LF characters; a final LF opens no further line.
template <typename LineHandler>
bool forEachLine(QIODevice& in, qint64 size, QString* error, LineHandler handle) {
    QByteArray line;
    char buffer[kReadPieceBytes];
    for (qint64 left = size; left > 0;) {
        const qint64 got = in.read(buffer, std::min<qint64>(left, sizeof buffer));
        if (got <= 0) {
            *error = got < 0 ? in.errorString() : changedWhileReadText();
            return false;
        }
        left -= got;
        qint64 start = 0;
        for (qint64 i = 0; i < got; ++i) {
            if (buffer[i] != '\n') continue;
            line.append(buffer + start, i - start);
            if (!handle(line)) return false;
            line.clear();
            start = i + 1;
        }
        line.append(buffer + start, got - start);
        if (line.size() > kCsvMaxLineBytes) {
            *error = changedWhileReadText();
            return false;
        }
    }
    return line.isEmpty() || handle(line);
}

CsvImportResult importCsv(QIODevice& in, qint64 size, const QString& filePath,
                          const QStringList& existingNames, const ProgressCallback& progress) {
    CsvImportResult result;
    const CsvShape shape = measure(in, size);
    if (!shape.error.isEmpty()) {
        result.error = shape.error;
        return result;
    }
    if (shape.lines == 0) {
        result.error = NoSamplesText();
        return result;
    }
    if (!in.seek(0)) {
        result.error = in.errorString();
        return result;
    }
    const QChar separator = shape.semicolon ? QLatin1Char(';') : QLatin1Char(',');

    result.name = ImportedLogName(filePath, existingNames);
    TMeas& log = result.log;
    log.ChartColor = LogPalette(int(existingNames.size()));
    log.BackColor = 0;
    log.ImageLevel = 256;
    log.LockZoom = 1;
    log.ViewFirst = 0;
    log.ZoomLevel = -1;
    log.ChartType = 0;
    log.Samples.resize(size_t(shape.lines));

    // -1 marks "not read yet", as a time of -1 would also do for the first line.
    constexpr qint64 kUnset = -1;
    qint64 firstTime = kUnset;
    qint64 lastTime = kUnset;
    QString fields[kFieldCount];
    const qint64 total = shape.lines;
    qint64 i = 0;
    const bool read = forEachLine(in, size, &result.error, [&](const QByteArray& bytes) {
        if (i == total) {  // the file changed since it was measured
            result.error = changedWhileReadText();
            return false;
        }
        if (progress) progress(i, total);
        const QString text = FromCp1250(bytes);
        QStringView line(text);
        // The line end of CR LF text; the last character of other lines is data.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        splitFields(line, separator, fields);
        // The export writes 64-bit times: a long log at a long period passes 2^31 ms.
        const qint64 time = ParseInt64Lenient(fields[0]);
        if (firstTime == kUnset) {
            firstTime = time;
        } else {
            lastTime = time;
        }
        TLogSample& s = log.Samples[size_t(i)];
        s.SampleNo = double(i);
        s.Altitude = ParseFloatLenient(fields[1]);
        s.AutoStop = fields[2] == QLatin1String("1") ? 1 : 0;
        s.AutoStopTime = ParseIntLenient(fields[3]);
        ++i;
        return true;
    });
    if (read && i != total) result.error = changedWhileReadText();
    if (!result.error.isEmpty()) {
        const QString error = result.error;
        result = CsvImportResult();
        result.error = error;
        return result;
    }
    if (progress) progress(total, total);

    // One line carries no interval: it gets the period of a source that gives none.
    if (total < 2 || lastTime == kUnset) {
        log.SamplePeriod = 1000;
    } else {
        log.SamplePeriod = clampToI32(averageStep(firstTime, lastTime, total - 1));
    }
    log.ViewLast = int(total - 1);
    log.BaseAlt = LowestAltitude(log);
    if (const QString what = ImpossibleLogValue(log); !what.isEmpty()) {
        result = CsvImportResult();
        result.error = ImpossibleValueText(1, what);
    }
    return result;
}

}  // namespace

CsvImportResult ImportCsv(QByteArrayView bytes, const QString& filePath, const QStringList& existingNames,
                          const ProgressCallback& progress) {
    QByteArray text = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return importCsv(buffer, bytes.size(), filePath, existingNames, progress);
}

CsvImportResult LoadCsvImport(const QString& path, const QStringList& existingNames,
                              const ProgressCallback& progress) {
    CsvImportResult result;
    QFile file;
    qint64 size = 0;
    if (!OpenFileForReading(file, path, kCsvFileLimit, &result.error, &size)) return result;
    return importCsv(file, size, path, existingNames, progress);
}
