// The report dialog with the seams in place of the operator: the sheet as
// JPEG and PDF, the print on plain paper or the hand-over to the form
// printer, and the diagnosis and physician stored with the result.

#include "clock.h"
#include "global.h"
#include "paintarea.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "scriptedfiledialogs.h"
#include "settingsstore.h"
#include "storedresult.h"
#include "testenv.h"
#include "testpace.h"
#include "windowfit.h"
#include "resultinfocus.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString TestID = QStringLiteral("20240615100000");

// Pages and page sizes (in points) of a PDF file.
struct PdfPages
{
    int count = 0;
    QStringList mediaBoxes;
};

PdfPages pdfPages(const QString &path)
{
    const QByteArray bytes = readFile(path);
    // Latin-1 maps each byte to one character, so binary stream data cannot end or garble the scan
    // for the markers that follow.
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size()); // past any NUL
    PdfPages pages;
    // The lookahead skips the page-tree node: "/Type /Pages" is not counted, while "/Type /Page"
    // and "/Type/Page" each add one page.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++pages.count;
    }
    // For "/MediaBox [0 0 595.3 841.9]" the capture is "0 0 595.3 841.9"; simplified() collapses
    // runs of whitespace so isA4 can split on single spaces.
    it = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]")).globalMatch(text);
    while (it.hasNext())
        pages.mediaBoxes << it.next().captured(1).simplified();
    return pages;
}

// A4 is 595.3 x 841.9 points, and each side may be off by less than one point: "0 0 595 842"
// passes (0.3 and 0.1 off), while "0 0 612 792" fails. Only the third and fourth numbers are
// checked.
bool isA4(const QString &mediaBox)
{
    const QStringList v = mediaBox.split(QLatin1Char(' '));
    return v.size() == 4 && qAbs(v[2].toDouble() - 595.3) < 1 && qAbs(v[3].toDouble() - 841.9) < 1;
}

// A printer provider whose print dialog is always cancelled.
class CancellingPrinters : public PrinterProvider
{
public:
    // Returning false plays an operator who cancels the print dialog; asked lets a test check that
    // the dialog was offered exactly once.
    bool choose(QPrinter *, QWidget *) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

QString storedValue(const char *column)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1 FROM Result WHERE TestID = ?").arg(QLatin1String(column)));
    q.addBindValue(TestID);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

} // namespace

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Counts paint events without consuming them: returning false lets every paint still reach the
    // widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The sheets drawn while it lives: the report painter says "绘制底图" as it
// begins each sheet.
class SheetDrawCounter
{
public:
    // Clears the count and chains in front of the handler that was installed. The count is static,
    // so only one counter should be alive at a time.
    SheetDrawCounter() { s_drawn = 0; s_before = qInstallMessageHandler(&SheetDrawCounter::take); }
    // Restores the earlier handler, so messages after the counter's scope are no longer counted.
    ~SheetDrawCounter() { qInstallMessageHandler(s_before); }
    int drawn() const { return s_drawn; }

private:
    // Every message is passed on to the earlier handler, so log output stays visible while it is
    // counted.
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QStringLiteral("绘制底图")))
            ++s_drawn;
        if (s_before)
            s_before(type, context, text);
    }
    // These are static because a QtMessageHandler is a plain function pointer that cannot carry an
    // object.
    static inline int s_drawn = 0;
    static inline QtMessageHandler s_before = nullptr;
};

class ReportDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs test slots in declaration order, so this test runs first. init and cleanup are
    // not tests; they wrap each test and each data row.
    void savedDiagnosisRedrawsTheSheet();
    void init();
    void cleanup();

    void layout();
    void noResultInFocus();
    void jpeg_data();
    void jpeg();
    void pdfIsOneA4Page_data();
    void pdfIsOneA4Page();
    void cancelledFileDialog_data();
    void cancelledFileDialog();
    void failedSave_data();
    void failedSave();
    void printButton_data();
    void printButton();
    void cancelledPrint();
    void diagnosisRoundTrip();
    void diagnosisWithoutResult();
    void closingWithTypedText_data();
    void closingWithTypedText();
    void typedTextRefusedByTheDatabase();
    void anAnnouncedChangeRedrawsTheSheet_data();
    void anAnnouncedChangeRedrawsTheSheet();
    void aPaintDrawsNoSheet_data();
    void aPaintDrawsNoSheet();

