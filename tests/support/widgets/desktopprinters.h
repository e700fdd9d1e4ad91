#pragma once

// Printers as a desktop of a given scale makes them: at the screen's
// resolution, printing into one PDF file.

#include "printers.h"

#include <QPrinter>
#include <QRectF>

#include <memory>

// Printers at the screen resolution of a desktop of `dpi` dots per inch (as
// the toolkit makes a screen-resolution printer there), into one PDF file.
class DesktopPdfPrinters : public PdfPrinterProvider
{
public:
    DesktopPdfPrinters(const QString &path, int dpi) : PdfPrinterProvider(path), m_dpi(dpi) {}
    std::unique_ptr<QPrinter> createPrinter(QPrinter::PrinterMode mode) override
    {
        auto printer = PdfPrinterProvider::createPrinter(mode);
        printer->setResolution(m_dpi);
        return printer;
    }
    bool choose(QPrinter *printer, QWidget *parent) override
    {
        const bool chosen = PdfPrinterProvider::choose(printer, parent);
        pageRect = printer->pageRect(QPrinter::DevicePixel);
        resolution = printer->resolution();
        return chosen;
    }
    QRectF pageRect; // the printable area of the last printer chosen, in its pixels
    int resolution = 0; // and its resolution (an advice page takes its own, whatever the desktop's)

private:
    int m_dpi;
};
