/*
 * Diagnoses why a serial port can or cannot be opened and turns that into problem and fix texts.
 * GatherPortFacts and GatherSystemFacts read the facts: USB descriptors, stat, the user and group
 * databases, a non-blocking trial open, and /proc together with lock files to find other holders.
 * DiagnosePort and DiagnoseSystem turn those facts into PortProblem entries without touching the
 * system. RunPortDoctor runs this over every listed port plus extra paths, keeping findings
 * parallel to ports. DoctorReportText and PortDoctorFindingText render a report or a single port's
 * problems, escaping every outside name first.
 */
#include "link/portdoctor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSet>

#include "link/serialport.h"
#include "support/controlchars.h"
#include "support/fileopen.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortDoctor)
};

// A lock file holds a process number and a line end.
constexpr FileSizeLimit kLockFileLimit{4096, QT_TRANSLATE_NOOP("FileSizeLimit", "lock file")};

// Services that open every new serial port to see what it is.
const char* const kProbeServices[] = {"ModemManager", "brltty"};

// Where serial programs (Qt's among them) leave "LCK..ttyUSB0" lock files.
const char* const kLockFolders[] = {"/var/lock", "/run/lock", "/var/spool/locks", "/var/spool/uucp", "/tmp"};

// Zero-padded to four lowercase hex digits, so a vendor id of 0x403 becomes "0403".
QString hex4(quint16 value) { return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')); }

// Empty when the comm file cannot be opened, as when the process has ended or is hidden; trimmed
// drops the line end the file carries.
QString processName(const QString& pid) {
    QFile comm(QStringLiteral("/proc/") + pid + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// Only the all-digit entries of /proc, which are the process numbers; other directories there,
// such as "sys", are skipped.
QStringList runningPids() {
    QStringList pids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toInt(&number);
        if (number) pids << entry;
    }
    return pids;
}

// The leading "c" is fixed, followed by the nine permission bits from owner read down to other
// execute; for example, 0660 gives "crw-rw----".
QString modeText(unsigned mode) {
    const char* const flags = "rwxrwxrwx";
    QString text = QStringLiteral("c");
    for (int i = 0; i < 9; ++i) text += (mode & (0400u >> i)) ? QLatin1Char(flags[i]) : QLatin1Char('-');
    return text;
}

// holder is "pid name", so "812 ModemManager" splits into pid "812" and name "ModemManager"; the
// two known probe services get a service stop, and any other holder gets a kill of its pid.
QString fixFor(const QString& holder) {
    const QString pid = holder.section(QLatin1Char(' '), 0, 0);
    const QString name = holder.section(QLatin1Char(' '), 1);
    if (name == QLatin1String("ModemManager")) return QStringLiteral("sudo systemctl stop ModemManager");
    if (name == QLatin1String("brltty")) return QStringLiteral("sudo systemctl stop brltty");
    return Texts::tr("kill %1   (or close %2)").arg(pid, name);
}

#ifdef Q_OS_UNIX
// Adds every other process that has the port open, first through the links under /proc/<pid>/fd
// and then through lock files. Each process is listed once, as "pid name". This program's own pid
// only sets heldByThisProcess and is never listed.
void findHolders(PortFacts& facts) {
    const QString self = QString::number(::getpid());
    QSet<QString> seen;
    // Processes with the device among their open files (other users' are hidden unless root).
    for (const QString& pid : runningPids()) {
        const QDir fds(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            // The link target is compared as a string with facts.path as it was given.
            if (fd.symLinkTarget() != facts.path) continue;
            if (pid == self) {
                facts.heldByThisProcess = true;
            } else if (!seen.contains(pid)) {
                seen.insert(pid);
                facts.holders << pid + QLatin1Char(' ') + processName(pid);
            }
            // One matching descriptor is enough for a process, so the rest of its descriptors are
            // not examined.
            break;
        }
    }
    // Lock files of programs that lock the port instead of holding it exclusively.
    const QString lockName = QStringLiteral("LCK..") + QFileInfo(facts.path).fileName();
    for (const char* folder : kLockFolders) {
        // Anyone can plant a lock file in /tmp: only a small regular file is read, and the open
        // never waits (a FIFO would hold the check forever).
        QFile lock;
        if (!OpenFileForReading(lock, QLatin1String(folder) + QLatin1Char('/') + lockName, kLockFileLimit,
                                nullptr))
            continue;
        // Only the first line of at most 64 bytes is taken as the pid, so "  4321\n" yields
        // "4321". Contents that are not a number, this process, a pid already listed, or a pid
        // with no /proc entry (a stale lock) are ignored.
        const QString pid = QString::fromLatin1(lock.read(64)).section(QLatin1Char('\n'), 0, 0).trimmed();
        bool number = false;
        pid.toInt(&number);
        if (!number || pid == self || seen.contains(pid) ||
            !QFileInfo::exists(QStringLiteral("/proc/") + pid))
            continue;
        seen.insert(pid);
        facts.holders << pid + QLatin1Char(' ') + processName(pid);
    }
}
#endif

}  // namespace

// The descriptor loop does not stop at a match, so if several entries share the location, the last
// one supplies the USB fields.
PortFacts GatherPortFacts(const QString& path, bool tryOpen) {
    PortFacts facts;
    facts.path = path;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != path) continue;
        if (info.hasVendorIdentifier()) facts.usbVendorId = hex4(info.vendorIdentifier());
        if (info.hasProductIdentifier()) facts.usbProductId = hex4(info.productIdentifier());
        facts.description = info.description();
        facts.manufacturer = info.manufacturer();
    }
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // A path that cannot be stat'ed keeps exists false and every later fact at its default, so
    // DiagnosePort reports it as missing.
    if (::stat(native.constData(), &st) != 0) return facts;
    facts.exists = true;
    facts.isCharDevice = S_ISCHR(st.st_mode);
    facts.mode = st.st_mode & 0777;
    const struct passwd* owner = ::getpwuid(st.st_uid);
    // Owner and group fall back to their numeric ids when the databases have no name for them.
    facts.ownerUser = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(st.st_uid);
    const struct group* group = ::getgrgid(st.st_gid);
    facts.ownerGroup = group ? QString::fromLocal8Bit(group->gr_name) : QString::number(st.st_gid);
    // AT_EACCESS checks with the effective ids, which are the ones a real open would use.
    facts.mayReadWrite = ::faccessat(AT_FDCWD, native.constData(), R_OK | W_OK, AT_EACCESS) == 0;

    // This is true for the effective gid or for any supplementary group. When getgroups reports a
    // different count on its second call, the supplementary list is ignored.
    facts.processInGroup = ::getegid() == st.st_gid;
    const int count = ::getgroups(0, nullptr);
    QList<gid_t> groups(qMax(count, 0));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        facts.processInGroup |= groups.contains(st.st_gid);
    if (const struct passwd* me = ::getpwuid(::geteuid())) {
        // "Listed" means the group is the user's primary group in the passwd entry or the user
        // appears among the group's members. This can be true while processInGroup is false, for a
        // session that began before the user was added to the group.
        facts.userListedInGroup = me->pw_gid == st.st_gid;
        for (char** member = group ? group->gr_mem : nullptr; member && *member; ++member)
            facts.userListedInGroup |= std::strcmp(*member, me->pw_name) == 0;
    }

    if (tryOpen && facts.isCharDevice) {
        facts.openTried = true;
        // O_NONBLOCK keeps the open from waiting on modem lines, and O_NOCTTY keeps the port from
        // becoming this process's controlling terminal; the descriptor is closed straight away.
        const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            facts.opened = true;
            facts.isTerminal = ::isatty(fd) == 1;
            ::close(fd);
        } else {
            // errno is saved at once, before any other call can change it; DiagnosePort picks its
            // message from this value.
            facts.openErrno = errno;
        }
    }
    // Who else holds it matters for a terminal only: every process has /dev/null open.
    if (!facts.opened || facts.isTerminal) findHolders(facts);
