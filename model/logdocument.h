#pragma once

// The open logs as one document: the logs with their names and where each came from, the notes,
// the device configuration that came with them, the file they are kept in, the split lines
// placed on the chart and the selected log. Every edit is one command on an undo history whose
// clean state is "saved", so the window, the chart, the notes page and the caption only show the
// document and no command can forget to mark a change. vuma-cli edits logs through the same
// operations (without showing the history).
//
// QUndoStack lives in QtGui in Qt 6; it needs no display, so the document stays usable where no
// window is (vuma-cli, the engine tests).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <optional>
#include <vector>

#include "model/deviceconfig.h"
#include "model/logmodel.h"

/// Where a log of the list came from.
struct LogSource {
    enum class Kind { Unknown, Download, File, Logbook, Import, Piece, Copy };
    Kind kind = Kind::Unknown;
    /// The file it was read from (a file, an import), or the name of the log it was cut from or
    /// corrected from (a piece, a copy).
    QString from;
};

/// The part of a log an edit changed, for the views to redraw what they show of it.
enum class LogAspect { Name, ChartColor, BackColor, Picture, Brightness, Reference, ZoomLock, ChartType };

class LogDocument : public QObject {
    Q_OBJECT
public:
    /// Where the list as a whole came from: the save question names it when there is no file.
    enum class Origin { None, File, Download, Logbook };

    explicit LogDocument(QObject* parent = nullptr);
    ~LogDocument() override;

    // What the document holds. The chart writes a log's view fields (zoom, visible range, the
    // ranges it computed) in place; everything else changes through the operations below.
    TData& logs() { return m_logs; }
    const TData& logs() const { return m_logs; }
    int count() const { return int(m_logs.size()); }
    const QStringList& names() const { return m_names; }
    QString name(int i) const { return m_names.value(i); }
    const LogSource& source(int i) const { return m_sources[size_t(i)]; }
    const QString& notes() const { return m_notes; }
    const QString& fileName() const { return m_fileName; }
    /// The window's FileName field is this string (tests and commands set it as they always
    /// have); setFileName announces a change.
    QString& fileNameStorage() { return m_fileName; }
    Origin origin() const { return m_origin; }
    DeviceConfig config;
    /// The selected log, -1 for none. The list tells it (quietly); an edit, its undo and its redo
    /// select the log they changed and announce it (selectionChanged), so the user sees it.
    int selection() const { return m_selection; }
    void setSelection(int index);
    /// The split lines on the chart, in sample positions, as placed (not sorted).
    const std::vector<double>& splitLines() const { return m_splitLines; }
    void setSplitLines(std::vector<double> positions);

    /// The list becomes these logs, as they are in fileName (empty: in no file): Open, Read logs
    /// and the logbook's Open. Split lines and history are cleared, the first log is selected,
    /// and the document is unchanged.
    void replace(TData logs, QStringList names, std::vector<LogSource> sources, const QString& fileName,
                 Origin origin, const QString& notes);
    /// Adds a log at the end without an undo step (building a list; not an edit of the user's).
    void appendUnrecorded(TMeas log, const QString& name, LogSource source = {});

    // Edits, each one step of the history. Indexes outside the list are ignored.
    void rename(int i, const QString& name);
    void remove(int i);
    /// Cuts log i at the split lines (see SplitLog) and puts the pieces after it; the split lines
    /// go. Nothing happens without a log i.
    void split(int i);
    /// Adds logs at the end: an appended file or an imported CSV (text names the step), and shows
    /// the first log. An appended file brings its notes and device configuration along (given
    /// here: the same step).
    struct Carried {
        QString notes;
        DeviceConfig config;
    };
    void append(TData logs, QStringList names, std::vector<LogSource> sources, const QString& text,
                std::optional<Carried> carried = std::nullopt);
    /// Puts a log in right after log i (a drift-corrected copy) and selects it.
    void insertAfter(int i, TMeas log, const QString& name, LogSource source, const QString& text);
    void setChartColor(int i, TColor color);
    void setBackColor(int i, TColor color);
    /// The background picture and its brightness; an empty path clears the picture.
    void setPicture(int i, const QString& path, int level);
    /// Consecutive brightness steps of one log are one step of the history (a slider's drag).
    void setBrightness(int i, int level);
    /// The stored base altitude (a reference set, from a QNH, or reset to the lowest point).
    void setReference(int i, double baseAlt, const QString& text);
    void setLockZoom(int i, bool locked);
    void setChartType(int i, quint8 type);
    /// Typing in the notes: consecutive changes are one step.
    void setNotes(const QString& notes);
    /// Names and notes as a log file stores them (characters outside its code page replaced).
    void replaceTexts(QStringList names, const QString& notes, const QString& text);

    /// The history of the edits; its clean state is the saved state.
    QUndoStack& history() { return m_history; }
    /// The list or the notes differ from what was last opened, read or saved.
    bool isChanged() const { return !m_history.isClean(); }
    /// The list is what fileName holds now (a save); the history stays.
    void markSaved(const QString& fileName);
    /// The file name changes without the list being saved there (an export keeps it; a download
    /// clears it).
    void setFileName(const QString& fileName, Origin origin);

Q_SIGNALS:
    /// The whole list changed (replace): every view starts again.
    void reset();
    void logsInserted(int first, int count);
    void logsRemoved(int first, int count);
    void logChanged(int index, LogAspect aspect);
    void notesChanged();
    void selectionChanged(int index);
    void splitLinesChanged();
    /// isChanged() flipped.
    void changedChanged(bool changed);
    void fileNameChanged();

private:
    friend class LogDocumentCommands;
    // What the commands call: the raw changes, each announced.
    void insertLogs(int at, const TData& logs, const QStringList& names,
                    const std::vector<LogSource>& sources);
    void removeLogs(int at, int count);
    void setNameRaw(int i, const QString& name);
    void setNotesRaw(const QString& notes);
    void select(int index);
    bool valid(int i) const { return i >= 0 && i < count(); }

    TData m_logs;
    QStringList m_names;
    std::vector<LogSource> m_sources;
    QString m_notes;
    QString m_fileName;
    Origin m_origin = Origin::None;
    int m_selection = -1;
    std::vector<double> m_splitLines;
    QUndoStack m_history;
};
