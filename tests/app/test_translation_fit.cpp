#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/aboutdialog.h"
#include "app/charthelpwindow.h"
#include "app/configdialog.h"
#include "app/connectioncheckdialog.h"
#include "app/driftdialog.h"
#include "app/firmwareupdatedialog.h"
#include "app/flightsummarywindow.h"
#include "app/logbookwindow.h"
#include "app/messagedialog.h"
#include "app/portscannerwindow.h"
#include "app/progressdialog.h"
#include "app/referencedialog.h"
#include "app/settingsdialog.h"
#include "app/statusbar.h"
#include "app/updatedialog.h"
#include "chart/chartreadout.h"
#include "chart/charttext.h"
#include "common/czechlanguage.h"
#include "common/localhttpserver.h"
#include "files/fileerrors.h"
#include "link/devicelink.h"
#include "logbook/logbook.h"
#include "model/logpalette.h"
#include "model/logstreamdecoder.h"
#include "mainwindowfixture.h"
#include "sim/demologs.h"
#include "sim/logstreamencoder.h"
#include "sim/simdevice.h"
#include "support/paths.h"

// Every window and dialog in Czech (and, as the reference, in English): no label, button, group
// title or menu item is wider than the widget that shows it. Czech words run longer than English
// ones; a width fixed for the English text clips them.
namespace {

QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        widest = std::max(widest, fm.horizontalAdvance(withoutMnemonic(line)));
    return widest;
}

QString describe(const QWidget* w, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\": %3 px in %4 px")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
             text)
        .arg(needed)
        .arg(room);
}

/// The texts shown in top (and the widgets under it that are on screen) that do not fit.
QStringList clippedTexts(QWidget* top) {
    QStringList out;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (w != top && !w->isVisibleTo(top)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A wrapped label breaks its lines to its width; a picture has no text.
            if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const int room =
                label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            const int needed = widestLine(label->fontMetrics(), label->text());
            if (needed > room) out << describe(label, label->text(), needed, room);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            auto* tool = qobject_cast<QToolButton*>(button);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;  // text as a hint only
            int room = button->contentsRect().width();
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
                room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                        button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            }
            const int needed = widestLine(button->fontMetrics(), button->text());
            if (needed > room) out << describe(button, button->text(), needed, room);
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // A cell cuts its text with "..." where the column is too narrow.
            const int padding =
                2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    if (!item || table->isColumnHidden(c)) continue;
                    const int needed = table->fontMetrics().horizontalAdvance(item->text()) + padding;
                    if (needed > table->columnWidth(c))
                        out << describe(table, item->text(), needed, table->columnWidth(c));
                }
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            // A column's title shows whole: the section is as wide as the header's hint for it.
            if (header->orientation() != Qt::Horizontal) continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
                const int needed = header->sectionSizeHint(i);
                if (header->sectionSize(i) < needed)
                    out << describe(header, title, needed, header->sectionSize(i));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const int needed = widestLine(group->fontMetrics(), group->title());
            if (needed > group->width()) out << describe(group, group->title(), needed, group->width());
        }
    }
    return out;
}

/// The menu's items that are wider than the menu as it opens.
QStringList clippedItems(QMenu* menu) {
    QStringList out;
    menu->ensurePolished();
    const int room = menu->sizeHint().width();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const int needed = widestLine(menu->fontMetrics(), action->text());
        if (needed > room) out << describe(menu, action->text(), needed, room);
        if (action->menu()) out << clippedItems(action->menu());
    }
    return out;
}

/// Shows w with its layout done, returns what does not fit, hides it again.
QStringList shownClipped(QWidget& w) {
    w.show();
    QTest::qWait(20);
    const QStringList clipped = clippedTexts(&w);
    w.hide();
    return clipped;
}

/// The language of one run of the test: English as the tests run, or Czech loaded for it.
class Language {
public:
    explicit Language(bool czech) {
        if (czech) m_czech = std::make_unique<CzechLanguage>();
    }
    bool ready() const { return !m_czech || m_czech->loaded(); }

private:
    std::unique_ptr<CzechLanguage> m_czech;
};

}  // namespace

class TranslationFitTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TranslationFitTest, TheMainWindowShowsEveryTextWhole) {
    const Language language(GetParam());
    ASSERT_TRUE(language.ready());
    createWindow();
    window->resize(1024, 768);  // the size of a fresh installation
    window->show();
    QTest::qWait(20);
    // A device's values and the status bar's usual texts, as long as they get.
    window->Link().MeasAlt = QStringLiteral("-1234.5");
    window->showMeasurement(QStringLiteral("-12.5\u00B0C"), QStringLiteral("1013.25hPa"), QString());
    window->showUptime(QStringLiteral("1234 h 59 min"));
    // The chart read-out's texts of a long log in feet.
    window->StatusBar1->setPanelText(0, ChartReadout::TimePanelText(TimeText(36000 - 1, 1)));
    window->StatusBar1->setPanelText(
        1, ChartReadout::RatePanelText(QStringLiteral("-2429"), QStringLiteral("ft/min")));
    QStringList clipped;
    for (int page = 0; page < window->PageControl1->count(); ++page) {
        window->PageControl1->setCurrentIndex(page);
        QTest::qWait(20);
        clipped << clippedTexts(window.get());
    }
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    for (QMenu* menu : menus) clipped << clippedItems(menu);
    // Every menu title in the bar, none behind an overflow arrow.
    const int titles = window->menuBar()->sizeHint().width();
    if (titles > window->width())
        clipped << QStringLiteral("menu bar: %1 px in %2 px").arg(titles).arg(window->width());
    // A fresh installation's width keeps the tool bar's captions.
    EXPECT_EQ(window->btnReadLog->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // At the narrowest the window gets, the tool bar gives way rather than squeezing its buttons
    // into each other.
    window->resize(window->minimumWidth(), 768);
    QTest::qWait(20);
    clipped << clippedTexts(window->ToolBar1);
    QList<QToolButton*> buttons;
    for (QToolButton* b : window->ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(window.get())) buttons << b;
    std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    int right = 0;
    for (QToolButton* b : buttons) {
        if (b->x() < right)
            clipped << QStringLiteral("%1 overlaps the button before it").arg(b->objectName());
        right = b->geometry().right() + 1;
    }
    if (right > window->ToolBar1->width())
        clipped << QStringLiteral("tool bar: %1 px in %2 px").arg(right).arg(window->ToolBar1->width());
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

TEST_P(TranslationFitTest, EveryDialogShowsEveryTextWhole) {
    const Language language(GetParam());
    ASSERT_TRUE(language.ready());
    QStringList clipped;
    auto check = [&](QWidget& w, const char* name) {
        const QStringList found = shownClipped(w);
        for (const QString& f : found) clipped << QStringLiteral("%1: %2").arg(QLatin1String(name), f);
    };

    TfrmSettings settings(true, false, prompts, {});
    check(settings, "settings");
    TfrmMessage notice(BackgroundImageNoticeText());
    check(notice, "notice");
    TfrmAbout about(AboutInformationText(QStringLiteral("HW: 2.1"), QStringLiteral("FW: 1.14 (2012-04-30)"),
                                         QStringLiteral("EE: 24LC1025, 131072 bytes"),
                                         QStringLiteral("SN: 000123")));
    check(about, "about");
    LocalHttpServer server;
    server.staySilent();
    const SiteOverride site(server.address());
    TfrmCheckForUpdate update;
    check(update, "update");
    TfrmConnectionCheck connection;
    check(connection, "connection check");
    TfrmFirmwareUpdate firmware;
    check(firmware, "firmware update");
    for (const qint32 lass : {0, 900}) {
        DeviceConfig config;
        config.SD = 1000, config.LR = 60, config.MAFL = 20, config.LASS = lass;
        QString name = QStringLiteral("VUMA");
        TfrmConfig dialog(config, name, prompts);
        check(dialog, "device config");
    }
    TfrmAltitudeReference elevation(QStringLiteral("Set altitude here"), QStringLiteral("Elevation:"),
                                    {-1000, 10000, 1, QStringLiteral(" m"), 1234.5},
                                    [](double) { return QString(); });
    check(elevation, "altitude reference");
    TfrmDriftCorrection drift(
        7200, [](int sample) { return QStringLiteral("%1s").arg(sample); },
        {-1000, 10000, 1, QStringLiteral(" m"), 1234.5},
        [](TfrmDriftCorrection::Point, TfrmDriftCorrection::Point) { return QString(); });
    check(drift, "drift correction");
    ChartHelpWindow help;
    check(help, "chart help");
    TfrmProgressDlg progress;
    check(progress, "progress");
    TfrmPortScanner scanner;
    check(scanner, "port scan");

    TData logs;
    TColorListBox list;
    const LogStreamDecodeResult demo =
        DecodeLogStream(EncodeLogStream(MakeDemoLogs(SimDeviceOptions().seed)));
    for (const TMeas& log : demo.logs) {
        logs.append(log);
        list.addItem(QStringLiteral("Log %1").arg(logs.size()), LogPalette(int(logs.size())));
    }
    list.setCurrentRow(0);
    TfrmFlightSummary summary(logs, list);
    summary.adjustSize();  // as the main window opens it
    check(summary, "flight summary");

    Logbook book(DefaultLogbookPath());
    ASSERT_NE(book.open(), Logbook::OpenState::Failed);
    TfrmLogbook logbook(book, prompts, DownloadArchiveFolder());
    check(logbook, "logbook");

    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFitTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Czech" : "English");
                         });

// The live values keep the device's digits with the decimal point of the user's language.
TEST_F(MainWindowTest, LiveValuesTakeTheDecimalPointOfTheLanguage) {
    const CzechLanguage czech;
    ASSERT_TRUE(czech.loaded());
    createWindow();
    window->Link().MeasAlt = QStringLiteral("263.4");
    window->showMeasurement(QStringLiteral("21.5\u00B0C"), QStringLiteral("985.20hPa"),
                            QStringLiteral("263.4m"));
    EXPECT_EQ(window->lbTemp->text(), QStringLiteral("21,5\u00B0C"));
    EXPECT_EQ(window->lbPress->text(), QStringLiteral("985,20hPa"));
    EXPECT_EQ(window->lbAlt->text(), QStringLiteral("263,4m"));
}
