/*
 * Makes two widgets shared by the altitude dialogs: a fixed-width wrapping info label, and an
 * OK/Cancel row whose buttons are handed back through out-parameters so each dialog can connect
 * them.
 */
#include "app/altitudedialogparts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Provides tr() under the AltitudeDialog translation context for the button texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AltitudeDialog)
};
}  // namespace

QLabel* NewAltitudeInfoLabel(int widthPx) {
    auto* info = new QLabel;
    info->setObjectName(QStringLiteral("lbInfo"));
    info->setWordWrap(true);
    info->setFixedWidth(widthPx);
    // The minimum height is three text lines in the label's current font.
    info->setMinimumHeight(info->fontMetrics().height() * 3);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return info;
}

// Both pointers must be valid. The buttons and the row have no parent until the returned row is
// placed in a widget's layout.
QHBoxLayout* NewOkCancelRow(QPushButton** ok, QPushButton** cancel) {
    *ok = new QPushButton(Texts::tr("OK"));
    (*ok)->setObjectName(QStringLiteral("btnOk"));
    (*ok)->setDefault(true);
    *cancel = new QPushButton(Texts::tr("Cancel"));
    (*cancel)->setObjectName(QStringLiteral("btnCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}
