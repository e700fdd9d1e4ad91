// Every diagnosis fitted into its box on paper, measured on the device that
// prints it, at 96, 120, 144, 168 and 192 dpi, with Chinese diagnoses of 48
// to 110 characters (the 54 of the report dialog's two lines among them) and
// one of 600 that no box holds:
// - the K1, K2, M1 and military M1 forms, printed from the shipped
//   database's Print rows through the form printer into PDF files at that
//   resolution (a printer at the screen resolution of a scaled desktop),
//   read back with pdftotext -bbox;
// - the M1, K1, K2 and children's sheets, drawn from the stored result as
//   the report window draws them on a desktop of that resolution (at 96 dpi:
//   the picture that is printed and saved);
// - the diet guidance page and the weekly menu (its meal lines, of foods
//   named by the same characters), printed through their prints into PDF
//   files.
// No line leaves its box, and the program's verdict on whether the paper
// shows the whole diagnosis is what the paper shows. Line breaks typed at
// the end of a diagnosis are no text: they take no room and never make a
// whole diagnosis a cut one, on every paper. The report window and the diet
// dialog say, when a diagnosis too long for the paper is saved or printed,
// that the paper shows only part of it; so does every path that prints or
// saves one report (the report window's print and files, the main window's
// 打印报告, the data list's 批量打印 once for the batch, the position
// editor's print), on plain paper and on the forms.

#include "advicelayout.h"
#include "advicesheets.h"
#include "menupages.h"
#include "weekmenu.h"
#include "adviceprint.h"
#include "clock.h"
#include "desktopprinters.h"
#include "foodadvice.h"
#include "mainwindow.h"
#include "resultdlg.h"
#include "scriptedfiledialogs.h"
#include "tabdlg.h"
#include "formjob.h"
#include "formprinter.h"
#include "formsteps.h"
#include "global.h"
#include "pdfwords.h"
#include "printers.h"
#include "recordingdevice.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "reportfixture.h"
#include "reportpainter.h"
#include "reportrender.h"
#include "reportsheets.h"
#include "resultinfocus.h"
#include "sheetfixture.h"
#include "sheetlayout.h"
#include "storedresult.h"
#include "testenv.h"

#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>

using formtest::Page;
using formtest::Word;
using formtest::describe;
using formtest::describeBox;

namespace {

const QString Chinese = QStringLiteral("简体中文");
const QString TestID = QStringLiteral("20240615100000");
const QString Uid = QStringLiteral("P7");
const int Resolutions[] = {96, 120, 144, 168, 192};
// And one of 600, which no box holds: cut with "…".
const int Lengths[] = {48, 54, 70, 90, 110, 600};

// The note of 54 characters an operator writes in the two lines of the
// report dialog's diagnosis field, and advice after it: the first `length`
// characters (the advice again where it is longer).
QString diagnosisOf(int length)
{
    const QString note = QStringLiteral("体脂率偏高，内脏脂肪等级偏高，建议控制总热量，减少高脂高糖食物，每周三到五次中等强度有氧运动，三个月后复查。");
    const QString advice =
        QStringLiteral("蛋白质摄入偏低，建议每天增加一份瘦肉、鸡蛋或豆制品；晚餐七分饱，睡前两小时不再进食；保证每晚七小时睡眠，"
                       "少喝含糖饮料，多喝白开水，坚持记录体重变化。");
    QString text = note;
    while (text.size() < length)
        text += advice;
    return text.left(length);
}

bool chooseSheet(const QString &selected)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE Report SET Selected = ?"));
    q.addBindValue(selected);
    return q.exec();
}

bool storeResultWith(const QString &diagnosis, bool child = false)
{
    evaluation::ResultValues r = child ? childResult(TestID, Uid, true) : completeResult(TestID, Uid);
    r.Diagnosis = diagnosis;
    if (child)
        return insertPerson(Uid, r.Name, QStringLiteral("男"), 2014, 3, 2, 140.0) && insertResult(r);
    return insertPerson(Uid, r.Name, QStringLiteral("男"), 1984, 3, 2, 175.0) && insertResult(r);
}

bool isIdeograph(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

// The words of `page` in the band of a box from `top` to `bottom` (points)
// and below it, made of the characters of `diagnosis` (and "…"), in
// reading order.
QVector<Word> diagnosisWords(const Page &page, const QString &diagnosis, double top, double bottom)
{
    QVector<Word> words;
    for (const Word &w : page) {
        bool ours = std::any_of(w.text.cbegin(), w.text.cend(), isIdeograph);
        for (const QChar c : w.text)
            ours &= diagnosis.contains(c) || c == QChar(0x2026);
        const double middle = w.box.center().y();
        if (ours && middle > top - 10 && middle < bottom + 40)
            words << w;
    }
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        return std::fabs(a.box.bottom() - b.box.bottom()) > 1 ? a.box.bottom() < b.box.bottom()
                                                              : a.box.left() < b.box.left();
    });
    return words;
}

