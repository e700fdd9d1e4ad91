#include "resultimport.h"

#include "csvtext.h"
#include "resultexport.h"
#include "resultimportstore.h"
#include "clock.h"
#include "personrules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QVector>

#include <cmath>
#include <limits>

namespace records {

namespace {

constexpr int kLeastFields = 128;  // TestID to the last channel impedance
constexpr int kDoctorFields = 132; // ... and ASMI, OH, DW, Doctor
constexpr int kRangeFields = 158;  // ... and the normal ranges
constexpr int kFullFields = 162;   // ... and Diagnosis, Subcutaneous_fat, BirthMonth, BirthDay

enum class Form { Text, Birth, Number1, Number2, Whole, AsWritten };

struct Position
{
    Form form = Form::Number1;
    int column = -1; // index in ResultImportStore::columns()
};

// How each field position of a line is taken, and where it goes.
const QVector<Position> &positions()
{
    static const QVector<Position> table = [] {
        const QStringList &names = exportColumns();
        const QStringList &columns = storage::ResultImportStore::columns();
        static const QStringList texts{QStringLiteral("TestID"), QStringLiteral("DeviceType"), QStringLiteral("UUID"),
                                       QStringLiteral("UID"),    QStringLiteral("Name"),       QStringLiteral("Sex"),
                                       QStringLiteral("TestDate"), QStringLiteral("Doctor"),
                                       QStringLiteral("Diagnosis")};
        static const QStringList twoDecimals{
            QStringLiteral("Bone"),      QStringLiteral("WHR"),       QStringLiteral("Edema"),
            QStringLiteral("Edema_Max"), QStringLiteral("Edema_Min"), QStringLiteral("WHR_Max"),
            QStringLiteral("WHR_Min")};
        QVector<Position> out;
        for (const QString &name : names) {
            Position p;
            p.column = columns.indexOf(name);
            Q_ASSERT(p.column >= 0);
            if (texts.contains(name))
                p.form = Form::Text;
            else if (name == QLatin1String("BirthYear"))
                p.form = Form::Birth;
            else if (name == QLatin1String("Body_age") || name == QLatin1String("BirthMonth")
                     || name == QLatin1String("BirthDay"))
                p.form = Form::Whole;
            else if (name == QLatin1String("BodyType"))
                p.form = Form::AsWritten; // a code, or an older row's body type name
            else if (twoDecimals.contains(name) || name.endsWith(QLatin1String("_bone"))
                     || name.endsWith(QLatin1String("_edema")))
                p.form = Form::Number2;
            out << p;
        }
        return out;
    }();
    return table;
}

int columnOf(const char *name)
{
    return storage::ResultImportStore::columns().indexOf(QLatin1String(name));
}

// A number field: kept as written when it is a number, 0 in the column's
// form when it is some other text, empty when empty.
QString number(const QString &field, Form form)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return text;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v))
        return text;
    switch (form) {
    case Form::Number2:
        return QStringLiteral("0.00");
    case Form::Whole:
        return QStringLiteral("0");
    default:
        return QStringLiteral("0.0");
    }
}

// Whether a whole-number field is within the range of the whole numbers the
// program reads (32 bits); an empty field or one that is no number (stored
// as 0) is.
bool wholeWithinRange(const QString &field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    return !ok || !std::isfinite(v)
           || (std::trunc(v) >= double(std::numeric_limits<int>::min())
               && std::trunc(v) <= double(std::numeric_limits<int>::max()));
}

// The birth field taken apart: year, month, day. False when it holds no
// year.
bool birthDate(const QString &field, int *year, QString *month, QString *day)
{
    const QString text = field.trimmed();
    QStringList parts;
    if (text.contains(QLatin1Char('-')))
        parts = text.split(QLatin1Char('-'));
    else if (text.contains(QLatin1Char('/')))
        parts = text.split(QLatin1Char('/'));
    else
        parts << text.left(4);
    bool ok = false;
    *year = parts.at(0).trimmed().toInt(&ok);
    if (!ok || *year < 0 || *year > 9999)
        return false;
    auto part = [&](int i) {
        bool whole = false;
        const int v = parts.value(i).trimmed().toInt(&whole);
        return QString::number(whole ? v : 0);
    };
    *month = part(1);
    *day = part(2);
    return true;
}

// Where the records of a text begin and end (line break left out), and
// whether a quote was left open (it then runs to the end of the text).
// Quotes open only at the start of a field, as csvtext::splitLine reads
// them.
struct Span
{
    int begin = 0, end = 0;
    bool open = false;
};

