/*
 * Runs DeleteLogs against a simulated device through a LinkRig on a virtual clock, so the waits
 * cost no real time. A recording observer timestamps the start, each countdown tick, the start of
 * the reconnect check and the finish. The tests measure the phases from these timestamps: a fixed
 * 130-tick countdown, then a check of about 10 s for the device to answer again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sim/demologs.h"
#include "link/linktestsupport.h"
#include "device/logdeletion.h"
#include "support/delay.h"

namespace {

// Keeps every callback's arguments and the virtual tick count at the start, the check and the
// finish, so tests can subtract them into phase lengths in milliseconds.
class RecordingDeletion : public DeletionObserver {
public:
    explicit RecordingDeletion(Clock& clock) : m_clock(clock) {}
    void deletionStarted(int t) override {
        ticks = t;
        startedAt = m_clock.tickCount();
    }
    void deletionTick(int counter, const QString& percent) override {
        counters << counter;
        percents << percent;
    }
    void deletionChecking() override { checkingAt = m_clock.tickCount(); }
    void deletionFinished() override { finishedAt = m_clock.tickCount(); }

    int ticks = 0;
    QList<int> counters;
    QStringList percents;
    quint32 startedAt = 0, checkingAt = 0, finishedAt = 0;

private:
    Clock& m_clock;
};

class LogDeletionTest : public ::testing::Test {
protected:
    // Each call builds a new device with five demo logs and a new rig. It pauses measurement and
    // stops tmCurrMeas so that no periodic "meas" request mixes into the deletion exchange. It
    // then waits 1500 ms on the clock after the port opens.
    void start(SimDeviceOptions options) {
        device = std::make_unique<SimDevice>(clock, options);
        device->setLogs(MakeDemoLogs(5));
        rig = std::make_unique<LinkRig>(clock, *device);
        ASSERT_EQ(rig->link.openPort(QStringLiteral("SIM")), QString());
        rig->link.MeasPaused = true;
        rig->link.tmCurrMeas.stop();
        Delay(clock, 1500);
    }
    // The clock is declared before device and rig, so it is destroyed after both of them.
    VirtualClock clock;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<LinkRig> rig;
};

// The countdown always runs its 130 ticks of 100 ms, rounded-down percentages, whatever the device.
TEST_F(LogDeletionTest, CountdownRuns130TicksThenTheDeviceIsBack) {
    SimDeviceOptions options;
    options.eraseSilenceMs = 2000;  // back long before the countdown ends
    start(options);
    RecordingDeletion progress(clock);
    EXPECT_TRUE(DeleteLogs(rig->link, progress));

    EXPECT_EQ(progress.ticks, 130);
    ASSERT_EQ(progress.counters.size(), 130);
    EXPECT_EQ(progress.counters.last(), 130);
    EXPECT_EQ(progress.percents.first(), QStringLiteral("0%"));
    EXPECT_EQ(progress.percents[1], QStringLiteral("1%"));  // 2 * 100 / 130
    // Element 64 is counter 65, and 65·100/130 = 50.
    EXPECT_EQ(progress.percents[64], QStringLiteral("50%"));
    EXPECT_EQ(progress.percents.last(), QStringLiteral("100%"));
    // 130 ticks of 100 ms make 13000 ms; the upper bound allows a little overhead per tick.
    EXPECT_GE(progress.checkingAt - progress.startedAt, 13000u);
    EXPECT_LT(progress.checkingAt - progress.startedAt, 13300u);
    // The first "meas" is answered at once.
    EXPECT_LE(progress.finishedAt - progress.checkingAt, 1000u);
    EXPECT_TRUE(device->logs().empty());
    const QStringList lines = device->receivedLines();
    ASSERT_GE(lines.size(), 2);
    // The deletion ends the device's received lines with "lgc", then one "meas" for the reconnect
    // check.
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"lgc", "meas"}));
}

// How long the device stays silent after "lgc" decides the outcome: the check gives it about
// 10 s after the 13 s countdown.
TEST_F(LogDeletionTest, ReconnectCheckWaitsAboutTenSeconds) {
    // With silence of 10 s or 20 s, the device answers within the check: 20 s ends 7 s after the
    // 13 s countdown. 40 s does not, and the Silent fault never answers.
    struct Case {
        int eraseMs;
        SimFault fault;
        bool answered;
    } cases[] = {
        {10000, SimFault::None, true},
        {20000, SimFault::None, true},
        {40000, SimFault::None, false},
        {10000, SimFault::Silent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eraseMs);
        SimDeviceOptions options;
        options.eraseSilenceMs = c.eraseMs;
        start(options);
        device->options().fault = c.fault;
        RecordingDeletion progress(clock);
        EXPECT_EQ(DeleteLogs(rig->link, progress), c.answered);
        const quint32 checking = progress.finishedAt - progress.checkingAt;
        if (c.answered) {
            EXPECT_LT(checking, 10000u);
        } else {
            // The last exchange starts before 9999 ms have passed and lasts 1 s.
            EXPECT_GE(checking, 10000u);
            EXPECT_LE(checking, 11100u);
        }
        // The rig is reset before the device it was built on, and the next iteration's start
        // creates both again.
        rig.reset();
        device.reset();
    }
}

// The text is counter·100/130 rounded down, so 1 gives 0% and 129 gives 99%.
TEST(DeletionTexts, PercentRoundsDown) {
    EXPECT_EQ(DeletionPercentText(0), QStringLiteral("0%"));
    EXPECT_EQ(DeletionPercentText(1), QStringLiteral("0%"));
    EXPECT_EQ(DeletionPercentText(129), QStringLiteral("99%"));
    EXPECT_EQ(DeletionPercentText(130), QStringLiteral("100%"));
}

}  // namespace
