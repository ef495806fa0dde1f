/*
 * Advances a one-frame state machine by one byte; after Done or Failed every further byte is
 * ignored, so each frame needs a fresh reader.
 */
#include "firmware/valueframe.h"

ValueFrameReader::State ValueFrameReader::feed(quint8 byte) {
    if (m_state != State::NeedMore) return m_state;
    switch (m_step) {
        case Step::Start:
            if (byte != kFrameStart) return m_state = State::Failed;
            m_step = Step::Length;
            break;
        case Step::Length:
            // Beyond five bytes the value would not fit; zero is no frame at all.
            if (byte < 1 || byte > kMaxLength) return m_state = State::Failed;
            m_left = byte - 1;
            // Length 1 carries no value bytes and goes straight to the end byte, leaving the value
            // 0.
            m_step = m_left > 0 ? Step::Value : Step::End;
            break;
        case Step::Value:
            // Shifts earlier bytes up: with length 3, bytes 0x01 0x02 give 0x0102.
            m_value = m_value << 8 | byte;
            if (--m_left == 0) m_step = Step::End;
            break;
        case Step::End:
            m_state = byte == kFrameEnd ? State::Done : State::Failed;
            break;
    }
    return m_state;
}
