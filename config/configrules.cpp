#include "config/configrules.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "support/cp1250.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConfigRules)
};
}  // namespace

// Name, SD (ms), LR, MAFL, LASS (s), hint. "Even " keeps its trailing space, as the device's
// users know it; the dialog shows names and hints translated (context "ConfigRules"), vuma-cli
// takes and prints the English names.
const std::array<TFrequency, 9> kFrequencies = {{
    {QT_TRANSLATE_NOOP("ConfigRules", "Raw"), 100, 1, 0, -1,
     QT_TRANSLATE_NOOP("ConfigRules", "fast sampling with no postprocessing")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Responsive"), 100, 1, 5, -1,
     QT_TRANSLATE_NOOP("ConfigRules", "fast sampling with basic postroprocessing")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Fast"), 100, 2, 9, 30,
     QT_TRANSLATE_NOOP("ConfigRules", "fast sampling with standard postprocessing")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Medium"), 100, 3, 9, 30,
     QT_TRANSLATE_NOOP("ConfigRules", "medium sampling with higher postprocessing")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Even "), 100, 3, 14, 60,
     QT_TRANSLATE_NOOP("ConfigRules", "slower sampling with higher postprocessing")},
    {QT_TRANSLATE_NOOP("ConfigRules", "One second"), 100, 10, 10, 120,
     QT_TRANSLATE_NOOP("ConfigRules", "one sample per second with postprocessing")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Biking"), 200, 10, 20, 300,
     QT_TRANSLATE_NOOP("ConfigRules", "long term logging")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Trekking"), 500, 20, 13, 480,
     QT_TRANSLATE_NOOP("ConfigRules", "super long term logging")},
    {QT_TRANSLATE_NOOP("ConfigRules", "Custom ..."), -1, -1, -1, 0,
     QT_TRANSLATE_NOOP("ConfigRules", "custom values")},
}};

namespace {
// The device memory's capacity in logged points.
constexpr double kMemoryPoints = 128450.56;
}  // namespace

int FindPreset(const DeviceConfig& config) {
    for (int i = 0; i < int(kFrequencies.size()); ++i) {
        const TFrequency& f = kFrequencies[size_t(i)];
        if (f.SD == config.SD && f.LR == config.LR && f.MAFL == config.MAFL &&
            (config.LASS == 0 || config.LASS == f.LASS)) {
            return i;
        }
    }
    return -1;
}

void RaiseToDialogMinimums(DeviceConfig& config) {
    if (config.SD < kSdRange.min) config.SD = kSdRange.min;
    if (config.LR < kLrRange.min) config.LR = kLrRange.min;
}

void CarryHiddenFields(DeviceConfig& config) {
    config.TCR = qBound(kTcrRange.min, config.TCR, kTcrRange.max);
    config.CE = config.CE != 0 ? 1 : 0;
    config.LE = config.LE != 0 ? 1 : 0;
    if (config.DP == 0) config.DP = '.';
}

qint32 RoundToStep(qint32 value, qint32 step) {
    // In 64 bits: the multiplication back must not overflow for a value near the 32-bit limit.
    const qint64 v = value;
    qint64 q = v / step;
    const qint64 r = v % step;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    if (twice > step || (twice == step && (q % 2) != 0)) q += v < 0 ? -1 : 1;
    const qint64 rounded = q * step;
    if (rounded > std::numeric_limits<qint32>::max()) return rounded - step;
    if (rounded < std::numeric_limits<qint32>::min()) return rounded + step;
    return qint32(rounded);
}

std::optional<DerivedDisplays> DeriveDisplays(qint32 sd, qint32 lr, QChar decimalPoint) {
    if (sd <= 0 || lr <= 0) return std::nullopt;
    const double rate = (1000.0 / sd) / lr;  // logged points per second
    // Values far beyond the dialog's ranges (a device reporting nonsense) give a time that no
    // integer holds; there is nothing sensible to show then.
    const double seconds = std::floor(kMemoryPoints / rate);
    if (!(seconds < 9.0e15)) return std::nullopt;
    const qint64 total = qint64(seconds);
    DerivedDisplays d;
    d.maxLogTime = QStringLiteral("%1h %2min %3s").arg(total / 3600).arg(total % 3600 / 60).arg(total % 60);
    d.rate = rate >= 1 ? QString::asprintf("%2.2f", rate) + QStringLiteral("/s")
                       : QString::asprintf("%2.2f", rate * 60) + QStringLiteral("/min");
    d.rate.replace(QLatin1Char('.'), decimalPoint);
    return d;
}

QString DeviceNameProblem(const QString& name) {
    for (const QChar c : name) {
        if (c.unicode() < 32 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return Texts::tr("The name cannot hold control characters.");
        if (c == QLatin1Char('>'))
            return Texts::tr("The name cannot hold \">\": the device ends its answers with it.");
    }
    if (const auto c = FirstCharOutsideCp1250(name))
        return Texts::tr("The device cannot show the character \"%1\" in its name.").arg(*c);
    if (ToCp1250(name).size() > kDeviceNameMaxChars)
        return Texts::tr("The name can hold at most %1 characters.").arg(kDeviceNameMaxChars);
    return QString();
}
