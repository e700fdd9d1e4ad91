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
    // An odd target, a read-only file and a file on a read-only disk are
    // refused before anything is written, as every other writer refuses
    // them.
    m_refused = filewrite::refusedTarget(m_target);
    if (!m_refused.isEmpty())
        return;
    // Written where a link leads (the file there made when missing), as
    // QSaveFile writes.
    const QString target = filewrite::finalPath(m_target);
    // Beside the target, on its disk, so that it takes the target's place
    // in one step; hidden, as it is not the operator's file yet; a name
    // the file system takes however long the target's is.
    const QString pattern = filewrite::passingTemplate(target);
    QTemporaryFile file(pattern.isEmpty() ? target + QStringLiteral(".XXXXXX") : pattern);
    file.setAutoRemove(false);
    // Named at once: a file without a name is no file the printer can
    // open (an unnamed one goes when it is closed).
    if (!file.open() || file.fileName().isEmpty()) {
        m_refused = filewrite::failureText(file, target);
        return;
    }
    m_temporary = file.fileName();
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
    if (!filewrite::checkWritten(temporary, "%%EOF", reason))
        return false;
    // Readable as the old file was, or as a new file of the operator's.
    const QFileInfo target(filewrite::finalPath(m_target));
    QFile::setPermissions(temporary, target.isFile() ? target.permissions()
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return filewrite::replace(temporary, m_target, reason);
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
