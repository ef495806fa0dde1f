/*
 * Carries out the configuration cycle on a DeviceLink. The configuration is read with
 * ReadDeviceConfig, and the caller's editor changes the record and the name. One command is sent
 * per changed value, then the configuration is read back and compared with ConfigMismatches. A
 * MeasurementHoldOff on the stack pauses live measurement throughout and restores the earlier
 * state on every return. ConfigOutcomeText maps each failure outcome to one of the message texts
 * defined here.
 */
#include "config/configcycle.h"

#include <QCoreApplication>

#include "config/configreply.h"
#include "link/devicelink.h"

namespace {

// Gives these free functions tr() with the ConfigCycle translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConfigCycle)
};

constexpr quint32 kWriteTimeoutMs = 1000;

// Leading and trailing blanks (characters up to code 32) do not make a new name.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32) ++begin;
    while (end > begin && text[end - 1].unicode() <= 32) --end;
    return text.mid(begin, end - begin);
}

// Holds the live measurement off while it lives and lets it run again, as before, when it ends.
class MeasurementHoldOff {
public:
    // Keeps the earlier pause flag, so the destructor restores it instead of always resuming.
    explicit MeasurementHoldOff(DeviceLink& link) : m_link(link), m_wasPaused(link.MeasPaused) {
        m_link.MeasPaused = true;
        m_link.tmCurrMeas.stop();
    }
    ~MeasurementHoldOff() {
        m_link.MeasPaused = m_wasPaused;
        // The timer restarts only when measurement ran before and the port is still open.
        if (!m_wasPaused && m_link.isPortOpen()) m_link.tmCurrMeas.start();
    }
    MeasurementHoldOff(const MeasurementHoldOff&) = delete;
    MeasurementHoldOff& operator=(const MeasurementHoldOff&) = delete;

private:
    DeviceLink& m_link;
    bool m_wasPaused;
};

}  // namespace

QString ConfigReadFailedText() {
    return Texts::tr("Configuration could not be read.\r\nTry to read the configuration again.");
}

QString ConfigVerifyFailedText() {
    return Texts::tr("Configuration couldn not be verified.\r\nTry to change the configuration again.");
}

QString ConfigSaveFailedText() {
    return Texts::tr("Configuration couldn not be saved.\r\nTry to save the configuration again.");
}

bool ReadDeviceConfig(DeviceLink& link, DeviceConfig& config) {
    const std::optional<QByteArray> body = link.ReadDeviceConfigBody();
    return body && ParseDeviceConfigReply(*body, config);
}

ConfigCycleResult ConfigureDevice(DeviceLink& link, DeviceConfig& config, QString& deviceName,
                                  const ConfigEditor& edit,
                                  const std::function<void(const QString&)>& renamed) {
    MeasurementHoldOff holdOff(link);
    ConfigCycleResult result;
    if (!ReadDeviceConfig(link, config)) {
        result.outcome = ConfigOutcome::ReadFailed;
        return result;
    }
    // Each field below is compared with this copy; a field equal to it sends nothing.
    const DeviceConfig snapshot = config;
    const QString snapshotName = deviceName;
    if (!edit(config, deviceName)) {
        result.outcome = ConfigOutcome::Cancelled;
        return result;
    }

    // Each command waits for any outstanding measurement answer, is added to result.commands and
    // is sent with a one-second wait. A send that gets no reply does not stop the cycle.
    auto send = [&](const QString& command) {
        link.AwaitMeasurementEnd();
        result.commands << command;
        link.SendAndWait(command, kWriteTimeoutMs);  // the reply is not looked at; the verify tells
    };
    auto number = [](const char* command, qint32 value) {
        return QLatin1String(command) + QString::number(value);
    };
    // Names that differ only in leading or trailing characters up to code 32 count as unchanged; a
    // changed name is sent as given, untrimmed.
    if (trimBlanks(deviceName) != trimBlanks(snapshotName)) {
        send(QStringLiteral("csv u ") + deviceName);
        if (renamed) renamed(deviceName);
    }
    if (config.MAFL != snapshot.MAFL) send(number("cfg m ", config.MAFL));
    if (config.SD != snapshot.SD) send(number("cfg s ", config.SD));
    if (config.LR != snapshot.LR) send(number("cfg x ", config.LR));
    if (config.LASS != snapshot.LASS) send(number("cfg l ", config.LASS));
    // Decided by CE as read from the device, not by anything the editor did.
    if (snapshot.CE == 0) send(QStringLiteral("cfg c 1"));
    // Sent even when nothing changed, before the read-back.
    send(QStringLiteral("cfg w"));

    // Stored before the read-back, because a successful read overwrites config with what the
    // device reports.
    result.written = config;
    if (!ReadDeviceConfig(link, config)) {
        result.outcome = ConfigOutcome::VerifyReadFailed;
        return result;
    }
    result.outcome = ConfigMismatches(result.written, config).isEmpty() ? ConfigOutcome::Verified
                                                                        : ConfigOutcome::VerifyMismatch;
    return result;
}

QString ConfigOutcomeText(ConfigOutcome outcome) {
    switch (outcome) {
        case ConfigOutcome::ReadFailed:
            return ConfigReadFailedText();
        case ConfigOutcome::VerifyReadFailed:
            return ConfigVerifyFailedText();
        case ConfigOutcome::VerifyMismatch:
            return ConfigSaveFailedText();
        case ConfigOutcome::Cancelled:
        case ConfigOutcome::Verified:
            break;
    }
    return QString();
}

QStringList ConfigMismatches(const DeviceConfig& written, const DeviceConfig& reported) {
    QStringList names;
    if (written.MAFL != reported.MAFL) names << QStringLiteral("MAFL");
    if (written.SD != reported.SD) names << QStringLiteral("SD");
    if (written.LR != reported.LR) names << QStringLiteral("LR");
    if (written.LASS != reported.LASS) names << QStringLiteral("LASS");
    return names;
}
