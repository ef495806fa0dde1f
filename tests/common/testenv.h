#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// Points HOME and the XDG folders at a fresh temporary folder for the lifetime of the object,
/// so a test never touches the real settings or documents.
class TestHome {
public:
    TestHome();
    ~TestHome();
    QString path() const { return m_dir.path(); }
    QString settingsFile() const;  // .../config/vuma/vu.ini
    QString documentsFolder() const;
    void writeSettings(const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig, m_oldData, m_oldDocs, m_oldState, m_oldTmp;
};

/// The command words that run a program as an ordinary user ("nobody", no extra groups) when
/// the tests run as root, where file permissions would not apply; empty otherwise or when
/// setpriv is missing. Folders the program needs must then be readable by everyone.
QStringList UnprivilegedCommandPrefix();
