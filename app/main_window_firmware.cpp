// The firmware update in the window: the file, the warning, then the update (firmware/) on the
// terminal page with the status bar's progress bar, most controls off, and everything put back
// on every way out.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "app/firmwareupdatedialog.h"
#include "app/main_window.h"
#include "app/statusbar.h"
#include "firmware/flashprocedure.h"
#include "link/devicelink.h"
#include "support/userprompts.h"
#include "widgets/tblockprogressbar.h"

namespace {

QString firmwareFilter() {
    return TfrmMain::tr("VUMA Firmware files (*.vuf)|*.vuf|HEX files (*.hex)|*.hex|All files (*.*)|*.*");
}
constexpr int kTerminalPage = 2;

// Off while the update runs; each goes back to what it was.
const char* const kFlashDisables[] = {
    "btnReadLog",   "btnClearLog",      "btnOpenFile",
    "btnSaveFile",  "btnSaveAs",        "btnSavePicture",
    "btnSettings",  "btnDeviceConfig",  "btnFlash",
    "btnVerify",    "btnDeviceRestart", "btnReadLogStart",
    "lbReadLog",    "lbReadLogSh",      "btnClearLogStart",
    "lbReset",      "lbResetSh",        "btnDeviceConfigStart",
    "lbConfig",     "lbConfigSh",       "miFile",
    "miAction",     "miDevice",         "miLog",
    "miHelp",       "lbMessurement",    "cbShowAutoStops",
    "TabControl1",  "ScrollBar1",       "chartGlobal",
    "PageControl1", "btnLogbook",
};

class WindowFlashObserver : public FlashObserver {
public:
    WindowFlashObserver(TfrmMain& window) : m_window(window) {}
    void appendLine(const QString& line) override { m_window.AppendTerminalLine(line); }
    void progress(qint64 position, qint64 total) override {
        m_window.ProgressBar1->setRange(0, int(qMin<qint64>(total, 1 << 30)));
        m_window.ProgressBar1->setPosition(int(qMin<qint64>(position, 1 << 30)));
    }

private:
    TfrmMain& m_window;
};

}  // namespace

void TfrmMain::btnFlashClick() {
    // Tag 1 (the verify commands) checks the device's firmware without writing it.
    const QObject* from = sender();
    bool verifyOnly = false;
    if (const auto* action = qobject_cast<const QAction*>(from))
        verifyOnly = action->data().toInt() == 1;
    else if (from)
        verifyOnly = from->property("tag").toInt() == 1;
    FlashFirmware(verifyOnly);
}

void TfrmMain::AppendTerminalLine(const QString& line) {
    const QString text = edTerminal->toPlainText();
    appendTerminalText(
        (text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\r\n")) + line +
        QStringLiteral("\r\n"));
}

void TfrmMain::FlashFirmware(bool verifyOnly) {
    DeviceLink& link = Link();
    if (!PortOpenOrTell()) return;
    link.tmCurrMeas.stop();
    link.Timer1.stop();
    auto restartTimers = [&link] {
        // A port lost meanwhile is closed by the next tick, which tells the user.
        if (!link.ComHandle) return;
        link.Timer1.start();
        link.tmCurrMeas.start();
    };

    FileDialogRequest request;
    request.title = tr("Open");
    request.filter = firmwareFilter();
    request.defaultExtension = QStringLiteral("vuf");
    const std::optional<FileDialogResult> chosen = m_prompts.openFile(request);
    if (!chosen || !ConfirmFirmwareUpdate(this)) {
        restartTimers();
        return;
    }

    const int page = PageControl1->currentIndex();
    PageControl1->setCurrentIndex(kTerminalPage);
    ClearReadout();
    ProgressBar1->show();
    QList<std::pair<QObject*, bool>> disabled;
    for (const char* name : kFlashDisables) {
        QObject* o = findChild<QObject*>(QString::fromLatin1(name));
        if (auto* w = qobject_cast<QWidget*>(o)) {
            disabled.append({w, w->isEnabled()});
            w->setEnabled(false);
        }
    }

    m_firmwareBusy = true;
    WindowFlashObserver observer(*this);
    const FlashOutcome outcome = RunFirmwareUpdate(link, chosen->path, verifyOnly, observer);
    m_firmwareBusy = false;

    for (const auto& [object, wasEnabled] : disabled) static_cast<QWidget*>(object)->setEnabled(wasEnabled);
    ProgressBar1->setPosition(0);
    ProgressBar1->hide();
    PageControl1->setCurrentIndex(page);
    restartTimers();

    // The transcript is on the terminal page, which the window has just left: the outcome is
    // told where the user looks, success and failure alike.
    const QString summary = FlashSummaryText(outcome.imagesDone, outcome.imagesTotal, verifyOnly);
    auto told = [&](const QString& what) {
        return what.isEmpty() ? summary : what + QLatin1Char('\n') + summary;
    };
    switch (outcome.result) {
        case FlashResult::Ok:
            m_prompts.showMessage(summary);
            break;
        case FlashResult::NotFirmware:
            break;
        case FlashResult::NotConnected:
            m_prompts.showError(told(NotConnectedText()));
            break;
        case FlashResult::FlashFailed:
            m_prompts.showError(told(outcome.problem.isEmpty()
                                         ? FlashFailedText()
                                         : FlashFailedText() + QStringLiteral(": ") + outcome.problem));
            break;
        case FlashResult::VerifyFailed:
            m_prompts.showError(told(outcome.error.isEmpty() ? VerificationFailedText() : outcome.error));
            break;
        case FlashResult::FileError:  // nothing was sent: the file's fault alone
            m_prompts.showError(outcome.error);
            break;
        case FlashResult::DeviceError:
        case FlashResult::DoesNotFit:
        case FlashResult::LostConnection:
            m_prompts.showError(told(outcome.error));
            break;
    }
    if (m_closeAfterFirmware) QTimer::singleShot(0, this, &QWidget::close);
}

void TfrmMain::RequestTermination() {
    m_terminating = true;
    if (m_firmwareBusy) {
        m_closeAfterFirmware = true;
        AppendTerminalLine(tr("The program closes when the firmware update has ended."));
        return;
    }
    // The log download's loop would go on under a closed window: it stops at its next pass and
    // closes the window itself.
    if (m_downloadRunning) {
        m_stopDownload = true;
        return;
    }
    close();
}
