/*
 * Records, without rasterizing, what a QPainter draws onto a RecordingDevice. RecordingEngine
 * receives each draw call, maps its coordinates through the painter's current transform and
 * appends the result to one of five public lists: texts, rectangles, ellipses, polygon bounding
 * boxes and lines. The device owns the engine and hands out those lists by reference, so they are
 * read after painting and grow across painters until clear(). metric() reports the given size and
 * dpi, so fonts sized in points scale as they would at that resolution.
 */
#include "recordingdevice.h"

#include <QPaintEngine>
#include <QPolygonF>
#include <QStringList>

#include <cmath>

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature makes QPainter pass its primitives here instead of emulating some of
    // them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Nothing to set up or flush, so painting can begin on any device.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only brush and transform are kept; the font of a text comes from its text item instead.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brush = state.brush();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }

    // Pixmaps and images are dropped without a record.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}

    // mapRect gives the bounding rectangle of the transformed rectangle; with a translation of
    // (10, 20), a 0,0 5x5 rectangle is recorded as 10,20 5x5.
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            rectangles << RecordingDevice::Rect{m_transform.mapRect(rects[i]), filled()};
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            rectangles << RecordingDevice::Rect{m_transform.mapRect(QRectF(rects[i])), filled()};
    }
    // A polygon is kept only as the bounding box of its mapped points, and it goes into shapes,
    // never into rectangles.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << m_transform.map(points[i]);
        shapes << RecordingDevice::Rect{polygon.boundingRect(), filled()};
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QVector<QPointF> real;
        for (int i = 0; i < count; ++i)
            real << QPointF(points[i]);
        drawPolygon(real.constData(), count, mode);
    }
    void drawEllipse(const QRectF &r) override { ovals << RecordingDevice::Rect{m_transform.mapRect(r), filled()}; }
    void drawEllipse(const QRect &r) override { drawEllipse(QRectF(r)); }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            lineList << m_transform.map(lines[i]);
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            lineList << m_transform.map(QLineF(lines[i]));
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QPointF at = m_transform.map(p);
        const QFont font = item.font();
        // A run that continues the previous one on its baseline belongs to
        // the same text.
        if (!texts.isEmpty()) {
            RecordingDevice::Text &last = texts.last();
            // The +1 on both sides lets qFuzzyCompare work for a baseline at y = 0. A run whose
            // last end was 130 joins when the next starts at 130.2, and starts a new text at 131.
            if (qFuzzyCompare(last.at.y() + 1, at.y() + 1) && std::fabs(m_lastEnd - at.x()) < 0.5) {
                last.text += item.text();
                // The end moves on, so a third run can continue the joined text.
                m_lastEnd = at.x() + item.width();
                return;
            }
        }
        texts << RecordingDevice::Text{at, item.text(), font.family(), font.pointSize(), font};
        m_lastEnd = at.x() + item.width();
    }

    QVector<RecordingDevice::Text> texts;
    QVector<RecordingDevice::Rect> rectangles;
    QVector<RecordingDevice::Rect> ovals;
    QVector<RecordingDevice::Rect> shapes;
    QVector<QLineF> lineList;

private:
    // Only a solid pattern counts as filled; every other brush style records false.
    bool filled() const { return m_brush.style() == Qt::SolidPattern; }

    QBrush m_brush;
    QTransform m_transform;
    // Where the last recorded run ended on x; only read once texts is non-empty.
    qreal m_lastEnd = 0;
};

RecordingDevice::RecordingDevice(int width, int height, int dpi)
    : m_width(width)
    , m_height(height)
    , m_dpi(dpi)
    , m_engine(std::make_unique<RecordingEngine>())
{
}

RecordingDevice::~RecordingDevice() = default;

// Every painter on this device gets the same engine, so records accumulate.
QPaintEngine *RecordingDevice::paintEngine() const
{
    return m_engine.get();
}

const QVector<RecordingDevice::Text> &RecordingDevice::texts() const
{
    return m_engine->texts;
}

const QVector<RecordingDevice::Rect> &RecordingDevice::rects() const
{
    return m_engine->rectangles;
}

const QVector<RecordingDevice::Rect> &RecordingDevice::ellipses() const
{
    return m_engine->ovals;
}

const QVector<RecordingDevice::Rect> &RecordingDevice::polygons() const
{
    return m_engine->shapes;
}

const QVector<QLineF> &RecordingDevice::lines() const
{
    return m_engine->lineList;
}

// Brush, transform and last run end are kept; only the records go.
void RecordingDevice::clear()
{
    m_engine->texts.clear();
    m_engine->rectangles.clear();
    m_engine->ovals.clear();
    m_engine->shapes.clear();
    m_engine->lineList.clear();
}

// Both coordinates must match within 0.01.
QStringList RecordingDevice::textsAt(QPointF at) const
{
    QStringList out;
    for (const Text &t : texts())
        if (qAbs(t.at.x() - at.x()) < 0.01 && qAbs(t.at.y() - at.y()) < 0.01)
            out << t.text;
    return out;
}

// Two texts at one point give the same empty result as none.
QString RecordingDevice::textAt(QPointF at) const
{
    const QStringList all = textsAt(at);
    return all.size() == 1 ? all.first() : QString();
}

// The pointer is into the engine's vector, so a later draw that grows it, or clear(), can leave it
// dangling.
const RecordingDevice::Text *RecordingDevice::find(const QString &text) const
{
    for (const Text &t : texts())
        if (t.text == text)
            return &t;
    return nullptr;
}

int RecordingDevice::count(const QString &text) const
{
    int n = 0;
    for (const Text &t : texts())
        n += t.text == text ? 1 : 0;
    return n;
}

// Millimetres come from pixels and dpi: 960 px at 96 dpi is 960 * 25.4 / 96 = 254 mm, and 1358 px
// gives 359.3, rounded to 359.
int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        return qRound(m_width * 25.4 / m_dpi);
    case PdmHeightMM:
        return qRound(m_height * 25.4 / m_dpi);
    case PdmNumColors:
        return 0xffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    // Metrics not listed above report 0.
    return 0;
}
