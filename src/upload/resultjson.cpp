#include "resultjson.h"

#include "computations.h"
#include "sexwords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <cmath>

namespace upload {
namespace {

double number(const QSqlRecord &row, const char *column)
{
    bool ok = false;
    const double v = row.value(QLatin1String(column)).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Whole numbers are stored as numbers or texts ("1985", "12.7"): cut toward zero.
qlonglong whole(const QSqlRecord &row, const char *column)
{
    return static_cast<qlonglong>(std::trunc(number(row, column)));
}

QString text(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString general(double value)
{
    return QString::number(value, 'g', 6);
}

QString sexCode(const QString &sex)
{
    return sexwords::isMale(sex) || sex == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
}

QJsonObject resultUploadObject(const QSqlRecord &row)
{
    QJsonObject o;
    auto f1 = [&](const char *key, const char *column) { o.insert(QLatin1String(key), fixed(number(row, column), 1)); };
    auto f2 = [&](const char *key, const char *column) { o.insert(QLatin1String(key), fixed(number(row, column), 2)); };
    auto g6 = [&](const char *key, const char *column) { o.insert(QLatin1String(key), general(number(row, column))); };
    auto txt = [&](const char *key, const char *column) { o.insert(QLatin1String(key), text(row, column)); };

    // The same name in the row and in the object.
    for (const char *name : {"ASMI", "BMI", "BMR", "Bone", "ECW", "Fat", "Fat_control", "ICW", "LBM", "Muscle",
                             "Muscle_control", "PBF", "Protein", "SMM", "Standard_weight", "Water", "Weight",
                             "Weight_control"})
        f1(name, name);
    for (const char *segment : {"TR", "LA", "RA", "LL", "RL"}) {
        for (const char *part : {"fat", "water", "muscle", "bone"}) {
            const QByteArray name = QByteArray(segment) + '_' + part;
            f1(name.constData(), name.constData());
        }
    }
    for (const char *kHz : {"50", "250"}) {
        for (int channel = 1; channel <= 6; ++channel) {
            const QByteArray name = QByteArray("T") + kHz + "KCH" + QByteArray::number(channel);
            f1(name.constData(), name.constData());
        }
    }
    // Ranges: "WeightMax" from Weight_Max.
    for (const char *quantity : {"BMI", "Bone", "Fat", "Muscle", "PBF", "Protein", "SMM", "Water", "Weight", "WHR"}) {
        for (const char *end : {"Max", "Min"}) {
            const QByteArray key = QByteArray(quantity) + end;
            const QByteArray column = QByteArray(quantity) + '_' + end;
            f1(key.constData(), column.constData());
        }
    }
    for (const char *end : {"Max", "Min"}) {
        const QByteArray key = QByteArray("Edema") + end;
        f2(key.constData(), (QByteArray("Edema_") + end).constData());
    }
    f2("Edema", "Edema");
    f2("WHR", "WHR");
    g6("Score", "Score");
    g6("VFI", "VFI");
    o.insert(QStringLiteral("VFIMax"), fixed(evaluation::VisceralFatMax, 1));
    o.insert(QStringLiteral("VFIMin"), fixed(evaluation::VisceralFatMin, 1));
    o.insert(QStringLiteral("BodyAge"), QString::number(whole(row, "Body_age")));
    o.insert(QStringLiteral("LiverRisk"), fixed(double(whole(row, "LiverRisk")), 1));
    o.insert(QStringLiteral("birthYear"), QString::number(whole(row, "BirthYear")));
    txt("BodyType", "BodyType");
    txt("Diagnosis", "Diagnosis");
    txt("Doctor", "Doctor");
    txt("UUID", "UUID");
    txt("deviceType", "DeviceType");
    txt("memberid", "UID");
    txt("name", "Name");
    txt("testDate", "TestDate");
    txt("testID", "TestID");
    f1("height", "Height");
    o.insert(QStringLiteral("deviceID"), QString());
    o.insert(QStringLiteral("message"), QStringLiteral("DataUpload"));
    o.insert(QStringLiteral("sex"), sexCode(text(row, "Sex")));
    return o;
}

QByteArray resultUploadBody(const QSqlRecord &row)
{
    return QJsonDocument(QJsonArray{resultUploadObject(row)}).toJson(QJsonDocument::Compact);
}

} // namespace upload
