/*
 * Builds the drift correction dialog: two rows, each with a 1-based sample spin box, that sample's
 * time text and an elevation field, with an info label under them. Every value change in the four
 * fields calls pointsChange, which asks the caller's timeOf and describe callbacks for the texts.
 * First and Second hand back the shown samples as 0-based indices with their elevations.
 */
#include "app/driftdialog.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/altitudedialogparts.h"
#include "app/decimaledit.h"
#include "app/titlewidth.h"

namespace {

// Fixed width of the intro and info labels, so their wrapped text grows in height rather than
// widening the dialog.
constexpr int kInfoWidthPx = 420;

// Range and decimals are set before the value because setValue clamps to the current range and
// rounds to the current decimals; otherwise the spin box defaults of 0 to 99.99 with two places
// would apply.
QDoubleSpinBox* elevationField(const char* name, const TfrmAltitudeReference::Field& field) {
    auto* e = new TDecimalEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setRange(field.minimum, field.maximum);
    e->setDecimals(field.decimals);
    e->setSuffix(field.suffix);
    e->setValue(field.value);
    return e;
}

// At least 1 keeps the range valid for an empty log: 0 samples gives 1..1, and a requested value
// of 0 is clamped to 1.
QSpinBox* sampleField(const char* name, int sampleCount, int value) {
    auto* s = new QSpinBox;
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, qMax(1, sampleCount));
    s->setValue(value);
    return s;
}

}  // namespace

TfrmDriftCorrection::TfrmDriftCorrection(int sampleCount, std::function<QString(int)> timeOf,
                                         const TfrmAltitudeReference::Field& elevation,
                                         std::function<QString(Point, Point)> describe, QWidget* parent)
    : QDialog(parent), m_timeOf(std::move(timeOf)), m_describe(std::move(describe)) {
    setObjectName(QStringLiteral("frmDriftCorrection"));
    setWindowTitle(tr("Correct drift"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* intro = new QLabel(
        tr("Two points of known elevation, such as the start and the end of a round trip. The copy's "
           "altitudes are corrected by an amount that changes evenly with time between them."));
    intro->setWordWrap(true);
    intro->setFixedWidth(kInfoWidthPx);

    edFromSample = sampleField("edFromSample", sampleCount, 1);
    edToSample = sampleField("edToSample", sampleCount, sampleCount);
    lbFromTime = new QLabel;
    lbFromTime->setObjectName(QStringLiteral("lbFromTime"));
    lbToTime = new QLabel;
    lbToTime->setObjectName(QStringLiteral("lbToTime"));
    edFromElevation = elevationField("edFromElevation", elevation);
    edToElevation = elevationField("edToElevation", elevation);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Sample")), 0, 1);
    grid->addWidget(new QLabel(tr("Time")), 0, 2);
    grid->addWidget(new QLabel(tr("Elevation")), 0, 3);
    grid->addWidget(new QLabel(tr("First point")), 1, 0);
    grid->addWidget(edFromSample, 1, 1);
    grid->addWidget(lbFromTime, 1, 2);
    grid->addWidget(edFromElevation, 1, 3);
    grid->addWidget(new QLabel(tr("Second point")), 2, 0);
    grid->addWidget(edToSample, 2, 1);
    grid->addWidget(lbToTime, 2, 2);
    grid->addWidget(edToElevation, 2, 3);

    lbInfo = NewAltitudeInfoLabel(kInfoWidthPx);

    QHBoxLayout* buttons = NewOkCancelRow(&btnOk, &btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(lbInfo);
    layout->addLayout(buttons);
    // The dialog is held at the layout's size hint, so the user cannot resize it and it follows
    // the info label as its text changes length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WidenForTitle(*this);

    for (QSpinBox* s : {edFromSample, edToSample})
        connect(s, &QSpinBox::valueChanged, this, &TfrmDriftCorrection::pointsChange);
    for (QDoubleSpinBox* e : {edFromElevation, edToElevation})
        connect(e, &QDoubleSpinBox::valueChanged, this, &TfrmDriftCorrection::pointsChange);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The initial setValue calls came before the connections and emitted nothing, so this call
    // fills the time labels and the info text once.
    pointsChange();
}

TfrmDriftCorrection::Point TfrmDriftCorrection::First() const {
    // The shown sample counts from 1, the callbacks from 0: with 250 samples, the last one shows
    // as 250 and is returned as 249.
    return {edFromSample->value() - 1, edFromElevation->value()};
}

TfrmDriftCorrection::Point TfrmDriftCorrection::Second() const {
    return {edToSample->value() - 1, edToElevation->value()};
}

void TfrmDriftCorrection::pointsChange() {
    // An empty callback leaves its labels with their previous text, which is empty at first.
    if (m_timeOf) {
        lbFromTime->setText(m_timeOf(First().sample));
        lbToTime->setText(m_timeOf(Second().sample));
    }
    if (m_describe) lbInfo->setText(m_describe(First(), Second()));
}
