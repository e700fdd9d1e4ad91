#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

// How a printed text keeps to its place, on the report sheets, the
// pre-printed forms and the advice pages alike: a line shrunk and then cut
// to its room, a bar's value kept clear of the column beside the bars, and
// the mark of a value that lies beyond its scale.
namespace report {
namespace textfit {

// A line is made no smaller than this while it is shrunk to its room (on
// paper, or on a sheet drawn as on a 96 dpi screen).
constexpr int SmallestPoints = 6;

// The one rule of a type size on a sheet or page drawn in its own pixels:
// `points`, the size on the sheet as a 96 dpi screen, a picture or paper
// shows it, divided by the screen's scale `dpiVal` and cut to whole points,
// so a text takes the same pixels of the sheet on every desktop scale (a
// 144 dpi screen has 1.5 times as many pixels to the point). A picture, a
// printer's page and paper have the scale 1; a scale that is no positive
// number counts as 1.
int scaledPoints(double points, double dpiVal);

// A text as it fits its room: the font to write it in and the text itself,
// cut with "…" at its end when even the smallest font is too wide.
struct FittedLine
{
    QFont font;
    QString text;
};

// `s` in `font` on `device` fitted to `room` pixels: the font is made a
// point smaller at a time while the text is wider (down to `smallest`
// points; a font sized in pixels shrinks alike), then the text is cut. On a
// screen of scale dpiVal the floor is scaledPoints(SmallestPoints, dpiVal),
// as every size there.
FittedLine fitLine(const QString &s, QFont font, const QPaintDevice *device, qreal room,
                   int smallest = SmallestPoints);

// Draws `s` on its baseline from `at` to `right` as fitLine() fits it in
// the painter's font; the painter's font is left as it was.
void drawFittedLine(QPainter &p, QPointF at, qreal right, const QString &s, int smallest = SmallestPoints);

// A text block that wraps inside `rect`: the first line starts at `firstX`
// on the baseline `firstBaseline`, every further line at the left edge of
// the rectangle, one line height lower. Nothing of it leaves the rectangle.
struct TextArea
{
    QRect rect;
    int firstX;
    int firstBaseline;
};

// `s` as lines that stay inside `area` on `device`, in `font`: lines break
// between words, and anywhere in a run that has no word breaks (Chinese); a
// line break in `s` starts a new line; line breaks and blanks at its end are
// left out (they need no room: a text whose characters before them are all
// written is whole). Where the lines do not fit at that
// font, the font is made a point smaller at a time, down to `smallest`
// points, and what then still does not fit is cut with "…" at the end of
// the last line. The font to write them in, each line with the start of
// its baseline, and whether the whole text is written (false when it was
// cut). Measured on `device`, the device the lines are written on: a
// font's size is rounded to whole pixels of its device, so lines fitted on
// another device may not fit on this one.
struct WrappedText
{
    struct Line
    {
        QString text;
        QPointF at;
    };
    QFont font;
    QVector<Line> lines;
    bool whole = true;
};
WrappedText wrapText(const QString &s, QFont font, const QPaintDevice *device, const TextArea &area,
                     int smallest = SmallestPoints);

// Writes `s` wrapped inside `area` (wrapText()) in the painter's font on its
// device; the painter's font is left as it was.
void drawWrappedText(QPainter &p, const TextArea &area, const QString &s, int smallest = SmallestPoints);

// Draws `s` on its baseline at `at`, cut with "…" where it would pass
// `width` pixels, in the painter's font.
void drawElidedLine(QPainter &p, QPointF at, qreal width, const QString &s);

// The widest value a bar row shows in the sheets' and forms' number forms
// ("888.8": a weight of 250 kg in pounds, an obesity degree of 250 %).
QString widestBarValue();

// The clearance rule of a bar's value: the longest a bar may be so that its
// value, written `textOffset` after the bar's length in the font of `fm`,
// ends at least `gap` before a column of texts or boxes at `columnX` (the
// length, the offset and the column measured from one origin). The value
// counts as wide as `value` or `widest`, whichever is wider, so the bars of
// one block end alike. Never shorter than `shortest` nor longer than
// `longest`.
int lengthBeforeColumn(const QFontMetricsF &fm, const QString &value, double textOffset, double columnX, double gap,
                       int shortest, int longest, const QString &widest = widestBarValue());

// The mark of a value beyond the edge of its scale, drawn where the value
// is kept at that edge: a small filled triangle whose tip stands at `tip`,
// pointing the way the value lies (Qt::UpArrow, DownArrow, RightArrow or
// LeftArrow), `size` pixels long. The painter's brush is left as it was.
void drawBeyondScaleMark(QPainter &p, QPointF tip, Qt::ArrowType direction, qreal size = 6);

} // namespace textfit
} // namespace report
