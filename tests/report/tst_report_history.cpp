// The history charts of a person: which results make up the ten columns
// (0, 1 and 14 results, a repeated TestID, rows stored out of time order,
// the percentage chart's ten-hour rule at its edges), what is drawn where,
// and that a person number never changes what the query reads.

#include "historychart.h"
#include "recordingdevice.h"
#include "reportpainter.h"
#include "sheetfixture.h"
#include "testenv.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace report;

Q_DECLARE_METATYPE(report::HistoryRow)
Q_DECLARE_METATYPE(QVector<report::HistoryRow>)

namespace {

HistoryRow row(const char *testID, double weight = 60, double water = 36, double fat = 12, double protein = 10,
               double muscle = 40)
{
    return HistoryRow{QString::fromLatin1(testID), weight, water, fat, protein, muscle};
}

// Results of person `uid` with only what the charts read.
bool storeRows(const QString &uid, const QVector<HistoryRow> &rows)
{
    QSqlQuery q;
    if (!q.prepare(QStringLiteral(
            "INSERT INTO Result (TestID, UID, Weight, Water, Fat, Protein, Muscle) VALUES (?, ?, ?, ?, ?, ?, ?)")))
        return false;
    for (const HistoryRow &r : rows) {
        for (const QVariant &v : {QVariant(r.testID), QVariant(uid), QVariant(r.weight), QVariant(r.water),
                                  QVariant(r.fat), QVariant(r.protein), QVariant(r.muscle)})
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning() << q.lastError().text();
            return false;
        }
    }
    return true;
}

std::unique_ptr<RecordingDevice> drawChart(const QString &person, const QString &language = QStringLiteral("简体中文"),
                                           double dpiVal = 1.0, bool percentage = false)
{
    auto dev = std::make_unique<RecordingDevice>();
    ReportData d;
    d.Name = QStringLiteral("Lin");
    d.History = readHistory(person); // read with the report, before any drawing
    SheetContext ctx;
    ctx.sheet = Sheet::LineChart;
    ctx.sheetTag = lineChartTag();
    ctx.language = language;
    ctx.currentPerson = person;
    ctx.dpiVal = dpiVal;
    ctx.baseFontSize = 12;
    ctx.smallFontSize = 10;
    QPainter painter(dev.get());
    if (percentage)
        drawPercentageChart(&painter, d, ctx);
    else
        drawHistoryChart(&painter, d, ctx);
    return dev;
}

} // namespace

class ReportHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void window_data();
    void window();
    void percentageRule_data();
    void percentageRule();
    void readInTimeOrder();
    void aQuoteReadsNothingElse();
    void noResults();
    void oneResult();
    void fourteenResults();
    void positions_data();
    void positions();
    void idLine_data();
    void idLine();
    void percentageChartDrawsTitleAndPerson();
    void heavyWeightsFollowTheScale();
    void closeValuesStandApart();
    void rowsKeepTheirOrder();
    void valuesStayAboveTheAxis_data();
    void valuesStayAboveTheAxis();
    void bodyFatBeyondItsBox();
    void valuesClearOfDotsAndLines_data();
    void valuesClearOfDotsAndLines();

private:
    TempWorkDir *m_dir = nullptr;
};

