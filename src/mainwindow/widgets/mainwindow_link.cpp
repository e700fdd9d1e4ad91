// The main window's side of the instrument link: connecting, polling, the
// PC-controlled test and batch collection.
#include "mainwindow.h"

#include "global.h"

#include <QDebug>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>

void MainWindow::BeginBatch() { notYetAvailable("BeginBatch"); }
void MainWindow::testBCA() { notYetAvailable("testBCA"); }
void MainWindow::connectBCA() { notYetAvailable("connectBCA"); }
void MainWindow::checkBCAState() { notYetAvailable("checkBCAState"); }
void MainWindow::disconnectBCA() { notYetAvailable("disconnectBCA"); }
void MainWindow::startPCctrl() { notYetAvailable("startPCctrl"); }
void MainWindow::stopPCctrl() { notYetAvailable("stopPCctrl"); }

void MainWindow::showNetState()
{
    qDebug() << "showNetState" << global::tcpClient().state();
}

void MainWindow::timerStopConfig()
{
    pollTimer->stop();
    queryStateButton->show();
}

void MainWindow::timerStartConfig()
{
    queryStateButton->hide();
}
