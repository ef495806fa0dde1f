/*
 * Builds the device configuration dialog: a name field, a profile combo with SD, LR and MAFL spin
 * fields and greyed read-outs, and a LASS check box with a delay field. The constructor builds the
 * widgets, then FormCreate loads m_config into them; until m_creating is cleared, the combo's
 * change signal does not reach cbFreqChange, so FormCreate calls it itself. cbFreqChange decides
 * which fields are enabled and what they show for the chosen row, with LassOnMemory and
 * LassDelayMemory carrying the LASS choice across profile switches. m_lassClickAttached keeps
 * cbLassOnClick from running while cbFreqChange sets the box itself. Button2Click is where the
 * fields and the name are written back into the referenced config and name.
 */
#include "app/configdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/spinedit.h"
#include "app/titlewidth.h"
#include "config/configrules.h"
#include "support/userprompts.h"

namespace {

// Returns the same pointer, so a widget can be created and named in one expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Plain text, so a translated caption is never read as rich text.
QLabel* label(const char* name, const QString& text) {
    auto* l = named(new QLabel(text), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The read-outs and the hint are drawn in the grey of disabled text, but stay enabled.
void grey(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
    l->setPalette(p);
}

TSpinEdit* spin(const char* name, const ConfigRange& range, int maxLength) {
    return named(new TSpinEdit(range.min, range.max, range.step, maxLength), name);
}

// The index is clamped to 0..kCustomPreset, so -1 from an empty combo reads row 0.
const TFrequency& row(int index) { return kFrequencies[size_t(qBound(0, index, kCustomPreset))]; }

}  // namespace

TfrmConfig::TfrmConfig(DeviceConfig& config, QString& deviceName, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_config(config), m_deviceName(deviceName), m_prompts(prompts) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(tr("Device config"));
    // Drops the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    FormCreate();
    m_creating = false;
}

void TfrmConfig::buildControls() {
    GroupBox1 = named(new QGroupBox(tr("Device customization")), "GroupBox1");
    Label3 = label("Label3", tr("VUMA name"));
    edName = named(new QLineEdit, "edName");
    // FormCreate may widen this limit to show a longer reported name.
    edName->setMaxLength(kDeviceNameMaxChars);
    auto* nameRow = new QHBoxLayout(GroupBox1);
    nameRow->addWidget(Label3);
    nameRow->addWidget(edName, 1);

    GroupBox2 = named(new QGroupBox(tr("Log configuration")), "GroupBox2");
    Label4 = label("Label4", tr("Profile"));
    cbFreq = named(new QComboBox, "cbFreq");
    // The names and hints come from kFrequencies and are translated in the "ConfigRules" context.
    for (const TFrequency& f : kFrequencies)
        cbFreq->addItem(QCoreApplication::translate("ConfigRules", f.Name));
    lbHint = label("lbHint", QStringLiteral("-"));
    lbHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grey(lbHint);
    lbSd = label("lbSd", QStringLiteral("SD"));
    lbSd->setToolTip(tr("Sample delay [ms]:"));
    edSd = spin("edSd", kSdRange, 4);
    edSd->setToolTip(tr("Sample delay [ms]:"));
    lbLr = label("lbLr", QStringLiteral("LR"));
    lbLr->setToolTip(tr("Log Ratio:"));
    edLr = spin("edLr", kLrRange, 2);
    edLr->setToolTip(tr("Log Ratio"));
    lbMafl = label("lbMafl", QStringLiteral("MAFL"));
    lbMafl->setToolTip(tr("Moving Average Filter Length:"));
    edMafl = spin("edMafl", kMaflRange, 2);
    edMafl->setToolTip(tr("Moving Average Filter Length:"));
    Label5 = label("Label5", tr("sample rate:"));
    lbFreq = label("lbFreq", QString());
    Label2 = label("Label2", tr("maximal log time:"));
    lbSpace = label("lbSpace", QString());
    for (QLabel* l : {Label5, lbFreq, Label2, lbSpace}) grey(l);

    auto* log = new QGridLayout(GroupBox2);
    log->addWidget(Label4, 0, 0);
    log->addWidget(cbFreq, 0, 1, 1, 5);
    log->addWidget(lbHint, 1, 0, 1, 6);
    log->addWidget(lbSd, 2, 0);
    log->addWidget(edSd, 2, 1);
    log->addWidget(lbLr, 2, 2, Qt::AlignRight);
    log->addWidget(edLr, 2, 3);
    log->addWidget(lbMafl, 2, 4, Qt::AlignRight);
    log->addWidget(edMafl, 2, 5);
    log->addWidget(Label5, 3, 0, 1, 2);
    log->addWidget(lbFreq, 3, 2, 1, 4);
    log->addWidget(Label2, 4, 0, 1, 2);
    log->addWidget(lbSpace, 4, 2, 1, 4);
    log->setColumnStretch(1, 1);
    log->setColumnStretch(3, 1);
    log->setColumnStretch(5, 1);

    GroupBox3 = named(new QGroupBox(tr("Log auto stop start")), "GroupBox3");
    cbLassOn = named(new QCheckBox, "cbLassOn");
    lbLassOn = label("lbLassOn", tr("LASS enabled"));
    lbLassOn->setCursor(Qt::PointingHandCursor);
    // The label is not a button; eventFilter turns a left click on it into a toggle of the check
    // box.
    lbLassOn->installEventFilter(this);
    lbLass = label("lbLass", tr("Delay"));
    edLass = spin("edLass", kLassRange, 3);
    auto* lass = new QHBoxLayout(GroupBox3);
    lass->addWidget(cbLassOn);
    lass->addWidget(lbLassOn);
    lass->addStretch(1);
    lass->addWidget(lbLass);
    lass->addWidget(edLass);

    Button2 = named(new QPushButton(tr("Save")), "Button2");
    Button2->setDefault(true);
    Button1 = named(new QPushButton(tr("Cancel")), "Button1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button2);
    bottom->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(GroupBox3);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    WidenForTitle(*this);

    // Changes made while the dialog is being built do not reach cbFreqChange; FormCreate calls it
    // itself.
    connect(cbFreq, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_creating) cbFreqChange();
    });
    // Only SD and LR feed the read-outs; MAFL has no handler.
    connect(edSd, &QSpinBox::valueChanged, this, &TfrmConfig::edSdChange);
    connect(edLr, &QSpinBox::valueChanged, this, &TfrmConfig::edSdChange);
    connect(edSd, &QSpinBox::editingFinished, this, &TfrmConfig::edSdExit);
    connect(edLass, &QSpinBox::editingFinished, this, &TfrmConfig::edLassExit);
    // cbFreqChange clears m_lassClickAttached while it sets the box, so only other changes run
    // cbLassOnClick.
    connect(cbLassOn, &QCheckBox::toggled, this, [this] {
        if (m_lassClickAttached) cbLassOnClick();
    });
    connect(Button2, &QPushButton::clicked, this, &TfrmConfig::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    // Everything starts disabled; FormCreate and cbFreqChange enable what the loaded config needs.
    SetCustomEnabled(false);
    lbLass->setEnabled(false);
    edLass->setEnabled(false);
}

bool TfrmConfig::customSelected() const { return cbFreq->currentIndex() == kCustomPreset; }

void TfrmConfig::SetCustomEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{edSd, edLr, edMafl, lbSd, lbLr, lbMafl})
        w->setEnabled(enabled);
}

