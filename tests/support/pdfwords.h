#pragma once

// The words of a PDF file as poppler's pdftotext -bbox reads them: each
// word's text and its box in points from the page's top left corner.

#include "testenv.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace formtest {

struct Word
{
    QString text;
    QRectF box; // in points, from the page's top left corner
};
using Page = QVector<Word>;

// The words of every page; none when pdftotext cannot read the file. With
// `pageSizes`, also each page's size in points.
inline QVector<Page> pdfWords(const QString &pdf, QVector<QSizeF> *pageSizes = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!finishProcess(p, 60000) || p.exitCode() != 0)
        return {};
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVector<Page> pages;
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([^\"]+)\" height=\"([^\"]+)\"|<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QRegularExpressionMatchIterator it = tag.globalMatch(out);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page "))) {
            pages.append(Page());
            if (pageSizes)
                pageSizes->append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        if (pages.isEmpty())
            continue;
        const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
        QString text = m.captured(7);
        // "&amp;" last, so that a written "&lt;" stays as it was written.
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.last().append({text, QRectF(topLeft, bottomRight)});
    }
    return pages;
}

// A box in points as a failure names it: its left, top, right and bottom.
inline QString describeBox(const QRectF &box)
{
    return QStringLiteral("%1,%2 to %3,%4")
        .arg(box.left(), 0, 'f', 2)
        .arg(box.top(), 0, 'f', 2)
        .arg(box.right(), 0, 'f', 2)
        .arg(box.bottom(), 0, 'f', 2);
}

// A word as a failure names it: its text and its box.
inline QString describe(const Word &w)
{
    return QStringLiteral("\"%1\" at ").arg(w.text) + describeBox(w.box);
}

inline QStringList texts(const Page &page)
{
    QStringList t;
    for (const Word &w : page)
        t << w.text;
    return t;
}

} // namespace formtest
