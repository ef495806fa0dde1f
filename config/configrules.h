#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <optional>

#include "model/deviceconfig.h"

// The rules of the configuration dialog, shared by the dialog and vuma-cli: the sampling
// presets, the value ranges and their rounding, the derived rate and log-time texts, and which
// device names the device can hold.

/// One sampling preset. SD -1 marks the custom entry; LASS -1 means the preset offers no
/// auto stop/start.
struct TFrequency {
    const char* Name;
    qint32 SD;
    qint32 LR;
    qint32 MAFL;
    qint32 LASS;
    const char* Hint;
};

/// The nine presets in the order the dialog lists them; the last is "Custom ...".
extern const std::array<TFrequency, 9> kFrequencies;
constexpr int kCustomPreset = 8;

/// The first preset whose SD, LR and MAFL equal the record's and whose LASS equals the
/// record's or the record's LASS is 0; -1 when none does.
int FindPreset(const DeviceConfig& config);

/// A value range of the dialog's spin fields.
struct ConfigRange {
    qint32 min;
    qint32 max;
    qint32 step;
};
constexpr ConfigRange kSdRange{100, 1000, 100};
constexpr ConfigRange kLrRange{1, 60, 1};
constexpr ConfigRange kMaflRange{0, 20, 1};
constexpr ConfigRange kLassRange{0, 900, 30};
constexpr int kDeviceNameMaxChars = 20;

/// The dialog raises SD below 100 to 100 and LR below 1 to 1, in the record itself.
void RaiseToDialogMinimums(DeviceConfig& config);

/// value / step rounded to the nearest whole number, an exact half to the even one, times step
/// (250 to 200 and 350 to 400 for 100; 45 to 60 and 75 to 60 for 30).
qint32 RoundToStep(qint32 value, qint32 step);

/// The rate and maximal log time the dialog shows for SD and LR: "10.00/s" or "30.00/min", and
/// "3h 34min 5s". Nothing when either is 0 or less, or when they are so large that the time
/// does not fit in a whole number of seconds.
struct DerivedDisplays {
    QString rate;
    QString maxLogTime;  // "7h 8min 10s", as the dialog and vuma-cli show it
};
std::optional<DerivedDisplays> DeriveDisplays(qint32 sd, qint32 lr, QChar decimalPoint);

/// What Save does to the fields the dialog carries without showing them: TCR pulled into
/// 1..255, CE and LE stored as check marks (0 or 1), DP "." when the record holds none.
/// The reserved bytes stay as they are.
void CarryHiddenFields(DeviceConfig& config);
constexpr ConfigRange kTcrRange{1, 255, 1};

/// Why the device cannot take the name, or empty when it can: it goes out in Windows-1250, at
/// most 20 bytes, and the device ends its line at a control character and its answer at ">".
QString DeviceNameProblem(const QString& name);
