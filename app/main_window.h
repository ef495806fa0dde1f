#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/recentfiles.h"
#include "files/fileformat.h"
#include "files/logexport.h"
#include "link/linkobserver.h"
#include "link/terminal.h"
#include "logbook/logbook.h"
#include "model/deviceconfig.h"
#include "model/logdocument.h"
#include "model/logmodel.h"
#include "support/inifile.h"
#include "support/language.h"
#include "support/units.h"

class ChartAppearance;
class ChartController;
class ChartReadout;
class Clock;
class DeviceLink;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QSplitter;
class QTabWidget;
class QToolButton;
class SerialPort;
class SerialPortProvider;
class TBlockProgressBar;
class TCircleBar;
class TColorListBox;
class TLed;
class TLogChart;
class TStartPanel;
class TStatusBar;
class TTabControl;
class TfrmFlightSummary;
class TfrmLogbook;
struct DownloadResult;
class UserPrompts;

/// The main window. It owns every piece of program state for the whole run: the device link,
/// the logs with their list, the chart, the current file and the recent files. Engines do the
/// work; the window shows their state and forwards the user's actions.
class TfrmMain : public QMainWindow, public LinkObserver {
    Q_OBJECT
public:
    /// The clock, the ports and the prompts are the program's seams: real in the program,
    /// virtual, simulated and scripted in tests. commandLine is the arguments after the program.
    struct Options {
        /// Store the port in use in the settings (off for the demo's simulated port).
        bool rememberPort = true;
        /// Open this port at start whatever the port-scan settings say (the demo's simulated
        /// device); empty: the settings decide.
        QString devicePort;
        /// The settings file as the program read it before the window (for its language); read
        /// here when not given, so start-up reads it once.
        std::optional<IniFile> settings;
    };
    TfrmMain(Clock& clock, SerialPortProvider& ports, UserPrompts& prompts, const QStringList& commandLine,
             const Options& options, QWidget* parent = nullptr);
    TfrmMain(Clock& clock, SerialPortProvider& ports, UserPrompts& prompts, const QStringList& commandLine)
        : TfrmMain(clock, ports, prompts, commandLine, Options{}) {}
    ~TfrmMain() override;

    /// The events that switch the commands on and off.
    enum class CommandState { DevicePresent, DeviceAbsent, PortOpened, PortClosed, StartupWithoutPort };
    void ApplyCommandState(CommandState state);
    /// Whether the named command is switched on (also for hidden menu items).
    bool IsCommandEnabled(const QString& name) const;

    void SetDeviceConnected(bool connected);
    void SetDeviceName(const QString& name);
    void UpdateCaption();
    void ShowCharts();
    void ClearReadout();

    /// Opens a log file as the File, Open command does (append: add to the loaded logs), then
    /// selects and draws the first log. False when the file could not be opened; the error has
    /// been shown and nothing changed.
    bool OpenLogFile(const QString& path, bool append);
    /// Saves all logs (".vul", ".vuc"), or exports (".csv", ".txt", ".xml") by the name's
    /// extension; filterIndex 4 makes the spreadsheet-style CSV. False after a shown error.
    bool SaveLogFileAs(const QString& path, int filterIndex);
    /// Adds a log at the end of the list with its name and colour.
    void AddLog(TMeas log, const QString& name);
    /// Open, Read logs and the logbook's Open: the list becomes these logs, unchanged since they
    /// came from fileName (empty: no file; origin then names them in the save question), with a
    /// new history, and the first is shown without the split lines of the chart before.
    void ReplaceLogs(TData logs, const QStringList& names, std::vector<LogSource> sources,
                     const QString& fileName, LogDocument::Origin origin, const QString& notes);
    /// The list texts, parallel to Logs.
    QStringList LogNames() const;
    ChartController& Chart() { return *m_chart; }
    ChartReadout& Readout() { return *m_readout; }

    /// Replaces the list by these logbook entries' logs, as File, Open replaces it. False when
    /// none could be read (the error has been shown), the user kept unsaved changes, or a
    /// firmware update runs.
    bool OpenLogbookLogs(const QList<qint64>& ids);

