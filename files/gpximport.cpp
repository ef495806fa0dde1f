/*
 * Reads a GPX document into logs: a streaming XML pass collects the file's name and time and each
 * track's points with an elevation, then each track becomes a GpsRecording handed to MakeGpsLogs.
 * GpxParser keeps a stack of open elements, each tagged by what it means where it stands, so a
 * name or time is the file's, the track's or the point's by its parent. Text elements gather their
 * characters into one buffer read when they close. The first error stops the pass and is the whole
 * result; notes are kept only when logs are made.
 */
#include "files/gpximport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QXmlStreamReader>

#include "files/fileerrors.h"
#include "model/logchecks.h"
#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GpxImport)
};

// A number, a time or a name longer than this is no value a GPX file gives.
constexpr qsizetype kMaxTextChars = 1024;
// How much of a value that cannot be read an error quotes.
constexpr qsizetype kQuotedChars = 40;

// The elements that matter where they stand; everything else (routes, waypoints, extensions) is
// read past.
enum class Tag { Gpx, Metadata, Track, Segment, Point, Text, Other };
enum class TextOf { FileName, FileTime, TrackName, Elevation, Time };

// One trkpt as read; the flags tell which of its children came.
struct Point {
    double elevationM = 0;
    qint64 timeMs = 0;
    bool hasElevation = false;
    bool hasTime = false;
};

// withoutElevation counts the points left out for having no ele, for the note recordingOf writes.
struct Track {
    QString name;
    std::vector<Point> points;  // those with an elevation
    qint64 withoutElevation = 0;
};

// The file as read: its own name and time, which stand in for tracks without them, and the first
// error, which ends reading.
struct Document {
    QString name;
    std::optional<QDateTime> time;
    std::vector<Track> tracks;
    QString error;
};

// Collapses whitespace and cuts to kQuotedChars characters plus "...", so an error never quotes a
// long value whole.
QString quoted(const QString& text) {
    const QString simple = text.simplified();
    return simple.size() > kQuotedChars ? simple.left(kQuotedChars) + QStringLiteral("...") : simple;
}

// GPX times are UTC; one written without a zone is taken as UTC too, never as the reader's zone.
std::optional<QDateTime> readTime(const QString& text) {
    // A time ending in Z reads as UTC and one with an offset keeps it; only one without any zone
    // comes back as local time, and it is relabelled UTC with the same clock reading, not
    // converted.
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!time.isValid()) return std::nullopt;
    if (time.timeSpec() == Qt::LocalTime) time.setTimeSpec(Qt::UTC);
    return time;
}

class GpxParser {
public:
    // fromRawData wraps the bytes without copying them, so they have to outlive the parser;
    // ImportGpx uses it only within the read.
    explicit GpxParser(QByteArrayView bytes) : m_xml(QByteArray::fromRawData(bytes.data(), bytes.size())) {}

