// The main window's side of the protocol test dialog: polling pauses while
// the dialog has the link, and the window's link session takes it back
// afterwards.
#include "mainwindow.h"

#include "global.h"
#include "linksession.h"
#include "testbcadlg.h"

#include <QDebug>

void MainWindow::testBCA()
{
    qDebug() << "testBCA function";
    qxlink::LinkSession &link = linkSession();
    testBCADlg dialog(link);
    timerStop();
    openDialog(&dialog);

    // The dialog read the link while it was open: whatever the session had
    // kept from before belongs to an exchange that is over.
    link.clearReceived();
    if (global::commautoMode == QLatin1String("auto") && link.linkOpen())
        timerStart();
    else
        qDebug() << "不开始轮询";
}