void ReportHistory::initTestCase()
{
    quietDrawerLog();
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(openFreshDefaultDatabase());
    // Stored out of time order; read back oldest first.
    QVERIFY(storeRows(QStringLiteral("P1"), {row("20240301090000", 61), row("20240101090000", 60),
                                             row("20240501090000", 62)}));
    QVector<HistoryRow> many;
    for (int i = 0; i < 14; ++i)
        many << HistoryRow{QStringLiteral("202402") + QString::number(i + 1).rightJustified(2, QLatin1Char('0'))
                               + QStringLiteral("080000"),
                           50.0 + i, 36, 12, 10, 40};
    QVERIFY(storeRows(QStringLiteral("P14"), many));
    QVERIFY(storeRows(QStringLiteral("P120"), {row("20240615100000", 120, 60, 20, 15, 80)}));
    // Six results of an obese person: weights above 100 kg, fat and
    // protein close together.
    QVERIFY(storeRows(QStringLiteral("P6"), {row("20240801100000", 98, 45, 11, 10.5, 55),
                                             row("20240901100000", 150, 60, 12, 12, 70),
                                             row("20241001100000", 180, 70, 13, 12.5, 80),
                                             row("20241101100000", 200, 72, 14, 13.5, 85),
                                             row("20241201100000", 250, 75, 15, 15, 90),
                                             row("20241215100000", 120, 50, 12, 11.5, 60)}));
    QVERIFY(storeRows(QStringLiteral("PZ"), {row("20240715100000", 80, 40, 0, 12, 50), // no fat
                                             row("20240716100000", 80, 40, 20, 12, 50)}));
    // A usual man losing fat: in the last column his fat (10.5) falls under
    // his protein (11), as every earlier column has it the other way round.
    QVERIFY(storeRows(QStringLiteral("PM"), {row("20240115100011", 74.2, 41.2, 14.1, 11, 51),
                                             row("20240215100011", 72.8, 41.4, 13.2, 11, 51.3),
                                             row("20240315100011", 71.5, 41.6, 12.3, 11, 51.6),
                                             row("20240415100011", 70.9, 41.8, 11.4, 11, 51.9),
                                             row("20240615100011", 70, 42, 10.5, 11, 52)}));
    // A child of 6 (fat and protein of about 3 kg), a person of 20 kg, and
    // body fat from 60 % down to under 1 %.
    QVERIFY(storeRows(QStringLiteral("P6Y"), {row("20240115100012", 20.5, 12.1, 3.3, 2.9, 14.2),
                                              row("20240615100012", 21, 12.4, 3.1, 3.0, 14.6)}));
    QVERIFY(storeRows(QStringLiteral("P20"), {row("20240115100013", 20, 14, 0.6, 3, 18),
                                              row("20240615100013", 20, 14, 0.6, 3, 18)}));
    QVERIFY(storeRows(QStringLiteral("PBF"), {row("20240115100014", 250, 73, 150, 22, 95),
                                              row("20240215100014", 200, 80, 110, 25, 85),
                                              row("20240315100014", 100, 55, 30, 15, 65),
                                              row("20240415100014", 60, 40, 0.3, 12, 50)}));
}

void ReportHistory::cleanupTestCase()
{
    closeDefaultDatabase();
    delete m_dir;
}

void ReportHistory::window_data()
{
    QTest::addColumn<QVector<HistoryRow>>("rows");
    QTest::addColumn<QStringList>("expected"); // the dates of the columns that hold a result
    QTest::newRow("none") << QVector<HistoryRow>() << QStringList();
    QTest::newRow("one") << QVector<HistoryRow>{row("20240615100000")} << QStringList{"20240615"};
    QTest::newRow("a repeat right after") << QVector<HistoryRow>{row("20240101090000"), row("20240101090000"),
                                                                  row("20240102090000")}
                                          << QStringList{"20240101", "20240102"};
    QTest::newRow("a repeat later") << QVector<HistoryRow>{row("20240101090000"), row("20240102090000"),
                                                            row("20240101090000")}
                                    << QStringList{"20240101", "20240102", "20240101"};
    QTest::newRow("not a number first") << QVector<HistoryRow>{row("x"), row("20240102090000")}
                                        << QStringList{"20240102"};
    QVector<HistoryRow> twelve;
    QStringList lastTen;
    for (int i = 1; i <= 12; ++i) {
        const QString id =
            QStringLiteral("202403") + QString::number(i).rightJustified(2, QLatin1Char('0')) + QStringLiteral("120000");
        twelve << HistoryRow{id, double(i), 0, 0, 0, 0};
        if (i > 2)
            lastTen << id.left(8);
    }
    QTest::newRow("twelve") << twelve << lastTen;
}

