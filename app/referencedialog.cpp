/*
 * Builds a fixed-size dialog with a prompt, one decimal field and an info label, and refills the
 * label through the describe callback whenever the field's value changes; Value() reads the field
 * once the dialog is closed.
 */
#include "app/referencedialog.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/altitudedialogparts.h"
#include "app/decimaledit.h"
#include "app/titlewidth.h"

namespace {
constexpr int kInfoWidthPx = 360;  // the worked-out text wraps at this width
}  // namespace

TfrmAltitudeReference::TfrmAltitudeReference(const QString& title, const QString& prompt, const Field& field,
                                             std::function<QString(double)> describe, QWidget* parent)
    : QDialog(parent), m_describe(std::move(describe)) {
    setObjectName(QStringLiteral("frmAltitudeReference"));
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lbPrompt = new QLabel(prompt);
    lbPrompt->setObjectName(QStringLiteral("lbPrompt"));
    edValue = new TDecimalEdit;
    edValue->setObjectName(QStringLiteral("edValue"));
    // The range is set before the value so the first value is held to this field's own range, not
    // to the spin box's default one.
    edValue->setRange(field.minimum, field.maximum);
    edValue->setDecimals(field.decimals);
    edValue->setSuffix(field.suffix);
    edValue->setValue(field.value);
    // With keyboard tracking on, each typed digit emits valueChanged, so the text below follows
    // the typing instead of waiting for focus to leave.
    edValue->setKeyboardTracking(true);
    lbPrompt->setBuddy(edValue);
    lbInfo = NewAltitudeInfoLabel(kInfoWidthPx);

    QHBoxLayout* buttons = NewOkCancelRow(&btnOk, &btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbPrompt);
    layout->addWidget(edValue);
    layout->addWidget(lbInfo);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WidenForTitle(*this);

    connect(edValue, &QDoubleSpinBox::valueChanged, this, &TfrmAltitudeReference::edValueChange);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first value was set before the connection was made, so no signal has filled the label
    // yet; this call does.
    edValueChange();
}

double TfrmAltitudeReference::Value() const { return edValue->value(); }

void TfrmAltitudeReference::edValueChange() {
    // Without a describe callback the label keeps the text it was created with.
    if (m_describe) lbInfo->setText(m_describe(edValue->value()));
}
