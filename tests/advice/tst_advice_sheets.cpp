// The advice pages on a recording paint device: what each writes where and
// in which font, at screen scale 1.0 and 1.25, and that no text crosses a
// ruled part of its background or the page edge, however long the person's
// name, the site, the plan lines or the diagnosis.

#include "advicefigures.h"
#include "advicelayout.h"
#include "advicesheets.h"
#include "pagefit.h"
#include "recordingdevice.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace advice;

namespace {

// Every text drawn on the three pages is expected in this family.
const QString Family = QStringLiteral("WenQuanYi Micro Hei");

// These inputs match the figures test's "man 75 kg" row, so the nutrition sheet shows 2370.0,
// 970.0, 711 and so on. Body type 1 gives an advice text on both sheets, and today becomes the
// footer date "2026-12-8".
SheetInputs manOf75()
{
    SheetInputs in;
    in.person.uid = QStringLiteral("P7");
    in.person.name = QStringLiteral("张三");
    in.person.sex = QStringLiteral("男");
    in.person.testID = QStringLiteral("20261208101500");
    in.person.bodyType = QStringLiteral("1");
    in.person.age = 40;
    in.person.weight = 75;
    in.person.bmr = 1400;
    in.site = {QStringLiteral("Quenmorax Demo"), QStringLiteral("010-0000")};
    in.today = QDate(2026, 12, 8);
    return in;
}

// Basal 1300 × 1.105 = 1436.5 plus activity 300 is 1736.5 kcal, giving meals 520, 694 and 520 and
// the grams of the mealGrams table. The date is passed as a ready string with its leading zero.
// The 36-character diagnosis wraps into 35 + 1 at scale 1.0.
GuidancePage standardPlan(double dpiVal)
{
    GuidancePage page;
    page.name = QStringLiteral("张三");
    page.sex = QStringLiteral("男");
    page.date = QStringLiteral("2026-12-08");
    page.planLines[0] = QStringLiteral("系统已为您设置标准计划:");
    page.planLines[1] = QStringLiteral("您全天的推荐热量摄入是1736kcal,蛋白质推荐摄入是65g,");
    page.planLines[2] = QStringLiteral("脂肪推荐摄入是49g,钙推荐摄入是770mg");
    page.basalKcal = 1300 * 1.105;
    page.activityKcal = 300;
    page.diagnosis = QString(36, QChar(0x80d6)); // 36 Chinese characters
    page.dpiVal = dpiVal;
    return page;
}

// The texts written inside `area`, in drawing order.
QVector<RecordingDevice::Text> textsIn(const RecordingDevice &dev, const QRect &area)
{
    // Only each text's starting point is tested against the area, so a line that starts inside but
    // runs past it still counts here; overruns are checkFit's job.
    QVector<RecordingDevice::Text> in;
    for (const RecordingDevice::Text &t : dev.texts())
        if (QRectF(area).contains(t.at))
            in << t;
    return in;
}

QString joined(const QVector<RecordingDevice::Text> &texts)
{
    // The texts are joined with no separator, so wrapped lines join back into their source text,
    // minus any line breaks that were drawn as new lines.
    QString s;
    for (const RecordingDevice::Text &t : texts)
        s += t.text;
    return s;
}

// At scale 1.0 this name is longer than its header place yet still stands whole there; LongSite
// fills the sheet footers.
const QString LongName = QStringLiteral("Maria da Conceição Albuquerque de Vasconcelos Sobrinho");
const QString LongSite = QStringLiteral("Centro de Saúde e Nutrição Desportiva da Universidade Federal do Norte");

} // namespace

