#include "files/cabinet.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "support/cp1250.h"
#include "support/textfiles.h"

// GLib stays inside this file and files/cabinetsinkfile: its headers clash with Qt's in places.
#include <libgcab.h>

#include "files/cabinetchecksum.h"
#include "files/cabinetsinkfile.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Cabinet)
};

QString damagedCabinetText() { return Texts::tr("The compressed data is damaged or incomplete."); }
QString unreadMethodText(const char* method) {
    return Texts::tr("The data is compressed with %1, a method this program does not read.")
        .arg(QLatin1String(method));
}

constexpr qsizetype kHeaderSize = 36;
constexpr qsizetype kFolderEntrySize = 8;
constexpr qsizetype kFileEntrySize = 16;
constexpr qsizetype kBlockHeaderSize = 8;
constexpr qint64 kBlockBytes = 32768;  // the largest uncompressed block of MSZIP
constexpr quint16 kFlagPrevCabinet = 0x0001;
constexpr quint16 kFlagNextCabinet = 0x0002;
constexpr quint16 kFlagReserve = 0x0004;
// A folder's compression, in the low four bits of its type.
constexpr quint16 kCompressionMask = 0x000F;
enum Compression : quint16 { kStored = 0, kMsZip = 1, kQuantum = 2, kLzx = 3 };

// Owns one GObject reference.
template <typename T>
struct GRef {
    T* p = nullptr;
    explicit GRef(T* ptr = nullptr) : p(ptr) {}
    ~GRef() {
        if (p) g_object_unref(p);
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
};

struct GErrorHolder {
    GError* e = nullptr;
    ~GErrorHolder() {
        if (e) g_error_free(e);
    }
    QString text() const { return e ? QString::fromUtf8(e->message) : QString(); }
};

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

quint16 u16(QByteArrayView b, qsizetype at) { return qFromLittleEndian<quint16>(b.data() + at); }
quint32 u32(QByteArrayView b, qsizetype at) { return qFromLittleEndian<quint32>(b.data() + at); }

// Checks the cabinet's own tables before the library sees them, read where the library reads
// them: every table and every data block inside the bytes, and no more unpacked data than the
// blocks that are there claim and we accept. A single cabinet only.
// Data blocks whose checksum is 0 ("not computed": some writers leave it so) are listed for
// the caller to complete, since the library takes 0 for a wrong checksum.
bool checkCabinetShape(QByteArrayView cab, qint64 maxUnpacked, QString* error,
                       QList<qsizetype>* blocksWithoutChecksum) {
    auto bad = [error]() {
        setError(error, damagedCabinetText());
        return false;
    };
    if (cab.size() < kHeaderSize || std::memcmp(cab.data(), "MSCF", 4) != 0) return bad();
    if (u32(cab, 8) > quint32(cab.size())) return bad();
    const quint32 filesAt = u32(cab, 16);
    const quint16 folderCount = u16(cab, 26);
    const quint16 fileCount = u16(cab, 28);
    const quint16 flags = u16(cab, 30);
    if (flags & (kFlagPrevCabinet | kFlagNextCabinet)) return bad();
    qsizetype at = kHeaderSize;
    qsizetype folderReserve = 0;
    qsizetype blockReserve = 0;
    if (flags & kFlagReserve) {
        if (cab.size() < at + 4) return bad();
        folderReserve = quint8(cab[at + 2]);
        blockReserve = quint8(cab[at + 3]);
        at += 4 + u16(cab, at);
    }
    // Each block is at least its header, so the blocks of all folders together are walked at
    // most once per eight bytes.
    qint64 blockCount = 0;
    qint64 blockCapacity = 0;
    for (quint16 i = 0; i < folderCount; ++i) {
        if (at + kFolderEntrySize + folderReserve > cab.size()) return bad();
        const quint16 blocks = u16(cab, at + 4);
        switch (u16(cab, at + 6) & kCompressionMask) {
            case kStored:
            case kMsZip:
                break;
            case kQuantum:
                setError(error, unreadMethodText("Quantum"));
                return false;
            case kLzx:
                setError(error, unreadMethodText("LZX"));
                return false;
            default:
                return bad();
        }
        blockCount += blocks;
        if (blockCount * kBlockHeaderSize > cab.size()) return bad();
        qsizetype block = u32(cab, at);
        for (quint16 b = 0; b < blocks; ++b) {
            const qsizetype dataAt = block + kBlockHeaderSize + blockReserve;
            if (dataAt > cab.size()) return bad();
            const quint16 blockUnpacked = u16(cab, block + 6);
            if (blockUnpacked > kBlockBytes) return bad();
            if (u32(cab, block) == 0) blocksWithoutChecksum->append(block);
            block = dataAt + u16(cab, block + 4);
            if (block > cab.size()) return bad();
            blockCapacity += blockUnpacked;
        }
        at += kFolderEntrySize + folderReserve;
    }
    // The library reads the files' table right after the folders, whatever the header's offset
    // says: one that points elsewhere would have us check another table than the library reads.
    if (filesAt != quint32(at)) return bad();
    qint64 unpacked = 0;
    for (quint16 i = 0; i < fileCount; ++i) {
        if (at + kFileEntrySize >= cab.size()) return bad();
        unpacked += u32(cab, at);
        const char* name = cab.data() + at + kFileEntrySize;
        if (!std::memchr(name, 0, size_t(cab.size() - at - kFileEntrySize))) return bad();
        at += kFileEntrySize + qsizetype(std::strlen(name)) + 1;
    }
    if (unpacked > blockCapacity || unpacked > maxUnpacked) return bad();
    // Blocks beyond what the members fill would only make the library inflate data nobody reads:
    // a few kilobytes of them could stand for gigabytes.
    const qint64 blocksNeeded = (unpacked + kBlockBytes - 1) / kBlockBytes + folderCount;
    if (blockCount > blocksNeeded) return bad();
    return true;
}

// Loads a checked cabinet; the stream reads the caller's bytes in place, or a copy kept in
// completed whose blocks without a checksum got theirs.
GCabCabinet* loadCabinet(QByteArrayView cab, qint64 maxUnpacked, QString* error, QByteArray* completed) {
    QList<qsizetype> withoutChecksum;
    if (!checkCabinetShape(cab, maxUnpacked, error, &withoutChecksum)) return nullptr;
    if (!withoutChecksum.isEmpty()) {
        *completed = cab.toByteArray();
        const qsizetype blockReserve =
            (u16(cab, 30) & kFlagReserve) ? qsizetype(quint8(cab[kHeaderSize + 3])) : 0;
        for (const qsizetype block : withoutChecksum) {
            const char* b = completed->constData() + block;
            const quint32 sum = CabinetChecksum(
                b + 4, 4, CabinetChecksum(b + kBlockHeaderSize + blockReserve, u16(cab, block + 4), 0));
            qToLittleEndian<quint32>(sum, completed->data() + block);
        }
        cab = QByteArrayView(*completed);
    }
    GRef<GInputStream> in(g_memory_input_stream_new_from_data(cab.data(), cab.size(), nullptr));
    GCabCabinet* cabinet = gcab_cabinet_new();
    GErrorHolder err;
    if (!gcab_cabinet_load(cabinet, in.p, nullptr, &err.e)) {
        g_object_unref(cabinet);
        setError(error, damagedCabinetText());
        return nullptr;
    }
    return cabinet;
}

}  // namespace