#else
    // Off Unix only the descriptor fields are gathered.
    Q_UNUSED(tryOpen);
#endif
    return facts;
}

// Gathers the effective user name, the groups this process carries, and which known probe services
// have a running process with that exact comm name.
SystemFacts GatherSystemFacts() {
    SystemFacts system;
#ifdef Q_OS_UNIX
    if (const struct passwd* me = ::getpwuid(::geteuid()))
        system.userName = QString::fromLocal8Bit(me->pw_name);
    const int count = ::getgroups(0, nullptr);
    QList<gid_t> ids(qMax(count, 0));
    if (count > 0) ::getgroups(count, ids.data());
    // The effective gid is put first when getgroups does not report it, so the list matches what
    // processInGroup tests.
    if (!ids.contains(::getegid())) ids.prepend(::getegid());
    for (gid_t id : ids) {
        const struct group* g = ::getgrgid(id);
        system.groups << (g ? QString::fromLocal8Bit(g->gr_name) : QString::number(id));
    }
    QSet<QString> running;
    for (const QString& pid : runningPids()) running.insert(processName(pid));
    for (const char* service : kProbeServices) {
        if (running.contains(QLatin1String(service))) system.probeServices << QLatin1String(service);
    }
#endif
    return system;
}

// A missing path or a path that is not a character device gives exactly one problem and returns.
// After that come checks for permissions, then holders, then the failed open, then the
// not-a-terminal case, and each can add its own problem.
PortFinding DiagnosePort(const PortFacts& port, const SystemFacts& system) {
    PortFinding finding;
    finding.path = port.path;
    auto add = [&finding](const QString& text, const QString& fix) { finding.problems.append({text, fix}); };
    const QString user = system.userName.isEmpty() ? Texts::tr("this user") : system.userName;

    if (!port.exists) {
        add(Texts::tr("%1 does not exist: the device is not plugged in, or its port has another name")
                .arg(port.path),
            Texts::tr("vuma-cli ports   (lists the serial ports there are)"));
        return finding;
    }
    if (!port.isCharDevice) {
        add(Texts::tr("%1 is not a device").arg(port.path),
            Texts::tr("vuma-cli ports   (choose one of these)"));
        return finding;
    }
    // The group route is offered only when the group has both read and write bits (mode & 060) and
    // is not root. For example, 0660 owned by dialout qualifies, while 0600 or a root group falls
    // through to the chmod advice.
    const bool groupMayUse = (port.mode & 060) == 060 && port.ownerGroup != QLatin1String("root");
    if (!port.mayReadWrite) {
        // Listed in the group but the process lacks it: the membership came after login, so a new
        // group session is the fix rather than adding the user again.
        if (groupMayUse && port.userListedInGroup && !port.processInGroup) {
            add(Texts::tr("%1 was added to the group \"%2\" after this session started")
                    .arg(user, port.ownerGroup),
                Texts::tr("newgrp %1   (or log out and in again)").arg(port.ownerGroup));
        } else if (groupMayUse && !port.processInGroup) {
            add(Texts::tr("%1 belongs to the group \"%2\", and %3 is not in it")
                    .arg(port.path, port.ownerGroup, user),
                Texts::tr("sudo usermod -aG %1 $USER   (then log in again)").arg(port.ownerGroup));
        } else {
            add(Texts::tr("only %1 may open %2 (%3)").arg(port.ownerUser, port.path, modeText(port.mode)),
                Texts::tr("sudo chmod a+rw %1   (until it is plugged in again)").arg(port.path));
        }
    }
    for (const QString& holder : port.holders) {
        add(Texts::tr("%1 is held by %2 (pid %3)")
                .arg(port.path, holder.section(QLatin1Char(' '), 1), holder.section(QLatin1Char(' '), 0, 0)),
            fixFor(holder));
    }
#ifdef Q_OS_UNIX
    // These errno cases avoid repeating the earlier checks. EBUSY with known holders, and EACCES
    // or EPERM when the bits already forbid access, were reported above. EACCES or EPERM despite
    // permissive bits points to something outside the mode bits.
    if (port.openTried && !port.opened) {
        const QString reason = QString::fromLocal8Bit(std::strerror(port.openErrno));
        if (port.openErrno == EBUSY && port.holders.isEmpty()) {
            add(Texts::tr("%1 is busy: another program holds it").arg(port.path),
                Texts::tr("sudo fuser -v %1   (shows which one; close it)").arg(port.path));
        } else if ((port.openErrno == EACCES || port.openErrno == EPERM) && port.mayReadWrite) {
            add(Texts::tr("the system refuses to open %1: %2").arg(port.path, reason),
                Texts::tr("sudo dmesg | tail   (shows why)"));
        } else if (port.openErrno == ENXIO || port.openErrno == ENODEV || port.openErrno == EIO) {
            add(Texts::tr("%1 has no device behind it: %2").arg(port.path, reason),
                Texts::tr("plug the device in again"));
        } else if (port.openErrno != EACCES && port.openErrno != EPERM && port.openErrno != EBUSY) {
            add(Texts::tr("%1 cannot be opened: %2").arg(port.path, reason),
                Texts::tr("sudo dmesg | tail   (shows why)"));
        }
    }
#endif
    // The open worked but isatty failed: the path is some other character device.
    if (port.opened && !port.isTerminal) {
        add(Texts::tr("%1 is not a serial port (not a terminal device)").arg(port.path),
            Texts::tr("vuma-cli ports   (choose one of these)"));
    }
    // usable requires read-write rights and no holder. When the trial open was made, it must also
    // have succeeded on a terminal, so a busy or vanished port is never usable.
    finding.usable =
        port.mayReadWrite && port.holders.isEmpty() && (!port.openTried || (port.opened && port.isTerminal));
    return finding;
}

