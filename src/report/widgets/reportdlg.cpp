#include "reportdlg.h"
#include "resultinfocus.h"

#include "failurereason.h"
#include "filedialogs.h"
#include "formitems.h"
#include "formjob.h"
#include "formresult.h"
#include "filewrite.h"
#include "global.h"
#include "notifier.h"
#include "paintarea.h"
#include "personinfocus.h"
#include "printers.h"
#include "reportloader.h"
#include "reportrender.h"
#include "unsavedtext.h"
#include "windowfit.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTextDocument>

namespace {

reportdlg::FormPrinter &installedFormPrinter()
{
    static reportdlg::FormPrinter printer;
    return printer;
}

// A written file that is there and holds something.
bool written(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isFile() && info.size() > 0;
}

} // namespace

reportdlg::reportdlg(QWidget *parent)
    : QDialog(parent)
{
    qDebug() << "report dialog";
    setWindowTitle(tr("体成分分析报告"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    reportWidget = new PaintArea;
    scrollArea = new QScrollArea;
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidget(reportWidget); // keeps the sheet's 960 x 1358

    printButton = new QPushButton(tr("打印"));
    jpegButton = new QPushButton(tr("存为jpeg图片"));
    pdfButton = new QPushButton(tr("存为PDF文件"));
    diagnosisEdit = new QPlainTextEdit(this);
    diagnosisEdit->setAccessibleName(tr("诊断"));
    // Tab goes on to the next control, as from every field; the diagnosis
    // takes no tab characters.
    diagnosisEdit->setTabChangesFocus(true);
    saveDiagnosisButton = new QPushButton(tr("保存诊断"));
    auto *doctorLabel = new QLabel(tr("医师姓名"));
    doctorEdit = new QLineEdit;
    doctorLabel->setBuddy(doctorEdit);
    defaultDiagnosisButton = new QPushButton(tr("默认诊断"));
    readProblemLabel = new QLabel;
    readProblemLabel->setTextFormat(Qt::PlainText);
    readProblemLabel->setWordWrap(true);
    readProblemLabel->setStyleSheet(QStringLiteral("color:#C62828;"));
    readAgainButton = new QPushButton(tr("重新读取"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(scrollArea, 0, 0, 1, 6);
    grid->addWidget(printButton, 1, 1);
    grid->addWidget(jpegButton, 1, 2);
    grid->addWidget(pdfButton, 1, 3);
    grid->addWidget(diagnosisEdit, 2, 0, 1, 5);
    grid->addWidget(saveDiagnosisButton, 2, 5);
    grid->addWidget(doctorLabel, 3, 0);
    grid->addWidget(doctorEdit, 3, 1, 1, 4);
    grid->addWidget(defaultDiagnosisButton, 3, 5);
    grid->addWidget(readProblemLabel, 4, 0, 1, 5);
    grid->addWidget(readAgainButton, 4, 5);

    // The result in focus, with its texts.
    showResult(global::resultInFocus().testID());

    // Two lines of the diagnosis in sight at every screen dpi.
    windowfit::holdLines(diagnosisEdit, 2);
    windowfit::fitToScreen(this, QSize(1000, 700));

    connect(saveDiagnosisButton, SIGNAL(clicked()), this, SLOT(saveDiagnosis()));
    connect(defaultDiagnosisButton, SIGNAL(clicked()), this, SLOT(morenDiagnosis()));
    connect(pdfButton, SIGNAL(clicked()), this, SLOT(savePdf()));
    connect(printButton, SIGNAL(clicked()), this, SLOT(printReport2()));
    connect(jpegButton, SIGNAL(clicked()), this, SLOT(saveJpeg()));
    connect(readAgainButton, &QPushButton::clicked, this, &reportdlg::readAgain);
    // A sheet read again when its settings changed says how that went.
    connect(reportWidget, &PaintArea::sheetRead, this, &reportdlg::showReadProblem);
}

void reportdlg::setSheet(const QString &sheet)
{
    reportWidget->setSheet(sheet);
}

QString reportdlg::sheet() const
{
    return reportWidget->sheet();
}

void reportdlg::showResult(const QString &testID)
{
    m_testID = testID;
    // The sheet's values are read now, never while it paints.
    if (reportWidget->testID() == testID)
        reportWidget->read();
    else
        reportWidget->setTestID(testID);
    const report::DiagnosisTexts stored = report::readDiagnosis(testID, &m_unreadReason);
    m_diagnosis = stored.diagnosis;
    m_doctor = stored.doctor;
    diagnosisEdit->setPlainText(m_diagnosis);
    doctorEdit->setText(m_doctor);
    // Texts that could not be read are not shown as stored, and nothing
    // typed over them may be saved: it would erase what is stored.
    const bool read = m_unreadReason.isEmpty();
    diagnosisEdit->setReadOnly(!read);
    doctorEdit->setReadOnly(!read);
    saveDiagnosisButton->setEnabled(read);
    defaultDiagnosisButton->setEnabled(read);
    showReadProblem();
}

void reportdlg::showReadProblem()
{
    QStringList problems;
    if (!m_unreadReason.isEmpty())
        problems << tr("诊断和医师姓名无法读取:%1。为免覆盖保存的诊断,现在不能保存;请稍后按“重新读取”。")
                        .arg(storage::failureReason(m_unreadReason));
    const QString sheetFailure = reportWidget->readFailure();
    if (!sheetFailure.isEmpty())
        problems << tr("报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。")
                        .arg(storage::failureReason(sheetFailure));
    readProblemLabel->setText(problems.join(QLatin1Char('\n')));
    readProblemLabel->setVisible(!problems.isEmpty());
    readAgainButton->setVisible(!problems.isEmpty());
}

void reportdlg::readAgain()
{
    qDebug() << "report read again:" << m_testID;
    showResult(m_testID);
}

std::optional<report::RenderedReport> reportdlg::wholeReport(const QString &title)
{
    report::RenderedReport rendered = reportWidget->renderedReport();
    if (!rendered.whole()) {
        Notifier::instance().warning(this, title, report::notWholeText(rendered.readFailure));
        return std::nullopt;
    }
    return rendered;
}

void reportdlg::tellWhenPictureCut(const report::RenderedReport &picture)
{
    if (picture.diagnosisWhole)
        return;
    qDebug() << "the picture of" << m_testID << "shows only part of its diagnosis";
    Notifier::instance().information(this, report::diagnosisCutTitle(), report::diagnosisCutText({m_testID}, 1));
}

void reportdlg::setAgeMode(const QString &ageMode)
{
    reportWidget->setAgeMode(ageMode);
}

void reportdlg::setFormPrinter(FormPrinter printer)
{
    installedFormPrinter() = std::move(printer);
}

void reportdlg::handOverToFormPrinter(QWidget *parent, const QStringList &testIDs)
{
    if (installedFormPrinter()) {
        installedFormPrinter()(parent, testIDs);
        return;
    }
    qDebug() << "fillInPrint not available yet";
    // Named as the print mode is named in the settings.
    const QString mode = global::printMode == QLatin1String("2") ? tr("打印测试页") : tr("使用专业报告纸");
    Notifier::instance().information(parent, mode, tr("“%1”在此版本中尚不可用。").arg(mode));
}

void reportdlg::saveFailed(const QString &fileName, const QString &reason)
{
    qDebug() << "report file not written:" << fileName << reason;
    QString text = tr("文件未能保存：") + fileName;
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    Notifier::instance().warning(this, tr("保存失败"), text);
}

void reportdlg::saveJpeg()
{
    qDebug() << "saveJpeg function";
    // Only the whole stored report is saved.
    const std::optional<report::RenderedReport> rendered = wholeReport(tr("保存失败"));
    if (!rendered)
        return;
    const QPixmap picture = QPixmap::fromImage(rendered->image);
    const QString fileName = FileDialogProvider::instance().saveFileName(this, tr("JPEG file"), QStringLiteral("../"),
                                                                         tr("Files (*.jpg)"));
    if (fileName.isEmpty())
        return;
    // JPEG data whatever the name ends in; the file is replaced only once
    // the whole picture is written.
    QSaveFile file(fileName);
    QString reason;
    if (!filewrite::open(file, &reason)) {
        saveFailed(fileName, reason);
        return;
    }
    QImageWriter writer(&file, "jpeg");
    if (!writer.write(picture.toImage())) {
        // Bytes that did not reach the disk, or no picture made.
        reason = filewrite::pictureFailureText(file, fileName, writer.errorString());
        file.cancelWriting();
        saveFailed(fileName, reason);
        return;
    }
    if (!filewrite::commit(file, &reason) || !written(fileName)) {
        saveFailed(fileName, reason);
        return;
    }
    Notifier::instance().information(this, QStringLiteral(" "), tr("保存完毕"));
    tellWhenPictureCut(*rendered);
}

void reportdlg::savePdf()
{
    qDebug() << "savePdf function";
    const std::optional<report::RenderedReport> rendered = wholeReport(tr("保存失败"));
    if (!rendered)
        return;
    const QPixmap picture = QPixmap::fromImage(rendered->image);
    const std::unique_ptr<QPrinter> printer = PrinterProvider::instance().createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(120); // the 960 x 1358 sheet is 8.0 x 11.3 inches
    const QString fileName = FileDialogProvider::instance().saveFileName(this, tr("PDF file"), QStringLiteral("../"),
                                                                         tr("Files (*.pdf)"));
    if (fileName.isEmpty())
        return;
    printer->setOutputFileName(fileName);
    // Written beside the file, which it replaces only once whole.
    PrintedFile file(*printer);
    QString reason;
    QPainter painter;
    if (!file.ready(&reason) || !painter.begin(printer.get())) {
        saveFailed(fileName, reason);
        return;
    }
    painter.drawPixmap(0, 0, picture);
    // The file is finished, and whole to its end mark, before anyone is
    // told it is there (the printer keeps its write errors to itself).
    const bool ended = painter.end();
    if (!file.finish(ended, &reason)) {
        saveFailed(fileName, reason);
        return;
    }
    Notifier::Message done;
    done.text = tr("保存完毕");
    Notifier::instance().show(this, done);
    tellWhenPictureCut(*rendered);
}

void reportdlg::printReport2()
{
    qDebug() << "printReport2 function";
    const QStringList testIDs{m_testID};
    qDebug() << "printing" << testIDs;
    // Each print says itself when the paper cuts the diagnosis.
    if (global::printMode == QLatin1String("0"))
        printReportWithPic();
    else
        handOverToFormPrinter(this, testIDs);
}

void reportdlg::printReportWithPic()
{
    qDebug() << "printReportWithPic function ";
    qDebug() << "sheet received is: " << reportWidget->sheet();
    const std::optional<report::RenderedReport> rendered = wholeReport(tr("打印"));
    if (!rendered)
        return;
    const QPixmap picture = QPixmap::fromImage(rendered->image);
    const std::unique_ptr<QPrinter> printer = PrinterProvider::instance().createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    if (!PrinterProvider::instance().choose(printer.get(), nullptr))
        return;

    PrintedFile file(*printer);
    QString reason;
    QPainter painter;
    if (!file.ready(&reason) || !painter.begin(printer.get())) {
        Notifier::instance().warning(this, tr("打印"),
                                     tr("打印机无法开始打印。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return;
    }
    // One page: the sheet of the result in focus, filling the paintable area.
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
    const bool ended = painter.end();
    if (!file.finish(ended, &reason)) {
        Notifier::instance().warning(this, tr("打印"),
                                     tr("打印未能完成。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return;
    }
    tellWhenPictureCut(*rendered);
}

void reportdlg::saveDiagnosis()
{
    qDebug() << "保存诊断";
    storeTexts();
}

bool reportdlg::storeTexts()
{
    if (!m_unreadReason.isEmpty()) {
        // Never over texts that could not be read.
        Notifier::instance().warning(this, tr("保存诊断"),
                                     tr("诊断未能保存：") + storage::failureReason(m_unreadReason));
        return false;
    }
    const report::DiagnosisTexts typed{diagnosisEdit->toPlainText(), doctorEdit->text()};
    qDebug() << "Diagnosis=" << typed.diagnosis << " DoctorName=" << typed.doctor;
    qDebug() << "result shown:" << m_testID;
    // The physician goes with this result alone; the next result is stored
    // under the doctor on the main window's panel. No row with this TestID:
    // nothing is written, and nothing said.
    QString error;
    if (!report::storeDiagnosis(m_testID, typed, &error)) {
        // Still the typed texts, not stored: closing asks again.
        Notifier::instance().warning(this, tr("保存诊断"), tr("诊断未能保存：") + storage::failureReason(error));
        return false;
    }
    m_diagnosis = typed.diagnosis;
    m_doctor = typed.doctor;
    // The sheet shows what is stored now.
    reportWidget->read();
    tellWhenDiagnosisCut(typed.diagnosis);
    return true;
}

void reportdlg::tellWhenDiagnosisCut(const QString &diagnosis)
{
    if (diagnosis.isEmpty())
        return;
    bool whole = true;
    if (global::printMode == QLatin1String("0")) {
        whole = report::sheetShowsWholeDiagnosis(reportWidget->printedSheet(), global::language, global::fontSize,
                                                 diagnosis);
    } else {
        // The form as the form printer prints it: at the resolution of its
        // printer, in the print size of the settings.
        const int dpi = PrinterProvider::instance().createPrinter(QPrinter::ScreenResolution)->resolution();
        whole = formprint::formShowsWholeDiagnosis(
            formprint::jobSheetFor(QStringList{m_testID}, global::personInFocus().uid()), global::language,
            formprint::standardFontSizeOf(global::fontSize), dpi, diagnosis);
    }
    if (whole)
        return;
    qDebug() << "the diagnosis is longer than its box on the paper:" << diagnosis.size() << "characters";
    Notifier::instance().information(this, report::diagnosisCutTitle(), report::diagnosisCutText({m_testID}, 1));
}

bool reportdlg::textsChanged() const
{
    // Typed by the operator (not only filled in) and other than stored.
    return (diagnosisEdit->document()->isModified() && diagnosisEdit->toPlainText() != m_diagnosis)
           || (doctorEdit->isModified() && doctorEdit->text() != m_doctor);
}

void reportdlg::reject()
{
    if (textsChanged()
        && !mayCloseWithUnsavedText(this, tr("诊断或医师姓名已修改,尚未保存。是否保存?"), [this] { return storeTexts(); }))
        return;
    QDialog::reject();
}

void reportdlg::morenDiagnosis()
{
    qDebug() << "morenDiagnosis function";
    diagnosisEdit->setPlainText(m_diagnosis);
    saveDiagnosis();
}