class AdviceSheets : public QObject
{
    Q_OBJECT

private slots:
    void nutritionPlaces_data();
    void nutritionPlaces();
    void nutritionAdviceWrapsInItsArea();
    void fitnessBlocks_data();
    void fitnessBlocks();
    void fitnessPlaces();
    void guidancePlaces_data();
    void guidancePlaces();
    void guidanceDiagnosisLines_data();
    void guidanceDiagnosisLines();
    void sheetsFit_data();
    void sheetsFit();
    void guidanceFits_data();
    void guidanceFits();
    void guidanceLongNameStandsWhole();
    void pictureIsTheSheetSize();
    void pictureFitsThePageFromItsTopLeft_data();
    void pictureFitsThePageFromItsTopLeft();
    void sheetFileNames_data();
    void sheetFileNames();
};

// Figures are those of manOf75. Site, phone and date are at 12 points and everything else at 13.
// The meals carry " 千卡" but the total does not.
void AdviceSheets::nutritionPlaces_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("name") << QPoint(190, 136) << "张三" << 13;
    QTest::newRow("uid") << QPoint(400, 136) << "P7" << 13;
    QTest::newRow("sex") << QPoint(650, 136) << "男" << 13;
    QTest::newRow("age") << QPoint(780, 136) << "40" << 13;
    QTest::newRow("energy") << QPoint(350, 400) << "2370.0" << 13;
    QTest::newRow("bmr") << QPoint(350, 430) << "1400.0" << 13;
    QTest::newRow("extra") << QPoint(350, 460) << "970.0" << 13;
    QTest::newRow("carbohydrate") << QPoint(210, 1200) << "338.0" << 13;
    QTest::newRow("protein") << QPoint(210, 1230) << "90.0" << 13;
    QTest::newRow("fat") << QPoint(210, 1260) << "80.0" << 13;
    QTest::newRow("breakfast") << QPoint(870, 660) << "711 千卡" << 13;
    QTest::newRow("lunch") << QPoint(770, 845) << "948 千卡" << 13;
    QTest::newRow("dinner") << QPoint(570, 660) << "711 千卡" << 13;
    QTest::newRow("total") << QPoint(670, 1135) << "2370" << 13;
    QTest::newRow("bread") << QPoint(260, 560) << "90" << 13;
    QTest::newRow("lunch rice") << QPoint(225, 787) << "120" << 13;
    QTest::newRow("lunch wheat") << QPoint(340, 787) << "120" << 13;
    QTest::newRow("dinner rice") << QPoint(225, 943) << "90" << 13;
    QTest::newRow("dinner wheat") << QPoint(340, 943) << "90" << 13;
    QTest::newRow("site") << QPoint(680, 1210) << "Quenmorax Demo" << 12;
    QTest::newRow("phone") << QPoint(680, 1235) << "010-0000" << 12;
    QTest::newRow("date") << QPoint(680, 1285) << "2026-12-8" << 12;
}

void AdviceSheets::nutritionPlaces()
{
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    // Each row paints the whole sheet again onto a recording device of the sheet's size.
    const auto dev = pagefit::record(layout::SheetSize, [](QPainter &p) { paintNutritionSheet(p, manOf75()); });
    QCOMPARE(dev->textAt(at), text);
    const RecordingDevice::Text *t = dev->find(text);
    QVERIFY(t);
    QCOMPARE(t->family, Family);
    QCOMPARE(t->pointSize, pointSize);
}

void AdviceSheets::nutritionAdviceWrapsInItsArea()
{
    const QRect area = layout::nutrition::AdviceArea;
    // Codes 1, 4, 5 and 8 each wrap to at least two lines at 13 points without shrinking. The
    // joined lines must equal the text exactly, so wrapping neither adds nor drops characters.
    for (const char *code : {"1", "4", "5", "8"}) {
        SheetInputs in = manOf75();
        in.person.bodyType = QLatin1String(code);
        const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintNutritionSheet(p, in); });
        const auto lines = textsIn(*dev, area);
        QVERIFY2(lines.size() >= 2, code);
        QCOMPARE(lines.first().at.x(), qreal(area.left()));
        QCOMPARE(joined(lines), nutritionAdvice(QLatin1String(code)));
        for (const auto &t : lines)
            QCOMPARE(t.pointSize, 13); // it fits at the sheet's size
    }
    // Another code writes nothing there.
    SheetInputs none = manOf75();
    // 10 lies outside 1 to 9, so nutritionAdvice gives an empty text.
    none.person.bodyType = QStringLiteral("10");
    const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintNutritionSheet(p, none); });
    QVERIFY(textsIn(*dev, area).isEmpty());
}

