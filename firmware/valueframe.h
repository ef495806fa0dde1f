#pragma once

#include <QtGlobal>

/// Reads one value frame of the bootloader byte by byte: 0xA8, a length byte N, N - 1 value
/// bytes most significant first, 0xAA. N must be 1 to 5, so the value fits 32 bits (N = 1 is
/// the value 0).
class ValueFrameReader {
public:
    enum class State { NeedMore, Done, Failed };

    static constexpr quint8 kFrameStart = 0xA8;
    static constexpr quint8 kFrameEnd = 0xAA;
    static constexpr int kMaxLength = 5;

    State feed(quint8 byte);
    State state() const { return m_state; }
    quint32 value() const { return m_value; }

private:
    enum class Step { Start, Length, Value, End };
    Step m_step = Step::Start;
    State m_state = State::NeedMore;
    int m_left = 0;
    quint32 m_value = 0;
};
