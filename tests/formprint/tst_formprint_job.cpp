// Whole form print jobs into PDF files, as the operator starts them: the
// pages, where the identity line lands on the paper (measured with
// pdftotext -bbox and on a picture from pdftoppm), and what is kept when the
// dialog is cancelled or the printer cannot start.

#include "formprinter.h"
#include "clock.h"
#include "formresult.h"
#include "pdfwords.h"
#include "positionset.h"
#include "global.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "reportfixture.h"
#include "testenv.h"
#include "resultinfocus.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <utility>

namespace {

const QString A = QStringLiteral("20240102090000");
const QString B = QStringLiteral("20240103090000");
const QString C = QStringLiteral("20240104090000");

using formtest::Page;
using formtest::Word;
using formtest::pdfWords;
using formtest::texts;

// Page `page` (from 1) as a grey picture at `dpi`, through pdftoppm.
QImage pdfPicture(const QString &pdf, int page, const QString &folder, int dpi = 96)
{
    const QString prefix = folder + QStringLiteral("/page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (!finishProcess(p, 30000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The smallest rectangle around every dark pixel.
QRect inkBox(const QImage &picture)
{
    QRect box;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Prints into a PDF file at a set resolution, as a printer at the screen
// resolution of a scaled desktop does.
// The first and last column of the first dark run along row `y` of the
// grey `picture` (a bar; what follows a gap, as its value, is not part of
// it); -1 and -1 when the row has no dark pixel.
std::pair<int, int> darkRun(const QImage &picture, int y)
{
    const uchar *line = picture.constScanLine(y);
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (line[x] >= 128)
            continue;
        if (first < 0)
            first = x;
        else if (x != last + 1)
            break;
        last = x;
    }
    return {first, last};
}

class ScaledPdfPrinters : public PdfPrinterProvider
{
public:
    ScaledPdfPrinters(const QString &path, int dpi) : PdfPrinterProvider(path), m_dpi(dpi) {}
    bool choose(QPrinter *printer, QWidget *parent) override
    {
        const bool chosen = PdfPrinterProvider::choose(printer, parent);
        printer->setResolution(m_dpi);
        return chosen;
    }

private:
    int m_dpi;
};

class CancellingPrinters : public PrinterProvider
{
public:
    bool choose(QPrinter *, QWidget *) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

bool store(const QString &testID, const QString &uid, const QString &name, const QString &device = QString())
{
    evaluation::ResultValues r = sampleResult(testID, uid);
    r.Name = name;
    r.DeviceType = device;
    r.Diagnosis.clear(); // the diagnosis has no switch
    return insertResult(r);
}

// Switches every item of every form off but `on`, so a page's words and
// ink are those of the items looked at.
bool onlyItems(const QStringList &on)
{
    for (const QString &flag : formprint::PositionSet::flagColumns()) {
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE Print SET %1 = ?").arg(flag)); // a column name of the program
        q.addBindValue(on.contains(flag) ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (!q.exec())
            return false;
    }
    return true;
}

bool chooseSheet(const QString &selected)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE Report SET Selected = ?"));
    q.addBindValue(selected);
    return q.exec();
}

} // namespace

class FormPrintJob : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void identityOnThePaper_data();
    void identityOnThePaper();
    void sheetChoice_data();
    void sheetChoice();
    void barOnThePaper_data();
    void barOnThePaper();
    void formsOnThePaper_data();
    void formsOnThePaper();
    void waterFormEdemaBar_data();
    void waterFormEdemaBar();
    void switchedOff();
    void wholeSheets_data();
    void wholeSheets();
    void cancelledDialogKeepsTheList();
    void printerThatCannotStartKeepsTheList();
    void reportDialogHandsOver();

private:
    QString pdf() const { return m_dir->filePath(QStringLiteral("form.pdf")); }

    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<RecordingNotifier> m_notifier;
    std::unique_ptr<FixedClock> m_clock;
};

void FormPrintJob::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    // The year of the results: their forms ask nothing about the age.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2024, 6, 20), QTime(10, 0)));
    Clock::setInstance(m_clock.get());
    global::resetToDefaults();
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    global::resultInFocus().setTestID(QStringLiteral("0"));
    m_notifier = std::make_unique<RecordingNotifier>();
    QVERIFY(onlyItems({QStringLiteral("IDPrint")}));
    QVERIFY(store(A, QStringLiteral("1001"), QStringLiteral("Lin")));
    QVERIFY(store(B, QStringLiteral("1002"), QStringLiteral("Wu")));
    QVERIFY(store(C, QStringLiteral("1003"), QStringLiteral("Ma")));
}

void FormPrintJob::cleanup()
{
    PrinterProvider::setInstance(nullptr);
    reportdlg::setFormPrinter({});
    Clock::setInstance(nullptr);
    m_clock.reset();
    m_notifier.reset();
    closeDefaultDatabase();
    m_dir.reset();
}

void FormPrintJob::pages_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QStringList>("identities"); // one per page
    const QString p = QStringLiteral("1001");
    QTest::newRow("three results") << QStringList{A, B, C} << p << QStringList{"1001/Lin", "1002/Wu", "1003/Ma"};
    QTest::newRow("one twice") << QStringList{A, B, A} << p << QStringList{"1001/Lin", "1002/Wu", "1001/Lin"};
    QTest::newRow("one") << QStringList{B} << p << QStringList{"1002/Wu"};
    QTest::newRow("0: the person's last result") << QStringList{"0"} << p << QStringList{"1001/Lin"};
    QTest::newRow("an unknown TestID: an empty page") << QStringList{"20990101000000"} << p << QStringList{"/"};
    QTest::newRow("a quote in the person number reads nothing else")
        << QStringList{"0"} << "x' OR UID <> '" << QStringList{"/"};
}

