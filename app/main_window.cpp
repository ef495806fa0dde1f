#include "app/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/cursors.h"
#include "app/logtexts.h"
#include "app/portscannerwindow.h"
#include "app/screenfit.h"
#include "app/startpanel.h"
#include "app/statusbar.h"
#include "chart/chartappearance.h"
#include "chart/chartcontroller.h"
#include "chart/tlogchart.h"
#include "files/settings.h"
#include "link/devicelink.h"
#include "link/serialport.h"
#include "link/statusscanner.h"
#include "model/altitude.h"
#include "support/delay.h"
#include "support/fileversion.h"
#include "support/inifile.h"
#include "support/paths.h"
#include "support/textfiles.h"
#include "support/userprompts.h"
#include "support/website.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcirclebar.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/tled.h"
#include "widgets/ttabcontrol.h"

namespace {

constexpr int kLogNameMaxChars = 29;
QString notConnectedHint() { return TfrmMain::tr("Device is not connected."); }
QString portNotOpenText() {
    return TfrmMain::tr(
        "Serial port has to be open. Please select\r\nthe serial port which has VUMA device connected\r\nand "
        "open it (Terminal tab).");
}

// The commands that follow the device: enabled when it answers, disabled when it is gone.
const char* const kDeviceCommands[] = {
    "btnReadLog",       "btnReadLogStart", "lbReadLog", "lbReadLogSh",     "btnClearLog",
    "btnClearLogStart", "lbReset",         "lbResetSh", "btnDeviceConfig", "btnDeviceConfigStart",
    "lbConfig",         "lbConfigSh",      "miRead",    "miClear",         "miConf",
    "miResetTimer",
};
const char* const kPortOpenedEnables[] = {
    "btnReadLog", "btnClearLog", "btnDeviceConfig", "btnFlash",
    "btnVerify",  "miFlash",     "miVerify",        "btnDeviceRestart",
};
const char* const kFirmwareCommands[] = {"btnFlash", "btnVerify", "miFlash", "miVerify"};
const char* const kStartupWithoutPortDisables[] = {
    "btnReadLog",       "btnReadLogStart", "lbReadLog", "lbReadLogSh",     "btnClearLog",
    "btnClearLogStart", "lbReset",         "lbResetSh", "btnDeviceConfig", "btnDeviceConfigStart",
    "lbConfig",         "lbConfigSh",      "btnFlash",  "btnVerify",       "btnDeviceRestart",
};
const char* const kPortSelection[] = {"cbPort", "lbPort"};

}  // namespace

// The icons live in the widget library, which is static: its resources must be registered
// by hand before the first icon is loaded.
static void InitResources() { Q_INIT_RESOURCE(resources); }

