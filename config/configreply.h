#pragma once

#include <QByteArrayView>

#include "model/deviceconfig.h"

/// Parses the body of a "cfg" reply (the five fields after the echo line) into the record:
/// MAFL, SD, LR, LASS and CE, and sets Valid. Fields are split at single spaces (two spaces make
/// an empty field, a trailing space opens none, missing fields are empty) and trimmed of
/// characters up to code 32. Numbers are read leniently (digits followed by letters read as the
/// digits; an empty MAFL or LASS reads as 0); CE is 1 only for the field "1".
///
/// The reply is refused, and the record left as it was, when SD or LR holds no number (zeros
/// there would be written back by the next Save and break every derived period) or when any
/// number lies outside the signed 32-bit range.
bool ParseDeviceConfigReply(QByteArrayView body, DeviceConfig& config);
