#pragma once

#include <QStringList>

#include "sim/simdevice.h"

/// The vuma-sim options for the device's reply quirks, listed in kSimReplyKnobsUsage.
inline constexpr char kSimReplyKnobsUsage[] =
    "Reply quirks:\n"
    "  --latency-ms MS         from a command line to the first byte of its answer (default 2)\n"
    "  --split BYTES           send answers in pieces of BYTES, 150 ms apart\n"
    "  --drop-echo COMMAND     leave out the echo of command lines starting with COMMAND (repeatable)\n"
    "  --refuse COMMAND        refuse configuration writes and renames starting with COMMAND,\n"
    "                          e.g. \"cfg s\" or \"csv u\" (repeatable)\n"
    "  --status-before-echo    send a status line right before each echo\n"
    "  --cfg-crlf              end the \"cfg\" reply's fields with CR LF before the prompt\n";

/// Reads the quirk option at args[i] (and its value, moving i past it) into options. Returns
/// false when args[i] is no quirk option; *ok becomes false for a missing or bad value.
bool ParseSimReplyKnob(const QStringList& args, int& i, SimDeviceOptions& options, bool* ok);
