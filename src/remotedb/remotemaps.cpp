#include "remotemaps.h"

#include "settingsstore.h"
#include "sqlidentifiers.h"

#include <QDebug>
#include <QSqlDriver>
#include <QVariant>

namespace remotedb {

namespace {

const QStringList kSegments = {QStringLiteral("TR"), QStringLiteral("LA"), QStringLiteral("RA"),
                               QStringLiteral("LL"), QStringLiteral("RL")};
const QStringList kFrequencies = {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("100"),
                                  QStringLiteral("250"), QStringLiteral("500")};
const QStringList kRangeQuantities = {QStringLiteral("Weight"), QStringLiteral("Water"), QStringLiteral("ICW"),
                                      QStringLiteral("ECW"), QStringLiteral("Edema"), QStringLiteral("Protein"),
                                      QStringLiteral("Bone"), QStringLiteral("Fat"), QStringLiteral("PBF"),
                                      QStringLiteral("Muscle"), QStringLiteral("SMM"), QStringLiteral("BMI"),
                                      QStringLiteral("WHR")};

QStringList makeResultColumns()
{
    QStringList c = QStringLiteral("Resulttable,UUID,UID,TestID,Sex,BirthYear,ID,Height,Name,TestDate,DeviceType,"
                                   "Weight,Fat,Bone,Protein,Water,ICW,ECW,Muscle,LBM,Standard_weight,"
                                   "Weight_control,Fat_control,Muscle_control,PBF,SMM,BMI,WHR,BMR,Edema,VFI,"
                                   "Body_age,Score,BodyType,LiverRisk,Doctor")
                        .split(QLatin1Char(','));
    for (const char *quantity : {"fat", "muscle", "bone", "LBM", "water", "ICW", "ECW", "edema"}) {
        for (const QString &segment : kSegments)
            c << segment + QLatin1Char('_') + QLatin1String(quantity);
    }
    for (const QString &frequency : kFrequencies) {
        for (const QString &segment : kSegments)
            c << segment + frequency;
    }
    for (const QString &frequency : kFrequencies) {
        for (int channel = 1; channel <= 6; ++channel)
            c << QStringLiteral("T%1KCH%2").arg(frequency).arg(channel);
    }
    c << QStringLiteral("ASMI") << QStringLiteral("OH") << QStringLiteral("DW") << QStringLiteral("Uploaded")
      << QStringLiteral("Diagnosis") << QStringLiteral("ImgFile");
    for (const QString &quantity : kRangeQuantities)
        c << quantity + QStringLiteral("_Max") << quantity + QStringLiteral("_Min");
    return c;
}

} // namespace

const QStringList &personMapColumns()
{
    static const QStringList columns = QStringLiteral("Persontable,UUID,UID,Name,Sex,BirthYear,BirthMonth,Height,"
                                                      "Phone,Note")
                                           .split(QLatin1Char(','));
    return columns;
}

const QStringList &resultMapColumns()
{
    static const QStringList columns = makeResultColumns();
    return columns;
}

NameMap loadNameMap(const QString &table, const QStringList &columns, const QSqlDatabase &local)
{
    NameMap map;
    map.table = table;
    const QHash<QString, QString> names = settingsstore::readMappingNames(table, columns, local);
    for (const QString &column : columns) {
        const QString name = names.value(column);
        map.names.insert(column, name);
        if (map.refusal.isEmpty())
            map.refusal = identifierRefusal(table + QLatin1Char('.') + column, name);
    }
    return map;
}

QStringList logLines(const NameMap &persons, const NameMap &results)
{
    auto names = [](const NameMap &map, const QStringList &columns) {
        QStringList values;
        for (const QString &column : columns)
            values << map.name(column);
        return values.join(QLatin1Char(','));
    };
    QStringList lines;
    lines << QStringLiteral("远程表结构： 人员表：") << names(persons, personMapColumns())
          << QStringLiteral("结果表：");
    const QStringList &columns = resultMapColumns();
    for (int start = 0; start < columns.size(); start += 10)
        lines << names(results, columns.mid(start, 10));
    return lines;
}

QString remoteName(const QString &name)
{
    return plainIdentifier(name);
}

} // namespace remotedb