    Document read() {
        // The loop stops at the first error a handler sets; the reader's own errors are looked at
        // only after it.
        while (!m_xml.atEnd() && m_doc.error.isEmpty()) {
            switch (m_xml.readNext()) {
                case QXmlStreamReader::StartElement:
                    start();
                    break;
                case QXmlStreamReader::Characters:
                    // Characters count only inside a text element that matters; all other text,
                    // whitespace between elements included, is dropped.
                    if (!m_open.empty() && m_open.back() == Tag::Text) {
                        // Once the value would pass kMaxTextChars the flag stays set and nothing
                        // more is added, so a huge value costs no more memory than that.
                        m_textTooLong = m_textTooLong || m_text.size() + m_xml.text().size() > kMaxTextChars;
                        if (!m_textTooLong) m_text += m_xml.text();
                    }
                    break;
                case QXmlStreamReader::EndElement:
                    end();
                    break;
                default:
                    break;
            }
        }
        // A handler's error stands; the reader's own is reported only when no handler set one.
        if (m_doc.error.isEmpty() && m_xml.hasError())
            m_doc.error = Texts::tr("The GPX file is damaged at line %1: %2")
                              .arg(m_xml.lineNumber())
                              .arg(m_xml.errorString());
        return std::move(m_doc);
    }

private:
    void start() {
        // Checked before the reader goes deeper: its own stack grows with every level.
        if (m_open.size() == size_t(kGpxMaxDepth)) {
            m_doc.error =
                Texts::tr("The file nests its elements deeper than %1 levels, deeper than a GPX file.")
                    .arg(kGpxMaxDepth);
            return;
        }
        const QStringView name = m_xml.name();
        const Tag parent = m_open.empty() ? Tag::Other : m_open.back();
        Tag tag = Tag::Other;
        if (m_open.empty()) {
            if (name != QLatin1String("gpx")) {
                m_doc.error = Texts::tr("This is no GPX file.");
                return;
            }
            tag = Tag::Gpx;
        } else if (parent == Tag::Gpx && name == QLatin1String("trk")) {
            // Tracks are capped at the logs a file can hold, checked before a new one is added.
            if (m_doc.tracks.size() == size_t(kLogFileMaxLogs)) {
                m_doc.error = TooManyLogsText();
                return;
            }
            m_doc.tracks.emplace_back();
            tag = Tag::Track;
        } else if (parent == Tag::Gpx && name == QLatin1String("metadata")) {
            tag = Tag::Metadata;
        } else if ((parent == Tag::Gpx || parent == Tag::Metadata) && name == QLatin1String("name")) {
            // A name or time directly in gpx or in its metadata is the file's; a later one
            // replaces an earlier one.
            tag = text(TextOf::FileName);
        } else if ((parent == Tag::Gpx || parent == Tag::Metadata) && name == QLatin1String("time")) {
            tag = text(TextOf::FileTime);
        } else if (parent == Tag::Track && name == QLatin1String("name")) {
            tag = text(TextOf::TrackName);
        } else if (parent == Tag::Track && name == QLatin1String("trkseg")) {
            tag = Tag::Segment;
        } else if (parent == Tag::Segment && name == QLatin1String("trkpt")) {
            // A track's kept points are capped at a log's most samples; points without an
            // elevation are not counted here.
            if (qint64(m_doc.tracks.back().points.size()) == kLogMaxSamples) {
                m_doc.error = TooManySamplesText();
                return;
            }
            m_point = Point();
            tag = Tag::Point;
        } else if (parent == Tag::Point && name == QLatin1String("ele")) {
            tag = text(TextOf::Elevation);
        } else if (parent == Tag::Point && name == QLatin1String("time")) {
            tag = text(TextOf::Time);
        }
        // Every start pushes one tag, Other for elements that don't matter, so each end pops the
        // element it closes.
        m_open.push_back(tag);
    }

    Tag text(TextOf what) {
        m_textOf = what;
        m_text.clear();
        m_textTooLong = false;
        return Tag::Text;
    }

    void end() {
        if (m_open.empty()) return;
        const Tag tag = m_open.back();
        m_open.pop_back();
        if (tag == Tag::Point) {
            // A point without an elevation is only counted: it would make the track no longer.
            Track& track = m_doc.tracks.back();
            if (m_point.hasElevation) {
                track.points.push_back(m_point);
            } else {
                ++track.withoutElevation;
            }
        }
        // The text is taken when its element closes, with all its character chunks joined, since
        // the reader may split one value into several.
        if (tag == Tag::Text) takeText();
    }

    void takeText() {
        // A cut value is marked with "..." so a name or a quote shows it was longer.
        const QString value = m_textTooLong ? m_text + QStringLiteral("...") : m_text;
        switch (m_textOf) {
            case TextOf::FileName:
                m_doc.name = value;
                break;
            case TextOf::TrackName:
                m_doc.tracks.back().name = value;
                break;
            case TextOf::FileTime:
                // Only the day of a track without times comes from it: a damaged one is no loss.
                m_doc.time = readTime(value);
                break;
            case TextOf::Elevation: {
                bool ok = false;
                const double metres = value.trimmed().toDouble(&ok);
                // A value cut at the limit is refused even when its first part reads as a number.
                if (!ok || m_textTooLong) {
                    m_doc.error = Texts::tr("Line %1: the elevation \"%2\" is no number.")
                                      .arg(m_xml.lineNumber())
                                      .arg(quoted(value));
                } else if (!(metres >= kLowestLogAltitudeM && metres <= kHighestLogAltitudeM)) {
                    m_doc.error =
                        Texts::tr("Line %1: an elevation of %2 m, beyond any altitude (%3 to %4 m).")
                            .arg(m_xml.lineNumber())
                            .arg(quoted(value))
                            .arg(kLowestLogAltitudeM)
                            .arg(kHighestLogAltitudeM);
                }
                m_point.elevationM = metres;
                m_point.hasElevation = true;
                break;
            }
            case TextOf::Time: {
                const std::optional<QDateTime> time = m_textTooLong ? std::nullopt : readTime(value);
                if (!time) {
                    m_doc.error = Texts::tr("Line %1: the time \"%2\" is no time.")
                                      .arg(m_xml.lineNumber())
                                      .arg(quoted(value));
                    break;
                }
                m_point.timeMs = time->toMSecsSinceEpoch();
                m_point.hasTime = true;
                break;
            }
        }
    }

