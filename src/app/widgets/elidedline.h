#pragma once

#include <QLabel>
#include <QPointer>

// A status line that keeps to one line whatever it is told: a text too long
// for the room ends in "…". Its whole text (the tool tip, which may run over
// many lines) shows on hovering as much of it as fits the screen, and whole,
// in a window of its own that scrolls, on a click. It asks for the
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

    // `text` as a tool tip in `font` shows it within `room`: each line cut
    // to the room's width, and the lines beyond its height left out with a
    // last line that says a click shows them.
    static QString fittedToolTip(const QString &text, const QFont &font, const QSize &room);

    // The window a click opens with the whole text (null before the first
    // click or once closed).
    QWidget *detailsWindow() const { return m_details; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showDetails();
    QPointer<QWidget> m_details;
};