// The glyphs of a word: pdftotext gives the font's whole height, from its
// ascent above the baseline to its descent below; the ideographs stand
// inside the middle of it.
QRectF glyphsOf(const Word &w)
{
    const double h = w.box.height();
    return w.box.adjusted(0, h * 0.2, 0, -h * 0.15);
}

// The faults of words that should stand inside `box` (points): a word's
// advance past the box's sides, its glyphs past its top or bottom.
QStringList outside(const QVector<Word> &words, const QRectF &box)
{
    QStringList faults;
    for (const Word &w : words) {
        const QRectF g = glyphsOf(w);
        if (w.box.left() < box.left() - 0.3 || w.box.right() > box.right() + 0.3 || g.top() < box.top() - 0.3
            || g.bottom() > box.bottom() + 0.3)
            faults << describe(w) + QStringLiteral(" leaves its box ") + describeBox(box);
    }
    return faults;
}

// The characters of a diagnosis that are written: without the line breaks
// and blanks at its end.
QString writtenPart(QString diagnosis)
{
    while (!diagnosis.isEmpty() && diagnosis.back().isSpace())
        diagnosis.chop(1);
    return diagnosis;
}

// Whether `printed` is `stored` whole (`whole`), or else its start cut
// with "…"; a fault otherwise. Line breaks are never printed.
QString verdictFault(const QString &printed, const QString &stored, bool whole)
{
    const QString diagnosis = writtenPart(stored);
    if (whole && printed == diagnosis)
        return {};
    if (!whole && printed.endsWith(QChar(0x2026)) && printed.size() > 1 && diagnosis.startsWith(printed.chopped(1)))
        return {};
    return QStringLiteral("printed \"%1\" where the program says the paper shows %2 of \"%3\"")
        .arg(printed, whole ? QStringLiteral("all") : QStringLiteral("a part"), diagnosis);
}

// Every path that prints or saves one report of the result in focus.
const char *const PrintPaths[] = {"report window print, plain paper",
                                  "report window print, form",
                                  "report window JPEG",
                                  "report window PDF",
                                  "main window print, plain paper",
                                  "main window print, form",
                                  "batch print, plain paper",
                                  "batch print, form",
                                  "position editor print",
                                  "diet guidance print"};

// Prints or saves the report the way `path` (one of PrintPaths) names, as
// the operator does; `opened` runs once its window is open, before the
// click. A batch prints every result of the data list: their count goes
// into `*batch`.
void printBy(const QString &path, const std::function<void()> &opened, int *batch = nullptr)
{
    if (path.startsWith(QLatin1String("report window"))) {
        reportdlg dlg;
        opened();
        (path.endsWith(QLatin1String("JPEG"))  ? dlg.jpegButton
         : path.endsWith(QLatin1String("PDF")) ? dlg.pdfButton
                                                : dlg.printButton)
            ->click();
    } else if (path.startsWith(QLatin1String("main window"))) {
        MainWindow w;
        opened();
        w.printReportButton->click();
    } else if (path.startsWith(QLatin1String("batch"))) {
        resultdlg dialog{QString()};
        opened();
        dialog.selectAllButton->click();
        if (batch)
            *batch = dialog.selection().count();
        dialog.printButton->click();
    } else if (path.startsWith(QLatin1String("diet"))) {
        foodAdvice dialog(1, Uid);
        opened();
        dialog.printReportButton->click();
    } else {
        tabdlg dialog;
        opened();
        dialog.tabWidget->widget(0)->findChild<TabContent *>()->printButton->click();
    }
}

} // namespace

class PrintedFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void diagnosisStaysInItsBox_data();
    void diagnosisStaysInItsBox();
    void windowsSayWhenThePaperCutsIt_data();
    void windowsSayWhenThePaperCutsIt();
    void trailingLineBreaksAreNoText_data();
    void trailingLineBreaksAreNoText();
    void everyPrintOfAReportSaysWhenThePaperCutsIt_data();
    void everyPrintOfAReportSaysWhenThePaperCutsIt();
    void theCutIsToldOnlyAfterThePageWentOut_data();
    void theCutIsToldOnlyAfterThePageWentOut();

