#include "app/settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "files/settings.h"
#include "app/titlewidth.h"
#include "support/inifile.h"
#include "support/language.h"
#include "support/paths.h"
#include "support/textfiles.h"
#include "support/userprompts.h"

namespace {
QString registerCaption() { return TfrmSettings::tr("Register \".vul, .vuc\" extension into the system"); }
}  // namespace

TfrmSettings::TfrmSettings(bool scanPorts, bool portAutoOpen, UserPrompts& prompts, Actions actions,
                           QWidget* parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_actions(std::move(actions)),
      m_scanPorts(scanPorts),
      m_portAutoOpen(portAutoOpen) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Application settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    GroupBox1 = new QGroupBox(tr("Integration in system"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Registering is per user here: no administrator rights, so no shield on the button.
    Button1 = new QPushButton(registerCaption());
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Open ini file location ..."));
    Button2->setObjectName(QStringLiteral("Button2"));
    btnConnectionCheck = new QPushButton(tr("Connection check"));
    btnConnectionCheck->setObjectName(QStringLiteral("btnConnectionCheck"));
    btnConnectionCheck->setToolTip(tr("Check whether this user can open the serial ports"));
    auto* integration = new QVBoxLayout(GroupBox1);
    integration->addWidget(Button1);
    integration->addWidget(Button2);
    integration->addWidget(btnConnectionCheck);

    GroupBox2 = new QGroupBox(tr("Port scan settings"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    cbScanPorts = new QCheckBox(tr("Scan serial ports on program start"));
    cbScanPorts->setObjectName(QStringLiteral("cbScanPorts"));
    cbPortAutoOpen = new QCheckBox(tr("Try to auto open last known serial port"));
    cbPortAutoOpen->setObjectName(QStringLiteral("cbPortAutoOpen"));
    auto* scan = new QVBoxLayout(GroupBox2);
    scan->addWidget(cbScanPorts);
    scan->addWidget(cbPortAutoOpen);

    // Files and exports keep metres whatever is chosen here.
    gbUnits = new QGroupBox(tr("Units"));
    gbUnits->setObjectName(QStringLiteral("gbUnits"));
    cbUnits = new QComboBox;
    cbUnits->setObjectName(QStringLiteral("cbUnits"));
    cbUnits->addItem(tr("Metric (m, m/s)"), int(UnitSystem::Metric));
    cbUnits->addItem(tr("Imperial (ft, ft/min)"), int(UnitSystem::Imperial));
    cbUnits->setToolTip(tr("Altitudes and climb rates on the screen; files stay in metres"));
    auto* units = new QVBoxLayout(gbUnits);
    units->addWidget(cbUnits);

    // A log with an altitude reference is exported in its heights above sea level unless the
    // user wants the barometer's own altitudes (a log without one is the same either way).
    gbExports = new QGroupBox(tr("Exports (CSV, text, XML)"));
    gbExports->setObjectName(QStringLiteral("gbExports"));
    cbExportHeights = new QComboBox;
    cbExportHeights->setObjectName(QStringLiteral("cbExportHeights"));
    cbExportHeights->addItem(tr("Heights as shown (above sea level where set)"), int(ExportHeights::Shown));
    cbExportHeights->addItem(tr("Heights as stored (the barometer's altitudes)"), int(ExportHeights::Stored));
    auto* exports = new QVBoxLayout(gbExports);
    exports->addWidget(cbExportHeights);

    // Each language is named in its own words, so a user who cannot read the current one still
    // finds theirs. The texts are loaded once at start: the choice applies from the next start.
    gbLanguage = new QGroupBox(tr("Language"));
    gbLanguage->setObjectName(QStringLiteral("gbLanguage"));
    cbLanguage = new QComboBox;
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->addItem(tr("Automatic (the system's language)"), int(LanguageChoice::Automatic));
    cbLanguage->addItem(QStringLiteral("English"), int(LanguageChoice::English));
    cbLanguage->addItem(QStringLiteral("Čeština"), int(LanguageChoice::Czech));
    lbLanguageNote = new QLabel(tr("A new language shows at the next start of the program."));
    lbLanguageNote->setObjectName(QStringLiteral("lbLanguageNote"));
    lbLanguageNote->setWordWrap(true);
    auto* language = new QVBoxLayout(gbLanguage);
    language->addWidget(cbLanguage);
    language->addWidget(lbLanguageNote);

    Button3 = new QPushButton(tr("Save"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setDefault(true);
    Button4 = new QPushButton(tr("Cancel"));
    Button4->setObjectName(QStringLiteral("Button4"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button3);
    bottom->addWidget(Button4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(gbUnits);
    layout->addWidget(gbExports);
    layout->addWidget(gbLanguage);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    WidenForTitle(*this);

    connect(Button1, &QPushButton::clicked, this, &TfrmSettings::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmSettings::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmSettings::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TfrmSettings::Button4Click);
    connect(btnConnectionCheck, &QPushButton::clicked, this, &TfrmSettings::btnConnectionCheckClick);

    cbScanPorts->setChecked(m_scanPorts);
    cbPortAutoOpen->setChecked(m_portAutoOpen);
    SetUnits(m_units);
    SetLanguage(m_language);
    SetExportHeights(m_exportHeights);
}

void TfrmSettings::SetExportHeights(ExportHeights heights) {
    m_exportHeights = heights;
    cbExportHeights->setCurrentIndex(cbExportHeights->findData(int(heights)));
}

void TfrmSettings::SetUnits(UnitSystem units) {
    m_units = units;
    cbUnits->setCurrentIndex(cbUnits->findData(int(units)));
}

void TfrmSettings::SetLanguage(LanguageChoice language) {
    m_language = language;
    cbLanguage->setCurrentIndex(cbLanguage->findData(int(language)));
}

void TfrmSettings::Button1Click() {
    if (m_registering) return;
    // The desktop tools run as child processes and may take their time: the dialog stays
    // responsive meanwhile (Cancel gives up), the window behind it keeps drawing.
    setRegistering(true);
    m_actions.registerFileTypes(this,
                                [this](const RegistrationReport& report) { registrationFinished(report); });
}

void TfrmSettings::setRegistering(bool registering) {
    m_registering = registering;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button1, Button2, btnConnectionCheck, cbScanPorts, cbPortAutoOpen,
                                         cbUnits, cbExportHeights, cbLanguage, Button3})
        w->setEnabled(!registering);
    Button1->setText(registering ? tr("Registering ...") : registerCaption());
    if (registering)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TfrmSettings::registrationFinished(const RegistrationReport& report) {
    setRegistering(false);
    if (report.ok) {
        QString text = RegisteredText();
        if (!report.warnings.isEmpty())
            text += tr("\n\nLeft out: %1.").arg(report.warnings.join(QStringLiteral("; ")));
        m_prompts.showMessage(text);
    } else {
        m_prompts.showError(tr("File extensions *.vul, *.vuc could not be registered.\nFailed step: %1")
                                .arg(report.failedStep));
    }
    // The dialog closes either way; the check boxes are not stored.
    reject();
}

void TfrmSettings::Button2Click() {
    // A fresh installation has no settings folder yet; the file manager needs one to open.
    const QString folder = SettingsFolder();
    ForceFolder(folder);
    // Without a file manager nothing would happen at all: then the path is told instead.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        m_prompts.showMessage(tr("The settings are kept in %1").arg(folder + QStringLiteral("vu.ini")));
}

void TfrmSettings::Button3Click() {
    m_scanPorts = cbScanPorts->isChecked();
    m_portAutoOpen = cbPortAutoOpen->isChecked();
    m_units = UnitSystem(cbUnits->currentData().toInt());
    m_language = LanguageChoice(cbLanguage->currentData().toInt());
    m_exportHeights = ExportHeights(cbExportHeights->currentData().toInt());
    const QString path = SettingsFilePath();
    ForceFolder(SettingsFolder());
    IniFile ini = IniFile::load(path);
    ini.writeBool(QStringLiteral("main"), QStringLiteral("ScanPorts"), m_scanPorts);
    ini.writeBool(QStringLiteral("main"), QStringLiteral("PortAutoOpen"), m_portAutoOpen);
    ini.writeString(QStringLiteral("main"), kUnitsKey, UnitSystemName(m_units));
    ini.writeString(QStringLiteral("main"), kLanguageKey, LanguageChoiceName(m_language));
    ini.writeString(QStringLiteral("main"), kExportHeightsKey, ExportHeightsName(m_exportHeights));
    QString error;
    if (!ini.save(path, &error)) {
        // Nothing was stored: the dialog stays, so the user can try again or cancel.
        m_prompts.showError(tr("The settings could not be saved to %1.\n%2").arg(path, error));
        return;
    }
    m_saved = true;
    accept();
}

void TfrmSettings::Button4Click() { reject(); }

void TfrmSettings::btnConnectionCheckClick() {
    if (m_actions.connectionCheck) m_actions.connectionCheck(this);
}
