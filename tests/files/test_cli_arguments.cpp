#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/logfixtures.h"
#include "common/programs.h"
#include "common/testenv.h"
#include "files/logfile.h"
#include "logbook/logbook.h"
#include "sim/demologs.h"
#include "sim/logstreamencoder.h"
#include "support/paths.h"
#include "support/textfiles.h"

// vuma-cli reads every command's arguments with one reader: --help everywhere, refusals that
// name the argument and the reason, numbers within their ranges, and outside text (paths, log
// names, device texts) with its control characters shown escaped.

namespace {

CliResult cli(const QStringList& args) { return RunCli(args, 60000, QStringLiteral("C")); }

bool hasControlCharacters(const QString& text) {
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

// The names of the commands vuma-cli --help lists, in its order.
QStringList commandNames() {
    const CliResult help = cli({QStringLiteral("--help")});
    QStringList names;
    bool inCommands = false;
    for (const QString& line : help.out.split(QLatin1Char('\n'))) {
        if (!inCommands) {
            inCommands = line.endsWith(QLatin1Char(':'));
            continue;
        }
        if (line.isEmpty()) break;
        if (!line.startsWith(QLatin1String("   "))) names << line.trimmed().section(QLatin1Char(' '), 0, 0);
    }
    return names;
}

QString saveLogs(const QString& path, const QStringList& names) {
    LogFileContent content;
    for (qsizetype i = 0; i < names.size(); ++i) {
        content.logs.append(LogOfAltitudes({100, 150, 120, 110, 130, 90}));
        content.logs.last().Samples[0].Altitude += double(i);  // a log of its own for the logbook
    }
    content.names = names;
    EXPECT_EQ(SaveLogFile(path, content, false), QString());
    return path;
}

}  // namespace

// "vuma-cli info --help" was read as a file name (exit 2); every command and sub-command now
// prints its usage and what it does to standard output.
TEST(CliArguments, EveryCommandAndSubCommandTakesHelp) {
    const QStringList commands = commandNames();
    ASSERT_GE(commands.size(), 17);
    QList<QStringList> calls;
    for (const QString& command : commands) calls.append({command, QStringLiteral("--help")});
    for (const char* sub : {"list", "totals", "add", "rebuild", "open"})
        calls.append({QStringLiteral("logbook"), QString::fromLatin1(sub), QStringLiteral("--help")});
    // Help wins wherever it stands, also among arguments that would be refused.
    calls.append({QStringLiteral("convert"), QStringLiteral("--stream"), QStringLiteral("-h")});
    calls.append({QStringLiteral("stats"), QStringLiteral("x.vul"), QStringLiteral("--log"),
                  QStringLiteral("0"), QStringLiteral("--help")});
    for (const QStringList& args : calls) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, QString());
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("usage: vuma-cli ") + args.first()))
            << r.out.toStdString();
        // Then the command's entry of the overall help.
        EXPECT_TRUE(r.out.contains(QStringLiteral("\n  ") + args.first() + QLatin1Char(' ')))
            << r.out.toStdString();
    }
}

