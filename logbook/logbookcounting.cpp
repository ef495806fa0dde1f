/*
 * Decides how each linked row counts. The links are joined into recordings with a union-find, the
 * row that counts for each recording is picked with countsBefore, and every member is then
 * labelled against that row. All links are joined before any member's root is looked up, so the
 * pick sees each recording whole.
 */
#include "logbook/logbookcounting.h"

#include <cmath>

namespace {

// Union-find over row ids.
class Recordings {
public:
    // An id never joined has no parent entry and is its own root. The second loop points each id
    // on the path straight at the root, so a chain 1→2→3 becomes 1→3 and 2→3.
    qint64 root(qint64 id) {
        qint64 r = id;
        while (m_parent.contains(r) && m_parent.value(r) != r) r = m_parent.value(r);
        // Shorten the path for the next look.
        while (id != r) {
            const qint64 next = m_parent.value(id, id);
            m_parent.insert(id, r);
            id = next;
        }
        return r;
    }
    void join(qint64 a, qint64 b) {
        const qint64 ra = root(a);
        const qint64 rb = root(b);
        // The first root is hung under the second, with no rank kept.
        if (ra != rb) m_parent.insert(ra, rb);
    }

private:
    QHash<qint64, qint64> m_parent;
};

bool countsBefore(const LogbookMember& a, const LogbookMember& b) {
    // A possible row always wins over an impossible one, so an impossible row is picked only when
    // every row of its recording is impossible.
    if (a.possible != b.possible) return a.possible;
    if (a.samples != b.samples) return a.samples > b.samples;
    if (a.duration_s != b.duration_s) return a.duration_s > b.duration_s;
    if (a.storedDate != b.storedDate) return a.storedDate < b.storedDate;
    return a.fingerprint < b.fingerprint;
}

}  // namespace

bool LogbookFiguresPossible(const LogbookFigures& f) {
    for (const double v :
         {f.duration_s, f.lowest_m, f.highest_m, f.climb_m, f.descent_m, f.best_climb_ms, f.worst_sink_ms}) {
        if (!std::isfinite(v)) return false;
    }
    // Every bound is inclusive. A row with 0 samples and 0 s passes, and a NaN or infinite figure
    // fails in the loop above.
    return f.samples >= 0 && f.samples <= kDeviceMaxLogSamples && f.period_ms > 0 && f.duration_s >= 0 &&
           f.duration_s <= kDeviceMaxLogSeconds;
}

QHash<qint64, std::pair<LogbookCounting, qint64>> CountRecordings(
    const QList<LogbookMember>& members, const QList<std::pair<qint64, qint64>>& links) {
    Recordings recordings;
    for (const auto& [a, b] : links) recordings.join(a, b);
    // The row that counts for each recording.
    QHash<qint64, const LogbookMember*> counted;
    // Every member given gets an entry in the answer. A member whose id is in no link is its own
    // recording and comes out Counted, or Impossible.
    for (const LogbookMember& m : members) {
        const qint64 r = recordings.root(m.id);
        const LogbookMember* best = counted.value(r, nullptr);
        if (!best || countsBefore(m, *best)) counted.insert(r, &m);
    }
    QHash<qint64, std::pair<LogbookCounting, qint64>> out;
    for (const LogbookMember& m : members) {
        const LogbookMember* best = counted.value(recordings.root(m.id));
        if (!m.possible) {
            out.insert(m.id, {LogbookCounting::Impossible, 0});
        } else if (best == &m) {
            out.insert(m.id, {LogbookCounting::Counted, 0});
        } else {
            // Here best is possible, so it has at least as many samples as m. For example, with
            // best at 3600 samples, a row with 1200 is PartOf it and one with 3600 is CopyOf it.
            out.insert(m.id, {m.samples < best->samples ? LogbookCounting::PartOf : LogbookCounting::CopyOf,
                              best->id});
        }
    }
    return out;
}
