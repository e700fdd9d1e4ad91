#include "windowfit.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QWidget>

namespace windowfit {

QSize roomIn(const QSize &freeArea)
{
    return freeArea - frameAllowance;
}

QSize roomOnSmallestScreen()
{
    return roomIn(smallestScreen - QSize(0, taskbarHeight));
}

QSize openingSize(QWidget *window, const QSize &room, const QSize &preferred)
{
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    QSize wanted = window->sizeHint().expandedTo(preferred);
    QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (!wanted.isValid())
        wanted = window->size();
    if (!needed.isValid())
        needed = QSize(0, 0);
    return wanted.boundedTo(room).expandedTo(needed);
}

namespace {
QSize &standInFreeArea()
{
    static QSize area;
    return area;
}
} // namespace

void setFreeArea(const QSize &freeArea)
{
    standInFreeArea() = freeArea;
}

QSize roomFor(const QWidget *window)
{
    QSize freeArea = standInFreeArea();
    if (!freeArea.isValid()) {
        const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        freeArea = screen ? screen->availableGeometry().size() : smallestScreen - QSize(0, taskbarHeight);
    }
    return roomIn(freeArea);
}

void fitToScreen(QWidget *window, const QSize &preferred)
{
    window->resize(openingSize(window, roomFor(window), preferred));
}

void makeRoomFor(QLineEdit *field, const QStringList &texts)
{
    field->ensurePolished();
    const QFontMetrics fm = field->fontMetrics();
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, fm.horizontalAdvance(text));
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QMargins margins = field->textMargins();
    // The field keeps two pixels on each side of its text.
    const QSize inside(widest + 2 * 2 + margins.left() + margins.right() + 1, fm.height());
    field->setMinimumWidth(field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inside, field).width());
}

void keepStartInSight(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        field->setCursorPosition(0);
        field->setToolTip(text);
    });
}

void makeRoomForHeaders(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    header->ensurePolished();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            table->setColumnWidth(column, qMax(table->columnWidth(column), header->sectionSizeHint(column)));
    }
}

int fullWidth(const QTableView *table)
{
    const QHeaderView *rows = table->verticalHeader();
    const int rowHeader = rows->isHidden() ? 0 : rows->sizeHint().width();
    return rowHeader + table->horizontalHeader()->length() + 2 * table->frameWidth()
           + table->verticalScrollBar()->sizeHint().width();
}

void useLanguageFont(const QString &language)
{
    static const QFont systemFont = QApplication::font();
    if (language == QStringLiteral("português"))
        QApplication::setFont(QFont(QStringLiteral("Arial")));
    else
        QApplication::setFont(systemFont);
}

} // namespace windowfit
