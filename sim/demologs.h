#pragma once

#include <vector>

#include "sim/logstreamencoder.h"

/// The pressure in Pa at an altitude of the standard atmosphere (the inverse of
/// PressureToAltitude), limited to what a log record can carry; clamped (when given) tells
/// whether it had to be limited.
qint32 AltitudeToPressurePa(double altitudeM, bool* clamped = nullptr);

/// The simulated device's logs, modelled on what a logger records: a two-hour paraglider flight
/// at 1 s (thermals and glides), a short log, a bike ride over hills with short stops, and a
/// hike with auto stops and a final auto stop; with a barometer's noise and the weather's drift.
/// The same seed gives the same logs on every system.
std::vector<DeviceLog> MakeDemoLogs(quint32 seed);