private:
    // A fresh working folder for each test; cleanup deletes it after the database is closed.
    TempWorkDir *m_dir = nullptr;
    // Records every message the dialog shows, and hands back the queued answers to its questions
    // in order.
    RecordingNotifier *m_notifier = nullptr;
    // Returns the queued paths as the operator's choices in file dialogs, and records each
    // dialog's caption.
    ScriptedFileDialogs *m_files = nullptr;
    // The same object serves every test, so init sets it back to noon: the day-change test moves
    // it to midnight.
    FixedClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
};

void ReportDialog::init()
{
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    // The result under TestID is stored before any dialog exists, so each dialog reads it on
    // construction.
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(storeCompleteResult(TestID, QStringLiteral("P7")));
    // The sheet's backgrounds, where the build drew them (pictures of the
    // files look right; the checks here do not need them).
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    // Links are made only when QX_RUN_DIR is set. A failed link is ignored, since no check depends
    // on the pictures.
    for (const char *folder : {"image", "enimage"})
        if (!runDir.isEmpty())
            QFile::link(QDir(runDir).filePath(QLatin1String(folder)), m_dir->filePath(QLatin1String(folder)));
    m_clock.set(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    Clock::setInstance(&m_clock);
    // Globals are reset first, so the values set below are the only ones that differ from the
    // defaults in every test.
    global::resetToDefaults();
    global::resultInFocus().setTestID(TestID);
    global::presetSheet = QStringLiteral("BCA-M1");
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    global::fontSize = QStringLiteral("12");
    global::printMode = QStringLiteral("0");
    // A new notifier and new file dialogs for each test, so messages, answers and captions never
    // carry over between tests.
    m_notifier = new RecordingNotifier;
    m_files = new ScriptedFileDialogs;
}

void ReportDialog::cleanup()
{
    // printButton installs a form printer that captures a local list and a printer provider that
    // lives on its stack. Both must be removed before those die.
    reportdlg::setFormPrinter({});
    PrinterProvider::setInstance(nullptr);
    delete m_files;
    delete m_notifier;
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    delete m_dir;
    // Reset once more so that no test's globals leak into the next one or past the last one.
    global::resetToDefaults();
}

void ReportDialog::layout()
{
    // On a large screen it opens at 1000 x 700; a smaller one bounds it.
    windowfit::setFreeArea(QSize(1920, 1040));
    reportdlg dlg;
    // The free area is cleared straight after construction, because only the dialog's opening size
    // should see the large screen.
    windowfit::setFreeArea(QSize());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("体成分分析报告"));
    QCOMPARE(dlg.size(), QSize(1000, 700));
    QVERIFY(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(dlg.printButton->text(), QStringLiteral("打印"));
    QCOMPARE(dlg.jpegButton->text(), QStringLiteral("存为jpeg图片"));
    QCOMPARE(dlg.pdfButton->text(), QStringLiteral("存为PDF文件"));
    QCOMPARE(dlg.saveDiagnosisButton->text(), QStringLiteral("保存诊断"));
    QCOMPARE(dlg.defaultDiagnosisButton->text(), QStringLiteral("默认诊断"));
    QCOMPARE(dlg.scrollArea->widget(), static_cast<QWidget *>(dlg.reportWidget));
    // The sheet widget is 960 x 1358, the same size the JPEG export produces.
    QCOMPARE(dlg.reportWidget->size(), QSize(960, 1358));
    QCOMPARE(dlg.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Two lines of the diagnosis in sight, as high as the screen's type needs.
    const int twoLines = 2 * dlg.diagnosisEdit->fontMetrics().lineSpacing();
    // Room for two lines plus the frame on top and bottom: with a line spacing of 17 and a frame
    // of 1, the minimum height must be at least 36.
    QVERIFY(dlg.diagnosisEdit->minimumHeight() >= twoLines + 2 * dlg.diagnosisEdit->frameWidth());
    // The stored texts of the result in focus.
    QCOMPARE(dlg.diagnosisEdit->toPlainText(), QStringLiteral("身体成分均衡，体脂率正常，建议保持规律运动。"));
    QCOMPARE(dlg.doctorEdit->text(), QStringLiteral("王医生"));
    bool buddy = false;
    // The OR over all labels passes as soon as one label with this text has the doctor field as
    // its buddy.
    for (QLabel *label : dlg.findChildren<QLabel *>())
        buddy |= label->text() == QStringLiteral("医师姓名") && label->buddy() == dlg.doctorEdit;
    QVERIFY(buddy);

    // Only when QX_REPORT_PICTURES is set: the dialog is shown and a screenshot is saved there to
    // be looked at, not compared.
    const QString pictures = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (!pictures.isEmpty()) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg, pacedMs(5000)));
        QVERIFY(dlg.grab().save(QDir(pictures).filePath(QStringLiteral("report-dialog.png")), "PNG"));
    }
}

