#include "firmware/flashprocedure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "firmware/bootloader.h"
#include "firmware/firmwarepackage.h"
#include "firmware/hexfile.h"
#include "firmware/parttable.h"
#include "link/devicelink.h"
#include "support/delay.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FlashProcedure)
};
}  // namespace

FirmwareKind FirmwareKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("hex")) return FirmwareKind::Hex;
    if (suffix == QLatin1String("vuf")) return FirmwareKind::Package;
    return FirmwareKind::Other;
}

QString FlashingFileText(const QString& path) { return Texts::tr("Flashing file %1").arg(path); }
QString NotConnectedText() { return Texts::tr("Bootloader wasn't connected."); }
QString ConnectedText() { return Texts::tr("Bootloader was connected"); }
QString FlashedText() { return Texts::tr("Flashed"); }
QString FlashFailedText() { return Texts::tr("Flash failed"); }
QString VerifiedText() { return Texts::tr("Verified"); }
QString VerificationFailedText() { return Texts::tr("Verification failed"); }

QString FlashSummaryText(int done, int total, bool verifyOnly) {
    return (verifyOnly ? Texts::tr("%1 of %2 images verified")
                       : Texts::tr("%1 of %2 images flashed and verified"))
        .arg(done)
        .arg(total);
}

namespace {

struct Image {
    QString path;
    QByteArray bytes;
};

// The paths to flash, in order; a package is unpacked into folder.
bool listImages(const QString& path, FirmwareKind kind, std::unique_ptr<QTemporaryDir>& folder,
                QStringList* paths, FlashOutcome* outcome) {
    if (kind == FirmwareKind::Hex) {
        *paths = QStringList{path};
        return true;
    }
    QString error;
    const std::optional<QByteArray> bytes = LoadStringFromFile(path, kPackageFileLimit, &error);
    std::optional<QList<CabinetMember>> members;
    if (bytes) members = ReadFirmwarePackage(*bytes, &error);
    if (!members) {
        *outcome = {FlashResult::FileError, 0, 0, error, path, {}};
        return false;
    }
    // A folder of our own: the entries' names cannot meet anyone else's files.
    folder = std::make_unique<QTemporaryDir>(TempFolder() + QStringLiteral("vuma-firmware-XXXXXX"));
    if (!folder->isValid()) {
        *outcome = {FlashResult::FileError, 0, int(members->size()), folder->errorString(), path, {}};
        return false;
    }
    const QDir dir(folder->path());
    for (const CabinetMember& m : *members) {
        const QString target = dir.filePath(m.name);
        if (!SaveStringToFile(target, m.data, &error)) {
            *outcome = {FlashResult::FileError, 0, int(members->size()), error, target, {}};
            return false;
        }
        paths->append(target);
    }
    std::sort(paths->begin(), paths->end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return true;
}

// Every image is read and checked before the first byte goes to the device.
bool loadImages(const QStringList& paths, QList<Image>* images, FlashOutcome* outcome) {
    for (const QString& p : paths) {
        QString error;
        const std::optional<QByteArray> text = LoadStringFromFile(p, kHexFileLimit, &error);
        std::optional<QByteArray> image;
        if (text) image = ParseHexImage(*text, kLargestApplicationSpace, &error);
        if (!image) {
            *outcome = {FlashResult::FileError, 0, int(paths.size()), error, p, {}};
            return false;
        }
        images->append(Image{p, *image});
    }
    return true;
}

void appendInfo(FlashObserver& observer, const QString& info) {
    // Its line breaks become lines of their own; the final one opens no further line.
    QStringList lines = info.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) observer.appendLine(line);
}

enum class Step { Done, Failed, Raised };

// The bootloader's part of one image once it answered: information, transfers.
Step talkToBootloader(TBootLoader& boot, const Image& image, bool verifyOnly, FlashObserver& observer,
                      FlashOutcome* outcome) {
    auto failed = [&](FlashResult result) {
        outcome->result = result;
        outcome->file = image.path;
        outcome->problem = boot.transferProblem();
        return Step::Failed;
    };
    const std::optional<QString> info = boot.ReadInfo();
    if (!info) return Step::Raised;
    appendInfo(observer, *info);

    if (!verifyOnly) {
        observer.transferStarted(false);
        const bool written = boot.Transfer(image.bytes, false);
        if (!boot.error().isEmpty()) return Step::Raised;
        observer.appendLine(written ? FlashedText() : FlashFailedText());
        if (!written) return failed(FlashResult::FlashFailed);
    }
    observer.transferStarted(true);
    const bool verified = boot.Transfer(image.bytes, true);
    if (!boot.error().isEmpty()) return Step::Raised;
    observer.appendLine(verified ? VerifiedText() : VerificationFailedText());
    return verified ? Step::Done : failed(FlashResult::VerifyFailed);
}

// One image: connect, then the bootloader's part, then leave. A raised error ends the list.
Step flashImage(DeviceLink& link, const Image& image, bool verifyOnly, FlashObserver& observer,
                FlashOutcome* outcome) {
    TBootLoader boot(*link.ComHandle, link.clock());
    boot.OnProgress = [&observer](qint64 position, qint64 total) { observer.progress(position, total); };
    auto raised = [&]() {
        switch (boot.failure()) {
            case TBootLoader::Failure::kLostConnection:
                outcome->result = FlashResult::LostConnection;
                break;
            case TBootLoader::Failure::kVerifyNotAvailable:
                outcome->result = FlashResult::VerifyFailed;
                break;
            case TBootLoader::Failure::kNotEnoughSpace:
                outcome->result = FlashResult::DoesNotFit;
                break;
            default:
                outcome->result = FlashResult::DeviceError;
                break;
        }
        outcome->error = boot.error();
        outcome->file = image.path;
        return Step::Raised;
    };

    if (!boot.Connect()) {
        if (!boot.error().isEmpty()) return raised();
        observer.appendLine(NotConnectedText());
        outcome->result = FlashResult::NotConnected;
        outcome->file = image.path;
        return Step::Failed;
    }
    observer.appendLine(ConnectedText());
    // The device now runs its bootloader: it is left on every way out, also when nothing was
    // written (an unreadable answer, an image too large for the part, verify not available).
    const Step step = talkToBootloader(boot, image, verifyOnly, observer, outcome);
    boot.Leave();  // sends nothing on a lost port
    if (step == Step::Raised || !boot.error().isEmpty()) return raised();
    return step;
}

}  // namespace

