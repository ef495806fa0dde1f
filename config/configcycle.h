#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "model/deviceconfig.h"

class DeviceLink;

// The read, edit, write and verify cycle of the device configuration, run by the window's
// "VUMA config" and by vuma-cli config:
//
//   ConfigCycleResult r = ConfigureDevice(link, config, deviceName, [&](DeviceConfig& c, QString& name) {
//       return dialog.exec() == QDialog::Accepted;  // edits c and name in place on Save
//   });
//   if (const QString text = ConfigOutcomeText(r.outcome); !text.isEmpty()) prompts.showMessage(text);

/// What the user is told when the configuration could not be read, verified or saved.
QString ConfigReadFailedText();
QString ConfigVerifyFailedText();
QString ConfigSaveFailedText();

/// Reads the configuration ("cfg") into the record: MAFL, SD, LR, LASS, CE and Valid. False,
/// with the record unchanged, when no reply came within a second or the reply was refused
/// (ParseDeviceConfigReply).
bool ReadDeviceConfig(DeviceLink& link, DeviceConfig& config);

enum class ConfigOutcome {
    ReadFailed,        // nothing was written
    Cancelled,         // the edit step did not save; nothing was written
    Verified,          // written and read back as written
    VerifyReadFailed,  // written, but the read after it got no answer; the record holds the written values
    VerifyMismatch,    // written, but the device reports other values; the record holds them
};

struct ConfigCycleResult {
    ConfigOutcome outcome = ConfigOutcome::ReadFailed;
    /// The values written (after the edit step), for telling what the device did not take.
    DeviceConfig written;
    /// The commands written, in order, without line ends.
    QStringList commands;
};

/// The edit step: receives the record as read and the device name, edits both in place and
/// returns true to save them.
using ConfigEditor = std::function<bool(DeviceConfig& config, QString& deviceName)>;

/// The whole cycle. The live measurement is held off throughout (MeasPaused, tmCurrMeas stopped)
/// and comes back on every way out when it ran before; each command first lets an outstanding
/// "meas" answer arrive (at most 1.5 s). After a Save only what changed is written, in the order
/// name ("csv u"), MAFL, SD, LR, LASS, then "cfg c 1" when the device reported compression off,
/// then "cfg w", and the configuration is read again to verify MAFL, SD, LR and LASS. The
/// snapshot for "changed" is taken before the edit step, so values the edit step raises into
/// range count as changes. renamed, when set, is told the new name right after "csv u".
ConfigCycleResult ConfigureDevice(DeviceLink& link, DeviceConfig& config, QString& deviceName,
                                  const ConfigEditor& edit,
                                  const std::function<void(const QString& name)>& renamed = {});

/// The message the window shows for an outcome; empty for Verified and Cancelled.
QString ConfigOutcomeText(ConfigOutcome outcome);

/// The names ("MAFL", "SD", "LR", "LASS") of the verified fields that differ.
QStringList ConfigMismatches(const DeviceConfig& written, const DeviceConfig& reported);
