/*
 * Builds the modal warning shown before a firmware update and offers a one-call confirmation
 * around it. The constructor makes an icon, two bold headings and two wrapped paragraphs through
 * the label helper. It lays them beside the icon above a right-aligned button row and fixes the
 * dialog's size to its contents. ConfirmFirmwareUpdate builds the dialog on the stack, centres it
 * on the parent and runs it. It returns true only when Start update accepted the dialog.
 */
#include "app/firmwareupdatedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/titlewidth.h"

namespace {
constexpr int kTextWidthPx = 420;

// Makes a plain-text label. A heading stays on one line, bold and 1.35 times the font's size. Body
// text wraps and keeps a minimum width of kTextWidthPx, so a wrapped paragraph does not shrink
// into a narrow column.
QLabel* label(const char* name, const QString& text, bool heading) {
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(!heading);
    if (heading) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.35);
        l->setFont(f);
    } else {
        l->setMinimumWidth(kTextWidthPx);
    }
    return l;
}
}  // namespace

TfrmFirmwareUpdate::TfrmFirmwareUpdate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmFirmwareUpdate"));
    setWindowTitle(tr("Update firmware"));

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // The warning speaks English and Czech whatever the program's language: never translated.
    Label1 = label("Label1", QStringLiteral("Handle with care"), true);
    Label2 = label("Label2", QStringLiteral("Postupujte opatrně"), true);
    Label3 =
        label("Label3",
              QStringLiteral("You are going to update the firmware on the VUMA device. This may take up to "
                             "10 minutes. Please ensure that the whole process is completed without either "
                             "disconnecting the VUMA device or powering down the VUMA or the computer it is "
                             "connected to."),
              false);
    Label4 =
        label("Label4",
              QStringLiteral("Výměna firmware v čidle VUMA může trvat až 10 minut. Neodpojujte během tohoto "
                             "procesu čidlo a zajistěte, že nedojde k vypnutí, nebo restartu počítače "
                             "(například kvůli vybití baterie, či instalaci aktualizace systému Windows)."),
              false);

    btStart = new QPushButton(tr("Start update"));
    btStart->setObjectName(QStringLiteral("btStart"));
    btCancel = new QPushButton(tr("Cancel"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    // Cancel is the default button and Start is not auto-default, so pressing Enter refuses the
    // update rather than starting it.
    btStart->setAutoDefault(false);
    btCancel->setDefault(true);
    connect(btStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(Label1);
    texts->addWidget(Label3);
    texts->addSpacing(10);
    texts->addWidget(Label2);
    texts->addWidget(Label4);
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btStart);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // SetFixedSize locks the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    btCancel->setFocus();
    WidenForTitle(*this);
}

bool ConfirmFirmwareUpdate(QWidget* parent) {
    TfrmFirmwareUpdate dialog(parent);
    if (parent) {
        // adjustSize comes first so that rect() already holds the final size when the dialog's
        // centre is put on the parent's centre. Without a parent, the window system places the
        // dialog.
        dialog.adjustSize();
        dialog.move(parent->geometry().center() - dialog.rect().center());
    }
    return dialog.exec() == QDialog::Accepted;
}
