#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// What registering the file types did. ok is true only when every required step succeeded.
struct RegistrationReport {
    bool ok = true;
    QStringList written;   // files written, full paths
    QStringList ran;       // desktop tools that ran, as command lines
    QStringList warnings;  // tools that are not installed: their step was left out
    QString failedStep;    // the step that failed and why; empty when ok
};

/// Registers ".vul" ("Vuma file") and ".vuc" ("Vuma compessed file") for this user, so that
/// opening such a file starts the program at executablePath with it: a shared-mime-info package,
/// a desktop entry and the icons under $XDG_DATA_HOME, then the desktop databases and the
/// default application when their tools are installed. Needs no administrator rights.
RegistrationReport RegisterFileTypes(const QString& executablePath);

/// One argument of a desktop entry's Exec key that gives back path unchanged, whatever it holds
/// (spaces, quotes, "$", "`", "\\", "%").
QString DesktopExecArgument(const QString& path);

/// The program part of the Exec key for the program at path. A path holding "%" is started
/// through env: GLib checks that the program exists before it expands "%%", so the program
/// itself must not be the word that carries the escape.
QString DesktopExecCommand(const QString& path);

/// The desktop entry that starts execValue (already in Exec form) with the opened file.
QByteArray DesktopEntryFor(const QString& execValue);

/// The names under which the files are written, relative to the data folder.
inline constexpr const char* kDesktopEntryFile = "applications/vuma.desktop";
inline constexpr const char* kMimePackageFile = "mime/packages/vuma.xml";
