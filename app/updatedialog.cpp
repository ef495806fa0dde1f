/*
 * Builds a fixed-size dialog with three rows: the program's version, then the full release and the
 * developer build, which start as dashes. The first showEvent queues QueryBuilds on the event
 * loop. QueryBuilds sends the request through WebGetText, whose finished signal reaches showReply.
 * showReply parses the reply, fills the rows, enables a visit button for each newer build and
 * emits queryFinished. m_started limits each dialog to one query, and m_done reports that a reply
 * came.
 */
#include "app/updatedialog.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/titlewidth.h"
#include "support/website.h"
#include "support/buildquery.h"
#include "support/fileversion.h"
#include "support/lenientparse.h"
#include "support/webgettext.h"

namespace {
// This placeholder stays in the web rows until showReply fills them, and stays for good if the
// reply cannot be parsed.
const QString kNoValue = QStringLiteral("---");

QLabel* valueLabel(const char* name) {
    auto* label = new QLabel(kNoValue);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);  // whatever the site sends is shown as it stands
    label->setMinimumWidth(150);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Both buttons open the same download page, and each stays disabled unless showReply finds that
// its build is newer.
QPushButton* visitButton(const char* name) {
    auto* button = new QPushButton(TfrmCheckForUpdate::tr("Visit page ..."));
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(false);
    QObject::connect(button, &QPushButton::clicked,
                     [] { QDesktopServices::openUrl(QUrl(DownloadPageAddress())); });
    return button;
}

// The reply's texts end in a line break now and then; the label shows them without it.
QString shownText(QString text) {
    // The loop strips any mix of trailing line breaks, so "1.2\r\n" becomes "1.2"; an empty text
    // stays empty.
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))))
        text.chop(1);
    return text;
}
}  // namespace

TfrmCheckForUpdate::TfrmCheckForUpdate(QWidget* parent, int timeoutMs)
    : QDialog(parent), m_timeoutMs(timeoutMs) {
    setObjectName(QStringLiteral("frmCheckForUpdate"));
    setWindowTitle(tr("Check for updates"));
    // Clearing this flag drops the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lbVersion = valueLabel("lbVersion");
    lbVersion->setText(FileVersionString());
    lbFull = valueLabel("lbFull");
    lbDevelop = valueLabel("lbDevelop");
    btVisitPage = visitButton("btVisitPage");
    btVisitPage2 = visitButton("btVisitPage2");
    btCancel = new QPushButton(tr("Cancel"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setDefault(true);  // Enter and Escape both close it; Tab reaches the page buttons
    lbStatus = new QLabel;
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setTextFormat(Qt::PlainText);
    lbStatus->setWordWrap(true);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addWidget(new QLabel(tr("Your VUMA software version:")), 0, 0);
    grid->addWidget(lbVersion, 0, 1);
    grid->addWidget(new QLabel(tr("Current Full release:")), 1, 0);
    grid->addWidget(lbFull, 1, 1);
    grid->addWidget(btVisitPage, 1, 2);
    grid->addWidget(new QLabel(tr("Current Developer build:")), 2, 0);
    grid->addWidget(lbDevelop, 2, 1);
    grid->addWidget(btVisitPage2, 2, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(grid);
    layout->addWidget(lbStatus);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    // This call must follow the layout, because it adds a spacer to window.layout(). The layout
    // here is a QVBoxLayout, so the spacer goes at the bottom.
    WidenForTitle(*this);

    // The dialog parents the fetcher, so the fetcher goes when the dialog does. The single
    // connection means each reply reaches showReply.
    m_web = new WebGetText(this);
    connect(m_web, &WebGetText::finished, this, &TfrmCheckForUpdate::showReply);
}

void TfrmCheckForUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing the dialog again after hiding it does not start a second query.
    if (m_started) return;
    m_started = true;
    // Once the dialog is on screen, so it shows "---" while the site is asked.
    QTimer::singleShot(0, this, &TfrmCheckForUpdate::QueryBuilds);
}

void TfrmCheckForUpdate::QueryBuilds() {
    lbStatus->setText(tr("Asking %1 ...").arg(siteName()));
    // The dialog's timeout and the 4096 limit are both handed to WebGetText.
    m_web->start(QUrl(BuildQueryAddress()), WebGetText::Limits{m_timeoutMs, 4096});
}

QString TfrmCheckForUpdate::siteName() {
    const QUrl site(MakerSiteAddress());
    // When the address has no host part, the status line names the whole address instead.
    return site.host().isEmpty() ? MakerSiteAddress() : site.host();
}

void TfrmCheckForUpdate::showReply(const QString& reply) {
    // m_done is set before the parse, so QueryDone is true after a failed reply as well.
    m_done = true;
    const std::optional<PublishedBuilds> builds = ParseBuildsReply(reply);
    if (!builds) {
        // The dashes alone would not tell a missing network from a site without the page.
        const QString why = reply.isEmpty() && !m_web->errorText().isEmpty() ? m_web->errorText()
                                                                             : tr("the answer was empty");
        // WebGetText's error text is used only for an empty reply; any other unparsable reply
        // reads as empty.
        lbStatus->setText(tr("Could not reach %1: %2").arg(siteName(), why));
        Q_EMIT queryFinished(false);
        return;
    }
    lbStatus->clear();
    // The status line is hidden as well as cleared, so the fixed-size dialog shrinks by its
    // height.
    lbStatus->hide();  // the rows say it all
    lbFull->setText(shownText(builds->full));
    lbDevelop->setText(shownText(builds->developer));
    // The program's own build number is read leniently from FileVersionString(1) and compared with
    // both published builds.
    const UpdateVerdict verdict = CompareBuilds(ParseIntLenient(FileVersionString(1)), *builds);
    btVisitPage->setEnabled(verdict.newerFull);
    btVisitPage2->setEnabled(verdict.newerDeveloper);
    Q_EMIT queryFinished(true);
}