// Each running probe service found by GatherSystemFacts yields one machine-wide problem with its
// fix.
QList<PortProblem> DiagnoseSystem(const SystemFacts& system) {
    QList<PortProblem> problems;
    if (system.probeServices.contains(QLatin1String("ModemManager"))) {
        problems.append({Texts::tr("ModemManager is running: it probes every new serial port and can hold it "
                                   "for several seconds after it appears"),
                         QStringLiteral("sudo systemctl disable --now ModemManager")});
    }
    if (system.probeServices.contains(QLatin1String("brltty"))) {
        problems.append({Texts::tr("brltty is running: it claims USB serial adapters that look like braille "
                                   "displays"),
                         QStringLiteral("sudo apt-get remove brltty")});
    }
    return problems;
}

bool DoctorReport::anyUsable() const {
    for (const PortFinding& f : findings) {
        if (f.usable) return true;
    }
    return false;
}

// Listed ports come first in natural name order, mapped to their system locations. Extra paths
// follow unless they already appear verbatim. Each finding is appended right after its facts, so
// findings[i] belongs to ports[i].
DoctorReport RunPortDoctor(const QStringList& extraPaths) {
    DoctorReport report;
    report.system = GatherSystemFacts();
    QStringList paths;
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
    SortPortNamesNaturally(names);
    for (const QString& name : names) paths << QSerialPortInfo(name).systemLocation();
    for (const QString& extra : extraPaths) {
        if (!paths.contains(extra)) paths << extra;
    }
    for (const QString& path : paths) {
        report.ports << GatherPortFacts(path, true);
        report.findings << DiagnosePort(report.ports.last(), report.system);
    }
    report.systemProblems = DiagnoseSystem(report.system);
    return report;
}

