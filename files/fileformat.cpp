/*
 * Maps file paths and save-dialog filter indexes to the formats the file layer reads and writes,
 * and builds the names the dialogs propose. Both format lookups go by the lower-cased suffix after
 * the last dot of the file name; saving falls back to the filter index when the suffix decides
 * nothing. SaveNameRule keeps one name between calls, so the order of the dialog's filter changes
 * matters.
 */
#include "files/fileformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace {

// Gives tr() the FileFormat translation context without a QObject, so the dialog filters are
// looked up under that context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileFormat)
};

// QFileInfo::fileName drops the folder first, so a dot in a folder name never counts: "a.b/log"
// gives an empty suffix, "Log.VUL" gives ".vul".
QString lowerSuffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}
}  // namespace

OpenFormat OpenFormatForPath(const QString& path) {
    const QString ext = lowerSuffix(path);
    if (ext == QLatin1String(".vul") || ext == QLatin1String(".vuc")) return OpenFormat::LogFile;
    if (ext == QLatin1String(".csv")) return OpenFormat::CsvImport;
    if (ext == QLatin1String(".igc") || ext == QLatin1String(".gpx")) return OpenFormat::GpsTrack;
    return OpenFormat::Unsupported;
}

// A recognised suffix wins over the filter; anything else, ".txt" or no suffix included, is
// written as CSV, Excel-style only when filter kFilterCsvExcel was chosen.
SaveFormat SaveFormatForPath(const QString& path, int filterIndex) {
    const QString ext = lowerSuffix(path);
    if (ext == QLatin1String(".vul")) return SaveFormat::Plain;
    if (ext == QLatin1String(".vuc")) return SaveFormat::Compressed;
    if (ext == QLatin1String(".xml")) return SaveFormat::Xml;
    return filterIndex == kFilterCsvExcel ? SaveFormat::CsvExcel : SaveFormat::Csv;
}

QString OpenDialogFilter() {
    // The patterns and their order stay in every language: the filter index chooses the format.
    return Texts::tr(
        "Altitude log (*.vul,*.vuc)|*.vul;*.vuc|CSV files|*.csv|GPS recording (*.igc,*.gpx)|*.igc;*.gpx|"
        "Text files|*.txt|All files|*.*");
}

QString SaveDialogFilter() {
    return Texts::tr(
        "Altitude log (*.vul)|*.vul|Altitude log compressed (*.vuc)|*.vuc|CSV files|*.csv|"
        "CSV files (MS Excel style)|*.csv|Text files|*.txt|XML file|*.xml|All files|*.*");
}

QString ExtensionForFilter(int filterIndex) {
    switch (filterIndex) {
        case kFilterVul:
            return QStringLiteral(".vul");
        case kFilterVuc:
            return QStringLiteral(".vuc");
        case kFilterCsv:
        case kFilterCsvExcel:
            return QStringLiteral(".csv");
        case kFilterText:
            return QStringLiteral(".txt");
        case kFilterXml:
            return QStringLiteral(".xml");
        default:
            return QString();
    }
}

// The dot only counts when it lies after the last slash or backslash, so a dotted folder such as
// "a.b/log" gets ".vul" appended instead of losing "b/log".
QString ChangeFileExtension(const QString& path, const QString& ext) {
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > slash) return path.left(dot) + ext;
    return path + ext;
}

QString DefaultSaveName(const QString& currentFileName, const QDateTime& now) {
    if (!currentFileName.isEmpty()) return ChangeFileExtension(currentFileName, QStringLiteral(".vul"));
    return now.toString(QStringLiteral("yyyy-MM-dd hh-mm")) + QStringLiteral(" fly.vul");
}

bool HasCompressedTag(QByteArrayView bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "Vuc\0", 4) == 0;
}

bool HasImageReference(const TData& logs) {
    for (const TMeas& log : logs) {
        if (!log.ImageFile.trimmed().isEmpty()) return true;
    }
    return false;
}

// CSV and text exports take the selected log's name; the name typed before the first such switch
// is kept until a non-text type is picked, which restores it with that type's extension.
QString SaveNameRule::onFilterChanged(int filterIndex, const QString& currentName,
                                      const QString& selectedLogName) {
    const QString ext = ExtensionForFilter(filterIndex);
    if (ext.isEmpty()) return currentName;
    const bool textExport = ext == QLatin1String(".csv") || ext == QLatin1String(".txt");
    if (textExport && !selectedLogName.isEmpty()) {
        if (!m_hasRemembered) {
            m_remembered = currentName;
            m_hasRemembered = true;
        }
        return selectedLogName + ext;
    }
    const QString base = m_hasRemembered ? m_remembered : currentName;
    m_remembered.clear();
    m_hasRemembered = false;
    return ChangeFileExtension(base, ext);
}
