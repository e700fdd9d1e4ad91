#pragma once

#include "advicelayout.h"
#include "recordingdevice.h"
#include "sheetfixture.h"

#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

// Recording an advice page, where a recorded text puts ink, and the check that every text of an
// advice page stays on the page and clear of the form's ruled parts.
namespace pagefit {

// What `paint` draws on a page of `size`, recorded as on a screen or
// printer of the scale `dpiVal` (96 dots per inch times the scale), the
// page's sizes being divided by it.
inline std::unique_ptr<RecordingDevice> record(const QSize &size, const std::function<void(QPainter &)> &paint,
                                               double dpiVal = 1.0)
{
    auto dev = std::make_unique<RecordingDevice>(size.width(), size.height(), qRound(96 * dpiVal));
    QPainter p(dev.get());
    paint(p);
    p.end();
    return dev;
}

inline void checkFit(const RecordingDevice &dev, const QSize &page, const QVector<advice::layout::FormRule> &rules)
{
    QVERIFY(!dev.texts().isEmpty());
    for (const RecordingDevice::Text &t : dev.texts()) {
        const QRectF ink = inkOf(dev, t);
        const QString where = describeText(dev, t);
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(page)).contains(ink), qPrintable(where + " leaves the page"));
        for (const advice::layout::FormRule &rule : rules)
            QVERIFY2(!ink.intersects(QRectF(rule.rect)), qPrintable(where + " crosses the " + rule.what));
    }
}

} // namespace pagefit
