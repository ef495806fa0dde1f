#pragma once

#include <QByteArray>
#include <QString>

#include "chart/vectorrecorder.h"

/// A recorded drawing as an enhanced metafile, written by libEMF (a library that makes
/// enhanced metafiles off Windows) at 96 dots per inch. On failure the result is empty and
/// *error says why.
QByteArray EncodeEmf(const VectorRecording& recording, QString* error = nullptr);
