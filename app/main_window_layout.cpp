// Building the main window's controls. Every control carries its program name as objectName.
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "app/main_window.h"
#include "files/settings.h"
#include "app/startpanel.h"
#include "app/statusbar.h"
#include "chart/chartreadout.h"
#include "chart/charttext.h"
#include "chart/tlogchart.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcirclebar.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/tled.h"
#include "widgets/ttabcontrol.h"

namespace {

// What the list's side of the splitter holds besides the list: the memory bar and the gap.
int listSideExtra(const QWidget* memoryBar) { return memoryBar->width() + 2; }

// Sets objectName from a Latin-1 literal and returns the same pointer with its own type, so
// creating, naming and storing a control fit in one expression. The firmware update finds controls
// with findChild by exactly these names, so a renamed control drops out of its disable list.
template <typename T>
T* named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Adds a named action to the menu. The icon is a resource path and stays unset when the argument
// is null.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const char* icon = nullptr) {
    QAction* a = named(menu->addAction(caption), name);
    if (icon) a->setIcon(QIcon(QString::fromLatin1(icon)));
    return a;
}

/// The log commands in menu order: delete, split, clear split lines, chart colour, background
/// colour, background image, clear image, lock zoom, line, point.
constexpr int kLogMenuItems = 10;

// Builds the ten log commands into a menu and stores each new action through the matching pointer
// in targets. This lets one routine fill both the Log menu and the list's pop-up, each with its
// own member names.
void fillLogMenu(QMenu* menu, const std::array<const char*, kLogMenuItems>& names,
                 const std::array<QAction**, kLogMenuItems>& targets) {
    // The "&" marks each item's mnemonic; the letters left free in the Log menu are A, G, H, K, M,
    // O, Q, R, T, U, V, W, X and Y ("Flight summary" takes F, the pop-up's "Add to logbook" G).
    static const char* const kCaptions[kLogMenuItems] = {
        QT_TRANSLATE_NOOP("TfrmMain", "&Delete log"),
        QT_TRANSLATE_NOOP("TfrmMain", "&Split log"),
        QT_TRANSLATE_NOOP("TfrmMain", "Clear split &lines"),
        QT_TRANSLATE_NOOP("TfrmMain", "&Chart color ..."),
        QT_TRANSLATE_NOOP("TfrmMain", "&Background color ..."),
        QT_TRANSLATE_NOOP("TfrmMain", "Background &image ..."),
        QT_TRANSLATE_NOOP("TfrmMain", "Cl&ear image"),
        QT_TRANSLATE_NOOP("TfrmMain", "Lock &zoom"),
        QT_TRANSLATE_NOOP("TfrmMain", "Chart type li&ne"),
        QT_TRANSLATE_NOOP("TfrmMain", "Chart type &point")};
    // Owned by the menu, so it lives as long as the actions it groups.
    auto* chartTypes = new QActionGroup(menu);
    for (int i = 0; i < kLogMenuItems; ++i) {
        // Separators come before chart colour (3), lock zoom (7) and line (8), giving the groups
        // edit, colours and picture, zoom lock, chart type.
        if (i == 3 || i == 7 || i == 8) menu->addSeparator();
        QAction* a = addItem(menu, names[i], TfrmMain::tr(kCaptions[i]));
        *targets[i] = a;
        // Lock zoom, line and point (7 to 9) can be checked. Line and point share the exclusive
        // action group, so checking one clears the other, and line starts checked.
        if (i >= 7) a->setCheckable(true);
        if (i >= 8) chartTypes->addAction(a);
    }
    (*targets[8])->setChecked(true);
}

}  // namespace

