/*
 * Builds a route's height profile in three stages: addLeg appends pieces with scattered grades and
 * corrects them so each leg rises exactly its height, finish lays the pieces onto a 10 m grid,
 * smooths it and adds bumps, and heightAt and gradeAt read that grid. Legs must all be added
 * before finish, and heights read only after it.
 */
#include "sim/democourse.h"

#include <QtGlobal>
#include <algorithm>

#include "sim/demorandom.h"

namespace {

// The spacing of m_heights, which heightAt and gradeAt also use.
constexpr double kGridM = 10;

}  // namespace

void DemoCourse::addLeg(DemoRandom& random, double lengthM, double heightM, double spreadGrade,
                        double minPieceM, double maxPieceM) {
    const size_t first = m_pieces.size();
    double rest = lengthM;
    double rise = 0;
    while (rest > 0) {
        // The last piece is cut to what is left, so the pieces add up to lengthM exactly.
        const double piece = std::min(rest, random.uniform(minPieceM, maxPieceM));
        const double grade = heightM / lengthM + spreadGrade * random.normal();
        m_pieces.push_back({piece, grade});
        rise += piece * grade;
        rest -= piece;
    }
    // The scatter must not change where the leg ends: share the difference out evenly.
    const double correction = (heightM - rise) / lengthM;
    for (size_t i = first; i < m_pieces.size(); ++i) m_pieces[i].grade += correction;
    m_lengthM += lengthM;
    m_endM += heightM;
}

void DemoCourse::finish(DemoRandom& random, double roundM, double bumpM) {
    std::vector<double> raw;
    double height = m_startM;
    double carried = 0;  // distance into the current grid step taken by the previous piece
    raw.push_back(height);
    for (const Piece& p : m_pieces) {
        double left = p.lengthM;
        // Example: carried 4, a 25 m piece: 6 m then 10 m close grid steps, and the last 9 m
        // carries over.
        while (carried + left >= kGridM) {
            const double run = kGridM - carried;
            height += run * p.grade;
            left -= run;
            carried = 0;
            raw.push_back(height);
        }
        height += left * p.grade;
        carried += left;
    }
    raw.push_back(height);

    // A moving average rounds the corners; near the ends it takes what there is.
    const int half = std::max(1, int(roundM / kGridM / 2));
    const int n = int(raw.size());
    m_heights.assign(raw.size(), 0.0);
    Wander bumps(bumpM, 8);
    for (int i = 0; i < n; ++i) {
        const int lo = std::max(0, i - half);
        const int hi = std::min(n - 1, i + half);
        double sum = 0;
        for (int j = lo; j <= hi; ++j) sum += raw[size_t(j)];
        m_heights[size_t(i)] = sum / (hi - lo + 1) + bumps.next(random);
    }
}

double DemoCourse::heightAt(double distanceM) const {
    if (m_heights.empty()) return m_startM;
    const size_t last = m_heights.size() - 1;
    // Distances outside the route read the end heights, so gradeAt flattens near the ends.
    const double x = qBound(0.0, distanceM / kGridM, double(last));
    const size_t i = size_t(x);
    if (i >= last) return m_heights[last];
    const double f = x - double(i);
    return m_heights[i] + f * (m_heights[i + 1] - m_heights[i]);
}

double DemoCourse::gradeAt(double distanceM) const {
    return (heightAt(distanceM + kGridM) - heightAt(distanceM - kGridM)) / (2 * kGridM);
}
