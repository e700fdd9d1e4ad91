#include "printers.h"

#include "filewrite.h"

#include <QPrintDialog>

namespace {
PrinterProvider systemPrinters;
PrinterProvider *installed = nullptr;
}

std::unique_ptr<QPrinter> PrinterProvider::createPrinter(QPrinter::PrinterMode mode)
{
    return std::make_unique<QPrinter>(mode);
}

bool PrinterProvider::choose(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool printedWhole(const QPrinter &printer, QString *reason)
{
    // Qt's PDF engine keeps its write errors to itself: the file is checked
    // for the mark a whole PDF ends with.
    const QString file = printer.outputFileName();
    return file.isEmpty() || filewrite::checkWritten(file, "%%EOF", reason);
}

PrinterProvider &PrinterProvider::instance()
{
    return installed ? *installed : systemPrinters;
}

void PrinterProvider::setInstance(PrinterProvider *provider)
{
    installed = provider;
}

std::unique_ptr<QPrinter> PdfPrinterProvider::createPrinter(QPrinter::PrinterMode mode)
{
    auto printer = std::make_unique<QPrinter>(mode);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    return printer;
}

bool PdfPrinterProvider::choose(QPrinter *printer, QWidget *)
{
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    ++m_jobs;
    return true;
}