void ReportHistory::window()
{
    QFETCH(QVector<HistoryRow>, rows);
    QFETCH(QStringList, expected);
    const HistoryWindow w = historyWindow(rows);
    QCOMPARE(w.dates.size(), HistoryWindow::Columns);
    QCOMPARE(w.weight.size(), HistoryWindow::Columns);
    QCOMPARE(w.results, expected.size());
    QCOMPARE(w.dates.mid(0, expected.size()), expected);
    for (int i = expected.size(); i < HistoryWindow::Columns; ++i) {
        QCOMPARE(w.dates[i], QStringLiteral("19700101"));
        QCOMPARE(w.weight[i], 0.0);
    }
}

void ReportHistory::percentageRule_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("taken");
    // After a result at 08:00:00: a TestID more than 100000 later is taken.
    QTest::newRow("17:59:00 (95900)") << "20240615175900" << false;
    QTest::newRow("18:00:00 (100000)") << "20240615180000" << false;
    QTest::newRow("18:01:00 (100100)") << "20240615180100" << true;
    QTest::newRow("next day 01:00") << "20240616010000" << true;
    QTest::newRow("earlier") << "20240614080000" << false;
}

void ReportHistory::percentageRule()
{
    QFETCH(QString, second);
    QFETCH(bool, taken);
    const HistoryWindow w =
        percentageWindow({row("20240615080000", 80, 40, 16, 12, 30), HistoryRow{second, 80, 40, 16, 12, 30}});
    QCOMPARE(w.results, taken ? 2 : 1);
    QCOMPARE(w.weight[0], 100.0);
    QCOMPARE(w.water[0], 50.0);
    QCOMPARE(w.fat[0], 20.0);
    QCOMPARE(w.protein[0], 15.0);
    QCOMPARE(w.muscle[0], 37.5);
    QCOMPARE(w.dates[1], taken ? second.left(8) : QStringLiteral("19700101"));
}

void ReportHistory::readInTimeOrder()
{
    const QVector<HistoryRow> rows = readHistory(QStringLiteral("P1"));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].testID, QStringLiteral("20240101090000"));
    QCOMPARE(rows[1].testID, QStringLiteral("20240301090000"));
    QCOMPARE(rows[2].testID, QStringLiteral("20240501090000"));
    QCOMPARE(rows[1].weight, 61.0);
    // Drawn the same way: the dates left to right in time order.
    const auto dev = drawChart(QStringLiteral("P1"));
    QCOMPARE(dev->textAt(QPointF(120, 670)), QStringLiteral("20240101"));
    QCOMPARE(dev->textAt(QPointF(200, 670)), QStringLiteral("20240301"));
    QCOMPARE(dev->textAt(QPointF(280, 670)), QStringLiteral("20240501"));
    QCOMPARE(dev->textAt(QPointF(130, 346)), QStringLiteral("60")); // weight 60: y 350, text 4 higher
}

// A person number is a value of the query, never part of its text.
void ReportHistory::aQuoteReadsNothingElse()
{
    for (const char *uid : {"P1' OR '1'='1", "P1'", "'; DROP TABLE Result; --"}) {
        QVERIFY(readHistory(QString::fromUtf8(uid)).isEmpty());
        const auto dev = drawChart(QString::fromUtf8(uid));
        QVERIFY(dev->ellipses().isEmpty());
    }
    QCOMPARE(readHistory(QStringLiteral("P1")).size(), 3);
}