void FormPrintJob::pages()
{
    QFETCH(QStringList, list);
    QFETCH(QString, person);
    QFETCH(QStringList, identities);
    PdfPrinterProvider printers(pdf());
    PrinterProvider::setInstance(&printers);
    LogRecorder log;

    const bool printed = printOnChosenForm(list, person);

    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), identities.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(texts(pages[i]), QStringList{identities[i]});
    QVERIFY(printed);
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0")); // printing moves no focus
    QCOMPARE(log.lines().filter(QStringLiteral("At the end, printed:")).size(), 1);
    QCOMPARE(m_notifier->texts(), QStringList());
    QCOMPARE(printers.jobs(), 1);
}

void FormPrintJob::identityOnThePaper_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("scale 1.0") << 96;
    QTest::newRow("scale 1.25") << 120;
    QTest::newRow("scale 1.5") << 144;
}

void FormPrintJob::identityOnThePaper()
{
    QFETCH(int, dpi);
    ScaledPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    printOnChosenForm(QStringList{A});

    // The M1 form puts the identity at (105, 145) at 96 DPI: on the paper
    // 78.75 pt from the left, its baseline 108.75 pt from the top, whatever
    // the printer's resolution (cut to whole printer units first).
    const double scale = dpi / 96.0;
    const double x = int(105 * scale) * 72.0 / dpi;
    const double baseline = int(145 * scale) * 72.0 / dpi;
    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].size(), 1);
    const Word &w = pages[0][0];
    QCOMPARE(w.text, QStringLiteral("1001/Lin"));
    QVERIFY2(qAbs(w.box.left() - x) < 1.0, qPrintable(QString::number(w.box.left())));
    QVERIFY2(w.box.top() < baseline && baseline < w.box.bottom(), qPrintable(QString::number(w.box.top())));
    QVERIFY(baseline - w.box.top() > w.box.bottom() - baseline); // the baseline, not the top, at y

    // The ink on a 96 DPI picture of the page: right of x = 105, resting on
    // the baseline 145.
    const QImage picture = pdfPicture(pdf(), 1, m_dir->path());
    QVERIFY(!picture.isNull());
    const QRect ink = inkBox(picture);
    QVERIFY2(ink.left() >= 104 && ink.left() <= 108, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.bottom() >= 143 && ink.bottom() <= 146, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.top() > 125);
}