private:
    QString pdf() const { return m_dir->filePath(QStringLiteral("page.pdf")); }
    void formRow(const QString &form, int dpi, const QString &diagnosis);
    void sheetRow(const QString &sheet, int dpi, const QString &diagnosis);
    void guidanceRow(int dpi, const QString &diagnosis);
    QString formPrinted(const Page &page, const QString &form, int dpi, const QString &diagnosis,
                        QStringList *faults);
    QString sheetPrinted(const QString &sheet, int dpi, QStringList *faults);
    QString guidancePrinted(const Page &page, const QRectF &pageRect, int dpi, const QString &diagnosis,
                            QStringList *faults);
    void menuRow(int dpi, const QString &foods);

    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<RecordingNotifier> m_notifier;
    FixedClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
};

void PrintedFit::init()
{
    quietDrawerLog();
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    Clock::setInstance(&m_clock);
    global::resetToDefaults();
    global::language = Chinese;
    global::measure = QStringLiteral("SI");
    global::fontSize = QStringLiteral("12");
    global::presetSheet = QStringLiteral("BCA-M1");
    m_notifier = std::make_unique<RecordingNotifier>();
}

void PrintedFit::cleanup()
{
    PrinterProvider::setInstance(nullptr);
    reportdlg::setFormPrinter({});
    m_notifier.reset();
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    global::resetToDefaults();
    m_dir.reset();
}

void PrintedFit::diagnosisStaysInItsBox_data()
{
    QTest::addColumn<QString>("paper"); // "form", "sheet" or "guidance"
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("length");
    const struct
    {
        const char *paper, *sheet;
    } papers[] = {{"form", "BCA-K1"},  {"form", "BCA-K2"},  {"form", "BCA-M1"},         {"form", "BCA-M1军人版"},
                  {"sheet", "BCA-M1"}, {"sheet", "BCA-K1"}, {"sheet", "BCA-K2"},        {"sheet", "少年儿童报告"},
                  {"guidance", ""},    {"menu", ""}};
    for (const auto &p : papers)
        for (int dpi : Resolutions)
            for (int length : Lengths)
                QTest::addRow("%s %s %d dpi %d characters", p.paper, p.sheet, dpi, length)
                    << QString::fromLatin1(p.paper) << QString::fromUtf8(p.sheet) << dpi << length;
}

void PrintedFit::diagnosisStaysInItsBox()
{
    QFETCH(QString, paper);
    QFETCH(QString, sheet);
    QFETCH(int, dpi);
    QFETCH(int, length);
    const QString diagnosis = diagnosisOf(length);
    QCOMPARE(diagnosis.size(), length);
    if (paper == QLatin1String("form"))
        formRow(sheet, dpi, diagnosis);
    else if (paper == QLatin1String("sheet"))
        sheetRow(sheet, dpi, diagnosis);
    else if (paper == QLatin1String("guidance"))
        guidanceRow(dpi, diagnosis);
    else
        menuRow(dpi, diagnosis);
}

