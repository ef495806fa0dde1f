#pragma once

#include <QDialog>
#include <functional>

#include "app/filetypes.h"
#include "files/logexport.h"
#include "support/language.h"
#include "support/units.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class UserPrompts;

/// The preferences dialog: file-type registration, the settings folder, the connection check,
/// the two port-scan flags, the units and the language.
class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    /// What the buttons do outside the dialog; tests replace them.
    struct Actions {
        /// Starts registering the file types and calls done with the outcome, at once or later
        /// from the event loop; what it starts belongs to context and stops when context goes.
        std::function<void(QObject* context, std::function<void(const RegistrationReport&)> done)>
            registerFileTypes;
        std::function<void(QWidget* parent)> connectionCheck;
    };
    TfrmSettings(bool scanPorts, bool portAutoOpen, UserPrompts& prompts, Actions actions,
                 QWidget* parent = nullptr);

    /// True after Save: the flags below were stored in "vu.ini".
    bool Saved() const { return m_saved; }
    /// While the file types are being registered: the dialog is busy, only Cancel works.
    bool Registering() const { return m_registering; }
    bool ScanPorts() const { return m_scanPorts; }
    bool PortAutoOpen() const { return m_portAutoOpen; }
    /// The unit preference: shown as given here (metric by default), stored by Save.
    void SetUnits(UnitSystem units);
    UnitSystem Units() const { return m_units; }
    /// The language choice: shown as given here (Automatic by default), stored by Save; the
    /// program speaks it from its next start.
    void SetLanguage(LanguageChoice language);
    LanguageChoice Language() const { return m_language; }
    /// The heights the CSV, text and XML exports write: shown as given here, stored by Save.
    void SetExportHeights(ExportHeights heights);
    ExportHeights ExportedHeights() const { return m_exportHeights; }

    QGroupBox* GroupBox1 = nullptr;  // "Integration in system"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* btnConnectionCheck = nullptr;
    QGroupBox* GroupBox2 = nullptr;  // "Port scan settings"
    QCheckBox* cbScanPorts = nullptr;
    QCheckBox* cbPortAutoOpen = nullptr;
    QGroupBox* gbUnits = nullptr;          // "Units"
    QComboBox* cbUnits = nullptr;          // metric, imperial
    QGroupBox* gbExports = nullptr;        // "Exports"
    QComboBox* cbExportHeights = nullptr;  // as shown, as stored
    QGroupBox* gbLanguage = nullptr;       // "Language"
    QComboBox* cbLanguage = nullptr;       // automatic, English, Czech
    QLabel* lbLanguageNote = nullptr;      // applied at the next start
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void btnConnectionCheckClick();

private:
    void setRegistering(bool registering);
    void registrationFinished(const RegistrationReport& report);

    UserPrompts& m_prompts;
    Actions m_actions;
    bool m_scanPorts;
    bool m_portAutoOpen;
    UnitSystem m_units = UnitSystem::Metric;
    LanguageChoice m_language = LanguageChoice::Automatic;
    ExportHeights m_exportHeights = ExportHeights::Shown;
    bool m_saved = false;
    bool m_registering = false;
};
