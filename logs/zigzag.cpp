/*
 * A ZigZag is fed altitudes one sample at a time through add() and is closed with finish(). It
 * adds up the height of climbs and descents and the number of samples each took, and records every
 * leg's ends when m_legs is set. A leg closes only once the altitude comes back by at least m_h
 * from its extreme; turnTo then makes that extreme the next turning point. Before the first leg it
 * tracks the lowest and highest samples.
 */
#include "logs/zigzag.h"

void ZigZag::add(double y, qint64 sample) {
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

void ZigZag::finish() {
    // (m_extreme - m_turn) * m_direction is the open leg's height, taken in its own direction.
    if (m_direction != 0 && (m_extreme - m_turn) * m_direction >= m_h) close();
    m_direction = 0;
}

void ZigZag::close() {
    if (m_direction > 0) {
        climb += m_extreme - m_turn;
        climbSamples += m_extremeAt - m_turnAt;
    } else {
        descent += m_turn - m_extreme;
        descentSamples += m_extremeAt - m_turnAt;
    }
    if (m_legs) m_legs->push_back({m_turnAt, m_extremeAt, m_turn, m_extreme});
}

void ZigZag::turnTo(double y, qint64 sample, int direction) {
    m_turn = m_extreme;
    m_turnAt = m_extremeAt;
    m_extreme = y;
    m_extremeAt = sample;
    m_direction = direction;
}
