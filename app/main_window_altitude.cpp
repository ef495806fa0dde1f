// Heights above sea level and the display unit: the Log menu's altitude reference commands
// (a known elevation, a QNH, a drift-corrected copy, back to the lowest point) and the metric
// or imperial units of everything the window shows. Files keep metres.
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/driftdialog.h"
#include "app/flightsummarywindow.h"
#include "app/logbookwindow.h"
#include "app/main_window.h"
#include "app/referencedialog.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/charttext.h"
#include "chart/tlogchart.h"
#include "link/devicelink.h"
#include "model/altitude.h"
#include "model/altituderange.h"
#include "model/altitudereference.h"
#include "support/userprompts.h"
#include "widgets/tcolorlistbox.h"

namespace {

// Standard-atmosphere sea-level pressure, used as the starting value of the QNH field.
constexpr double kStandardQnhHpa = 1013.25;
// The QNH field accepts only pressures between this and kHighestQnhHpa.
constexpr double kLowestQnhHpa = 800;
constexpr double kHighestQnhHpa = 1100;

// Tenths of a metre, whole feet: what the elevation fields take, as HeightText reads them.
int heightDecimals(const DisplayUnits& units) { return units.imperial() ? 0 : 1; }

// Formats a height in the display unit with HeightText's default style.
QString heightText(double metres, const DisplayUnits& units) { return HeightText(metres, units); }

// Drift values are shown with an explicit plus sign, so that a rise and a fall read differently.
QString signedHeightText(double metres, const DisplayUnits& units) {
    FigureStyle style;
    style.plusSign = true;
    return HeightText(metres, units, style);
}

// Built around the drift rate per hour. The drift dialog's preview uses it, and so does the
// confirmation before an implausible copy is created.
QString implausibleDriftText(const DriftEstimate& drift, const DisplayUnits& units) {
    return TfrmMain::tr(
               "That is %1 an hour: weather moves a barometer by a few metres an hour, so one "
               "of the elevations may be wrong (a take-off and a landing are no round trip).")
        .arg(signedHeightText(drift.perHourM(), units));
}

// Builds the elevation field from the allowed elevation limits converted into the display unit,
// with the unit as its suffix.
TfrmAltitudeReference::Field elevationField(const DisplayUnits& units, double value) {
    TfrmAltitudeReference::Field f;
    f.decimals = heightDecimals(units);
    // Inside the limits at the field's decimals: a field rounds its range to them.
    const double scale = std::pow(10.0, f.decimals);
    // The minimum rounds up and the maximum rounds down at the field's decimals, so both limits
    // stay inside the allowed range. For example, a converted minimum of -12.34 with one decimal
    // becomes ceil(-123.4)/10 = -12.3.
    f.minimum = std::ceil(units.altitude(kLowestElevationM) * scale) / scale;
    f.maximum = std::floor(units.altitude(kHighestElevationM) * scale) / scale;
    f.suffix = QLatin1Char(' ') + units.altitudeUnit();
    f.value = value;
    return f;
}

// What a log shows for sample i now, in the display unit.
double shownHeight(const TMeas& log, int i, const DisplayUnits& units) {
    // The sample's stored metres minus the log's current reference, converted to the display unit.
    // The range is computed again on every call.
    return units.altitude(log.Samples[size_t(i)].Altitude - ComputeAltitudeRange(log).reference);
}

// range: the log's (its highest and lowest points do not depend on the base altitude, which
// shows as 0 unless it lies above the highest point).
QString shownRangeText(const AltitudeRange& range, double baseAlt, const DisplayUnits& units) {
    // The reference is the base altitude capped at the highest point. With lowest 400, highest 900
    // and base 1000, the reference is 900, so the text reads from -500 to 0.
    const double reference = std::min(baseAlt, range.max);
    return TfrmMain::tr(
               "The log will show heights above sea level, from %1 at its lowest point to %2 "
               "at its highest.")
        .arg(heightText(range.lowest - reference, units), heightText(range.max - reference, units));
}

}  // namespace

