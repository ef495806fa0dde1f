/*
 * Keeps a settings file as a list of lines, each with its own line ending, so toBytes gives back
 * the file byte for byte except where keys were written. Lookups scan for the first matching
 * section header and then for the first matching key inside it, both compared without regard to
 * case. Writes replace a key's line, insert the key at the end of its section, or append a new
 * section. load records a read failure instead of failing, and save then refuses to write, so a
 * file that could not be read is not replaced by one holding only the new keys.
 */
#include "support/inifile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IniFile)
};

QString sectionNameOf(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[')) return {};
    const int close = t.indexOf(']');
    if (close < 0) return {};
    // "[ Main ]x" gives "Main": the name is trimmed and anything after the first ']' is ignored.
    return QString::fromUtf8(t.mid(1, close - 1)).trimmed();
}

bool isSectionLine(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.contains(']');
}

// The line end starting at bytes[i]. The lines share these: a file of empty lines then costs no
// allocation per line end.
QByteArray lineEndAt(const QByteArray& bytes, qsizetype i) {
    static const QByteArray crLf("\r\n"), lf("\n"), cr("\r");
    if (bytes[i] == '\n') return lf;
    // A '\r' that is the last byte, or that is not followed by '\n', ends its line as a lone "\r".
    return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? crLf : cr;
}

}  // namespace

IniFile::IniFile(const QByteArray& bytes) {
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype i = pos;
        while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') ++i;
        Line line{bytes.mid(pos, i - pos), {}};
        // "a\r\nb" gives the line "a" ending in "\r\n" and the line "b" with no ending; a final
        // line break adds no empty line after it.
        if (i < bytes.size()) line.end = lineEndAt(bytes, i);
        pos = i + line.end.size();
        m_lines.append(line);
    }
}

IniFile IniFile::load(const QString& path) {
    // A missing file gives an empty IniFile with no load error, so save creates the file.
    if (!QFileInfo(path).exists()) return IniFile();
    QString error;
    const std::optional<QByteArray> bytes = LoadStringFromFile(path, kIniFileLimit, &error);
    if (bytes) return IniFile(*bytes);
    IniFile empty;
    // A file that exists but could not be read leaves the error here, which blocks save.
    empty.m_loadError = error;
    return empty;
}

int IniFile::findSection(const QString& section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        // The first matching header wins; a later section with the same name is never read or
        // written.
        if (isSectionLine(m_lines[i].text) &&
            sectionNameOf(m_lines[i].text).compare(section, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int IniFile::sectionEnd(int sectionLine) const {
    int i = sectionLine + 1;
    while (i < m_lines.size() && !isSectionLine(m_lines[i].text)) ++i;
    return i;
}

int IniFile::findKey(int sectionLine, const QString& key) const {
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const QByteArray& t = m_lines[i].text;
        const int eq = t.indexOf('=');
        // Lines without '=' are skipped, and so are lines starting with ';' even when they hold an
        // '='.
        if (eq < 0 || t.trimmed().startsWith(';')) continue;
        if (QString::fromUtf8(t.left(eq)).trimmed().compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const int s = findSection(section);
    const int k = s < 0 ? -1 : findKey(s, key);
    if (k < 0) return defaultValue;
    const QByteArray& t = m_lines[k].text;
    // The value is everything after the first '=', trimmed: "a=b=c" gives "b=c".
    QByteArray value = t.mid(t.indexOf('=') + 1).trimmed();
    // One pair of matching quotes is removed: 'x' gives x, while "x' stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    return QString::fromUtf8(value);
}

int IniFile::readInt(const QString& section, const QString& key, int defaultValue) const {
    QString text = readString(section, key, QString()).trimmed();
    int base = 10;
    // "0x1F" gives 31 and "$FF" gives 255; a missing key or a value such as "yes" fails toInt and
    // gives the default.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        text = text.mid(2);
        base = 16;
    } else if (text.startsWith(QLatin1Char('$'))) {
        text = text.mid(1);
        base = 16;
    }
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    // Any non-zero integer is true; "true" is not an integer and gives the default.
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

QByteArray IniFile::newLineEnd() const {
    for (const Line& line : m_lines) {
        // The first line ending found in the file, so added lines match the file's own style.
        if (!line.end.isEmpty()) return line.end;
    }
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QByteArray eol = newLineEnd();
    int s = findSection(section);
    if (s < 0) {
        // A last line without an ending gets one, so the new header starts on a line of its own.
        if (!m_lines.isEmpty() && m_lines.last().end.isEmpty()) m_lines.last().end = eol;
        m_lines.append({"[" + section.toUtf8() + "]", eol});
        m_lines.append({key.toUtf8() + "=" + value.toUtf8(), eol});
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        // Keep the key's own spelling so an unchanged value leaves the line byte for byte.
        const QByteArray& t = m_lines[k].text;
        // The text before the '=' is kept, trimmed and in its own letter case, whatever case key
        // was given in.
        m_lines[k].text = t.left(t.indexOf('=')).trimmed() + "=" + value.toUtf8();
        return;
    }
    // After the section's last non-empty line, so blank lines between sections stay put.
    int insertAt = sectionEnd(s);
    while (insertAt - 1 > s && m_lines[insertAt - 1].text.trimmed().isEmpty()) --insertAt;
    // insertAt - 1 is never less than s; that line gets an ending when it was the file's last
    // line.
    if (m_lines[insertAt - 1].end.isEmpty()) m_lines[insertAt - 1].end = eol;
    m_lines.insert(insertAt, {key.toUtf8() + "=" + value.toUtf8(), eol});
}

void IniFile::writeInt(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::toBytes() const {
    QByteArray out;
    for (const Line& line : m_lines) out += line.text + line.end;
    return out;
}

bool IniFile::save(const QString& path, QString* errorText) const {
    // A file that could not be read is not overwritten, so settings it may hold are kept.
    if (!m_loadError.isEmpty()) {
        if (errorText)
            *errorText =
                Texts::tr("The settings file was not read, so it is left as it is: %1").arg(m_loadError);
        return false;
    }
    return SaveStringToFile(path, toBytes(), errorText);
}

bool WriteIniText(const QString& path, const QString& section, const QString& key, const QString& text) {
    IniFile ini = IniFile::load(path);
    ini.writeString(section, key, text);
    // No errorText is passed, so the caller learns only whether the save succeeded; a missing file
    // is created.
    return ini.save(path);
}