void ReportHistory::noResults()
{
    const auto dev = drawChart(QStringLiteral("nobody"));
    QCOMPARE(dev->textAt(QPointF(430, 80)), QStringLiteral("人体成分曲线"));
    QCOMPARE(dev->textAt(QPointF(50, 110)), QStringLiteral("编号:nobody  姓名: Lin"));
    QCOMPARE(dev->textAt(QPointF(30, 670)), QStringLiteral("0"));
    QCOMPARE(dev->textAt(QPointF(30, 1320)), QStringLiteral("0"));
    QCOMPARE(dev->textAt(QPointF(60, 140)), QStringLiteral("kg"));
    QCOMPARE(dev->textAt(QPointF(60, 740)), QStringLiteral("体脂率%"));
    QCOMPARE(dev->texts().size(), 6);
    QVERIFY(dev->ellipses().isEmpty());
    // The two axes with their arrow heads.
    QCOMPARE(dev->lines().size(), 12);
    QVERIFY(dev->lines().contains(QLineF(50, 150, 50, 670)));
    QVERIFY(dev->lines().contains(QLineF(30, 1300, 930, 1300)));
}

void ReportHistory::oneResult()
{
    const auto dev = drawChart(QStringLiteral("P120"));
    // Weight 120 kg, the largest mass: the scale (500 / 120 per kg) puts it
    // right at the top limit 150, and the water of 60 half way (y 400). The
    // weight and its label stand under its dot, clear of the unit "kg" over
    // the axis.
    const RecordingDevice::Text *weight = dev->find(QStringLiteral("120"));
    QVERIFY(weight);
    QCOMPARE(weight->at.x(), 130.0);
    QVERIFY(weight->at.y() > 150);
    QCOMPARE(dev->textAt(QPointF(60, weight->at.y())), QStringLiteral("体重"));
    QVERIFY(textsRunningIntoEachOther(*dev).isEmpty());
    QCOMPARE(dev->textAt(QPointF(130, 396)), QStringLiteral("60")); // water
    QCOMPARE(dev->textAt(QPointF(60, 396)), QStringLiteral("水"));
    QCOMPARE(dev->textAt(QPointF(120, 670)), QStringLiteral("20240615"));
    QCOMPARE(dev->textAt(QPointF(120, 1320)), QStringLiteral("20240615"));
    // Five upper dots and one lower, all in the first column; no curve lines.
    QCOMPARE(dev->ellipses().size(), 6);
    for (const RecordingDevice::Rect &e : dev->ellipses())
        QCOMPARE(e.rect.x(), 139.0);
    QCOMPARE(dev->lines().size(), 12);
}

void ReportHistory::fourteenResults()
{
    const auto dev = drawChart(QStringLiteral("P14"));
    // The last ten: 5 to 14 February.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(dev->textAt(QPointF(120 + 80 * i, 670)),
                 QStringLiteral("202402") + QString::number(i + 5).rightJustified(2, QLatin1Char('0')));
    QCOMPARE(dev->ellipses().size(), 60);
    QCOMPARE(dev->lines().size(), 12 + 6 * 9);
    // Weight 54 in the first column: y 380.
    QCOMPARE(dev->textAt(QPointF(130, 376)), QStringLiteral("54"));
}

void ReportHistory::positions_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QPointF>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QRectF>("dot");
    // Fat 20 of 80 kg: 25 %, the dot on y 1050, its value 16 lower.
    QTest::newRow("body fat") << 1 << QPointF(210, 1066) << "25.00" << QRectF(219, 1049, 3, 3);
    QTest::newRow("fat") << 1 << QPointF(210, 546) << "20" << QRectF(219, 549, 3, 3);
}

// A column without fat has no fat dot, no value and no line into or out of
// it; the other curves are drawn there.
void ReportHistory::positions()
{
    QFETCH(int, column);
    QFETCH(QPointF, text);
    QFETCH(QString, value);
    QFETCH(QRectF, dot);
    const auto dev = drawChart(QStringLiteral("PZ"));
    QCOMPARE(dev->textAt(text), value);
    QVERIFY(std::any_of(dev->ellipses().begin(), dev->ellipses().end(),
                        [&](const RecordingDevice::Rect &e) { return e.rect == dot; }));
    Q_UNUSED(column)
    // No fat in the first column: four upper dots there, no fat label, and
    // neither fat curve has a line.
    const int first = int(std::count_if(dev->ellipses().begin(), dev->ellipses().end(),
                                        [](const RecordingDevice::Rect &e) { return e.rect.x() == 139; }));
    QCOMPARE(first, 4);
    QVERIFY(dev->find(QStringLiteral("脂肪")) == nullptr);
    QVERIFY(dev->find(QStringLiteral("脂肪%")) == nullptr);
    QCOMPARE(dev->lines().size(), 12 + 4); // weight, water, protein, muscle
}

