/*
 * Keeps the logs, their names and their sources as three parallel lists, and routes every user
 * edit through a QUndoCommand pushed on m_history. QUndoStack::push runs redo() at once, so each
 * public edit only builds a command. The command's redo and undo call the private raw changes
 * (insertLogs, removeLogs, setNameRaw, setNotesRaw), and those emit the signals the views follow;
 * Look commands write a LogLook snapshot into the log and emit logChanged themselves. The stack's
 * clean flag drives changedChanged, and replace clears the history so a freshly loaded list counts
 * as unchanged.
 */
#include "model/logdocument.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include "model/logsplit.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogDocument)
};

// Ids of the steps whose runs merge into one: a slider's drag, typing in the notes.
constexpr int kBrightnessId = 1;
constexpr int kNotesId = 2;

// The fields of a log its edits change, kept before and after each step.
struct LogLook {
    TColor chartColor = 0;
    TColor backColor = 0;
    QString imageFile;
    qint32 imageLevel = 0;
    quint8 lockZoom = 0;
    quint8 chartType = 0;
    double baseAlt = 0;

    // Brace initialisation fills the fields in declaration order, so the order of this list must
    // match the fields above.
    static LogLook of(const TMeas& log) {
        return {log.ChartColor, log.BackColor, log.ImageFile, log.ImageLevel,
                log.LockZoom,   log.ChartType, log.BaseAlt};
    }
    void put(TMeas& log) const {
        log.ChartColor = chartColor;
        log.BackColor = backColor;
        log.ImageFile = imageFile;
        log.ImageLevel = imageLevel;
        log.LockZoom = lockZoom;
        log.ChartType = chartType;
        log.BaseAlt = baseAlt;
    }
    // Lets every setter skip the push when the edited snapshot equals the current one; baseAlt is
    // compared exactly as a double.
    bool operator==(const LogLook& o) const {
        return chartColor == o.chartColor && backColor == o.backColor && imageFile == o.imageFile &&
               imageLevel == o.imageLevel && lockZoom == o.lockZoom && chartType == o.chartType &&
               baseAlt == o.baseAlt;
    }
};

}  // namespace

/// The steps of the history. Each selects the log it changed, on redo and on undo, so the user
/// sees what was done or taken back.
class LogDocumentCommands {
public:
    class Rename : public QUndoCommand {
    public:
        Rename(LogDocument& doc, int i, QString before, QString after)
            : m_doc(doc), m_i(i), m_before(std::move(before)), m_after(std::move(after)) {
            // The step's text names the log by its name before the rename.
            setText(Texts::tr("Rename %1").arg(m_before));
        }
        void redo() override { apply(m_after); }
        void undo() override { apply(m_before); }

    private:
        // setNameRaw emits logChanged only when the name really differs, but select always emits
        // selectionChanged.
        void apply(const QString& name) {
            m_doc.setNameRaw(m_i, name);
            m_doc.select(m_i);
        }
        LogDocument& m_doc;
        int m_i;
        QString m_before, m_after;
    };

    // Takes logs out of the list (delete) or puts them in (split pieces, a corrected copy, an
    // appended file, an import); the one undoes the other.
    class Insert : public QUndoCommand {
    public:
        // at is the index the logs go in at; selectAfter and selectBefore are the selections after
        // redo and after undo; a non-empty splitLinesBefore makes the step clear the split lines
        // on redo and give them back on undo.
        Insert(LogDocument& doc, int at, TData logs, QStringList names, std::vector<LogSource> sources,
               int selectAfter, int selectBefore, std::vector<double> splitLinesBefore = {})
            : m_doc(doc),
              m_at(at),
              m_logs(std::move(logs)),
              m_names(std::move(names)),
              m_sources(std::move(sources)),
              m_selectAfter(selectAfter),
              m_selectBefore(selectBefore),
              m_splitLinesBefore(std::move(splitLinesBefore)) {}
        // insertLogs shifts m_selection past the new logs, then select sets the selection to
        // selectAfter in any case.
        void redo() override {
            m_doc.insertLogs(m_at, m_logs, m_names, m_sources);
            if (!m_splitLinesBefore.empty()) m_doc.setSplitLines({});
            if (m_after) carry(*m_after);
            m_doc.select(m_selectAfter);
        }
        // Removes as many logs as redo inserted, from the same index, so it relies on the list at
        // that index being as redo left it.
        void undo() override {
            m_doc.removeLogs(m_at, int(m_logs.size()));
            if (!m_splitLinesBefore.empty()) m_doc.setSplitLines(m_splitLinesBefore);
            if (m_before) carry(*m_before);
            m_doc.select(m_selectBefore);
        }
        /// The notes and configuration an appended file brings; the step puts back the old ones.
        void setCarried(LogDocument::Carried before, LogDocument::Carried after) {
            m_before = std::move(before);
            m_after = std::move(after);
        }

