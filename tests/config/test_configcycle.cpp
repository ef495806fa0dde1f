/*
 * Tests ConfigureDevice, the cycle of read, edit, write, commit and verify, against the simulated
 * device and against a scripted peer, all in virtual time. ConfigCycleTest builds a fresh
 * SimDevice and LinkRig on each start(), lets the live measurement begin, and brackets the
 * device's received lines around each run(). sent() and measInsideTheCycle() then look only at the
 * cycle's own traffic. ScriptedConfigTest answers cfg with bodies the test chooses, to reach read
 * failures and an unanswered verify. Cases check the lines written, the outcome and its text, and
 * that the live measurement resumes afterwards.
 */
#include <gtest/gtest.h>

#include "config/configcycle.h"
#include "config/configrules.h"
#include "link/linktestsupport.h"
#include "support/delay.h"

namespace {

// The configuration cycle against the device model, in virtual time, with the live
// measurement running as in the window.
class ConfigCycleTest : public ::testing::Test {
protected:
    // The looped tests call this once per case, so it must tear down the previous rig before it
    // replaces the device that rig refers to.
    void start(SimDeviceOptions options = {}, SimDeviceConfig config = {}) {
        // Every start forces the same name, so the expectations can rely on "VUMA demo".
        options.name = QStringLiteral("VUMA demo");
        rig.reset();  // a case before this one: its link goes before its device
        device = std::make_unique<SimDevice>(clock, options);
        device->setConfig(config);
        rig = std::make_unique<LinkRig>(clock, *device);
        ASSERT_EQ(link().openPort(QStringLiteral("SIM")), QString());
        link().RestartDevice();
        Delay(clock, 4000);  // status lines in, live measurement running
        ASSERT_TRUE(link().DeviceConnected);
        // Keeps the name the link reported. run() hands it to the cycle as the current name.
        name = link().DeviceName;
    }
    DeviceLink& link() { return rig->link; }
    ConfigCycleResult run(const ConfigEditor& edit) {
        // The counts before and after the call bracket this run's traffic within the device's line
        // log.
        m_firstLine = device->receivedLines().size();
        const ConfigCycleResult r =
            ConfigureDevice(link(), config, name, edit, [this](const QString& n) { renamedTo << n; });
        m_lastLine = device->receivedLines().size();
        return r;
    }
    /// The lines the cycle wrote, without the live measurement's.
    QStringList sent() const {
        QStringList lines = device->receivedLines().mid(m_firstLine, m_lastLine - m_firstLine);
        // Drops every meas request in the window, whether it came before, during or after the
        // cycle's commands.
        lines.removeAll(QStringLiteral("meas"));
        return lines;
    }
    /// Whether a "meas" request went out between the cycle's first and last command.
    bool measInsideTheCycle() const {
        const QStringList lines = device->receivedLines().mid(m_firstLine, m_lastLine - m_firstLine);
        // Only the span from the first cfg to the last cfg counts, so measurements before the read
        // or after the verify are allowed. With a single cfg the span is empty and the result is
        // false.
        const qsizetype first = lines.indexOf(QStringLiteral("cfg"));
        const qsizetype last = lines.lastIndexOf(QStringLiteral("cfg"));
        return first >= 0 && lines.mid(first, last - first).contains(QStringLiteral("meas"));
    }
    void expectMeasurementRunsAgain() {
        EXPECT_FALSE(link().MeasPaused);
        EXPECT_TRUE(link().tmCurrMeas.isActive());
        // Counts the meas requests, then advances 2.5 s of virtual time; a higher count shows that
        // the measurement timer fires again.
        const qsizetype before = device->receivedLines().count(QStringLiteral("meas"));
        Delay(clock, 2500);
        EXPECT_GT(device->receivedLines().count(QStringLiteral("meas")), before);
    }

