/*
 * Adds each closed leg's height and sample span to the climb or descent totals and, when keepLegs
 * was given a list, appends the leg to it; finish counts the open last leg only if it reached h.
 */
#include "model/zigzag.h"

void ZigZag::finish() {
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