FlashOutcome RunFirmwareUpdate(DeviceLink& link, const QString& path, bool verifyOnly,
                               FlashObserver& observer) {
    // The bootloader reads the port itself: the receive loop must not take its bytes.
    link.tmCurrMeas.stop();
    link.Timer1.stop();

    FlashOutcome outcome;
    const FirmwareKind kind = FirmwareKindOf(path);
    if (kind == FirmwareKind::Other) {
        outcome.result = FlashResult::NotFirmware;
        outcome.file = path;
        return outcome;
    }
    std::unique_ptr<QTemporaryDir> folder;  // removed with everything in it on every way out
    QStringList paths;
    QList<Image> images;
    if (!listImages(path, kind, folder, &paths, &outcome) || !loadImages(paths, &images, &outcome)) {
        observer.appendLine(FlashSummaryText(0, outcome.imagesTotal, verifyOnly));
        return outcome;
    }
    outcome.imagesTotal = int(images.size());

    for (const Image& image : images) {
        observer.appendLine(FlashingFileText(image.path));
        if (!link.ComHandle || !link.ComHandle->isOpen()) {
            outcome.result = FlashResult::LostConnection;
            outcome.error = BootLostConnectionText();
            outcome.file = image.path;
            break;
        }
        const Step step = flashImage(link, image, verifyOnly, observer, &outcome);
        // The reset starts the new firmware, and the next image meets a freshly started device.
        // After a failure it brings the device back to its application whatever happened.
        if (outcome.result != FlashResult::LostConnection) {
            link.RestartDevice();
            Delay(link.clock(), kAfterRestartMs);
        }
        if (step != Step::Done) break;
        ++outcome.imagesDone;
    }
    observer.appendLine(FlashSummaryText(outcome.imagesDone, outcome.imagesTotal, verifyOnly));
    return outcome;
}
