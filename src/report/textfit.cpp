#include "textfit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace report {
namespace textfit {

namespace {

// One step smaller: a point, or for a font sized in pixels as many pixels
// as a point is on `device`. False when the font is at its smallest.
bool shrink(QFont &font, const QPaintDevice *device, int smallest)
{
    if (font.pointSize() > 0) {
        if (font.pointSize() <= smallest)
            return false;
        font.setPointSize(font.pointSize() - 1);
        return true;
    }
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    const int step = std::max(1, int(std::lround(dpi / 72.0)));
    const int smallestPixels = int(std::lround(smallest * dpi / 72.0));
    if (font.pixelSize() <= 0 || font.pixelSize() - step < smallestPixels)
        return false;
    font.setPixelSize(font.pixelSize() - step);
    return true;
}

} // namespace

int scaledPoints(double points, double dpiVal)
{
    if (!(dpiVal > 0))
        dpiVal = 1.0;
    // Cut toward zero; a quotient that is a whole number stays one (10 / 1.25
    // is 8, never 7 by a rounding error).
    const double q = points / dpiVal;
    return int(q >= 0 ? q + 1e-9 : q - 1e-9);
}

FittedLine fitLine(const QString &s, QFont font, const QPaintDevice *device, qreal room, int smallest)
{
    // Metrics of a device the painter is on; a null device measures as the screen.
    auto metrics = [device](const QFont &f) {
        return device ? QFontMetricsF(f, const_cast<QPaintDevice *>(device)) : QFontMetricsF(f);
    };
    while (metrics(font).horizontalAdvance(s) > room && shrink(font, device, smallest)) {
    }
    const QFontMetricsF fm = metrics(font);
    return {font, fm.horizontalAdvance(s) > room ? fm.elidedText(s, Qt::ElideRight, room) : s};
}

void drawFittedLine(QPainter &p, QPointF at, qreal right, const QString &s, int smallest)
{
    const FittedLine line = fitLine(s, p.font(), p.device(), right - at.x(), smallest);
    const QFont before = p.font();
    p.setFont(line.font);
    p.drawText(at, line.text);
    p.setFont(before);
}

void drawElidedLine(QPainter &p, QPointF at, qreal width, const QString &s)
{
    const QFontMetricsF fm(p.font(), p.device());
    p.drawText(at, fm.elidedText(s, Qt::ElideRight, width));
}

QString widestBarValue()
{
    return QStringLiteral("888.8");
}

int lengthBeforeColumn(const QFontMetricsF &fm, const QString &value, double textOffset, double columnX, double gap,
                       int shortest, int longest, const QString &widestValue)
{
    // How far a text's ink reaches: its advance, or its glyphs where they
    // stand out past it.
    const auto reach = [&fm](const QString &text) {
        return text.isEmpty() ? 0.0 : std::max(fm.horizontalAdvance(text), fm.boundingRect(text).right());
    };
    const double widest = std::max(reach(widestValue), reach(value));
    const double room = std::floor(columnX - gap - std::ceil(widest) - textOffset);
    if (!(room < longest))
        return std::max(shortest, longest);
    return std::max(shortest, int(room));
}

void drawBeyondScaleMark(QPainter &p, QPointF tip, Qt::ArrowType direction, qreal size)
{
    // The triangle's base stands `size` behind the tip, as wide as it is long.
    QPointF back(0, 0), across(0, 0);
    switch (direction) {
    case Qt::UpArrow:
        back = {0, size}, across = {size / 2, 0};
        break;
    case Qt::DownArrow:
        back = {0, -size}, across = {size / 2, 0};
        break;
    case Qt::LeftArrow:
        back = {size, 0}, across = {0, size / 2};
        break;
    case Qt::RightArrow:
    case Qt::NoArrow:
        back = {-size, 0}, across = {0, size / 2};
        break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF(QVector<QPointF>{tip, tip + back + across, tip + back - across}));
    p.restore();
}

} // namespace textfit
} // namespace report