void AdviceSheets::fitnessBlocks_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("text");
    // The sheet is painted with body type 5, so the advice block is code 5's fitness text.
    QTest::newRow("advice") << layout::fitness::AdviceArea << fitnessAdvice(QStringLiteral("5"));
    QTest::newRow("aerobic") << layout::fitness::AerobicArea << aerobicText();
    QTest::newRow("strength") << layout::fitness::StrengthArea << strengthText();
    QTest::newRow("flexibility") << layout::fitness::FlexibilityArea << flexibilityText();
    QTest::newRow("warm-up") << layout::fitness::WarmUpArea << warmUpText();
}

// Each block whole inside its area, at the sheet's size, its first line at
// the area's left edge; the line breaks of a text start new lines.
void AdviceSheets::fitnessBlocks()
{
    QFETCH(QRect, area);
    QFETCH(QString, text);
    SheetInputs in = manOf75();
    in.person.bodyType = QStringLiteral("5");
    const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintFitnessSheet(p, in); });
    const auto lines = textsIn(*dev, area);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first().at.x(), qreal(area.left()));
    // Line breaks are removed before comparing because the painter draws them as new lines, not
    // characters. With more lines than breaks, strength's four breaks need at least five lines.
    QCOMPARE(joined(lines), QString(text).remove(QLatin1Char('\n')));
    QVERIFY(lines.size() > text.count(QLatin1Char('\n')));
    for (const auto &t : lines) {
        QCOMPARE(t.pointSize, 13);
        // Continuation lines also start at the area's left, so wrapped lines here get no indent,
        // unlike the guidance diagnosis.
        QCOMPARE(t.at.x(), qreal(area.left()));
    }
}

void AdviceSheets::fitnessPlaces()
{
    // Name and age sit where they do on the nutrition sheet. The footer sits 15 lower: site 1225,
    // phone 1250 and date 1300, against 1210, 1235 and 1285.
    const auto dev = pagefit::record(layout::SheetSize, [](QPainter &p) { paintFitnessSheet(p, manOf75()); });
    QCOMPARE(dev->textAt(QPointF(190, 136)), QStringLiteral("张三"));
    QCOMPARE(dev->textAt(QPointF(780, 136)), QStringLiteral("40"));
    QCOMPARE(dev->textAt(QPointF(680, 1225)), QStringLiteral("Quenmorax Demo"));
    QCOMPARE(dev->textAt(QPointF(680, 1250)), QStringLiteral("010-0000"));
    QCOMPARE(dev->textAt(QPointF(680, 1300)), QStringLiteral("2026-12-8"));
    QCOMPARE(dev->find(QStringLiteral("2026-12-8"))->pointSize, 12);
    // A code outside 1 .. 9 leaves the advice area empty; the fixed texts stay.
    SheetInputs none = manOf75();
    none.person.bodyType = QStringLiteral("0");
    const auto other = pagefit::record(layout::SheetSize, [&](QPainter &p) { paintFitnessSheet(p, none); });
    QVERIFY(textsIn(*other, layout::fitness::AdviceArea).isEmpty());
    // The fixed texts are drawn whatever the code, so warm-up still appears whole with code 0.
    QCOMPARE(joined(textsIn(*other, layout::fitness::WarmUpArea)), warmUpText());
}

// These are the sizes pagePointSize gives for bases 15 and 13 at each scale.
void AdviceSheets::guidancePlaces_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("body");
    QTest::newRow("scale 1.0") << 1.0 << 15 << 13;
    QTest::newRow("scale 1.25") << 1.25 << 12 << 10;
    QTest::newRow("scale 1.5") << 1.5 << 10 << 8;
}

