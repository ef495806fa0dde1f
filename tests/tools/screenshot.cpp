#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/main_window.h"
#include "chart/chartcontroller.h"
#include "chart/pictureexport.h"
#include "chart/tlogchart.h"
#include "common/scriptedprompts.h"
#include "link/simulatedport.h"
#include "model/altitude.h"
#include "model/lognaming.h"
#include "model/logpalette.h"
#include "model/logstreamdecoder.h"
#include "sim/demologs.h"
#include "sim/logstreamencoder.h"
#include "sim/simdevice.h"
#include "support/language.h"
#include "support/realclock.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/ttabcontrol.h"

namespace {

/// A made-up landscape photo: sky, sun, two mountain ridges and a meadow.
QImage landscape() {
    QImage img(960, 600, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(0.6, QColor(170, 205, 235));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(QPointF(760, 110), 45, 45);
    QPainterPath far;
    far.moveTo(0, 380);
    for (int x = 0; x <= 960; x += 40)
        far.lineTo(x, 330 - 90 * std::sin(x / 130.0) - 40 * std::sin(x / 37.0));
    far.lineTo(960, 600);
    far.lineTo(0, 600);
    p.setBrush(QColor(110, 120, 150));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 470);
    for (int x = 0; x <= 960; x += 30) near.lineTo(x, 440 - 50 * std::sin(x / 90.0 + 1));
    near.lineTo(960, 600);
    near.lineTo(0, 600);
    p.setBrush(QColor(70, 120, 60));
    p.drawPath(near);
    return img;
}

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers keys, QPoint pos) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, keys);
    QApplication::sendEvent(w, &e);
}

/// What a user does to read the chart: two split lines, an Alt measurement over a climb, and
/// the mouse resting on the curve for the status-bar read-out.
void useChartTools(TLogChart* chart) {
    const TChartSeries& curve = chart->series(TLogChart::Series1);
    const int n = curve.count();
    if (n < 10) return;
    auto at = [&](int sample) {
        return QPoint(int(std::lround(chart->xPixelOf(sample + 0.5))),
                      int(std::lround(chart->yPixelOf(VerticalAxis::Left, curve.y(sample)))));
    };
    for (int sample : {n / 3, 2 * n / 3}) {
        mouse(chart, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, at(sample));
        mouse(chart, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier,
              at(sample));
        mouse(chart, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier, at(sample));
    }
    // From the lowest to the highest sample of the second fifth: a climb to measure.
    int low = n / 5, high = n / 5;
    for (int i = n / 5; i < 2 * n / 5; ++i) {
        if (curve.y(i) < curve.y(low)) low = i;
        if (curve.y(i) > curve.y(high)) high = i;
    }
    mouse(chart, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::AltModifier, at(low));
    mouse(chart, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier, at(low));
    mouse(chart, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::AltModifier, at(high));
    mouse(chart, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::AltModifier, at(high));
    mouse(chart, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, at(3 * n / 4));
}

/// The palette of a dark desktop theme, as a platform theme hands it to the program.
QPalette darkDesktopPalette() {
    QPalette p;
    const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x20), text(0xe6, 0xe6, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x54));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x44));
    p.setColor(QPalette::Mid, QColor(0x38, 0x38, 0x3c));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x90, 0xe0));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

}  // namespace

