// Reading the logs from the device and clearing its memory. The engines in logs/ do the work;
// the window frames it: live measurement paused, progress window, the list and the chart.
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>

#include "app/main_window.h"
#include "app/progressdialog.h"
#include "chart/chartcontroller.h"
#include "link/devicelink.h"
#include "device/logdeletion.h"
#include "device/logdownload.h"
#include "support/userprompts.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcolorlistbox.h"

namespace {
// Live measurement off for the whole command: its "meas" would mix into the transfer.
void pauseMeasurement(DeviceLink& link) {
    link.MeasPaused = true;
    link.tmCurrMeas.stop();
}
void resumeMeasurement(DeviceLink& link) {
    link.MeasPaused = false;
    link.tmCurrMeas.start();
}
}  // namespace

void TfrmMain::btnReadLogClick() {
    if (!PortOpenOrTell()) return;
    if (!SaveChangesFirst()) return;
    ShowCharts();
    m_chart->HideMeasurement();
    DeviceLink& link = Link();
    pauseMeasurement(link);

    // A termination request during the reading ends it as a cut transfer; the window closes
    // once what came is listed.
    m_downloadRunning = true;
    m_stopDownload = false;
    const auto closeIfAsked = qScopeGuard([this] {
        m_downloadRunning = false;
        if (m_stopDownload) QTimer::singleShot(0, this, &QWidget::close);
    });
    DownloadResult result;
    {
        TfrmProgressDlg dialog(this);
        result = DownloadLogs(link, dialog, DefaultDownloadFiles(), &m_stopDownload);
    }
    Document.setFileName(QString(), LogDocument::Origin::Download);
    if (!result.decoded.hasLogs) {
        m_prompts.showMessage(NoLogText());
        resumeMeasurement(link);
        return;
    }

    // A dump that could not be written is told, but the logs are shown all the same.
    if (!result.dumpError.isEmpty()) m_prompts.showError(result.dumpError);
    if (!result.archiveError.isEmpty()) m_prompts.showError(result.archiveError);

    // What the device holds; the notes stay and are saved with them.
    ReplaceLogs(result.decoded.logs, result.decoded.names,
                std::vector<LogSource>(size_t(result.decoded.logs.size()),
                                       LogSource{LogSource::Kind::Download, result.archivePath}),
                QString(), LogDocument::Origin::Download, Document.notes());
    LogbookAddDownload(result);
    // The received records are listed, but a cut transfer must not pass for a whole one: the
    // user would save it and clear the device.
    if (result.cut()) m_prompts.showMessage(IncompleteDownloadText(result.end, result.archivePath));
    resumeMeasurement(link);
}

void TfrmMain::btnClearLogClick() {
    if (!PortOpenOrTell()) return;
    // Destructive: No is the default, so Enter alone never erases the device.
    if (!DestructiveConfirmBox(m_prompts, DeleteConfirmText(), tr("Yes"), tr("No"), DeleteConfirmTitle())) {
        return;
    }
    DeviceLink& link = Link();
    pauseMeasurement(link);
    bool answered = false;
    {
        TfrmProgressDlg dialog(this);
        answered = DeleteLogs(link, dialog);
    }
    if (!answered) m_prompts.showMessage(LostConnectionText());
    link.MemUsedBytes = 0;
    pbMemory->setPosition(0);
    resumeMeasurement(link);
    if (answered) showDone(tr("Device memory cleared."));
}
