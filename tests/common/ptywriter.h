#pragma once

// The device's side of a port that never stops talking: a pseudo-terminal whose other end a
// thread of the test writes, at a given rate or as fast as the program takes the bytes.
// Header-only.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

class PtyWriter {
public:
    /// next() gives the bytes to send after the last ones; bytesPerSecond 0 sends as fast as
    /// the other end reads (a flood no serial line could carry).
    PtyWriter(std::function<QByteArray()> next, int bytesPerSecond) {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        ::fcntl(m_master, F_SETFL, O_NONBLOCK);
        ::fcntl(m_master, F_SETFD, FD_CLOEXEC);  // the programs a test starts do not hold it
        m_thread = std::thread([this, next = std::move(next), bytesPerSecond] { run(next, bytesPerSecond); });
    }
    ~PtyWriter() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_master >= 0) ::close(m_master);
    }
    PtyWriter(const PtyWriter&) = delete;
    PtyWriter& operator=(const PtyWriter&) = delete;

    /// The path the program opens as its port; empty when no pseudo-terminal could be made.
    QString path() const { return m_path; }
    /// Bytes the program's side has been given so far.
    qint64 written() const { return m_written; }

private:
    void run(const std::function<QByteArray()>& next, int bytesPerSecond) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        QByteArray pending;
        while (!m_stop) {
            // What the program writes (its commands) is read and dropped, so it never waits.
            char sink[4096];
            while (::read(m_master, sink, sizeof sink) > 0) {
            }
            if (pending.isEmpty()) pending = next();
            qint64 allowed = pending.size();
            if (bytesPerSecond > 0) {
                const auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
                allowed = qMin<qint64>(allowed, ms * bytesPerSecond / 1000 - m_written);
            }
            pollfd p{m_master, POLLOUT, 0};
            if (allowed <= 0 || ::poll(&p, 1, 20) <= 0 || !(p.revents & POLLOUT)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const ssize_t n = ::write(m_master, pending.constData(), size_t(allowed));
            if (n <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            pending.remove(0, n);
            m_written += n;
        }
    }

    int m_master = -1;
    QString m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_written{0};
    std::thread m_thread;
};
