#pragma once

#include "positionset.h"

#include <QFont>
#include <QString>

class QPaintDevice;
class QPainter;

// The rule every item on a form follows: its switch, its point, the font
// size in force and the forms of its numbers.
namespace formprint {

// Number forms of the form texts.
QString f1(double v);                  // fixed, one decimal: 35.25 -> "35.3"
QString f2(double v);                  // fixed, two decimals
QString g(double v);                   // general, 6 significant digits: 35.0 -> "35"
QString range(const QString &lower, const QString &upper); // "[lower-upper]"
QString percent(const QString &number);                    // "number%"
inline QString checkMark() { return QStringLiteral("√"); }

// The length of a bar from its raw length: cut toward zero, no longer than
// `maxLine` (cut), then no shorter than `minLine` (cut), so `minLine` wins
// when it exceeds `maxLine`. A raw length that is no number or infinite
// (a range without width, an expected value of 0) gives the shortest bar;
// a finite one beyond the int range counts as far above or far below. No
// value reaches an int conversion unchecked.
int barLength(double raw, double maxLine, double minLine);

// The font every form text is printed in, at `points` (one that is not
// above 0 keeps the toolkit's size). A text fitted to a room is measured in
// it on the device that prints it (the printer's own font metrics): the
// printer rounds a font to its whole pixels, so a text is as wide on paper
// as it measures there, at every printer resolution.
QFont formFont(int points);

// The whole-number font size of the fontSize setting (base 10); 0 when it
// is not one.
int standardFontSizeOf(const QString &fontSize);

// One page's items on a painter: the position set of the job, the form
// scale, the two print sizes and the unit system.
class FormPage
{
public:
    FormPage(QPainter &painter, const PositionSet &positions, double scale, int standardSize, int smallSize,
             bool pounds);

    // Starts a result's items: a fresh "Times" font at the standard size.
    void startPage();
    // Changes the size in force, in points (a size on paper at any printer
    // resolution); a size that is not above 0 is not applied.
    void setSize(int size);
    void setStandardSize() { setSize(m_standard); }
    void setSmallSize() { setSize(m_small); }
    // Sets a point size; one that is not above 0 is not applied.
    void setPointSize(int points);
    // The standard print size.
    int standardSize() const { return m_standard; }
    int pointSize() const { return m_font.pointSize(); }

    // Whether measure is "BS": the texts show pounds and feet.
    bool pounds() const { return m_pounds; }
    double scale() const { return m_scale; }
    const PositionSet &positions() const { return m_positions; }
    QPainter &painter() { return m_painter; }

    // Draws `text` for item `prefix` when its switch is on: at its X and Y
    // plus (dx, dy), with the moves and `th` times thmove. Off: writes
    // `offLog` and draws nothing. True when drawn.
    bool item(const QString &prefix, const QString &text, ThmoveCount th, const QString &offLog, double dx = 0.0,
              double dy = 0.0);
    // The text at a printer point, the left end of its baseline.
    void text(const QPoint &at, const QString &text);
    // The text at the point of (x, y) moved as PositionSet::point() says.
    void textAt(double x, double y, const QString &text, ThmoveCount th = {});
    // A filled rectangle with the brush in force (set by useSolidBrush()),
    // corners as given: bars and the body-type square.
    void useSolidBrush();
    void filledRect(double left, double top, double width, double height);

private:
    QPainter &m_painter;
    const PositionSet &m_positions;
    double m_scale;
    int m_standard, m_small;
    bool m_pounds;
    QFont m_font;
};

} // namespace formprint
