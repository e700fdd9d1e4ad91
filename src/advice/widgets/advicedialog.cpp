/*
 * Builds the window for one advice sheet. The picture is kept as given, for picture() to hand to a
 * print, and is shown at its own pixel size in a scroll area above a print button that the opener
 * connects. The window is fitted to the screen last, once its layout is complete, aiming at 1000
 * by 700.
 */
#include "advicedialog.h"

#include "windowfit.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

adviceDialog::adviceDialog(const QString &title, const QImage &picture, QWidget *parent)
    : QDialog(parent)
    , m_picture(picture)
{
    setWindowTitle(title);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    pictureLabel = new QLabel;
    pictureLabel->setPixmap(QPixmap::fromImage(picture));
    pictureLabel->setAccessibleName(title);
    scrollArea = new QScrollArea;
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidget(pictureLabel); // the picture at its own size
    printButton = new QPushButton(tr("打印"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(scrollArea, 0, 0, 1, 3);
    grid->addWidget(printButton, 1, 1);

    windowfit::fitToScreen(this, QSize(1000, 700));
}
