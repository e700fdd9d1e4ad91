/*
 * Compares a drawn picture with its golden PNG file channel by channel, or, when QX_WRITE_GOLDEN
 * is set, writes the picture as the golden one instead.
 */
#include "goldenpicture.h"

#include <QDebug>
#include <QDir>

#include <algorithm>
#include <cstdlib>

QString goldenPictureDifference(const QImage &picture, const QString &folder, const QString &name, int tolerance)
{
    const QString golden = QDir(folder).filePath(name + QStringLiteral(".png"));
    // Being set is enough, whatever the value, even empty or 0.
    if (qEnvironmentVariableIsSet("QX_WRITE_GOLDEN")) {
        if (!picture.save(golden, "PNG"))
            return QStringLiteral("golden picture %1 could not be written").arg(golden);
        qWarning() << "golden picture written:" << golden;
        return QString();
    }
    const QImage expected(golden);
    if (expected.isNull())
        return QStringLiteral("%1 is missing or unreadable; write it with QX_WRITE_GOLDEN=1 after looking at it")
            .arg(golden);
    if (expected.size() != picture.size())
        return QStringLiteral("%1 is %2x%3, the picture %4x%5")
            .arg(golden)
            .arg(expected.width())
            .arg(expected.height())
            .arg(picture.width())
            .arg(picture.height());
    int different = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = expected.pixel(x, y), b = picture.pixel(x, y);
            // d is the largest of the red, green and blue differences; alpha is not compared. For
            // (100,50,0) against (110,40,30), d is 30, which counts against the default tolerance
            // of 24.
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            // The post-increment records the first position only while the count was still 0;
            // later differing pixels are only counted.
            if (d > tolerance && different++ == 0)
                first = QPoint(x, y);
        }
    }
    if (different == 0)
        return QString();
    return QStringLiteral("%1 pixels differ from %2, the first at (%3, %4)")
        .arg(different)
        .arg(golden)
        .arg(first.x())
        .arg(first.y());
}
