// The main window's report slots: viewing, charting and printing the
// report of the result in focus.
#include "mainwindow.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "failurereason.h"
#include "global.h"
#include "notifier.h"
#include "reportdlg.h"
#include "reportsheets.h"
#include "resultdlg.h"
#include "resulttable.h"
#include "settingstables.h"

#include <QAction>
#include <QDebug>
#include <QSqlRecord>

bool MainWindow::resultInFocus(const QString &title)
{
    const QString testID = global::resultInFocus().testID();
    if (!testID.isEmpty() && testID != QLatin1String("0"))
        return true;
    qDebug() << title << "without a result in focus";
    Notifier::instance().warning(this, title, tr("没有测试数据！"));
    return false;
}

void MainWindow::viewReport()
{
    qDebug() << "viewReport function,重新查询报告单类型";
    // Every view starts from the sheet chosen in the settings; the window
    // is told which sheet to show, nothing shared is changed. Whether a
    // result goes on the children's sheet follows from its own person's
    // age when it is drawn, never from whoever is selected.
    QString error;
    const QString stored =
        settingstables::readRow(QStringLiteral("Report"), 0, &error).value(QStringLiteral("Selected")).toString();
    // Not read: the sheet in force (read at start, or saved since).
    const QString sheet = error.isEmpty() ? stored : global::presetSheet;
    qDebug() << "此时报告单类型=" << sheet;

    if (!resultInFocus(tr("报告显示")))
        return;

    // The answer is about this report: it is drawn so, nothing else is.
    const QString ageMode = resultdlg::askAgeMode(this, global::resultInFocus().testID());

    reportdlg dialog;
    dialog.setSheet(sheet);
    dialog.setAgeMode(ageMode);
    openDialog(&dialog);
}

void MainWindow::chart()
{
    qDebug() << "chart function";
    const QString person = global::personInFocus().uid();
    if (person.isEmpty()) {
        Notifier::instance().warning(this, chartAction->text(), tr("请选择现有用户!"));
        return;
    }
    // The charts of the person in focus, drawn from the person's newest
    // result, whatever result the window shows.
    QString error;
    const std::optional<QString> newest =
        storage::ResultTable().newestTestID(person, storage::ResultTable::AnonymousRows::Included, &error);
    if (!newest && !error.isEmpty()) {
        // Not read is not "no data".
        qDebug() << "the results of the person in focus could not be read:" << error;
        Notifier::instance().warning(this, chartAction->text(),
                                     tr("该人员的测量结果无法从数据库读出:%1").arg(storage::failureReason(error)));
        return;
    }
    if (!newest) {
        qDebug() << "no result of the person in focus" << error;
        Notifier::instance().warning(this, chartAction->text(), tr("当前用户无数据!"));
        return;
    }
    // The report window shows the person's history charts.
    reportdlg dialog;
    dialog.setWindowTitle(chartAction->text());
    dialog.showResult(*newest);
    dialog.setSheet(report::lineChartTag());
    openDialog(&dialog);
}

void MainWindow::printReport()
{
    qDebug() << "printReport function";
    if (!resultInFocus(tr("打印报告")))
        return;
    const QStringList testIDs{global::resultInFocus().testID()};
    qDebug() << "printing" << testIDs;
    if (global::printMode == QLatin1String("0")) {
        // The system print dialog, then one A4 page with the sheet, its
        // age counted as the operator answered for this result (asked
        // here when not asked before), as the report window shows it.
        const QString ageMode = resultdlg::askAgeMode(this, testIDs.first());
        reportdlg dialog;
        dialog.showResult(testIDs.first());
        dialog.setAgeMode(ageMode);
        dialog.printReportWithPic();
    } else {
        reportdlg::handOverToFormPrinter(this, testIDs);
    }
}