// The minimums are raised first, so FindPreset compares the raised values; a config matching no
// row opens on the custom row.
void TfrmConfig::FormCreate() {
    LassOnMemory = false;
    RaiseToDialogMinimums(m_config);
    const int found = FindPreset(m_config);
    if (found >= 0) {
        cbFreq->setCurrentIndex(found);
    } else {
        SetCustomEnabled(true);
        cbFreq->setCurrentIndex(kCustomPreset);
    }
    cbFreqChange();
    // Only a custom config with a positive LASS turns the LASS controls on here and remembers the
    // choice.
    if (found < 0 && m_config.LASS > 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{edLass, lbLass, cbLassOn, lbLassOn})
            w->setEnabled(true);
        LassOnMemory = true;
    }
    // Set after cbFreqChange, so the config's own SD and LR replace what a profile row wrote, and
    // edSdChange refreshes the read-outs.
    edSd->setValue(m_config.SD);
    edLr->setValue(m_config.LR);
    edSdChange();
    // The whole name is shown, also one longer than a typed name may be: only a name the user
    // changes is checked and written.
    m_shownName = m_deviceName.trimmed();
    edName->setMaxLength(qMax(kDeviceNameMaxChars, int(m_shownName.size())));
    edName->setText(m_shownName);
    edMafl->setValue(m_config.MAFL);
    // The box is unchecked here and its handler attached: checking it runs cbLassOnClick.
    if (m_config.LASS > 0) cbLassOn->setChecked(true);
    // After the check above, whose handler writes a row value or 0 into edLass, so the config's
    // own delay is what stays.
    edLass->setValue(m_config.LASS);
}