void FormPrintJob::sheetChoice_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("sheetTag");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QPoint>("identity"); // at 96 DPI
    // Row 0 holds IDX 300, IDY 400: only a sheet without a layout uses them.
    QTest::newRow("K2") << "BCA-K2" << "" << "BCA-K2" << QStringList() << QPoint(100, 145);
    QTest::newRow("military K4") << "BCA-K4军人版" << "" << "BCA-K4军人版" << QStringList() << QPoint(117, 148);
    QTest::newRow("automatic") << "自动识别" << "BCA-K3" << "BCA-K3" << QStringList() << QPoint(94, 138);
    QTest::newRow("default paper") << "默认报告纸" << "BCA-K1" << "BCA-K1" << QStringList() << QPoint(98, 138);
    QTest::newRow("unknown sheet: row 0 as stored")
        << "少年儿童报告" << "" << "少年儿童报告" << QStringList{"错误！未知报告纸"} << QPoint(300, 400);
}

void FormPrintJob::sheetChoice()
{
    QFETCH(QString, selected);
    QFETCH(QString, device);
    QFETCH(QString, sheetTag);
    QFETCH(QStringList, messages);
    QFETCH(QPoint, identity);
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE Print SET IDX = 300, IDY = 400 WHERE id = 0")));
    QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM Result")));
    QVERIFY(store(A, QStringLiteral("1001"), QStringLiteral("Lin"), device));
    QVERIFY(chooseSheet(selected));
    PdfPrinterProvider printers(pdf());
    PrinterProvider::setInstance(&printers);

    QCOMPARE(formprint::jobSheetFor(QStringList{A}, QStringLiteral("1001")), sheetTag);
    const bool printed = printOnChosenForm(QStringList{A});

    QCOMPARE(m_notifier->texts(), messages);
    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    // The K2 water block and the K3 fat bar have no switch of their own.
    const QStringList words = texts(pages[0]);
    QCOMPARE(words.count(QStringLiteral("1001/Lin")), 1);
    const QRectF box = pages[0][words.indexOf(QStringLiteral("1001/Lin"))].box;
    QVERIFY2(qAbs(box.left() - identity.x() * 0.75) < 1.0, qPrintable(QString::number(box.left())));
    QVERIFY(box.top() < identity.y() * 0.75 && identity.y() * 0.75 < box.bottom());
    QVERIFY(printed);
}

void FormPrintJob::barOnThePaper_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 DPI") << 96;
    QTest::newRow("144 DPI") << 144;
}

void FormPrintJob::barOnThePaper()
{
    // The weight bar of the M1 form for a weight in the middle of its range
    // (63 to 77 kg): BaseLine long, measured on a picture of the page at
    // the printer's resolution.
    QFETCH(int, dpi);
    QVERIFY(onlyItems({QStringLiteral("WeightLinePrint")}));
    ScaledPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    printOnChosenForm(QStringList{A});

    const double scale = dpi / 96.0;
    const int length = int(132 * scale);
    const double left = 86 * scale;
    const double top = 519 * scale;
    const QImage picture =
        pdfPicture(pdf(), 1, m_dir->path(), dpi).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!picture.isNull());
    // The dark run along the middle of the bar, from its left end.
    const int y = int(top + 3 * scale);
    const auto [first, last] = darkRun(picture, y);
    QVERIFY2(qAbs(first - left) <= 1.0, qPrintable(QString::number(first)));
    const int measured = last - first + 1;
    QVERIFY2(qAbs(measured - length) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(measured).arg(length)));
    // Nothing else of the bar block: one bar, its value to the right.
    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(texts(pages.value(0)), QStringList{"70"});
}