void ReportDialog::noResultInFocus()
{
    // TestID "0" is used as the case with no result in focus; the dialog must open with empty
    // fields and show no message.
    global::resultInFocus().setTestID(QStringLiteral("0"));
    reportdlg dlg;
    QVERIFY(dlg.diagnosisEdit->toPlainText().isEmpty());
    QVERIFY(dlg.doctorEdit->text().isEmpty());
    QVERIFY(m_notifier->messages.isEmpty());
}

void ReportDialog::jpeg_data()
{
    QTest::addColumn<QString>("name");
    // Each row expects JPEG data, whatever extension the chosen name has.
    QTest::newRow(".jpg") << "report.jpg";
    QTest::newRow(".png still gets JPEG data") << "report.png";
    QTest::newRow("no extension") << "report";
}

void ReportDialog::jpeg()
{
    QFETCH(QString, name);
    const QString path = m_dir->filePath(name);
    // The path is queued before the dialog exists, so the first file dialog the button opens
    // answers with it.
    m_files->answers << path;
    reportdlg dlg;
    dlg.jpegButton->click();
    QCOMPARE(m_files->captions, QStringList{"JPEG file"});
    // JPEG files begin with the marker bytes FF D8 FF.
    QVERIFY(readFile(path).startsWith(QByteArray("\xFF\xD8\xFF")));
    QImageReader reader(path);
    // Forces the reader to judge by content, so the ".png" row is identified by its data rather
    // than by its extension.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // The image has the sheet widget's size, 960 x 1358, and is not scaled.
    QCOMPARE(reader.size(), QSize(960, 1358));
    QCOMPARE(m_notifier->messages.size(), 1);
    QCOMPARE(m_notifier->messages[0].kind, Notifier::Kind::Information);
    // The information box gets a single space as its title.
    QCOMPARE(m_notifier->messages[0].title, QStringLiteral(" "));
    QCOMPARE(m_notifier->messages[0].text, QStringLiteral("保存完毕"));
}

void ReportDialog::pdfIsOneA4Page_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("name");
    QTest::newRow("M1") << "BCA-M1" << "report.pdf";
    QTest::newRow("K2") << "BCA-K2" << "report-K2.pdf";
    QTest::newRow("K3") << "BCA-K3" << "report-K3.pdf";
    QTest::newRow("K4") << "BCA-K4" << "report-K4.pdf";
    QTest::newRow("M4") << "BCA-M4" << "report-M4.pdf";
    QTest::newRow("water") << "水分报告" << "report-water.pdf";
}

