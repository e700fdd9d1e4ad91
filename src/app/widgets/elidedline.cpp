#include "elidedline.h"

#include "windowfit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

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

QString ElidedLine::fittedToolTip(const QString &text, const QFont &font, const QSize &room)
{
    const QFontMetrics metrics(font);
    // A tool tip's frame and margins beside its text, with room to spare.
    const int width = qMax(metrics.averageCharWidth() * 10, room.width() - 4 * metrics.height());
    const int lineHeight = qMax(1, metrics.lineSpacing());
    const int fitting = qMax(2, (room.height() - 2 * metrics.height()) / lineHeight);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList shown;
    const int kept = lines.size() <= fitting ? lines.size() : fitting - 1;
    for (int i = 0; i < kept; ++i)
        shown << metrics.elidedText(lines.at(i), Qt::ElideRight, width);
    if (kept < lines.size())
        shown << QCoreApplication::translate("ElidedLine", "……(另有 %n 行,点击查看全部)", nullptr, int(lines.size() - kept));
    return shown.join(QLatin1Char('\n'));
}

bool ElidedLine::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        // Never taller or wider than the screen it shows on: the whole text
        // is a click away.
        const auto *help = static_cast<QHelpEvent *>(event);
        const QScreen *screen = window()->windowHandle() ? window()->windowHandle()->screen() : nullptr;
        const QSize room = (screen ? screen->availableGeometry().size() : QSize(1366, 728)) * 2 / 3;
        // The tip takes the style sheets of this line (and of the windows
        // around it), so it is measured in the larger of its own type and
        // the line's.
        const QFont tipFont = QFontMetrics(font()).height() > QFontMetrics(QToolTip::font()).height() ? font()
                                                                                                      : QToolTip::font();
        QToolTip::showText(help->globalPos(), fittedToolTip(toolTip(), tipFont, room), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLine::showDetails()
{
    if (m_details) {
        m_details->findChild<QPlainTextEdit *>()->setPlainText(toolTip());
        m_details->raise();
        m_details->activateWindow();
        return;
    }
    auto *details = new QDialog(window());
    details->setAttribute(Qt::WA_DeleteOnClose);
    details->setWindowTitle(accessibleName().isEmpty() ? window()->windowTitle() : accessibleName());
    auto *whole = new QPlainTextEdit(details);
    whole->setReadOnly(true);
    whole->setPlainText(toolTip());
    whole->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    whole->setTabChangesFocus(true);
    whole->setAccessibleName(details->windowTitle());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, details);
    buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("ElidedLine", "关闭"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, details, &QDialog::reject);
    auto *layout = new QVBoxLayout(details);
    layout->addWidget(whole);
    layout->addWidget(buttons);
    // Wide enough for a line of TestIDs, as high as the screen allows: the
    // rest scrolls.
    const QFontMetrics metrics(whole->font());
    windowfit::fitToScreen(details, QSize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 24));
    m_details = details;
    details->show();
}

void ElidedLine::mouseReleaseEvent(QMouseEvent *event)
{
    // On the release: a tool tip goes away at any press or release.
    if (event->button() == Qt::LeftButton && !toolTip().isEmpty()) {
        showDetails();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
