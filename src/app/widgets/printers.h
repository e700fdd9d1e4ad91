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

// A print into a file (a PDF saved, or "print to file" chosen in the print
// dialog) is written at a hidden temporary name beside its target (cut to
// fit the file system's longest name) and put in the target's place only
// once it is whole: a failure, a cancel or an abort keeps the file that was
// there, a target that is not a regular file (a folder, a device) or a
// read-only one is refused, and a link is written through. Made once the
// printer's file is set, before the painter begins; a print on paper
// passes through.
class PrintedFile
{
public:
    explicit PrintedFile(QPrinter &printer);
    ~PrintedFile(); // a file not put in place is removed
    PrintedFile(const PrintedFile &) = delete;
    PrintedFile &operator=(const PrintedFile &) = delete;

    // Whether the printer prints into a file.
    bool intoFile() const { return !m_target.isEmpty(); }
    // Whether the print may begin; otherwise `*reason` says why (the target
    // refused, or no file can be made beside it).
    bool ready(QString *reason = nullptr) const;
    // Once the painter ended (`ended`: it ended well, every page begun):
    // whether what was printed reached its end (for a file: it is whole,
    // and now in the target's place). Otherwise the old file stays and
    // `*reason` says why where it is known (a full disk named as such).
    bool finish(bool ended, QString *reason = nullptr);

private:
    QPrinter &m_printer;
    QString m_target;
    QString m_temporary;
    QString m_refused;
};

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