void ReportHistory::idLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("titleSize");
    QTest::addColumn<int>("idSize");
    QTest::addColumn<int>("axisSize");
    QTest::addColumn<int>("dateSize");
    // Every size divided by the screen's scale, as the chart's pixels are
    // the same on every desktop scale (truncated).
    QTest::newRow("Chinese") << "简体中文" << 1.0 << "编号:P1  姓名: Lin" << 36 << 18 << 12 << 8;
    QTest::newRow("English") << "English" << 1.0 << "ID:P1  Name: Lin" << 36 << 18 << 12 << 8;
    QTest::newRow("Portuguese, 1.25") << "português" << 1.25 << "ID:P1  Nome: Lin" << 28 << 14 << 9 << 6;
    QTest::newRow("English, 1.5") << "English" << 1.5 << "ID:P1  Name: Lin" << 24 << 12 << 8 << 5;
}

void ReportHistory::idLine()
{
    QFETCH(QString, language);
    QFETCH(double, dpiVal);
    QFETCH(QString, text);
    QFETCH(int, titleSize);
    QFETCH(int, idSize);
    const auto dev = drawChart(QStringLiteral("P1"), language, dpiVal);
    QCOMPARE(dev->textAt(QPointF(50, 110)), text);
    QCOMPARE(dev->find(text)->pointSize, idSize);
    QCOMPARE(dev->find(QStringLiteral("人体成分曲线"))->pointSize, titleSize);
    QTEST(dev->find(QStringLiteral("kg"))->pointSize, "axisSize");
    QTEST(dev->find(QStringLiteral("20240101"))->pointSize, "dateSize");
}

void ReportHistory::percentageChartDrawsTitleAndPerson()
{
    const auto dev = drawChart(QStringLiteral("P14"), QStringLiteral("English"), 1.25, true);
    QCOMPARE(dev->texts().size(), 2);
    QCOMPARE(dev->textAt(QPointF(430, 80)), QStringLiteral("曲线图"));
    QCOMPARE(dev->textAt(QPointF(50, 110)), QStringLiteral("编号:P14  姓名Lin"));
    QCOMPARE(dev->find(QStringLiteral("曲线图"))->pointSize, 28);
    QCOMPARE(dev->find(QStringLiteral("编号:P14  姓名Lin"))->pointSize, 9);
    QVERIFY(dev->ellipses().isEmpty());
    QVERIFY(dev->lines().isEmpty());
}

// The weights above 100 kg keep their order and distance on the chart: the
// heaviest at the top limit, the others below it in proportion, none
// pressed flat against the top.
void ReportHistory::heavyWeightsFollowTheScale()
{
    const auto dev = drawChart(QStringLiteral("P6"));
    const double weights[] = {98, 150, 180, 200, 250, 120};
    const double perKg = 500.0 / 250;
    for (int i = 0; i < 6; ++i) {
        const double y = 650 - weights[i] * perKg;
        const QRectF dot(historychart::columnX(i) - 1, int(y - 1), 3, 3);
        QVERIFY2(std::any_of(dev->ellipses().begin(), dev->ellipses().end(),
                             [&](const RecordingDevice::Rect &e) { return e.rect == dot; }),
                 qPrintable(QString::number(weights[i])));
    }
    const int atTop = int(std::count_if(dev->ellipses().begin(), dev->ellipses().end(),
                                        [](const RecordingDevice::Rect &e) { return e.rect.y() <= 150; }));
    QCOMPARE(atTop, 1);
}

