/*
 * Renders the program's dialogs, message boxes and flight summaries offscreen and saves each one
 * as a PNG in the folder given as the first argument. main sets up an offscreen platform and a
 * throwaway home before QApplication exists, optionally installs translations, then builds each
 * dialog in turn and hands it to save. save shows the widget, grabs it, paints a dark title bar
 * above it unless the window is frameless, writes the image and hides the widget again. The update
 * dialogs get their answer from a local HTTP server, and the flight summary is shot once for each
 * demo log by selecting each row of its list.
 */
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "app/aboutdialog.h"
#include "app/configdialog.h"
#include "app/connectioncheckdialog.h"
#include "app/driftdialog.h"
#include "app/firmwareupdatedialog.h"
#include "app/flightsummarywindow.h"
#include "app/messagedialog.h"
#include "app/referencedialog.h"
#include "app/settingsdialog.h"
#include "app/titlewidth.h"
#include "app/updatedialog.h"
#include "common/localhttpserver.h"
#include "common/scriptedprompts.h"
#include "config/configcycle.h"
#include "files/fileerrors.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "model/altitude.h"
#include "model/lognaming.h"
#include "model/logpalette.h"
#include "model/logstreamdecoder.h"
#include "sim/demologs.h"
#include "sim/logstreamencoder.h"
#include "sim/simdevice.h"
#include "support/language.h"
#include "widgets/tcolorlistbox.h"

