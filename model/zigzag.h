#pragma once

#include <QtGlobal>
#include <vector>

/// One rising or falling leg of a zig-zag: from its turning point to its extreme.
struct ZigZagLeg {
    qint64 firstSample = 0;
    qint64 lastSample = 0;
    double fromM = 0;
    double toM = 0;  // above fromM for a rising leg
};

/// A zig-zag through the turning points of an altitude curve, ignoring turns smaller than h:
/// sample 0 is the first; a leg ends where the altitude has come back by h from the leg's
/// extreme, and that extreme is the next turning point. A leg lasts from its turning point's
/// sample to its extreme's; the first leg from the last sample at its lowest (or highest) point
/// before it, so a quiet start is neither ascending nor descending. The flight summary's total
/// climb and descent and the ascents and descents of a hike or a ride come from it.
class ZigZag {
public:
    ZigZag(double first, double h) : m_turn(first), m_extreme(first), m_low(first), m_high(first), m_h(h) {}

    /// Keeps every leg that closes, in order, in legs (which must outlive the zig-zag).
    void keepLegs(std::vector<ZigZagLeg>* legs) { m_legs = legs; }

    /// The next altitude; samples are counted from the first one (sample 0).
    void add(double y, qint64 sample);
    /// The last leg counts when its extreme lies at least h from its start.
    void finish();

    double climb = 0;
    double descent = 0;
    qint64 climbSamples = 0;    // sample periods spent on rising legs
    qint64 descentSamples = 0;  // and on falling legs

private:
    void close();
    void turnTo(double y, qint64 sample, int direction);

    double m_turn;
    double m_extreme;
    qint64 m_turnAt = 0;
    qint64 m_extremeAt = 0;
    // Before the first leg: the lowest and highest altitude within h of the first sample, and
    // the last sample at each.
    double m_low;
    double m_high;
    qint64 m_lowAt = 0;
    qint64 m_highAt = 0;
    double m_h;
    int m_direction = 0;  // +1 rising, -1 falling, 0 not yet h away from sample 0
    std::vector<ZigZagLeg>* m_legs = nullptr;
};

// Inline: it runs once a sample in the summary's single pass.
inline void ZigZag::add(double y, qint64 sample) {
    if (m_direction > 0) {
        // drop >= h >= 0 also means y is not above the extreme: the leg turns.
        const double drop = m_extreme - y;
        if (drop >= m_h) {
            close();
            turnTo(y, sample, -1);
        } else if (y > m_extreme) {
            m_extreme = y;
            m_extremeAt = sample;
        }
    } else if (m_direction < 0) {
        const double rise = y - m_extreme;
        if (rise >= m_h) {
            close();
            turnTo(y, sample, 1);
        } else if (y < m_extreme) {
            m_extreme = y;
            m_extremeAt = sample;
        }
    } else if (y - m_turn >= m_h) {
        m_direction = 1;
        m_turnAt = m_lowAt;  // the climb began at the last low, not at a quiet start
        m_extreme = y;
        m_extremeAt = sample;
    } else if (m_turn - y >= m_h) {
        m_direction = -1;
        m_turnAt = m_highAt;
        m_extreme = y;
        m_extremeAt = sample;
    } else {
        if (y <= m_low) {
            m_low = y;
            m_lowAt = sample;
        }
        if (y >= m_high) {
            m_high = y;
            m_highAt = sample;
        }
    }
}