    QXmlStreamReader m_xml;
    Document m_doc;
    std::vector<Tag> m_open;
    Point m_point;
    TextOf m_textOf = TextOf::FileName;
    QString m_text;
    bool m_textTooLong = false;
};

// The track's fixes and what was left out of it, said in notes.
GpsRecording recordingOf(const Track& track, int number, const Document& doc, QStringList* notes) {
    GpsRecording recording;
    recording.label = Texts::tr("Track %1").arg(number);
    recording.name = track.name.trimmed().isEmpty() ? doc.name : track.name;
    const qint64 withoutElevation = track.withoutElevation;
    qint64 withoutTime = 0, ranBack = 0;
    bool timed = false;
    // A track with even one timed point is treated as timed and its untimed points are dropped;
    // otherwise all points are laid one second apart in file order.
    for (const Point& p : track.points) timed = timed || p.hasTime;
    for (const Point& p : track.points) {
        if (!timed) {
            // Drawn, not recorded: a profile over the points' order, one a second.
            recording.fixes.push_back({qint64(recording.fixes.size()) * 1000, p.elevationM});
        } else if (!p.hasTime) {
            ++withoutTime;
        } else if (!recording.fixes.empty() && p.timeMs < recording.fixes.back().timeMs) {
            ++ranBack;
        } else if (recording.fixes.empty() || p.timeMs > recording.fixes.back().timeMs) {
            recording.fixes.push_back({p.timeMs, p.elevationM});
        }  // a point at the time of the one before adds nothing
    }
    // An empty recording only gets a note; ImportGpx leaves it out.
    if (recording.fixes.empty()) {
        *notes << Texts::tr("%1 holds no point with an elevation: it gives no log.").arg(recording.label);
        return recording;
    }
    if (timed) {
        // The date is the UTC day of the first kept fix; an untimed track takes the file's time,
        // if the file has one.
        recording.date = QDateTime::fromMSecsSinceEpoch(recording.fixes.front().timeMs, Qt::UTC).date();
    } else {
        *notes << Texts::tr("%1 holds no times: its points are taken one second apart.").arg(recording.label);
        if (doc.time) recording.date = doc.time->toUTC().date();
    }
    if (withoutElevation > 0)
        *notes << Texts::tr("%1: points without an elevation left out: %2.")
                      .arg(recording.label)
                      .arg(withoutElevation);
    if (withoutTime > 0)
        *notes << Texts::tr("%1: points without a time left out: %2.").arg(recording.label).arg(withoutTime);
    if (ranBack > 0)
        *notes << Texts::tr("%1: points whose time ran back left out: %2.").arg(recording.label).arg(ranBack);
    return recording;
}

}  // namespace

GpsImportResult ImportGpx(QByteArrayView bytes, const QString& filePath, const QStringList& existingNames) {
    GpsImportResult result;
    Document doc = GpxParser(bytes).read();
    if (!doc.error.isEmpty()) {
        result.error = doc.error;
        return result;
    }
    if (doc.tracks.empty()) {
        result.error = Texts::tr("The GPX file holds no track.");
        return result;
    }
    QStringList notes;
    std::vector<GpsRecording> recordings;
    for (size_t i = 0; i < doc.tracks.size(); ++i) {
        GpsRecording recording = recordingOf(doc.tracks[i], int(i + 1), doc, &notes);
        if (!recording.fixes.empty()) recordings.push_back(std::move(recording));
        // Frees each track's points once its fixes are made, so the points and the fixes of every
        // track are not held together.
        doc.tracks[i].points = {};  // the fixes hold what is needed now
    }
    if (recordings.empty()) {
        result.error = Texts::tr("The GPX file holds no track with elevations.");
        return result;
    }
    // A failure from MakeGpsLogs replaces the notes too: they are kept only with logs.
    result = MakeGpsLogs(recordings, filePath, existingNames);
    if (result.ok()) result.notes = notes;
    return result;
}

GpsImportResult LoadGpxImport(const QString& path, const QStringList& existingNames) {
    GpsImportResult result;
    // When no bytes come back, result carries the error LoadStringFromFile wrote and is returned
    // as it stands.
    const std::optional<QByteArray> bytes = LoadStringFromFile(path, kGpxFileLimit, &result.error);
    if (!bytes) return result;
    return ImportGpx(*bytes, path, existingNames);
}