void ReportDialog::pdfIsOneA4Page()
{
    QFETCH(QString, sheet);
    QFETCH(QString, name);
    const QString path = m_dir->filePath(name);
    m_files->answers << path;
    reportdlg dlg;
    // The sheet is set after construction, so this row's sheet replaces the preset one.
    dlg.setSheet(sheet); // as the main window opens it
    dlg.pdfButton->click();
    QCOMPARE(m_files->captions, QStringList{"PDF file"});
    QVERIFY(readFile(path).startsWith("%PDF"));
    const PdfPages pages = pdfPages(path);
    QCOMPARE(pages.count, 1);
    // At least one MediaBox is required; without it the loop below would pass on an empty list.
    QVERIFY(!pages.mediaBoxes.isEmpty());
    for (const QString &box : pages.mediaBoxes)
        QVERIFY2(isA4(box), qPrintable(box));
    QCOMPARE(m_notifier->texts(), QStringList{"保存完毕"});
    // The PDF message has an empty title, unlike the single-space title of the JPEG export.
    QCOMPARE(m_notifier->messages[0].title, QString());

    const QString pictures = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (!pictures.isEmpty()) {
        QFile::remove(QDir(pictures).filePath(name));
        QVERIFY(QFile::copy(path, QDir(pictures).filePath(name)));
    }
}

void ReportDialog::cancelledFileDialog_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("JPEG") << false;
    QTest::newRow("PDF") << true;
}

void ReportDialog::cancelledFileDialog()
{
    QFETCH(bool, pdf);
    // An empty answer is a cancelled file dialog. One caption, no message and no written file must
    // follow.
    m_files->answers << QString();
    reportdlg dlg;
    (pdf ? dlg.pdfButton : dlg.jpegButton)->click();
    QCOMPARE(m_files->captions.size(), 1);
    QVERIFY(m_notifier->messages.isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList({"*.jpg", "*.pdf"}, QDir::Files).isEmpty());
}

void ReportDialog::failedSave_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("name");
    // Two ways to fail: a parent folder that does not exist, or a path naming a folder made in the
    // test. Each must give one warning naming the path.
    QTest::newRow("JPEG into a missing folder") << false << "missing/report.jpg";
    QTest::newRow("PDF into a missing folder") << true << "missing/report.pdf";
    QTest::newRow("JPEG onto a folder") << false << "folder";
    QTest::newRow("PDF onto a folder") << true << "folder";
}

void ReportDialog::failedSave()
{
    QFETCH(bool, pdf);
    QFETCH(QString, name);
    // Created for every row, so the "folder" rows always write onto a directory.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder")));
    const QString path = m_dir->filePath(name);
    m_files->answers << path;
    reportdlg dlg;
    (pdf ? dlg.pdfButton : dlg.jpegButton)->click();
    QCOMPARE(m_notifier->messages.size(), 1);
    QCOMPARE(m_notifier->messages[0].kind, Notifier::Kind::Warning);
    QVERIFY2(m_notifier->messages[0].text.contains(path), qPrintable(m_notifier->messages[0].text));
    // For the folder rows the path still exists, so the check is isFile and not exists.
    QVERIFY(!QFileInfo(path).isFile());
}

void ReportDialog::printButton_data()
{
    QTest::addColumn<QString>("printMode");
    QTest::addColumn<bool>("formPrinterInstalled");
    QTest::addColumn<int>("pictureJobs");
    QTest::addColumn<QStringList>("messages");
    // Mode "0" prints one picture job whether or not a form printer is installed. Modes "1" and
    // "2" without a form printer only say they are not available. Mode "2" with one hands the
    // result to it without a word.
    QTest::newRow("plain paper") << "0" << false << 1 << QStringList();
    QTest::newRow("plain paper, form printer there") << "0" << true << 1 << QStringList();
    QTest::newRow("pre-printed form") << "1" << false << 0 << QStringList{"“使用专业报告纸”在此版本中尚不可用。"};
    QTest::newRow("form test page") << "2" << false << 0 << QStringList{"“打印测试页”在此版本中尚不可用。"};
    QTest::newRow("form printer there") << "2" << true << 0 << QStringList();
}

