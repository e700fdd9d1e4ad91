#include "adviceprint.h"

#include "advicelayout.h"
#include "notifier.h"
#include "printers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

#include <functional>

namespace advice {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("advice", text);
}

// The printer of an advice page, chosen by the operator; none when the
// print dialog was not accepted.
std::unique_ptr<QPrinter> chosenPrinter(int resolution)
{
    std::unique_ptr<QPrinter> printer = PrinterProvider::instance().createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    if (resolution > 0)
        printer->setResolution(resolution);
    if (!PrinterProvider::instance().choose(printer.get(), nullptr)) {
        qDebug() << "printDialog 未执行";
        return nullptr;
    }
    return printer;
}

PrintOutcome print(QPrinter *printer, QWidget *parent, const std::function<void(QPainter &)> &paint)
{
    QPainter painter;
    if (!painter.begin(printer)) {
        Notifier::instance().warning(parent, tr("打印"), tr("打印机无法开始打印。"));
        return PrintOutcome::Failed;
    }
    paint(painter);
    if (!painter.end()) {
        Notifier::instance().warning(parent, tr("打印"), tr("打印未能完成。"));
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace

PrintOutcome printPicture(const QImage &picture, QWidget *parent)
{
    const std::unique_ptr<QPrinter> printer = chosenPrinter(120);
    if (!printer)
        return PrintOutcome::Cancelled;
    return print(printer.get(), parent,
                 [&](QPainter &p) { mapPictureOntoPage(p, picture, layout::SheetSize); });
}

PrintOutcome printGuidance(const GuidancePage &page, const QString &backgroundPath, QWidget *parent)
{
    const std::unique_ptr<QPrinter> printer = chosenPrinter(0);
    if (!printer)
        return PrintOutcome::Cancelled;
    const QImage background(backgroundPath);
    if (background.isNull())
        qDebug() << "guidance background not loaded:" << backgroundPath;
    return print(printer.get(), parent, [&](QPainter &p) {
        mapPictureOntoPage(p, background, layout::PageSize);
        paintGuidance(p, page);
    });
}

} // namespace advice