// The form chosen in the settings, printed as the operator prints it.
void PrintedFit::formRow(const QString &form, int dpi, const QString &diagnosis)
{
    QVERIFY(storeResultWith(diagnosis));
    QVERIFY(chooseSheet(form));
    DesktopPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    QVERIFY(printOnChosenForm(QStringList{TestID}, Uid));
    const QVector<Page> pages = formtest::pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    QStringList faults;
    const QString printed = formPrinted(pages[0], form, dpi, diagnosis, &faults);
    const bool whole = formprint::formShowsWholeDiagnosis(form, Chinese, 12, dpi, diagnosis);
    const QString verdict = verdictFault(printed, diagnosis, whole);
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The diagnosis on a page of form `form` printed at `dpi`, as read back
// from its PDF: the words in its box, in reading order; the faults of words
// that leave it, or of a page without them.
QString PrintedFit::formPrinted(const Page &page, const QString &form, int dpi, const QString &diagnosis,
                                QStringList *faults)
{
    report::textfit::TextArea area{};
    if (!formprint::diagnosisArea(formprint::civilSheetTag(form), &area)) {
        *faults << form + QStringLiteral(" has no diagnosis box");
        return {};
    }
    const double scale = dpi / 96.0, toPoints = 72.0 / dpi;
    const auto px = [scale](int units) { return double(int(units * scale)); };
    const QRectF box(QPointF(px(area.rect.left()) * toPoints, px(area.rect.top()) * toPoints),
                     QPointF((px(area.rect.right()) + 1) * toPoints, (px(area.rect.bottom()) + 1) * toPoints));
    const QVector<Word> words = diagnosisWords(page, diagnosis, box.top(), box.bottom());
    if (words.isEmpty())
        *faults << QStringLiteral("no diagnosis on the page: ") + formtest::texts(page).join(QLatin1Char(' '));
    QString printed;
    for (const Word &w : words)
        printed += w.text;
    *faults << outside(words, box);
    return printed;
}

// The sheet drawn from the stored result as the report window draws it on a
// desktop of `dpi` (its fonts divided by the desktop's scale); at 96 dpi
// the picture that is printed.
void PrintedFit::sheetRow(const QString &sheet, int dpi, const QString &diagnosis)
{
    QVERIFY(storeResultWith(diagnosis, sheet == report::kidSheetTag()));
    QStringList faults;
    const QString printed = sheetPrinted(sheet, dpi, &faults);
    // The picture (96 dpi) is what the verdict is about; on a scaled
    // desktop the window shows the same lines or fewer.
    const bool whole = dpi == 96 ? report::sheetShowsWholeDiagnosis(sheet, Chinese, QStringLiteral("12"), diagnosis)
                                 : printed == writtenPart(diagnosis);
    const QString verdict = verdictFault(printed, diagnosis, whole);
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The diagnosis of the stored result as sheet `sheet` shows it, drawn on a
// recording device as the report window draws it on a desktop of `dpi`:
// the texts in its box; the faults of texts whose ink leaves it.
QString PrintedFit::sheetPrinted(const QString &sheet, int dpi, QStringList *faults)
{
    const bool child = sheet == report::kidSheetTag();
    report::PaintInputs in;
    in.sheetTag = in.presetSheet = child ? QStringLiteral("BCA-M1") : sheet; // a child's result chooses its sheet
    in.measure = QStringLiteral("SI");
    in.language = Chinese;
    in.currentTestID = TestID;
    in.currentPerson = Uid;
    in.ageMode = QStringLiteral("record");
    in.dpiVal = dpi / 96.0;
    in.today = m_clock.today();
    RecordingDevice device(960, 1358, dpi);
    report::ReportPainter painter(QStringLiteral("12"));
    QPainter p(&device);
    const report::PaintOutcome drawn = painter.paint(p, in);
    p.end();
    if (drawn.sheetTag != sheet)
        *faults << QStringLiteral("drawn on %1, not %2").arg(drawn.sheetTag, sheet);

    const report::layout::TextArea area = sheet == QLatin1String("BCA-M1")   ? report::layout::m1::DiagnosisArea
                                          : sheet == QLatin1String("BCA-K1") ? report::layout::k1::DiagnosisArea
                                          : sheet == QLatin1String("BCA-K2") ? report::layout::k2::DiagnosisArea
                                                                              : report::layout::kid::DiagnosisArea;
    const QRectF box(area.rect);
    QString printed;
    for (const RecordingDevice::Text &t : device.texts()) {
        if (!box.contains(t.at))
            continue;
        printed += t.text;
        const QRectF ink = tightInkOf(device, t);
        if (!box.contains(ink))
            *faults << describeText(device, t) + QStringLiteral(" leaves its box ") + describeBox(box);
    }
    return printed;
}

// The guidance page of `diagnosis` as the diet dialog gives it from a
// desktop of any scale (the page takes its printer's resolution itself).
static advice::GuidancePage guidancePageOf(int, const QString &diagnosis)
{
    advice::GuidancePage page;
    page.name = QStringLiteral("Lin");
    page.sex = QStringLiteral("男");
    page.date = QStringLiteral("2024-06-15");
    page.basalKcal = 1650;
    page.activityKcal = 300;
    page.diagnosis = diagnosis;
    return page;
}

// The guidance page printed through its print from a desktop of `dpi`.
void PrintedFit::guidanceRow(int dpi, const QString &diagnosis)
{
    const advice::GuidancePage page = guidancePageOf(dpi, diagnosis);
    DesktopPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    QCOMPARE(advice::printGuidance(page, m_dir->filePath(QStringLiteral("no-background.jpg")), nullptr),
             advice::PrintOutcome::Printed);
    const QVector<Page> pages = formtest::pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    QStringList faults;
    const QString printed = guidancePrinted(pages[0], printers.pageRect, printers.resolution, diagnosis, &faults);
    const QString verdict =
        verdictFault(printed, diagnosis, advice::guidanceShowsWholeDiagnosis(page, printers.resolution));
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The diagnosis on a guidance page printed at `dpi` (its printer's) onto the printable area
// `pageRect`, as read back from its PDF; the faults of words that leave its
// box, or of a page without them.
QString PrintedFit::guidancePrinted(const Page &page, const QRectF &pageRect, int dpi, const QString &diagnosis,
                                    QStringList *faults)
{
    // The page's pixels mapped onto the printable area as large as they fit.
    const QSize size = advice::layout::PageSize.scaled(pageRect.size().toSize(), Qt::KeepAspectRatio);
    const double f = double(size.width()) / advice::layout::PageSize.width(), toPoints = 72.0 / dpi;
    const QRect r = advice::layout::guidance::DiagnosisArea.rect;
    const QRectF box(QPointF((pageRect.left() + r.left() * f) * toPoints, (pageRect.top() + r.top() * f) * toPoints),
                     QPointF((pageRect.left() + (r.right() + 1) * f) * toPoints,
                             (pageRect.top() + (r.bottom() + 1) * f) * toPoints));
    const QVector<Word> words = diagnosisWords(page, diagnosis, box.top(), box.bottom());
    if (words.isEmpty())
        *faults << QStringLiteral("no diagnosis on the page: ") + formtest::texts(page).join(QLatin1Char(' '));
    QString printed;
    for (const Word &w : words)
        printed += w.text;
    *faults << outside(words, box);
    return printed;
}

// The weekly menu printed through its print on a printer of `dpi`, every
// meal of the week the foods named by `foods` in pieces of six characters:
// on the first page each meal's line ends on its guide line (the foods that
// fit whole, and the page the meal goes on to).
void PrintedFit::menuRow(int dpi, const QString &foods)
{
    advice::WeeklyMenuPage page;
    advice::menu::Meal meal;
    for (int i = 0; i < foods.size(); i += 6) {
        meal.names << foods.mid(i, 6);
        meal.weights << QStringLiteral("100");
    }
    page.meals = QVector<advice::menu::Meal>(advice::menu::Slots, meal);
    page.doctor = QStringLiteral("Lin");
    page.date = QStringLiteral("2024-06-15");
    DesktopPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    QCOMPARE(advice::printWeeklyMenu(page, m_dir->filePath(QStringLiteral("no-background.jpg")), nullptr),
             advice::PrintOutcome::Printed);
    const QVector<Page> pages = formtest::pdfWords(pdf());
    QVERIFY(!pages.isEmpty());

    using namespace advice::layout::weeklymenu;
    const QSize size = advice::layout::PageSize.scaled(printers.pageRect.size().toSize(), Qt::KeepAspectRatio);
    const double f = double(size.width()) / advice::layout::PageSize.width(), toPoints = 72.0 / printers.resolution;
    const auto x = [&](double units) { return (printers.pageRect.left() + units * f) * toPoints; };
    const auto y = [&](double units) { return (printers.pageRect.top() + units * f) * toPoints; };
    QStringList faults;
    int lines = 0;
    for (const Word &w : pages[0]) {
        const double middle = w.box.center().y();
        if (w.box.left() < x(MealX) - 1 || middle < y(MealY[0][0] - 20) || middle > y(MealY[6][3] + 5))
            continue;
        ++lines;
        if (w.box.right() > x(MealRight) + 0.3)
            faults << describe(w) + QStringLiteral(" passes the guide line at %1").arg(x(MealRight), 0, 'f', 2);
    }
    QVERIFY(lines >= advice::menu::Slots);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void PrintedFit::windowsSayWhenThePaperCutsIt_data()
{
    QTest::addColumn<QString>("window"); // "report sheet", "report form", "diet"
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("said"); // at the save and at the print; empty: nothing
    const QString cut = QStringLiteral("诊断太长，纸上只印得下其中一部分，其余以“…”截去。");
    for (const char *window : {"report sheet", "report form", "diet"})
        for (int dpi : {96, 144})
            for (int length : {20, 600})
                QTest::addRow("%s %d dpi %d characters", window, dpi, length)
                    << QString::fromLatin1(window) << Chinese << QString() << dpi << length
                    << (length > 110 ? cut : QString());
    // The sheets and forms print the diagnosis on Chinese reports alone;
    // the guidance page in every language.
    const struct
    {
        const char *language, *qm, *said;
    } languages[] = {{"English", "tarnwick_en_CN.qm",
                      "The diagnosis is too long for its box: the paper shows only part of it, cut with “…”."},
                     {"português", "tarnwick_pt_CN.qm",
                      "O diagnóstico é longo demais para o seu espaço: o papel mostra só uma parte dele, cortada com “…”."}};
    for (const auto &l : languages) {
        for (const char *window : {"report sheet", "report form"})
            QTest::addRow("%s %s 120 dpi 600 characters", window, l.language)
                << QString::fromLatin1(window) << QString::fromUtf8(l.language) << QString::fromLatin1(l.qm) << 120
                << 600 << QString();
        QTest::addRow("diet %s 120 dpi 600 characters", l.language)
            << QStringLiteral("diet") << QString::fromUtf8(l.language) << QString::fromLatin1(l.qm) << 120 << 600
            << QString::fromUtf8(l.said);
    }
}

// The operator types a diagnosis, saves it, then prints: a diagnosis the
// paper has room for is saved and printed without a word; one it cuts is
// said to be shown only in part, at the save and at the print, in the
// program's language.
void PrintedFit::windowsSayWhenThePaperCutsIt()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    QFETCH(QString, qm);
    QFETCH(int, dpi);
    QFETCH(int, length);
    QFETCH(QString, said);
    const QString diagnosis = diagnosisOf(length);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
        QCoreApplication::installTranslator(&translator);
    }
    global::language = language;
    QVERIFY(storeResultWith(QStringLiteral("体脂率正常。")));
    global::resultInFocus().setTestID(TestID);
    DesktopPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    const QStringList shown = said.isEmpty() ? QStringList() : QStringList{said};
    // The diagnosis stored, then printed: each says the same of the cut.
    const auto storeAndPrint = [&](QPlainTextEdit *edit, QAbstractButton *store, QAbstractButton *print) {
        edit->setPlainText(diagnosis);
        store->click();
        QCOMPARE(m_notifier->texts(), shown);
        m_notifier->clear();
        print->click();
        QCOMPARE(m_notifier->texts(), shown);
        QCOMPARE(printers.jobs(), 1);
    };

    if (window == QLatin1String("diet")) {
        global::dpiVal = dpi / 96.0;
        foodAdvice dialog(1, Uid);
        QCOMPARE(dialog.TestID, TestID);
        storeAndPrint(dialog.diagnosisEdit, dialog.saveDiagnosisButton, dialog.printReportButton);
        return;
    }
    global::printMode = window == QLatin1String("report sheet") ? QStringLiteral("0") : QStringLiteral("1");
    reportdlg::setFormPrinter([](QWidget *, const QStringList &testIDs) { printOnChosenForm(testIDs, Uid); });
    reportdlg dlg;
    storeAndPrint(dlg.diagnosisEdit, dlg.saveDiagnosisButton, dlg.printButton);
}

void PrintedFit::trailingLineBreaksAreNoText_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("ending");
    const struct
    {
        const char *paper, *sheet;
    } papers[] = {{"form", "BCA-K1"},  {"form", "BCA-K2"},  {"form", "BCA-M1"},  {"form", "BCA-M1军人版"},
                  {"sheet", "BCA-M1"}, {"sheet", "BCA-K1"}, {"sheet", "BCA-K2"}, {"sheet", "少年儿童报告"},
                  {"guidance", ""}};
    const struct
    {
        const char *name, *text;
    } endings[] = {{"1 line break", "\n"},
                   {"2 line breaks", "\n\n"},
                   {"3 line breaks", "\n\n\n"},
                   {"4 line breaks", "\n\n\n\n"},
                   {"2 Windows line breaks", "\r\n\r\n"},
                   {"a last line of blanks", "\n \u3000\n"}};
    for (const auto &p : papers)
        for (int dpi : {96, 192})
            for (int length : {20, 54})
                for (const auto &e : endings)
                    QTest::addRow("%s %s %d dpi %d characters, %s", p.paper, p.sheet, dpi, length, e.name)
                        << QString::fromLatin1(p.paper) << QString::fromUtf8(p.sheet) << dpi << length
                        << QString::fromUtf8(e.text);
}

// A diagnosis typed with line breaks after its last character: the breaks
// are no text that must fit. The program's verdict is that of the
// characters alone (a diagnosis of 20 characters is whole on every paper),
// and the paper shows every character and no "…".
void PrintedFit::trailingLineBreaksAreNoText()
{
    QFETCH(QString, paper);
    QFETCH(QString, sheet);
    QFETCH(int, dpi);
    QFETCH(int, length);
    QFETCH(QString, ending);
    const QString text = diagnosisOf(length);
    const QString diagnosis = text + ending;
    const auto showsWhole = [&](const QString &d) {
        if (paper == QLatin1String("form"))
            return formprint::formShowsWholeDiagnosis(sheet, Chinese, 12, dpi, d);
        if (paper == QLatin1String("sheet"))
            return report::sheetShowsWholeDiagnosis(sheet, Chinese, QStringLiteral("12"), d);
        return advice::guidanceShowsWholeDiagnosis(guidancePageOf(dpi, d), 96);
    };
    QCOMPARE(showsWhole(diagnosis), showsWhole(text));
    if (length == 20)
        QVERIFY(showsWhole(diagnosis));
    if (paper == QLatin1String("form")) {
        formRow(sheet, dpi, diagnosis);
    } else if (paper == QLatin1String("guidance")) {
        guidanceRow(dpi, diagnosis);
    } else {
        sheetRow(sheet, dpi, diagnosis);
        // A window on a scaled desktop too shows one line whole.
        QStringList faults;
        if (length == 20)
            QCOMPARE(sheetPrinted(sheet, dpi, &faults), text);
    }
}

void PrintedFit::everyPrintOfAReportSaysWhenThePaperCutsIt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("breaks"); // line breaks typed after the diagnosis
    const struct
    {
        int length, breaks;
    } diagnoses[] = {{20, 0}, {20, 1}, {20, 2}, {20, 3}, {20, 4}, {54, 0}, {54, 2}, {600, 0}, {600, 2}};
    for (const char *path : PrintPaths)
        for (const auto &d : diagnoses)
            QTest::addRow("%s, %d characters, %d line breaks", path, d.length, d.breaks)
                << QString::fromLatin1(path) << d.length << d.breaks;
}

// Every path that prints or saves one report, with the diagnosis whole, cut
// and ending in line breaks: the page is read back (the form's and the
// guidance page's PDF; the sheet's picture drawn on a recording device, as
// it is printed and saved), and the operator hears the report window's
// "too long" message exactly when that page cuts the diagnosis, once (a
// batch: one message naming the TestIDs whose diagnosis is cut).
void PrintedFit::everyPrintOfAReportSaysWhenThePaperCutsIt()
{
    QFETCH(QString, path);
    QFETCH(int, length);
    QFETCH(int, breaks);
    const QString text = diagnosisOf(length);
    const QString diagnosis = text + QString(breaks, QLatin1Char('\n'));
    const bool batch = path.startsWith(QLatin1String("batch"));
    const bool form = path.endsWith(QLatin1String(", form")) || path.startsWith(QLatin1String("position editor"));
    const bool guidance = path.startsWith(QLatin1String("diet"));
    const bool file = path.endsWith(QLatin1String("JPEG")) || path.endsWith(QLatin1String("PDF"));
    const QString form_ = QStringLiteral("BCA-M1");
    QVERIFY(storeResultWith(diagnosis));
    if (batch) {
        // A second result in the batch, of another person, without a diagnosis.
        evaluation::ResultValues other = completeResult(QStringLiteral("20240615110000"), QStringLiteral("P8"));
        other.Diagnosis.clear();
        QVERIFY(insertPerson(QStringLiteral("P8"), other.Name, QStringLiteral("女"), 1990, 1, 10, 165.0));
        QVERIFY(insertResult(other));
    }
    QVERIFY(chooseSheet(form_));
    global::presetSheet = form_;
    global::printMode = form ? QStringLiteral("1") : QStringLiteral("0");
    global::dpiVal = 1.0;
    global::resultInFocus().setTestID(TestID);
    reportdlg::setFormPrinter([](QWidget *, const QStringList &testIDs) { printOnChosenForm(testIDs); });
    const int dpi = 96;
    DesktopPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    ScriptedFileDialogs files;
    const QString saved = m_dir->filePath(path.endsWith(QLatin1String("JPEG")) ? QStringLiteral("report.jpg")
                                                                               : QStringLiteral("report.pdf"));
    files.answers << saved;

    int chosen = 0;
    printBy(path, [this] { m_notifier->clear(); }, &chosen);
    if (batch)
        QCOMPARE(chosen, 2);
    if (file)
        QVERIFY(QFileInfo(saved).size() > 0);
    else
        QCOMPARE(printers.jobs(), 1);

    // The page as printed or saved, and the program's verdict on it.
    QStringList faults;
    QString printed;
    bool whole = true;
    if (form) {
        const QVector<Page> pages = formtest::pdfWords(pdf());
        QCOMPARE(pages.size(), batch ? 2 : 1);
        // The page of the result with the diagnosis.
        for (const Page &page : pages) {
            QStringList pageFaults;
            const QString onPage = formPrinted(page, form_, dpi, diagnosis, &pageFaults);
            if (onPage.size() > printed.size()) {
                printed = onPage;
                faults = pageFaults;
            }
        }
        whole = formprint::formShowsWholeDiagnosis(form_, Chinese, 12, dpi, diagnosis);
    } else if (guidance) {
        const QVector<Page> pages = formtest::pdfWords(pdf());
        QCOMPARE(pages.size(), 1);
        printed = guidancePrinted(pages[0], printers.pageRect, printers.resolution, diagnosis, &faults);
        whole = advice::guidanceShowsWholeDiagnosis(guidancePageOf(dpi, diagnosis), printers.resolution);
    } else {
        printed = sheetPrinted(form_, dpi, &faults);
        whole = report::sheetShowsWholeDiagnosis(form_, Chinese, QStringLiteral("12"), diagnosis);
    }
    const QString verdict = verdictFault(printed, diagnosis, whole);
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Twenty characters fit every box, whatever breaks follow; 600 none.
    QCOMPARE(whole, length == 20 ? true : length == 600 ? false : whole);

    QStringList said;
    if (file)
        said << QStringLiteral("保存完毕");
    if (!whole)
        said << (batch ? QStringLiteral("以下报告的诊断太长，纸上只印得下其中一部分，其余以“…”截去（共 1 份）：\n") + TestID
                       : QStringLiteral("诊断太长，纸上只印得下其中一部分，其余以“…”截去。"));
    QCOMPARE(m_notifier->texts(), said);
}

namespace {

// Records each message with whether the page had gone out when it was
// shown: the file it was printed or saved into was there.
class PageWatcher : public RecordingNotifier
{
public:
    explicit PageWatcher(QString out) : m_out(std::move(out)) {}
    int show(QWidget *parent, const Message &message) override
    {
        pageOut << (QFileInfo(m_out).size() > 0);
        return RecordingNotifier::show(parent, message);
    }
    QList<bool> pageOut;

private:
    QString m_out;
};

// Printers that the operator dismisses: the print dialog is cancelled.
class DismissedPrinters : public DesktopPdfPrinters
{
public:
    using DesktopPdfPrinters::DesktopPdfPrinters;
    bool choose(QPrinter *, QWidget *) override { return false; }
};

} // namespace

void PrintedFit::theCutIsToldOnlyAfterThePageWentOut_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("outcome"); // "cancelled", "printer cannot start", "printed"
    for (const char *path : PrintPaths)
        for (const char *outcome : {"cancelled", "printer cannot start", "printed"})
            QTest::addRow("%s, %s", path, outcome) << QString::fromLatin1(path) << QString::fromLatin1(outcome);
}

