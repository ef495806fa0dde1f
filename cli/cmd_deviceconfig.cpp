// vuma-cli config: read the device's configuration, or change it with the window's write and
// verify cycle.
#include <QTextStream>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/clisession.h"
#include "config/configcycle.h"
#include "config/configrules.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "support/controlchars.h"
#include "support/realclock.h"

namespace {

// Shown by --help and after every refusal, through the syntax table; the registered text below is
// the shorter line in vuma-cli --help.
constexpr char kUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli",
    "usage: vuma-cli config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]\n"
    "  KEY is sd (100 to 1000, a multiple of 100), lr (1 to 60), mafl (0 to 20) or lass (0 to\n"
    "  900, a multiple of 30); --set applies after --preset. PRESET is one of Raw, Responsive,\n"
    "  Fast, Medium, Even, \"One second\", Biking, Trekking. After --name the device is restarted\n"
    "  to read its name back: a different name exits with 5; without a status report the name\n"
    "  is printed as \"NAME (written, not read back)\".\n");

// What the user asked to change; a value of -1 is left as the device has it.
struct Changes {
    // An index into kFrequencies, or -1 when no preset was named.
    int preset = -1;
    qint32 mafl = -1, sd = -1, lr = -1, lass = -1;
    bool rename = false;
    QString name;
    // Any change, even a rename to the same name, makes runConfig take the write and verify cycle
    // instead of a plain read.
    bool any() const { return preset >= 0 || mafl >= 0 || sd >= 0 || lr >= 0 || lass >= 0 || rename; }
};

// The member pointer lets changesFrom store each --set value into its own Changes field through
// one table.
struct ConfigKey {
    const char* name;
    ConfigRange range;
    qint32 Changes::*field;
};
const ConfigKey kKeys[] = {{"sd", kSdRange, &Changes::sd},
                           {"lr", kLrRange, &Changes::lr},
                           {"mafl", kMaflRange, &Changes::mafl},
                           {"lass", kLassRange, &Changes::lass}};

// The preset named (in any case), or -1.
int presetNamed(const QString& text) {
    const QString wanted = text.trimmed();
    // Only presets below kCustomPreset are searched. Both names are trimmed and compared without
    // case, so "one second" finds "One second".
    for (int p = 0; p < kCustomPreset; ++p) {
        if (QString::fromLatin1(kFrequencies[size_t(p)].Name)
                .trimmed()
                .compare(wanted, Qt::CaseInsensitive) == 0)
            return p;
    }
    return -1;
}

// "--set KEY=VALUE": the key and its value when both are taken, else why not.
struct Setting {
    const ConfigKey* key = nullptr;
    int value = 0;
    QString problem;
};
Setting readSetting(const QString& setting) {
    Setting out;
    // The key is what stands before the first '=' and the value is everything after it. "sd=100=2"
    // gives "100=2", which toInt refuses, and "sd" alone gives an empty value.
    const QString key = setting.section(QLatin1Char('='), 0, 0).trimmed().toLower();
    const QString text = setting.section(QLatin1Char('='), 1);
    for (const ConfigKey& k : kKeys) {
        if (key == QLatin1String(k.name)) out.key = &k;
    }
    if (!out.key) {
        // "ce" gets its own reason instead of the unknown-setting text.
        out.problem = key == QLatin1String("ce")
                          ? VumaCli::tr("ce cannot be set: the program always switches compression on")
                          : VumaCli::tr("unknown setting \"%1\"").arg(EscapeControlChars(setting));
        return out;
    }
    bool ok = false;
    out.value = text.trimmed().toInt(&ok);
    const ConfigRange& r = out.key->range;
    // A failed parse and the range and step check share one message. For example, sd=150 fails
    // because 150 % 100 = 50, and lass=45 fails because 45 % 30 = 15.
    if (!ok || out.value < r.min || out.value > r.max || out.value % r.step != 0) {
        out.problem = r.step > 1 ? VumaCli::tr("%1 must be a multiple of %2 from %3 to %4")
                                       .arg(QLatin1String(out.key->name))
                                       .arg(r.step)
                                       .arg(r.min)
                                       .arg(r.max)
                                 : VumaCli::tr("%1 must be a whole number from %2 to %3")
                                       .arg(QLatin1String(out.key->name))
                                       .arg(r.min)
                                       .arg(r.max);
    }
    return out;
}