QVector<Span> recordSpans(const QString &text)
{
    QVector<Span> spans;
    const int n = text.size();
    const QChar *c = text.constData();
    int i = 0;
    while (i < n) {
        Span span;
        span.begin = i;
        bool quoted = false, fieldStart = true;
        int end = -1;
        while (i < n) {
            const QChar ch = c[i];
            if (quoted) {
                if (ch == QLatin1Char('"')) {
                    if (i + 1 < n && c[i + 1] == QLatin1Char('"'))
                        ++i;
                    else
                        quoted = false;
                }
                ++i;
                continue;
            }
            if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
                end = i;
                i += (ch == QLatin1Char('\r') && i + 1 < n && c[i + 1] == QLatin1Char('\n')) ? 2 : 1;
                break;
            }
            if (ch == QLatin1Char(',')) {
                fieldStart = true;
            } else {
                if (ch == QLatin1Char('"') && fieldStart)
                    quoted = true;
                fieldStart = false;
            }
            ++i;
        }
        span.end = end < 0 ? n : end;
        span.open = quoted;
        spans << span;
    }
    return spans;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("resultdlg", text);
}

// Why the person form would refuse `person`, or an empty text.
QString personProblem(const storage::PersonRecord &person, int thisYear)
{
    for (const QString &problem : {personrules::nameProblem(person.name),
                                   personrules::birthYearProblem(person.birthYear, thisYear),
                                   personrules::birthDateProblem(person.birthYear.toInt(), person.birthMonth.toInt(),
                                                                 person.birthDay.toInt()),
                                   personrules::heightProblem(person.height)}) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace

ImportLine readImportLine(const QStringList &fields)
{
    ImportLine line;
    bool blank = true;
    for (const QString &f : fields) {
        if (!f.trimmed().isEmpty()) {
            blank = false;
            break;
        }
    }
    if (blank) {
        line.kind = LineKind::Empty;
        return line;
    }
    if (fields.size() < kLeastFields) {
        line.kind = LineKind::Short;
        return line;
    }
    const QVector<Position> &table = positions();
    const int columns = storage::ResultImportStore::columns().size();
    QVariantList values;
    values.reserve(columns);
    for (int i = 0; i < columns; ++i)
        values << QVariant();

    QString testID = fields.at(0);
    if (testID.startsWith(QLatin1String("TestID:")))
        testID.remove(0, 7);
    QString uid = fields.at(3);
    if (uid.startsWith(QLatin1String("No.")))
        uid.remove(0, 3);
    if (uid.contains(QLatin1Char(' ')))
        uid = uid.trimmed();
    int year = 0;
    QString month, day;
    const bool hasBirth = !fields.at(6).trimmed().isEmpty();
    if (testID.trimmed().isEmpty() || uid.trimmed().isEmpty()
        || (hasBirth && !birthDate(fields.at(6), &year, &month, &day))) {
        line.kind = LineKind::Malformed;
        line.problem = testID.trimmed().isEmpty() ? tr("没有测试编号")
            : uid.trimmed().isEmpty()             ? tr("没有用户编号")
                                                  : tr("出生日期无法读取");
        return line;
    }
    // Only TestIDs the program makes ("yyyyMMddhhmmss"), and person numbers
    // the person form takes: anything else could not be used afterwards.
    if (testID.size() != 14 || !QDateTime::fromString(testID, QStringLiteral("yyyyMMddhhmmss")).isValid()) {
        line.kind = LineKind::Refused;
        line.problem = tr("测试编号“%1”无效").arg(testID);
        return line;
    }
    const QString numberProblem = personrules::numberProblem(uid);
    if (!numberProblem.isEmpty()) {
        line.kind = LineKind::Refused;
        line.problem = tr("用户编号无效: %1").arg(numberProblem);
        return line;
    }

    const int taken = fields.size() >= kFullFields    ? kFullFields
        : fields.size() >= kRangeFields               ? kRangeFields
        : fields.size() >= kDoctorFields              ? kDoctorFields
                                                      : kLeastFields;
    static const int diagnosisField = exportColumns().indexOf(QStringLiteral("Diagnosis")),
                     monthField = exportColumns().indexOf(QStringLiteral("BirthMonth")),
                     dayField = exportColumns().indexOf(QStringLiteral("BirthDay"));
    for (int i = 0; i < table.size(); ++i) {
        const Position &p = table.at(i);
        if (i >= taken) {
            // A file of the import layout without the last four fields: no
            // diagnosis, the birth month and day from the birth field.
            if (i == diagnosisField)
                values[p.column] = QVariant(QVariant::String);
            else if (i == monthField || i == dayField)
                values[p.column] = hasBirth ? QVariant((i == monthField ? month : day).toInt()) : QVariant(QVariant::Int);
            else
                values[p.column] = QStringLiteral("0");
            continue;
        }
        if ((i == monthField || i == dayField) && fields.at(i).trimmed().isEmpty()) {
            values[p.column] = QVariant(QVariant::Int); // not known, as stored
            continue;
        }
        const QString &field = fields.at(i);
        switch (p.form) {
        case Form::Text:
        case Form::AsWritten:
            values[p.column] = field;
            break;
        case Form::Birth:
            values[p.column] = hasBirth ? QVariant(year) : QVariant(QVariant::Int);
            break;
        default:
            if (p.form == Form::Whole && !wholeWithinRange(field)) {
                // Never stored: no reader (nor an upload) could take it as
                // the number it says.
                line.kind = LineKind::Refused;
                line.problem = tr("%1 的值“%2”超出整数范围").arg(exportColumns().at(i), field.trimmed());
                return line;
            }
            values[p.column] = number(field, p.form);
            break;
        }
    }
    static const int testIdColumn = columnOf("TestID"), uidColumn = columnOf("UID"),
                     uploadedColumn = columnOf("Uploaded"), heightColumn = columnOf("Height"),
                     monthColumn = columnOf("BirthMonth"), dayColumn = columnOf("BirthDay");
    values[testIdColumn] = testID;
    values[uidColumn] = uid;
    values[uploadedColumn] = false;
    // A birth field with the year alone: the month and day of the last fields.
    if (hasBirth && month == QLatin1String("0") && day == QLatin1String("0") && taken == kFullFields) {
        month = QString::number(values.at(monthColumn).toInt());
        day = QString::number(values.at(dayColumn).toInt());
    }

    line.kind = LineKind::Result;
    line.person.uuid = fields.at(2);
    line.person.uid = uid;
    line.person.name = fields.at(4);
    line.person.sex = fields.at(5);
    if (hasBirth) {
        line.person.birthYear = QString::number(year);
        line.person.birthMonth = month;
        line.person.birthDay = day;
    }
    line.person.height = values.at(heightColumn).toString();
    line.values = values;
    return line;
}

ImportOutcome importResults(const QByteArray &bytes, const ImportProgress &progress, const QSqlDatabase &db)
{
    ImportOutcome outcome;
    const QString text = csvtext::decode(bytes);
    const QVector<Span> spans = recordSpans(text);
    const int total = qMax(0, spans.size() - 1);
    storage::ResultImportStore store(db);
    const storage::PersonTable persons(db);
    const int thisYear = Clock::instance().today().year();
    if (!store.begin(&outcome.error))
        return outcome;
    for (int i = 1; i < spans.size(); ++i) {
        const Span &span = spans.at(i);
        ++outcome.read;
        ImportLine line;
        if (span.open)
            line.kind = LineKind::Malformed;
        else
            line = readImportLine(csvtext::splitLine(text.mid(span.begin, span.end - span.begin)));
        if (line.kind == LineKind::Result) {
            // A person registered by this line must be one the person form takes.
            const std::optional<bool> known = persons.exists(line.person.uid, &outcome.error);
            if (!known)
                return outcome; // rolled back: nothing stored
            if (!*known) {
                const QString problem = personProblem(line.person, thisYear);
                if (!problem.isEmpty()) {
                    line.kind = LineKind::Refused;
                    line.problem = tr("用户%1: %2").arg(line.person.uid, problem);
                }
            }
        }
        if (line.kind != LineKind::Result) {
            ++outcome.skipped;
            const QString reason = line.kind == LineKind::Empty ? tr("空行")
                : line.kind == LineKind::Short                  ? tr("格式不全")
                : line.problem.isEmpty()                        ? tr("无法读取")
                                                                : line.problem;
            outcome.skippedLines.append({i + 1, reason});
            qDebug().noquote() << "result file line" << i + 1 << "skipped:" << reason;
        } else {
            bool personAdded = false;
            switch (store.add(line.values, line.person, &personAdded, &outcome.error)) {
            case storage::ResultImportStore::Added::Failed:
                return outcome; // rolled back: nothing stored
            case storage::ResultImportStore::Added::AlreadyStored:
                ++outcome.alreadyStored;
                break;
            case storage::ResultImportStore::Added::Stored:
                ++outcome.stored;
                break;
            }
            if (personAdded)
                ++outcome.persons;
        }
        if (progress && !progress(i, total)) {
            outcome.cancelled = true;
            break;
        }
    }
    if (!store.commit(&outcome.error))
        return outcome;
    outcome.ok = true;
    qDebug() << "result file imported: read" << outcome.read << "stored" << outcome.stored << "already stored"
             << outcome.alreadyStored << "skipped" << outcome.skipped << "persons" << outcome.persons
             << (outcome.cancelled ? "(cancelled)" : "");
    return outcome;
}

} // namespace records
