#pragma once

#include <QDialog>

#include "model/deviceconfig.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSpinEdit;
class UserPrompts;

/// The configuration dialog: the device name and the logging parameters, chosen from the
/// sampling presets or, under "Custom ...", typed. It works on the record and the name it is
/// given and sends nothing: creating it raises SD and LR into range in the record itself, Save
/// writes the edited values into the record and closes with Accepted. The name is replaced only
/// when the user changed it. The fields the dialog does not show are carried by the rules of
/// CarryHiddenFields; the reserved bytes stay as they are.
class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    TfrmConfig(DeviceConfig& config, QString& deviceName, UserPrompts& prompts, QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Device customization"
    QLabel* Label3 = nullptr;
    QLineEdit* edName = nullptr;
    QGroupBox* GroupBox2 = nullptr;  // "Log configuration"
    QLabel* Label4 = nullptr;
    QComboBox* cbFreq = nullptr;
    QLabel* lbHint = nullptr;
    QLabel* lbSd = nullptr;
    TSpinEdit* edSd = nullptr;
    QLabel* lbLr = nullptr;
    TSpinEdit* edLr = nullptr;
    QLabel* lbMafl = nullptr;
    TSpinEdit* edMafl = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lbFreq = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lbSpace = nullptr;
    QGroupBox* GroupBox3 = nullptr;  // "Log auto stop start"
    QLabel* lbLassOn = nullptr;
    QCheckBox* cbLassOn = nullptr;
    QLabel* lbLass = nullptr;
    TSpinEdit* edLass = nullptr;
    QPushButton* Button2 = nullptr;  // "Save"
    QPushButton* Button1 = nullptr;  // "Cancel"

    /// The state of "LASS enabled" the user last gave, kept across presets, and its delay.
    bool LassOnMemory = false;
    int LassDelayMemory = 0;

    void cbFreqChange();
    void edSdChange();
    void edSdExit();
    void edLassExit();
    void cbLassOnClick();
    void lbLassOnClick();
    void Button2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    void SetCustomEnabled(bool enabled);
    bool customSelected() const;

    DeviceConfig& m_config;
    QString& m_deviceName;
    UserPrompts& m_prompts;
    QString m_shownName;  // the device's name as the dialog opened with it
    bool m_creating = true;
    bool m_lassClickAttached = true;
};
