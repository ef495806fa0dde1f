/*
 * Shows the Settings dialog with the window's current preferences and copies them back only when
 * the dialog was saved. The update check and the About box are modal dialogs made on the stack, so
 * each is destroyed when its handler returns. The chart help window is created once, kept in a
 * member and brought forward on each later request.
 */
#include <QCoreApplication>

#include "app/aboutdialog.h"
#include "app/charthelpwindow.h"
#include "app/connectioncheckdialog.h"
#include "app/filetypes.h"
#include "app/main_window.h"
#include "app/settingsdialog.h"
#include "app/updatedialog.h"
#include "link/devicelink.h"

// The dialogs of the Help menu and the Settings button: created, shown modally, destroyed; the
// chart help is a tool window kept open beside the chart.

void TfrmMain::btnSettingsClick() {
    TfrmSettings::Actions actions;
    actions.registerFileTypes = [](QObject* context, std::function<void(const RegistrationReport&)> done) {
        StartFileTypeRegistration(QCoreApplication::applicationFilePath(), context, std::move(done));
    };
    actions.connectionCheck = &ShowConnectionCheck;
    TfrmSettings dialog(ScanPorts, PortAutoOpen, m_prompts, std::move(actions), this);
    dialog.SetUnits(Units);
    dialog.SetLanguage(Language);
    dialog.SetExportHeights(ExportedHeights);
    dialog.exec();
    // Nothing is taken over after Cancel; ApplyUnits runs only when the units really differ.
    if (dialog.Saved()) {
        ScanPorts = dialog.ScanPorts();
        PortAutoOpen = dialog.PortAutoOpen();
        if (dialog.Units() != Units) ApplyUnits(dialog.Units());
        Language = dialog.Language();  // spoken from the next start
        ExportedHeights = dialog.ExportedHeights();
    }
}

void TfrmMain::ChartHelpClick() {
    // Made on first use with the window as parent and reused after that, so a second click raises
    // the same window instead of opening another beside it.
    if (!m_chartHelp) m_chartHelp = new ChartHelpWindow(this);
    m_chartHelp->show();
    m_chartHelp->raise();
    m_chartHelp->activateWindow();
}

void TfrmMain::Checkforupdates1Click() {
    TfrmCheckForUpdate dialog(this);
    dialog.exec();
}

void TfrmMain::miAboutClick() {
    TfrmAbout dialog(AboutInformationText(m_link->HwText, m_link->FwText, m_link->EeText, m_link->SnText),
                     this);
    dialog.exec();
}
