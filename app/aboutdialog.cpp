/*
 * Builds and runs a frameless about box. AboutInformationText joins a version line and four device
 * lines into one text. The constructor shows that text in a plain-text label and keeps a copy in
 * m_information for the copy button. eventFilter receives mouse releases on the labels, the panel
 * and the frame: on the link label it opens the maker's site, and on any of the others it closes
 * the dialog. keyPressEvent gives Enter, Return and Space to whichever of the link, the copy
 * button or OK has the focus, and mouseReleaseEvent closes the box on a click on the dialog
 * itself.
 */
#include "app/aboutdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "support/website.h"
#include "support/fileversion.h"

// Each of the five parts becomes exactly one line, because CR and LF inside a part are removed
// before one LF is appended. An empty device text therefore still yields an empty line, and the
// result always has five lines. For example, hwText "HW 2\r\n" gives "HW 2\n".
QString AboutInformationText(const QString& hwText, const QString& fwText, const QString& eeText,
                             const QString& snText) {
    const QString versionLine =
        TfrmAbout::tr("PC Program - version %1 (%2)").arg(FileVersionString(), QLatin1String(kBuildDate));
    QString text;
    for (const QString& line : {versionLine, hwText, fwText, eeText, snText}) {
        QString clean = line;
        clean.remove(QLatin1Char('\r'));
        clean.remove(QLatin1Char('\n'));
        text += clean + QLatin1Char('\n');
    }
    return text;
}

TfrmAbout::TfrmAbout(const QString& informationText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_information(informationText) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));

    auto* frame = new QFrame;  // the thin frame of lowered bevels
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);

    Label1 = new QLabel(tr("VUMA - %1").arg(tr(kDeviceProductName)));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The title is plain text, so the product name is never read as rich text.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    QFont titleFont = Label1->font();
    titleFont.setBold(true);
    // The title is 1.4 times the label's default point size; for example, 9 pt becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    Label1->setFont(titleFont);

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // The text is trimmed so the last line's LF adds no empty row at the bottom of the panel.
    // m_information keeps the untrimmed text for the clipboard.
    Label3 = new QLabel(informationText.trimmed());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);  // device texts are never read as markup
    Label3->setWordWrap(true);
    Label3->setMinimumWidth(340);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(10, 8, 10, 8);
    panelLayout->addWidget(Label3);

    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("Copy to clipboard"));
    // SpeedButton1 copies the text; SpeedButton2 is OK and accepts the dialog.
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmAbout::SpeedButton1Click);
    SpeedButton2 = new QToolButton;
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(tr("OK"));
    SpeedButton2->setMinimumWidth(80);
    connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::accept);

    Label2 = new QLabel(tr("Made by %1").arg(QLatin1String(kMakerName)));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The address is plain text. The palette and underline below make it look like a link, and
    // eventFilter and keyPressEvent open it; QLabel's own link handling is not used.
    LinkLabel1 = new QLabel(MakerSiteAddress());
    LinkLabel1->setObjectName(QStringLiteral("LinkLabel1"));
    LinkLabel1->setTextFormat(Qt::PlainText);
    // The desktop's link colour, light or dark; a frame shows when the keyboard is on it.
    QPalette linkPalette = LinkLabel1->palette();
    linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
    LinkLabel1->setPalette(linkPalette);
    QFont linkFont = LinkLabel1->font();
    linkFont.setUnderline(true);
    LinkLabel1->setFont(linkFont);
    LinkLabel1->setCursor(Qt::PointingHandCursor);
    // With TabFocus only the keyboard can give the link the focus, so its focus frame appears only
    // during keyboard use.
    LinkLabel1->setFocusPolicy(Qt::TabFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton2);
    auto* footer = new QHBoxLayout;
    footer->addWidget(LinkLabel1);
    footer->addStretch(1);
    footer->addWidget(Label2);

    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(14, 12, 14, 10);
    inner->setSpacing(10);
    inner->addWidget(Label1);
    inner->addWidget(Panel1);
    inner->addLayout(buttons);
    inner->addLayout(footer);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // OK has the focus first, so pressing Enter at once closes the box. The tab order then runs
    // OK, copy button, link.
    SpeedButton2->setFocus();
    setTabOrder(SpeedButton2, SpeedButton1);
    setTabOrder(SpeedButton1, LinkLabel1);

    // The filter is installed only on display widgets, not on the buttons, so button clicks keep
    // their normal handling.
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Panel1),
          static_cast<QWidget*>(Label2), static_cast<QWidget*>(LinkLabel1), static_cast<QWidget*>(frame)})
        w->installEventFilter(this);
}

// Copies m_information, the untrimmed text the dialog was built with, rather than Label3's trimmed
// text.
void TfrmAbout::SpeedButton1Click() {
    // A busy clipboard simply does not take the text.
    if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setText(m_information);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Draws a plain box round the link while it has the focus and removes it on focus out. The
    // event is not consumed, so it goes on to the checks below.
    if (watched == LinkLabel1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        LinkLabel1->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain
                                                                   : QFrame::NoFrame);
    }
    // Every mouse release on a watched widget is consumed: the link opens the site and all other
    // widgets accept the dialog. Press events pass through untouched.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == LinkLabel1) {
            QDesktopServices::openUrl(QUrl(MakerSiteAddress()));
            return true;
        }
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter, Return and Space act on the focused widget. Every other key, Escape included, goes to
// QDialog, which rejects on Escape.
void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The buttons are flat tool buttons, which take no Enter of their own.
            if (focusWidget() == LinkLabel1) {
                QDesktopServices::openUrl(QUrl(MakerSiteAddress()));
            } else if (focusWidget() == SpeedButton1) {
                SpeedButton1->click();
            } else {
                // Any other focus, OK included, accepts the dialog.
                accept();
            }
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// A release on the dialog's own area outside the filtered widgets also closes it; the base class
// handles the event first.
void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    accept();
}
