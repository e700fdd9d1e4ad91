#include "textfit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>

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

namespace {

struct WrappedLine
{
    QString text;
    QPointF at;
};

// The lines of `s` in `font` inside `area`; false when they do not all fit.
bool wrapLines(const QString &s, const QFont &font, QPaintDevice *device, const TextArea &area,
               QVector<WrappedLine> &lines)
{
    lines.clear();
    const QFontMetricsF fm(font, device);
    const qreal lineHeight = std::max(fm.height(), fm.lineSpacing());
    const QRectF box(area.rect);
    // A glyph may reach a pixel beyond its advance; keep that pixel inside.
    const qreal firstWidth = box.right() - area.firstX - 1;
    const qreal width = box.width() - 2;
    if (area.firstBaseline - fm.ascent() < box.top())
        return false;

    QString text = s;
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool fits = true;
    for (int n = 0;; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(n == 0 ? firstWidth : width);
        const qreal baseline = area.firstBaseline + n * lineHeight;
        QString part = text.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
        lines << WrappedLine{part, QPointF(n == 0 ? area.firstX : box.left(), baseline)};
        if (baseline + fm.descent() > box.bottom() + 1)
            fits = false;
    }
    layout.endLayout();
    return fits;
}

} // namespace

WrappedText wrapText(const QString &s, QFont font, const QPaintDevice *device, const TextArea &area, int smallest)
{
    WrappedText wrapped;
    // Line breaks and blanks after the last character are no text that must
    // fit: they are never seen, so they take no room, make the font no
    // smaller and never turn a text whose characters all fit into a cut one.
    QString text = s;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.isEmpty())
        return wrapped;
    QPaintDevice *on = const_cast<QPaintDevice *>(device);
    QVector<WrappedLine> lines;
    while (!wrapLines(text, font, on, area, lines) && font.pointSize() > smallest)
        font.setPointSize(font.pointSize() - 1);

    const QFontMetricsF fm(font, on);
    const QRectF box(area.rect);
    QVector<WrappedLine> shown;
    for (const WrappedLine &line : lines) {
        if (line.at.y() - fm.ascent() >= box.top() && line.at.y() + fm.descent() <= box.bottom() + 1)
            shown << line;
    }
    if (shown.size() < lines.size() && !shown.isEmpty()) {
        // The rest of the text does not fit even at the smallest size.
        WrappedLine &last = shown.last();
        const qreal room = box.right() - last.at.x() - 1;
        last.text = fm.elidedText(last.text + QChar(0x2026), Qt::ElideRight, room);
        if (!last.text.endsWith(QChar(0x2026)))
            last.text = fm.elidedText(last.text, Qt::ElideRight, room - fm.horizontalAdvance(QChar(0x2026)))
                        + QChar(0x2026);
    }
    wrapped.font = font;
    wrapped.whole = shown.size() == lines.size();
    for (const WrappedLine &line : shown)
        wrapped.lines << WrappedText::Line{line.text, line.at};
    return wrapped;
}

void drawWrappedText(QPainter &painter, const TextArea &area, const QString &s, int smallest)
{
    const WrappedText wrapped = wrapText(s, painter.font(), painter.device(), area, smallest);
    const QFont before = painter.font();
    painter.setFont(wrapped.font);
    for (const WrappedText::Line &line : wrapped.lines)
        painter.drawText(line.at, line.text);
    painter.setFont(before);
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
