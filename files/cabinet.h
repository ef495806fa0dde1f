#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/// One file inside a cabinet.
struct CabinetMember {
    QString name;  // stored without folder part
    QByteArray data;
};

/// A member as the cabinet's table lists it, before anything is unpacked. Names are UTF-8 where
/// the member's "name is UTF" attribute says so, else Windows-1250, the code page the program's
/// own texts use everywhere.
struct CabinetEntry {
    QString name;
    qint64 size = 0;  // unpacked bytes
    int index = 0;    // position in cabinet order
};

/// Set ID written into the cabinets we make; it ties the cabinets of a set together.
constexpr quint16 kCabinetSetId = 12345;

/// The most one cabinet of ours holds: a single folder of at most 65535 MSZIP blocks of 32 KiB.
/// MakeCabinet refuses more (the block count would not fit the folder's table), and the readers
/// accept up to this much, so every cabinet we make reads back.
constexpr qint64 kCabinetMaxUnpackedBytes = qint64(65535) * 32768;

/// Makes a single MSZIP-compressed cabinet (one folder) in memory; refuses members that hold
/// more than kCabinetMaxUnpackedBytes together. Names outside ASCII are stored as UTF-8 and
/// marked so.
std::optional<QByteArray> MakeCabinet(const QList<CabinetMember>& members, QString* error);

/// The members in cabinet order, without unpacking; nullopt when the bytes are no cabinet.
std::optional<QList<CabinetEntry>> ListCabinetEntries(QByteArrayView cabinet, QString* error);
/// Member names in cabinet order, without extracting; nullopt when the bytes are no cabinet.
std::optional<QStringList> ListCabinet(QByteArrayView cabinet, QString* error);

/// Takes the members of a cabinet while they unpack, a piece at a time, in the order their data
/// lies in the cabinet, so no member has to be in memory whole.
class CabinetMemberSink {
public:
    enum class Start { Unpack, Skip, Stop };
    virtual ~CabinetMemberSink() = default;
    /// A member is about to be unpacked.
    virtual Start begin(const CabinetEntry& entry) = 0;
    /// The next piece of that member (at most 32 KiB); false stops the unpacking.
    virtual bool write(QByteArrayView piece) = 0;
    /// The member is complete; false stops the unpacking.
    virtual bool end() { return true; }
};

/// Unpacks the cabinet into sink. False (with the error) when the cabinet is damaged or would
/// unpack to more than maxUnpacked bytes; true when it unpacked whole or the sink stopped it
/// (the sink knows why).
bool UnpackCabinet(QByteArrayView cabinet, CabinetMemberSink& sink, QString* error,
                   qint64 maxUnpacked = kCabinetMaxUnpackedBytes);

/// Unpacks the cabinet and shows each member in cabinet order until visit returns false. The data
/// lives only during the call. False (with the error) when the cabinet is damaged or would unpack
/// to more than maxUnpacked bytes.
using CabinetMemberVisitor = std::function<bool(const QString& name, QByteArrayView data)>;
bool VisitCabinetMembers(QByteArrayView cabinet, QString* error, const CabinetMemberVisitor& visit,
                         qint64 maxUnpacked = kCabinetMaxUnpackedBytes);

/// Every member, unpacked in memory.
std::optional<QList<CabinetMember>> ExtractCabinet(QByteArrayView cabinet, QString* error);

/// Writes every member into the folder under its stored name (names with a folder part are refused).
bool ExtractCabinetToFolder(QByteArrayView cabinet, const QString& folder, QString* error);