// Fat and protein of nearly the same mass: their labels and values stand
// apart, and no text of the chart runs into another.
void ReportHistory::closeValuesStandApart()
{
    for (const char *person : {"P6", "P1", "P14"}) {
        const auto dev = drawChart(QString::fromLatin1(person));
        const RecordingDevice::Text *fat = dev->find(QStringLiteral("脂肪"));
        const RecordingDevice::Text *protein = dev->find(QStringLiteral("蛋白质"));
        QVERIFY(fat && protein);
        QCOMPARE(fat->at.x(), protein->at.x());
        QVERIFY2(fat->at.y() != protein->at.y(), person);
        const QStringList meetings = textsRunningIntoEachOther(*dev);
        QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(QLatin1Char('\n'))));
    }
}

// Every curve keeps one row in every column, as its label has it: the
// values of close curves never swap rows where the curves cross.
void ReportHistory::rowsKeepTheirOrder()
{
    const auto dev = drawChart(QStringLiteral("PM"));
    const RecordingDevice::Text *fat = dev->find(QStringLiteral("脂肪"));
    const RecordingDevice::Text *protein = dev->find(QStringLiteral("蛋白质"));
    QVERIFY(fat && protein);
    QVERIFY(fat->at.y() < protein->at.y());
    const char *fats[] = {"14.1", "13.2", "12.3", "11.4", "10.5"};
    for (int i = 0; i < 5; ++i) {
        const QPointF at(historychart::columnX(i) - 10, 0);
        double fatY = -1, proteinY = -1;
        for (const RecordingDevice::Text &t : dev->texts()) {
            if (t.at.x() != at.x() || t.at.y() > historychart::UpperBaseY)
                continue;
            if (t.text == QLatin1String(fats[i]))
                fatY = t.at.y();
            if (t.text == QLatin1String("11"))
                proteinY = t.at.y();
        }
        QVERIFY2(fatY > 0 && proteinY > 0, qPrintable(QString::number(i)));
        QVERIFY2(fatY < proteinY, qPrintable(QStringLiteral("column %1: fat at %2, protein at %3").arg(i).arg(fatY).arg(proteinY)));
    }
    const QStringList meetings = textsRunningIntoEachOther(*dev);
    QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(QLatin1Char('\n'))));
}

void ReportHistory::valuesStayAboveTheAxis_data()
{
    QTest::addColumn<QString>("person");
    QTest::newRow("a child of 6") << "P6Y";
    QTest::newRow("a person of 20 kg") << "P20";
    QTest::newRow("body fat of 60 % and of 0.5 %") << "PBF";
}

// No value or label reaches the axis of its chart or the dates under it:
// their glyphs end above the axis line.
void ReportHistory::valuesStayAboveTheAxis()
{
    QFETCH(QString, person);
    const auto dev = drawChart(person);
    int checked = 0;
    for (const RecordingDevice::Text &t : dev->texts()) {
        const bool upper = t.at.y() > 140 && t.at.y() < historychart::UpperBaseY + 5;
        const bool lower = t.at.y() > historychart::LowerAxisTop && t.at.y() < historychart::LowerBaseY + 5;
        if (!upper && !lower)
            continue; // the title, the units, the dates, the zeros
        if (t.text == QLatin1String("0"))
            continue;
        ++checked;
        const int axis = upper ? historychart::UpperBaseY : historychart::LowerBaseY;
        QVERIFY2(tightInkOf(*dev, t).bottom() < axis - 1, qPrintable(describeText(*dev, t)));
    }
    QVERIFY(checked >= 12);
    const QStringList meetings = textsRunningIntoEachOther(*dev);
    QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(QLatin1Char('\n'))));
}

