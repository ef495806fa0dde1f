#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "cli/clicommand.h"
#include "support/controlchars.h"
#include "support/fileopen.h"
#include "support/language.h"

bool CliRegistry::add(const CliCommand& command) {
    const_cast<QList<CliCommand>&>(all()).append(command);
    return true;
}

const QList<CliCommand>& CliRegistry::all() {
    static QList<CliCommand> commands;
    return commands;
}

namespace {
void printHelp(QTextStream& out) {
    out << VumaCli::tr(
        "usage: vuma-cli COMMAND [ARGUMENTS]\n\n"
        "The VUMA altitude logger from the command line. Commands:\n");
    for (const CliCommand& c : CliRegistry::all()) out << "  " << VumaCli::tr(c.usage) << "\n";
    out << VumaCli::tr(
        "\nExit status:\n"
        "  0  success\n"
        "  1  doctor: no serial port that this user can open (with --port: not every port named)\n"
        "  2  a file or usage error (the reason on standard error)\n"
        "  3  the device, or the maker's web site, did not answer (status: not every field)\n"
        "  4  the device answered but holds no log\n"
        "  5  the device answered but a write or verify did not give back what was written\n"
        "  6  the transfer ended before its end marker; what was received is written\n"
        "     (the device fell silent or sent more than any device holds, or a termination\n"
        "     signal came)\n"
        "\n"
        "Text from devices, files, web sites and the system is printed with its control\n"
        "characters shown as \\x1B, so it cannot act on the terminal.\n");
}
}  // namespace

int main(int argc, char* argv[]) {
    IgnoreBrokenPipeSignal();
    // Commands that draw need the widget toolkit, on the offscreen platform unless one is named:
    // no display is needed and the pictures do not depend on the desktop's settings.
    const CliCommand* command = nullptr;
    for (const CliCommand& c : CliRegistry::all()) {
        if (argc > 1 && qstrcmp(argv[1], c.name) == 0) command = &c;
    }
    std::unique_ptr<QCoreApplication> application;
    if (command && command->gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Standard error carries the command's own reasons; the toolkit's notes about the
        // desktop it does not use (no runtime folder, no display) would only bury them.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) QTextStream(stderr) << text << "\n";
        });
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("vuma"));
    // vuma-cli has no settings: it speaks the language of the environment (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG); its key<TAB>value output and files stay the same in every language.
    InstallTranslations(LocaleForLanguage(LanguageChoice::Automatic));
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        printHelp(out);
        return args.isEmpty() ? kExitFileOrUsage : kExitOk;
    }
    const QString name = args.takeFirst();
    for (const CliCommand& c : CliRegistry::all()) {
        if (name == QLatin1String(c.name)) return c.run(args);
    }
    err << VumaCli::tr("vuma-cli: unknown command \"%1\"; see vuma-cli --help").arg(EscapeControlChars(name))
        << "\n";
    return kExitFileOrUsage;
}