// Appends the four altitude commands to the Log menu after a separator. Each action gets an object
// name and is connected to its click handler.
void TfrmMain::buildAltitudeCommands() {
    miLog->addSeparator();
    const auto item = [this](const char* name, const QString& caption) {
        QAction* a = miLog->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    miSetAltitude = item("miSetAltitude", tr("Set &altitude here ..."));
    miSetAltitude->setToolTip(
        tr("The elevation of the point at the read-out cursor: the log shows heights above sea level"));
    miSetQnh = item("miSetQnh", tr("Set &QNH ..."));
    miCorrectDrift = item("miCorrectDrift", tr("Correct d&rift ..."));
    miResetReference = item("miResetReference", tr("Reset al&titude reference"));
    connect(miSetAltitude, &QAction::triggered, this, &TfrmMain::SetAltitudeClick);
    connect(miSetQnh, &QAction::triggered, this, &TfrmMain::SetQnhClick);
    connect(miCorrectDrift, &QAction::triggered, this, &TfrmMain::CorrectDriftClick);
    connect(miResetReference, &QAction::triggered, this, &TfrmMain::ResetReferenceClick);
}

// Works only with a selected log that has samples. Otherwise the clamp below would get an empty
// range.
void TfrmMain::SetAltitudeClick() {
    const int index = validSelection();
    if (index < 0 || Logs[index].Samples.empty()) return;
    // The dialog works on a copy: the list may not change under it, but a copy costs little.
    const TMeas log = Logs[index];
    const DisplayUnits units(Units);
    // The readout cursor's sample is forced into the log. For example, -1 becomes 0, and 5000 on a
    // 3000-sample log becomes 2999.
    const int sample = std::clamp(m_readout->ReferenceSample(), 0, int(log.Samples.size()) - 1);
    const QString prompt = tr("Elevation of the point at %1 (sample %2):")
                               .arg(TimeText(sample, SamplesPerSecond(log.SamplePeriod)))
                               .arg(sample + 1);
    TfrmAltitudeReference dialog(
        tr("Set altitude here"), prompt, elevationField(units, shownHeight(log, sample, units)),
        [&log, range = ComputeAltitudeRange(log), sample, units](double elevation) {
            QString why;
            const std::optional<double> base =
                ReferenceForElevation(log, sample, units.altitudeToMetres(elevation), &why);
            return base ? shownRangeText(range, *base, units) : why;
        },
        this);
    // The index is checked again because the list may have shrunk while the dialog was open.
    if (dialog.exec() != QDialog::Accepted || index >= Logs.size()) return;
    QString why;
    // Computed again on the list's current log, not on the copy the preview used. A failure is
    // then reported instead of applied.
    const std::optional<double> base =
        ReferenceForElevation(Logs[index], sample, units.altitudeToMetres(dialog.Value()), &why);
    if (!base) {
        m_prompts.showMessage(why);
        return;
    }
    // The new base altitude goes through the document, together with a description of the change
    // that names the log.
    Document.setReference(index, *base, tr("Set altitude of %1").arg(Document.name(index)));
}

void TfrmMain::SetQnhClick() {
    const int index = validSelection();
    if (index < 0 || Logs[index].Samples.empty()) return;
    const TMeas log = Logs[index];
    const DisplayUnits units(Units);
    // Unlike the elevation field, the QNH field is in hPa whatever the display unit.
    TfrmAltitudeReference::Field field;
    field.minimum = kLowestQnhHpa;
    field.maximum = kHighestQnhHpa;
    field.decimals = 2;
    field.suffix = QStringLiteral(" hPa");
    field.value = kStandardQnhHpa;
    TfrmAltitudeReference dialog(
        tr("Set QNH"),
        tr("QNH (the sea-level pressure of a weather report or an airfield) at the log's start:"), field,
        [&log, units](double qnh) {
            QString why;
            // The preview states the height of the first sample under this QNH and the largest
            // difference elsewhere, or the reason the QNH cannot be used.
            const std::optional<QnhReference> r = ReferenceForQnh(log, qnh, &why);
            if (!r) return why;
            return TfrmMain::tr(
                       "The first sample lies at %1 under this QNH. The offset is exact there "
                       "and within %2 of this QNH's altitudes elsewhere in the log.")
                .arg(heightText(r->firstElevationM, units), heightText(r->largestDifferenceM, units));
        },
        this);
    if (dialog.exec() != QDialog::Accepted || index >= Logs.size()) return;
    QString why;
    const std::optional<QnhReference> r = ReferenceForQnh(Logs[index], dialog.Value(), &why);
    if (!r) {
        m_prompts.showMessage(why);
        return;
    }
    // Only the resulting base altitude is stored. The QNH itself is not kept.
    Document.setReference(index, r->baseAlt, tr("Set QNH of %1").arg(Document.name(index)));
}

void TfrmMain::CorrectDriftClick() {
    const int index = validSelection();
    // Drift correction needs two distinct points in time, so the log needs at least two samples.
    if (index < 0 || Logs[index].Samples.size() < 2) return;
    const TMeas log = Logs[index];
    // The copy's name is derived from the source's list caption, before the dialog opens.
    const QString name = CorrectedLogName(lbMessurement->itemText(index));
    const DisplayUnits units(Units);
    const double sps = SamplesPerSecond(log.SamplePeriod);
    // Converts a dialog point's elevation from the display unit into metres. Files keep metres.
    const auto known = [units](TfrmDriftCorrection::Point p) {
        return KnownPoint{p.sample, units.altitudeToMetres(p.elevation)};
    };
    TfrmDriftCorrection dialog(
        int(log.Samples.size()), [sps](int sample) { return TimeText(sample, sps); },
        elevationField(units, shownHeight(log, 0, units)),
        [&](TfrmDriftCorrection::Point a, TfrmDriftCorrection::Point b) {
            QString why;
            if (!CorrectDrift(log, known(a), known(b), &why)) return why;
            // Reached only after CorrectDrift has produced a copy for the same two points.
            const DriftEstimate drift = *EstimateDrift(log, known(a), known(b));
            QString text = TfrmMain::tr(
                               "The barometer drifted %1 in the %2 between the points. The corrected "
                               "copy \"%3\" joins the list; this log stays as it is.")
                               .arg(signedHeightText(drift.driftM, units),
                                    TimeText(std::abs(b.sample - a.sample), sps), name);
            if (!drift.plausible()) text += QLatin1Char(' ') + implausibleDriftText(drift, units);
            return text;
        },
        this);
    if (dialog.exec() != QDialog::Accepted || index >= Logs.size()) return;
    QString why;
    std::optional<TMeas> corrected =
        CorrectDrift(Logs[index], known(dialog.First()), known(dialog.Second()), &why);
    if (!corrected) {
        m_prompts.showMessage(why);
        return;
    }
    // A hill launch taken for a round trip, or a mistyped elevation: a copy whose heights no
    // weather explains is made only when the user says so (Enter alone refuses).
    if (const DriftEstimate drift =
            *EstimateDrift(Logs[index], known(dialog.First()), known(dialog.Second()));
        !drift.plausible() && !DestructiveConfirmBox(m_prompts,
                                                     implausibleDriftText(drift, units) + QLatin1Char(' ') +
                                                         tr("Create the corrected copy all the same?"),
                                                     tr("Create copy"), tr("Cancel"), tr("Correct drift"))) {
        return;
    }
    // In its place after the source, as the split pieces go, and shown.
    Document.insertAfter(index, std::move(*corrected), name, {LogSource::Kind::Copy, Document.name(index)},
                         tr("Correct drift of %1").arg(Document.name(index)));
}

// Returns the base altitude to the log's lowest point. After this, that point shows as 0.
void TfrmMain::ResetReferenceClick() {
    const int index = validSelection();
    if (index < 0) return;
    Document.setReference(index, LowestAltitude(Logs[index]),
                          tr("Reset altitude reference of %1").arg(Document.name(index)));
}

// Redraws only when the changed log is the one shown. An open flight summary refreshes in every
// case.
void TfrmMain::referenceChanged(int index) {
    if (index == validSelection()) {
        // The measurement is hidden before drawing, because its values were computed under the old
        // reference.
        m_chart->HideMeasurement();
        m_chart->DrawLog(true);
        m_readout->RefreshReadoutCursor();
    }
    if (m_flightSummary) m_flightSummary->Refresh();
}

// Stores the unit system, then passes it to the chart, the readout, the live altitude label and
// any open summary or logbook window. The chart is redrawn only when a log is selected.
void TfrmMain::ApplyUnits(UnitSystem units) {
    Units = units;
    const DisplayUnits display(units);
    m_chart->SetUnits(display);
    m_chart->HideMeasurement();
    if (validSelection() >= 0) m_chart->DrawLog(true);
    m_readout->UnitsChanged();
    lbAlt->setText(liveAltitudeText());
    if (m_flightSummary) m_flightSummary->SetUnits(display);
    if (m_logbookWindow) m_logbookWindow->SetUnits(display);
}

// Three cases: no live value yet, a stale device value, or the current reading formatted in the
// display unit.
QString TfrmMain::liveAltitudeText() const {
    const DisplayUnits units(Units);
    // Before the first measurement the strip shows its start value.
    if (m_link->MeasAlt.isEmpty()) return QStringLiteral("0 ") + units.altitudeUnit();
    if (m_liveValuesStale) return QStringLiteral("--");  // the device's last value is stale
    return LiveAltitudeText(m_link->MeasAlt, units);
}
