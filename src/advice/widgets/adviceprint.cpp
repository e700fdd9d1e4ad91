#include "adviceprint.h"

#include "advicelayout.h"
#include "filewrite.h"
#include "notifier.h"
#include "printers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPainter>

#include <functional>

namespace advice {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("advice", text);
}

// The advice pages are laid out in the pixels of a 96 dpi page and printed
// at that resolution whatever the desktop's scale, so that a text printed
// from a 240 or 300 dpi desktop has the size it has from a 96 dpi one.
constexpr int PageResolution = 96;

// A printer of an advice page at `resolution`, A4.
std::unique_ptr<QPrinter> pagePrinter(int resolution)
{
    std::unique_ptr<QPrinter> printer = PrinterProvider::instance().createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setResolution(resolution);
    return printer;
}

// The scale of the page's fonts on `printer`: its resolution against the
// 96 dpi the page is laid out for (1 where the printer took the page's
// resolution), never the screen's.
double printerScale(const QPrinter &printer)
{
    const int dpi = printer.logicalDpiY();
    return dpi > 0 ? dpi / double(PageResolution) : 1.0;
}

// The printer of an advice page, chosen by the operator; none when the
// print dialog was not accepted.
std::unique_ptr<QPrinter> chosenPrinter(int resolution = PageResolution)
{
    std::unique_ptr<QPrinter> printer = pagePrinter(resolution);
    if (!PrinterProvider::instance().choose(printer.get(), nullptr)) {
        qDebug() << "printDialog 未执行";
        return nullptr;
    }
    return printer;
}

PrintOutcome print(QPrinter *printer, QWidget *parent, const std::function<bool(QPainter &)> &paint)
{
    PrintedFile file(*printer);
    QString reason;
    QPainter painter;
    if (!file.ready(&reason) || !painter.begin(printer)) {
        Notifier::instance().warning(parent, tr("打印"),
                                     tr("打印机无法开始打印。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return PrintOutcome::Failed;
    }
    // A page that could not begin keeps the file that was there.
    const bool whole = paint(painter);
    const bool ended = painter.end() && whole;
    if (!file.finish(ended, &reason)) {
        Notifier::instance().warning(parent, tr("打印"),
                                     tr("打印未能完成。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

// The picture at `path`; a null one (said in the log) when it cannot be
// loaded, so the page stands on white.
QImage background(const QString &path)
{
    const QImage picture(path);
    if (picture.isNull())
        qDebug() << "advice background not loaded:" << path;
    return picture;
}

// The week's pages onto `printer`: the first over the background picture,
// the pages of the meals too long for their line over white. False when the
// printer could not start a new page.
bool paintWeek(QPainter &p, QPrinter &printer, WeeklyMenuPage page, const QImage &picture)
{
    page.dpiVal = printerScale(printer);
    const int pages = weeklyMenuPageCount(&printer, page);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        mapPictureOntoPage(p, i == 0 ? picture : QImage(), layout::PageSize);
        paintWeeklyMenu(p, page, i);
    }
    return true;
}

} // namespace

PrintOutcome printPicture(const QImage &picture, QWidget *parent)
{
    const std::unique_ptr<QPrinter> printer = chosenPrinter(120);
    if (!printer)
        return PrintOutcome::Cancelled;
    return print(printer.get(), parent,
                 [&](QPainter &p) {
                     mapPictureOntoPage(p, picture, layout::SheetSize);
                     return true;
                 });
}

namespace {

// Whether the guidance page `page` printed on `printer` shows its whole
// diagnosis; said to the operator when it does not.
void tellWhenCut(const GuidancePage &page, const QPrinter &printer, QWidget *parent)
{
    if (guidanceShowsWholeDiagnosis(page, printer.logicalDpiY()))
        return;
    qDebug() << "the diagnosis is longer than its box on the guidance page:" << page.diagnosis.size() << "characters";
    Notifier::instance().information(parent, tr("诊断"), tr("诊断太长，纸上只印得下其中一部分，其余以“…”截去。"));
}

} // namespace

PrintOutcome printGuidance(GuidancePage page, const QString &backgroundPath, QWidget *parent)
{
    const std::unique_ptr<QPrinter> printer = chosenPrinter();
    if (!printer)
        return PrintOutcome::Cancelled;
    page.dpiVal = printerScale(*printer);
    const QImage background(backgroundPath);
    if (background.isNull())
        qDebug() << "guidance background not loaded:" << backgroundPath;
    const PrintOutcome printed = print(printer.get(), parent, [&](QPainter &p) {
        mapPictureOntoPage(p, background, layout::PageSize);
        paintGuidance(p, page);
        return true;
    });
    // A message about the page comes after the page went out.
    if (printed == PrintOutcome::Printed)
        tellWhenCut(page, *printer, parent);
    return printed;
}

void tellWhenDiagnosisCut(GuidancePage page, QWidget *parent)
{
    // The printer printGuidance() prints on, before its dialog.
    const std::unique_ptr<QPrinter> printer = pagePrinter(PageResolution);
    page.dpiVal = printerScale(*printer);
    tellWhenCut(page, *printer, parent);
}

PrintOutcome printWeeklyMenu(const WeeklyMenuPage &page, const QString &backgroundPath, QWidget *parent)
{
    const std::unique_ptr<QPrinter> printer = chosenPrinter();
    if (!printer)
        return PrintOutcome::Cancelled;
    const QImage picture = background(backgroundPath);
    return print(printer.get(), parent, [&](QPainter &p) { return paintWeek(p, *printer, page, picture); });
}

PrintOutcome saveWeeklyMenuPdf(const WeeklyMenuPage &page, const QString &backgroundPath, const QString &fileName,
                               QWidget *parent)
{
    // Drawn as the print draws it: the page's resolution, not the screen's.
    const std::unique_ptr<QPrinter> printer = pagePrinter(PageResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    const QImage picture = background(backgroundPath);
    QString reason;
    const auto failed = [&] {
        qDebug() << "weekly menu PDF not written:" << fileName << reason;
        QString text = tr("文件未能保存：") + fileName;
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        Notifier::instance().warning(parent, tr("保存失败"), text);
        return PrintOutcome::Failed;
    };
    // Written beside the file, which it replaces only once whole.
    PrintedFile file(*printer);
    QPainter painter;
    if (!file.ready(&reason) || !painter.begin(printer.get()))
        return failed();
    const bool whole = paintWeek(painter, *printer, page, picture);
    // The file is finished, and whole to its end mark, before anyone is
    // told it is there (the printer keeps its write errors to itself).
    const bool ended = painter.end() && whole;
    if (!file.finish(ended, &reason))
        return failed();
    Notifier::instance().information(parent, QStringLiteral(" "), tr("保存完毕"));
    return PrintOutcome::Printed;
}

PrintOutcome printDailyMenu(DailyMenuPage page, const QString &backgroundPath, QWidget *parent)
{
    const std::unique_ptr<QPrinter> printer = chosenPrinter();
    if (!printer)
        return PrintOutcome::Cancelled;
    page.dpiVal = printerScale(*printer);
    const QImage picture = background(backgroundPath);
    return print(printer.get(), parent, [&](QPainter &p) {
        mapPictureOntoPage(p, picture, layout::SheetSize);
        paintDailyMenu(p, page);
        return true;
    });
}

} // namespace advice
