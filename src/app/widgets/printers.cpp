#include "printers.h"

#include "filewrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QTemporaryFile>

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

PrintedFile::PrintedFile(QPrinter &printer)
    : m_printer(printer)
    , m_target(printer.outputFileName())
{
    if (m_target.isEmpty())
        return;
    m_refused = filewrite::notAFile(m_target);
    if (!m_refused.isEmpty())
        return;
    // Beside the target (what a link leads to), on its disk, so that it
    // takes the target's place in one step; hidden, as it is not the
    // operator's file yet.
    const QFileInfo named(m_target);
    const QFileInfo target(named.isSymLink() && named.exists() ? named.canonicalFilePath() : m_target);
    // Its ending kept, as the printer takes its format from it.
    const QString ending = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    QTemporaryFile file(
        target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX") + ending));
    file.setAutoRemove(false);
    if (!file.open()) {
        m_refused = filewrite::failureText(file, m_target);
        return;
    }
    m_temporary = file.fileName();
    // Readable as the old file was, or as a new file of the operator's.
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther);
    file.close();
    m_printer.setOutputFileName(m_temporary);
}

PrintedFile::~PrintedFile()
{
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool PrintedFile::ready(QString *reason) const
{
    if (m_refused.isEmpty())
        return true;
    qWarning().noquote() << "nothing printed into" << m_target << ":" << m_refused;
    if (reason)
        *reason = m_refused;
    return false;
}

bool PrintedFile::finish(bool ended, QString *reason)
{
    if (m_target.isEmpty())
        return ended;
    if (!ready(reason))
        return false;
    const QString temporary = m_temporary;
    m_temporary.clear();
    m_printer.setOutputFileName(m_target);
    // Qt's PDF engine keeps its write errors to itself: the file is checked
    // for the mark a whole PDF ends with (a cut one is removed, and why it
    // is cut said). A print that did not end is never put in place.
    if (!ended) {
        if (filewrite::checkWritten(temporary, "%%EOF", reason))
            QFile::remove(temporary);
        return false;
    }
    return filewrite::checkWritten(temporary, "%%EOF", reason) && filewrite::replace(temporary, m_target, reason);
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