// Creates the menu bar, the list's pop-up and their connections. assignMenuKeys runs last because
// it sets keys on actions from several menus, all of which must exist by then.
void TfrmMain::buildMenus() {
    // Captions carry their mnemonic ("&"): one letter per menu bar entry and per item of a menu.
    QMenuBar* bar = menuBar();
    miFile = named(bar->addMenu(tr("&File")), "miFile");
    miOpen = addItem(miFile, "miOpen", tr("&Open ..."), ":/icons/open.svg");
    Appendfile2 = addItem(miFile, "Appendfile2", tr("A&ppend ..."));
    // The recent files, as the Open button's drop-down lists them.
    miRecent = named(miFile->addMenu(tr("Open &recent")), "miRecent");
    miSave = addItem(miFile, "miSave", tr("&Save"), ":/icons/save.svg");
    miSaveAs = addItem(miFile, "miSaveAs", tr("Save &as ..."), ":/icons/save_as.svg");
    miFile->addSeparator();
    Savecurrentgraphs1 =
        addItem(miFile, "Savecurrentgraphs1", tr("Save p&icture ..."), ":/icons/picture.svg");
    miFile->addSeparator();
    miSettings = addItem(miFile, "miSettings", tr("Se&ttings ..."), ":/icons/settings.svg");
    miFile->addSeparator();
    Close1 = addItem(miFile, "Close1", tr("&Close"));
    miQuit = addItem(miFile, "miQuit", tr("&Quit"));

    // Undo and redo the edits of the log list, named after the edit ("Undo Rename Log 1").
    miEdit = named(bar->addMenu(tr("&Edit")), "miEdit");
    // The document's history makes the undo and redo actions, which keep their text and enabled
    // state in step with its stack.
    miUndo = Document.history().createUndoAction(miEdit, tr("&Undo"));
    miUndo->setObjectName(QStringLiteral("miUndo"));
    miRedo = Document.history().createRedoAction(miEdit, tr("&Redo"));
    miRedo->setObjectName(QStringLiteral("miRedo"));
    miEdit->addAction(miUndo);
    miEdit->addAction(miRedo);

    miAction = named(bar->addMenu(tr("&Action")), "miAction");
    miRead = addItem(miAction, "miRead", tr("&Read logs"), ":/icons/read_logs.svg");
    miClear = addItem(miAction, "miClear", tr("&Clear logs"), ":/icons/clear_logs.svg");

    miDevice = named(bar->addMenu(tr("&Device")), "miDevice");
    miConf = addItem(miDevice, "miConf", tr("VUMA &configuration"), ":/icons/config.svg");
    miResetTimer = addItem(miDevice, "miResetTimer", tr("Reset total &up time"));
    miFlash = addItem(miDevice, "miFlash", tr("Update &firmware"), ":/icons/flash.svg");
    miVerify = addItem(miDevice, "miVerify", tr("&Verify firmware"), ":/icons/verify.svg");
    // Data 1 is what btnFlashClick reads from an action to run a verification instead of an
    // update.
    miVerify->setData(1);  // tag 1: verify only
    miVerify->setVisible(false);
    miRestart = addItem(miDevice, "miRestart", tr("&Restart device"), ":/icons/restart.svg");

    // The "Log" menu and the log list's pop-up offer the same commands under their own names.
    miLog = named(bar->addMenu(tr("&Log")), "miLog");
    fillLogMenu(
        miLog,
        {"Deletelog2", "Splitlog1", "Clearsplitlines2", "Chagnechartcolor2", "Changechartbackgroundcolor2",
         "Backgroundimage2", "Clearbackgroundimage2", "miLockZoom2", "miLine2", "miPoint2"},
        {&Deletelog2, &Splitlog1, &Clearsplitlines2, &Chagnechartcolor2, &Changechartbackgroundcolor2,
         &Backgroundimage2, &Clearbackgroundimage2, &miLockZoom2, &miLine2, &miPoint2});
    miHelp = named(bar->addMenu(tr("&Help")), "miHelp");
    ChartHelp1 = addItem(miHelp, "ChartHelp1", tr("&Chart help"));
    Checkforupdates1 = addItem(miHelp, "Checkforupdates1", tr("Check for &updates"));
    miAbout = addItem(miHelp, "miAbout", tr("&About"));

    pmList = named(new QMenu(this), "pmList");
    fillLogMenu(
        pmList,
        {"Deletelog1", "miSplit", "Clearsplitlines1", "Chagnechartcolor1", "Changechartbackgroundcolor1",
         "Backgroundimage1", "Clearbackgroundimage1", "miLockZoom", "miLine", "miPoint"},
        {&Deletelog1, &miSplit, &Clearsplitlines1, &Chagnechartcolor1, &Changechartbackgroundcolor1,
         &Backgroundimage1, &Clearbackgroundimage1, &miLockZoom, &miLine, &miPoint});
    // Flight summary is added to both menus after fillLogMenu, so it stays below the ten log
    // commands in each.
    miLog->addSeparator();
    Flightsummary2 = addItem(miLog, "Flightsummary2", tr("&Flight summary ..."));
    pmList->addSeparator();
    Flightsummary1 = addItem(pmList, "Flightsummary1", tr("&Flight summary ..."));
    buildAltitudeCommands();  // the Log menu's altitude reference items
    assignMenuKeys();

    connect(miOpen, &QAction::triggered, this, [this] { miOpenClick(false); });
    connect(Appendfile2, &QAction::triggered, this, [this] { miOpenClick(true); });
    connect(miSave, &QAction::triggered, this, &TfrmMain::miSaveClick);
    connect(miSaveAs, &QAction::triggered, this, &TfrmMain::miSaveAsClick);
    connect(Savecurrentgraphs1, &QAction::triggered, this, &TfrmMain::Savecurrentgraphs1Click);
    connect(Close1, &QAction::triggered, this, &TfrmMain::Close1Click);
    connect(miQuit, &QAction::triggered, this, &TfrmMain::Close1Click);  // one window: closing it quits
    connect(miSettings, &QAction::triggered, this, &TfrmMain::btnSettingsClick);
    connect(ChartHelp1, &QAction::triggered, this, &TfrmMain::ChartHelpClick);
    connect(miRead, &QAction::triggered, this, &TfrmMain::btnReadLogClick);
    connect(miClear, &QAction::triggered, this, &TfrmMain::btnClearLogClick);
    connect(miConf, &QAction::triggered, this, &TfrmMain::btnDeviceConfigClick);
    connect(miResetTimer, &QAction::triggered, this, &TfrmMain::miResetTimerClick);
    connect(miFlash, &QAction::triggered, this, &TfrmMain::btnFlashClick);
    connect(miVerify, &QAction::triggered, this, &TfrmMain::btnFlashClick);
    connect(miRestart, &QAction::triggered, this, &TfrmMain::btnDeviceRestartClick);
    connect(Checkforupdates1, &QAction::triggered, this, &TfrmMain::Checkforupdates1Click);
    connect(miAbout, &QAction::triggered, this, &TfrmMain::miAboutClick);
    connect(Flightsummary2, &QAction::triggered, this, &TfrmMain::FlightsummaryClick);
    connect(Flightsummary1, &QAction::triggered, this, &TfrmMain::FlightsummaryClick);
}

