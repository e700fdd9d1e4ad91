#pragma once

// Pages of a form drawn onto a recording paint device from values given
// in the test: a result row of a few columns, a position set of a few
// switches and places.

#include "formitems.h"
#include "formjob.h"
#include "formresult.h"
#include "formsteps.h"
#include "recordingdevice.h"
#include "resultfixtures.h"

#include <QPainter>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariantMap>

#include <functional>

namespace formtest {

// The values of a result row holding `columns` (the others NULL).
inline formprint::FormResult resultOf(const QVariantMap &columns)
{
    return formprint::formResultFromRecord(resultRecordOf(columns));
}

// A position set with the switches `on` ("Yes") and the numbers given.
inline formprint::PositionSet positionsOf(const QStringList &on, const QVariantMap &numbers = {})
{
    formprint::PositionSet set;
    for (const QString &flag : on)
        set.setFlag(flag, QStringLiteral("Yes"));
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        set.setNumber(it.key(), it.value().toDouble());
    return set;
}

// A job of `sheet` at `scale` in Chinese, with the print sizes 12 and 10.
inline formprint::FormJob jobOf(const QString &sheet, const formprint::PositionSet &set, bool pounds = false,
                                double scale = 1.0)
{
    formprint::FormJob job;
    job.sheetTag = sheet;
    job.language = QStringLiteral("简体中文");
    job.measure = pounds ? QStringLiteral("BS") : QStringLiteral("SI");
    job.standardFontSize = 12;
    job.smallFontSize = 10;
    job.positions = set;
    job.scale = scale;
    return job;
}

// Draws `steps` on a fresh page of `job` onto `device`.
inline void drawOn(RecordingDevice &device, const formprint::FormJob &job,
                   const std::function<void(formprint::FormPage &)> &steps)
{
    QPainter painter(&device);
    formprint::FormPage page(painter, job.positions, job.scale, job.standardFontSize, job.smallFontSize,
                             job.measure == QLatin1String("BS"));
    page.startPage();
    steps(page);
}

} // namespace formtest
