#include "app/settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/settings.h"
#include "app/titlewidth.h"
#include "support/inifile.h"
#include "support/paths.h"
#include "support/textfiles.h"
#include "support/userprompts.h"

namespace {
const QString kRegisterCaption = QStringLiteral("Register \".vul, .vuc\" extension into the system");
}  // namespace

TfrmSettings::TfrmSettings(bool scanPorts, bool portAutoOpen, UserPrompts& prompts, Actions actions,
                           QWidget* parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_actions(std::move(actions)),
      m_scanPorts(scanPorts),
      m_portAutoOpen(portAutoOpen) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Application settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    GroupBox1 = new QGroupBox(QStringLiteral("Integration in system"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Registering is per user here: no administrator rights, so no shield on the button.
    Button1 = new QPushButton(kRegisterCaption);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Open ini file location ..."));
    Button2->setObjectName(QStringLiteral("Button2"));
    btnConnectionCheck = new QPushButton(QStringLiteral("Connection check"));
    btnConnectionCheck->setObjectName(QStringLiteral("btnConnectionCheck"));
    btnConnectionCheck->setToolTip(QStringLiteral("Check whether this user can open the serial ports"));
    auto* integration = new QVBoxLayout(GroupBox1);
    integration->addWidget(Button1);
    integration->addWidget(Button2);
    integration->addWidget(btnConnectionCheck);

    GroupBox2 = new QGroupBox(QStringLiteral("Port scan settings"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    cbScanPorts = new QCheckBox(QStringLiteral("Scan serial ports on program start"));
    cbScanPorts->setObjectName(QStringLiteral("cbScanPorts"));
    cbPortAutoOpen = new QCheckBox(QStringLiteral("Try to auto open last known serial port"));
    cbPortAutoOpen->setObjectName(QStringLiteral("cbPortAutoOpen"));
    auto* scan = new QVBoxLayout(GroupBox2);
    scan->addWidget(cbScanPorts);
    scan->addWidget(cbPortAutoOpen);

    // Files and exports keep metres whatever is chosen here.
    gbUnits = new QGroupBox(QStringLiteral("Units"));
    gbUnits->setObjectName(QStringLiteral("gbUnits"));
    cbUnits = new QComboBox;
    cbUnits->setObjectName(QStringLiteral("cbUnits"));
    cbUnits->addItem(QStringLiteral("Metric (m, m/s)"), int(UnitSystem::Metric));
    cbUnits->addItem(QStringLiteral("Imperial (ft, ft/min)"), int(UnitSystem::Imperial));
    cbUnits->setToolTip(QStringLiteral("Altitudes and climb rates on the screen; files stay in metres"));
    auto* units = new QVBoxLayout(gbUnits);
    units->addWidget(cbUnits);

    Button3 = new QPushButton(QStringLiteral("Save"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setDefault(true);
    Button4 = new QPushButton(QStringLiteral("Cancel"));
    Button4->setObjectName(QStringLiteral("Button4"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button3);
    bottom->addWidget(Button4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(gbUnits);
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
}

void TfrmSettings::SetUnits(UnitSystem units) {
    m_units = units;
    cbUnits->setCurrentIndex(cbUnits->findData(int(units)));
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
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, btnConnectionCheck, cbScanPorts,
                                                      cbPortAutoOpen, cbUnits, Button3})
        w->setEnabled(!registering);
    Button1->setText(registering ? QStringLiteral("Registering ...") : kRegisterCaption);
    if (registering)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TfrmSettings::registrationFinished(const RegistrationReport& report) {
    setRegistering(false);
    if (report.ok) {
        QString text = kRegisteredText;
        if (!report.warnings.isEmpty())
            text += QStringLiteral("\n\nLeft out: ") + report.warnings.join(QStringLiteral("; ")) +
                    QLatin1Char('.');
        m_prompts.showMessage(text);
    } else {
        m_prompts.showError(
            QStringLiteral("File extensions *.vul, *.vuc could not be registered.\nFailed step: ") +
            report.failedStep);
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
        m_prompts.showMessage(
            QStringLiteral("The settings are kept in %1").arg(folder + QStringLiteral("vu.ini")));
}

void TfrmSettings::Button3Click() {
    m_scanPorts = cbScanPorts->isChecked();
    m_portAutoOpen = cbPortAutoOpen->isChecked();
    m_units = UnitSystem(cbUnits->currentData().toInt());
    const QString path = SettingsFilePath();
    ForceFolder(SettingsFolder());
    IniFile ini = IniFile::load(path);
    ini.writeBool(QStringLiteral("main"), QStringLiteral("ScanPorts"), m_scanPorts);
    ini.writeBool(QStringLiteral("main"), QStringLiteral("PortAutoOpen"), m_portAutoOpen);
    ini.writeString(QStringLiteral("main"), kUnitsKey, UnitSystemName(m_units));
    QString error;
    if (!ini.save(path, &error)) {
        // Nothing was stored: the dialog stays, so the user can try again or cancel.
        m_prompts.showError(QStringLiteral("The settings could not be saved to %1.\n%2").arg(path, error));
        return;
    }
    m_saved = true;
    accept();
}

void TfrmSettings::Button4Click() { reject(); }

void TfrmSettings::btnConnectionCheckClick() {
    if (m_actions.connectionCheck) m_actions.connectionCheck(this);
}