void AdviceSheets::guidancePlaces()
{
    QFETCH(double, dpiVal);
    QFETCH(int, header);
    QFETCH(int, body);
    // The same expected places hold at every scale; only the point sizes change with dpiVal.
    const auto dev =
        pagefit::record(layout::PageSize, [&](QPainter &p) { paintGuidance(p, standardPlan(dpiVal)); }, dpiVal);
    // The header line at y 180 holds name, sex and date at x 105, 255 and 405. The second and
    // third plan lines indent to 125 under the first at 105. The gram rows at y 550, 710 and 870
    // are breakfast, lunch and dinner.
    const struct
    {
        QPoint at;
        const char *text;
        bool header;
    } expected[] = {
        {{105, 180}, "姓名: 张三", true},
        {{255, 180}, "性别: 男", true},
        {{405, 180}, "测试日期: 2026-12-08", true},
        {{105, 220}, "系统已为您设置标准计划:", false},
        {{125, 240}, "您全天的推荐热量摄入是1736kcal,蛋白质推荐摄入是65g,", false},
        {{125, 260}, "脂肪推荐摄入是49g,钙推荐摄入是770mg", false},
        // Meal energies as the diet dialog shows them: floor((B + A) x share).
        {{305, 390}, "520", false},
        {{450, 390}, "694", false},
        {{595, 390}, "520", false},
        {{265, 550}, "79", false},  {{380, 550}, "134", false}, {{495, 550}, "96", false}, {{610, 550}, "6", false},
        {{265, 710}, "105", false}, {{380, 710}, "179", false}, {{495, 710}, "128", false}, {{610, 710}, "8", false},
        {{265, 870}, "79", false},  {{380, 870}, "134", false}, {{495, 870}, "96", false}, {{610, 870}, "6", false},
    };
    // Exactly one text must start at each point, so nothing else is drawn from the same place; the
    // failure message lists every text found there.
    for (const auto &e : expected) {
        const QStringList at = dev->textsAt(e.at);
        QVERIFY2(at.size() == 1, qPrintable(QStringLiteral("(%1, %2): %3").arg(e.at.x()).arg(e.at.y()).arg(at.join('|'))));
        QCOMPARE(at.first(), QString::fromUtf8(e.text));
    }
    for (const RecordingDevice::Text &t : dev->texts()) {
        QCOMPARE(t.family, Family);
        // A text counts as header purely by its y of 180, so any other text drawn on that line is
        // held to the header size.
        const bool isHeader = t.at.y() == 180;
        QCOMPARE(t.pointSize, isHeader ? header : body);
    }
}

void AdviceSheets::guidanceDiagnosisLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("lines"); // characters per line at scale 1.0
    // 35 characters fill a line and the 36th spills onto the next; 90 gives 35, 35 and 20.
    QTest::newRow("35") << 35 << QList<int>{35};
    QTest::newRow("36") << 36 << QList<int>{35, 1};
    QTest::newRow("70") << 70 << QList<int>{35, 35};
    QTest::newRow("90") << 90 << QList<int>{35, 35, 20};
}

// Up to 35 Chinese characters on a line, three lines in the area.
void AdviceSheets::guidanceDiagnosisLines()
{
    QFETCH(int, length);
    QFETCH(QList<int>, lines);
    GuidancePage page = standardPlan(1.0);
    page.diagnosis = QString(length, QChar(0x80d6));
    const auto dev = pagefit::record(layout::PageSize, [&](QPainter &p) { paintGuidance(p, page); });
    const auto written = textsIn(*dev, layout::guidance::DiagnosisArea.rect);
    QList<int> counts;
    for (const auto &t : written)
        counts << t.text.size();
    QCOMPARE(counts, lines);
    // The first line is placed at (125, 950), while each later line starts at the area's left
    // edge.
    QCOMPARE(written.first().at, QPointF(125, 950));
    for (int i = 1; i < written.size(); ++i)
        QCOMPARE(written[i].at.x(), qreal(layout::guidance::DiagnosisArea.rect.left()));
}

