#include "elidedline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidedLine::ElidedLine(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
}

QString ElidedLine::shownText(int width) const
{
    // Line breaks of the text read as blanks: one line, always.
    const QString line = text().simplified();
    return fontMetrics().elidedText(line, Qt::ElideRight, width);
}

QSize ElidedLine::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

QSize ElidedLine::minimumSizeHint() const
{
    return sizeHint();
}

void ElidedLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shownText(room.width()),
                          foregroundRole());
}

void ElidedLine::mouseReleaseEvent(QMouseEvent *event)
{
    // On the release: a tool tip goes away at any press or release.
    if (event->button() == Qt::LeftButton && !toolTip().isEmpty()) {
        QToolTip::showText(event->globalPos(), toolTip(), this);
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
