#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class RecordingEngine;

// A paint device of the sheet's size that keeps what was drawn on it: every
// text with its baseline start and font, and every rectangle with the brush
// it was filled with. Texts that one drawText call wrote in several runs
// (scripts, fonts) come back as one.
class RecordingDevice : public QPaintDevice
{
public:
    struct Text
    {
        QPointF at;
        QString text;
        QString family;
        int pointSize = 0;
        QFont font; // the whole font, to measure the text with
    };
    struct Rect
    {
        QRectF rect;
        bool filled = false; // a solid brush
        bool operator==(const Rect &o) const { return rect == o.rect && filled == o.filled; }
    };

    // A device of `width` x `height` pixels at `dpi` dots per inch (a
    // printer's resolution, for texts sized in points).
    RecordingDevice(int width = 960, int height = 1358, int dpi = 96);
    ~RecordingDevice() override;

    QPaintEngine *paintEngine() const override;

    const QVector<Text> &texts() const;
    const QVector<Rect> &rects() const;
    // Ellipses by their bounding rectangles, and straight lines.
    const QVector<Rect> &ellipses() const;
    // Polygons (marks) by their bounding rectangles.
    const QVector<Rect> &polygons() const;
    const QVector<QLineF> &lines() const;
    void clear();

    // The texts written at exactly `at` (in drawing order).
    QStringList textsAt(QPointF at) const;
    // The single text whose baseline starts at `at`; empty when there are
    // none or several.
    QString textAt(QPointF at) const;
    const Text *find(const QString &text) const; // the first with this text
    int count(const QString &text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width, m_height, m_dpi;
    std::unique_ptr<RecordingEngine> m_engine;
};