    /// Whether the list or the notes differ from what was last opened, read or saved (the
    /// document's history is not at its saved state).
    bool LogsChanged() const { return Document.isChanged(); }
    /// Before a command replaces the list, and before the window closes: while there are
    /// unsaved changes, asks "Save changes to ...?" (Save, Discard, Cancel). False when the
    /// command must stop: Cancel, or a save that did not happen.
    bool SaveChangesFirst();

    /// The log list's width, kept in the settings.
    void SetListWidth(int width);
    int ListWidth() const { return m_listWidth; }
    /// The text of the window caption as the desktop shows it.
    QString Caption() const { return m_caption; }

    /// Writes the settings and the communication log; runs once, when the window closes.
    void Shutdown();
    /// The firmware update of the Flash and Verify commands (verify only: nothing is written).
    void FlashFirmware(bool verifyOnly);
    /// Whether a firmware update runs; the window then refuses to close.
    bool FirmwareBusy() const { return m_firmwareBusy; }
    /// A termination request (a signal): closes the window now, once a firmware update ends, or
    /// once a running log download has stopped and listed what came.
    void RequestTermination();
    /// Appends one line to the terminal page.
    void AppendTerminalLine(const QString& line);

    // Altitude references and display units (main_window_altitude.cpp).
    /// Metres and m/s or feet and ft/min everywhere the window shows an altitude or a rate.
    UnitSystem Units = UnitSystem::Metric;
    void ApplyUnits(UnitSystem units);
    QAction* miSetAltitude = nullptr;
    QAction* miSetQnh = nullptr;
    QAction* miCorrectDrift = nullptr;
    QAction* miResetReference = nullptr;
    /// The selected log's altitude at the read-out cursor is the elevation asked for.
    void SetAltitudeClick();
    void SetQnhClick();
    /// Adds a drift-corrected copy of the selected log after it, and shows it.
    void CorrectDriftClick();
    void ResetReferenceClick();

    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text);

    // Program state shared by the window's parts.
    /// The open logs, their names, notes, file and history: the list, the chart, the notes page
    /// and the caption show it, and every edit goes through it.
    LogDocument Document;
    QString SettingsFolder;
    QString DeviceName;
    RecentFiles RecentFileSlots;
    QString& FileName = Document.fileNameStorage();
    bool ScanPorts = true;
    /// The language chosen in the settings ("vu.ini"); the texts follow it from the next start.
    LanguageChoice Language = LanguageChoice::Automatic;
    /// The heights the CSV, text and XML exports write (Settings, "vu.ini").
    ExportHeights ExportedHeights = ExportHeights::Shown;
    bool PortAutoOpen = true;
    QString PortName;
    bool StartMaximized = false;
    bool OpenedFromCommandLine = false;
    bool FirstActivationDone = false;
    TData& Logs = Document.logs();
    /// The device's configuration as last read, or the snapshot of the last opened file.
    DeviceConfig& Config = Document.config;
    /// The device link: the open port, the link mode, the receive history, the live measurement.
    DeviceLink& Link() { return *m_link; }
    CommandHistory TerminalHistory;

    // LinkObserver: what the device link shows.
    void setDeviceConnected(bool connected) override { SetDeviceConnected(connected); }
    void setDeviceName(const QString& name) override { SetDeviceName(name); }
    void showMeasurement(const QString& temp, const QString& press, const QString& alt) override;
    void showUptime(const QString& text) override;
    void showMemory(int percent, const QString& hint) override;
    void appendTerminalText(const QString& text) override;
    void connectionLost(const QString& portName, const QString& text) override;

    // Controls, named as the program names them (objectName is the same text).
    QMenu* miFile = nullptr;
    QMenu* miRecent = nullptr;  // File, Open recent
    QMenu* miEdit = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QMenu* miAction = nullptr;
    QMenu* miDevice = nullptr;
    QMenu* miLog = nullptr;
    QMenu* miHelp = nullptr;
    QAction* miOpen = nullptr;
    QAction* Appendfile2 = nullptr;
    QAction* miSave = nullptr;
    QAction* miSaveAs = nullptr;
    QAction* Savecurrentgraphs1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* miSettings = nullptr;  // File menu: the Settings button's dialog
    QAction* miQuit = nullptr;
    QAction* miRead = nullptr;
    QAction* miClear = nullptr;
    QAction* miConf = nullptr;
    QAction* miResetTimer = nullptr;
    QAction* miFlash = nullptr;
    QAction* miVerify = nullptr;
    QAction* miRestart = nullptr;
    QAction* Deletelog2 = nullptr;
    QAction* Splitlog1 = nullptr;
    QAction* Clearsplitlines2 = nullptr;
    QAction* Chagnechartcolor2 = nullptr;
    QAction* Changechartbackgroundcolor2 = nullptr;
    QAction* Backgroundimage2 = nullptr;
    QAction* Clearbackgroundimage2 = nullptr;
    QAction* miLockZoom2 = nullptr;
    QAction* miLine2 = nullptr;
    QAction* miPoint2 = nullptr;
    QAction* Flightsummary2 = nullptr;
    QAction* ChartHelp1 = nullptr;
    QAction* Checkforupdates1 = nullptr;
    QAction* miAbout = nullptr;

    QMenu* pmList = nullptr;
    QAction* Deletelog1 = nullptr;
    QAction* miSplit = nullptr;
    QAction* Clearsplitlines1 = nullptr;
    QAction* Chagnechartcolor1 = nullptr;
    QAction* Changechartbackgroundcolor1 = nullptr;
    QAction* Backgroundimage1 = nullptr;
    QAction* Clearbackgroundimage1 = nullptr;
    QAction* miLockZoom = nullptr;
    QAction* miLine = nullptr;
    QAction* miPoint = nullptr;
    QAction* Flightsummary1 = nullptr;
    QAction* AddToLogbook1 = nullptr;   // the list's pop-up: the selected log
    QAction* miAddToLogbook = nullptr;  // File menu: the logs of the list
    QAction* miLogbook = nullptr;

    QMenu* pmOpenFile = nullptr;  // the Open button's drop-down
    QAction* Openfile1 = nullptr;
    QAction* Appendfile1 = nullptr;
    QMenu* pmRecentStart = nullptr;  // the start panel's "Open a recently stored file"

    QWidget* ToolBar1 = nullptr;
    QToolButton* btnReadLog = nullptr;
    QToolButton* btnClearLog = nullptr;
    QToolButton* btnOpenFile = nullptr;
    QToolButton* btnSaveFile = nullptr;
    QToolButton* btnSaveAs = nullptr;
    QToolButton* btnSavePicture = nullptr;
    QToolButton* btnSettings = nullptr;
    QToolButton* btnDeviceConfig = nullptr;
    QToolButton* btnFlash = nullptr;
    QToolButton* btnVerify = nullptr;
    QToolButton* btnDeviceRestart = nullptr;
    QToolButton* btnLogbook = nullptr;
    QLabel* Image1 = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    TLed* Led1 = nullptr;
    QLabel* lbTemp = nullptr;
    QLabel* lbPress = nullptr;
    QLabel* lbAlt = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lbUptime = nullptr;
    QCheckBox* cbShowAutoStops = nullptr;
    QSlider* tbChartZoom = nullptr;
    TCircleBar* CircleBar1 = nullptr;

    QTabWidget* PageControl1 = nullptr;
    TColorListBox* lbMessurement = nullptr;
    TBlockProgressBar* pbMemory = nullptr;
    QSplitter* splCharts = nullptr;  // the log list beside the chart area
    QWidget* paChartArea = nullptr;  // right side of the Charts page
    TStartPanel* paStart = nullptr;
    TTabControl* TabControl1 = nullptr;
    TLogChart* chartGlobal = nullptr;
    QSlider* TrackBar1 = nullptr;    // brightness of the background picture, in the tab row
    QLabel* lbBrightness = nullptr;  // its label, shown with it
    QScrollBar* ScrollBar1 = nullptr;
    QPlainTextEdit* edNotes = nullptr;

    QPlainTextEdit* edTerminal = nullptr;
    QLineEdit* edCommand = nullptr;
    QLabel* lbPort = nullptr;
    QComboBox* cbPort = nullptr;
    QLabel* lbBaud = nullptr;
    QComboBox* cbBaud = nullptr;
    QLabel* lbParity = nullptr;
    QComboBox* cbParity = nullptr;
    QLabel* lbStopBit = nullptr;
    QComboBox* cbStopBit = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnClear = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Clearterminal1 = nullptr;
    QAction* Copyall1 = nullptr;
    QAction* Enableterminal1 = nullptr;

    TStatusBar* StatusBar1 = nullptr;
    TBlockProgressBar* ProgressBar1 = nullptr;