    private:
        LogDocument& m_doc;
        int m_at;
        TData m_logs;
        QStringList m_names;
        std::vector<LogSource> m_sources;
        int m_selectAfter, m_selectBefore;
        std::vector<double> m_splitLinesBefore;
        std::optional<LogDocument::Carried> m_before, m_after;

        // config is assigned directly and emits nothing; only the notes announce their change,
        // through setNotesRaw.
        void carry(const LogDocument::Carried& c) {
            m_doc.config = c.config;
            m_doc.setNotesRaw(c.notes);
        }
    };

    class Remove : public QUndoCommand {
    public:
        // The log, its name and its source are copied here, before the push runs redo and removes
        // them, so that undo can put the same values back at index i.
        Remove(LogDocument& doc, int i)
            : m_doc(doc),
              m_i(i),
              m_log(doc.m_logs[i]),
              m_name(doc.m_names[i]),
              m_source(doc.m_sources[size_t(i)]) {
            setText(Texts::tr("Delete %1").arg(m_name));
        }
        void redo() override {
            m_doc.removeLogs(m_i, 1);
            // The next log, or the first when the last one went.
            m_doc.select(m_i < m_doc.count() ? m_i : (m_doc.count() > 0 ? 0 : -1));
        }
        void undo() override {
            m_doc.insertLogs(m_i, TData{m_log}, QStringList{m_name}, {m_source});
            m_doc.select(m_i);
        }

    private:
        LogDocument& m_doc;
        int m_i;
        TMeas m_log;
        QString m_name;
        LogSource m_source;
    };

    class Look : public QUndoCommand {
    public:
        Look(LogDocument& doc, int i, LogLook before, LogLook after, LogAspect aspect, const QString& text,
             int mergeId = -1)
            : m_doc(doc),
              m_i(i),
              m_before(std::move(before)),
              m_after(std::move(after)),
              m_aspect(aspect),
              m_mergeId(mergeId) {
            setText(text);
        }
        void redo() override { apply(m_after); }
        void undo() override { apply(m_before); }
        int id() const override { return m_mergeId; }
        // The stack calls this only for a pushed step with the same id, and within this file only
        // brightness steps use kBrightnessId, so the cast meets another Look. A step on another
        // log is refused and becomes a step of its own; a merged step keeps its first before
        // snapshot, its aspect and its text, and takes the latest after.
        bool mergeWith(const QUndoCommand* other) override {
            const auto* next = static_cast<const Look*>(other);
            if (next->m_i != m_i) return false;
            m_after = next->m_after;
            return true;
        }

    private:
        // Writes all seven fields, not just the edited one, so undo returns each of them to the
        // before snapshot; logChanged is emitted with the step's aspect every time.
        void apply(const LogLook& look) {
            look.put(m_doc.m_logs[m_i]);
            m_doc.select(m_i);
            Q_EMIT m_doc.logChanged(m_i, m_aspect);
        }
        LogDocument& m_doc;
        int m_i;
        LogLook m_before, m_after;
        LogAspect m_aspect;
        int m_mergeId;
    };

