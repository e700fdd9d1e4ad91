#include "formsteps.h"

#include "wholenumbers.h"

#include <QPainter>

#include <algorithm>

namespace formprint {

void drawEdemaChart(FormPage &page, const FormResult &r, const FormJob &job)
{
    if (job.form() != QStringLiteral("水分报告"))
        return;
    using wholenumbers::truncated;
    const PositionSet &set = page.positions();
    const double d = page.scale();
    QPainter &painter = page.painter();

    // Form constants: the first column at 160, one every 65 units, over the
    // baseline at 1066; the scale's zero at 0.28, 1550 units per unit of
    // the index, marks between 5 and 170 units high. Each column's place is
    // worked out from the form's units and cut once, so the columns keep
    // their places on the paper at every resolution.
    const int base = truncated(1066 * d);
    const int highest = truncated(170 * d);
    const int lowest = truncated(5 * d);

    for (int i = 0; i < 5; ++i) {
        const int x = truncated((160 + 65 * i) * d);
        // Right arm, left arm, trunk, right leg, left leg.
        const double v = r.value(storage::segmentColumn(storage::Segment(i), storage::PartEdema));
        const int h = std::max(std::min(truncated((v - 0.28) * 1550 * d), highest), lowest);
        // The level line keeps its place when thmove turns the form; the
        // ellipse on it and the number above it move.
        const int level = truncated((base - h) + set.Ymove);
        painter.drawLine(QLineF(truncated(x + set.Xmove), level, truncated(x + 30 * d + set.Xmove), level));
        painter.drawEllipse(QRectF(truncated(x + 10 * d + set.Xmove + set.thmove),
                                   truncated((base - 3 * d) - h + set.Ymove), truncated(10 * d), truncated(6 * d)));
        page.text(QPoint(truncated(x + set.Xmove + set.thmove), truncated((base - h) - 10 * d + set.Ymove)),
                  QString::number(v, 'f', 3));
    }
}

} // namespace formprint