// A row with SD -1 is the custom row; a row with LASS -1 has no LASS, so its box is disabled and
// unchecked.
void TfrmConfig::cbFreqChange() {
    const TFrequency& f = row(cbFreq->currentIndex());
    // With the handler detached, the setChecked calls below leave LassOnMemory as it was, so the
    // LASS choice survives a switch to a row without LASS.
    m_lassClickAttached = false;
    if (f.SD == -1) {
        SetCustomEnabled(true);
        edLass->setValue(0);
        edLass->setEnabled(false);
        lbLass->setEnabled(false);
        cbLassOn->setChecked(LassOnMemory);
        cbLassOn->setEnabled(true);
        lbLassOn->setEnabled(true);
        if (LassOnMemory) {
            edLass->setValue(LassDelayMemory);
            edLass->setEnabled(true);
            lbLass->setEnabled(true);
        }
    } else {
        edSd->setValue(f.SD);
        edLr->setValue(f.LR);
        edMafl->setValue(f.MAFL);
        edLass->setValue(f.LASS);  // -1 lands on the field's minimum, 0
        SetCustomEnabled(false);
        edLass->setValue(0);
        edLass->setEnabled(false);
        lbLass->setEnabled(false);
        if (f.LASS == -1) {
            cbLassOn->setEnabled(false);
            lbLassOn->setEnabled(false);
            cbLassOn->setChecked(false);
        } else {
            cbLassOn->setEnabled(true);
            lbLassOn->setEnabled(true);
            cbLassOn->setChecked(LassOnMemory);
            if (LassOnMemory) {
                // On a LASS row with LASS remembered on, the disabled field shows that row's
                // delay, which also becomes the remembered delay.
                edLass->setValue(f.LASS);
                LassDelayMemory = f.LASS;
            }
        }
    }
    lbHint->setText(QCoreApplication::translate("ConfigRules", f.Hint));
    m_lassClickAttached = true;
    // Refreshes the read-outs for the SD and LR the row has just set.
    edSdChange();
}

// On the custom row the field follows the box and starts at 0; on a profile row the field shows
// the row's LASS when checked, for example 30, or 0, and that value is remembered.
void TfrmConfig::cbLassOnClick() {
    const bool checked = cbLassOn->isChecked();
    if (customSelected()) {
        edLass->setEnabled(checked);
        lbLass->setEnabled(checked);
        edLass->setValue(0);
    } else {
        edLass->setValue(checked ? row(cbFreq->currentIndex()).LASS : 0);
    }
    LassOnMemory = checked;
    LassDelayMemory = edLass->value();
}

// A click on a disabled label does nothing.
void TfrmConfig::lbLassOnClick() {
    if (lbLassOn->isEnabled()) cbLassOn->setChecked(!cbLassOn->isChecked());
}

// An empty or zero SD or LR is skipped, so the read-outs keep their last values while a number is
// being typed; the locale's decimal point, or '.', goes to DeriveDisplays, which may give nothing.
void TfrmConfig::edSdChange() {
    if (edSd->cleanText().isEmpty() || edLr->cleanText().isEmpty()) return;
    if (edSd->value() == 0 || edLr->value() == 0) return;
    const QString point = QLocale().decimalPoint();
    if (const auto d =
            DeriveDisplays(edSd->value(), edLr->value(), point.isEmpty() ? QLatin1Char('.') : point.at(0))) {
        lbSpace->setText(d->maxLogTime);
        lbFreq->setText(d->rate);
    }
    // The delay is rounded to its step on each refresh as well.
    edLassExit();
}

// Rounds SD to its step when editing ends, then refreshes the read-outs for the rounded value.
void TfrmConfig::edSdExit() {
    edSd->setValue(RoundToStep(edSd->value(), kSdRange.step));
    edSdChange();
}

void TfrmConfig::edLassExit() { edLass->setValue(RoundToStep(edLass->value(), kLassRange.step)); }

void TfrmConfig::Button2Click() {
    // The device takes its name in Windows-1250 up to its line end: what it cannot hold is told
    // here, never sent as "?". The name the device reported stays as it is unless the user
    // changed it, whatever it holds.
    const QString name = edName->text();
    // m_shownName is the trimmed name put into the field, so an untouched field never counts as a
    // rename.
    const bool renamed = name != m_shownName;
    if (renamed) {
        const QString problem = DeviceNameProblem(name);
        if (!problem.isEmpty()) {
            m_prompts.showMessage(problem);
            edName->setFocus();
            return;
        }
        m_deviceName = name;
    }
    // The SD field is enabled only on the custom row, so a profile row's values come from
    // kFrequencies rather than from the fields.
    if (edSd->isEnabled()) {
        m_config.SD = edSd->value();
        m_config.LR = edLr->value();
        m_config.MAFL = edMafl->value();
    } else {
        const TFrequency& f = row(cbFreq->currentIndex());
        m_config.SD = f.SD;
        m_config.LR = f.LR;
        m_config.MAFL = f.MAFL;
    }
    // The delay is always taken from its field, which cbFreqChange and cbLassOnClick keep at the
    // row's value or 0.
    m_config.LASS = edLass->value();
    CarryHiddenFields(m_config);
    accept();
}

// A left-button release on the LASS label is consumed after toggling the box; every other event
// goes on to QDialog.
bool TfrmConfig::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbLassOn && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lbLassOnClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