// vuma-screenshot OUT.png [--page N] [--logs] [--tab N] [--log N] [--tools] [--picture]: the main
// window on the simulated device, in a throw-away home, after a few seconds of live values; with
// --logs the demo device's logs are in the list and log N (0, the paraglider flight, unless
// given) is drawn on chart tab N; --picture puts a landscape photo behind it, --tools adds split
// lines, a measurement and the mouse's read-out; --export FILE (repeatable) saves the chart as a
// picture by FILE's extension, as "Save picture ..." does. --dark gives the program a dark
// desktop's palette; --scale N draws at N device pixels per pixel, as on a high-density screen;
// --lang cs shows the program in Czech (en: English, auto: the system's language).
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i + 1 < argc; ++i) {
        // Before the application exists: the scale is read when the screens are made.
        if (qstrcmp(argv[i], "--scale") == 0) qputenv("QT_SCALE_FACTOR", argv[i + 1]);
    }
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("TMPDIR", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (const auto i = args.indexOf(QStringLiteral("--scale")); i >= 0 && i + 1 < args.size())
        args.remove(i, 2);
    if (args.removeAll(QStringLiteral("--dark")) > 0) QApplication::setPalette(darkDesktopPalette());
    if (const auto i = args.indexOf(QStringLiteral("--lang")); i >= 0 && i + 1 < args.size()) {
        InstallTranslations(LocaleForLanguage(ParseLanguageChoice(args[i + 1])));
        args.remove(i, 2);
    }
    int page = 0;
    if (const auto i = args.indexOf(QStringLiteral("--page")); i >= 0 && i + 1 < args.size()) {
        page = args[i + 1].toInt();
        args.remove(i, 2);
    }
    int tab = -1;
    if (const auto i = args.indexOf(QStringLiteral("--tab")); i >= 0 && i + 1 < args.size()) {
        tab = args[i + 1].toInt();
        args.remove(i, 2);
    }
    int shown = 0;
    if (const auto i = args.indexOf(QStringLiteral("--log")); i >= 0 && i + 1 < args.size()) {
        shown = args[i + 1].toInt();
        args.remove(i, 2);
    }
    const bool withLogs = args.removeAll(QStringLiteral("--logs")) > 0;
    const bool tools = args.removeAll(QStringLiteral("--tools")) > 0;
    const bool picture = args.removeAll(QStringLiteral("--picture")) > 0;
    QStringList exports;  // chart pictures saved as "Save picture ..." does
    for (qsizetype i; (i = args.indexOf(QStringLiteral("--export"))) >= 0 && i + 1 < args.size();) {
        exports << args[i + 1];
        args.remove(i, 2);
    }
    const QString out = args.value(0, QStringLiteral("screenshot.png"));

    RealClock clock;
    SimDeviceOptions options;
    options.name = QStringLiteral("VUMA demo");
    SimDevice device(clock, options);
    device.setLogs(MakeDemoLogs(options.seed));
    SimulatedPortProvider ports(clock);
    ports.addPeer(QStringLiteral("SIM"), &device);
    ScriptedPrompts prompts;
    TfrmMain window(clock, ports, prompts, {}, TfrmMain::Options{false});
    window.resize(1100, 720);
    window.show();
    window.PageControl1->setCurrentIndex(page);
    if (withLogs) {
        const LogStreamDecodeResult decoded = DecodeLogStream(EncodeLogStream(device.logs()));
        for (int i = 0; i < decoded.logs.size(); ++i) {
            TMeas log = decoded.logs[i];
            log.BaseAlt = LowestAltitude(log);
            log.ViewLast = int(log.Samples.size()) - 1;
            const bool tooShort = log.Samples.size() < 6;
            log.ChartColor = tooShort ? kEmptyLogColor : LogPalette(i);
            log.ChartType = tooShort ? 1 : 0;
            window.AddLog(log, DeviceLogName(i + 1, int(log.Samples.size())));
        }
        window.ShowCharts();
        window.cbShowAutoStops->setChecked(true);
        if (picture && shown >= 0 && shown < window.Logs.size()) {
            const QString photo = home.path() + QStringLiteral("/landscape.jpg");
            landscape().save(photo, "JPEG", 90);
            window.Logs[shown].ImageFile = photo;
            window.Logs[shown].ImageLevel = 200;
        }
        window.lbMessurement->setCurrentRow(shown);
        window.lbMessurementClick();
        if (tab > 0) {
            window.TabControl1->setCurrentIndex(tab);
            window.Chart().TabControl1Change(tab);
        }
    }
    if (withLogs && tools) {
        QTest::qWait(200);  // laid out, so pixels map to the chart's values
        useChartTools(window.chartGlobal);
    }
    QTest::qWait(3000);
    for (const QString& path : exports) {
        const QString error = SaveChartPicture(*window.chartGlobal, path);
        if (!error.isEmpty()) qWarning("%s: %s", qPrintable(path), qPrintable(error));
    }
    return window.grab().save(out) ? 0 : 1;
}
