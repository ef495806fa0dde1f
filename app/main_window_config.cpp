// The device configuration from the window: the cycle of config/ with the dialog as its edit
// step; the window shows the outcome and renames itself.
#include <QScopeGuard>
#include <QToolButton>

#include "app/configdialog.h"
#include "app/main_window.h"
#include "config/configcycle.h"
#include "link/devicelink.h"
#include "support/userprompts.h"

void TfrmMain::btnDeviceConfigClick() {
    // The menu entry and the start page stay usable while the cycle waits for the device: a
    // second cycle inside the first would interleave their commands.
    if (m_configCycleRunning || !PortOpenOrTell()) return;
    m_configCycleRunning = true;
    btnDeviceConfig->setEnabled(false);
    const auto restore = qScopeGuard([this] {
        btnDeviceConfig->setEnabled(Link().isPortOpen());
        m_configCycleRunning = false;
    });

    auto showDialog = [this](DeviceConfig& config, QString& name) {
        TfrmConfig dialog(config, name, m_prompts, this);
        return dialog.exec() == QDialog::Accepted;
    };
    auto renamed = [this](const QString& name) {
        Link().DeviceName = name;
        setCaption(tr("Altitude Logger - %1").arg(name));
    };
    const ConfigCycleResult result = ConfigureDevice(Link(), Config, DeviceName, showDialog, renamed);
    const QString text = ConfigOutcomeText(result.outcome);
    if (!text.isEmpty()) m_prompts.showMessage(text);
    if (result.outcome == ConfigOutcome::Verified) showDone(tr("Configuration written and verified."));
}