// Built once. The checks refuse bad presets, settings and names while the arguments are read, so
// changesFrom can take every value as valid.
const CliSyntax& configSyntax() {
    static const CliSyntax syntax{
        "config",
        kUsage,
        {CliOption{"--port", true, {}, true},
         CliOption{
             "--preset", true,
             [](const QString&, const QString& value) {
                 return presetNamed(value) >= 0
                            ? QString()
                            : VumaCli::tr("unknown preset \"%1\"").arg(EscapeControlChars(value.trimmed()));
             }},
         CliOption{"--set", true,
                   [](const QString&, const QString& value) { return readSetting(value).problem; }, false,
                   true},
         CliOption{"--name", true,
                   [](const QString&, const QString& value) {
                       return EscapeControlChars(DeviceNameProblem(value));
                   }}},
        {}};
    return syntax;
}

// What the arguments ask to change: the preset, then each --set in order, then the name.
Changes changesFrom(const CliArguments& arguments) {
    Changes changes;
    // Cannot be -1 here: the --preset check already refused unknown names.
    if (arguments.has("--preset")) changes.preset = presetNamed(arguments.value("--preset"));
    for (const QString& setting : arguments.values("--set")) {
        const Setting s = readSetting(setting);
        // s.key is non-null because the --set check refused every setting with a problem. A later
        // --set of the same key overwrites an earlier one, so "--set sd=200 --set sd=300" gives
        // 300.
        changes.*(s.key->field) = s.value;
    }
    if (arguments.has("--name")) {
        changes.rename = true;
        changes.name = arguments.value("--name");
    }
    return changes;
}

// The dialog's Save, from the command line: the preset (with the auto stop/start delay on when
// the device has it on), then the single values, then the name.
bool applyChanges(const Changes& c, DeviceConfig& config, QString& name) {
    // The device's delay state is read before RaiseToDialogMinimums changes the configuration, so
    // the device's own on or off state decides what the preset does.
    const bool lassOn = config.LASS > 0;
    RaiseToDialogMinimums(config);
    if (c.preset >= 0) {
        const TFrequency& f = kFrequencies[size_t(c.preset)];
        config.SD = f.SD;
        config.LR = f.LR;
        config.MAFL = f.MAFL;
        // The preset's delay is kept only when the device had one on and the preset has one. With
        // device LASS 0, a preset LASS of 60 gives 0.
        config.LASS = lassOn && f.LASS > 0 ? f.LASS : 0;
    }
    // Single values are applied after the preset, so --set overrides it.
    for (const auto& [value, field] :
         {std::pair{c.mafl, &DeviceConfig::MAFL}, std::pair{c.sd, &DeviceConfig::SD},
          std::pair{c.lr, &DeviceConfig::LR}, std::pair{c.lass, &DeviceConfig::LASS}}) {
        if (value >= 0) config.*field = value;
    }
    if (c.rename) name = c.name;
    // Always true, so the cycle is never cancelled from here.
    return true;
}

void printRecord(QTextStream& out, const QString& name, const DeviceConfig& c) {
    // '.' is the decimal separator whatever the locale. When DeriveDisplays gives nothing, the
    // rate and max_log_time rows are empty.
    const auto shown = DeriveDisplays(c.SD, c.LR, QLatin1Char('.'));
    const QList<std::pair<const char*, QString>> rows = {
        {"name", name},
        {"mafl", QString::number(c.MAFL)},
        {"sd", QString::number(c.SD)},
        {"lr", QString::number(c.LR)},
        {"lass", QString::number(c.LASS)},
        {"ce", QString::number(c.CE)},
        {"period_ms", QString::number(c.loggedPointInterval())},
        {"rate", shown ? shown->rate : QString()},
        {"max_log_time", shown ? shown->maxLogTime : QString()},
    };
    for (const auto& [key, value] : rows) out << key << "\t" << EscapeControlChars(value) << "\n";
}

