/*
 * Parses one command's arguments against its CliSyntax table. Help is answered before anything
 * else. Each token is then sorted into a positional or an option, and each option is looked up,
 * checked for repetition and given its value, which is checked. Missing positionals and required
 * options are refused last. CliArguments keeps options as name-value pairs in the order given, so
 * its accessors scan that list and value() takes the last match. The value-rule factories return
 * closures whose refusal text names the option.
 */
#include "cli/cliarguments.h"

#include <QTextStream>
#include <cmath>

#include "cli/clicommand.h"
#include "files/logfile.h"
#include "support/controlchars.h"

namespace {

// The arguments are the user's own, but a script may pass on any text: none reaches the
// terminal as an escape sequence.
QString quoted(const QString& text) { return QLatin1Char('"') + EscapeControlChars(text) + QLatin1Char('"'); }

// A bare "--" is no option token; the reader treats it as the end of options. A single-dash token
// such as "-x" is positional.
bool isOptionToken(const QString& arg) { return arg.startsWith(QLatin1String("--")) && arg.size() > 2; }

bool isHelp(const QString& arg) { return arg == QLatin1String("--help") || arg == QLatin1String("-h"); }

// The match is exact and case-sensitive on the whole token, so "--log=3" is an unknown option.
const CliOption* findOption(const CliSyntax& syntax, const QString& name) {
    for (const CliOption& o : syntax.options) {
        if (name == QLatin1String(o.name)) return &o;
    }
    return nullptr;
}

void printHelp(const CliSyntax& syntax) {
    QTextStream out(stdout);
    out << VumaCli::tr(syntax.usage);
    // The command's entry of vuma-cli --help says what it does.
    const QString name = QString::fromLatin1(syntax.command).section(QLatin1Char(' '), 0, 0);
    for (const CliCommand& c : CliRegistry::all()) {
        if (name == QLatin1String(c.name)) out << "\n  " << VumaCli::tr(c.usage) << "\n";
    }
}

int requiredPositionals(const CliSyntax& syntax) {
    return syntax.requiredPositionals >= 0 ? syntax.requiredPositionals : int(syntax.positionals.size());
}

// Decides whether an empty argument list gets the bare usage instead of a run.
bool needsArguments(const CliSyntax& syntax) {
    if (requiredPositionals(syntax) > 0) return true;
    for (const CliOption& o : syntax.options) {
        if (o.required) return true;
    }
    return false;
}

}  // namespace

bool CliArguments::has(const char* option) const {
    for (const auto& [name, value] : m_options) {
        if (name == QLatin1String(option)) return true;
    }
    return false;
}

// A switch was stored with an empty value, so for a given switch this returns an empty string, not
// fallback.
QString CliArguments::value(const char* option, const QString& fallback) const {
    const QStringList all = values(option);
    return all.isEmpty() ? fallback : all.last();
}

QStringList CliArguments::values(const char* option) const {
    QStringList out;
    for (const auto& [name, value] : m_options) {
        if (name == QLatin1String(option)) out << value;
    }
    return out;
}

// toInt gives 0 for text it cannot read, so these accessors depend on the option's check having
// accepted the value.
int CliArguments::wholeNumber(const char* option, int fallback) const {
    return has(option) ? value(option).trimmed().toInt() : fallback;
}

double CliArguments::number(const char* option, double fallback) const {
    return has(option) ? value(option).trimmed().toDouble() : fallback;
}

// Trimmed and lowered the same way OneOf compares, so an accepted value comes back as one of its
// words.
QString CliArguments::word(const char* option, const QString& fallback) const {
    return has(option) ? value(option).trimmed().toLower() : fallback;
}

int CliArguments::refuse(const QString& reason) const { return RefuseArguments(*m_syntax, reason); }

int RefuseArguments(const CliSyntax& syntax, const QString& reason) {
    QTextStream err(stderr);
    err << "vuma-cli: " << reason << "\n" << VumaCli::tr(syntax.usage);
    return kExitFileOrUsage;
}

