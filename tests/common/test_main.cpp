#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Every test program runs with a QApplication so widget tests and engine tests share one main.
// The offscreen platform keeps the tests free of a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
