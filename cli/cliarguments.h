#pragma once

// vuma-cli's one argument reader. Each command describes what it takes in a table: its options
// (a switch, or one that takes a value, with the rule its value must meet) and its positional
// arguments. The reader answers --help with the command's usage on standard output (exit 0),
// and refuses anything it cannot take by naming the argument and the reason on standard error,
// followed by the usage (exit 2). A command called without any argument that needs some gets
// its usage alone. "--" ends the options: what follows is positional, even when it starts with
// "--".
//
// QCommandLineParser was not used: it answers --help and errors with exit() and its own
// texts, reads "-abc" as three switches and knows no positional name to tell as missing.

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

/// Checks an option's value: empty when it is taken, else the reason, which names the option
/// ("--log takes a whole number from 1 to 65536, not \"0\"").
using CliValueCheck = std::function<QString(const QString& option, const QString& value)>;

struct CliOption {
    const char* name;          // "--log"
    bool takesValue = false;   // false: a switch
    CliValueCheck check = {};  // the value's rule; none: any text
    bool required = false;     // the command cannot run without it
    bool repeatable = false;   // may come more than once (the last value counts unless read all)
};

struct CliSyntax {
    const char* command;  // "stats", "logbook list": its entry in vuma-cli --help
    const char* usage;    // QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli stats FILE ...\n")
    QList<CliOption> options;
    QList<const char*> positionals;  // their names, QT_TRANSLATE_NOOP("VumaCli", "FILE"), in order
    int requiredPositionals = -1;    // how many must be given; -1: all of them
    bool lastRepeats = false;        // "FILE...": the last one may come any number of times
};

class CliArguments {
public:
    bool has(const char* option) const;
    /// The option's value (the last one given), or fallback when it was not given.
    QString value(const char* option, const QString& fallback = QString()) const;
    /// Every value of a repeatable option, in order.
    QStringList values(const char* option) const;
    /// The value as a number; only for options whose check took it as one.
    int wholeNumber(const char* option, int fallback) const;
    double number(const char* option, double fallback) const;
    /// The value of an option that takes one of some words, as OneOf took it; else fallback.
    QString word(const char* option, const QString& fallback) const;
    const QStringList& positionals() const { return m_positionals; }

    /// A refusal the table cannot tell (options that exclude each other): prints
    /// "vuma-cli: REASON" and the usage on standard error; returns the exit code.
    int refuse(const QString& reason) const;

private:
    friend std::optional<CliArguments> ReadCliArguments(const QStringList&, const CliSyntax&, int*);
    const CliSyntax* m_syntax = nullptr;
    QList<std::pair<QString, QString>> m_options;  // name, value (empty for a switch) in order
    QStringList m_positionals;
};

/// Reads the arguments that follow the command's name. Nothing when the command ends here:
/// *exitCode is then 0 after --help and 2 after a refusal, both already printed.
std::optional<CliArguments> ReadCliArguments(const QStringList& args, const CliSyntax& syntax, int* exitCode);

/// Prints "vuma-cli: REASON" and the usage to standard error; returns the usage error's exit code.
int RefuseArguments(const CliSyntax& syntax, const QString& reason);

// Value rules.
/// A whole number from min to max: log numbers, samples, years, milliseconds.
CliValueCheck WholeNumberFrom(qint64 min, qint64 max);
/// A finite number from min to max (the point as decimal separator in every language).
CliValueCheck NumberFrom(double min, double max);
/// A finite number; its limits are the engine's to tell.
CliValueCheck AnyNumber();
/// One of the words.
CliValueCheck OneOf(const QStringList& words);

/// --log N: a log of a file, counted from 1 (no file holds more than kLogFileMaxLogs).
CliOption LogNumberOption(bool required = false);