void AdviceSheets::sheetsFit_data()
{
    // Two sheets × codes 0 to 9 × short or long texts make 40 rows, named like "fitness-3-long".
    QTest::addColumn<bool>("nutrition");
    QTest::addColumn<QString>("bodyType");
    QTest::addColumn<bool>("longTexts");
    for (bool nutrition : {true, false}) {
        for (int code = 0; code <= 9; ++code) {
            for (bool longTexts : {false, true})
                QTest::addRow("%s-%d%s", nutrition ? "nutrition" : "fitness", code, longTexts ? "-long" : "")
                    << nutrition << QString::number(code) << longTexts;
        }
    }
}

void AdviceSheets::sheetsFit()
{
    QFETCH(bool, nutrition);
    QFETCH(QString, bodyType);
    QFETCH(bool, longTexts);
    SheetInputs in = manOf75();
    in.person.bodyType = bodyType;
    // Long inputs use a 24-digit uid, a three-digit age, and 95 kg, which is in the top band, so E
    // is 3050. They also use BMR 99999.9, making extra 3050 − 99999.9 = −96949.9, plus a long site
    // and phone.
    if (longTexts) {
        in.person.name = LongName;
        in.person.uid = QStringLiteral("440102199001011234567890");
        in.person.sex = QStringLiteral("Masculino");
        in.person.age = 100;
        in.person.weight = 95; // the largest figures
        in.person.bmr = 99999.9;
        in.site = {LongSite, QStringLiteral("+55 (11) 3456-7890 ramal 1234 / 98765-4321")};
    }
    const auto dev = pagefit::record(layout::SheetSize, [&](QPainter &p) {
        if (nutrition)
            paintNutritionSheet(p, in);
        else
            paintFitnessSheet(p, in);
    });
    // The recording is checked against each sheet's own form rules, which cover the page edge and
    // the ruled parts of its background.
    pagefit::checkFit(*dev, layout::SheetSize, nutrition ? layout::nutrition::formRules() : layout::fitness::formRules());
}

// Three scales × three languages make 9 rows. The plan lines carry five-digit kcal and four-digit
// grams, and the Portuguese rows reuse the English diagnosis.
void AdviceSheets::guidanceFits_data()
{
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<QStringList>("plan");
    QTest::addColumn<QString>("diagnosis");
    const QStringList chinese{QStringLiteral("系统已为您设置增肌计划,注意配合增加锻炼:"),
                              QStringLiteral("您全天的推荐热量摄入是12345kcal,蛋白质推荐摄入是1234g,"),
                              QStringLiteral("脂肪推荐摄入是1234g,钙推荐摄入是12345mg")};
    const QStringList english{
        QStringLiteral("The system has set a muscle gain plan for you, remember to exercise more:"),
        QStringLiteral("Your recommended daily energy intake is 12345 kcal, recommended protein intake is 1234 g,"),
        QStringLiteral("recommended fat intake is 1234 g, recommended calcium intake is 12345 mg")};
    const QStringList portuguese{
        QStringLiteral("O sistema definiu para si um plano de ganho muscular, lembre-se de aumentar o exercício:"),
        QStringLiteral("A sua ingestão energética diária recomendada é de 12345 kcal, a ingestão de proteína recomendada é de 1234 g,"),
        QStringLiteral("a ingestão de gordura recomendada é de 1234 g, a ingestão de cálcio recomendada é de 12345 mg")};
    // 1500 characters far exceed three lines of 35, and the English text repeated 30 times is also
    // longer than the area holds.
    const QString longChinese = QString(1500, QChar(0x80d6));
    const QString longEnglish = QStringLiteral("Body fat is above the normal range; reduce fat intake and keep up "
                                               "aerobic exercise. ").repeated(30);
    for (double dpiVal : {1.0, 1.25, 1.5}) {
        QTest::addRow("zh-%.2f", dpiVal) << dpiVal << chinese << longChinese;
        QTest::addRow("en-%.2f", dpiVal) << dpiVal << english << longEnglish;
        QTest::addRow("pt-%.2f", dpiVal) << dpiVal << portuguese << longEnglish;
    }
}