void FormPrintJob::formsOnThePaper_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("dpi");
    for (const char *sheet : {"BCA-K2", "水分报告", "BCA-M4"})
        for (int dpi : {96, 120, 144})
            QTest::addRow("%s at %d DPI", sheet, dpi) << QString::fromUtf8(sheet) << dpi;
}

// A built-in form (K2) and the two forms of stored positions (water, M4)
// printed at the resolutions of the usual desktop scales, measured with
// pdftotext -bbox: the identity and the fat range land on the same spot of
// the paper as at 96 DPI, and their texts are as wide (points are a size on
// paper, whatever the resolution).
void FormPrintJob::formsOnThePaper()
{
    QFETCH(QString, sheet);
    QFETCH(int, dpi);
    QVERIFY(chooseSheet(sheet));
    QVERIFY(onlyItems({QStringLiteral("IDPrint"), QStringLiteral("FatNormalPrint")}));
    // Where the identity and the fat range go at 96 DPI: the built-in K2
    // places, or the stored row of the water and M4 forms.
    QPointF id(100, 145), fatRange(158, 245);
    if (sheet != QLatin1String("BCA-K2")) {
        QSqlQuery row(QStringLiteral("SELECT IDX, IDY, FatNormalX, FatNormalY FROM Print WHERE id = 5"));
        QVERIFY(row.next());
        id = QPointF(row.value(0).toDouble(), row.value(1).toDouble());
        fatRange = QPointF(row.value(2).toDouble(), row.value(3).toDouble());
    }
    ScaledPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    printOnChosenForm(QStringList{A});

    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    // (The K2 water block and the water form's chart have no switch.)
    const QStringList words = texts(pages[0]);
    const int idIndex = words.indexOf(QStringLiteral("1001/Lin"));
    const int fatIndex = words.indexOf(QRegularExpression(QStringLiteral("^\\[[0-9.]+-[0-9.]+\\]$")));
    QVERIFY2(idIndex >= 0 && fatIndex >= 0, qPrintable(words.join(QLatin1Char(' '))));
    const QRectF identity = pages[0][idIndex].box;
    const QRectF range = pages[0][fatIndex].box;
    // Whole printer units, then points: within a unit of 96 DPI (0.75 pt).
    for (const auto &item : {std::make_pair(id, identity), std::make_pair(fatRange, range)}) {
        const QPointF atPoints = item.first * 0.75;
        QVERIFY2(qAbs(item.second.left() - atPoints.x()) < 1.0,
                 qPrintable(QStringLiteral("%1 against %2").arg(item.second.left()).arg(atPoints.x())));
        QVERIFY(item.second.top() < atPoints.y() && atPoints.y() < item.second.bottom());
    }
    // As wide and high as at 96 DPI, but for the rounding of a font's size
    // to whole pixels of the printer (a few percent; a size multiplied by
    // the resolution would be half as wide again at 144 DPI).
    ScaledPdfPrinters reference(m_dir->filePath(QStringLiteral("reference.pdf")), 96);
    PrinterProvider::setInstance(&reference);
    printOnChosenForm(QStringList{A});
    const QVector<Page> at96 = pdfWords(m_dir->filePath(QStringLiteral("reference.pdf")));
    QCOMPARE(texts(at96.value(0)), words);
    for (const auto &item : {std::make_pair(identity, at96[0][idIndex].box), std::make_pair(range, at96[0][fatIndex].box)}) {
        const QString sizes = QStringLiteral("%1 x %2 against %3 x %4")
                                  .arg(item.first.width())
                                  .arg(item.first.height())
                                  .arg(item.second.width())
                                  .arg(item.second.height());
        QVERIFY2(qAbs(item.first.width() / item.second.width() - 1) < 0.06, qPrintable(sizes));
        QVERIFY2(qAbs(item.first.height() / item.second.height() - 1) < 0.06, qPrintable(sizes));
    }
}