void ReportDialog::printButton()
{
    QFETCH(QString, printMode);
    QFETCH(bool, formPrinterInstalled);
    QFETCH(int, pictureJobs);
    QFETCH(QStringList, messages);
    global::printMode = printMode;
    const QString pdf = m_dir->filePath(QStringLiteral("printed.pdf"));
    // Print jobs go into this PDF, so the printout can be checked as pages and page sizes.
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    QStringList formPrints;
    if (formPrinterInstalled)
        reportdlg::setFormPrinter([&formPrints](QWidget *, const QStringList &testIDs) { formPrints << testIDs; });

    reportdlg dlg;
    dlg.printButton->click();
    QCOMPARE(printers.jobs(), pictureJobs);
    QCOMPARE(m_notifier->texts(), messages);
    // Only the hand-over row expects {TestID}. In "plain paper, form printer there" pictureJobs is
    // 1, so the form printer must get nothing.
    QCOMPARE(formPrints, formPrinterInstalled && pictureJobs == 0 ? QStringList{TestID} : QStringList());
    if (pictureJobs) {
        const PdfPages pages = pdfPages(pdf);
        QCOMPARE(pages.count, 1);
        QVERIFY(isA4(pages.mediaBoxes.value(0)));
    } else {
        // With no picture job, no PDF may be created at all.
        QVERIFY(!QFile::exists(pdf));
    }
}

void ReportDialog::cancelledPrint()
{
    CancellingPrinters printers;
    PrinterProvider::setInstance(&printers);
    reportdlg dlg;
    // Calls the picture print directly, whatever the print mode. The cancelled dialog must be
    // asked once and lead to no message.
    dlg.printReportWithPic();
    QCOMPARE(printers.asked, 1);
    QVERIFY(m_notifier->messages.isEmpty());
}

void ReportDialog::diagnosisRoundTrip()
{
    {
        // The inner scope destroys this dialog before the database is read and a second dialog
        // opens on the same result.
        reportdlg dlg;
        dlg.diagnosisEdit->setPlainText(QStringLiteral("建议增加蛋白质摄入。"));
        dlg.doctorEdit->setText(QStringLiteral("李医生"));
        dlg.saveDiagnosisButton->click();
        // The physician goes with this result; the doctor the next result is
        // stored under is the panel's, as it was.
        QCOMPARE(global::doctor, QString());
        QCOMPARE(dlg.storedDiagnosis(), QStringLiteral("建议增加蛋白质摄入。"));
    }
    QCOMPARE(storedValue("Diagnosis"), QStringLiteral("建议增加蛋白质摄入。"));
    QCOMPARE(storedValue("Doctor"), QStringLiteral("李医生"));

    // A new dialog shows what was stored; the default button drops unsaved
    // edits of the diagnosis and stores the physician as edited.
    reportdlg dlg;
    QCOMPARE(dlg.diagnosisEdit->toPlainText(), QStringLiteral("建议增加蛋白质摄入。"));
    QCOMPARE(dlg.doctorEdit->text(), QStringLiteral("李医生"));
    dlg.diagnosisEdit->setPlainText(QStringLiteral("draft, not saved"));
    dlg.doctorEdit->setText(QStringLiteral("Dr. O'Neil"));
    // The default button reloads the stored diagnosis over the draft but stores the edited
    // physician.
    dlg.defaultDiagnosisButton->click();
    QCOMPARE(dlg.diagnosisEdit->toPlainText(), QStringLiteral("建议增加蛋白质摄入。"));
    QCOMPARE(storedValue("Diagnosis"), QStringLiteral("建议增加蛋白质摄入。"));
    QCOMPARE(storedValue("Doctor"), QStringLiteral("Dr. O'Neil")); // bound, quote and all
    QVERIFY(m_notifier->messages.isEmpty());
}