public Q_SLOTS:
    // Handlers that later work fills in; each is the action of the control it is named after.
    void btnReadLogClick();
    void btnClearLogClick();
    void btnDeviceConfigClick();
    void miResetTimerClick();
    void btnFlashClick();
    void btnDeviceRestartClick();
    void btnSettingsClick();
    void miOpenClick(bool append = false);
    void miSaveClick();
    void miSaveAsClick();
    void Savecurrentgraphs1Click();
    void Close1Click();
    /// Opens the chart's table of gestures and keys, or brings it to the front.
    void ChartHelpClick();
    void Checkforupdates1Click();
    void miAboutClick();
    void btnOpenClick();
    void btnClearClick();
    void Copyall1Click();
    void Enableterminal1Click();
    void Label8Click();
    /// The log list: a left click or a key that moves the selection draws the selected log
    /// (when it is not the one shown) and clears the split lines; a right click selects and
    /// draws the log under the mouse and keeps them; the pop-up needs a selected log.
    void lbMessurementClick();
    void lbMessurementMouseDown(int row);
    void lbMessurementContextPopup(const QPoint& pos);
    /// Opens the flight summary of the selected log, or brings it to the front.
    void FlightsummaryClick();
    /// Opens the logbook window, or brings it to the front.
    void LogbookClick();
    /// Adds the logs of the list (File menu) or the selected one (pop-up) to the logbook, found
    /// in the current file on disk.
    void AddToLogbookClick();
    void AddSelectedToLogbookClick();
    // Log list editing and the chart's looks.
    void Deletelog1Click();
    void Splitlog1Click();
    void Clearsplitlines1Click();
    void Chagnechartcolor1Click();
    void Changechartbackgroundcolor1Click();
    void ToolButton12Click();
    void Clearbackgroundimage1Click();
    void TrackBar1Change(int position);
    /// A picture chosen (or dropped) for log i's background: a path the log file cannot keep is
    /// refused with the reason, one that cannot be shown is told.
    void SetBackgroundPicture(int i, const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// Files dropped on the window: a log file opens (after the question about unsaved
    /// changes), a CSV or GPS recording is added, a picture dropped on the chart becomes the
    /// shown log's background.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The port button's caption and what a click on it does: close the port, or open one.
    void setPortButtonCloses(bool closes);
    void buildMenus();
    void buildToolBar();
    void fitTopStrip();
    void setToolBarStyle(Qt::ToolButtonStyle style);
    void buildMeasurementStrip();
    void buildPages();
    void buildChartsPage(QWidget* page);
    void buildTerminalPage(QWidget* page);
    void buildStatusBar();
    void buildLogbookCommands();
    void buildAltitudeCommands();
    /// The log's reference changed: it is drawn again (keeping the view) and summed up again.
    void referenceChanged(int index);
    QString liveAltitudeText() const;
    /// The logbook, opened (and built from the archive) on first use; null when it is off.
    /// quiet: do not repeat why it is off (a download tells it once).
    Logbook* OpenedLogbook(bool quiet);
    /// A finished download joins the logbook.
    void LogbookAddDownload(const DownloadResult& result);
    void addListLogsToLogbook(const QList<int>& rows);
    void placeStatusProgressBar();
    /// OpenLogFile; nameTheFile: its error box names the file (one not chosen in a dialog).
    bool OpenLogFile(const QString& path, bool append, bool nameTheFile);
    /// The device's live values while it does not answer: unknown, not its last ones.
    void showLiveValuesUnknown();
    /// Selects and draws the first log of the list, without the split lines of the chart before.
    void ShowFirstLog();
    /// Mnemonics and shortcuts of the menus.
    void assignMenuKeys();
    /// Sets the caption; the toolkit's "[*]" placeholder is escaped, so the text shows as it is.
    void setCaption(const QString& text);
    /// The list, the notes and the chart follow the document's changes.
    void connectDocument();
    void documentReset();
    void documentLogsInserted(int first, int count);
    void documentLogsRemoved(int first, int count);
    void documentLogChanged(int index, LogAspect aspect);
    void documentSelectionChanged(int index);
    /// "Save changes to <file>?", or to what the list holds without a file.
    QString SaveChangesQuestion() const;
    /// Whether opening this path replaces the list (a log file; an import adds to it).
    static bool OpenReplacesList(const QString& path);
    /// Says in the status bar what a command did, for a few seconds.
    void showDone(const QString& text);
    void ReadSettings(const IniFile& ini);
    void SelectPort(const QString& name);
    void RebuildRecentMenu();
    /// The recent files and "Open file ..." in a pop-up at a point of the screen.
    void ShowRecentFilesMenu(const QPoint& at);
    void AddRecentFile(const QString& path);
    /// Before saving names (and the notes) in Windows-1250: true when they can all be stored,
    /// or when the user agreed to have what cannot replaced by "?" (in the window too).
    bool StorableTextsOrAgreed(bool withNotes);
    void buildChartController();
    void connectChartTools();
    void showBackgroundPicture(const TMeas& log);
    int validSelection() const;
    void updateLogMenuChecks(const TMeas& log);
    bool loadChartBackground(const TMeas& log);
    QString chartGlobalGetAxisLabel(double value) const;
    void showProgress(qint64 done, qint64 total);
    void FirstActivation();
    void PageControl1Change(int index);
    void showMemoryGauge();
    std::unique_ptr<SerialPort> ScanForDevice();
    /// True when a port is open; otherwise tells the user how to open one.
    bool PortOpenOrTell();
    bool edCommandKeyDown(QKeyEvent* event);

    Clock& m_clock;
    SerialPortProvider& m_ports;
    UserPrompts& m_prompts;
    QStringList m_commandLine;
    bool m_shutdownDone = false;
    QString m_caption;
    /// The port the settings named at start: written back only when it changes.
    QString m_storedPort;
    bool m_portStored = false;
    /// The device stopped answering since its last live values.
    bool m_liveValuesStale = false;
    int m_toolBarCaptionsWidth = 0;  // the tool bar with its captions, as last measured
    bool m_terminating = false;      // a termination signal: close without asking
    int m_listWidth = 0;
    QPointer<QWidget> m_chartHelp;
    QList<QAction*> m_recentActions;
    std::unique_ptr<DeviceLink> m_link;
    TerminalLines m_terminalLines;  // line ends and long lines of the terminal display
    bool m_rememberPort = true;
    bool m_portButtonCloses = false;  // btnOpen reads "Close"
    QString m_devicePort;
    bool m_configCycleRunning = false;
    ChartController* m_chart = nullptr;
    QPointer<TfrmFlightSummary> m_flightSummary;
    std::unique_ptr<Logbook> m_logbook;
    QString m_logbookOffReason;  // why the logbook is off for this run
    QPointer<TfrmLogbook> m_logbookWindow;
    ChartReadout* m_readout = nullptr;
    mutable std::pair<const TLogSample*, size_t> m_autoStopsKey{nullptr, 0};
    mutable bool m_logHasAutoStops = false;
    std::unique_ptr<ChartAppearance> m_appearance;
    QString m_pictureProblem;  // why the shown log's picture could not be shown, if it could not
    SaveNameRule m_saveNameRule;
    bool m_firmwareBusy = false;
    bool m_closeAfterFirmware = false;
    bool m_downloadRunning = false;
    bool m_stopDownload = false;  // a termination request ends the running download
};