std::optional<CliArguments> ReadCliArguments(const QStringList& args, const CliSyntax& syntax,
                                             int* exitCode) {
    const auto refuse = [&](const QString& reason) {
        *exitCode = RefuseArguments(syntax, reason);
        return std::nullopt;
    };
    // Help comes first, wherever it stands among the options.
    for (const QString& arg : args) {
        // The help scan stops at "--", so a "--help" after it is positional and does not trigger
        // help.
        if (arg == QLatin1String("--")) break;
        if (isHelp(arg)) {
            printHelp(syntax);
            *exitCode = kExitOk;
            return std::nullopt;
        }
    }
    if (args.isEmpty() && needsArguments(syntax)) {
        QTextStream(stderr) << VumaCli::tr(syntax.usage);
        *exitCode = kExitFileOrUsage;
        return std::nullopt;
    }
    CliArguments read;
    read.m_syntax = &syntax;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Only the first "--" ends the options; a later one is stored as a positional.
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOptionToken(arg)) {
            read.m_positionals << arg;
            continue;
        }
        const CliOption* option = findOption(syntax, arg);
        // Only an unknown token is quoted and escaped. From here on, arg equals a name from the
        // table.
        if (!option) return refuse(VumaCli::tr("unknown option %1").arg(quoted(arg)));
        // The repeat check sees only the options collected so far, so the second occurrence is the
        // one refused.
        if (!option->repeatable && read.has(option->name))
            return refuse(VumaCli::tr("%1 is given twice").arg(arg));
        QString value;
        if (option->takesValue) {
            // The next token is taken as the value whatever it looks like, even "--" or another
            // option name.
            if (i + 1 >= args.size()) return refuse(VumaCli::tr("%1 needs a value").arg(arg));
            value = args[++i];
            if (option->check) {
                if (const QString why = option->check(arg, value); !why.isEmpty()) return refuse(why);
            }
        }
        // A switch is stored with an empty value so that has() finds it.
        read.m_options.append({arg, value});
    }
    const QList<const char*>& names = syntax.positionals;
    const qsizetype given = read.m_positionals.size();
    // names[given] is the first positional not given, e.g. FILE when none came.
    if (given < requiredPositionals(syntax))
        return refuse(VumaCli::tr("%1 is missing").arg(VumaCli::tr(names[given])));
    // The first extra argument sits at index names.size(). With one named positional and two
    // given, the second is reported.
    if (given > names.size() && !syntax.lastRepeats)
        return refuse(VumaCli::tr("unexpected argument %1").arg(quoted(read.m_positionals[names.size()])));
    // Required options are checked after positionals, so a missing positional is reported first.
    for (const CliOption& o : syntax.options) {
        if (o.required && !read.has(o.name))
            return refuse(VumaCli::tr("%1 is missing").arg(QLatin1String(o.name)));
    }
    return read;
}

// toLongLong refuses decimals such as "1.5", but the surrounding spaces are trimmed away first.
CliValueCheck WholeNumberFrom(qint64 min, qint64 max) {
    return [min, max](const QString& option, const QString& value) {
        bool ok = false;
        const qint64 n = value.trimmed().toLongLong(&ok);
        if (ok && n >= min && n <= max) return QString();
        return VumaCli::tr("%1 takes a whole number from %2 to %3, not %4")
            .arg(option)
            .arg(min)
            .arg(max)
            .arg(quoted(value));
    };
}

CliValueCheck NumberFrom(double min, double max) {
    return [min, max](const QString& option, const QString& value) {
        bool ok = false;
        const double v = value.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v) && v >= min && v <= max) return QString();
        return VumaCli::tr("%1 takes a number from %2 to %3, not %4")
            .arg(option, QString::number(min), QString::number(max), quoted(value));
    };
}

CliValueCheck AnyNumber() {
    return [](const QString& option, const QString& value) {
        bool ok = false;
        const double v = value.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v)) return QString();
        return VumaCli::tr("%1 takes a number, not %2").arg(option, quoted(value));
    };
}

// The value is lowered before the lookup, so only lowercase entries in words can ever match.
CliValueCheck OneOf(const QStringList& words) {
    return [words](const QString& option, const QString& value) {
        if (words.contains(value.trimmed().toLower())) return QString();
        //: %2 the words it takes, as "metric|imperial"
        return VumaCli::tr("%1 takes %2, not %3").arg(option, words.join(QLatin1Char('|')), quoted(value));
    };
}

// Not repeatable: a second --log is refused as given twice.
CliOption LogNumberOption(bool required) {
    return CliOption{"--log", true, WholeNumberFrom(1, kLogFileMaxLogs), required};
}