int runConfig(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, configSyntax(), &code);
    if (!arguments) return code;
    struct {
        QString port;
        Changes changes;
    } o{arguments->value("--port"), changesFrom(*arguments)};
    CliSession session;
    DeviceLink& link = session.link;
    CliObserver& observer = session.observer;
    if (!OpenCliPort(link, o.port, err)) return kExitFileOrUsage;
    // The name comes only with the status report, after a restart.
    RestartAndAwaitStatus(link, observer);
    // As in status, a measurement that goes unanswered would make the link take the device for
    // gone and forget the reported name, so the timer is stopped before the cfg exchange.
    link.tmCurrMeas.stop();

    DeviceConfig config;
    QString name = link.DeviceName;
    // Nothing to change: a single cfg read, then the record or exit 3.
    if (!o.changes.any()) {
        const bool read = ReadDeviceConfig(link, config);
        link.closePort();
        if (!read) {
            err << "vuma-cli: "
                << VumaCli::tr("the device on %1 did not answer \"cfg\"").arg(EscapeControlChars(o.port))
                << "\n";
            return kExitNoAnswer;
        }
        printRecord(out, name, config);
        return kExitOk;
    }

    // config ends up as the device's values read back, result.written as what was sent, and name
    // as the name after the changes.
    const ConfigCycleResult result = ConfigureDevice(
        link, config, name, [&](DeviceConfig& c, QString& n) { return applyChanges(o.changes, c, n); });
    QStringList differences;
    for (const QString& field : ConfigMismatches(result.written, config)) {
        // Any field other than MAFL, SD or LR is read as LASS.
        auto value = [&](const DeviceConfig& c) {
            return field == QLatin1String("MAFL") ? c.MAFL
                   : field == QLatin1String("SD") ? c.SD
                   : field == QLatin1String("LR") ? c.LR
                                                  : c.LASS;
        };
        //: %1 a setting's key (sd, lr, mafl, lass), %2 the value the device kept, %3 the value written
        differences << VumaCli::tr("%1 %2 (written %3)")
                           .arg(field.toLower())
                           .arg(value(config))
                           .arg(value(result.written));
    }
    // The "cfg" read does not hold the name; the device reports it only in its status lines,
    // which a restart brings (the written values were stored with "cfg w" and stay).
    const bool renameSent = result.commands.contains(QStringLiteral("csv u ") + name);
    enum class NameCheck { NotAsked, ReadBack, NotReadBack, Differs } nameCheck = NameCheck::NotAsked;
    QString reportedName;
    if (renameSent) {
        // An unchanged count after the restart means no name line came.
        const int reportsBefore = observer.nameReports;
        observer.memReported = false;  // the report to wait for is the one after the restart
        RestartAndAwaitStatus(link, observer);
        reportedName = link.DeviceName;
        if (observer.nameReports == reportsBefore)
            nameCheck = NameCheck::NotReadBack;
        else
            nameCheck = reportedName.trimmed() == name.trimmed() ? NameCheck::ReadBack : NameCheck::Differs;
    }
    link.closePort();

    // The name check above has already run, but a failed read exits 3 before any record is
    // printed.
    switch (result.outcome) {
        case ConfigOutcome::ReadFailed:
            err << "vuma-cli: "
                << VumaCli::tr("the device on %1 did not answer \"cfg\"").arg(EscapeControlChars(o.port))
                << "\n";
            return kExitNoAnswer;
        case ConfigOutcome::VerifyReadFailed:
            err << "vuma-cli: "
                << VumaCli::tr("the device on %1 did not answer the read after the write")
                       .arg(EscapeControlChars(o.port))
                << "\n";
            return kExitNoAnswer;
        case ConfigOutcome::Cancelled:  // the command line always saves
        case ConfigOutcome::Verified:
        case ConfigOutcome::VerifyMismatch:
            break;
    }
    // A record is printed before any mismatch is reported, so exit 5 still comes with the device's
    // values.
    switch (nameCheck) {
        case NameCheck::NotAsked:
        case NameCheck::ReadBack:
            printRecord(out, name, config);
            break;
        case NameCheck::NotReadBack:
            // The record's value, as scripts read it: the same in every language.
            printRecord(out, name + QStringLiteral(" (written, not read back)"), config);
            err << "vuma-cli: "
                << VumaCli::tr(
                       "the device sent no status report after the rename: its name could not be read back")
                << "\n";
            break;
        case NameCheck::Differs:
            printRecord(out, reportedName, config);
            // The name difference leads the list of differences.
            differences.prepend(VumaCli::tr("name \"%1\" (written \"%2\")").arg(reportedName, name));
            break;
    }
    if (!differences.isEmpty()) {
        err << "vuma-cli: "
            << VumaCli::tr("the device did not keep what was written: %1")
                   .arg(EscapeControlChars(differences.join(QStringLiteral(", "))))
            << "\n";
        return kExitWriteMismatch;
    }
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND(
    "config",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "config --port PORT [--preset NAME] [--set KEY=VALUE]... [--name NAME]\n"
        "                                 print the device configuration, or change and verify it\n"
        "                                 (a new name is read back after a restart: exit 5 when it\n"
        "                                 differs, \"NAME (written, not read back)\" without a report)"),
    runConfig);
