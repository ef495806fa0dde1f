/*
 * A modal dialog that runs the serial-port check and shows its report as read-only text, which can
 * be copied to the clipboard. The constructor builds the report view and the three buttons, then
 * runs the check once, so the dialog opens with a report already filled in. Check again repeats
 * the same run and replaces the whole text.
 */
#include "app/connectioncheckdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/portdoctor.h"

TfrmConnectionCheck::TfrmConnectionCheck(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmConnectionCheck"));
    setWindowTitle(tr("Connection check"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    edReport = new QPlainTextEdit;
    edReport->setObjectName(QStringLiteral("edReport"));
    edReport->setReadOnly(true);
    // No wrapping and a fixed-width font keep each report line on one screen line, with its
    // characters in even columns.
    edReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    edReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    btnCheckAgain = new QPushButton(tr("Check again"));
    btnCheckAgain->setObjectName(QStringLiteral("btnCheckAgain"));
    btnCopy = new QPushButton(tr("Copy to clipboard"));
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnClose = new QPushButton(tr("Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnCheckAgain, &QPushButton::clicked, this, &TfrmConnectionCheck::btnCheckAgainClick);
    connect(btnCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(edReport->toPlainText()); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCheckAgain);
    buttons->addWidget(btnCopy);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edReport, 1);
    layout->addLayout(buttons);
    resize(760, 420);
    btnCheckAgainClick();
}

void TfrmConnectionCheck::btnCheckAgainClick() {
    // The check runs on the GUI thread and blocks it, so the wait cursor is the only feedback
    // until RunPortDoctor returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    edReport->setPlainText(DoctorReportText(RunPortDoctor()));
    QApplication::restoreOverrideCursor();
}

void ShowConnectionCheck(QWidget* parent) {
    TfrmConnectionCheck dialog(parent);
    dialog.exec();
}
