#pragma once

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

/// One drawing command as the metafile writers need it: device pixels, already transformed and
/// clipped to the painter's clip rectangle.
struct VectorOp {
    enum class Kind { Polyline, Polygon, Rect, Text, Image };
    Kind kind = Kind::Polyline;
    QPolygonF points;  // Polyline, Polygon
    QRectF rect;       // Rect, Image: where it goes
    QColor penColor;   // invalid: no outline
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brushColor;  // invalid: not filled
    // Text: drawn from `at` (start of the baseline), turned `angle` degrees counterclockwise.
    QString text;
    QString fontFamily;
    int fontPixels = 11;
    bool bold = false;
    double angle = 0;
    QPointF at;
    QImage image;  // Image: already cut to what shows
};

/// A chart drawing as a list of commands.
struct VectorRecording {
    QSize size;
    std::vector<VectorOp> ops;
};

/// A paint device that keeps what is painted on it as VectorOps, so the same paint code that
/// draws the chart on screen can be written out as a Windows or enhanced metafile. It reports
/// 96 dots per inch, like the screen the chart is laid out for. Only solid colours are kept
/// (gradients and patterns become their first colour).
class VectorRecorder : public QPaintDevice {
public:
    explicit VectorRecorder(const QSize& size);
    ~VectorRecorder() override;

    QPaintEngine* paintEngine() const override;
    const VectorRecording& recording() const { return m_recording; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    friend class Engine;
    VectorRecording m_recording;
    std::unique_ptr<Engine> m_engine;
};
