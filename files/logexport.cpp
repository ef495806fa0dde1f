/*
 * Turns logs into CSV or XML bytes. Both exporters go sample by sample and call the optional
 * progress callback before each sample and once more at the end with done equal to total. They
 * subtract ExportedReference from the altitudes when shown heights are asked for. CSV writes one
 * log, with times derived from each sample's index and the log's period and altitudes rounded to
 * two decimals. XML writes every log in Windows-1250, with escaped names and heights trimmed to
 * the nanometre.
 */
#include "files/logexport.h"

#include <cmath>

#include "model/altituderange.h"
#include "model/altitudereference.h"
#include "support/cp1250.h"

namespace {
// Used when a log's SamplePeriod is 0 or negative.
constexpr qint32 kDefaultPeriodMs = 1000;

// Only formatted numbers pass through here, written as Latin-1 bytes.
void appendAscii(QByteArray& out, const QString& text) { out.append(text.toLatin1()); }

QString escapeXmlAttribute(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QStringLiteral("&amp;");
                break;
            case '<':
                out += QStringLiteral("&lt;");
                break;
            case '>':
                out += QStringLiteral("&gt;");
                break;
            case '"':
                out += QStringLiteral("&quot;");
                break;
            // A reader turns a tab or a line break in an attribute into a blank unless it is
            // written as a reference; any other control character cannot be in the document.
            case '\t':
                out += QStringLiteral("&#9;");
                break;
            case '\n':
                out += QStringLiteral("&#10;");
                break;
            case '\r':
                out += QStringLiteral("&#13;");
                break;
            default:
                // Control characters below 0x20 other than tab, LF and CR become '?'. Every other
                // character is kept here and left to ToCp1250.
                out += c.unicode() < 0x20 ? QChar(QLatin1Char('?')) : c;
        }
    }
    return out;
}
// A stored altitude less the reference, to the nanometre: the digits beyond are those of the
// two binary numbers, not of the height ("0.12", not "0.119999999999982").
double shownHeight(double altitude, double reference) {
    // For example, an altitude of 100.12 less a reference of 100.0 is rounded to 0.12. Heights of
    // a million metres or more are left unrounded.
    constexpr double kPerMetre = 1e9;
    const double height = altitude - reference;
    return std::abs(height) < 1e6 ? std::nearbyint(height * kPerMetre) / kPerMetre : height;
}

}  // namespace

NumberSeparators NumberSeparators::fromLocale(const QLocale& locale) {
    NumberSeparators s;
    const QString decimal = locale.decimalPoint();
    // Only the first character of the locale's decimal point is used; an empty one falls back to
    // '.'.
    s.decimal = decimal.isEmpty() ? QLatin1Char('.') : decimal.at(0);
    s.list = s.decimal == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    return s;
}

QString FormatGeneral(double value, QChar decimal) {
    // A rounded -0.001 is shown as 0, not "-0".
    QString text = QString::number(value == 0.0 ? 0.0 : value, 'g', 15);
    if (decimal != QLatin1Char('.')) text.replace(QLatin1Char('.'), decimal);
    return text;
}

std::optional<double> ExportedReference(const TMeas& log, ExportHeights heights) {
    // Returns nothing for stored heights or a log without a reference.
    if (heights == ExportHeights::Stored || !HasAltitudeReference(log)) return std::nullopt;
    const double reference = ComputeAltitudeRange(log).reference;
    // A reference of 0 shows the stored altitudes: they are written exactly as stored.
    if (reference == 0) return std::nullopt;
    return reference;
}

// For example, 3.14159 gives 314.159, which rounds to 314, so 3.14.
double RoundTo2Decimals(double value) { return std::nearbyint(value / 0.01) * 0.01; }

QByteArray ExportCsv(const TMeas& log, CsvStyle style, const NumberSeparators& separators,
                     const ProgressCallback& progress, ExportHeights heights) {
    const std::optional<double> reference = ExportedReference(log, heights);
    // Excel style uses the locale's list separator; plain style always uses ','.
    const char separator = style == CsvStyle::Excel ? char(separators.list.toLatin1()) : ',';
    // A decimal comma would otherwise split the altitude into two fields, as a ',' separator in
    // plain style would.
    const bool quoteAltitude = separators.decimal == QLatin1Char(',');
    const qint64 period = log.SamplePeriod > 0 ? log.SamplePeriod : kDefaultPeriodMs;
    const qint64 total = qint64(log.Samples.size());
    QByteArray out;
    out.reserve(total * 24);
    for (qint64 i = 0; i < total; ++i) {
        if (progress) progress(i, total);
        const TLogSample& s = log.Samples[size_t(i)];
        // The time is the index times the period: sample 3 at 500 ms is written as 1500.
        out.append(QByteArray::number(i * period));
        out.append(separator);
        if (quoteAltitude) out.append('"');
        const double altitude = reference ? s.Altitude - *reference : s.Altitude;
        appendAscii(out, FormatGeneral(RoundTo2Decimals(altitude), separators.decimal));
        if (quoteAltitude) out.append('"');
        out.append(separator);
        // A sample that is not marked leaves the auto-stop field empty.
        if (s.AutoStop) out.append('1');
        out.append(separator);
        out.append(QByteArray::number(s.AutoStopTime));
        out.append("\r\n");
    }
    if (progress) progress(total, total);
    return out;
}

QByteArray ExportXml(const TData& logs, const QStringList& names, const NumberSeparators& separators,
                     const ProgressCallback& progress, ExportHeights heights) {
    qint64 total = 0;
    for (const TMeas& log : logs) total += qint64(log.Samples.size());
    qint64 done = 0;
    QByteArray out;
    out.reserve(64 + total * 32);
    // The declared encoding matches the ToCp1250 bytes the names are written in.
    out.append("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<vuma>\r\n");
    for (qsizetype i = 0; i < logs.size(); ++i) {
        out.append("\t<log name=\"");
        // A log with no name in the list gets an empty name attribute.
        out.append(ToCp1250(escapeXmlAttribute(names.value(i))));
        out.append("\">\r\n");
        const std::optional<double> reference = ExportedReference(logs[i], heights);
        for (const TLogSample& s : logs[i].Samples) {
            // done runs across all logs, so the callback reports progress through the whole export
            // rather than per log.
            if (progress) progress(done, total);
            ++done;
            out.append("\t\t<value ");
            if (s.AutoStop) {
                out.append("autostop=\"");
                out.append(QByteArray::number(s.AutoStopTime));
                out.append('"');
            }
            out.append('>');
            // Unlike CSV, XML does not round to two decimals: a shown height is only trimmed by
            // shownHeight, and a stored altitude is written as it is.
            const double altitude = reference ? shownHeight(s.Altitude, *reference) : s.Altitude;
            appendAscii(out, FormatGeneral(altitude, separators.decimal));
            out.append("</value>\r\n");
        }
        out.append("\t</log>\r\n");
    }
    out.append("</vuma>\r\n");
    if (progress) progress(total, total);
    return out;
}
