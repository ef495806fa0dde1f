#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

/// The texts vuma-cli prints for people (messages, help, progress) are translated in this
/// context, VumaCli::tr("..."); its keys, values and files stay as they are, for scripts.
struct VumaCli {
    Q_DECLARE_TR_FUNCTIONS(VumaCli)
};

/// Exit codes of vuma-cli.
constexpr int kExitOk = 0;
constexpr int kExitNoUsablePort = 1;  // doctor only: no serial port this user can open
constexpr int kExitFileOrUsage = 2;
constexpr int kExitNoAnswer = 3;
constexpr int kExitNoLogs = 4;
// The device answered but a write or verify did not give back what was written.
constexpr int kExitWriteMismatch = 5;
constexpr int kExitTransferCut = 6;

/// Why a download ended with kExitTransferCut.
inline constexpr char kTransferCutText[] =
    QT_TRANSLATE_NOOP("VumaCli", "the transfer ended before its end marker");

/// One vuma-cli command. Each command file registers its commands with VUMA_CLI_COMMAND.
struct CliCommand {
    const char* name;
    const char* usage;                    // QT_TRANSLATE_NOOP("VumaCli", ...): shown by --help
    int (*run)(const QStringList& args);  // arguments after the command name
    bool gui = false;                     // draws pictures: runs under a (never shown) QApplication
};

class CliRegistry {
public:
    static bool add(const CliCommand& command);
    static const QList<CliCommand>& all();
};

#define VUMA_CLI_CONCAT2(a, b) a##b
#define VUMA_CLI_CONCAT(a, b) VUMA_CLI_CONCAT2(a, b)
#define VUMA_CLI_COMMAND(name, usage, fn) \
    static const bool VUMA_CLI_CONCAT(kRegistered_, __LINE__) = CliRegistry::add(CliCommand{name, usage, fn})
#define VUMA_CLI_GUI_COMMAND(name, usage, fn)                   \
    static const bool VUMA_CLI_CONCAT(kRegistered_, __LINE__) = \
        CliRegistry::add(CliCommand{name, usage, fn, true})