void ReportDialog::diagnosisWithoutResult()
{
    // A TestID with no row: nothing is written and nothing said; texts
    // that look like SQL stay texts.
    global::resultInFocus().setTestID(QStringLiteral("1' OR '1'='1"));
    reportdlg dlg;
    QVERIFY(dlg.diagnosisEdit->toPlainText().isEmpty());
    dlg.diagnosisEdit->setPlainText(QStringLiteral("x"));
    dlg.saveDiagnosisButton->click();
    QVERIFY(m_notifier->messages.isEmpty());
    // The row under TestID must still hold the diagnosis that init stored.
    QCOMPARE(storedValue("Diagnosis"), QStringLiteral("身体成分均衡，体脂率正常，建议保持规律运动。"));
}

// Escape or the close button with a diagnosis or physician typed and not
// stored asks first; what the operator answers is what happens to the text.
void ReportDialog::closingWithTypedText_data()
{
    // "saved" types into the diagnosis and then presses save before closing; "" types nothing.
    QTest::addColumn<QString>("typedInto"); // "diagnosis", "doctor", "saved" (typed, then stored), ""
    QTest::addColumn<QString>("closedBy");  // "escape", "close"
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("stored");
    // The buttons are kept as plain ints because the answer column is int. The rows that expect no
    // question still queue an answer, and it goes unused.
    const int save = QMessageBox::Save, discard = QMessageBox::Discard, cancel = QMessageBox::Cancel;
    QTest::newRow("diagnosis, Escape, save") << "diagnosis" << "escape" << save << true << true << true;
    QTest::newRow("diagnosis, Escape, discard") << "diagnosis" << "escape" << discard << true << true << false;
    QTest::newRow("diagnosis, Escape, cancel") << "diagnosis" << "escape" << cancel << true << false << false;
    QTest::newRow("physician, close button, save") << "doctor" << "close" << save << true << true << true;
    QTest::newRow("physician, close button, cancel") << "doctor" << "close" << cancel << true << false << false;
    QTest::newRow("nothing typed, Escape") << "" << "escape" << cancel << false << true << false;
    QTest::newRow("typed and saved, Escape") << "saved" << "escape" << cancel << false << true << true;
}

void ReportDialog::closingWithTypedText()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, closedBy);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    QFETCH(bool, stored);
    const QString diagnosisBefore = storedValue("Diagnosis");
    const QString doctorBefore = storedValue("Doctor");
    reportdlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, pacedMs(5000)));
    QLineEdit *doctor = dlg.doctorEdit;
    QPlainTextEdit *diagnosis = dlg.diagnosisEdit;
    // Every value except "doctor" picks the diagnosis, so Escape always goes to a widget inside
    // the dialog, even when nothing was typed.
    QWidget *typedIn = typedInto == QLatin1String("doctor") ? static_cast<QWidget *>(doctor) : diagnosis;
    if (!typedInto.isEmpty()) {
        typedIn->setFocus();
        // Ctrl+End moves to the end of the whole plain-text document, while End suffices in the
        // one-line field, so the text is appended after the stored text.
        QTest::keyClick(typedIn, Qt::Key_End, typedIn == diagnosis ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClicks(typedIn, QStringLiteral(" Keep training."));
    }
    if (typedInto == QLatin1String("saved"))
        dlg.saveDiagnosisButton->click();
    // The texts are taken after typing and any save, so the checks compare against what was on
    // screen when closing began.
    const QString typedDiagnosis = diagnosis->toPlainText();
    const QString typedDoctor = doctor->text();
    // Queued before closing, because the question is asked inside the Escape or close handling.
    m_notifier->answers << answer;
    if (closedBy == QLatin1String("escape"))
        QTest::keyClick(typedIn, Qt::Key_Escape);
    else
        dlg.close();

    QCOMPARE(m_notifier->messages.size(), asked ? 1 : 0);
    if (asked) {
        const Notifier::Message &question = m_notifier->messages.first();
        QCOMPARE(question.kind, Notifier::Kind::Question);
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // The question must be parented to the report dialog itself.
        QCOMPARE(m_notifier->parentClasses.first(), QStringLiteral("reportdlg"));
    }
    QCOMPARE(dlg.isVisible(), !closes);
    // Kept where the operator stays, as typed.
    QCOMPARE(diagnosis->toPlainText(), typedDiagnosis);
    QCOMPARE(doctor->text(), typedDoctor);
    // A stored row equals the typed texts only when saved; otherwise it still holds what was read
    // before the dialog opened.
    QCOMPARE(storedValue("Diagnosis"), stored ? typedDiagnosis : diagnosisBefore);
    QCOMPARE(storedValue("Doctor"), stored ? typedDoctor : doctorBefore);
}

