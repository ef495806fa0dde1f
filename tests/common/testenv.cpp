/*
 * Gives one test a home of its own. While a TestHome lives, HOME, the XDG folders and TMPDIR point
 * into a fresh temporary folder, and its destructor puts the previous values back. Its helpers
 * find and write the settings file through the program's own path functions, so those paths
 * resolve inside that folder. UnprivilegedCommandPrefix builds the words that drop root privileges
 * for a program a test starts.
 */
#include "common/testenv.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/paths.h"
#include "support/textfiles.h"

TestHome::TestHome()
    : m_oldHome(qgetenv("HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_oldData(qgetenv("XDG_DATA_HOME")),
      m_oldDocs(qgetenv("XDG_DOCUMENTS_DIR")),
      m_oldState(qgetenv("XDG_STATE_HOME")) {
    // In test mode QStandardPaths uses test folders of its own. Turning it off makes it follow the
    // variables set below.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + "/data"));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(m_dir.path() + "/Documents"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.path() + "/state"));  // the port-scan log goes here
    m_oldTmp = qgetenv("TMPDIR");
    QDir().mkpath(m_dir.path() + "/tmp");
    // The firmware update unpacks its packages here; tests see that nothing is left behind.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path() + "/tmp"));
}

TestHome::~TestHome() {
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_DOCUMENTS_DIR", m_oldDocs);
    // State and TMPDIR go back to unset when they were unset before, which qgetenv shows as a null
    // array. HOME, config, data and documents are always put back with qputenv.
    if (m_oldState.isNull()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", m_oldState);
    }
    if (m_oldTmp.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", m_oldTmp);
    }
}

QString TestHome::settingsFile() const { return SettingsFolder() + QStringLiteral("vu.ini"); }

QString TestHome::documentsFolder() const { return DocumentsFolder(); }

void TestHome::writeSettings(const QByteArray& bytes) const {
    // ForceFolder comes before the write, so the file lands in a folder that exists.
    ForceFolder(SettingsFolder());
    SaveStringToFile(settingsFile(), bytes);
}

QStringList UnprivilegedCommandPrefix() {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Only a process running as root, with setpriv on the PATH, gets the prefix. Any other process
    // runs the program directly, because file permissions already apply to it.
    if (::geteuid() != 0 || setpriv.isEmpty()) return {};
    return {setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}