// A refusal names the argument and why on its first line, then the usage; used to be the usage
// alone ("stats F --log 0", "--elevation abc", "--year abc", "--bogus"), and a year of 1800 or
// a log number beyond any file was taken.
TEST(CliArguments, RefusalsNameTheArgumentAndTheReason) {
    QTemporaryDir dir;
    const QString in = saveLogs(dir.filePath(QStringLiteral("in.vul")), {QStringLiteral("One")});
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    const struct {
        QStringList args;
        QString reason;  // the first line of standard error
    } cases[] = {
        {{"stats", in, "--log", "0"}, "--log takes a whole number from 1 to 65536, not \"0\""},
        {{"stats", in, "--log", "65537"}, "--log takes a whole number from 1 to 65536, not \"65537\""},
        {{"stats", in, "--hysteresis", "-1"}, "--hysteresis takes a number from 0 to 10000, not \"-1\""},
        {{"stats", in, in}, "unexpected argument \"" + in + "\""},
        {{"reference", in, out, "--log", "1", "--elevation", "abc"},
         "--elevation takes a number, not \"abc\""},
        {{"reference", in, out, "--log", "1", "--elevation", "5", "--elevation", "6"},
         "--elevation is given twice"},
        {{"reference", in, out, "--log", "1"}, "give one of --elevation, --qnh and --reset"},
        {{"reference", in, out, "--elevation", "5"}, "--log is missing"},
        {{"correct", in, out, "--log", "1", "--from", "1:5", "--to", "0:5"},
         "--to takes SAMPLE:ELEVATION, a sample from 1 and an elevation in metres, not \"0:5\""},
        {{"logbook", "list", "--year", "abc"}, "--year takes a whole number from 1900 to 9999, not \"abc\""},
        {{"logbook", "list", "--year", "1800"},
         "--year takes a whole number from 1900 to 9999, not \"1800\""},
        {{"logbook", "totals", "--by", "week"}, "--by takes year|month, not \"week\""},
        {{"logbook", "open", "0", out}, "ID takes a whole number from 1 to 9223372036854775807, not \"0\""},
        {{"logbook", "lists"}, "unknown logbook command \"lists\""},
        {{"convert", in, out, "--bogus"}, "unknown option \"--bogus\""},
        {{"convert", in}, "OUT is missing"},
        {{"convert", in, out, "--log"}, "--log needs a value"},
        {{"download", out}, "--port is missing"},
        {{"download", "--port", "/dev/null", out, "--heights", "all"},
         "--heights takes shown|stored, not \"all\""},
        {{"clear", "--port", "/dev/null"}, "--yes is missing"},
        {{"send", "--port", "/dev/null"}, "COMMAND is missing"},
        {{"update-check", "--timeout", "0"}, "--timeout takes a whole number from 1 to 600000, not \"0\""},
        {{"render", in, "x.png", "--units", "feet"}, "--units takes metric|imperial, not \"feet\""},
        {{"doctor", "--port"}, "--port needs a value"},
        {{"ports", "--all"}, "unknown option \"--all\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = cli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, QString());
        const QStringList lines = r.err.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.value(0), QStringLiteral("vuma-cli: ") + c.reason) << r.err.toStdString();
        EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("usage: vuma-cli ") + c.args.first()))
            << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    // Without any argument a command that needs some shows its usage alone; "--" ends the options.
    const CliResult bare = cli({QStringLiteral("info")});
    EXPECT_EQ(bare.code, 2);
    EXPECT_EQ(bare.err, QStringLiteral("usage: vuma-cli info FILE...\n"));
    const CliResult ended = cli({QStringLiteral("info"), QStringLiteral("--"), QStringLiteral("--odd.vul")});
    EXPECT_EQ(ended.code, 2);
    EXPECT_TRUE(ended.err.startsWith(QStringLiteral("--odd.vul: "))) << ended.err.toStdString();
}

// Paths, log names and device texts from outside reach the terminal with their control
// characters escaped: a file named with ESC ] 0 ; ... BEL retitled it through logbook add,
// logbook open and the download's messages, and a line break in a name split a row of
// logbook list --csv.
TEST(CliArguments, OutsideTextIsPrintedEscaped) {
    TestHome home;
    const QString evil = QStringLiteral("\x1b]0;owned\x07");
    const QString file = saveLogs(home.path() + QStringLiteral("/a") + evil + QStringLiteral(".vul"),
                                  {QStringLiteral("Night\nflight\x1b[2J"), QStringLiteral("Day")});
    const QString shownFile = home.path() + QStringLiteral("/a\\x1B]0;owned\\x07.vul");

    CliResult r = cli({QStringLiteral("logbook"), QStringLiteral("add"), file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, shownFile + QStringLiteral(": 2 logs added.\n"));

    r = cli({QStringLiteral("logbook"), QStringLiteral("list"), QStringLiteral("--csv")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(hasControlCharacters(r.out)) << r.out.toStdString();
    const QStringList rows = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << r.out.toStdString();  // the header and one line per log
    EXPECT_TRUE(r.out.contains(QStringLiteral(",Night\\x0Aflight\\x1B[2J,"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(shownFile)) << r.out.toStdString();

    Logbook book(DefaultLogbookPath());
    ASSERT_EQ(book.open(), Logbook::OpenState::Opened);
    const QString id = QString::number(book.entries().first().id);
    const QString stream = home.path() + QStringLiteral("/day.bin");
    ASSERT_TRUE(SaveStringToFile(stream, EncodeLogStream(MakeDemoLogs(1))));
    const QString badOut = home.path() + QStringLiteral("/o") + evil + QStringLiteral(".doc");
    const QString shownBadOut = home.path() + QStringLiteral("/o\\x1B]0;owned\\x07.doc");
    const QString csvOut = home.path() + QStringLiteral("/o") + evil + QStringLiteral(".csv");
    const struct {
        QStringList args;
        int code;
        QString err;  // a line of standard error
    } cases[] = {
        {{"logbook", "open", id, badOut},
         2,
         shownBadOut + QStringLiteral(": This file format is not supported.")},
        {{"download", "--port", "/dev/null", badOut},
         2,
         shownBadOut + QStringLiteral(": This file format is not supported.")},
        {{"convert", "--stream", stream, badOut},
         2,
         shownBadOut + QStringLiteral(": This file format is not supported.")},
        {{"convert", "--stream", stream, csvOut},
         0,
         QStringLiteral("vuma-cli: ") + home.path() +
             QStringLiteral("/o\\x1B]0;owned\\x07.csv: log 1 of 4 written (choose another with --log N)")},
        {{"status", "--port", home.path() + QStringLiteral("/no") + evil},
         2,
         QStringLiteral("vuma-cli: ") + home.path() + QStringLiteral("/no\\x1B]0;owned\\x07: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        EXPECT_FALSE(hasControlCharacters(r.err)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
}
