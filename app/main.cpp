#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/keyboardtracker.h"
#include "app/main_window.h"
#include "app/qtuserprompts.h"
#include "app/registercommand.h"
#include "app/screenfit.h"
#include "files/settings.h"
#include "support/signalwatcher.h"
#include "link/qtserialport.h"
#include "link/simulatedport.h"
#include "sim/demologs.h"
#include "sim/simdevice.h"
#include "support/fileopen.h"
#include "support/inifile.h"
#include "support/language.h"
#include "support/realclock.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(VumaMain)
};

// Told by Qt's fatal message, when no translation can be loaded yet: it stays English, as Qt's
// own part of that message is.
const char* const kNoDisplayAdvice =
    "Run it on a desktop, or without one under a virtual display: xvfb-run -a vuma\n"
    "vuma-cli does the same work without a display: vuma-cli --help\n";

// Qt ends the process with an abort (and a core dump) when no platform plugin can start; while
// the application object is being made, that fatal message is ours to tell, with a plain exit.
bool g_startingDesktop = false;
QtMessageHandler g_qtHandler = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && g_startingDesktop) {
        std::fprintf(stderr, "vuma: the desktop could not be started: %s\n%s",
                     qPrintable(text.section(QStringLiteral(". "), 0, 0)), kNoDisplayAdvice);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_qtHandler(type, context, text);
}

/// On X11 and Wayland systems a display is named by the environment; without one, say so before
/// Qt tries. QT_QPA_PLATFORM names a platform on purpose (offscreen, vnc, ...) and is left to Qt.
bool NoDisplayNamed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

/// The language chosen in the settings, applied to the running application; a settings file
/// that cannot be read gives the system's language (the window tells why later).
void installChosenLanguage(const IniFile& settings) {
    InstallTranslations(LocaleForLanguage(MainSettings::read(settings).language));
}

/// Texts for the terminal, printed without the desktop: a core application carries the language.
int printWithoutDesktop(int argc, char* argv[], bool help) {
    QCoreApplication core(argc, argv);
    installChosenLanguage(IniFile::load(SettingsFilePath()));
    if (help) {
        std::fputs(qPrintable(Texts::tr(
                       "usage: vuma [--demo] [FILE]\n"
                       "       vuma register\n"
                       "\n"
                       "The desktop program of the VUMA altitude logger. FILE (.vul, .vuc or .csv) opens at\n"
                       "start; --demo runs against a built-in simulated device; register ties the .vul and\n"
                       ".vuc file types to this program for the current user. vuma-cli does the same work\n"
                       "without a window (vuma-cli --help).\n")),
                   stdout);
        return 0;
    }
    std::fputs(
        qPrintable(Texts::tr("vuma needs a graphical display, and none was found (DISPLAY and "
                             "WAYLAND_DISPLAY are not set).\n"
                             "Run it on a desktop, or without one under a virtual display: xvfb-run -a "
                             "vuma\n"
                             "vuma-cli does the same work without a display: vuma-cli --help\n")),
        stderr);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    IgnoreBrokenPipeSignal();
    // "register" (exactly so; "Register" is a file name) registers the file types without
    // starting the desktop at all.
    if (argc > 1 && std::strcmp(argv[1], "register") == 0) return RunRegisterCommand(argc, argv);
    // Asked from a terminal, possibly without a display: answered without starting the desktop.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return printWithoutDesktop(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("vuma " VUMA_VERSION "\n", stdout);
        return 0;
    }

    if (NoDisplayNamed()) return printWithoutDesktop(argc, argv, false);
    g_qtHandler = qInstallMessageHandler(startupMessageHandler);
    g_startingDesktop = true;
    QApplication app(argc, argv);
    g_startingDesktop = false;
    QApplication::setApplicationName(QStringLiteral("vuma"));
    // Read once: the language now, the window's settings from the same reading.
    IniFile settings = IniFile::load(SettingsFilePath());
    installChosenLanguage(settings);
    // The title the desktop shows for every window and box of the program; the desktop entry
    // ties the windows to the program's icon.
    QApplication::setApplicationDisplayName(ApplicationTitle());
    QApplication::setDesktopFileName(QStringLiteral("vuma"));
    QApplication::setApplicationVersion(QStringLiteral(VUMA_VERSION));
    QStringList arguments = QApplication::arguments().mid(1);

    ScreenFit screenFit;
    app.installEventFilter(&screenFit);  // every window opens inside the screen
    RealClock clock;
    QtUserPrompts prompts;
    KeyboardTracker keyboard;
    SignalWatcher signalWatcher;

    // --demo: the program talks to a simulated VUMA on the port "SIM", at the real wire rate,
    // with the demo logs in its memory. Nothing about the demo port is stored in the settings.
    const bool demo = arguments.removeAll(QStringLiteral("--demo")) > 0;
    std::unique_ptr<SerialPortProvider> ports;
    std::unique_ptr<SimDevice> device;
    if (demo) {
        SimDeviceOptions options;
        options.name = QStringLiteral("VUMA demo");
        options.pace = true;
        options.statusEveryMs = 10000;
        device = std::make_unique<SimDevice>(clock, options);
        device->setLogs(MakeDemoLogs(options.seed));
        auto simulated = std::make_unique<SimulatedPortProvider>(clock);
        simulated->addPeer(QStringLiteral("SIM"), device.get());
        ports = std::move(simulated);
    } else {
        ports = std::make_unique<QtSerialPortProvider>();
    }

    // A termination request during start-up (the port scan and the first waits run the event
    // loop) is kept until the window is up, then closes it like any other.
    std::unique_ptr<TfrmMain> window;
    bool terminationPending = false;
    // Any box or dialog open at that moment (an error box during start-up, a file dialog) closes
    // as refused, and no further question is put, so the close is never held up by one.
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &app, [&] {
        prompts.closeAll();
        if (window && window->isVisible()) {
            window->RequestTermination();  // a firmware update in progress ends first
        } else {
            terminationPending = true;
        }
    });

    TfrmMain::Options options;
    options.rememberPort = !demo;
    if (demo) options.devicePort = QStringLiteral("SIM");  // whatever the port-scan settings say
    options.settings = std::move(settings);
    window = std::make_unique<TfrmMain>(clock, *ports, prompts, arguments, options);
    prompts.setParentWidget(window.get());
    window->show();
    if (terminationPending)
        window->close();
    else
        app.exec();
    window.reset();  // before the device and the ports it talks to
    return 0;
}