std::optional<QByteArray> MakeCabinet(const QList<CabinetMember>& members, QString* error) {
    qint64 total = 0;
    for (const CabinetMember& m : members) total += m.data.size();
    if (total > kCabinetMaxUnpackedBytes) {
        setError(error, Texts::tr("The data is too large for a compressed file (%1 MB; at most %2 MB).")
                            .arg((total + 999999) / 1000000)
                            .arg(kCabinetMaxUnpackedBytes / 1000000));
        return std::nullopt;
    }
    GRef<GCabCabinet> cabinet(gcab_cabinet_new());
    GCabFolder* folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    GErrorHolder err;
    GDateTime* now = g_date_time_new_now_local();
    bool ok = true;
    for (const CabinetMember& m : members) {
        GBytes* bytes = g_bytes_new_static(m.data.constData(), gsize(m.data.size()));
        GCabFile* file = gcab_file_new_with_bytes(m.name.toUtf8().constData(), bytes);
        g_bytes_unref(bytes);
        gcab_file_set_date_time(file, now);
        ok = gcab_folder_add_file(folder, file, FALSE, nullptr, &err.e);
        g_object_unref(file);
        if (!ok) break;
    }
    g_date_time_unref(now);
    if (ok) ok = gcab_cabinet_add_folder(cabinet.p, folder, &err.e);
    g_object_unref(folder);
    GRef<GOutputStream> out(g_memory_output_stream_new_resizable());
    if (ok) ok = gcab_cabinet_write_simple(cabinet.p, out.p, nullptr, nullptr, nullptr, &err.e);
    if (ok) ok = g_output_stream_close(out.p, nullptr, &err.e);
    if (!ok) {
        setError(error, Texts::tr("Could not make the compressed file: %1").arg(err.text()));
        return std::nullopt;
    }
    auto* memory = G_MEMORY_OUTPUT_STREAM(out.p);
    QByteArray cab(static_cast<const char*>(g_memory_output_stream_get_data(memory)),
                   qsizetype(g_memory_output_stream_get_data_size(memory)));
    // The library writes no set ID; this one is part of our files' layout. The header carries no
    // checksum, so it can be set afterwards. iCabinet stays 0: the first cabinet of its set.
    if (cab.size() >= kHeaderSize) qToLittleEndian(kCabinetSetId, cab.data() + 32);
    return cab;
}