// vuma-dialogshots OUTDIR [--lang cs]: each dialog of the preferences, notice, about, update, connection
// check, device configuration and altitude reference, and the flight summary of each of the demo device's
// logs, rendered offscreen under a drawn title bar (as a window manager would show the title, cut with "..."
// where it does not fit), to look at them as a user would; --lang cs shows them in Czech.
namespace {

// The output folder, set in main before the first save and "." when no argument is given.
QString g_out;

void save(QWidget& w, const QString& name) {
    w.show();
    // The 50 ms wait lets the shown widget lay itself out and paint before grab reads its pixels.
    QTest::qWait(50);
    const QPixmap body = w.grab();
    const bool frameless = w.windowFlags().testFlag(Qt::FramelessWindowHint);
    // A framed window gets a 30-pixel bar above the grabbed body, so a 400×300 body becomes a
    // 400×330 image.
    const int bar = frameless ? 0 : 30;
    QImage image(body.width(), body.height() + bar, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&image);
    if (bar) {
        QString title = w.windowTitle();
        const QString app = QGuiApplication::applicationDisplayName();
        // The application's display name is appended after an em dash unless the title already
        // ends with it, the way a window manager shows it.
        if (!title.endsWith(app)) title += QStringLiteral(" \u2014 ") + app;
        QFont f = QApplication::font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        // For a body 500 pixels wide, room is 420, so the title is drawn from x 10 to 430 and cut
        // with an ellipsis past that, while the "x" sits in the 24 pixels starting at x 470.
        const int room = body.width() - 80;  // the window buttons on the right
        p.drawText(QRect(10, 0, room, bar), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(f).elidedText(title, Qt::ElideRight, room));
        p.drawText(QRect(body.width() - 30, 0, 24, bar), Qt::AlignCenter, QStringLiteral("x"));
    }
    p.drawPixmap(0, bar, body);
    p.end();
    image.save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
    // Hiding the widget afterwards lets a widget that is saved again, like the flight summary, be
    // shown fresh on the next call.
    w.hide();
}

void saveBox(QMessageBox::Icon icon, const QString& text, const QString& name) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    // The box is widened before it is shown so that its title has room in the drawn bar.
    WidenForTitle(box);
    save(box, name);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The platform has to be chosen before QApplication is constructed, because the platform
    // plugin is loaded in the constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // HOME and XDG_CONFIG_HOME point into a temporary folder, so settings written by the dialogs
    // and Qt's file-dialog history stay out of the real home and go away when main returns.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (const auto i = args.indexOf(QStringLiteral("--lang")); i >= 0 && i + 1 < args.size()) {
        InstallTranslations(LocaleForLanguage(ParseLanguageChoice(args[i + 1])));
        // The flag and its value are removed so that the first remaining argument is the output
        // folder.
        args.remove(i, 2);
    }
    // The display name is set before any save, since save appends it to each drawn title.
    QApplication::setApplicationDisplayName(ApplicationTitle());
    g_out = args.value(0, QStringLiteral("."));
    QDir().mkpath(g_out);
    ScriptedPrompts prompts;

    TfrmSettings settings(true, false, prompts, {});
    save(settings, QStringLiteral("settings"));
    TfrmMessage notice(BackgroundImageNoticeText());
    save(notice, QStringLiteral("notice"));
    TfrmAbout about(AboutInformationText(QStringLiteral("HW: 2.1"), QStringLiteral("FW: 1.14 (2012-04-30)"),
                                         QStringLiteral("EE: 24LC1025, 131072 bytes"),
                                         QStringLiteral("SN: 000123")));
    save(about, QStringLiteral("about"));
    TfrmAbout aboutNoDevice(AboutInformationText({}, {}, {}, {}));
    save(aboutNoDevice, QStringLiteral("about-no-device"));

    LocalHttpServer server;
    server.answer(200, "1.0.0.95,<b>1.0.1.120</b>\r\n");
    SiteOverride site(server.address());
    TfrmCheckForUpdate waiting;
    // The first update dialog is shot while the server gives no answer, and the answer is restored
    // before the second dialog is built.
    server.staySilent();
    save(waiting, QStringLiteral("update-waiting"));
    server.answer(200, "1.0.0.95,<b>1.0.1.120</b>\r\n");
    TfrmCheckForUpdate update;
    update.show();
    // The second dialog is given up to 5 s to finish its query, and on a timeout it is still
    // saved, with only a warning printed.
    if (!QTest::qWaitFor([&] { return update.QueryDone(); }, 5000))
        qWarning("the update check did not answer in 5 s");
    save(update, QStringLiteral("update"));

    TfrmConnectionCheck check;
    save(check, QStringLiteral("connection-check"));
    TfrmFirmwareUpdate firmware;
    save(firmware, QStringLiteral("firmware-update"));

    // Each call builds a configuration from the four numbers, opens the configuration dialog with
    // the given name and saves it under the file name.
    auto saveConfig = [&](qint32 sd, qint32 lr, qint32 mafl, qint32 lass, QString name, const QString& file) {
        DeviceConfig config;
        config.SD = sd, config.LR = lr, config.MAFL = mafl, config.LASS = lass;
        TfrmConfig dialog(config, name, prompts);
        save(dialog, file);
    };
    saveConfig(100, 2, 9, 30, QStringLiteral("Šárka Nový 2"), QStringLiteral("config-fast"));
    saveConfig(100, 1, 0, 0, QStringLiteral("VUMA"), QStringLiteral("config-raw"));
    saveConfig(1000, 60, 20, 900, QStringLiteral("Příliš žluťoučký kůň"), QStringLiteral("config-custom"));
    saveBox(QMessageBox::Information, ConfigReadFailedText(), QStringLiteral("config-read-failed"));
    saveBox(QMessageBox::Information, ConfigSaveFailedText(), QStringLiteral("config-save-failed"));

    // The preview lambdas ignore their argument and return fixed text, so each picture always
    // shows the same wording.
    TfrmAltitudeReference elevation(
        QStringLiteral("Set altitude here"),
        QStringLiteral("Elevation of the point at 1h 2m 3s (sample 3724):"),
        {-1000, 10000, 1, QStringLiteral(" m"), 1234.5}, [](double) {
            return QStringLiteral(
                "The log will show heights above sea level, from 1012.0 m at its lowest point "
                "to 2105.5 m at its highest.");
        });
    save(elevation, QStringLiteral("reference-elevation"));
    TfrmAltitudeReference qnh(
        QStringLiteral("Set QNH"),
        QStringLiteral("QNH (the sea-level pressure of a weather report or an airfield) at the log's start:"),
        {800, 1100, 2, QStringLiteral(" hPa"), 1013.25}, [](double) {
            return QStringLiteral(
                "The first sample lies at 248.3 m under this QNH. The offset is exact there "
                "and within 4.2 m of this QNH's altitudes elsewhere in the log.");
        });
    save(qnh, QStringLiteral("reference-qnh"));
    TfrmDriftCorrection drift(
        7200, [](int sample) { return QStringLiteral("%1s").arg(sample); },
        {-3281, 32808, 0, QStringLiteral(" ft"), 1640},
        [](TfrmDriftCorrection::Point, TfrmDriftCorrection::Point) {
            return QStringLiteral(
                "The barometer drifted +66 ft in the 1h 59m 59s between the points. The "
                "corrected copy \"c - Log 3\" joins the list; this log stays as it is.");
        });
    save(drift, QStringLiteral("reference-drift"));

    saveBox(QMessageBox::Information, RegisteredText(), QStringLiteral("registered"));
    saveBox(QMessageBox::Critical,
            QStringLiteral(
                "File extensions *.vul, *.vuc could not be registered.\nFailed step: creating the folder "
                "/home/alice/.local/share/mime/packages"),
            QStringLiteral("register-failed"));
    saveBox(QMessageBox::Information, QStringLiteral("Ok."), QStringLiteral("short-box"));
    saveBox(QMessageBox::Critical,
            PortOpenErrorText(*std::make_unique<QtSerialPortProvider>()->createPort(),
                              QStringLiteral("/dev/null")),
            QStringLiteral("port-error"));

    TData logs;
    TColorListBox list;
    const LogStreamDecodeResult demo =
        DecodeLogStream(EncodeLogStream(MakeDemoLogs(SimDeviceOptions().seed)));
    for (int i = 0; i < demo.logs.size(); ++i) {
        TMeas log = demo.logs[i];
        // Each log's base altitude is set to its lowest altitude before it is shown.
        log.BaseAlt = LowestAltitude(log);
        logs.append(log);
        // List entries are named with the 1-based log number and the sample count, and colored by
        // the log's index.
        list.addItem(DeviceLogName(i + 1, int(log.Samples.size())), LogPalette(i));
    }
    TfrmFlightSummary summary(logs, list);
    for (int i = 0; i < list.count(); ++i) {
        list.setCurrentRow(i);
        // Selecting each row in turn changes the log the summary shows, which gives one picture
        // per log, named flight-summary-1, flight-summary-2 and so on.
        save(summary, QStringLiteral("flight-summary-%1").arg(i + 1));
    }
    return 0;
}
