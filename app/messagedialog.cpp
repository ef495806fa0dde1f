/*
 * Builds the warning notice: an icon beside a wrapped plain-text label, then a "do not show" check
 * box and a default Ok button that accepts. ShowModal builds one on the stack, runs it modally and
 * reads the check box afterwards. The caller therefore gets the user's choice however the dialog
 * was closed.
 */
#include "app/messagedialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/titlewidth.h"

TfrmMessage::TfrmMessage(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(tr("Warning"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    // The texts break their lines the Windows way; one break is enough on screen.
    QString shown = text;
    shown.remove(QLatin1Char('\r'));
    Label1->setText(shown);
    // The label's minimum width follows the longest line of the text plus 8, kept between 240 and
    // 520 px. A 600 px line gives 520, so long text wraps. A 100 px line gives 240, so short
    // notices stay on one line.
    int longest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        longest = qMax(longest, Label1->fontMetrics().horizontalAdvance(line));
    Label1->setMinimumWidth(qBound(240, longest + 8, 520));

    CheckBox1 = new QCheckBox(tr("Do not show this message in future"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Button1 = new QPushButton(tr("Ok"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(12);
    textRow->addWidget(icon);
    textRow->addWidget(Label1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addSpacing(16);
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(textRow);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    WidenForTitle(*this);
}

bool TfrmMessage::ShowModal(const QString& text, QWidget* parent) {
    TfrmMessage dialog(text, parent);
    dialog.exec();
    return dialog.CheckBox1->isChecked();
}