// A body fat above the top of its box (55 %) stands at that top with a mark
// over it, never between the charts; the line to the next column starts
// there too.
void ReportHistory::bodyFatBeyondItsBox()
{
    const auto dev = drawChart(QStringLiteral("PBF"));
    QVector<QRectF> lowerDots;
    for (const RecordingDevice::Rect &e : dev->ellipses())
        if (e.rect.y() > historychart::UpperBaseY + 20)
            lowerDots << e.rect;
    QCOMPARE(lowerDots.size(), 4);
    for (const QRectF &dot : lowerDots)
        QVERIFY2(dot.top() >= historychart::LowerTopY - 1, qPrintable(QString::number(dot.top())));
    // 60 % and 55 % are beyond the box: two dots at its top, each marked.
    const int atTop = int(std::count_if(lowerDots.begin(), lowerDots.end(), [](const QRectF &dot) {
        return dot.top() == historychart::LowerTopY - 1;
    }));
    QCOMPARE(atTop, 2);
    QCOMPARE(dev->polygons().size(), 2);
    for (const RecordingDevice::Rect &mark : dev->polygons()) {
        QVERIFY(mark.filled);
        QVERIFY(mark.rect.top() >= historychart::LowerAxisTop);
        QVERIFY(mark.rect.bottom() < historychart::LowerTopY - 1);
    }
    for (const QLineF &line : dev->lines())
        if (line.x1() > 100 && line.y1() > historychart::UpperBaseY + 20 && line.y1() < historychart::LowerBaseY)
            QVERIFY2(line.y1() >= historychart::LowerTopY && line.y2() >= historychart::LowerTopY,
                     qPrintable(QStringLiteral("%1 to %2").arg(line.y1()).arg(line.y2())));
}

void ReportHistory::valuesClearOfDotsAndLines_data()
{
    QTest::addColumn<QString>("person");
    QTest::newRow("a child of 6: fat and protein of 3 kg") << "P6Y";
    QTest::newRow("a person of 20 kg") << "P20";
    QTest::newRow("weights above 100 kg") << "P6";
    QTest::newRow("fat falling under protein") << "PM";
    QTest::newRow("body fat of 60 % and of 0.5 %") << "PBF";
    QTest::newRow("fourteen results") << "P14";
}

// No value or label of a curve has a dot or a line of any curve in its
// glyphs ("2.9" with a dot between its figures reads "2:9"): the lines and
// dots are drawn with a pen of 2 pixels, so they reach a pixel beyond their
// geometry.
void ReportHistory::valuesClearOfDotsAndLines()
{
    QFETCH(QString, person);
    const auto dev = drawChart(person);
    QStringList faults;
    int checked = 0;
    for (const RecordingDevice::Text &t : dev->texts()) {
        const bool value = int(t.at.x() + 10) % 80 == 60 && t.at.x() >= 130;
        const bool label = t.at.x() == 60 && t.at.y() > 150;
        if (!value && !label)
            continue; // the title, the person, the axes' texts, the dates
        ++checked;
        const QRectF ink = tightInkOf(*dev, t);
        const QRectF reach = ink.adjusted(-1, -1, 1, 1);
        for (const RecordingDevice::Rect &dot : dev->ellipses())
            if (reach.intersects(dot.rect))
                faults << describeText(*dev, t) + QStringLiteral(": a dot at %1,%2").arg(dot.rect.x()).arg(dot.rect.y());
        for (const QLineF &line : dev->lines()) {
            const int steps = int(std::ceil(line.length() * 4)) + 1;
            for (int k = 0; k <= steps; ++k) {
                if (reach.contains(line.pointAt(double(k) / steps))) {
                    faults << describeText(*dev, t)
                                  + QStringLiteral(": a line from %1,%2 to %3,%4")
                                        .arg(line.x1())
                                        .arg(line.y1())
                                        .arg(line.x2())
                                        .arg(line.y2());
                    break;
                }
            }
        }
    }
    QVERIFY(checked >= 12);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QStringList meetings = textsRunningIntoEachOther(*dev);
    QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ReportHistory)
#include "tst_report_history.moc"