TfrmMain::TfrmMain(Clock& clock, SerialPortProvider& ports, UserPrompts& prompts,
                   const QStringList& commandLine, const Options& options, QWidget* parent)
    : QMainWindow(parent),
      m_clock(clock),
      m_ports(ports),
      m_prompts(prompts),
      m_commandLine(commandLine),
      m_rememberPort(options.rememberPort),
      m_devicePort(options.devicePort) {
    InitResources();
    m_link = std::make_unique<DeviceLink>(clock, ports, *this);
    setObjectName(QStringLiteral("frmMain"));
    setAcceptDrops(true);  // a log file or a picture dropped from the desktop
    setCaption(tr("Altitude Logger"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo_small.svg")));
    // Below this the tool bar captions and the live values overlap.
    setMinimumSize(900, 600);

    buildMenus();
    buildToolBar();
    buildMeasurementStrip();
    buildPages();
    buildStatusBar();
    buildLogbookCommands();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* topStrip = new QWidget;
    topStrip->setFixedHeight(61);
    auto* topLayout = new QHBoxLayout(topStrip);
    topLayout->setContentsMargins(0, 0, 4, 0);
    topLayout->addWidget(ToolBar1, 1);
    topLayout->addWidget(Image1);
    topStrip->installEventFilter(this);  // its width decides what the tool bar shows
    layout->addWidget(topStrip);
    layout->addWidget(GroupBox1);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(StatusBar1);
    setCentralWidget(central);

    // Start-up, in the program's fixed order.
    RegisterSplitCursor();
    buildChartController();
    m_chart->InitChart();
    placeStatusProgressBar();
    const QStringList portNames = m_link->ListComPorts();
    cbPort->addItems(portNames);
    cbPort->setCurrentIndex(portNames.isEmpty() ? -1 : 0);
    SettingsFolder = ::SettingsFolder();
    ForceFolder(SettingsFolder);
    ReadSettings(options.settings ? *options.settings : IniFile::load(SettingsFilePath()));
    std::unique_ptr<SerialPort> port = ScanForDevice();
    if (!PortName.isEmpty()) {
        // Written when the scan found the device elsewhere (or nothing named it yet), not at
        // every start.
        if (m_rememberPort && (!m_portStored || PortName != m_storedPort))
            WriteIniText(SettingsFilePath(), QStringLiteral("main"), QStringLiteral("port"), PortName);
        SelectPort(PortName);
    }
    m_link->MeasPaused = false;
    if (!port) {
        ApplyCommandState(CommandState::StartupWithoutPort);
    } else {
        // The receive tick already runs during the wait, so the device's first answers and
        // status lines are picked up before the restart pulse.
        m_link->adoptPort(std::move(port));
        Delay(m_clock, 1000);
        m_link->RestartDevice();
        edTerminal->clear();
        setPortButtonCloses(true);
        cbPort->setEnabled(false);
        lbPort->setEnabled(false);
    }
    Config.Valid = 0;
    m_chart->ShowAutoStops = false;
    const QString build = tr("Build: %1").arg(FileVersionString(1));
    StatusBar1->fitPanel(3, {build});
    StatusBar1->setPanelText(3, build);
    lbMessurement->setMaxEditLength(kLogNameMaxChars);
    lbMessurement->setNameCheck(&LogNameProblem);
    // Told once the editor has closed: a box inside its commit would take the focus from it.
    connect(
        lbMessurement, &TColorListBox::renameRefused, this,
        [this](int, const QString& reason) { m_prompts.showMessage(reason); }, Qt::QueuedConnection);
    connectDocument();

    if (!m_commandLine.isEmpty()) {
        const QString& argument = m_commandLine.first();
        if (QFileInfo(argument).isFile()) {
            OpenedFromCommandLine = true;
            OpenLogFile(argument, false, true);
        } else if (!QFileInfo::exists(argument)) {
            // A mistyped name would otherwise open the window as if nothing had been asked.
            m_prompts.showMessage(tr("%1 cannot be found.").arg(argument));
        }
    }
    paStart->setGeometry(paChartArea->rect());
    paStart->show();
    TabControl1->hide();
}

TfrmMain::~TfrmMain() { Shutdown(); }

void TfrmMain::ReadSettings(const IniFile& ini) {
    if (!ini.loadError().isEmpty())
        m_prompts.showError(SettingsNotReadText(SettingsFilePath(), ini.loadError()));
    const MainSettings s = MainSettings::read(ini);
    resize(s.width, s.height);
    SetListWidth(s.listWidth);
    StartMaximized = s.maximized;
    PortName = s.port;
    m_storedPort = s.port;
    m_portStored = ini.hasKey(QStringLiteral("main"), QStringLiteral("port"));
    ScanPorts = s.scanPorts;
    PortAutoOpen = s.portAutoOpen;
    ApplyUnits(s.units);
    Language = s.language;
    ExportedHeights = s.exportHeights;
    SelectPort(PortName);
    // A value that is not among the items leaves the box without a selection.
    cbBaud->setCurrentIndex(cbBaud->findText(s.baudrate));
    cbParity->setCurrentIndex(cbParity->findText(s.parity));
    cbStopBit->setCurrentIndex(cbStopBit->findText(s.stopbit));
    RecentFileSlots.load(ini);
    RebuildRecentMenu();
}

void TfrmMain::SelectPort(const QString& name) {
    const int index = cbPort->findText(name);
    cbPort->setCurrentIndex(index);
    // A port that is not among the machine's ports leaves no item selected, but its name stays
    // in the field: it may be a path the user typed, or an adapter that is not plugged in yet.
    if (index < 0) cbPort->setEditText(name);
}

void TfrmMain::RebuildRecentMenu() {
    for (QAction* a : m_recentActions) {
        pmOpenFile->removeAction(a);
        miRecent->removeAction(a);
        a->deleteLater();
    }
    m_recentActions.clear();
    for (int slot : RecentFileSlots.availableSlots()) {
        const QString path = RecentFileSlots.slot(slot);
        // A "&" in a path is a character, not a keyboard accelerator.
        QAction* a = pmOpenFile->addAction(QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setData(slot);
        connect(a, &QAction::triggered, this, [this, path] {
            if (OpenReplacesList(path) && !SaveChangesFirst()) return;
            ShowCharts();
            OpenLogFile(path, false);
        });
        m_recentActions << a;
    }
    miRecent->addActions(m_recentActions);
    miRecent->setEnabled(!m_recentActions.isEmpty());
}

void TfrmMain::ShowRecentFilesMenu(const QPoint& at) {
    if (!pmRecentStart) {
        pmRecentStart = new QMenu(this);
        pmRecentStart->setObjectName(QStringLiteral("pmRecentStart"));
    }
    pmRecentStart->clear();
    // The drop-down's own items: the same commands, and a recent file opens the same way.
    pmRecentStart->addActions(m_recentActions);
    pmRecentStart->addSeparator();
    pmRecentStart->addAction(Openfile1);
    pmRecentStart->popup(at);
}

void TfrmMain::ApplyCommandState(CommandState state) {
    auto setEnabled = [this](const auto& names, bool enabled) {
        for (const char* name : names) {
            QObject* o = findChild<QObject*>(QString::fromLatin1(name));
            if (auto* w = qobject_cast<QWidget*>(o)) {
                w->setEnabled(enabled);
            } else if (auto* a = qobject_cast<QAction*>(o)) {
                // A hidden action reads as disabled whatever it was set to; keep the switch.
                a->setEnabled(enabled);
                a->setProperty("commandEnabled", enabled);
            }
        }
    };
    auto showAbsent = [this] {
        Led1->setOn(false);
        showLiveValuesUnknown();
        CircleBar1->setProgress(-1);
        CircleBar1->setToolTip(notConnectedHint());
        pbMemory->setPosition(0);
        pbMemory->setToolTip(notConnectedHint());
    };
    switch (state) {
        case CommandState::DevicePresent:
            setEnabled(kDeviceCommands, true);
            Led1->setOn(true);
            showMemoryGauge();
            break;
        case CommandState::DeviceAbsent:
            setEnabled(kDeviceCommands, false);
            showAbsent();
            break;
        case CommandState::PortOpened:
            setEnabled(kPortOpenedEnables, true);
            setEnabled(kPortSelection, false);
            setPortButtonCloses(true);
            break;
        case CommandState::PortClosed:
            setEnabled(kPortSelection, true);
            setEnabled(kFirmwareCommands, false);
            ApplyCommandState(CommandState::DeviceAbsent);
            setPortButtonCloses(false);
            break;
        case CommandState::StartupWithoutPort:
            setEnabled(kPortSelection, true);
            setEnabled(kStartupWithoutPortDisables, false);
            setPortButtonCloses(false);
            CircleBar1->setProgress(-1);
            CircleBar1->setToolTip(notConnectedHint());
            pbMemory->setPosition(0);
            pbMemory->setToolTip(notConnectedHint());
            break;
    }
}

void TfrmMain::showMemoryGauge() {
    const int percent = MemoryPercent(m_link->MemUsedBytes);
    CircleBar1->setProgress(percent);
    pbMemory->setPosition(percent);
}

void TfrmMain::SetDeviceConnected(bool connected) {
    ApplyCommandState(connected ? CommandState::DevicePresent : CommandState::DeviceAbsent);
}

void TfrmMain::SetDeviceName(const QString& name) {
    DeviceName = name;
    UpdateCaption();
}

void TfrmMain::UpdateCaption() {
    // The "*" after the file name: the list holds changes that are not saved.
    const QString star = LogsChanged() ? QStringLiteral("*") : QString();
    // Only the parts there are: no double space without a device, no empty brackets without a
    // file, and the "*" of logs that are in no file yet after the device's name.
    QString caption = tr("Altitude Logger");
    if (!DeviceName.isEmpty() || !FileName.isEmpty()) caption += QStringLiteral(" -");
    if (!DeviceName.isEmpty()) caption += QLatin1Char(' ') + DeviceName;
    if (!FileName.isEmpty()) {
        caption += QStringLiteral(" [") + QFileInfo(FileName).fileName() + star + QLatin1Char(']');
    } else if (!star.isEmpty()) {
        caption += QLatin1Char(' ') + star;
    }
    setCaption(caption);
}

void TfrmMain::setCaption(const QString& text) {
    m_caption = text;
    // Qt reads "[*]" as the place of its own modified mark; doubled, it shows as written.
    setWindowTitle(QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void TfrmMain::ShowCharts() {
    paStart->hide();
    TabControl1->setGeometry(paChartArea->rect());
    TabControl1->show();
}

void TfrmMain::ClearReadout() {
    for (int panel = 0; panel <= 2; ++panel) StatusBar1->setPanelText(panel, QString());
}

bool TfrmMain::IsCommandEnabled(const QString& name) const {
    QObject* o = findChild<QObject*>(name);
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    if (auto* a = qobject_cast<QAction*>(o)) {
        const QVariant state = a->property("commandEnabled");
        return state.isValid() ? state.toBool() : a->isEnabled();
    }
    return false;
}

QString TfrmMain::statusPanelText(int panel) const { return StatusBar1->panelText(panel); }

void TfrmMain::setStatusPanelText(int panel, const QString& text) { StatusBar1->setPanelText(panel, text); }

void TfrmMain::showDone(const QString& text) { StatusBar1->showMessage(2, text); }

void TfrmMain::FirstActivation() {
    if (FirstActivationDone) return;
    FirstActivationDone = true;
    if (StartMaximized) showMaximized();
    m_link->tmCurrMeas.start();
    if (OpenedFromCommandLine) ShowCharts();
}

void TfrmMain::PageControl1Change(int index) {
    if (index == 2 && edTerminal->isEnabled()) edTerminal->setFocus();
    ClearReadout();
}

void TfrmMain::Shutdown() {
    if (m_shutdownDone) return;
    m_shutdownDone = true;
    const QString iniPath = SettingsFilePath();
    IniFile ini = IniFile::load(iniPath);
    const QByteArray before = ini.toBytes();
    RecentFileSlots.store(ini);
    // The restored size, also when the window is maximised, so the next start can maximise
    // from a sensible normal size.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    ini.writeInt(QStringLiteral("main"), QStringLiteral("width"), normal.width());
    ini.writeInt(QStringLiteral("main"), QStringLiteral("height"), normal.height());
    ini.writeBool(QStringLiteral("main"), QStringLiteral("maximized"), isMaximized());
    // The list's width once the user has moved its edge; a file that never had the key keeps
    // its bytes while the width is the default.
    if (ini.hasKey(QStringLiteral("main"), QStringLiteral("listwidth")) ||
        ListWidth() != MainSettings().listWidth)
        ini.writeInt(QStringLiteral("main"), QStringLiteral("listwidth"), ListWidth());
    // Written only when something changed; a failure leaves the old file whole, and nothing
    // else depends on it.
    if (ini.toBytes() != before || !QFileInfo::exists(iniPath)) {
        ForceFolder(SettingsFolder);
        ini.save(iniPath);
    }

    const QString documents = DocumentsFolder();
    ForceFolder(documents);
    SaveStringToFile(documents + QStringLiteral("vuma_communication.log"),
                     CommunicationLogBytes(m_link->RxHistory));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Stopping half-way through a firmware write would leave the device without a program.
    if (m_firmwareBusy) {
        event->ignore();
        const QString text = tr("The firmware is being written; the window cannot be closed now.");
        StatusBar1->setPanelText(2, text);
        AppendTerminalLine(text);
        return;
    }
    // A termination signal closes without a question (and saves nothing); one that arrives while
    // the question is open ends it and closes all the same.
    if (!SaveChangesFirst() && !m_terminating) {
        event->ignore();
        return;
    }
    Shutdown();
    event->accept();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FirstActivationDone && !property("centred").toBool()) {
        setProperty("centred", true);
        FitOnScreen(*this, true);
        // Some platforms (offscreen, some window managers) never report an activation.
        QTimer::singleShot(0, this, &TfrmMain::FirstActivation);
    }
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FirstActivation();
    QMainWindow::changeEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_chart) m_chart->UpdatePlotWidth();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TrackBar1 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        lbBrightness->setVisible(event->type() == QEvent::ShowToParent);
    } else if (watched == paChartArea && event->type() == QEvent::Resize) {
        paStart->setGeometry(paChartArea->rect());
        TabControl1->setGeometry(paChartArea->rect());
    } else if (watched == ToolBar1->parentWidget() && event->type() == QEvent::Resize) {
        fitTopStrip();
    } else if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        QDesktopServices::openUrl(QUrl(MakerSiteAddress()));
    } else if (watched == Label8 && event->type() == QEvent::MouseButtonRelease) {
        Label8Click();
    } else if (watched == edNotes && event->type() == QEvent::ShortcutOverride) {
        // The notes editor would take Ctrl+Z and Ctrl+Y for its own (switched-off) history: they
        // are the window's undo and redo, which typing in the notes is a step of.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* a : {miUndo, miRedo}) {
            if (a->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    } else if (watched == edCommand && event->type() == QEvent::KeyPress) {
        if (edCommandKeyDown(static_cast<QKeyEvent*>(event))) return true;
    } else if (watched == edTerminal && event->type() == QEvent::KeyPress && edCommand->isEnabled()) {
        // A character typed into the display goes to the command line as if typed there.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            edCommand->setFocus();
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QApplication::sendEvent(edCommand, &copy);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::Label8Click() {
    // The altitude step of one hPa near sea level, a quick check of the pressure formula.
    const double step = PressureToAltitude(1000.0) - PressureToAltitude(1001.0);
    setCaption(QLocale().toString(step, 'g', 15));
}

void TfrmMain::Close1Click() { close(); }

void TfrmMain::btnClearClick() {
    edTerminal->clear();
    if (edCommand->isEnabled()) edCommand->setFocus();
}

void TfrmMain::Copyall1Click() {
    edTerminal->selectAll();
    edTerminal->copy();
}

void TfrmMain::Enableterminal1Click() {
    edTerminal->setEnabled(true);
    edCommand->setEnabled(true);
    edCommand->setPlaceholderText(tr("Type a command for the device and press Enter"));
    btnClear->setEnabled(true);
    edCommand->setFocus();
}

// The device commands need an open port; the menu keeps them on without one (as at a start
// without a port), so each says how to open one instead of failing in its own words.
void TfrmMain::miResetTimerClick() {
    if (!PortOpenOrTell()) return;
    // The device's running total cannot be brought back: asked first, No the default.
    if (!DestructiveConfirmBox(m_prompts, tr("Do you really want to set the device's total up time to zero?"),
                               tr("Reset"), tr("No"), tr("Reset total up time")))
        return;
    m_link->miResetTimerClick();
    if (m_link->isPortOpen()) showDone(tr("Total up time reset; the device restarts."));
}
void TfrmMain::btnDeviceRestartClick() {
    if (!PortOpenOrTell()) return;
    m_link->btnDeviceRestartClick();
    // The port can go while the pulse waits; its loss is told by the receive tick.
    if (m_link->isPortOpen()) showDone(tr("Device restarted."));
}
void TfrmMain::setPortButtonCloses(bool closes) {
    m_portButtonCloses = closes;
    btnOpen->setText(closes ? tr("Close") : tr("Open"));
}

void TfrmMain::btnOpenClick() {
    // What the button does is kept beside its caption, never read back from it: the caption is
    // in the user's language.
    if (!m_portButtonCloses) {
        cbPort->setEnabled(false);
        lbPort->setEnabled(false);
        const QString name = cbPort->currentText();
        const QString error = m_link->openPort(name);
        if (!error.isEmpty()) {
            cbPort->setEnabled(true);
            lbPort->setEnabled(true);
            m_prompts.showError(error);
            return;
        }
        PortName = name;
        if (m_rememberPort)
            WriteIniText(SettingsFilePath(), QStringLiteral("main"), QStringLiteral("port"), name);
        ApplyCommandState(CommandState::PortOpened);
    } else {
        cbPort->setEnabled(true);
        lbPort->setEnabled(true);
        m_link->closePort();
        ApplyCommandState(CommandState::PortClosed);
    }
}

std::unique_ptr<SerialPort> TfrmMain::ScanForDevice() {
    if (!m_devicePort.isEmpty()) {
        // The port is known: opened directly, whatever the user's scan settings are.
        QString name = m_devicePort;
        TfrmPortScanner scanner;
        auto port = ::ScanForDevice(m_clock, m_ports, PortScanSettings{false, true}, name, &scanner);
        PortName = name;
        return port;
    }
    if (!ScanPorts && !PortAutoOpen) return nullptr;
    TfrmPortScanner scanner;
    return ::ScanForDevice(m_clock, m_ports, PortScanSettings{ScanPorts, PortAutoOpen}, PortName, &scanner);
}

bool TfrmMain::PortOpenOrTell() {
    if (m_link->isPortOpen()) return true;
    m_prompts.showMessage(portNotOpenText());
    return false;
}

void TfrmMain::showMeasurement(const QString& temp, const QString& press, const QString& alt) {
    m_liveValuesStale = false;
    lbTemp->setText(LiveValueText(temp));
    lbPress->setText(LiveValueText(press));
    Q_UNUSED(alt);  // the device's metres (Link().MeasAlt), shown in the display unit
    lbAlt->setText(LiveAltitudeText(m_link->MeasAlt, DisplayUnits(Units)));
}

void TfrmMain::showLiveValuesUnknown() {
    // The last values the device sent are no longer what it measures.
    m_liveValuesStale = true;
    const QString unknown = QStringLiteral("--");
    lbTemp->setText(unknown);
    lbPress->setText(unknown);
    lbAlt->setText(unknown);
}

void TfrmMain::showUptime(const QString& text) { lbUptime->setText(text); }

void TfrmMain::showMemory(int percent, const QString& hint) {
    CircleBar1->setProgress(percent);
    CircleBar1->setToolTip(hint);
    pbMemory->setPosition(percent);
    pbMemory->setToolTip(hint);
}

void TfrmMain::appendTerminalText(const QString& text) {
    // Only the display's last line is laid out again, and no line is longer than
    // kTerminalLineChars, so a device that talks without pause costs little per chunk.
    const QString out = m_terminalLines.add(text, edTerminal->document()->lastBlock().length() - 1);
    QTextCursor cursor = edTerminal->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(out);
    edTerminal->setTextCursor(cursor);
    edTerminal->ensureCursorVisible();
}

void TfrmMain::connectionLost(const QString&, const QString& text) {
    ApplyCommandState(CommandState::PortClosed);
    StatusBar1->setPanelText(2, text);
    appendTerminalText(QStringLiteral("\r\n") + text + QStringLiteral("\r\n"));
}

bool TfrmMain::edCommandKeyDown(QKeyEvent* event) {
    m_link->noteTerminalActivity();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const QString problem = SendTerminalLine(*m_link, TerminalHistory, edCommand->text());
                !problem.isEmpty()) {
                m_prompts.showMessage(problem);  // the line stays, to be corrected
                return true;
            }
            edCommand->clear();
            return true;
        case Qt::Key_Up:
            if (const auto entry = TerminalHistory.up()) {
                edCommand->setText(*entry);
                edCommand->end(false);
            }
            return true;
        case Qt::Key_Down:
            edCommand->setText(TerminalHistory.down());
            edCommand->end(false);
            return true;
        default:
            return false;
    }
}