QString DoctorReportText(const DoctorReport& report) {
    // Names come from outside (USB descriptors, /proc, the user database): their control
    // characters are shown escaped, never sent to the terminal the report is printed on.
    const auto shown = [](const QString& text) { return EscapeControlChars(text); };
    const auto problemLines = [&](const PortProblem& problem) {
        return Texts::tr("  problem: %1\n  fix: %2\n").arg(shown(problem.text), shown(problem.fix));
    };
    QString text =
        Texts::tr("Serial ports as the user %1 sees them (groups: %2)\n")
            .arg(shown(report.system.userName), shown(report.system.groups.join(QStringLiteral(", "))));
    // The summary lines below are still written when no port was found, giving "0 of 0 ports".
    if (report.ports.isEmpty()) text += Texts::tr("\nNo serial port found. Is the device plugged in?\n");
    int usable = 0;
    for (int i = 0; i < report.ports.size(); ++i) {
        const PortFacts& p = report.ports[i];
        const PortFinding& f = report.findings[i];
        usable += f.usable ? 1 : 0;
        text += QLatin1Char('\n') + shown(p.path);
        // The USB ids take precedence; a bare description is shown only for ports without a vendor
        // id.
        if (!p.usbVendorId.isEmpty()) {
            text += QStringLiteral("  USB %1:%2").arg(shown(p.usbVendorId), shown(p.usbProductId));
            const QString about = QStringList{p.description, p.manufacturer}.join(QStringLiteral(", "));
            if (!p.description.isEmpty() || !p.manufacturer.isEmpty())
                text += QStringLiteral(" (") + shown(about) + QLatin1Char(')');
        } else if (!p.description.isEmpty()) {
            text += QStringLiteral("  ") + shown(p.description);
        }
        text += QLatin1Char('\n');
        text += f.usable ? Texts::tr("  this user may open it: yes\n")
                         : Texts::tr("  this user may open it: no\n");
        // The owner and busy lines appear only for paths that stat found, since a missing path has
        // no owner or mode.
        if (p.exists) {
            text += Texts::tr("  owner %1:%2, %3\n")
                        .arg(shown(p.ownerUser), shown(p.ownerGroup), modeText(p.mode));
            QString busy = p.holders.isEmpty()
                               ? Texts::tr("no")
                               : Texts::tr("yes, %1").arg(shown(p.holders.join(QStringLiteral(", "))));
            // This program's own hold is noted beside the other holders but is not counted as one,
            // so it does not make the port unusable.
            if (p.heldByThisProcess) busy = Texts::tr("%1 (open in this program)").arg(busy);
            text += Texts::tr("  busy: %1\n").arg(busy);
        }
        for (const PortProblem& problem : f.problems) text += problemLines(problem);
    }
    text += Texts::tr("\nServices that probe new serial ports: %1\n")
                .arg(report.system.probeServices.isEmpty()
                         ? Texts::tr("none running")
                         : shown(report.system.probeServices.join(QStringLiteral(", "))));
    for (const PortProblem& problem : report.systemProblems) text += problemLines(problem);
    // usable counts the findings marked usable; for example, three ports with one usable give "1
    // of 3 ports".
    text += Texts::tr("\n%1 of %2 ports can be opened by this user.\n").arg(usable).arg(report.ports.size());
    return text;
}

QString PortDoctorFindingText(const QString& portPath) {
    // The open is tried again: a failed open changed nothing on the port, and the reason it
    // gives now (busy, no device, not a terminal) is the finding.
    const PortFacts facts = GatherPortFacts(portPath, true);
    const SystemFacts system = GatherSystemFacts();
    QList<PortProblem> problems = DiagnosePort(facts, system).problems;
    // The probe-service problems are added only for ports that have a USB vendor id, since those
    // services concern USB adapters.
    if (!facts.usbVendorId.isEmpty()) problems += DiagnoseSystem(system);
    QStringList lines;
    // Each problem becomes "text.\nFix: fix", and these are joined by line feeds; no problems give
    // an empty string.
    for (const PortProblem& problem : problems)
        lines << Texts::tr("%1.\nFix: %2")
                     .arg(EscapeControlChars(problem.text), EscapeControlChars(problem.fix));
    return lines.join(QLatin1Char('\n'));
}
