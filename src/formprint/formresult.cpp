#include "formresult.h"

#include "resulttable.h"

#include <QDebug>
#include <QVariant>

namespace formprint {

namespace {

QStringList split(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','));
}

QStringList segmentColumns()
{
    QStringList c;
    for (const QString &s : split("TR,RA,LA,RL,LL"))
        for (const char *v : {"_fat", "_muscle", "_bone", "_water"})
            c << s + QLatin1String(v);
    c << split("RA_edema,LA_edema,TR_edema,RL_edema,LL_edema");
    for (const char *kind : {"_ICW", "_ECW"})
        for (const QString &s : split("RA,LA,RL,LL,TR"))
            c << s + QLatin1String(kind);
    for (const char *f : {"5", "50", "100", "250", "500"})
        for (const QString &s : split("RA,LA,TR,RL,LL"))
            c << s + QLatin1String(f);
    return c;
}

// The columns that also have a pound value.
QStringList poundColumns()
{
    QStringList c = split("Water,Protein,Bone,Fat,Muscle,LBM,Weight,ICW,ECW,SMM");
    for (const QString &s : split("TR,RA,LA,RL,LL"))
        for (const char *v : {"_fat", "_muscle", "_water"})
            c << s + QLatin1String(v);
    c << split("Weight_Min,Weight_Max,Muscle_Min,Muscle_Max");
    return c;
}

} // namespace

const QStringList &FormResult::textColumns()
{
    static const QStringList c = split("UID,Name,Sex,TestID,Diagnosis,BodyType,DeviceType");
    return c;
}

const QStringList &FormResult::intColumns()
{
    static const QStringList c = split("BirthYear,Body_age");
    return c;
}

const QStringList &FormResult::numberColumns()
{
    static const QStringList c = [] {
        QStringList n = split("Height,Score,LiverRisk,ASMI,Water,Protein,Bone,Fat,Muscle,LBM,Weight,ICW,ECW,SMM,"
                              "PBF,BMI,VFI,WHR,BMR,Standard_weight,Weight_control,Fat_control,Muscle_control,"
                              "Edema");
        n << segmentColumns();
        n << split("Weight_Min,Weight_Max,Water_Min,Water_Max,PBF_Min,PBF_Max,WHR_Min,WHR_Max,Protein_Min,"
                   "Protein_Max,Bone_Min,Bone_Max,Muscle_Min,Muscle_Max,SMM_Min,SMM_Max");
        return n;
    }();
    return c;
}

int bodyTypeCode(const QString &bodyType)
{
    static const char *const names[] = {"隐性肥胖型", "肌肉不足型", "消瘦型",     "脂肪过多型", "健康匀称型",
                                        "低脂肪型",   "肥胖型",     "超重肌肉型", "运动员型"};
    for (int code = 1; code <= 9; ++code) {
        if (bodyType == QString::number(code) || bodyType == QString::fromUtf8(names[code - 1]))
            return code;
    }
    return 0;
}

QString testDateText(const QString &t)
{
    return t.mid(0, 4) + QLatin1Char('-') + t.mid(4, 2) + QLatin1Char('-') + t.mid(6, 2) + QLatin1String("  ")
           + t.mid(8, 2) + QLatin1Char(':') + t.mid(10, 2) + QLatin1Char(':') + t.mid(12, 2);
}

FormResult formResultFromRecord(const QSqlRecord &row)
{
    FormResult r;
    for (const QString &c : FormResult::textColumns())
        r.m_texts.insert(c, row.value(c).toString());
    for (const QString &c : FormResult::intColumns())
        r.m_ints.insert(c, row.value(c).toInt());
    for (const QString &c : FormResult::numberColumns())
        r.m_numbers.insert(c, row.value(c).toDouble());

    const QString testID = r.text(QStringLiteral("TestID"));
    r.testYear = testID.left(4).toInt(); // 0 when no number
    r.age = r.testYear - r.whole(QStringLiteral("BirthYear"));
    r.dateText = testDateText(testID);

    const double weight = r.value(QStringLiteral("Weight"));
    r.FatMin = weight * r.value(QStringLiteral("PBF_Min")) * 0.01;
    r.FatMax = weight * r.value(QStringLiteral("PBF_Max")) * 0.01;
    r.fatMiddle = (r.FatMin + r.FatMax) * 0.5;

    for (const QString &c : poundColumns())
        r.m_pounds.insert(c, r.value(c) * PoundsPerKilogram);
    r.m_pounds.insert(QStringLiteral("FatMin"), r.FatMin * PoundsPerKilogram);
    r.m_pounds.insert(QStringLiteral("FatMax"), r.FatMax * PoundsPerKilogram);
    const double weightLb = r.lb(QStringLiteral("Weight"));
    r.boneMinLb = 0.045 * weightLb;
    r.boneMaxLb = 0.055 * weightLb;
    r.proteinMinLb = 0.1395 * weightLb;
    r.proteinMaxLb = 0.1705 * weightLb;
    r.waterMinLb = 0.6 * weightLb * 0.9;
    r.waterMaxLb = 0.6 * weightLb * 1.1;
    r.bodyTypeCode = bodyTypeCode(r.text(QStringLiteral("BodyType")));

    qDebug() << "套打中，Diagnoisis=" << r.text(QStringLiteral("Diagnosis"));
    qDebug() << "ASMI from DB:" << r.value(QStringLiteral("ASMI"));
    return r;
}

bool meansLastResultOfPerson(const QString &entry)
{
    return entry == QLatin1String("0") || entry.contains(QLatin1Char('-'));
}

QSqlRecord readResultRow(const QString &entry, const QString &currentPerson)
{
    const storage::ResultTable results;
    QString error;
    if (meansLastResultOfPerson(entry)) {
        const std::optional<QString> newest =
            results.newestTestID(currentPerson, storage::ResultTable::AnonymousRows::Included, &error);
        qDebug() << "无testid找uid " << (newest ? *newest : QStringLiteral("none"));
        if (!newest)
            return {};
        return results.load(*newest, &error).value_or(QSqlRecord());
    }
    const std::optional<QSqlRecord> row = results.load(entry, &error);
    qDebug() << "有testid  " << (row ? 1 : 0);
    return row.value_or(QSqlRecord());
}

} // namespace formprint