    class Notes : public QUndoCommand {
    public:
        Notes(LogDocument& doc, QString before, QString after)
            : m_doc(doc), m_before(std::move(before)), m_after(std::move(after)) {
            setText(Texts::tr("Notes"));
        }
        void redo() override { m_doc.setNotesRaw(m_after); }
        void undo() override { m_doc.setNotesRaw(m_before); }
        int id() const override { return kNotesId; }
        // Every Notes step has kNotesId, so consecutive typing merges into one step that keeps the
        // earliest text as its before.
        bool mergeWith(const QUndoCommand* other) override {
            m_after = static_cast<const Notes*>(other)->m_after;
            return true;
        }

    private:
        LogDocument& m_doc;
        QString m_before, m_after;
    };

    class ReplaceTexts : public QUndoCommand {
    public:
        // All names and the notes are snapshotted now, so undo restores the whole set as it was
        // when the step was pushed.
        ReplaceTexts(LogDocument& doc, QStringList names, QString notes, const QString& text)
            : m_doc(doc),
              m_beforeNames(doc.m_names),
              m_afterNames(std::move(names)),
              m_beforeNotes(doc.m_notes),
              m_afterNotes(std::move(notes)) {
            setText(text);
        }
        void redo() override { apply(m_afterNames, m_afterNotes); }
        void undo() override { apply(m_beforeNames, m_beforeNotes); }

    private:
        // Names past the current count are skipped; setNameRaw emits only for the names that
        // actually change.
        void apply(const QStringList& names, const QString& notes) {
            for (int i = 0; i < names.size() && i < m_doc.count(); ++i) m_doc.setNameRaw(i, names[i]);
            m_doc.setNotesRaw(notes);
        }
        LogDocument& m_doc;
        QStringList m_beforeNames, m_afterNames;
        QString m_beforeNotes, m_afterNotes;
    };
};

// isChanged() is the negation of the stack's clean flag, so each flip of cleanChanged is passed on
// inverted.
LogDocument::LogDocument(QObject* parent) : QObject(parent) {
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT changedChanged(!clean); });
}

LogDocument::~LogDocument() {
    // The history's destructor announces a clean state; nothing that watches is whole by then.
    m_history.disconnect(this);
}

// Quiet: an index outside the list becomes -1, and no signal is sent.
void LogDocument::setSelection(int index) { m_selection = valid(index) ? index : -1; }

void LogDocument::select(int index) {
    setSelection(index);
    Q_EMIT selectionChanged(m_selection);
}

// The vectors are compared element by element in order, so the same positions placed in another
// order still count as a change.
void LogDocument::setSplitLines(std::vector<double> positions) {
    if (positions == m_splitLines) return;
    m_splitLines = std::move(positions);
    Q_EMIT splitLinesChanged();
}

void LogDocument::replace(TData logs, QStringList names, std::vector<LogSource> sources,
                          const QString& fileName, Origin origin, const QString& notes) {
    m_history.clear();  // clean again (and told, when it was not)
    m_logs = std::move(logs);
    // Names and sources are padded with empty entries or cut to the number of logs, so that the
    // three lists stay parallel.
    names.resize(m_logs.size());
    m_names = std::move(names);
    sources.resize(m_logs.size());
    m_sources = std::move(sources);
    m_notes = notes;
    m_fileName = fileName;
    m_origin = origin;
    m_splitLines.clear();
    // The first log is selected directly, without selectionChanged; reset tells the views that
    // everything changed.
    m_selection = m_logs.isEmpty() ? -1 : 0;
    Q_EMIT reset();
    Q_EMIT fileNameChanged();
}

// No step goes on the history, so isChanged() stays as it was.
void LogDocument::appendUnrecorded(TMeas log, const QString& name, LogSource source) {
    insertLogs(count(), TData{std::move(log)}, QStringList{name}, {std::move(source)});
}

