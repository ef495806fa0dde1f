#include "app/registercommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include "app/filetypes.h"
#include "files/settings.h"
#include "support/inifile.h"
#include "support/language.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RegisterCommand)
};
}  // namespace

int RunRegisterCommand(int argc, char* argv[]) {
    // A core application only: the desktop tools run as child processes, no window is made.
    QCoreApplication app(argc, argv);
    InstallTranslations(LocaleForLanguage(MainSettings::read(IniFile::load(SettingsFilePath())).language));
    // The program's own file, not argv[0]: started through PATH, argv[0] is a bare name.
    const RegistrationReport report = RegisterFileTypes(QCoreApplication::applicationFilePath());
    QTextStream out(stdout);
    QTextStream err(stderr);
    for (const QString& path : report.written) out << Texts::tr("wrote %1").arg(path) << "\n";
    for (const QString& command : report.ran) out << Texts::tr("ran %1").arg(command) << "\n";
    for (const QString& warning : report.warnings)
        err << Texts::tr("vuma register: warning: %1").arg(warning) << "\n";
    if (!report.ok) {
        err << Texts::tr("vuma register: failed: %1").arg(report.failedStep) << "\n";
        return 1;
    }
    out << RegisteredText() << "\n";
    return 0;
}
