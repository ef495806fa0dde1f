/*
 * Splits the bytes a device sends into logs. FindLogStreamStart finds where the records begin,
 * ContainsLogStreamEnd tells whether the end marker has arrived, and DecodeLogStream walks the
 * 4-byte records. A control record (0x7F last) either starts a log with its sample period or
 * stores an auto-stop time for the next absolute record. An absolute record sets the pressure,
 * other records add up to four signed Pa deltas, and 0x81 marks the last sample as the final auto
 * stop. Every appended sample gets its altitude from the running hPa value and its exact Pa value
 * in a parallel list.
 */
#include "model/logstreamdecoder.h"

#include "model/altitude.h"

namespace {
constexpr quint8 kAbsolute = 0x7E;
constexpr quint8 kControl = 0x7F;
constexpr quint8 kFinalAutoStop = 0x81;
constexpr quint8 kUnusedSlot = 0x80;
constexpr quint8 kLogStart = 0x01;
constexpr quint8 kAutoStopTime = 0x02;
constexpr qint32 kDefaultPeriodMs = 1000;
}  // namespace

qsizetype FindLogStreamStart(QByteArrayView received) {
    // The control byte is the last of its 4-byte record, so the record begins three bytes earlier.
    const qsizetype first = received.indexOf(char(kControl));
    return first >= 3 ? first - 3 : -1;
}

bool ContainsLogStreamEnd(QByteArrayView received) {
    return received.indexOf(QByteArrayView("\x80\x80\x80\x80", 4)) >= 0;
}

LogStreamDecodeResult DecodeLogStream(QByteArrayView stream) {
    LogStreamDecodeResult result;
    TMeas* log = nullptr;
    std::vector<qint32>* pressures = nullptr;
    double running = 0;    // hPa, accumulated as the device's deltas arrive
    qint64 runningPa = 0;  // the same in whole Pa, exact
    qint32 pending = 0;

    auto appendSample = [&](qint64 pa) {
        TLogSample s;
        s.Altitude = PressureToAltitude(running);
        log->Samples.push_back(s);
        pressures->push_back(static_cast<qint32>(qBound(qint64(INT32_MIN), pa, qint64(INT32_MAX))));
    };

    // Only whole records are read; for 10 bytes, 8 are decoded and the 2 left over count as one
    // ignored record.
    const qsizetype whole = stream.size() / 4 * 4;
    if (whole != stream.size()) ++result.ignoredRecords;  // a last record cut short carries nothing
    for (qsizetype pos = 0; pos < whole; pos += 4) {
        const auto b0 = static_cast<quint8>(stream[pos]);
        const auto b1 = static_cast<quint8>(stream[pos + 1]);
        const auto b2 = static_cast<quint8>(stream[pos + 2]);
        const auto b3 = static_cast<quint8>(stream[pos + 3]);
        if (b0 == kUnusedSlot && b1 == kUnusedSlot && b2 == kUnusedSlot && b3 == kUnusedSlot) {
            result.endMarkerSeen = true;
            break;
        }
        if (b3 == kControl) {
            if (b2 == kLogStart) {
                TMeas m;
                const qint32 period = b0 + 256 * b1;
                m.SamplePeriod = period == 0 ? kDefaultPeriodMs : period;
                m.ZoomLevel = -1;
                m.ChartType = 0;
                m.LockZoom = 1;
                result.logs.append(std::move(m));
                result.pressurePa.append(std::vector<qint32>());
                // Both pointers are taken again after each append, so they always point at the
                // newest log and its pressure list.
                log = &result.logs.last();
                pressures = &result.pressurePa.last();
                running = 0;
                runningPa = 0;
                pending = 0;
            } else if (b2 == kAutoStopTime) {
                pending = b0 + 256 * b1;
            }
            continue;
        }
        if (!log) {
            // Samples before the first log start belong to no log.
            ++result.ignoredRecords;
            continue;
        }
        if (b3 == kAbsolute) {
            // For example, bytes 0x10 0x27 0x00 give 10000 + 65536 = 75536 Pa, so running becomes
            // 755.36 hPa.
            const qint64 pa = qint64(b0) + 256 * qint64(b1) + 65536 * qint64(b2) + 65536;
            running = double(pa) / 100.0;
            runningPa = pa;
            appendSample(pa);
            const qsizetype c = static_cast<qsizetype>(log->Samples.size()) - 1;
            // Once the log holds at least three samples, a pending auto-stop time is stored on the
            // sample before this one; otherwise it goes on this sample.
            TLogSample& target = (c >= 2 && pending > 0) ? log->Samples[c - 1] : log->Samples[c];
            target.AutoStop = pending > 0 ? 1 : 0;
            target.AutoStopTime = pending;
            pending = 0;
        } else if (b3 == kFinalAutoStop) {
            if (!log->Samples.empty()) {
                log->Samples.back().AutoStop = 1;
                log->Samples.back().AutoStopTime = -1;
            }
        } else {
            for (const quint8 b : {b0, b1, b2, b3}) {
                // An unused slot inside a delta record adds no sample, so a record can carry fewer
                // than four deltas.
                if (b == kUnusedSlot) continue;
                const auto delta = static_cast<qint8>(b);
                running += double(delta) / 100.0;
                runningPa += delta;
                appendSample(runningPa);
                // A delta sample drops any pending auto-stop time, so only an absolute record can
                // carry it.
                pending = 0;
            }
        }
    }
    return result;
}