void AdviceSheets::guidanceFits()
{
    QFETCH(double, dpiVal);
    QFETCH(QStringList, plan);
    QFETCH(QString, diagnosis);
    GuidancePage page = standardPlan(dpiVal);
    page.name = LongName;
    page.sex = QStringLiteral("Feminino");
    for (int i = 0; i < 3; ++i)
        page.planLines[i] = plan[i];
    // 9999 + 9999 = 19998 kcal puts four-digit figures in every meal cell, e.g. lunch floor(19998
    // × 0.4) = 7999.
    page.basalKcal = 9999;
    page.activityKcal = 9999;
    page.diagnosis = diagnosis;
    const auto dev = pagefit::record(layout::PageSize, [&](QPainter &p) { paintGuidance(p, page); }, dpiVal);
    pagefit::checkFit(*dev, layout::PageSize, layout::guidance::formRules());
    // The diagnosis is cut only at the end of its area.
    const auto lines = textsIn(*dev, layout::guidance::DiagnosisArea.rect);
    QVERIFY(!lines.isEmpty());
    // Only the last line drawn in the area ends with U+2026, the ellipsis, which marks where the
    // overflowing diagnosis was cut.
    QVERIFY(lines.last().text.endsWith(QChar(0x2026)));
}

// A name longer than its place moves sex and date along instead of being
// cut; a name too long even at the smallest size is cut before sex and
// date, which stay whole, and printed from a PC of any desktop scale it
// keeps as much of itself as from a 96 dpi one.
void AdviceSheets::guidanceLongNameStandsWhole()
{
    // The lambda paints the page at the given scale, checks its fit, and returns the texts at y
    // 180 in drawing order: name, sex, date.
    const auto header = [](const QString &name, double dpiVal) {
        GuidancePage page = standardPlan(dpiVal);
        page.name = name;
        page.sex = QStringLiteral("Feminino");
        const auto dev = pagefit::record(layout::PageSize, [&](QPainter &p) { paintGuidance(p, page); }, dpiVal);
        pagefit::checkFit(*dev, layout::PageSize, layout::guidance::formRules());
        QStringList texts;
        for (const RecordingDevice::Text &t : dev->texts()) {
            if (t.at.y() == 180)
                texts << t.text;
        }
        return texts;
    };
    // At scale 1.0 the long name is kept whole, with sex and date moved along after it.
    QCOMPARE(header(LongName, 1.0), (QStringList{QStringLiteral("姓名: ") + LongName, QStringLiteral("性别: Feminino"),
                                                 QStringLiteral("测试日期: 2026-12-08")}));
    // Four times LongName cannot fit even at the smallest size, so it is cut with an ellipsis
    // while sex and date stay whole.
    const QString longest = LongName.repeated(4);
    const QStringList at96 = header(longest, 1.0);
    QCOMPARE(at96.size(), 3);
    QVERIFY(at96[0].endsWith(QChar(0x2026)));
    QCOMPARE(at96.mid(1), (QStringList{QStringLiteral("性别: Feminino"), QStringLiteral("测试日期: 2026-12-08")}));
    for (double dpiVal : {1.25, 1.5}) {
        const QStringList scaled = header(longest, dpiVal);
        QCOMPARE(scaled.mid(1), at96.mid(1));
        // At 1.25 and 1.5 the header font is smaller, and the cut name must keep at least as many
        // characters as at 1.0.
        QVERIFY2(scaled[0].size() >= at96[0].size(), qPrintable(scaled[0] + QStringLiteral(" / ") + at96[0]));
    }
}

