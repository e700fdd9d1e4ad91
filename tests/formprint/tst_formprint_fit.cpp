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
// shows the whole diagnosis is what the paper shows. The report window and
// the diet dialog say, when a diagnosis too long for the paper is saved or
// printed, that the paper shows only part of it.

#include "advicelayout.h"
#include "advicesheets.h"
#include "menupages.h"
#include "weekmenu.h"
#include "adviceprint.h"
#include "clock.h"
#include "foodadvice.h"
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

// Printers at the screen resolution of a desktop of `dpi` dots per inch,
// printing into one PDF file.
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

// Whether `printed` is `diagnosis` whole (`whole`), or else its start cut
// with "…"; a fault otherwise.
QString verdictFault(const QString &printed, const QString &diagnosis, bool whole)
{
    if (whole && printed == diagnosis)
        return {};
    if (!whole && printed.endsWith(QChar(0x2026)) && printed.size() > 1 && diagnosis.startsWith(printed.chopped(1)))
        return {};
    return QStringLiteral("printed \"%1\" where the program says the paper shows %2 of \"%3\"")
        .arg(printed, whole ? QStringLiteral("all") : QStringLiteral("a part"), diagnosis);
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

private:
    QString pdf() const { return m_dir->filePath(QStringLiteral("page.pdf")); }
    void formRow(const QString &form, int dpi, const QString &diagnosis);
    void sheetRow(const QString &sheet, int dpi, const QString &diagnosis);
    void guidanceRow(int dpi, const QString &diagnosis);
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

    report::textfit::TextArea area{};
    QVERIFY(formprint::diagnosisArea(formprint::civilSheetTag(form), &area));
    const double scale = dpi / 96.0, toPoints = 72.0 / printers.resolution;
    const auto px = [scale](int units) { return double(int(units * scale)); };
    const QRectF box(QPointF(px(area.rect.left()) * toPoints, px(area.rect.top()) * toPoints),
                     QPointF((px(area.rect.right()) + 1) * toPoints, (px(area.rect.bottom()) + 1) * toPoints));
    const QVector<Word> words = diagnosisWords(pages[0], diagnosis, box.top(), box.bottom());
    QVERIFY2(!words.isEmpty(), qPrintable(formtest::texts(pages[0]).join(QLatin1Char(' '))));
    QString printed;
    for (const Word &w : words)
        printed += w.text;
    QStringList faults = outside(words, box);
    const bool whole = formprint::formShowsWholeDiagnosis(form, Chinese, 12, dpi, diagnosis);
    const QString verdict = verdictFault(printed, diagnosis, whole);
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The sheet drawn from the stored result as the report window draws it on a
// desktop of `dpi` (its fonts divided by the desktop's scale); at 96 dpi
// the picture that is printed.
void PrintedFit::sheetRow(const QString &sheet, int dpi, const QString &diagnosis)
{
    const bool child = sheet == report::kidSheetTag();
    QVERIFY(storeResultWith(diagnosis, child));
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
    QCOMPARE(drawn.sheetTag, sheet);

    const report::layout::TextArea area = sheet == QLatin1String("BCA-M1")   ? report::layout::m1::DiagnosisArea
                                          : sheet == QLatin1String("BCA-K1") ? report::layout::k1::DiagnosisArea
                                          : sheet == QLatin1String("BCA-K2") ? report::layout::k2::DiagnosisArea
                                                                              : report::layout::kid::DiagnosisArea;
    const QRectF box(area.rect);
    QString printed;
    QStringList faults;
    for (const RecordingDevice::Text &t : device.texts()) {
        if (!box.contains(t.at))
            continue;
        printed += t.text;
        const QRectF ink = tightInkOf(device, t);
        if (!box.contains(ink))
            faults << describeText(device, t) + QStringLiteral(" leaves its box ") + describeBox(box);
    }
    // The picture (96 dpi) is what the verdict is about; on a scaled
    // desktop the window shows the same lines or fewer.
    const bool whole = dpi == 96 ? report::sheetShowsWholeDiagnosis(sheet, Chinese, QStringLiteral("12"), diagnosis)
                                 : printed == diagnosis;
    const QString verdict = verdictFault(printed, diagnosis, whole);
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The guidance page printed through its print from a desktop of `dpi`.
void PrintedFit::guidanceRow(int dpi, const QString &diagnosis)
{
    advice::GuidancePage page;
    page.name = QStringLiteral("Lin");
    page.sex = QStringLiteral("男");
    page.date = QStringLiteral("2024-06-15");
    page.basalKcal = 1650;
    page.activityKcal = 300;
    page.diagnosis = diagnosis;
    DesktopPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    QCOMPARE(advice::printGuidance(page, m_dir->filePath(QStringLiteral("no-background.jpg")), nullptr),
             advice::PrintOutcome::Printed);
    const QVector<Page> pages = formtest::pdfWords(pdf());
    QCOMPARE(pages.size(), 1);

    // The page's pixels mapped onto the printable area as large as they fit.
    const QSize size = advice::layout::PageSize.scaled(printers.pageRect.size().toSize(), Qt::KeepAspectRatio);
    const double f = double(size.width()) / advice::layout::PageSize.width(), toPoints = 72.0 / printers.resolution;
    const QRect r = advice::layout::guidance::DiagnosisArea.rect;
    const QRectF box(QPointF((printers.pageRect.left() + r.left() * f) * toPoints,
                             (printers.pageRect.top() + r.top() * f) * toPoints),
                     QPointF((printers.pageRect.left() + (r.right() + 1) * f) * toPoints,
                             (printers.pageRect.top() + (r.bottom() + 1) * f) * toPoints));
    const QVector<Word> words = diagnosisWords(pages[0], diagnosis, box.top(), box.bottom());
    QVERIFY2(!words.isEmpty(), qPrintable(formtest::texts(pages[0]).join(QLatin1Char(' '))));
    QString printed;
    for (const Word &w : words)
        printed += w.text;
    QStringList faults = outside(words, box);
    const QString verdict = verdictFault(printed, diagnosis, advice::guidanceShowsWholeDiagnosis(page, printers.resolution));
    if (!verdict.isEmpty())
        faults << verdict;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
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

QTEST_MAIN(PrintedFit)
#include "tst_formprint_fit.moc"
