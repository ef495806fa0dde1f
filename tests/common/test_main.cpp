#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

// Every test program runs with a QApplication so widget tests and engine tests share one main.
// The offscreen platform keeps the tests free of a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home for the whole program, before Qt reads any of it: no test, file dialog or
    // program started by a test writes the user's settings, archive or logbook. Tests that need
    // a home of their own make one inside (TestHome); it is removed when the program ends.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vuma-test-home-XXXXXX"));
    if (!home.isValid()) return 1;
    qputenv("VUMA_TEST_OUTER_HOME", qgetenv("HOME"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/state")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/.cache")));
    // The offscreen screen as large as a usual desktop's (its own default is 800 x 600): the
    // windows open at the sizes the tests give them, as on a user's screen, instead of being
    // fitted into a screen smaller than the program's default window.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = home.filePath(QStringLiteral("offscreen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1920, "height": 1200,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        }
    }
    // The tests compare the program's English source texts and numbers as the C locale writes
    // them, whatever the machine's language: no translator is loaded here (the tests of the
    // translations load one on purpose), and the programs the tests start (vuma, vuma-cli) get
    // a C locale unless a test names another.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
