#include "writeback.h"

#include "privacy.h"

#include <QLocale>

#include <cmath>

namespace remotedb {

namespace {

QStringList makeUpdatedFields()
{
    QStringList f = QStringLiteral("Diagnosis,Doctor,UUID,Name,Sex,BirthYear,TestDate,"
                                   "Fat,Bone,Protein,Water,ICW,ECW,Muscle,LBM,Height,Weight,Standard_weight,"
                                   "Weight_control,Fat_control,Muscle_control,PBF,SMM,BMI,WHR,BMR,Edema,VFI")
                        .split(QLatin1Char(','));
    const QStringList fatOrder = {QStringLiteral("TR"), QStringLiteral("LA"), QStringLiteral("RA"),
                                  QStringLiteral("LL"), QStringLiteral("RL")};
    const QStringList armsFirst = {QStringLiteral("RA"), QStringLiteral("LA"), QStringLiteral("TR"),
                                   QStringLiteral("RL"), QStringLiteral("LL")};
    const QStringList frequencies = {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("100"),
                                     QStringLiteral("250"), QStringLiteral("500")};
    for (const QString &segment : fatOrder) {
        for (const char *quantity : {"fat", "muscle", "bone", "water", "LBM"})
            f << segment + QLatin1Char('_') + QLatin1String(quantity);
    }
    for (const QString &frequency : frequencies) {
        for (const QString &segment : armsFirst)
            f << segment + frequency;
    }
    f << QStringLiteral("BodyType") << QStringLiteral("LiverRisk");
    for (const char *quantity : {"edema", "ICW", "ECW"}) {
        for (const QString &segment : armsFirst)
            f << segment + QLatin1Char('_') + QLatin1String(quantity);
    }
    f << QStringLiteral("DeviceType");
    for (const QString &frequency : frequencies) {
        for (int channel = 1; channel <= 6; ++channel)
            f << QStringLiteral("T%1KCH%2").arg(frequency).arg(channel);
    }
    f << QStringLiteral("ASMI") << QStringLiteral("OH") << QStringLiteral("DW") << QStringLiteral("Body_age")
      << QStringLiteral("Score");
    for (const char *quantity : {"Weight", "Water", "ICW", "ECW", "Edema", "Protein", "Bone", "Fat", "PBF",
                                 "Muscle", "SMM", "BMI", "WHR"}) {
        f << QLatin1String(quantity) + QStringLiteral("_Max") << QLatin1String(quantity) + QStringLiteral("_Min");
    }
    return f;
}

bool isText(const QString &field)
{
    static const QStringList texts = {QStringLiteral("UUID"),     QStringLiteral("UID"),
                                      QStringLiteral("Name"),     QStringLiteral("Sex"),
                                      QStringLiteral("TestDate"), QStringLiteral("Diagnosis"),
                                      QStringLiteral("Doctor"),   QStringLiteral("BodyType"),
                                      QStringLiteral("DeviceType")};
    return texts.contains(field);
}

} // namespace

const QStringList &updatedFields()
{
    static const QStringList fields = makeUpdatedFields();
    return fields;
}

QString generalNumber(double value)
{
    // The C locale keeps the point whatever the UI language.
    return QLocale::c().toString(value, 'g', 6);
}

QString twoDecimals(double value)
{
    return QLocale::c().toString(value, 'f', 2);
}

QVariant fieldValue(const WriteBackRecord &record, const QString &field)
{
    if (field == QLatin1String("TestID"))
        return record.testID;
    if (field == QLatin1String("ImgFile"))
        return record.pictureName;
    const QVariant stored = storage::resultColumnValue(record.row, field);
    if (isText(field))
        return stored.toString();
    // Numbers are sent as the local row keeps them: its stored text read back.
    const QString text = stored.toString().trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (text.isEmpty() || !ok || !std::isfinite(number))
        return QVariant(QVariant::String);
    if (field == QLatin1String("BirthYear") || field == QLatin1String("LiverRisk")
        || field == QLatin1String("Body_age"))
        return QString::number(qRound64(number));
    if (field == QLatin1String("ASMI") || field == QLatin1String("OH") || field == QLatin1String("DW"))
        return twoDecimals(number);
    return generalNumber(number);
}

QString Statement::logText() const
{
    QStringList shown;
    for (const QVariant &value : values)
        // An identity-card number (a person's number may be one) shows its last four characters only.
        shown << (value.isNull() ? QStringLiteral("NULL")
                                 : QLatin1Char('"') + maskIdNumbersIn(value.toString()) + QLatin1Char('"'));
    return text + QStringLiteral("  values: [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']');
}

WriteBackPlan planWriteBack(const NameMap &results, const WriteBackRecord &record)
{
    WriteBackPlan plan;
    const QString table = remoteName(results.name(QStringLiteral("Resulttable")));
    const QString key = remoteName(results.name(QStringLiteral("TestID")));
    const QString uidName = results.name(QStringLiteral("UID"));
    const QString pictureName = results.name(QStringLiteral("ImgFile"));

    plan.check.text = QStringLiteral("SELECT %1 FROM %2 WHERE %1=?").arg(key, table);
    plan.check.values << record.testID;

    QStringList columns{key};
    plan.insert.values << record.testID;
    if (!uidName.isEmpty()) {
        columns << remoteName(uidName);
        plan.insert.values << fieldValue(record, QStringLiteral("UID"));
    }
    if (!pictureName.isEmpty()) {
        columns << remoteName(pictureName);
        plan.insert.values << record.pictureName;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    plan.insert.text = QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(table, columns.join(QLatin1Char(',')), marks.join(QStringLiteral(", ")));

    QStringList assignments;
    for (const QString &field : updatedFields()) {
        const QString name = results.name(field);
        if (name.isEmpty())
            continue;
        assignments << remoteName(name) + QStringLiteral("=?");
        plan.update.values << fieldValue(record, field);
    }
    if (!uidName.isEmpty()) {
        assignments << remoteName(uidName) + QStringLiteral("=?");
        plan.update.values << fieldValue(record, QStringLiteral("UID"));
    }
    if (!assignments.isEmpty()) {
        plan.update.text = QStringLiteral("update %1 set %2 where %3=?")
                               .arg(table, assignments.join(QLatin1Char(',')), key);
        plan.update.values << record.testID;
    } else {
        plan.update.values.clear();
    }
    return plan;
}

} // namespace remotedb
