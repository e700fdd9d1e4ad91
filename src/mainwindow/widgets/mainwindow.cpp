#include "mainwindow.h"

#include "settingstables.h"

#include <QLabel>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    unitUUID = settingstables::applyWindowSettings();
    setWindowTitle(tr("人体成分分析系统"));
    auto *placeholder = new QLabel(tr("人体成分分析系统"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    resize(1280, 800);
}

MainWindow::~MainWindow() = default;