void AdviceSheets::pictureIsTheSheetSize()
{
    // Without its background the sheet stands on a white page of its size.
    bool loaded = true;
    // A missing background clears loaded, yet a picture is still returned.
    const QImage picture =
        sheetPicture(Sheet::Nutrition, QStringLiteral("no/such/picture.jpg"), manOf75(), &loaded);
    QVERIFY(!loaded);
    QCOMPARE(picture.size(), layout::SheetSize);
}

void AdviceSheets::pictureFitsThePageFromItsTopLeft_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("covered"); // where the picture lands
    // A sheet of 960 x 1358 on a narrow page fills its width, on a wide
    // page its height; what is left lies to the right or below.
    QTest::newRow("narrow page") << QSize(600, 1000) << QRect(0, 0, 600, 849);
    QTest::newRow("wide page") << QSize(1000, 600) << QRect(0, 0, 424, 600);
}

void AdviceSheets::pictureFitsThePageFromItsTopLeft()
{
    QFETCH(QSize, page);
    QFETCH(QRect, covered);
    // A black sheet on a white page lets covered pixels be told from uncovered ones by colour.
    QImage sheet(layout::SheetSize, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QImage target(page, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    mapPictureOntoPage(p, sheet, layout::SheetSize);
    QCOMPARE(p.window(), QRect(QPoint(0, 0), layout::SheetSize)); // picture pixels from now on
    p.end();
    const auto black = [&](int x, int y) { return target.pixelColor(x, y) == QColor(Qt::black); };
    // QRect::right() and bottom() are already the last column and row. The probes step one further
    // in, away from a fractional edge like row 848 of 848.75, and two beyond to reach surely
    // uncovered pixels.
    QVERIFY(black(covered.left(), covered.top()));
    QVERIFY(black(covered.right() - 1, covered.bottom() - 1));
    QVERIFY(!black(page.width() - 1, page.height() - 1));
    if (covered.width() < page.width())
        QVERIFY(!black(covered.right() + 2, 0));
    else
        QVERIFY(!black(0, covered.bottom() + 2));
}

// A name is the folder, one slash, "<sheet>-report_", the TestID and ".jpg". A folder already
// ending in a slash gets no second slash, and an empty folder gets none at all.
void AdviceSheets::sheetFileNames_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("testID");
    QTest::addColumn<QString>("name");
    const int nutrition = int(advice::Sheet::Nutrition), fitness = int(advice::Sheet::Fitness);
    QTest::newRow("nutrition") << nutrition << "backup" << "20240615100000"
                               << "backup/nutrition-report_20240615100000.jpg";
    QTest::newRow("fitness, folder with its slash")
        << fitness << "backup/" << "20240615100000" << "backup/fitness-report_20240615100000.jpg";
    QTest::newRow("no folder") << nutrition << "" << "20240615100000" << "nutrition-report_20240615100000.jpg";
    // A TestID not of the program's form stays inside the folder, by the
    // same rule as the report pictures.
    QTest::newRow("separators encoded") << fitness << "backup" << "../a/b"
                                        << "backup/fitness-report_%2E%2E%2Fa%2Fb~C.jpg";
}

// A TestID's dots and slashes come out percent-encoded, so "../a/b" stays one file name inside the
// folder, followed by "~C". The sheet is carried as an int in the table and cast back to
// advice::Sheet.
void AdviceSheets::sheetFileNames()
{
    QFETCH(int, sheet);
    QFETCH(QString, folder);
    QFETCH(QString, testID);
    QFETCH(QString, name);
    QCOMPARE(advice::sheetFileName(advice::Sheet(sheet), folder, testID), name);
}

// QTEST_MAIN creates an application object, which font measurement during painting needs, unlike
// the figures test.
QTEST_MAIN(AdviceSheets)
#include "tst_advice_sheets.moc"
