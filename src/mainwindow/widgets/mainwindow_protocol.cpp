// The main window's side of the protocol test dialog: the dialog borrows
// the station's link while it is open (the station stops polling meanwhile)
// and gives it back when it closes.
#include "mainwindow.h"

#include "station.h"
#include "testbcadlg.h"

#include <QDebug>

void MainWindow::testBCA()
{
    qDebug() << "testBCA function";
    testBCADlg dialog(*m_station);
    openDialog(&dialog);
}
