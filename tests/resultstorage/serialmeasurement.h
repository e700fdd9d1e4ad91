#pragma once

// A received serial record as the flow is handed it, for the tests that
// give the flow a record without the instrument.

#include "measurementflow.h"

#include <QByteArray>
#include <QLatin1Char>
#include <QString>
#include <QStringList>

namespace e2ekit {

// A serial record of person `uid` (its person frame text `personData`) with
// a whole-body part only, received at 2024-11-08 09:31:00.
inline measurement::ReceivedMeasurement serialMeasurement(const QString &uid, const QByteArray &personData)
{
    measurement::ReceivedMeasurement m;
    m.testID = QStringLiteral("20241108093100");
    m.context.branch = evaluation::LinkBranch::Serial;
    m.context.language = QStringLiteral("简体中文");
    m.context.imageMode = QStringLiteral("ID+time");
    m.record.serial = true;
    m.record.personData = personData;
    QStringList whole{uid, QStringLiteral("2024-11-08")};
    for (int i = 2; i < 27; ++i)
        whole << QStringLiteral("%1.5").arg(i);
    whole << QString();
    m.record.wholeData = whole.join(QLatin1Char('#')).toUtf8();
    return m;
}

} // namespace e2ekit