void TfrmMain::assignMenuKeys() {
    // The platform's own keys (Ctrl+O, Ctrl+S, Ctrl+W, F1 ...); the menus show them beside the
    // items. Where a platform has none (plain X11 has no Save as, Windows no Quit), the key most
    // desktops use.
    auto standard = [](QKeySequence::StandardKey key, const QKeySequence& otherwise) {
        // The platform may bind a standard key to several sequences or to none; only an empty list
        // falls back to the given key.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        return keys.isEmpty() ? QList<QKeySequence>{otherwise} : keys;
    };
    miOpen->setShortcuts(standard(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    miSave->setShortcuts(standard(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    miSaveAs->setShortcuts(standard(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    Close1->setShortcuts(standard(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    miQuit->setShortcuts(standard(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    ChartHelp1->setShortcuts(standard(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    miSettings->setShortcuts(standard(QKeySequence::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    // Read logs has no standard key, so F5 is set the same on every platform.
    miRead->setShortcut(QKeySequence(Qt::Key_F5));
    miUndo->setShortcuts(standard(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    // Both keys people know for redo, whatever the platform's own is.
    QList<QKeySequence> redo = standard(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Example: where the platform's Redo list holds only Ctrl+Y, Ctrl+Shift+Z is appended after
    // it. Where it already holds both, nothing is added and no sequence appears twice.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo.contains(key)) redo << key;
    miRedo->setShortcuts(redo);
    // Set directly, not through a standard key, so it stays Ctrl+P even where the platform uses
    // that for printing.
    Savecurrentgraphs1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

// The tool bar's buttons in the style; with captions each at least as wide as its caption,
// which runs longer in some languages.
void TfrmMain::setToolBarStyle(Qt::ToolButtonStyle style) {
    // Only ToolBar1's direct child tool buttons are restyled, which are the buttons buildToolBar
    // makes; the drop-down menu under the Open button is not one of them.
    for (QToolButton* b : ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        b->setToolButtonStyle(style);
        // Icon-only buttons may shrink to their icon. With captions each button is at least 52
        // pixels or its size hint, whichever is wider, so a caption needing 70 pixels gives a
        // 70-pixel button.
        b->setMinimumWidth(style == Qt::ToolButtonIconOnly ? 0 : std::max(52, b->sizeHint().width()));
    }
}

// A window narrower than the tool bar's captions would squeeze its buttons into each other: the
// logo gives way first, then the captions (each stays in its button's tooltip).
void TfrmMain::fitTopStrip() {
    // Until the tool bar sits in a parent with a layout there is nothing to measure, and nothing
    // changes.
    QWidget* strip = ToolBar1->parentWidget();
    if (!strip || !strip->layout()) return;
    const QMargins margins = strip->layout()->contentsMargins();
    const int room = strip->width() - margins.left() - margins.right();
    // Measured while the captions show (as they do from the start), kept while they do not.
    const Qt::ToolButtonStyle shown = btnReadLog->toolButtonStyle();
    // Measured only while captions show: the icon-only layout is narrower and would bring the
    // captions back too early, only to switch them off again.
    if (shown == Qt::ToolButtonTextUnderIcon)
        m_toolBarCaptionsWidth = ToolBar1->layout()->minimumSize().width();
    // Example: captions 600 pixels wide, spacing 6, logo 150. The logo shows from 756 pixels of
    // room, and the captions stay while the room is at least 600.
    Image1->setVisible(m_toolBarCaptionsWidth + strip->layout()->spacing() + Image1->sizeHint().width() <=
                       room);
    const Qt::ToolButtonStyle wanted =
        m_toolBarCaptionsWidth > room ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
    // The buttons are restyled only on a real change of style, not on every call.
    if (wanted != shown) setToolBarStyle(wanted);
}

// Creates the tool bar as a row of buttons followed by a stretch, plus the Open button's
// drop-down. The logo label is made here too, but with no parent and no place in this row.
void TfrmMain::buildToolBar() {
    ToolBar1 = named(new QWidget, "ToolBar1");
    auto* layout = new QHBoxLayout(ToolBar1);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // Captions and hints are written QT_TR_NOOP: translated here.
    auto button = [&](const char* name, const char* caption, const char* hint, const char* icon) {
        auto* b = named(new QToolButton(ToolBar1), name);
        b->setText(tr(caption));
        // A button without a hint uses its caption as tooltip, so the caption can still be read
        // once fitTopStrip has switched to icons only.
        b->setToolTip(tr(hint ? hint : caption));
        b->setIcon(QIcon(QString::fromLatin1(icon)));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedHeight(57);
        layout->addWidget(b);
        return b;
    };
    btnReadLog = button("btnReadLog", QT_TR_NOOP("Read Logs"), QT_TR_NOOP("Read all logs from VUMA device"),
                        ":/icons/read_logs.svg");
    btnClearLog = button("btnClearLog", QT_TR_NOOP("Clear Logs"),
                         QT_TR_NOOP("Delete all logs on VUMA device"), ":/icons/clear_logs.svg");
    btnOpenFile = button("btnOpenFile", QT_TR_NOOP("Open file ..."), nullptr, ":/icons/open.svg");
    btnSaveFile = button("btnSaveFile", QT_TR_NOOP("Save"), nullptr, ":/icons/save.svg");
    btnSaveAs = button("btnSaveAs", QT_TR_NOOP("Save as ..."), nullptr, ":/icons/save_as.svg");
    btnSavePicture = button("btnSavePicture", QT_TR_NOOP("Save picture"),
                            QT_TR_NOOP("Save current graph to picture file"), ":/icons/picture.svg");
    btnSettings = button("btnSettings", QT_TR_NOOP("Settings"), QT_TR_NOOP("Customize PC application"),
                         ":/icons/settings.svg");
    btnDeviceConfig = button("btnDeviceConfig", QT_TR_NOOP("VUMA config"),
                             QT_TR_NOOP("Update VUMA device configuration"), ":/icons/config.svg");
    btnFlash = button("btnFlash", QT_TR_NOOP("Flash"), nullptr, ":/icons/flash.svg");
    btnVerify = button("btnVerify", QT_TR_NOOP("Verify"), nullptr, ":/icons/verify.svg");
    // Property tag 1 marks the verify button; btnFlashClick reads this property from buttons, as
    // it reads data from actions.
    btnVerify->setProperty("tag", 1);
    btnDeviceRestart = button("btnDeviceRestart", QT_TR_NOOP("Restart device"),
                              QT_TR_NOOP("Reconnect VUMA device"), ":/icons/restart.svg");
    btnFlash->setVisible(false);
    btnVerify->setVisible(false);
    layout->addStretch(1);
    // Sets the minimum widths from the translated captions, after every button exists.
    setToolBarStyle(Qt::ToolButtonTextUnderIcon);

    // MenuButtonPopup keeps a click on the button itself as a plain Open, while the arrow opens
    // this drop-down with Open and Append.
    pmOpenFile = named(new QMenu(btnOpenFile), "pmOpenFile");
    Openfile1 = addItem(pmOpenFile, "Openfile1", tr("&Open file ..."));
    Appendfile1 = addItem(pmOpenFile, "Appendfile1", tr("&Append file ..."));
    pmOpenFile->addSeparator();
    btnOpenFile->setMenu(pmOpenFile);
    btnOpenFile->setPopupMode(QToolButton::MenuButtonPopup);

    connect(btnReadLog, &QToolButton::clicked, this, &TfrmMain::btnReadLogClick);
    connect(btnClearLog, &QToolButton::clicked, this, &TfrmMain::btnClearLogClick);
    connect(btnOpenFile, &QToolButton::clicked, this, [this] { miOpenClick(false); });
    connect(Openfile1, &QAction::triggered, this, [this] { miOpenClick(false); });
    connect(Appendfile1, &QAction::triggered, this, [this] { miOpenClick(true); });
    connect(btnSaveFile, &QToolButton::clicked, this, &TfrmMain::miSaveClick);
    connect(btnSaveAs, &QToolButton::clicked, this, &TfrmMain::miSaveAsClick);
    connect(btnSavePicture, &QToolButton::clicked, this, &TfrmMain::Savecurrentgraphs1Click);
    connect(btnSettings, &QToolButton::clicked, this, &TfrmMain::btnSettingsClick);
    connect(btnDeviceConfig, &QToolButton::clicked, this, &TfrmMain::btnDeviceConfigClick);
    connect(btnFlash, &QToolButton::clicked, this, &TfrmMain::btnFlashClick);
    connect(btnVerify, &QToolButton::clicked, this, &TfrmMain::btnFlashClick);
    connect(btnDeviceRestart, &QToolButton::clicked, this, &TfrmMain::btnDeviceRestartClick);

    // The logo's events, clicks included, go through the window's eventFilter.
    Image1 = named(new QLabel, "Image1");
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(QSize(150, 56)));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(tr("Visit the VUMA web site"));
    Image1->installEventFilter(this);
}

// Lays out the current-measurement group from left to right: the LED, pairs of caption and bold
// value, the auto-stop box, the hidden zoom slider, a stretch, and the hidden circle bar at the
// right end.
void TfrmMain::buildMeasurementStrip() {
    GroupBox1 = named(new QGroupBox(tr("Current measurements")), "GroupBox1");
    GroupBox1->setFixedHeight(44 + 8);
    auto* layout = new QHBoxLayout(GroupBox1);
    layout->setContentsMargins(6, 2, 6, 2);
    Led1 = named(new TLed, "Led1");
    layout->addWidget(Led1);
    // Each caption gets 10 pixels of space before it. Captions are not named, except the up-time
    // caption, which is named after creation so its events can be filtered.
    auto caption = [&](const char* text) {
        auto* l = new QLabel(tr(text));
        layout->addSpacing(10);
        layout->addWidget(l);
        return l;
    };
    // Values are named, bold and at least 70 pixels wide. Their start texts are read as UTF-8,
    // which the degree sign needs.
    auto value = [&](const char* name, const char* text) {
        auto* l = named(new QLabel(QString::fromUtf8(text)), name);
        l->setMinimumWidth(70);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        layout->addWidget(l);
        return l;
    };
    caption(QT_TR_NOOP("Temperature:"));
    lbTemp = value("lbTemp", "0°C");
    caption(QT_TR_NOOP("Presure:"));
    lbPress = value("lbPress", "0 hPa");
    caption(QT_TR_NOOP("Altitude:"));
    lbAlt = value("lbAlt", "0 m");
    Label8 = named(caption(QT_TR_NOOP("Total up time:")), "Label8");
    // Events on the up-time caption go through the window's eventFilter.
    Label8->installEventFilter(this);
    lbUptime = value("lbUptime", "0 s");
    layout->addSpacing(16);
    cbShowAutoStops = named(new QCheckBox(tr("Show auto stops")), "cbShowAutoStops");
    layout->addWidget(cbShowAutoStops);
    tbChartZoom = named(new QSlider(Qt::Horizontal), "tbChartZoom");
    // The zoom slider runs from 1 to 30 and starts hidden, like the circle bar below.
    tbChartZoom->setRange(1, 30);
    tbChartZoom->setFixedWidth(120);
    tbChartZoom->setVisible(false);
    layout->addWidget(tbChartZoom);
    layout->addStretch(1);
    CircleBar1 = named(new TCircleBar, "CircleBar1");
    CircleBar1->setFixedSize(150, 40);
    CircleBar1->setVisible(false);
    layout->addWidget(CircleBar1);
}

// The tab order Charts, Notes, Terminal gives the indices 1 and 2 that kNotesPage and
// kTerminalPage in the other window files rely on.
void TfrmMain::buildPages() {
    PageControl1 = named(new QTabWidget, "PageControl1");
    auto* charts = named(new QWidget, "tsCharts");
    auto* notes = named(new QWidget, "tsNotes");
    auto* terminal = named(new QWidget, "tsTerminal");
    PageControl1->addTab(charts, tr("Charts"));
    PageControl1->addTab(notes, tr("Notes"));
    PageControl1->addTab(terminal, tr("Terminal"));
    buildChartsPage(charts);

    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    edNotes = named(new QPlainTextEdit, "edNotes");
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    edNotes->setFont(courier);
    edNotes->setTabChangesFocus(false);  // tabs are typed into the notes
    // Typing is a step of the document's history: Ctrl+Z there is the window's undo too.
    edNotes->setUndoRedoEnabled(false);
    // The notes' key and other events pass through the window's eventFilter first.
    edNotes->installEventFilter(this);
    notesLayout->addWidget(edNotes);

    buildTerminalPage(terminal);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmMain::PageControl1Change);
}

// The splitter's first side holds the list and the memory bar; the second holds the chart area,
// where the start panel and the chart tabs share the same parent. Stretch factor 1 on the chart
// side gives it the extra room when the window grows.
void TfrmMain::buildChartsPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list's edge can be dragged: long names, or more room for the chart.
    splCharts = named(new QSplitter(Qt::Horizontal), "splCharts");
    splCharts->setChildrenCollapsible(false);
    layout->addWidget(splCharts);
    auto* listSide = new QWidget;
    auto* listLayout = new QHBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    lbMessurement = named(new TColorListBox, "lbMessurement");
    lbMessurement->setMinimumWidth(MainSettings::kMinListPx);
    lbMessurement->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lbMessurement, &QWidget::customContextMenuRequested, this, &TfrmMain::lbMessurementContextPopup);
    listLayout->addWidget(lbMessurement, 1);
    pbMemory = named(new TBlockProgressBar(Qt::Vertical), "pbMemory");
    pbMemory->setFixedWidth(14);
    pbMemory->setRange(0, 100);
    listLayout->addWidget(pbMemory);
    splCharts->addWidget(listSide);

    paChartArea = named(new QWidget, "paChartArea");
    splCharts->addWidget(paChartArea);
    splCharts->setStretchFactor(1, 1);
    // Applies the saved list width as soon as both sides exist.
    SetListWidth(MainSettings().listWidth);
    // After a drag, the list width is the first side less the memory bar and gap: with a 14-pixel
    // bar, a 216-pixel side gives 200.
    connect(splCharts, &QSplitter::splitterMoved, this,
            [this] { m_listWidth = splCharts->sizes().value(0) - listSideExtra(pbMemory); });
    paStart = named(new TStartPanel(paChartArea), "paStart");
    TabControl1 = named(new TTabControl(paChartArea), "TabControl1");
    for (int tab = 0; tab < 3; ++tab) TabControl1->addTab(ChartTabCaption(tab));
    auto* chartLayout = new QVBoxLayout(TabControl1->page());
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    chartGlobal = named(new TLogChart, "chartGlobal");
    ScrollBar1 = named(new QScrollBar(Qt::Horizontal), "ScrollBar1");
    // The scroll bar starts with an empty range and no page step, so it scrolls nothing until
    // these are set.
    ScrollBar1->setRange(0, 0);
    ScrollBar1->setPageStep(0);
    chartLayout->addWidget(chartGlobal, 1);
    chartLayout->addWidget(ScrollBar1);
    paChartArea->installEventFilter(this);  // keeps the start panel or the tabs filling the area

    // Start panel actions are numbered 0 to 3: read logs, open, device configuration, clear logs.
    // Any other number does nothing.
    auto startAction = [this](int action) {
        switch (action) {
            case 0:
                btnReadLogClick();
                break;
            case 1:
                miOpenClick(false);
                break;
            case 2:
                btnDeviceConfigClick();
                break;
            case 3:
                btnClearLogClick();
                break;
        }
    };
    connect(paStart, &TStartPanel::actionTriggered, this, startAction);
    connect(paStart, &TStartPanel::captionClicked, this, [this, startAction](int action, const QPoint& at) {
        // "Open a recently stored file": the recent files first, as the Open button's drop-down
        // offers them; the Open dialog when there are none.
        if (action == 1 && !m_recentActions.isEmpty()) {
            ShowRecentFilesMenu(at);
        } else {
            startAction(action);
        }
    });
}

// Keeps the splitter's current total and gives the list side the width plus the memory bar and
// gap. When the splitter does not yet report two sizes with a positive sum, 10000 is used as the
// total. Example: width 200, bar 14 and total 800 give sizes 216 and 584. The chart side is never
// given less than 1.
void TfrmMain::SetListWidth(int width) {
    m_listWidth = width;
    const QList<int> sizes = splCharts->sizes();
    const int total = sizes.size() == 2 && sizes[0] + sizes[1] > 0 ? sizes[0] + sizes[1] : 10000;
    const int side = width + listSideExtra(pbMemory);
    splCharts->setSizes({side, qMax(1, total - side)});
}

void TfrmMain::buildTerminalPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    edTerminal = named(new QPlainTextEdit, "edTerminal");
    edTerminal->setReadOnly(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    edTerminal->setFont(courier);
    edTerminal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Holds at most kTerminalMaxLines blocks; beyond that the oldest lines drop off the top.
    edTerminal->setMaximumBlockCount(kTerminalMaxLines);
    leftLayout->addWidget(edTerminal, 1);
    layout->addWidget(left, 1);

    auto* right = named(new QWidget, "paPortSettings");
    right->setFixedWidth(162);
    auto* rl = new QVBoxLayout(right);
    // Adds a label above a combo box in the right column and stores both through the reference
    // parameters, so the members are set when it returns.
    auto combo = [&](QLabel*& label, const char* labelName, const char* caption, QComboBox*& box,
                     const char* boxName, const QStringList& items) {
        label = named(new QLabel(tr(caption)), labelName);
        box = named(new QComboBox, boxName);
        box->addItems(items);
        rl->addWidget(label);
        rl->addWidget(box);
    };
    combo(lbPort, "lbPort", QT_TR_NOOP("Port"), cbPort, "cbPort", {});
    // A device path can be typed: an unusual adapter, /dev/serial/by-id/..., a pseudo-terminal.
    cbPort->setEditable(true);
    // A typed path is used as the text only and is not added to the list of ports.
    cbPort->setInsertPolicy(QComboBox::NoInsert);
    cbPort->lineEdit()->setPlaceholderText(tr("ttyUSB0 or /dev/..."));
    cbPort->setToolTip(tr("Choose a port or type a device path"));
    combo(lbBaud, "lbBaud", QT_TR_NOOP("Baud"), cbBaud, "cbBaud",
          {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600",
           "115200", "128000", "256000"});
    combo(lbParity, "lbParity", QT_TR_NOOP("Parity"), cbParity, "cbParity",
          {"NOPARITY", "ODDPARITY", "EVENPARITY", "MARKPARITY", "SPACEPARITY"});
    combo(lbStopBit, "lbStopBit", QT_TR_NOOP("Stop bit"), cbStopBit, "cbStopBit",
          {"ONESTOPBIT", "ONE5STOPBITS", "TWOSTOPBITS"});
    // Only the port can be changed here; baud, parity and stop bit are shown but disabled.
    for (QWidget* w : {static_cast<QWidget*>(lbBaud), static_cast<QWidget*>(cbBaud),
                       static_cast<QWidget*>(lbParity), static_cast<QWidget*>(cbParity),
                       static_cast<QWidget*>(lbStopBit), static_cast<QWidget*>(cbStopBit)}) {
        w->setEnabled(false);
    }
    // Follows addItems: a box that cannot be edited selects only a text it already lists.
    cbBaud->setCurrentText(QStringLiteral("38400"));
    btnOpen = named(new QPushButton(tr("Open")), "btnOpen");
    btnClear = named(new QPushButton(tr("Clear")), "btnClear");
    // Disabled at the start.
    btnClear->setEnabled(false);
    rl->addSpacing(8);
    rl->addWidget(btnOpen);
    rl->addWidget(btnClear);
    rl->addStretch(1);
    layout->addWidget(right);
    connect(btnOpen, &QPushButton::clicked, this, &TfrmMain::btnOpenClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);

    // The command line lives in the 21-pixel strip under the display; typing is off until
    // the hidden "Enable terminal" shortcut switches it on.
    edCommand = named(new QLineEdit, "edCommand");
    edCommand->setFixedHeight(21);
    edCommand->setFrame(true);
    edCommand->setEnabled(false);
    // The way in is a hidden command: say it where the user looks for it.
    edCommand->setPlaceholderText(tr("Typing to the device is off: Ctrl+Alt+T turns it on"));
    // The command line's and the display's events pass through the window's eventFilter.
    edCommand->installEventFilter(this);
    edTerminal->installEventFilter(this);
    leftLayout->addWidget(edCommand);

    // Hidden pop-up items: reachable only through their shortcuts, from anywhere inside the pages.
    // The pop-up itself never opens; the actions stay "visible" because the toolkit switches
    // off the shortcuts of hidden actions.
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Clearterminal1 = addItem(PopupMenu1, "Clearterminal1", tr("Clear terminal"));
    Copyall1 = addItem(PopupMenu1, "Copyall1", tr("Copy all"));
    Enableterminal1 = addItem(PopupMenu1, "Enableterminal1", tr("Enable terminal"));
    Clearterminal1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    Copyall1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    Enableterminal1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    // Attached to PageControl1 with this context, the keys fire only while focus is inside the
    // pages.
    for (QAction* a : {Clearterminal1, Copyall1, Enableterminal1}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PageControl1->addAction(a);
    }
    connect(Clearterminal1, &QAction::triggered, this, &TfrmMain::btnClearClick);
    connect(Copyall1, &QAction::triggered, this, &TfrmMain::Copyall1Click);
    connect(Enableterminal1, &QAction::triggered, this, &TfrmMain::Enableterminal1Click);
    for (QWidget* w : {static_cast<QWidget*>(edTerminal), static_cast<QWidget*>(edCommand)}) {
        w->setContextMenuPolicy(Qt::NoContextMenu);  // the pop-up's items are all hidden
    }
}

// Panels 0 and 1 are sized to the widest texts they will show. The progress bar is made hidden
// here and moved into panel 2 later by placeStatusProgressBar.
void TfrmMain::buildStatusBar() {
    StatusBar1 = named(new TStatusBar, "StatusBar1");
    StatusBar1->setPanelText(0, tr("Time:"));
    StatusBar1->setPanelText(1, tr("Altitude:"));
    // The read-out's longest texts keep the panels' places as they change: altitudes to a tenth,
    // rates in whole feet per minute.
    const QString altitude = QLocale().toString(-8888.8, 'f', 1);
    StatusBar1->fitPanel(0, {tr("Time:"), ChartReadout::TimePanelText(TimeText(39599, 1))});
    StatusBar1->fitPanel(1, {tr("Altitude:"), ChartReadout::AltitudePanelText(altitude, QStringLiteral("ft")),
                             ChartReadout::RatePanelText(QStringLiteral("-8888"), QStringLiteral("ft/min"))});
    // Parented to the window for now; placeStatusProgressBar gives it its place in the status bar.
    ProgressBar1 = named(new TBlockProgressBar(Qt::Horizontal, this), "ProgressBar1");
    ProgressBar1->setVisible(false);
}

void TfrmMain::placeStatusProgressBar() {
    // Into panel 2, so it shows whatever page is active.
    ProgressBar1->setParent(StatusBar1);
    // Placed 1 pixel past panels 0 and 1, 2 pixels down, 4 narrower than panel 2 and 3 shorter
    // than the bar. The geometry comes from the panel widths at the time of the call.
    ProgressBar1->setGeometry(StatusBar1->panelWidth(0) + StatusBar1->panelWidth(1) + 1, 2,
                              StatusBar1->panelWidth(2) - 4, StatusBar1->height() - 3);
}
