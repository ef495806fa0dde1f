#include "app/registercommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include "app/filetypes.h"

int RunRegisterCommand(int argc, char* argv[]) {
    // A core application only: the desktop tools run as child processes, no window is made.
    QCoreApplication app(argc, argv);
    // The program's own file, not argv[0]: started through PATH, argv[0] is a bare name.
    const RegistrationReport report = RegisterFileTypes(QCoreApplication::applicationFilePath());
    QTextStream out(stdout);
    QTextStream err(stderr);
    for (const QString& path : report.written) out << "wrote " << path << "\n";
    for (const QString& command : report.ran) out << "ran " << command << "\n";
    for (const QString& warning : report.warnings) err << "vuma register: warning: " << warning << "\n";
    if (!report.ok) {
        err << "vuma register: failed: " << report.failedStep << "\n";
        return 1;
    }
    out << "File extensions *.vul, *.vuc successfully registered into the system.\n";
    return 0;
}
