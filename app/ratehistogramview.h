#pragma once

#include <QWidget>
#include <vector>

#include "model/logsummary.h"
#include "support/units.h"

/// The climb-rate histogram of a flight summary as horizontal bars: one row per bin, climb at
/// the top, sink at the bottom, each bar as long as the time spent in its bin; the bin with the
/// largest share carries its time and share.
class RateHistogramView : public QWidget {
    Q_OBJECT
public:
    explicit RateHistogramView(QWidget* parent = nullptr);

    /// The bins, lowest first, the samples per second that turn their rates into times, and the
    /// unit their rates are labelled in (the bins are as wide as units.histogramBinMs()).
    void setBins(const std::vector<RateBin>& bins, double samplesPerSecond,
                 const DisplayUnits& units = DisplayUnits());
    const std::vector<RateBin>& bins() const { return m_bins; }
    /// Index into bins() of the largest share, -1 without any time.
    int largestBin() const;
    /// "12m 5s, 38 %": the label of the largest share.
    QString largestLabel() const;
    /// "+1.5", "0.0", "-2.0" (m/s), or "+300", "0", "-200" (ft/min): a bin's rate label.
    QString rateLabel(double centreMs) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RateBin> m_bins;
    double m_samplesPerSecond = 1;
    DisplayUnits m_units;
    double m_binWidthMs = 0.5;
    qint64 m_total = 0;
};
