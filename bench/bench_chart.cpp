// Repaint cost of the log chart against log length, the cost of its parts (laying out the axes,
// tracing a series), of building a log's series, of the read-out on a mouse move and of saving
// the chart as a picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <random>

#include "app/statusbar.h"
#include "bench/benchlogs.h"
#include "chart/axislayout.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/charttext.h"
#include "chart/logseries.h"
#include "chart/pictureexport.h"
#include "chart/seriestrace.h"
#include "chart/standalonechart.h"
#include "chart/tlogchart.h"
#include "widgets/ttabcontrol.h"

namespace {

constexpr QSize kImageSize(1200, 600);

void setUpChart(TLogChart& chart, const TMeas& log) {
    chart.resize(kImageSize);
    chart.series(TLogChart::Series4).setVisible(false);
    chart.series(TLogChart::Series3).setVisible(false);
    chart.rightAxis().setVisible(false);
    chart.setTitle(ChartTabTitle(0));
    chart.bottomAxis().setTitle("Time [h:m:s]");
    chart.leftAxis().setTitle("Altitude [m]");
    const double sps = SamplesPerSecond(log.SamplePeriod);
    chart.bottomAxis().setLabelCallback(
        [sps](double value, const QString&) { return TimeAxisLabel(value, sps, false); });
    FillLogSeries(BuildLogSeries(log, false), chart);
    const double n = double(log.Samples.size());
    chart.bottomAxis().setMinMax(0, n - 1);
    chart.bottomAxis().setIncrement(TimeLabelStep(n - 1, sps));
}

void BM_ChartRepaint(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
    TLogChart chart;
    setUpChart(chart, log);
    QImage image(kImageSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        chart.render(p, image.size());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartRepaint)->Arg(1200)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on a high-density screen, two device pixels per widget pixel: the cached layers and
// the traced line are kept in device pixels.
void BM_ChartRepaintHiDpi(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
    TLogChart chart;
    setUpChart(chart, log);
    QImage image(kImageSize * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter p(&image);
        chart.render(p, kImageSize);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartRepaintHiDpi)->Arg(1200)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A repaint after each panning step: axes, labels and the line are all laid out again.
void BM_ChartRepaintPanned(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
    TLogChart chart;
    setUpChart(chart, log);
    QImage image(kImageSize, QImage::Format_RGB32);
    double step = 1;
    for (auto _ : state) {
        chart.bottomAxis().scroll(step);
        step = -step;
        QPainter p(&image);
        chart.render(p, image.size());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartRepaintPanned)->Arg(1200)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NaivePolyline(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
    TLogChart chart;
    setUpChart(chart, log);
    const TChartSeries& line = chart.series(TLogChart::Series1);
    const QRect plot = chart.plotRect();
    const double x0 = chart.xPixelOf(0);
    const double xScale = chart.xPixelOf(1) - x0;
    const double y0 = chart.yPixelOf(VerticalAxis::Left, 0);
    const double yScale = chart.yPixelOf(VerticalAxis::Left, 1) - y0;
    QImage image(kImageSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    std::vector<QPointF> points(size_t(line.count()));
    for (auto _ : state) {
        for (int i = 0; i < line.count(); ++i)
            points[size_t(i)] = QPointF(x0 + line.x(i) * xScale, y0 + line.y(i) * yScale);
        QPainter p(&image);
        p.setClipRect(plot);
        p.setPen(QPen(Qt::red, 1));
        p.drawPolyline(points.data(), int(points.size()));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_NaivePolyline)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of a repaint on their own. Texts are measured at a fixed width per character, so
// the layout's figure is its arithmetic and the label callback (the time texts), not text shaping.
class FixedTextMetrics : public ChartTextMetrics {
public:
    int titleHeight() const override { return 13; }
    int labelHeight(const TChartAxis&) const override { return 13; }
    int labelWidth(const TChartAxis&, const QString& text) const override { return 6 * int(text.size()); }
};

void BM_LayOutChart(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(131000);
    TLogChart chart;
    setUpChart(chart, log);
    const FixedTextMetrics metrics;
    for (auto _ : state) {
        const ChartLayout lay =
            LayOutChart(kImageSize, true, chart.leftAxis(), chart.rightAxis(), chart.bottomAxis(), metrics);
        benchmark::DoNotOptimize(lay.plot);
    }
}
BENCHMARK(BM_LayOutChart)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// A log's line series with the maps of the chart's plot, in device pixels at `dpr`.
struct TraceRig {
    TLogChart chart;
    QRect plot;
    AxisMap mx, my;
    const TChartSeries& line() const { return chart.series(TLogChart::Series1); }
    TraceRig(int samples, int dpr = 1) {
        setUpChart(chart, MakeBenchFlight(samples));
        const QRect widgetPlot = chart.plotRect();
        plot = QRect(widgetPlot.topLeft() * dpr, widgetPlot.size() * dpr);
        mx = HorizontalAxisMap(chart.bottomAxis(), widgetPlot).inDevicePixels(dpr);
        my = VerticalAxisMap(chart.leftAxis(), widgetPlot).inDevicePixels(dpr);
    }
};

// The column envelope of a whole log; the second argument is device pixels per pixel.
void BM_TraceLineSeries(benchmark::State& state) {
    const TraceRig rig(int(state.range(0)), int(state.range(1)));
    std::vector<QLine> lines;
    for (auto _ : state) {
        lines.clear();
        TraceLineSeries(lines, rig.line(), rig.mx, rig.my, rig.plot);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_TraceLineSeries)
    ->Args({1200, 1})
    ->Args({131000, 1})
    ->Args({131000, 2})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_TraceVectorLines(benchmark::State& state) {
    const TraceRig rig(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TraceVectorLines(rig.line(), rig.mx, rig.my, rig.plot).size());
}
BENCHMARK(BM_TraceVectorLines)->Arg(131000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TraceMarkerCenters(benchmark::State& state) {
    const TraceRig rig(int(state.range(0)));
    std::vector<QPoint> centers;
    for (auto _ : state) {
        centers.clear();
        TraceMarkerCenters(centers, rig.line(), rig.mx, rig.my, rig.plot);
        benchmark::DoNotOptimize(centers.data());
    }
}
BENCHMARK(BM_TraceMarkerCenters)->Arg(131000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The points of a ten-minute view of a full log, found by binary search.
void BM_VisibleIndexRange(benchmark::State& state) {
    const TraceRig rig(int(state.range(0)));
    double lo = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VisibleIndexRange(rig.line(), lo, lo + 600, true));
        lo = lo > 120000 ? 0 : lo + 977;
    }
}
BENCHMARK(BM_VisibleIndexRange)->Arg(131000)->Unit(benchmark::kNanosecond)->UseRealTime();

void BM_DrawLog(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
    TLogChart chart;
    chart.resize(kImageSize);
    for (auto _ : state) {
        FillLogSeries(BuildLogSeries(log, true), chart);
        benchmark::DoNotOptimize(chart.series(TLogChart::Series1).count());
    }
}
BENCHMARK(BM_DrawLog)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The window's chart pieces for one log, with the read-out writing into a real status bar.
struct ReadoutRig {
    TLogChart chart;
    QScrollBar scrollBar{Qt::Horizontal};
    TTabControl tabs;
    LogDocument document;
    TData& logs = document.logs();
    TStatusBar status;
    std::unique_ptr<ChartController> controller;
    std::unique_ptr<ChartReadout> readout;

    explicit ReadoutRig(const TMeas& log) {
        logs = TData{log};
        for (int tab = 0; tab < 3; ++tab) tabs.addTab(ChartTabCaption(tab));
        tabs.setCurrentIndex(0);
        chart.resize(kImageSize);
        ChartController::Hooks hooks;
        hooks.selectedIndex = [] { return 0; };
        controller = std::make_unique<ChartController>(chart, scrollBar, tabs, logs, hooks);
        controller->InitChart();
        controller->DrawLog(false);
        ChartReadout::Hooks readoutHooks;
        readoutHooks.selectedIndex = [] { return 0; };
        readoutHooks.setPanel = [this](int panel, const QString& text) { status.setPanelText(panel, text); };
        readout = std::make_unique<ChartReadout>(chart, *controller, tabs, document, readoutHooks);
        // Split lines spread over the log: the hover test looks at each of them.
        const double n = double(log.Samples.size());
        for (int i = 1; i <= 12; ++i) readout->AddSplitLine(n * i / 13.0);
    }
};

// One mouse move over the chart: the time and altitude read-out in the status bar, the
// cross-hair's place and the split-line hover test. It must not grow with the log.
void BM_MouseMoveReadout(benchmark::State& state) {
    ReadoutRig rig(MakeBenchFlight(int(state.range(0))));
    const QRect plot = rig.chart.plotRect();
    int x = plot.left();
    for (auto _ : state) {
        rig.readout->chartGlobalMouseMove(Qt::NoButton, Qt::NoModifier, QPoint(x, plot.center().y()));
        x = x >= plot.right() ? plot.left() : x + 7;
    }
    benchmark::DoNotOptimize(rig.status.panelText(0));
}
BENCHMARK(BM_MouseMoveReadout)->Arg(1200)->Arg(131000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same with Shift held and the chart painted after each move, as on screen: the cross-hair
// moves, the curve comes from the cache.
void BM_MouseMoveCrossHairRepaint(benchmark::State& state) {
    ReadoutRig rig(MakeBenchFlight(int(state.range(0))));
    const QRect plot = rig.chart.plotRect();
    QImage image(kImageSize, QImage::Format_RGB32);
    int x = plot.left();
    for (auto _ : state) {
        rig.readout->chartGlobalMouseMove(Qt::NoButton, Qt::ShiftModifier, QPoint(x, plot.center().y()));
        QPainter p(&image);
        rig.chart.render(p, image.size());
        p.end();
        x = x >= plot.right() ? plot.left() : x + 7;
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_MouseMoveCrossHairRepaint)->Arg(1200)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Save picture" as PNG: the chart drawn at its size and encoded, against the encoder alone.
void BM_RenderPng(benchmark::State& state) {
    StandaloneChart chart;
    chart.show(MakeBenchFlight(int(state.range(0))), 0, kImageSize);
    for (auto _ : state) {
        QString error;
        const QByteArray png = EncodeChartPicture(chart.chart(), PictureFormat::Png, kImageSize, &error);
        benchmark::DoNotOptimize(png.size());
    }
}
BENCHMARK(BM_RenderPng)->Arg(131000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodePng(benchmark::State& state) {
    QImage blank(kImageSize, QImage::Format_RGB32);
    blank.fill(Qt::black);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(blank);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderMetafiles(benchmark::State& state) {
    StandaloneChart chart;
    chart.show(MakeBenchFlight(131000), 0, kImageSize);
    const auto format = PictureFormat(state.range(0));
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(EncodeChartPicture(chart.chart(), format, kImageSize, &error).size());
    }
}
BENCHMARK(BM_RenderMetafiles)
    ->Arg(int(PictureFormat::Wmf))
    ->Arg(int(PictureFormat::Emf))
    ->Arg(int(PictureFormat::Svg))
    ->Arg(int(PictureFormat::Gif))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
