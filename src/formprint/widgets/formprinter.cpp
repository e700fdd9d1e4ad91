#include "formprinter.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "formitems.h"
#include "formjob.h"
#include "formresult.h"
#include "formsheets.h"
#include "global.h"
#include "notifier.h"
#include "printers.h"
#include "settingstables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QSqlRecord>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FormPrinter", text);
}

} // namespace

bool FormPrinter::fillInPrint(const QString &sheetTag, const QStringList &entries, const QString &person)
{
    qDebug() << "fillInPrint function 报告套打------------------------- ";
    qDebug() << "result in focus:" << global::resultInFocus().testID();
    qDebug() << "生成报告-----报告格式:" << sheetTag;

    const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"), 0);

    PrinterProvider &printers = PrinterProvider::instance();
    const std::unique_ptr<QPrinter> printer = printers.createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    if (!printers.choose(printer.get(), nullptr)) {
        // The operator changed their mind: nothing printed, nothing lost.
        qDebug() << "print dialog cancelled, nothing printed of" << entries;
        return false;
    }

    QPainter painter;
    if (!painter.begin(printer.get())) {
        qDebug() << "the printer could not start, nothing printed of" << entries;
        Notifier::instance().warning(nullptr, tr("打印"), tr("打印机无法开始打印。"));
        return false;
    }

    const formprint::FormSheet sheet = formprint::formSheetFor(sheetTag);
    if (!sheet.known)
        Notifier::instance().warning(nullptr, tr("报告纸选择"), tr("错误！未知报告纸"));

    standardFontSize = formprint::standardFontSizeOf(global::fontSize);
    smallFontSize = standardFontSize - 2;
    qDebug() << "套打字号， 标准：" << standardFontSize << " 小号：" << smallFontSize;

    formprint::FormJob job;
    job.entries = entries;
    job.currentPerson = person;
    job.sheetTag = sheetTag;
    job.language = global::language;
    job.measure = global::measure;
    job.standardFontSize = standardFontSize;
    job.smallFontSize = smallFontSize;
    job.unitName = unit.value(QStringLiteral("UnitName")).toString();
    job.unitPhone = unit.value(QStringLiteral("UnitPhone")).toString();
    // Positions follow the printer's resolution, not the screen's scale, so
    // they stay where the form wants them on every desktop.
    job.scale = formprint::formScale(*printer);
    job.positions = formprint::readPositionSet(sheet.printRow, sheet.layout, job.language, job.scale);

    const QStringList printed = formprint::drawPages(job, painter, *printer);
    QString reason;
    const bool finished = painter.end() && printedWhole(*printer, &reason);
    if (printed.size() != entries.size() || !finished) {
        qDebug() << "the print job did not finish, nothing printed of" << entries;
        Notifier::instance().warning(nullptr, tr("打印"),
                                     tr("打印未能完成。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return false;
    }
    qDebug() << "At the end, printed:" << printed.size() << "pages";
    return true;
}

bool printOnChosenForm(const QStringList &testIDs, const QString &person)
{
    return FormPrinter().fillInPrint(formprint::jobSheetFor(testIDs, person), testIDs, person);
}

bool printOnChosenForm(const QStringList &testIDs)
{
    return printOnChosenForm(testIDs, global::personInFocus().uid());
}
