#pragma once

// The firmware update over the device link's open port, shared by the window and vuma-cli:
// load the chosen file (an Intel HEX image, or a ".vuf" package unpacked into a private
// temporary folder), check every image, then for each one connect to the bootloader, read its
// information, write and verify (or verify only), leave, and restart the device. The transcript
// goes to the observer line by line. It stops at the first image that fails.
//
// The link's receive tick and live measurement are stopped while it runs (the bootloader reads
// the port itself); the caller starts them again.

#include <QString>

class DeviceLink;

/// What the procedure shows.
class FlashObserver {
public:
    virtual ~FlashObserver() = default;
    /// One transcript line ("Flashing file ...", "Bootloader was connected", "Flashed", ...).
    virtual void appendLine(const QString& line) = 0;
    /// After each image byte of a transfer.
    virtual void progress(qint64 /*position*/, qint64 /*total*/) {}
    /// A transfer begins (verify false: writing).
    virtual void transferStarted(bool /*verify*/) {}
};

enum class FirmwareKind { Hex, Package, Other };
/// By the name's extension, without regard to letter case.
FirmwareKind FirmwareKindOf(const QString& path);

enum class FlashResult {
    Ok,            // every image written (unless verify only) and verified
    NotFirmware,   // neither ".hex" nor ".vuf": nothing was done
    FileError,     // a file or package that cannot be read, or an image that is not valid
    NotConnected,  // the bootloader did not answer the entry sequence
    DeviceError,   // an answer of the bootloader could not be read
    DoesNotFit,    // the image is larger than the connected part's application space
    LostConnection,
    FlashFailed,
    VerifyFailed,  // also when the bootloader cannot verify
};

struct FlashOutcome {
    FlashResult result = FlashResult::Ok;
    int imagesDone = 0;
    int imagesTotal = 0;
    /// The text to show for FileError, DeviceError, DoesNotFit and LostConnection.
    QString error;
    /// The file the failure concerns.
    QString file;
    /// What went wrong in a failed transfer ("no acknowledgement after byte 128").
    QString problem;
};

// The lines of the firmware window, as the user reads them.
/// "Flashing file <path>"
QString FlashingFileText(const QString& path);
QString NotConnectedText();
QString ConnectedText();
QString FlashedText();
QString FlashFailedText();
QString VerifiedText();
QString VerificationFailedText();
/// "N of M images flashed and verified" (verify only: "N of M images verified").
QString FlashSummaryText(int done, int total, bool verifyOnly);

/// After each image the device is restarted and given this long before the next.
constexpr int kAfterRestartMs = 500;

FlashOutcome RunFirmwareUpdate(DeviceLink& link, const QString& path, bool verifyOnly,
                               FlashObserver& observer);
