#pragma once

#include <QPrinter>

#include <memory>

class QWidget;

// Every printer of the program comes from the provider in force, and every
// print dialog is asked through it, so a test can print into a PDF file.
class PrinterProvider
{
public:
    virtual ~PrinterProvider() = default;
    virtual std::unique_ptr<QPrinter> createPrinter(QPrinter::PrinterMode mode = QPrinter::HighResolution);
    // Lets the operator choose and set up the printer; false = cancelled.
    virtual bool choose(QPrinter *printer, QWidget *parent);

    static PrinterProvider &instance();
    static void setInstance(PrinterProvider *provider); // not owned; nullptr = system printers
};

// Whether what `printer` printed (its painter ended) reached its end: true
// for a printer; for a file (the print dialog's "print to file") whether the
// file is whole. A cut file is removed and `*reason` says why (a full disk
// named as such).
bool printedWhole(const QPrinter &printer, QString *reason = nullptr);

// Prints every job into one PDF file and accepts every print dialog.
class PdfPrinterProvider : public PrinterProvider
{
public:
    explicit PdfPrinterProvider(const QString &pdfPath) : m_path(pdfPath) {}
    std::unique_ptr<QPrinter> createPrinter(QPrinter::PrinterMode mode) override;
    bool choose(QPrinter *printer, QWidget *parent) override;
    int jobs() const { return m_jobs; }

private:
    QString m_path;
    int m_jobs = 0;
};