// "Save" while the database refuses the write: the refusal is said, the
// window stays with the typed text, and closing again asks again.
void ReportDialog::typedTextRefusedByTheDatabase()
{
    const QString before = storedValue("Diagnosis");
    reportdlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, pacedMs(5000)));
    dlg.diagnosisEdit->setFocus();
    QTest::keyClicks(dlg.diagnosisEdit, QStringLiteral("Keep training. "));
    QSqlQuery refuse;
    QVERIFY(refuse.exec(QStringLiteral("pragma query_only=1")));
    m_notifier->answers << QMessageBox::Save;
    QTest::keyClick(dlg.diagnosisEdit, Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
    // The first message is the question, the second the warning about the refused write.
    QCOMPARE(m_notifier->messages.size(), 2);
    QCOMPARE(m_notifier->messages.at(1).kind, Notifier::Kind::Warning);
    QVERIFY(dlg.diagnosisEdit->toPlainText().startsWith(QStringLiteral("Keep training. ")));
    QCOMPARE(storedValue("Diagnosis"), before);

    // Closing again asks again as the third message; Discard then closes with nothing written.
    m_notifier->answers << QMessageBox::Discard;
    QTest::keyClick(dlg.diagnosisEdit, Qt::Key_Escape);
    QCOMPARE(m_notifier->messages.size(), 3);
    QCOMPARE(m_notifier->messages.at(2).kind, Notifier::Kind::Question);
    QVERIFY(!dlg.isVisible());
    // Writes are allowed again on the shared connection, and the row still holds the earlier
    // diagnosis.
    QVERIFY(refuse.exec(QStringLiteral("pragma query_only=0")));
    QCOMPARE(storedValue("Diagnosis"), before);
}

// The sheet in the dialog shows the stored diagnosis as soon as it is
// saved, not only at the next paint that something else asks for.
void ReportDialog::savedDiagnosisRedrawsTheSheet()
{
    reportdlg dlg;
    PaintCounter counter;
    dlg.reportWidget->installEventFilter(&counter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, pacedMs(5000)));
    // Waits for the first paint, then flushes pending events, so the baseline count is no longer
    // rising.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, pacedMs(30000));
    QCoreApplication::processEvents();
    const int before = counter.paints;
    dlg.diagnosisEdit->setPlainText(QStringLiteral("建议增加蛋白质摄入。"));
    dlg.saveDiagnosisButton->click();
    // The save itself must bring a new paint, with no resize or exposure asking for one.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > before, pacedMs(30000));
    QCOMPARE(storedValue("Diagnosis"), QStringLiteral("建议增加蛋白质摄入。"));
}

void ReportDialog::anAnnouncedChangeRedrawsTheSheet_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the day turns") << "day";
    QTest::newRow("units saved in the settings") << "units";
    QTest::newRow("print size saved in the settings") << "print size";
}

