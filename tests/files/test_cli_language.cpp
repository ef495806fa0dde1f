/*
 * Runs vuma-cli under locale environments built by LanguageEnvironment and checks that what people
 * read (help, usage, errors) follows the locale variables, while standard output stays identical
 * in every language. commandEntries cuts the --help text into one entry per command, so the
 * English and Czech helps can be compared entry by entry. Each table-driven test runs the same
 * arguments under the English and Czech environments and compares the exit codes, standard output
 * and error text of both runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/programs.h"
#include "files/logfile.h"
#include "logfixtures.h"

// vuma-cli speaks the language of its environment in what people read (help, errors), and
// writes the same keys, values and numbers in every language, for scripts.

namespace {

const QString kCzech = QStringLiteral("cs_CZ.UTF-8");

// LANG alone picks Czech; english() sets LANG to C, which keeps English output.
QProcessEnvironment czech() { return LanguageEnvironment({{QStringLiteral("LANG"), kCzech}}); }
QProcessEnvironment english() { return LanguageEnvironment({{QStringLiteral("LANG"), QStringLiteral("C")}}); }

// The first line of --help, which tells which language a run chose.
const QString kCzechUsage = QStringLiteral("použití: vuma-cli PŘÍKAZ [ARGUMENTY]");
const QString kEnglishUsage = QStringLiteral("usage: vuma-cli COMMAND [ARGUMENTS]");

// The help's command entries: each starts with its name two columns in, its further lines
// are indented deeper.
QStringList commandEntries(const QString& help) {
    QStringList entries;
    // Lines up to and including the first one ending in ':' are skipped; the line after it starts
    // the first entry.
    bool inCommands = false;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        if (!inCommands) {
            inCommands = line.endsWith(QLatin1Char(':'));  // "... Commands:"
            continue;
        }
        // An empty line ends the command list, so later sections such as the exit status are not
        // read as entries.
        if (line.isEmpty()) break;
        // A line indented by three or more spaces continues the previous entry, joined with a line
        // break. The emptiness guard makes an indented first line an entry of its own instead of
        // appending it to nothing.
        if (line.startsWith(QLatin1String("   ")) && !entries.isEmpty())
            entries.last() += QLatin1Char('\n') + line;
        else
            entries.append(line);
    }
    return entries;
}

// The first word of the trimmed entry, such as "info" from "  info FILE...".
QString commandName(const QString& entry) { return entry.trimmed().section(QLatin1Char(' '), 0, 0); }

}  // namespace

// The language comes from LC_ALL, then LC_MESSAGES, then LANG, as in every program of the
// system; LANGUAGE only chooses among languages when the locale is not C.
TEST(CliLanguage, TheEnvironmentChoosesTheLanguage) {
    using Vars = QList<std::pair<QString, QString>>;
    const QString lang = QStringLiteral("LANG");
    const QString all = QStringLiteral("LC_ALL");
    const QString messages = QStringLiteral("LC_MESSAGES");
    const QString language = QStringLiteral("LANGUAGE");
    const QString us = QStringLiteral("en_US.UTF-8");
    const QString c = QStringLiteral("C");
    struct Case {
        const char* what;
        Vars vars;
        bool czech;
    };
    // Each case sets only its listed variables. LANGUAGE=cs gives Czech under en_US but not under
    // C, and C in LC_ALL or LC_MESSAGES overrides a Czech LANG.
    const Case cases[] = {
        {"LANG", {{lang, kCzech}}, true},
        {"LC_ALL", {{all, kCzech}}, true},
        {"LC_MESSAGES over LANG", {{lang, us}, {messages, kCzech}}, true},
        {"LANGUAGE under an English locale", {{lang, us}, {language, QStringLiteral("cs")}}, true},
        {"nothing set", {}, false},
        {"LANG=C", {{lang, c}}, false},
        {"LC_ALL over LANG", {{lang, kCzech}, {all, c}}, false},
        {"LC_MESSAGES over LANG, English", {{lang, kCzech}, {messages, c}}, false},
        {"LANGUAGE under the C locale", {{lang, c}, {language, QStringLiteral("cs")}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const QProcessEnvironment env = LanguageEnvironment(k.vars);
        const CliResult help = RunCliIn(env, {QStringLiteral("--help")});
        EXPECT_EQ(help.code, 0);
        // Only the first line of the help is compared; the unknown-command error below checks the
        // error path in the same environment.
        EXPECT_EQ(help.out.section(QLatin1Char('\n'), 0, 0), k.czech ? kCzechUsage : kEnglishUsage);
        EXPECT_EQ(help.err, QString());
        const CliResult wrong = RunCliIn(env, {QStringLiteral("bogus")});
        EXPECT_EQ(wrong.code, 2);
        EXPECT_EQ(wrong.out, QString());
        // The Czech message uses „ and “ as quotation marks where the English one uses straight
        // quotes.
        EXPECT_EQ(wrong.err,
                  k.czech ? QStringLiteral("vuma-cli: neznámý příkaz „bogus“; viz vuma-cli --help\n")
                          : QStringLiteral("vuma-cli: unknown command \"bogus\"; see vuma-cli --help\n"));
    }
}

// Every command's entry in the help is translated, and none is lost on the way.
TEST(CliLanguage, TheCzechHelpTranslatesEveryCommand) {
    const CliResult en = RunCliIn(english(), {QStringLiteral("--help")});
    const CliResult cs = RunCliIn(czech(), {QStringLiteral("--help")});
    ASSERT_EQ(en.code, 0);
    ASSERT_EQ(cs.code, 0);
    const QStringList enEntries = commandEntries(en.out);
    const QStringList csEntries = commandEntries(cs.out);
    // At least 17 English entries, and the same count in Czech, so no command is lost from the
    // translated help.
    ASSERT_GE(enEntries.size(), 17) << en.out.toStdString();
    ASSERT_EQ(csEntries.size(), enEntries.size()) << cs.out.toStdString();
    for (qsizetype i = 0; i < enEntries.size(); ++i) {
        SCOPED_TRACE(enEntries[i].toStdString());
        EXPECT_EQ(commandName(csEntries[i]), commandName(enEntries[i]));  // commands keep their names
        // Every entry must differ from its English one, so a single untranslated entry fails the
        // test.
        EXPECT_NE(csEntries[i], enEntries[i]);
    }
    // The exit status section is translated too, and its English heading must not appear in the
    // Czech help.
    EXPECT_TRUE(cs.out.contains(QStringLiteral("\nNávratový kód:\n  0  úspěch\n"))) << cs.out.toStdString();
    EXPECT_FALSE(cs.out.contains(QStringLiteral("Exit status")));
}

// Errors are Czech, the program's own and those of the file code alike; what goes to standard
// output (keys, values, decimal points) is the same byte for byte in both languages.
TEST(CliLanguage, CzechErrorsAndTheSameOutputForScripts) {
    QTemporaryDir dir;
    LogFileContent content;
    // Altitudes with up to three decimals, so a locale-dependent decimal separator or rounding
    // would change the compared output.
    content.logs = {logOf({100.25, 250.5, 180.125, 99.875}, 500), logOf({12.5, 13.75}, 1000)};
    content.logs[0].Samples[2].AutoStop = 1;
    content.logs[0].Samples[2].AutoStopTime = 30;
    content.names = {QStringLiteral("Žďár"), QStringLiteral("Short")};
    const QString flights = dir.filePath(QStringLiteral("lety.vul"));
    ASSERT_EQ(SaveLogFile(flights, content, false), QString());
    const QString garbage = dir.filePath(QStringLiteral("smetí.vul"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a log file");
    }
    const QString referenced = dir.filePath(QStringLiteral("ref.vul"));

    struct Case {
        QStringList args;
        int code;
        QString czechErr;  // the whole of standard error in Czech
    };
    // Successful runs expect empty standard error; failing runs give the whole Czech error text,
    // apart from config, whose reason is followed by its usage.
    const Case cases[] = {
        {{QStringLiteral("stats"), flights}, 0, QString()},
        {{QStringLiteral("stats"), flights, QStringLiteral("--log"), QStringLiteral("1"),
          QStringLiteral("--histogram"), QStringLiteral("--units"), QStringLiteral("imperial")},
         0,
         QString()},
        {{QStringLiteral("info"), flights, flights}, 0, QString()},
        {{QStringLiteral("reference"), flights, referenced, QStringLiteral("--log"), QStringLiteral("1"),
          QStringLiteral("--elevation"), QStringLiteral("512.5"), QStringLiteral("--at"),
          QStringLiteral("2")},
         0,
         QString()},
        {{QStringLiteral("stats"), flights, QStringLiteral("--log"), QStringLiteral("3")},
         2,
         flights + QStringLiteral(": Soubor neobsahuje záznam 3.\n")},
        {{QStringLiteral("stats")},
         2,
         QStringLiteral("použití: vuma-cli stats SOUBOR [--log N] [--hysteresis M] [--histogram] "
                        "[--units metric|imperial]\n")},
        {{QStringLiteral("info"), garbage}, 2, garbage + QStringLiteral(": Chybný formát souboru.\n")},
        {{QStringLiteral("reference"), flights, dir.filePath(QStringLiteral("out.csv")),
          QStringLiteral("--log"), QStringLiteral("1"), QStringLiteral("--reset")},
         2,
         dir.filePath(QStringLiteral("out.csv")) +
             QStringLiteral(": Vztažnou výšku uchovávají jen soubory .vul a .vuc; exporty obsahují výšky "
                            "tak, jak byly naměřeny.\n")},
        {{QStringLiteral("config"), QStringLiteral("--set"), QStringLiteral("sd=150")},
         2,
         QStringLiteral("vuma-cli: sd musí být násobek 100 od 100 do 1000\n")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args.join(QLatin1Char(' ')).toStdString());
        const CliResult en = RunCliIn(english(), k.args);
        const CliResult cs = RunCliIn(czech(), k.args);
        EXPECT_EQ(en.code, k.code) << en.err.toStdString();
        EXPECT_EQ(cs.code, k.code) << cs.err.toStdString();
        // Standard output must match byte for byte in both languages, also for failures, where
        // both are expected empty.
        EXPECT_EQ(cs.out, en.out);
        if (k.code == 0) {
            EXPECT_FALSE(cs.out.isEmpty());
            EXPECT_EQ(cs.err, QString());
        } else if (k.args.first() == QLatin1String("config")) {
            EXPECT_TRUE(cs.err.startsWith(k.czechErr)) << cs.err.toStdString();  // then its usage
            EXPECT_TRUE(cs.err.contains(QStringLiteral("použití: vuma-cli config"))) << cs.err.toStdString();
        } else {
            EXPECT_EQ(cs.err, k.czechErr);
        }
        // A failure's English and Czech errors must differ, which shows that the message was
        // translated and not passed through.
        if (k.code != 0) EXPECT_NE(en.err, cs.err);
    }
    // Spot checks that the compared output is what scripts read.
    const CliResult stats =
        RunCliIn(czech(), {QStringLiteral("stats"), flights, QStringLiteral("--log"), QStringLiteral("1")});
    // Four samples 500 ms apart give three steps, so duration_s is 1.5, written with a decimal
    // point although the run is Czech.
    EXPECT_TRUE(stats.out.startsWith(QStringLiteral("samples\t4\nperiod_ms\t500\nduration_s\t1.5\n")))
        << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral("\ngain_m\t150.63\n"))) << stats.out.toStdString();
}
