#pragma once

#include <QLabel>

// A status line that keeps to one line whatever it is told: a text too long
// for the room ends in "…", and the whole of it (the tool tip, which may run
// over several lines) shows on hovering and on a click. It asks for the
// height of one line and for no width, so neither a long text nor its
// first showing changes the size of its window: its line stays reserved
// while it is hidden.
class ElidedLine : public QLabel
{
public:
    explicit ElidedLine(QWidget *parent = nullptr);

    // The text as drawn in `width` pixels.
    QString shownText(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