void FormPrintJob::waterFormEdemaBar_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 DPI") << 96;
    QTest::newRow("144 DPI") << 144;
}

// The edema bar of the water form with its shipped row: an edema of 0.33
// draws (0.33 - 0.275) x 3040 = 167 units at 96 DPI, well above the
// shortest bar, on the same spot of the paper at any resolution; its value
// after it.
void FormPrintJob::waterFormEdemaBar()
{
    QFETCH(int, dpi);
    QVERIFY(chooseSheet(QStringLiteral("水分报告")));
    QVERIFY(onlyItems({QStringLiteral("VFILinePrint")}));
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE Result SET Edema = 0.33")));
    ScaledPdfPrinters printers(pdf(), dpi);
    PrinterProvider::setInstance(&printers);
    printOnChosenForm(QStringList{A});

    QSqlQuery row(QStringLiteral("SELECT VFILineX, VFILineY FROM Print WHERE id = 5"));
    QVERIFY(row.next());
    const double scale = dpi / 96.0;
    const double left = row.value(0).toDouble() * scale;
    const double top = row.value(1).toDouble() * scale;
    const int length = int((0.33 - 0.275) * 3040 * scale);
    const QImage picture =
        pdfPicture(pdf(), 1, m_dir->path(), dpi).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!picture.isNull());
    const auto [first, last] = darkRun(picture, int(top + 3 * scale));
    QVERIFY2(qAbs(first - left) <= 1.0, qPrintable(QString::number(first)));
    QVERIFY2(qAbs(last - first + 1 - length) <= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(last - first + 1).arg(length)));
    QVERIFY(texts(pdfWords(pdf()).value(0)).contains(QStringLiteral("0.33"))); // (and the edema chart)
}

void FormPrintJob::switchedOff()
{
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE Print SET IDPrint = 'yes'")));
    PdfPrinterProvider printers(pdf());
    PrinterProvider::setInstance(&printers);
    LogRecorder log;
    printOnChosenForm(QStringList{A, B});
    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].isEmpty() && pages[1].isEmpty());
    QCOMPARE(log.lines().filter(QStringLiteral("不打印ID和姓名")).size(), 2);
}

void FormPrintJob::wholeSheets_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("messages");
    // Each form with its shipped switches: on M1 the segment water is off,
    // on K1 and K4 bone and water, on K2 muscle and bone, on K3 and the
    // water sheet every segment line.
    const QString asmi = QStringLiteral("四肢骨骼肌指数(ASMI):");
    const QString cn = QStringLiteral("简体中文");
    const QStringList none;
    QTest::newRow("M1") << "BCA-M1" << cn
                        << QStringList{"1001/Lin", asmi, "7.30", "正常范围[", "10.50", "20.00", "3.00", "0.30"}
                        << QStringList{"30.00"} << none;
    QTest::newRow("M1 English") << "BCA-M1" << "English" << QStringList{"1001/Lin", "ASMI", "7.30", "10.50"}
                                << QStringList{asmi} << none;
    QTest::newRow("K1") << "BCA-K1" << cn << QStringList{"1001/Lin", "20.00", asmi, "7.30", "10.50", "1.25"}
                        << QStringList{"3.00", "30.00"} << none;
    QTest::newRow("K2") << "BCA-K2" << cn << QStringList{"1001/Lin", "30.00", "4.00", "10.50"}
                        << QStringList{asmi, "7.30", "20.00", "3.00"} << none;
    QTest::newRow("K3") << "BCA-K3" << cn << QStringList{"1001/Lin"} << QStringList{asmi, "10.50", "20.00"} << none;
    QTest::newRow("K3 English") << "BCA-K3" << "English" << QStringList{"1001/Lin"}
                                << QStringList{"ASMI", "10.50"} << none;
    QTest::newRow("K4") << "BCA-K4" << cn << QStringList{"1001/Lin", "20.00", asmi, "7.30", "10.50"}
                        << QStringList{"3.00", "30.00"} << none;
    QTest::newRow("water") << "水分报告" << cn << QStringList{"1001/Lin", "0.330", "0.000"}
                           << QStringList{asmi, "10.50"} << none;
    QTest::newRow("unknown: row 0, four lines, no ASMI")
        << "少年儿童报告" << cn << QStringList{"1001/Lin", "10.50", "20.00", "3.00"} << QStringList{asmi, "7.30"}
        << QStringList{"错误！未知报告纸"};
}