namespace {

// The stored name: UTF-8 only where the member says so, else the code page it was written in.
// A name marked UTF-8 that is no UTF-8 is a damaged table.
std::optional<QString> memberName(GCabFile* file) {
    const char* stored = gcab_file_get_name(file);
    if (!(gcab_file_get_attributes(file) & GCAB_FILE_ATTRIBUTE_NAME_IS_UTF)) return FromCp1250(stored);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8.decode(QByteArrayView(stored));
    if (utf8.hasError()) return std::nullopt;
    return name;
}

// Every member of a loaded cabinet in cabinet order, by the library's handle.
std::optional<QHash<GCabFile*, CabinetEntry>> entriesOf(GCabCabinet* cabinet, QString* error) {
    QHash<GCabFile*, CabinetEntry> entries;
    GPtrArray* folders = gcab_cabinet_get_folders(cabinet);
    for (guint i = 0; i < folders->len; ++i) {
        GSList* files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
        for (GSList* l = files; l; l = l->next) {
            GCabFile* file = GCAB_FILE(l->data);
            const std::optional<QString> name = memberName(file);
            if (!name) {
                g_slist_free(files);
                setError(error, damagedCabinetText());
                return std::nullopt;
            }
            const int index = int(entries.size());
            entries.insert(file, CabinetEntry{*name, qint64(gcab_file_get_size(file)), index});
        }
        g_slist_free(files);
    }
    return entries;
}

QList<CabinetEntry> inCabinetOrder(const QHash<GCabFile*, CabinetEntry>& entries) {
    QList<CabinetEntry> list = entries.values();
    std::sort(list.begin(), list.end(),
              [](const CabinetEntry& a, const CabinetEntry& b) { return a.index < b.index; });
    return list;
}

// Follows the library through the members: which one is unpacking, how much of it came.
class Extraction final : public CabinetSinkCallbacks {
public:
    Extraction(CabinetMemberSink& sink, QHash<GCabFile*, CabinetEntry> entries)
        : m_sink(sink), m_entries(std::move(entries)) {}

    bool stopped() const { return m_stopped; }
    bool damaged() const { return m_damaged; }

    // The library's question before each member: unpack it or not.
    static gboolean starting(GCabFile* file, gpointer self) {
        auto* ex = static_cast<Extraction*>(self);
        if (ex->m_stopped || ex->m_damaged) return FALSE;
        const CabinetEntry entry = ex->m_entries.value(file);
        switch (ex->m_sink.begin(entry)) {
            case CabinetMemberSink::Start::Skip:
                return FALSE;
            case CabinetMemberSink::Start::Stop:
                ex->m_stopped = true;
                return FALSE;
            case CabinetMemberSink::Start::Unpack:
                break;
        }
        ex->m_expected = entry.size;
        ex->m_received = 0;
        ex->m_inMember = true;
        return TRUE;
    }

    bool write(const char* data, gsize size) override {
        if (m_stopped || m_damaged) return false;
        m_received += qint64(size);
        if (m_received > m_expected) {
            m_damaged = true;
            return false;
        }
        if (!m_sink.write(QByteArrayView(data, qsizetype(size)))) m_stopped = true;
        return !m_stopped;
    }