    VirtualClock clock;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<LinkRig> rig;  // after the device: destroyed first
    DeviceConfig config;
    QString name;
    QStringList renamedTo;

private:
    qsizetype m_firstLine = 0;
    qsizetype m_lastLine = 0;
};

TEST_F(ConfigCycleTest, ChangesAreWrittenInOrderCommittedAndVerified) {
    start();
    DeviceConfig shown;
    const ConfigCycleResult r = run([&](DeviceConfig& c, QString& n) {
        shown = c;
        Delay(clock, 5000);  // the user takes a while in the dialog
        c.MAFL = 5, c.SD = 200, c.LR = 3, c.LASS = 60;
        n = QStringLiteral("Nový 2");
        return true;
    });
    EXPECT_EQ(shown.SD, 100);  // the record as read
    EXPECT_EQ(shown.LR, 10);
    EXPECT_EQ(int(shown.Valid), 1);
    EXPECT_EQ(r.outcome, ConfigOutcome::Verified);
    // First the read, then the rename, each changed value, the commit cfg w, and the verify read.
    // r.commands holds the six commands between the two reads, the commit included.
    const QStringList expected = {"cfg",     "csv u Nový 2", "cfg m 5", "cfg s 200",
                                  "cfg x 3", "cfg l 60",     "cfg w",   "cfg"};
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(r.commands, expected.mid(1, 6));
    EXPECT_FALSE(measInsideTheCycle());
    EXPECT_EQ(renamedTo, QStringList{QStringLiteral("Nový 2")});
    EXPECT_EQ(device->name(), QStringLiteral("Nový 2"));
    const SimDeviceConfig stored = device->storedConfig();
    EXPECT_EQ(stored.mafl, 5);
    EXPECT_EQ(stored.sd, 200);
    EXPECT_EQ(stored.lr, 3);
    EXPECT_EQ(stored.lass, 60);
    EXPECT_EQ(config.SD, 200);
    EXPECT_TRUE(ConfigOutcomeText(r.outcome).isEmpty());
    EXPECT_TRUE(link().DeviceConnected);
    expectMeasurementRunsAgain();
}

TEST_F(ConfigCycleTest, OnlyWhatChangedIsSent) {
    struct Case {
        const char* what;
        int ce;  // what the device reports
        std::function<void(DeviceConfig&, QString&)> edit;
        QStringList writes;
    };
    // Blanks around the name alone are no change, but a change of case is. A changed name goes out
    // with its blanks kept. In every case cfg w is sent, and a device reporting compression off
    // also gets cfg c 1.
    const Case cases[] = {
        {"no change", 1, [](DeviceConfig&, QString&) {}, {"cfg w"}},
        {"no change, compression off", 0, [](DeviceConfig&, QString&) {}, {"cfg c 1", "cfg w"}},
        {"name changed only by blanks", 1, [](DeviceConfig&, QString& n) { n = "  " + n + " "; }, {"cfg w"}},
        {"name changed only by case",
         1,
         [](DeviceConfig&, QString& n) { n = n.toLower(); },
         {"csv u vuma demo", "cfg w"}},
        {"name sent as typed",
         1,
         [](DeviceConfig&, QString& n) { n = QStringLiteral(" Kopec "); },
         {"csv u  Kopec ", "cfg w"}},
        {"LASS only", 1, [](DeviceConfig& c, QString&) { c.LASS = 0; }, {"cfg l 0", "cfg w"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimDeviceConfig sim;
        sim.ce = c.ce;
        // A new device for each case, so values stored in one case do not carry into the next.
        start({}, sim);
        const ConfigCycleResult r = run([&](DeviceConfig& d, QString& n) {
            c.edit(d, n);
            return true;
        });
        EXPECT_EQ(r.outcome, ConfigOutcome::Verified);
        EXPECT_EQ(sent(), QStringList{"cfg"} + c.writes + QStringList{"cfg"});
    }
}

TEST_F(ConfigCycleTest, CancelSendsNothingMoreAndTheMeasurementComesBack) {
    start();
    const ConfigCycleResult r = run([](DeviceConfig& c, QString& n) {
        c.SD = 500;
        n = QStringLiteral("Other");
        return false;
    });
    EXPECT_EQ(r.outcome, ConfigOutcome::Cancelled);
    // Only the read went out. The edits the editor made before returning false are not written.
    EXPECT_EQ(sent(), QStringList{"cfg"});
    EXPECT_TRUE(ConfigOutcomeText(r.outcome).isEmpty());
    EXPECT_EQ(device->storedConfig().sd, 100);
    expectMeasurementRunsAgain();
}

// The dialog raises an SD below 100; the raise is a change and is written, so a Save without
// touching anything does not end in "could not be saved" with nothing tried.
TEST_F(ConfigCycleTest, ValuesRaisedIntoRangeAreWritten) {
    SimDeviceConfig sim;
    sim.sd = 50;
    sim.lr = 0;
    start({}, sim);
    // The device's SD 50 and LR 0 are raised to 100 and 1 here, and the cycle sends them as
    // changes.
    const ConfigCycleResult r = run([](DeviceConfig& c, QString&) {
        RaiseToDialogMinimums(c);
        return true;
    });
    EXPECT_EQ(r.outcome, ConfigOutcome::Verified);
    EXPECT_EQ(sent(), (QStringList{"cfg", "cfg s 100", "cfg x 1", "cfg w", "cfg"}));
    EXPECT_EQ(device->storedConfig().sd, 100);
}

TEST_F(ConfigCycleTest, ARefusedValueFailsTheVerifyAndTheRestIsWritten) {
    SimDeviceOptions o;
    // The device refuses SD writes, yet the LASS write after it still goes through.
    o.refuse = QStringList{QStringLiteral("cfg s")};
    start(o);
    const ConfigCycleResult r = run([](DeviceConfig& c, QString&) {
        c.SD = 200, c.LASS = 60;
        return true;
    });
    EXPECT_EQ(r.outcome, ConfigOutcome::VerifyMismatch);
    EXPECT_EQ(ConfigOutcomeText(r.outcome),
              QStringLiteral("Configuration couldn not be saved.\r\nTry to save the configuration again."));
    // ConfigMismatches compares the values written with those the verify read back, and names only
    // SD.
    EXPECT_EQ(ConfigMismatches(r.written, config), QStringList{QStringLiteral("SD")});
    EXPECT_EQ(config.SD, 100);  // what the device reports
    EXPECT_EQ(r.written.SD, 200);
    EXPECT_EQ(device->storedConfig().lass, 60);
    expectMeasurementRunsAgain();
}

// The device's quirks: none of them may change what is read or what is written.
TEST_F(ConfigCycleTest, ReplyQuirksDoNotChangeTheResult) {
    struct Case {
        const char* what;
        std::function<void(SimDeviceOptions&)> set;
    };
    // Each quirk is tried alone and must leave both the values read and the lines written as they
    // are with a plain device.
    const Case cases[] = {
        {"a status line before every echo", [](SimDeviceOptions& o) { o.statusBeforeEcho = true; }},
        {"a line end before the cfg prompt", [](SimDeviceOptions& o) { o.cfgLineEnd = true; }},
        {"answers split over receive ticks", [](SimDeviceOptions& o) { o.replySplitBytes = 7; }},
        {"slow answers", [](SimDeviceOptions& o) { o.answerDelayMs = 400; }},
        {"no echo to the SD write", [](SimDeviceOptions& o) { o.dropEchoOf = QStringList{"cfg s"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimDeviceOptions o;
        c.set(o);
        start(o);
        DeviceConfig read;
        const ConfigCycleResult r = run([&](DeviceConfig& d, QString&) {
            read = d;
            d.SD = 300;
            return true;
        });
        EXPECT_EQ(read.MAFL, 9);
        EXPECT_EQ(read.LASS, 30);
        EXPECT_EQ(int(read.CE), 1);  // so no "cfg c 1" is written
        EXPECT_EQ(r.outcome, ConfigOutcome::Verified);
        EXPECT_EQ(sent(), (QStringList{"cfg", "cfg s 300", "cfg w", "cfg"}));
        EXPECT_FALSE(measInsideTheCycle());
    }
}

// A device that answers "cfg" with the given bodies: the first read, then the verify.
class ScriptedConfigTest : public ::testing::Test {
protected:
    ScriptedConfigTest() {
        // Answers meas with a fixed measurement and echoes any other command with OK. It answers
        // cfg with the next queued body, and with no body left it does not answer at all, which is
        // how a verify goes unanswered.
        peer.onLine = [this](const QByteArray& line) -> QList<ScriptPeer::Piece> {
            if (line == "meas") return {{20, "meas\n21.5 985.20 263.4\n>"}};
            if (line != "cfg") return {{5, line + "\nOK\n>"}};
            if (m_bodies.isEmpty()) return {};
            return {{5, "cfg\n" + m_bodies.takeFirst() + ">"}};
        };
        EXPECT_EQ(rig.link.openPort(QStringLiteral("SIM")), QString());
        // Advances 2.5 s of virtual time after the port opens, before any case runs.
        Delay(clock, 2500);
    }
    void start(QList<QByteArray> bodies) { m_bodies = std::move(bodies); }
    QByteArray written() const {
        // Removes the live measurement's requests, so only the cycle's own writes are compared.
        QByteArray w = peer.written;
        return w.replace("meas\n", "");
    }
    VirtualClock clock;
    ScriptPeer peer{clock};
    LinkRig rig{clock, peer};
    DeviceConfig config;
    QString name = QStringLiteral("V");
    int edits = 0;
    // Counts its calls, so a case can show that the editor was never reached. Every call sets SD
    // to 200.
    ConfigEditor edit = [this](DeviceConfig& c, QString&) {
        ++edits;
        c.SD = 200;
        return true;
    };

private:
    QList<QByteArray> m_bodies;
};

TEST_F(ScriptedConfigTest, AReadThatFailsWritesNothing) {
    // Each body breaks the record in one way: a word in place of a number, an empty field between
    // two spaces, or a value that does not fit in 32 bits.
    const std::pair<const char*, QByteArray> cases[] = {
        {"SD not a number", "9 abc 2 30 1"},
        {"two spaces", "9  100 2 30 1"},
        {"a number beyond 32 bits", "9 100 2 4294967296 1"},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        config = DeviceConfig();
        // config starts with a non-default TCR, so the comparison with before would catch a failed
        // read that reset it.
        config.TCR = 3;
        const DeviceConfig before = config;
        start({body});
        // Clears what opening the port and the measurements wrote, so only the cycle's lines
        // remain.
        peer.written.clear();
        const ConfigCycleResult r = ConfigureDevice(rig.link, config, name, edit);
        EXPECT_EQ(r.outcome, ConfigOutcome::ReadFailed);
        EXPECT_EQ(ConfigOutcomeText(r.outcome),
                  QStringLiteral("Configuration could not be read.\r\nTry to read the configuration again."));
        EXPECT_EQ(written(), "cfg\n");
        EXPECT_EQ(edits, 0);
        EXPECT_EQ(config, before);
        EXPECT_FALSE(rig.link.MeasPaused);
        EXPECT_TRUE(rig.link.tmCurrMeas.isActive());
    }
}

TEST_F(ScriptedConfigTest, AnUnansweredVerifyKeepsTheWrittenValues) {
    // Only one body is queued, so the verify cfg gets no answer, and config keeps the written SD
    // 200 instead of the 100 that was read.
    start({"9 100 2 30 1"});
    const ConfigCycleResult r = ConfigureDevice(rig.link, config, name, edit);
    EXPECT_EQ(r.outcome, ConfigOutcome::VerifyReadFailed);
    EXPECT_EQ(
        ConfigOutcomeText(r.outcome),
        QStringLiteral("Configuration couldn not be verified.\r\nTry to change the configuration again."));
    EXPECT_EQ(config.SD, 200);
    EXPECT_EQ(config.MAFL, 9);
    EXPECT_TRUE(rig.link.tmCurrMeas.isActive());
}

// A "meas" request written just before the cycle: its answer comes first, then "cfg"; one that
// is never answered holds the cycle up for at most 1.5 s.
TEST_F(ScriptedConfigTest, AnOutstandingMeasurementIsAwaitedFirst) {
    // Two bodies: the read, then a verify that matches the written SD 200.
    start({"9 100 2 30 1", "9 200 2 30 1"});
    // Stopping the timer and firing it once by hand leaves one meas request outstanding when the
    // cycle starts, and no later one.
    rig.link.tmCurrMeas.stop();
    const qsizetype shown = rig.observer.measurements.size();
    rig.link.tmCurrMeasTimer();
    peer.written.clear();
    EXPECT_EQ(ConfigureDevice(rig.link, config, name, edit).outcome, ConfigOutcome::Verified);
    EXPECT_EQ(peer.written, "cfg\ncfg s 200\ncfg w\ncfg\n");
    EXPECT_EQ(rig.observer.measurements.size(), shown + 1);  // the outstanding answer, and no other

    // A peer that never answers: both the outstanding meas and the cfg read go unanswered. The
    // time spent is bounded by the hold-off limit and the read timeout, plus two receive ticks.
    peer.onLine = [](const QByteArray&) { return QList<ScriptPeer::Piece>{}; };
    rig.link.tmCurrMeas.stop();
    rig.link.tmCurrMeasTimer();
    const quint32 t0 = clock.tickCount();
    EXPECT_EQ(ConfigureDevice(rig.link, config, name, edit).outcome, ConfigOutcome::ReadFailed);
    EXPECT_LE(clock.tickCount() - t0, kMeasHoldOffLimitMs + kConfigReadTimeoutMs + 2 * kReceiveTickMs);
}

}  // namespace
