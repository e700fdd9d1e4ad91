/*
 * Provides the shared pieces every form item is drawn with: number formats for form texts, the
 * bar-length clamp, the form font and its size setting, and FormPage. FormPage holds a painter,
 * the job's position set, the scale, the two print sizes and the unit flag. It places texts and
 * filled rectangles through that painter at points taken from the position set. startPage() must
 * run before a result's items so the painter has the form font at the standard size.
 */
#include "formitems.h"

#include "wholenumbers.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

namespace formprint {

QString f1(double v)
{
    return QString::number(v, 'f', 1);
}

QString f2(double v)
{
    return QString::number(v, 'f', 2);
}

QString g(double v)
{
    return QString::number(v);
}

QString range(const QString &lower, const QString &upper)
{
    return QLatin1Char('[') + lower + QLatin1Char('-') + upper + QLatin1Char(']');
}

QString percent(const QString &number)
{
    return number + QLatin1Char('%');
}

// Example: raw 250.7 with maxLine 200 and minLine 20 is cut to 250, capped to 200, and stays 200
// because it is not below 20; a raw NaN gives 20 straight away.
int barLength(double raw, double maxLine, double minLine)
{
    const int shortest = wholenumbers::truncated(minLine);
    if (!std::isfinite(raw))
        return shortest;
    int length = wholenumbers::truncated(raw);
    if (length > maxLine)
        length = wholenumbers::truncated(maxLine);
    // minLine is compared as a double, so with minLine 20.5 a length of 20 is still raised to the
    // cut value 20.
    if (minLine > length)
        length = shortest;
    return length;
}

QFont formFont(int points)
{
    QFont font(QStringLiteral("Times"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    if (points > 0)
        font.setPointSize(points);
    return font;
}

int standardFontSizeOf(const QString &fontSize)
{
    bool ok = false;
    // Base 10 is given explicitly, so a text like "0x10" fails and gives 0 rather than 16.
    const int size = fontSize.toInt(&ok, 10);
    return ok ? size : 0;
}

FormPage::FormPage(QPainter &painter, const PositionSet &positions, double scale, int standardSize, int smallSize,
                   bool pounds)
    : m_painter(painter), m_positions(positions), m_scale(scale), m_standard(standardSize), m_small(smallSize),
      m_pounds(pounds)
{
}

void FormPage::startPage()
{
    // A fresh font drops any size or style left by the previous result's items before the standard
    // size is applied.
    m_font = formFont(0);
    setStandardSize();
}

void FormPage::setSize(int size)
{
    setPointSize(size);
}

void FormPage::setPointSize(int points)
{
    if (points > 0)
        m_font.setPointSize(points);
    // The painter is given the font even when the size is not applied, so after startPage() the
    // painter prints in Times even with a standard size of 0.
    m_painter.setFont(m_font);
}

bool FormPage::item(const QString &prefix, const QString &text, ThmoveCount th, const QString &offLog, double dx,
                    double dy)
{
    // Each item's switch is the settings column named by its prefix followed by "Print".
    if (!m_positions.isOn(prefix + QLatin1String("Print"))) {
        qDebug().noquote() << offLog;
        return false;
    }
    this->text(m_positions.itemPoint(prefix, th, dx, dy), text);
    return true;
}

void FormPage::text(const QPoint &at, const QString &text)
{
    m_painter.drawText(QPointF(at), text);
}

void FormPage::textAt(double x, double y, const QString &text, ThmoveCount th)
{
    this->text(m_positions.point(x, y, th), text);
}

void FormPage::useSolidBrush()
{
    m_painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

void FormPage::filledRect(double left, double top, double width, double height)
{
    m_painter.drawRect(QRectF(left, top, width, height));
}

} // namespace formprint
