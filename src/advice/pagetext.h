#pragma once

#include "textfit.h"

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// How the advice pages put a text on its line; shared by the page drawers
// of this folder.
namespace advice {
namespace pagetext {

// The advice pages' family at `pointSize`, default weight, not italic.
QFont pageFont(int pointSize);

// `s` on its baseline at `at`, cut with "…" where it would pass `width`
// pixels.
inline void fieldText(QPainter &p, QPointF at, qreal width, const QString &s)
{
    report::textfit::drawElidedLine(p, at, width, s);
}

// `s` on one line from `at` to `right`: made a point smaller at a time
// where it is wider (down to `smallest` points: 6 on the page, divided by
// the screen's scale where the page's sizes are), then cut with "…" (the
// rule every printed name and line follows).
inline void lineText(QPainter &p, QPointF at, qreal right, const QString &s,
                     int smallest = report::textfit::SmallestPoints)
{
    report::textfit::drawFittedLine(p, at, right, s, smallest);
}

} // namespace pagetext
} // namespace advice