void FormPrintJob::wholeSheets()
{
    QFETCH(QString, selected);
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, messages);
    // The shipped switches and positions of every form, as a new user has them.
    QVERIFY(openFreshDefaultDatabase());
    evaluation::ResultValues r = sampleResult(A, QStringLiteral("1001"));
    r.Name = QStringLiteral("Lin");
    r.segment[storage::TR] = {10.5, 20.0, 3.0, 30.0, 0, 0.32, 0, 0};
    r.segment[storage::RA] = {1.25, 2.5, 0.3, 4.0, 0, 0.33, 0, 0};
    r.ASMI = 7.3;
    r.hasASMI = true;
    QVERIFY(insertResult(r));
    QVERIFY(chooseSheet(selected));
    global::language = language;
    PdfPrinterProvider printers(pdf());
    PrinterProvider::setInstance(&printers);

    printOnChosenForm(QStringList{A});

    QCOMPARE(m_notifier->texts(), messages);
    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    const QStringList words = texts(pages[0]);
    for (const QString &word : present)
        QVERIFY2(words.contains(word), qPrintable(word + QStringLiteral(" missing from ") + words.join(' ')));
    for (const QString &word : absent)
        QVERIFY2(!words.contains(word), qPrintable(word));
    // The page as a picture has ink on it.
    const QImage picture = pdfPicture(pdf(), 1, m_dir->path());
    QVERIFY(!picture.isNull());
    QVERIFY(inkBox(picture).isValid());
}

void FormPrintJob::cancelledDialogKeepsTheList()
{
    CancellingPrinters printers;
    PrinterProvider::setInstance(&printers);
    global::resultInFocus().setTestID(C);
    const bool printed = printOnChosenForm(QStringList{A, B});
    QCOMPARE(printers.asked, 1);
    QVERIFY(!printed);
    QCOMPARE(global::resultInFocus().testID(), C);
    QCOMPARE(m_notifier->texts(), QStringList()); // not an error
}

void FormPrintJob::printerThatCannotStartKeepsTheList()
{
    // Printing to a file that cannot be made.
    PdfPrinterProvider printers(m_dir->filePath(QStringLiteral("missing/folder/form.pdf")));
    PrinterProvider::setInstance(&printers);
    global::resultInFocus().setTestID(C);
    const bool printed = printOnChosenForm(QStringList{A, B});
    QVERIFY(!printed);
    QCOMPARE(global::resultInFocus().testID(), C);
    QCOMPARE(m_notifier->texts(),
             QStringList{QStringLiteral("打印机无法开始打印。\n文件夹%1不存在")
                             .arg(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("missing/folder"))))});
}

void FormPrintJob::reportDialogHandsOver()
{
    // As the program wires it: a print mode other than "0" hands the
    // result in focus to a new form print job.
    reportdlg::setFormPrinter([](QWidget *, const QStringList &testIDs) { printOnChosenForm(testIDs); });
    PdfPrinterProvider printers(pdf());
    PrinterProvider::setInstance(&printers);
    global::printMode = QStringLiteral("1");
    global::resultInFocus().setTestID(B);
    reportdlg dlg;
    dlg.printReport2();
    const QVector<Page> pages = pdfWords(pdf());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(texts(pages[0]), QStringList{"1002/Wu"});
    QCOMPARE(global::resultInFocus().testID(), B);
}

QTEST_MAIN(FormPrintJob)
#include "tst_formprint_job.moc"