// Every path that prints or saves a report whose diagnosis the paper cuts:
// the operator hears of the cut once the page went out (the file it went
// into is there when the message shows), never when the print dialog was
// cancelled or the printer could not start.
void PrintedFit::theCutIsToldOnlyAfterThePageWentOut()
{
    QFETCH(QString, path);
    QFETCH(QString, outcome);
    const bool form = path.endsWith(QLatin1String(", form")) || path.startsWith(QLatin1String("position editor"));
    const bool file = path.endsWith(QLatin1String("JPEG")) || path.endsWith(QLatin1String("PDF"));
    QVERIFY(storeResultWith(diagnosisOf(600)));
    QVERIFY(chooseSheet(QStringLiteral("BCA-M1")));
    global::printMode = form ? QStringLiteral("1") : QStringLiteral("0");
    global::dpiVal = 1.0;
    global::resultInFocus().setTestID(TestID);
    reportdlg::setFormPrinter([](QWidget *, const QStringList &testIDs) { printOnChosenForm(testIDs); });
    // Where the page goes; a printer that cannot start prints into a
    // folder that is not there.
    const QString out = outcome == QLatin1String("printer cannot start")
                            ? m_dir->filePath(QStringLiteral("gone/page.pdf"))
                            : m_dir->filePath(path.endsWith(QLatin1String("JPEG")) ? QStringLiteral("page.jpg")
                                                                                    : QStringLiteral("page.pdf"));
    std::unique_ptr<DesktopPdfPrinters> printers =
        outcome == QLatin1String("cancelled") ? std::make_unique<DismissedPrinters>(out, 96)
                                              : std::make_unique<DesktopPdfPrinters>(out, 96);
    PrinterProvider::setInstance(printers.get());
    ScriptedFileDialogs files;
    files.answers << (outcome == QLatin1String("cancelled") ? QString() : out);
    PageWatcher watcher(out);

    printBy(path, [&watcher] { watcher.clear(); });
    const bool printed = outcome == QLatin1String("printed");
    QCOMPARE(QFileInfo(out).size() > 0, printed);
    // The messages since the click, and whether the page was out at each.
    const int first = watcher.pageOut.size() - watcher.messages.size();
    QStringList cutTold;
    for (int i = 0; i < watcher.messages.size(); ++i) {
        const Notifier::Message &m = watcher.messages.at(i);
        if (!m.text.contains(QStringLiteral("诊断太长")))
            continue;
        cutTold << m.text;
        QVERIFY2(watcher.pageOut.at(first + i), "the cut was told before the page went out");
    }
    QCOMPARE(cutTold.size(), printed ? 1 : 0);
    if (outcome == QLatin1String("printer cannot start")) {
        // Told why instead.
        QVERIFY2(!watcher.messages.isEmpty() && watcher.messages.last().kind == Notifier::Kind::Warning,
                 qPrintable(watcher.texts().join(QLatin1Char('\n'))));
    }
    if (file && printed)
        QVERIFY(watcher.texts().contains(QStringLiteral("保存完毕")));
}

QTEST_MAIN(PrintedFit)
#include "tst_formprint_fit.moc"