// Inserts the logs one by one at at+k, keeping their order; a missing name becomes an empty string
// through QStringList::value, and a missing source becomes a default LogSource. at is not checked:
// every use in this file passes a value from 0 to count().
void LogDocument::insertLogs(int at, const TData& logs, const QStringList& names,
                             const std::vector<LogSource>& sources) {
    if (logs.isEmpty()) return;
    for (qsizetype k = 0; k < logs.size(); ++k) {
        m_logs.insert(at + k, logs[k]);
        m_names.insert(at + k, names.value(k));
        m_sources.insert(m_sources.begin() + at + k,
                         k < qsizetype(sources.size()) ? sources[size_t(k)] : LogSource());
    }
    // With selection 3, inserting two logs at 1 moves it to 5; inserting at 4 leaves it at 3.
    if (m_selection >= at) m_selection += int(logs.size());
    Q_EMIT logsInserted(at, int(logs.size()));
}

void LogDocument::removeLogs(int at, int count) {
    if (count <= 0) return;
    m_logs.remove(at, count);
    m_names.remove(at, count);
    m_sources.erase(m_sources.begin() + at, m_sources.begin() + at + count);
    // Removing two logs at 1 turns a selection of 4 into 2, and a selection of 1 or 2 into -1,
    // because that selected log is gone.
    if (m_selection >= at + count)
        m_selection -= count;
    else if (m_selection >= at)
        m_selection = -1;
    Q_EMIT logsRemoved(at, count);
}

// An invalid index or an unchanged name does nothing and emits nothing.
void LogDocument::setNameRaw(int i, const QString& name) {
    if (!valid(i) || m_names[i] == name) return;
    m_names[i] = name;
    Q_EMIT logChanged(i, LogAspect::Name);
}

void LogDocument::setNotesRaw(const QString& notes) {
    if (notes == m_notes) return;
    m_notes = notes;
    Q_EMIT notesChanged();
}

// Renaming to the same name pushes no step, so the document is not marked changed.
void LogDocument::rename(int i, const QString& name) {
    if (!valid(i) || m_names[i] == name) return;
    m_history.push(new LogDocumentCommands::Rename(*this, i, m_names[i], name));
}

void LogDocument::remove(int i) {
    if (!valid(i)) return;
    m_history.push(new LogDocumentCommands::Remove(*this, i));
}

// The pieces go after the original, which stays at i; each piece's source is Piece, naming the log
// it was cut from.
void LogDocument::split(int i) {
    if (!valid(i)) return;
    const std::vector<LogPiece> pieces = SplitLog(m_logs[i], m_names[i], m_splitLines);
    TData logs;
    QStringList names;
    std::vector<LogSource> sources;
    for (const LogPiece& piece : pieces) {
        logs.append(piece.log);
        names.append(piece.name);
        sources.push_back({LogSource::Kind::Piece, m_names[i]});
    }
    // Both selections are i, so the original stays selected on redo and on undo; the current split
    // lines go with the step so that undo can put them back. If SplitLog returns no pieces, the
    // step still goes on the history, and it only clears the lines and selects i.
    auto* step = new LogDocumentCommands::Insert(*this, i + 1, std::move(logs), std::move(names),
                                                 std::move(sources), i, i, m_splitLines);
    step->setText(Texts::tr("Split %1").arg(m_names[i]));
    // The split lines go even when there were none to restore.
    m_history.push(step);
    setSplitLines({});
}

void LogDocument::append(TData logs, QStringList names, std::vector<LogSource> sources, const QString& text,
                         std::optional<Carried> carried) {
    // A file that brings only notes and configuration still makes a step.
    if (logs.isEmpty() && !carried) return;
    // As after every command that extends the list, the first log is shown.
    auto* step = new LogDocumentCommands::Insert(*this, count(), std::move(logs), std::move(names),
                                                 std::move(sources), 0, m_selection);
    step->setText(text);
    // The present notes and config are kept as the step's before, so undoing the append restores
    // them together with the list.
    if (carried) step->setCarried({m_notes, config}, std::move(*carried));
    m_history.push(step);
}

// The new log is selected after redo, and log i again after undo.
void LogDocument::insertAfter(int i, TMeas log, const QString& name, LogSource source, const QString& text) {
    if (!valid(i)) return;
    auto* step = new LogDocumentCommands::Insert(*this, i + 1, TData{std::move(log)}, QStringList{name},
                                                 {std::move(source)}, i + 1, i);
    step->setText(text);
    m_history.push(step);
}

