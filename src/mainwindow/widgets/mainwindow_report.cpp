// The main window's report slots: viewing, charting and printing the
// report of the result in focus.
#include "mainwindow.h"

void MainWindow::chart() { notYetAvailable("chart"); }
void MainWindow::viewReport() { notYetAvailable("viewReport"); }
void MainWindow::printReport() { notYetAvailable("printReport"); }
