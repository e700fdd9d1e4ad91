#include "sheetfixture.h"

#include "reportloader.h"

#include <QPainter>

using namespace report;

void setAllFlags(ReportData &d, const QString &value)
{
    for (const QString &name : printFlagNames())
        *printFlag(d, name) = value;
}

void refresh(ReportData &d)
{
    d.Fat_Min = d.Weight * d.PBF_Min * 0.01;
    d.Fat_Max = d.Weight * d.PBF_Max * 0.01;
    deriveRanges(d, QString());
    toPounds(d);
}

ReportData sheetFixture()
{
    ReportData d;
    setAllFlags(d, QStringLiteral("Yes"));
    d.UnitName = QStringLiteral("Lakeside Clinic");
    d.UnitPhone = QStringLiteral("0571-8888");
    d.Doctor = QStringLiteral("王医生");
    d.UID = QStringLiteral("P7");
    d.Name = QStringLiteral("Lin");
    d.Sex = QStringLiteral("男");
    d.BirthYear = 1984;
    d.Height = 175.0;
    d.HeightFtIn = feetAndInches(d.Height);
    d.Age = 40;
    d.TestID = QStringLiteral("20240615100000");
    d.TestDateTime = QStringLiteral("2024-06-15  10:00:00");
    d.Diagnosis = QStringLiteral("体脂率正常");

    d.Score = 82.5;
    d.Body_age = 38;
    d.Weight = 70;
    d.PBF = 15;
    d.Fat = 10.5;
    d.Bone = 3;
    d.Protein = 11;
    d.Water = 42;
    d.Muscle = 52;
    d.LBM = 59.5;
    d.ICW = 25.2;
    d.ECW = 16.8;
    d.Edema = 0.4;
    d.SMM = 30;
    d.BMI = 21.25;
    d.WHR = 0.9;
    d.VFI = 10;
    d.BMR = 1650;
    d.Standard_weight = 68.5;
    d.Weight_control = -2.5;
    d.Fat_control = 2.5;
    d.Muscle_control = 0;
    d.LiverRisk = 12.5;
    d.ASMI = 7.85;
    d.BodyType = 5;

    d.Weight_Min = 63, d.Weight_Max = 77;
    d.Muscle_Min = 44, d.Muscle_Max = 52;
    d.PBF_Min = 10, d.PBF_Max = 20;
    d.Bone_Min = 3, d.Bone_Max = 4;
    d.Protein_Min = 10, d.Protein_Max = 12;
    d.Water_Min = 36, d.Water_Max = 44;
    d.SMM_Min = 26, d.SMM_Max = 34;
    d.BMI_Min = 18.5, d.BMI_Max = 24;
    d.WHR_Min = 0.8, d.WHR_Max = 1.0;

    d.TR_fat = 5.2, d.RA_fat = 0.8, d.LA_fat = 0.9, d.RL_fat = 1.7, d.LL_fat = 1.8;
    d.TR_muscle = 25, d.RA_muscle = 3.1, d.LA_muscle = 3.0, d.RL_muscle = 9.2, d.LL_muscle = 9.0;
    d.TR_bone = 1.5, d.RA_bone = 0.3, d.LA_bone = 0.32, d.RL_bone = 0.5, d.LL_bone = 0.52;
    d.TR_water = 20.1, d.RA_water = 2.45, d.LA_water = 2.41, d.RL_water = 6.8, d.LL_water = 6.75;

    // Impedances: 5 kHz row 300.6 .. 304.6, 50 kHz 310.6 .., each rounded up
    double *rows[5][5] = {{&d.RA5, &d.LA5, &d.TR5, &d.RL5, &d.LL5},
                          {&d.RA50, &d.LA50, &d.TR50, &d.RL50, &d.LL50},
                          {&d.RA100, &d.LA100, &d.TR100, &d.RL100, &d.LL100},
                          {&d.RA250, &d.LA250, &d.TR250, &d.RL250, &d.LL250},
                          {&d.RA500, &d.LA500, &d.TR500, &d.RL500, &d.LL500}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            *rows[r][c] = 300.6 + r * 10 + c;

    refresh(d);
    return d;
}

std::unique_ptr<RecordingDevice> drawSheet(Sheet sheet, const ReportData &d, const QString &measure,
                                           const QString &language, const QString &fontSize, double dpiVal,
                                           const QString &junrenSheet)
{
    auto dev = std::make_unique<RecordingDevice>();
    ReportPainter rp(fontSize);
    rp.data() = d;
    SheetContext ctx;
    ctx.sheet = sheet;
    ctx.sheetTag = sheetTagOf(sheet);
    ctx.measure = measure;
    ctx.language = language;
    ctx.junrenSheet = junrenSheet;
    ctx.dpiVal = dpiVal;
    ctx.baseFontSize = rp.baseFontSize();
    ctx.smallFontSize = rp.smallFontSize();
    QPainter painter(dev.get());
    rp.draw(&painter, ctx);
    painter.end();
    return dev;
}

bool hasBox(const RecordingDevice &dev, int x, int y, int w, int h)
{
    for (const RecordingDevice::Rect &r : dev.rects())
        if (r.filled && r.rect == QRectF(x, y, w, h))
            return true;
    return false;
}

QVector<QRectF> boxesAtY(const RecordingDevice &dev, int y)
{
    QVector<QRectF> out;
    for (const RecordingDevice::Rect &r : dev.rects())
        if (r.filled && qFuzzyCompare(r.rect.y() + 1, y + 1.0))
            out << r.rect;
    return out;
}

QVector<layout::WrittenArea> barLanes(const layout::BarGeometry &bars, const int (&barY)[layout::BarCount])
{
    QVector<layout::WrittenArea> lanes;
    for (int y : barY)
        lanes << layout::WrittenArea{QRect(bars.x, y - 12, bars.longest + bars.bmiTextOffset + 2, 20), "bar lane"};
    return lanes;
}

namespace {
QtMessageHandler passOn = nullptr;
void dropDebug(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type != QtDebugMsg && passOn)
        passOn(type, context, msg);
}
} // namespace

void quietDrawerLog()
{
    passOn = qInstallMessageHandler(dropDebug);
}