// Each look setter follows one pattern: copy the current snapshot, change one field, and push only
// when that changes something; the before snapshot is the current one, taken again at the push.
void LogDocument::setChartColor(int i, TColor color) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    after.chartColor = color;
    if (after == LogLook::of(m_logs[i])) return;
    m_history.push(new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after,
                                                 LogAspect::ChartColor,
                                                 Texts::tr("Chart color of %1").arg(m_names[i])));
}

void LogDocument::setBackColor(int i, TColor color) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    after.backColor = color;
    if (after == LogLook::of(m_logs[i])) return;
    m_history.push(new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after,
                                                 LogAspect::BackColor,
                                                 Texts::tr("Background color of %1").arg(m_names[i])));
}

// Path and level change in one step, and an empty path names the step as clearing the image.
void LogDocument::setPicture(int i, const QString& path, int level) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    after.imageFile = path;
    after.imageLevel = level;
    if (after == LogLook::of(m_logs[i])) return;
    const QString text =
        path.isEmpty() ? Texts::tr("Clear image of %1") : Texts::tr("Background image of %1");
    m_history.push(new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after, LogAspect::Picture,
                                                 text.arg(m_names[i])));
}

// Passes kBrightnessId, so a run of level changes on one log merges into a single step.
void LogDocument::setBrightness(int i, int level) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    after.imageLevel = level;
    if (after == LogLook::of(m_logs[i])) return;
    m_history.push(
        new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after, LogAspect::Brightness,
                                      Texts::tr("Brightness of %1").arg(m_names[i]), kBrightnessId));
}

// The text is given by the code that calls this, as a reference can be set in several ways.
void LogDocument::setReference(int i, double baseAlt, const QString& text) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    after.baseAlt = baseAlt;
    if (after == LogLook::of(m_logs[i])) return;
    m_history.push(
        new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after, LogAspect::Reference, text));
}

void LogDocument::setLockZoom(int i, bool locked) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    // Stored as 1 or 0, so only a real toggle makes a step.
    after.lockZoom = locked ? 1 : 0;
    if (after == LogLook::of(m_logs[i])) return;
    m_history.push(new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after, LogAspect::ZoomLock,
                                                 Texts::tr("Lock zoom of %1").arg(m_names[i])));
}

void LogDocument::setChartType(int i, quint8 type) {
    if (!valid(i)) return;
    LogLook after = LogLook::of(m_logs[i]);
    after.chartType = type;
    if (after == LogLook::of(m_logs[i])) return;
    m_history.push(new LogDocumentCommands::Look(*this, i, LogLook::of(m_logs[i]), after,
                                                 LogAspect::ChartType,
                                                 Texts::tr("Chart type of %1").arg(m_names[i])));
}

// An unchanged text pushes no step; otherwise the step merges with the Notes step before it.
void LogDocument::setNotes(const QString& notes) {
    if (notes == m_notes) return;
    m_history.push(new LogDocumentCommands::Notes(*this, m_notes, notes));
}

void LogDocument::replaceTexts(QStringList names, const QString& notes, const QString& text) {
    // Pads or cuts the names to the number of logs, so the comparison with m_names is like for
    // like: given two names for three logs, the third log is set to an empty name.
    names.resize(m_names.size());
    if (names == m_names && notes == m_notes) return;
    m_history.push(new LogDocumentCommands::ReplaceTexts(*this, std::move(names), notes, text));
}

void LogDocument::markSaved(const QString& fileName) {
    // QUndoStack merges no step into the one at the clean index: typing on after a save is a
    // step of its own, so undoing it comes back to the saved state.
    m_history.setClean();
    setFileName(fileName, Origin::File);
}

// Emits nothing when neither the name nor the origin changes.
void LogDocument::setFileName(const QString& fileName, Origin origin) {
    if (fileName == m_fileName && origin == m_origin) return;
    m_fileName = fileName;
    m_origin = origin;
    Q_EMIT fileNameChanged();
}