// What the sheet shows besides its own result changes while it is on the
// screen, as the change's owner announces it: the sheet is read and drawn
// again by itself, once, and then shows what a report window opened now
// shows. Nothing but the change asks for a paint.
void ReportDialog::anAnnouncedChangeRedrawsTheSheet()
{
    QFETCH(QString, change);
    reportdlg dlg;
    PaintCounter counter;
    dlg.reportWidget->installEventFilter(&counter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, pacedMs(5000)));
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, pacedMs(30000));
    QCoreApplication::processEvents();
    // The spy starts after the first paint, so it counts only reads caused by the change.
    QSignalSpy reads(dlg.reportWidget, &PaintArea::sheetRead);
    const int before = counter.paints;
    if (change == QLatin1String("day")) {
        // The clock at half a second before midnight, then past it.
        m_clock.set(QDateTime(QDate(2024, 6, 15), QTime(23, 59, 59, 500)));
        Clock::setInstance(&m_clock);
        m_clock.advance(1);
    } else if (change == QLatin1String("units")) {
        QVERIFY(settingsstore::saveMeasure(QStringLiteral("BS")));
    } else {
        QVERIFY(settingsstore::saveFontSize(QStringLiteral("16")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > before, pacedMs(30000));
    // Exactly one read per change: the sheet is read and drawn once, not at every paint that
    // follows.
    QCOMPARE(reads.size(), 1);
    QVERIFY(reads.first().first().toString().isEmpty());
    reportdlg fresh;
    // A dialog opened after the change must draw pixel for pixel the same sheet.
    QCOMPARE(dlg.reportWidget->grab().toImage(), fresh.reportWidget->grab().toImage());
}

void ReportDialog::aPaintDrawsNoSheet_data()
{
    QTest::addColumn<QString>("sheet");
    // Includes BCA-K1, which the PDF export test does not cover.
    for (const char *sheet : {"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M4", "水分报告"})
        QTest::newRow(sheet) << QString::fromUtf8(sheet);
}

// Once drawn, the sheet on the screen is only shown again: a paint, a
// scroll or an uncovering draws no sheet (drawing one at every paint held
// the window at each of them).
void ReportDialog::aPaintDrawsNoSheet()
{
    QFETCH(QString, sheet);
    global::presetSheet = sheet;
    reportdlg dlg;
    PaintCounter counter;
    dlg.reportWidget->installEventFilter(&counter);
    // At 700 x 500 the 960 x 1358 sheet needs scrolling, so the scroll steps below really move it.
    dlg.resize(700, 500); // smaller than the sheet: it scrolls
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, pacedMs(5000)));
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, pacedMs(30000));
    QCoreApplication::processEvents();
    // Installed after the first paint, so only sheet drawings from here on are counted.
    SheetDrawCounter draws;
    const int paintsBefore = counter.paints;
    for (int i = 0; i < 5; ++i)
        dlg.reportWidget->repaint();
    QScrollBar *bar = dlg.scrollArea->verticalScrollBar();
    for (int step = 1; step <= 4; ++step) {
        // Steps to a quarter, half, three quarters and all of the range: with a maximum of 900
        // that is 225, 450, 675 and 900.
        bar->setValue(bar->maximum() * step / 4);
        dlg.reportWidget->repaint();
    }
    // Five plain repaints and four after scrolling make nine paints at least.
    QVERIFY(counter.paints >= paintsBefore + 9);
    // Nine paints: at most the first drawing of the sheet, if it was still
    // to come, and none for the paints themselves.
    QVERIFY2(draws.drawn() <= 1, qPrintable(QStringLiteral("%1 sheets drawn in nine paints").arg(draws.drawn())));
}

// Builds the application object and runs every test slot of ReportDialog.
QTEST_MAIN(ReportDialog)
#include "tst_report_dialog.moc"
