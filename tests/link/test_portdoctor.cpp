/*
 * Tests the serial-port diagnosis at two levels. DiagnosePort, DiagnoseSystem and DoctorReportText
 * are called directly with hand-built PortFacts and SystemFacts. The vuma-cli "doctor" command is
 * also run as a child process against a real pseudo-terminal and /dev/null. The table test starts
 * each case from usablePort(), changes one part of the facts, and expects exactly one problem
 * whose text and fix match. The process tests cut each port's block out of the printed report with
 * section() and check it together with the exit status.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <functional>

#include "common/testenv.h"
#include "link/portdoctor.h"

namespace {

PortFacts usablePort() {
    PortFacts p;
    p.path = QStringLiteral("/dev/ttyUSB0");
    p.exists = true;
    p.isCharDevice = true;
    p.ownerUser = QStringLiteral("root");
    p.ownerGroup = QStringLiteral("dialout");
    p.mode = 0660;
    p.mayReadWrite = true;
    p.processInGroup = true;
    p.userListedInGroup = true;
    p.openTried = true;
    p.opened = true;
    p.isTerminal = true;
    return p;
}

SystemFacts alice() {
    SystemFacts s;
    s.userName = QStringLiteral("alice");
    s.groups = {QStringLiteral("alice")};
    return s;
}

/// A pseudo-terminal whose slave nobody holds open: a serial port as far as the doctor can tell.
class PseudoTerminal {
public:
    // grantpt and unlockpt must succeed before the slave side can be opened; if any step fails,
    // m_path stays empty, which the tests assert against before using it.
    PseudoTerminal() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(::ptsname(m_master));
    }
    // The slave path is only meaningful while the master is open, so the object must outlive every
    // use of path().
    ~PseudoTerminal() {
        if (m_master >= 0) ::close(m_master);
    }
    QString path() const { return m_path; }

private:
    int m_master = -1;
    QString m_path;
};

struct DoctorRun {
    int exitCode;
    QString out;
};

// prefix is empty, or a command that runs what follows as another user; the first element becomes
// the program and the rest its arguments. Only standard output is kept, after waiting at most 60
// seconds.
DoctorRun runDoctor(const QStringList& prefix, const QStringList& ports) {
    QStringList command = prefix;
    command << QStringLiteral(VUMA_BINARY_DIR "/vuma-cli") << QStringLiteral("doctor");
    for (const QString& port : ports) command << QStringLiteral("--port") << port;
    QProcess p;
    p.start(command.first(), command.mid(1));
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

/// The block of the report that describes one port.
QString section(const QString& report, const QString& path) {
    // Matching "\n" plus the path means the path must start a line. Example: for "head\n/dev/x\n
    // busy: no\n\nnext", start is 4 and end is 22, so mid(5, 17) returns "/dev/x\n  busy: no": the
    // block runs to the next blank line, or to the end if there is none.
    const qsizetype start = report.indexOf(QLatin1Char('\n') + path);
    if (start < 0) return QString();
    const qsizetype end = report.indexOf(QStringLiteral("\n\n"), start + 1);
    return report.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

/// "N of M ports can be opened": the doctor's exit status must agree with its count.
bool reportSaysSomePortOpens(const QString& report) { return !report.contains(QStringLiteral("\n0 of ")); }

}  // namespace

TEST(PortDoctor, EachProblemComesWithItsFix) {
    const struct {
        const char* what;
        std::function<void(PortFacts&)> change;
        const char* problem;  // part of the problem text
        const char* fix;      // start of the fix
    } cases[] = {
        {"not in the group",
         [](PortFacts& p) { p.mayReadWrite = p.processInGroup = p.userListedInGroup = false; },
         "/dev/ttyUSB0 belongs to the group \"dialout\", and alice is not in it",
         "sudo usermod -aG dialout $USER   (then log in again)"},
        {"added, but the session is older", [](PortFacts& p) { p.mayReadWrite = p.processInGroup = false; },
         "alice was added to the group \"dialout\" after this session started", "newgrp dialout"},
        {"only its owner",
         [](PortFacts& p) {
             // With the group also root and mode 0600, only the owner may read and write, which
             // the expected text shows as crw-------.
             p.mayReadWrite = p.processInGroup = p.userListedInGroup = false;
             p.ownerGroup = QStringLiteral("root");
             p.mode = 0600;
         },
         "only root may open /dev/ttyUSB0 (crw-------)", "sudo chmod a+rw /dev/ttyUSB0"},
        {"ModemManager holds it",
         [](PortFacts& p) {
             // A holder entry is "pid name"; the problem text turns it into "name (pid N)".
             p.opened = false;
             p.openErrno = EBUSY;
             p.holders = {QStringLiteral("812 ModemManager")};
         },
         "/dev/ttyUSB0 is held by ModemManager (pid 812)", "sudo systemctl stop ModemManager"},
        {"another program holds it", [](PortFacts& p) { p.holders = {QStringLiteral("4242 minicom")}; },
         "/dev/ttyUSB0 is held by minicom (pid 4242)", "kill 4242"},
        {"busy, holder unseen",
         [](PortFacts& p) {
             // EBUSY with no holder listed: the fix points at fuser to find who holds the port.
             p.opened = false;
             p.openErrno = EBUSY;
         },
         "/dev/ttyUSB0 is busy", "sudo fuser -v /dev/ttyUSB0"},
        {"gone",
         [](PortFacts& p) {
             // Default facts with only the path set, so the port is reported as nonexistent.
             p = PortFacts();
             p.path = QStringLiteral("/dev/ttyUSB0");
         },
         "/dev/ttyUSB0 does not exist", "vuma-cli ports"},
        {"no device behind it",
         [](PortFacts& p) {
             // EIO from the open is reported as a missing device, not as a permission or busy
             // problem.
             p.opened = false;
             p.openErrno = EIO;
         },
         "/dev/ttyUSB0 has no device behind it", "plug the device in again"},
        {"not a terminal", [](PortFacts& p) { p.isTerminal = false; }, "/dev/ttyUSB0 is not a serial port",
         "vuma-cli ports"},
    };
    // Baseline: without a change the same facts give no problem. Each case below can therefore
    // blame its one change, including the minicom case, where the port still opened and the holder
    // alone makes it unusable.
    const PortFinding fine = DiagnosePort(usablePort(), alice());
    EXPECT_TRUE(fine.usable);
    EXPECT_TRUE(fine.problems.isEmpty());
    // Each case starts from fresh facts, so the changes never add up.
    for (const auto& c : cases) {
        PortFacts facts = usablePort();
        c.change(facts);
        const PortFinding finding = DiagnosePort(facts, alice());
        EXPECT_FALSE(finding.usable) << c.what;
        // ASSERT rather than EXPECT, because problems[0] is read next; exactly one problem means a
        // single fault must not set off a second report.
        ASSERT_EQ(finding.problems.size(), 1) << c.what;
        EXPECT_TRUE(finding.problems[0].text.contains(QString::fromUtf8(c.problem)))
            << c.what << ": " << finding.problems[0].text.toStdString();
        EXPECT_TRUE(finding.problems[0].fix.startsWith(QString::fromUtf8(c.fix)))
            << c.what << ": " << finding.problems[0].fix.toStdString();
    }
}

// Process names (any program may name itself so), USB descriptor texts and the user database
// are outside text: the report shows their control characters escaped.
TEST(PortDoctor, TheReportShowsControlCharactersOfOutsideNamesEscaped) {
    DoctorReport report;
    report.system = alice();
    PortFacts port = usablePort();
    port.usbVendorId = QStringLiteral("0403");
    port.usbProductId = QStringLiteral("6001");
    // An ESC sequence embedded in a USB description string.
    port.description = QStringLiteral("FT232R\x1b[2J");
    port.manufacturer = QStringLiteral(
        "FTDI\x9b"
        "31m");  // the one-byte CSI
    // A holder whose process name carries an escape sequence ending in BEL.
    port.holders = {QStringLiteral("4242 \x1b]0;owned\x07")};
    report.ports = {port};
    report.findings = {DiagnosePort(port, report.system)};
    ASSERT_FALSE(report.findings.first().problems.isEmpty());  // the holder, with its fix
    const QString text = DoctorReportText(report);
    // Every character must lie outside C0 (line feeds excepted), DEL and C1; the lines below show
    // that such characters appear as \x followed by two uppercase hex digits.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        EXPECT_FALSE((u < 0x20 && u != '\n') || (u >= 0x7F && u < 0xA0)) << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("(FT232R\\x1B[2J, FTDI\\x9B31m)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("busy: yes, 4242 \\x1B]0;owned\\x07"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(or close \\x1B]0;owned\\x07)"))) << text.toStdString();
}

TEST(PortDoctor, ServicesThatGrabNewPortsAreNamedWithTheirFix) {
    SystemFacts system = alice();
    EXPECT_TRUE(DiagnoseSystem(system).isEmpty());
    // Problems come back in the order of probeServices, each with a fix of its own for that
    // service.
    system.probeServices = {QStringLiteral("ModemManager"), QStringLiteral("brltty")};
    const QList<PortProblem> problems = DiagnoseSystem(system);
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0].fix, QStringLiteral("sudo systemctl disable --now ModemManager"));
    EXPECT_EQ(problems[1].fix, QStringLiteral("sudo apt-get remove brltty"));
}

// A pseudo-terminal passes every check, while /dev/null is a character device that is not a
// terminal.
TEST(PortDoctor, APseudoTerminalIsAPortAndDevNullIsNot) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.path().isEmpty());
    // The ports named are the question: one of them cannot serve, so the answer is no, however
    // many other ports would.
    const DoctorRun run = runDoctor({}, {pty.path(), QStringLiteral("/dev/null")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    // The same pseudo-terminal alone makes the run succeed, so the failure above comes from
    // /dev/null.
    EXPECT_EQ(runDoctor({}, {pty.path()}).exitCode, 0);
    const QString port = section(run.out, pty.path());
    EXPECT_TRUE(port.contains(QStringLiteral("this user may open it: yes"))) << run.out.toStdString();
    EXPECT_TRUE(port.contains(QStringLiteral("busy: no"))) << port.toStdString();
    EXPECT_FALSE(port.contains(QStringLiteral("problem:"))) << port.toStdString();
    const QString null = section(run.out, QStringLiteral("/dev/null"));
    EXPECT_TRUE(null.contains(QStringLiteral("this user may open it: no"))) << null.toStdString();
    EXPECT_TRUE(null.contains(QStringLiteral("problem: /dev/null is not a serial port")))
        << null.toStdString();
    // This heading line is printed even when no such service is found.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Services that probe new serial ports: ")));
}

TEST(PortDoctor, AUserOutsideThePortsGroupIsToldToJoinIt) {
    const QStringList asUser = UnprivilegedCommandPrefix();
    // Skipped when no prefix for running as another user is available or the system has no dialout
    // group.
    if (asUser.isEmpty() || !::getgrnam("dialout")) GTEST_SKIP() << "needs root to run as another user";
    PseudoTerminal pty;
    ASSERT_FALSE(pty.path().isEmpty());
    // The port as a USB adapter usually comes: root:dialout, rw for the group.
    const QByteArray path = QFile::encodeName(pty.path());
    // Changing the owner to uid 0 needs root, which the skip above ensures.
    ASSERT_EQ(::chown(path.constData(), 0, ::getgrnam("dialout")->gr_gid), 0);
    ASSERT_EQ(::chmod(path.constData(), 0660), 0);

    const DoctorRun run = runDoctor(asUser, {pty.path()});
    const QString port = section(run.out, pty.path());
    EXPECT_TRUE(port.contains(QStringLiteral("this user may open it: no"))) << run.out.toStdString();
    EXPECT_TRUE(port.contains(QStringLiteral("owner root:dialout, crw-rw----"))) << port.toStdString();
    // The other user shows up in the report as "nobody".
    EXPECT_TRUE(port.contains(QStringLiteral("belongs to the group \"dialout\", and nobody is not in it")))
        << port.toStdString();
    EXPECT_TRUE(port.contains(QStringLiteral("fix: sudo usermod -aG dialout $USER"))) << port.toStdString();
    // Rather than fixing the exit status, this checks that it agrees with the report's "N of M
    // ports can be opened" count.
    EXPECT_EQ(run.exitCode, reportSaysSomePortOpens(run.out) ? 0 : 1) << run.out.toStdString();
}
