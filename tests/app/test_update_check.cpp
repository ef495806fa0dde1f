/*
 * Tests the update check against a local HTTP server, through both the dialog and the vuma-cli
 * update-check command. Each run fetches /build.php from the site named by SiteOverride or
 * VUMA_SITE. It reads the full and developer builds from the reply and compares their build
 * numbers with the running version, 1.0.0.93. Failed queries must leave the dashes, keep the
 * buttons off and give a reason that names the host. BuildNumberOf, which these comparisons rest
 * on, is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "app/updatedialog.h"
#include "common/localhttpserver.h"
#include "common/urlrecorder.h"
#include "support/buildquery.h"

namespace {

// What the dialog shows once its query has ended: the two build texts, whether each Visit button
// is enabled, and the status line.
struct DialogState {
    QString full;
    QString developer;
    bool visitFull;
    bool visitDeveloper;
    QString status;  // the line under the rows
};

DialogState runDialog(LocalHttpServer& server, int timeoutMs = 5000) {
    SiteOverride site(server.address());
    TfrmCheckForUpdate dialog(nullptr, timeoutMs);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.QueryDone(); }, 10000));
    EXPECT_EQ(server.paths(), QList<QByteArray>{"/build.php"});
    EXPECT_EQ(dialog.lbVersion->text(), QStringLiteral("1.0.0.93"));
    // Read while the dialog still exists; the QString copies in DialogState outlive it.
    return {dialog.lbFull->text(), dialog.lbDevelop->text(), dialog.btVisitPage->isEnabled(),
            dialog.btVisitPage2->isEnabled(), dialog.lbStatus->text()};
}

}  // namespace

TEST(UpdateCheck, TheSitesBuildsAreShownAndComparedWithOurs) {
    const struct {
        const char* what;
        QByteArray reply;
        DialogState want;
    } cases[] = {
        {"newer full release", "1.0.0.95,1.0.0.93", {"1.0.0.95", "1.0.0.93", true, false}},
        {"newer developer build", "1.0.0.93,1.0.1.120", {"1.0.0.93", "1.0.1.120", false, true}},
        {"same version", "1.0.0.93,1.0.0.93", {"1.0.0.93", "1.0.0.93", false, false}},
        {"three-part versions read as build 0", "1.1.0,1.2.0", {"1.1.0", "1.2.0", false, false}},
        {"reply ending in a line break", "1.0.0.90,1.0.0.97\r\n", {"1.0.0.90", "1.0.0.97", false, true}},
        {"no comma: only a developer build", "1.0.0.99", {"", "1.0.0.99", false, true}},
        {"HTML is shown as it stands",
         "<b>1.0.0.99</b>,<a href=\"x\">1.0.0.1</a>",
         {"<b>1.0.0.99</b>", "<a href=\"x\">1.0.0.1</a>", true, false}},
        {"a build beyond 32 bits disables its button",
         "1.0.0.99999999999,1.0.0.94",
         {"1.0.0.99999999999", "1.0.0.94", false, true}},
    };
    // A fresh server for each case, so the paths check in runDialog sees only this case's request.
    for (const auto& c : cases) {
        LocalHttpServer server;
        server.answer(200, c.reply);
        const DialogState got = runDialog(server);
        EXPECT_EQ(got.full, c.want.full) << c.what;
        EXPECT_EQ(got.developer, c.want.developer) << c.what;
        EXPECT_EQ(got.visitFull, c.want.visitFull) << c.what;
        EXPECT_EQ(got.visitDeveloper, c.want.visitDeveloper) << c.what;
        // On success the status line stays empty.
        EXPECT_TRUE(got.status.isEmpty()) << c.what;
    }
}

// The dashes stay, and the line under them says why, naming the site.
TEST(UpdateCheck, AFailedQueryLeavesTheDashesAndTheButtonsOffAndSaysWhy) {
    // Each case gives the reason expected after the host. The 1 MB body is refused despite status
    // 200 and a valid start, because only 4096 bytes are taken.
    const struct {
        const char* what;
        int status;
        QByteArray body;
        const char* why;
    } cases[] = {
        {"error status", 404, "1.0.0.99,1.0.0.99", "the server answered 404"},
        {"server error", 500, "1.0.0.99,1.0.0.99", "the server answered 500"},
        {"empty reply", 200, "", "the answer was empty"},
        {"a body of 1 MB", 200, QByteArray("1.0.0.99,1.0.0.99") + QByteArray(1 << 20, ' '),
         "the answer is longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        LocalHttpServer server;
        server.answer(c.status, c.body);
        const DialogState got = runDialog(server);
        EXPECT_EQ(got.full, QStringLiteral("---")) << c.what;
        EXPECT_EQ(got.developer, QStringLiteral("---")) << c.what;
        EXPECT_FALSE(got.visitFull || got.visitDeveloper) << c.what;
        // startsWith, not equality: more text may follow the reason.
        EXPECT_TRUE(
            got.status.startsWith(QStringLiteral("Could not reach 127.0.0.1: ") + QLatin1String(c.why)))
            << c.what << ": " << got.status.toStdString();
    }
}

// The server is destroyed at the end of the inner block, so its address is known but nothing
// listens there. The reason then comes from the system, not from an HTTP status.
TEST(UpdateCheck, ASiteNobodyAnswersOnIsNamedWithTheSystemsReason) {
    QString address;
    {
        LocalHttpServer gone;
        address = gone.address();
    }
    SiteOverride site(address);
    TfrmCheckForUpdate dialog(nullptr, 5000);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.QueryDone(); }, 10000));
    EXPECT_EQ(dialog.lbStatus->text(), QStringLiteral("Could not reach 127.0.0.1: Connection refused"));
}

// The server accepts the request but never answers. The loop invalidates the label every 20 ms and
// counts its Paint events. At least 5 paints means the event loop kept running during the wait,
// and the label must show dashes until QueryDone.
TEST(UpdateCheck, ASilentSiteTimesOutWhileTheWindowKeepsPainting) {
    LocalHttpServer server;
    server.staySilent();
    SiteOverride site(server.address());
    constexpr int kTimeoutMs = 400;
    TfrmCheckForUpdate dialog(nullptr, kTimeoutMs);
    // The query is not made before the dialog opens.
    QTest::qWait(20);
    // Constructed but not yet shown: no request may have reached the server.
    EXPECT_TRUE(server.paths().isEmpty());
    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*count;
            return false;
        }
    } counter;
    counter.count = &paints;
    dialog.lbFull->installEventFilter(&counter);
    QElapsedTimer elapsed;
    elapsed.start();
    dialog.show();
    while (!dialog.QueryDone() && elapsed.elapsed() < 5000) {
        dialog.lbFull->update();
        QTest::qWait(20);
        if (!dialog.QueryDone()) EXPECT_EQ(dialog.lbFull->text(), QStringLiteral("---"));
    }
    EXPECT_TRUE(dialog.QueryDone());
    EXPECT_GE(elapsed.elapsed(), kTimeoutMs - 50);
    EXPECT_EQ(server.paths().size(), 1);
    EXPECT_GE(paints, 5);  // the window kept painting while it waited
    EXPECT_EQ(dialog.lbDevelop->text(), QStringLiteral("---"));
    EXPECT_FALSE(dialog.btVisitPage->isEnabled());
    EXPECT_EQ(dialog.lbStatus->text(), QStringLiteral("Could not reach 127.0.0.1: no answer within 1 s"));
}

// The site is given with a trailing slash, yet both buttons must open server/downloads with a
// single slash. Both builds are above 93, so both buttons are enabled and each click adds one URL
// to browser.opened.
TEST(UpdateCheck, VisitPageOpensTheDownloadPage) {
    LocalHttpServer server;
    server.answer(200, "1.0.0.95,1.0.0.96");
    SiteOverride site(server.address() + QStringLiteral("/"));
    UrlRecorder browser(QStringLiteral("http"));
    TfrmCheckForUpdate dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.QueryDone(); }, 10000));
    dialog.btVisitPage->click();
    dialog.btVisitPage2->click();
    EXPECT_EQ(browser.opened,
              (QList<QUrl>{QUrl(server.address() + "/downloads"), QUrl(server.address() + "/downloads")}));
}

namespace {
// Exit code and standard output of one update-check run.
struct CliRun {
    int exitCode;
    QString out;
};

// The server answers on this thread's event loop, so the program is waited for with it running.
CliRun runUpdateCheckCommand(const QString& site, const QStringList& extra = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The command runs in its own process, so the site reaches it through VUMA_SITE rather than
    // SiteOverride.
    env.insert(QStringLiteral("VUMA_SITE"), site);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VUMA_BINARY_DIR "/vuma-cli"), QStringList{QStringLiteral("update-check")} + extra);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
}
}  // namespace

TEST(UpdateCheckCommand, PrintsTheBuildsAndWhichAreNewer) {
    const struct {
        QByteArray reply;
        const char* out;
    } cases[] = {
        {"1.0.0.95,1.0.0.96\r\n", "version\t1.0.0.93\nfull\t1.0.0.95\ndeveloper\t1.0.0.96\nnewer\tboth\n"},
        {"1.0.0.95,1.0.0.90", "version\t1.0.0.93\nfull\t1.0.0.95\ndeveloper\t1.0.0.90\nnewer\tfull\n"},
        {"1.0.0.93,1.0.1.94", "version\t1.0.0.93\nfull\t1.0.0.93\ndeveloper\t1.0.1.94\nnewer\tdeveloper\n"},
        {"1.0.1,1.1.0", "version\t1.0.0.93\nfull\t1.0.1\ndeveloper\t1.1.0\nnewer\tnone\n"},
    };
    for (const auto& c : cases) {
        LocalHttpServer server;
        server.answer(200, c.reply);
        const CliRun run = runUpdateCheckCommand(server.address());
        EXPECT_EQ(run.exitCode, 0) << c.reply.constData();
        EXPECT_EQ(run.out, QString::fromLatin1(c.out));
    }
}

// An error status, an empty body and a silent server all end with status 3. The version line is
// still printed, but no build lines follow it.
TEST(UpdateCheckCommand, NoAnswerEndsWithStatus3) {
    LocalHttpServer error;
    error.answer(503, "1.0.0.99,1.0.0.99");
    EXPECT_EQ(runUpdateCheckCommand(error.address()).exitCode, 3);
    LocalHttpServer empty;
    empty.answer(200, "");
    EXPECT_EQ(runUpdateCheckCommand(empty.address()).exitCode, 3);
    LocalHttpServer silent;
    silent.staySilent();
    const CliRun run =
        runUpdateCheckCommand(silent.address(), {QStringLiteral("--timeout"), QStringLiteral("300")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, QStringLiteral("version\t1.0.0.93\n"));
}

// A server that sends header lines without end: the deadline covers the response head too, and
// nothing is left running behind it.
TEST(UpdateCheckCommand, AHeaderFloodEndsWithinTheDeadline) {
    // The response head never ends. A 1 s deadline must end the process well inside 4 s, with the
    // same status and output as a silent server.
    LocalHttpServer flood;
    flood.floodHeaders();
    QElapsedTimer timer;
    timer.start();
    const CliRun run =
        runUpdateCheckCommand(flood.address(), {QStringLiteral("--timeout"), QStringLiteral("1000")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, QStringLiteral("version\t1.0.0.93\n"));
    EXPECT_LT(timer.elapsed(), 4000) << "a 1 s deadline";
}

// A server that answers "100 Continue" without end: the query gives up at once and says why,
// instead of reading interim answers until the deadline.
TEST(UpdateCheckCommand, EndlessInterimAnswersAreRefused) {
    // Started directly rather than through runUpdateCheckCommand so that standard error can be
    // read, where the refusal reason appears.
    LocalHttpServer interim;
    interim.floodInterimAnswers();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VUMA_SITE"), interim.address());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VUMA_BINARY_DIR "/vuma-cli"), {QStringLiteral("update-check")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_TRUE(p.readAllStandardError().contains("more than 8 interim answers"));
}

TEST(UpdateCheckCommand, AReplyOf4KiBIsTakenOneByteMoreIsNot) {
    QByteArray reply = "1.0.0.95,1.0.0.96";
    reply += QByteArray(4096 - reply.size(), ' ');
    LocalHttpServer atLimit;
    atLimit.answer(200, reply);
    const CliRun run = runUpdateCheckCommand(atLimit.address());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("developer\t1.0.0.96\nnewer\tboth\n")))
        << run.out.toStdString();
    LocalHttpServer overLimit;
    overLimit.answer(200, reply + ' ');
    EXPECT_EQ(runUpdateCheckCommand(overLimit.address()).exitCode, 3);
}

// Whitespace around the number is skipped, a sign is allowed, and digits are read up to the first
// non-digit ("12abc" gives 12). A missing fourth part or empty text gives 0. Only values outside
// the qint32 range give no number: 2147483647 is kept, 2147483648 is not.
TEST(BuildQuery, BuildNumbersFollowTheLenientRuleWithinThe32BitRange) {
    const struct {
        const char* version;
        std::optional<qint32> build;
    } cases[] = {
        {"1.0.0.93", 93},
        {"1.0.0", 0},
        {"1.0.0. 95 \r\n", 95},
        {"1.0.0.-7", -7},
        {"1.0.0.12abc", 12},
        {"", 0},
        {"1.0.0.2147483647", 2147483647},
        {"1.0.0.2147483648", std::nullopt},
        {"1.0.0.-2147483649", std::nullopt},
        {"1.0.0.99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildNumberOf(QString::fromLatin1(c.version)), c.build) << c.version;
}