    void closed() override {
        if (!m_inMember) return;
        m_inMember = false;
        if (m_stopped || m_damaged) return;
        // A member whose blocks ended early comes out short: that is damage, not a file.
        if (m_received != m_expected) {
            m_damaged = true;
        } else if (!m_sink.end()) {
            m_stopped = true;
        }
    }

private:
    CabinetMemberSink& m_sink;
    QHash<GCabFile*, CabinetEntry> m_entries;
    qint64 m_expected = 0;
    qint64 m_received = 0;
    bool m_inMember = false;
    bool m_stopped = false;
    bool m_damaged = false;
};

// Keeps whole members, to be shown in cabinet order once all are unpacked.
class MemberCollector final : public CabinetMemberSink {
public:
    QList<std::pair<int, CabinetMember>> members;

    // No room is taken ahead for what a member claims: it grows with what really unpacks.
    Start begin(const CabinetEntry& entry) override {
        members.append({entry.index, CabinetMember{entry.name, QByteArray()}});
        return Start::Unpack;
    }
    bool write(QByteArrayView piece) override {
        members.back().second.data.append(piece);
        return true;
    }
};

}  // namespace

std::optional<QList<CabinetEntry>> ListCabinetEntries(QByteArrayView cab, QString* error) {
    QByteArray completed;
    GRef<GCabCabinet> cabinet(loadCabinet(cab, kCabinetMaxUnpackedBytes, error, &completed));
    if (!cabinet.p) return std::nullopt;
    const std::optional<QHash<GCabFile*, CabinetEntry>> entries = entriesOf(cabinet.p, error);
    if (!entries) return std::nullopt;
    return inCabinetOrder(*entries);
}

std::optional<QStringList> ListCabinet(QByteArrayView cab, QString* error) {
    const std::optional<QList<CabinetEntry>> entries = ListCabinetEntries(cab, error);
    if (!entries) return std::nullopt;
    QStringList names;
    for (const CabinetEntry& e : *entries) names.append(e.name);
    return names;
}

bool UnpackCabinet(QByteArrayView cab, CabinetMemberSink& sink, QString* error, qint64 maxUnpacked) {
    QByteArray completed;
    GRef<GCabCabinet> cabinet(loadCabinet(cab, maxUnpacked, error, &completed));
    if (!cabinet.p) return false;
    std::optional<QHash<GCabFile*, CabinetEntry>> entries = entriesOf(cabinet.p, error);
    if (!entries) return false;
    Extraction extraction(sink, std::move(*entries));
    GRef<GFile> folder(NewCabinetSinkFolder(&extraction));
    GErrorHolder err;
    const bool ok = gcab_cabinet_extract(cabinet.p, folder.p, &Extraction::starting, nullptr, &extraction,
                                         nullptr, &err.e);
    if (extraction.stopped()) return true;
    if (!ok || extraction.damaged()) {
        setError(error, damagedCabinetText());
        return false;
    }
    return true;
}

namespace {
// Every member whole, in cabinet order.
std::optional<QList<CabinetMember>> unpackWhole(QByteArrayView cab, QString* error, qint64 maxUnpacked) {
    MemberCollector collected;
    if (!UnpackCabinet(cab, collected, error, maxUnpacked)) return std::nullopt;
    std::sort(collected.members.begin(), collected.members.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<CabinetMember> members;
    members.reserve(collected.members.size());
    for (auto& [index, member] : collected.members) members.append(std::move(member));
    return members;
}
}  // namespace

bool VisitCabinetMembers(QByteArrayView cab, QString* error, const CabinetMemberVisitor& visit,
                         qint64 maxUnpacked) {
    const std::optional<QList<CabinetMember>> members = unpackWhole(cab, error, maxUnpacked);
    if (!members) return false;
    for (const CabinetMember& m : *members) {
        if (!visit(m.name, m.data)) break;
    }
    return true;
}

std::optional<QList<CabinetMember>> ExtractCabinet(QByteArrayView cab, QString* error) {
    return unpackWhole(cab, error, kCabinetMaxUnpackedBytes);
}

bool ExtractCabinetToFolder(QByteArrayView cab, const QString& folder, QString* error) {
    const std::optional<QList<CabinetMember>> members = ExtractCabinet(cab, error);
    if (!members) return false;
    const QDir dir(folder);
    for (const CabinetMember& m : *members) {
        // Stored names come from outside: never let one climb out of the target folder.
        if (m.name.isEmpty() || m.name.contains(QLatin1Char('/')) || m.name.contains(QLatin1Char('\\')) ||
            m.name == QLatin1String("..") || m.name == QLatin1String(".")) {
            setError(error, damagedCabinetText());
            return false;
        }
        if (!SaveStringToFile(dir.filePath(m.name), m.data, error)) return false;
    }
    return true;
}
