#include "resultimport.h"

#include "failurereason.h"

#include "clock.h"
#include "csvtext.h"
#include "personrules.h"
#include "resultexport.h"
#include "resultimportstore.h"
#include "testids.h"

#include <QBuffer>
#include <QCoreApplication>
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

enum class Form { Text, Birth, Number1, Number2, Whole, AsWritten, BirthPart };

struct Position
{
    Form form = Form::Number1;
    int column = -1; // index in ResultImportStore::columns()
};

using C = storage::ResultColumn;

// Whether `column` is `part` of one of the segments.
bool isSegmentPart(C column, storage::SegmentPart part)
{
    for (int s = 0; s < storage::SegmentCount; ++s) {
        if (column == storage::segmentColumn(storage::Segment(s), part))
            return true;
    }
    return false;
}

// How the field of `column` is taken.
Form formOf(C column)
{
    switch (column) {
    case C::TestID:
    case C::DeviceType:
    case C::UUID:
    case C::UID:
    case C::Name:
    case C::Sex:
    case C::TestDate:
    case C::Doctor:
    case C::Diagnosis:
        return Form::Text;
    case C::BirthYear:
        return Form::Birth;
    case C::BirthMonth:
    case C::BirthDay:
        return Form::BirthPart;
    case C::Body_age:
        return Form::Whole;
    case C::BodyType:
        return Form::AsWritten; // a code, or an older row's body type name
    case C::Bone:
    case C::WHR:
    case C::Edema:
    case C::Edema_Max:
    case C::Edema_Min:
    case C::WHR_Max:
    case C::WHR_Min:
        return Form::Number2;
    default:
        return isSegmentPart(column, storage::PartBone) || isSegmentPart(column, storage::PartEdema) ? Form::Number2
                                                                                                     : Form::Number1;
    }
}

// Where `column` goes among ResultImportStore::columns().
int columnOf(C column)
{
    return storage::ResultImportStore::columns().indexOf(storage::columnName(column));
}

// How each field position of a line is taken, and where it goes.
const QVector<Position> &positions()
{
    static const QVector<Position> table = [] {
        QVector<Position> out;
        for (C column : exportedColumns()) {
            Position p;
            p.column = columnOf(column);
            Q_ASSERT(p.column >= 0);
            p.form = formOf(column);
            out << p;
        }
        return out;
    }();
    return table;
}

// Looked up in the context the translation files hold these texts in:
// lupdate files a call of tr() under the namespace it stands in (records).
QString tr(const char *text)
{
    return QCoreApplication::translate("records", text);
}

// `text` without blanks around it; most fields have none and are not copied.
QString trimmed(const QString &text)
{
    if (text.isEmpty() || (!text.at(0).isSpace() && !text.at(text.size() - 1).isSpace()))
        return text;
    return text.trimmed();
}

// Whether `text` is a decimal number as measurements are written ("12",
// "-0.25"): a finite number, found without converting it. Other forms
// (exponents, blanks) are left to toDouble().
bool isPlainDecimal(const QString &text)
{
    const QChar *c = text.constData();
    const int n = text.size();
    int i = c[0] == QLatin1Char('-') ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u >= '0' && u <= '9')
            ++digits;
        else if (u == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0 && digits <= 30;
}

// A text field as stored: NULL for no value (nothing between the
// separators), else the text as written ("" an empty text).
QVariant importText(const QString &field)
{
    return field.isNull() ? QVariant(QVariant::String) : QVariant(field);
}

// The value of a number field, as stored: the text as written when it is a
// number, NULL for no value and an empty text for an empty one
// (csvtext::field()). Some other text ("abc", "inf", "nan"), or a whole
// number beyond the 32-bit range ("1e20" as a body age), is no value any
// reader could take as the number it says: false, and `problem` names the
// column `name` and the value, which refuses the line.
bool importNumber(const QString &name, const QString &field, Form form, QVariant *value, QString *problem)
{
    if (field.isNull()) {
        *value = QVariant(QVariant::String);
        return true;
    }
    const QString text = trimmed(field);
    if (text.isEmpty()) {
        *value = QStringLiteral("");
        return true;
    }
    if (isPlainDecimal(text) && (form != Form::Whole || text.size() < 10)) {
        *value = text;
        return true;
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v)) {
        if (form == Form::Whole
            && (std::trunc(v) < double(std::numeric_limits<int>::min())
                || std::trunc(v) > double(std::numeric_limits<int>::max()))) {
            // Never stored: no reader (nor an upload) could take it as the
            // number it says.
            *problem = tr("%1 的值“%2”超出整数范围").arg(name, text);
            return false;
        }
        *value = text;
        return true;
    }
    *problem = tr("%1 的值“%2”不是数字").arg(name, text);
    return false;
}

// A whole number of a birth month or day field: 0 when empty (not known),
// -1 when it is no whole number.
int birthPart(const QString &field)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v >= 0 ? v : -1;
}

struct Birth
{
    bool known = false; // the birth field holds a year
    int year = 0;
    int month = 0, day = 0; // 0: not known
    bool dated = false;     // the birth field held month and day too
};

// The birth field taken apart: "1980", "1980-05-12" or "1980/5/12". False
// when it holds no year.
bool readBirth(const QString &field, Birth *birth)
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
    birth->year = parts.at(0).trimmed().toInt(&ok);
    if (!ok || birth->year < 0 || birth->year > 9999)
        return false;
    birth->known = true;
    birth->dated = parts.size() > 1;
    auto part = [&](int i) {
        bool whole = false;
        const int v = parts.value(i).trimmed().toInt(&whole);
        return whole && v > 0 ? v : 0;
    };
    birth->month = part(1);
    birth->day = part(2);
    return true;
}

// A TestDate as the program stores it ("2024-05-06", also "2024/5/6"),
// possibly with a time after it: whether it names a day that exists.
bool isDate(const QString &text)
{
    const QString day = text.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('T'), 0, 0);
    const QChar separator = day.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('-');
    const QStringList parts = day.split(separator);
    if (parts.size() != 3)
        return false;
    bool y = false, m = false, d = false;
    const QDate date(parts.at(0).toInt(&y), parts.at(1).toInt(&m), parts.at(2).toInt(&d));
    return y && m && d && parts.at(0).size() == 4 && date.isValid();
}

QVariant nullableInt(int v)
{
    return v > 0 ? QVariant(v) : QVariant(QVariant::Int);
}

QString nullableText(int v)
{
    return v > 0 ? QString::number(v) : QString();
}

ImportLine refusedLine(LineKind kind, const QString &problem)
{
    ImportLine line;
    line.kind = kind;
    line.problem = problem;
    return line;
}

// Whether a stored value and the value a line would store are the same:
// both empty, the same text, or the same number (a REAL column keeps
// "12.50" as 12.5).
bool sameValue(const QVariant &stored, const QVariant &line)
{
    const QString a = stored.isNull() ? QString() : stored.toString();
    const QString b = line.isNull() ? QString() : line.toString();
    if (a == b)
        return true;
    bool aNumber = false, bNumber = false;
    const double x = a.toDouble(&aNumber), y = b.toDouble(&bNumber);
    return aNumber && bNumber && x == y;
}

} // namespace

ImportLine readImportLine(const QStringList &fields)
{
    return readImportLine(fields, Clock::instance().today());
}

ImportLine readImportLine(const QStringList &fields, const QDate &today)
{
    bool blank = true;
    for (const QString &f : fields) {
        if (!f.trimmed().isEmpty()) {
            blank = false;
            break;
        }
    }
    if (blank)
        return refusedLine(LineKind::Empty, tr("空行"));
    if (fields.size() < kLeastFields)
        return refusedLine(LineKind::Short, tr("格式不全"));
    // The layouts: up to the channels, with ASMI to Doctor (or some of
    // them), with the ranges, and whole. Any other count is a line cut
    // short or run together with another.
    const auto fits = [](int n) {
        return (n >= kLeastFields && n <= kDoctorFields) || n == kRangeFields || n >= kFullFields;
    };
    if (!csvtext::fieldCountFits(fields, fits))
        return refusedLine(LineKind::Malformed, csvtext::fieldCountText(fields.size()));

    QString testID = fields.at(0);
    if (testID.startsWith(QLatin1String("TestID:")))
        testID.remove(0, 7);
    // The number as the register that wrote the file holds it, blanks at
    // its ends included.
    QString uid = fields.at(3);
    if (uid.startsWith(QLatin1String("No.")))
        uid.remove(0, 3);
    Birth birth;
    const bool hasBirth = !fields.at(6).trimmed().isEmpty();
    if (testID.trimmed().isEmpty())
        return refusedLine(LineKind::Malformed, tr("没有测试编号"));
    if (uid.trimmed().isEmpty())
        return refusedLine(LineKind::Malformed, tr("没有用户编号"));
    if (hasBirth && !readBirth(fields.at(6), &birth))
        return refusedLine(LineKind::Malformed, tr("出生日期无法读取"));

    // Only TestIDs the program makes ("yyyyMMddhhmmss" of a calendar time,
    // never after today), and numbers the register can hold: anything else
    // could not be used afterwards.
    const std::optional<QDateTime> taken = testids::timeOf(testID);
    if (!taken)
        return refusedLine(LineKind::Refused, tr("测试编号“%1”无效").arg(testID));
    if (taken->date() > today)
        return refusedLine(LineKind::Refused, tr("测试编号“%1”晚于今天").arg(testID));
    const QString numberProblem = personrules::registeredNumberProblem(uid);
    if (!numberProblem.isEmpty())
        return refusedLine(LineKind::Refused, tr("用户编号无效: %1").arg(numberProblem));
    const QString testDate = fields.at(8).trimmed();
    if (!testDate.isEmpty() && !isDate(testDate))
        return refusedLine(LineKind::Refused, tr("测试日期“%1”不是存在的日期").arg(fields.at(8)));

    const int fieldCount = fields.size() >= kFullFields ? kFullFields
        : fields.size() >= kRangeFields                 ? kRangeFields
        : fields.size() >= kDoctorFields                ? kDoctorFields
                                                        : kLeastFields;
    static const int monthField = exportedColumns().indexOf(C::BirthMonth),
                     dayField = exportedColumns().indexOf(C::BirthDay);

    // One birth date for the line: the birth field's, or the year there and
    // the month and day of their own fields.
    int month = birth.month, day = birth.day;
    if (fieldCount == kFullFields) {
        const int fileMonth = birthPart(fields.at(monthField)), fileDay = birthPart(fields.at(dayField));
        if (fileMonth < 0 || fileDay < 0)
            return refusedLine(LineKind::Refused, tr("出生月或出生日不是数字"));
        if (birth.dated) {
            if ((fileMonth > 0 && fileMonth != month) || (fileDay > 0 && fileDay != day))
                return refusedLine(LineKind::Refused,
                                   tr("出生日期“%1”与出生月、日“%2-%3”不一致")
                                       .arg(fields.at(6).trimmed(), fields.at(monthField).trimmed(),
                                            fields.at(dayField).trimmed()));
        } else {
            month = fileMonth;
            day = fileDay;
        }
    }
    if (birth.known && month > 0 && day > 0 && !QDate::isValid(birth.year, month, day))
        return refusedLine(LineKind::Refused, tr("出生日期不存在"));
    if (month > 12 || day > 31)
        return refusedLine(LineKind::Refused, tr("出生日期不存在"));
    // Nobody is measured before being born: the year, month and day as far
    // as they are known, against the day of the TestID.
    const QDate measured = taken->date();
    if (birth.known
        && (birth.year > measured.year()
            || (birth.year == measured.year()
                && (month > measured.month() || (month == measured.month() && day > measured.day()))))) {
        QString born = QString::number(birth.year);
        if (month > 0)
            born += QStringLiteral("-%1").arg(month, 2, 10, QLatin1Char('0'));
        if (month > 0 && day > 0)
            born += QStringLiteral("-%1").arg(day, 2, 10, QLatin1Char('0'));
        return refusedLine(LineKind::Refused, tr("出生日期%1晚于测试日期%2")
                                                  .arg(born, measured.toString(QStringLiteral("yyyy-MM-dd"))));
    }

    const QVector<Position> &table = positions();
    QVector<QVariant> values(storage::ResultImportStore::columns().size());
    static const int diagnosisField = exportedColumns().indexOf(C::Diagnosis);
    for (int i = 0; i < table.size(); ++i) {
        const Position &p = table.at(i);
        if (p.form == Form::Birth || p.form == Form::BirthPart)
            continue; // the one birth date, below
        if (i >= fieldCount) {
            // A file of the import layout without its last fields: no
            // diagnosis, "0" for the rest, as the layout always had it.
            values[p.column] = i == diagnosisField ? QVariant(QVariant::String) : QVariant(QStringLiteral("0"));
            continue;
        }
        const QString &field = fields.at(i);
        switch (p.form) {
        case Form::Text:
        case Form::AsWritten:
            values[p.column] = importText(field);
            break;
        default: {
            QString problem;
            if (!importNumber(exportColumns().at(i), field, p.form, &values[p.column], &problem))
                return refusedLine(LineKind::Refused, problem);
            break;
        }
        }
    }
    static const int testIdColumn = columnOf(C::TestID), uidColumn = columnOf(C::UID),
                     uploadedColumn = columnOf(C::Uploaded), heightColumn = columnOf(C::Height),
                     yearColumn = columnOf(C::BirthYear), monthColumn = columnOf(C::BirthMonth),
                     dayColumn = columnOf(C::BirthDay), uuidColumn = columnOf(C::UUID), nameColumn = columnOf(C::Name),
                     sexColumn = columnOf(C::Sex);
    values[testIdColumn] = testID;
    values[uidColumn] = uid;
    values[uploadedColumn] = false;
    values[yearColumn] = birth.known ? QVariant(birth.year) : QVariant(QVariant::Int);
    values[monthColumn] = nullableInt(month);
    values[dayColumn] = nullableInt(day);

    ImportLine line;
    line.kind = LineKind::Result;
    line.testID = testID;
    line.person.uuid = values.at(uuidColumn).toString();
    line.person.uid = uid;
    // Names are registered trimmed, as the person form stores them.
    line.person.name = values.at(nameColumn).toString().trimmed();
    if (line.person.name.isEmpty())
        line.person.name = QString();
    line.person.sex = values.at(sexColumn).toString();
    if (birth.known)
        line.person.birthYear = QString::number(birth.year);
    line.person.birthMonth = nullableText(month);
    line.person.birthDay = nullableText(day);
    line.person.height = values.at(heightColumn).toString();
    line.values = values;
    return line;
}

ImportOutcome importResults(QIODevice &in, const textencoding::Encoding &encoding, const ImportProgress &progress,
                            const csvtext::TakeUnended &takeUnended, const QSqlDatabase &db)
{
    ImportOutcome outcome;
    csvtext::Reader reader(in, encoding);
    const std::optional<int> records = reader.countRecords();
    if (!records) {
        outcome.error = reader.error();
        return outcome;
    }
    int total = qMax(0, *records - 1);
    storage::ResultImportStore store(db);
    const QDate today = Clock::instance().today();
    // A last line without a line end: asked about before the transaction.
    const bool takeLast = reader.takesUnended(
        [today](const csvtext::Record &last) {
            return last.problem == csvtext::Record::Problem::None
                   && readImportLine(last.fields, today).kind == LineKind::Result;
        },
        takeUnended);
    // A failure of the database is told in the operator's words (another
    // program holding it, a full disk), not in SQLite's.
    auto databaseFailed = [&outcome] {
        outcome.error = storage::failureReason(outcome.error);
        return outcome;
    };
    if (!store.begin(&outcome.error))
        return databaseFailed();
    static const QStringList &columns = storage::ResultImportStore::columns();
    static const int uploadedColumn = columnOf(C::Uploaded);

    auto listLine = [&](int at, const QString &reason) {
        if (outcome.notStored.size() < ImportOutcome::listedLines)
            outcome.notStored.append({at, reason});
        qDebug().noquote() << "result file line" << at << "not stored:" << reason;
    };
    csvtext::Record record;
    bool caption = true;
    while (reader.next(&record)) {
        if (caption) {
            caption = false;
            // The caption line is never read as a result. A file without
            // one begins with a result line, stored, or counted and listed
            // when it is refused, like every other line.
            if (csvtext::isCaption(record, knownCaptions()))
                continue;
            if (record.problem == csvtext::Record::Problem::None)
                qDebug() << "result file without a caption line: its first line is a result";
            ++total;
        }
        ++outcome.read;
        ImportLine line;
        if (record.problem == csvtext::Record::Problem::None)
            line = readImportLine(record.fields, today);
        else if (record.problem == csvtext::Record::Problem::Nul && record.problemField <= exportColumns().size())
            line = refusedLine(LineKind::Malformed,
                               tr("%1 含有空字符(NUL)").arg(exportColumns().at(record.problemField - 1)));
        else
            line = refusedLine(LineKind::Malformed, csvtext::problemText(record));
        bool newPerson = false;
        if (line.kind == LineKind::Result) {
            // A person registered by this line must be one the register can hold.
            const std::optional<bool> registered = store.personRegistered(line.person.uid, &outcome.error);
            if (!registered)
                return databaseFailed(); // rolled back: nothing stored
            newPerson = !*registered;
            if (newPerson) {
                const storage::PersonRecord &p = line.person;
                const QString problem =
                    personrules::registerProblem(p.uid, p.birthYear, p.birthMonth, p.birthDay, p.height, today);
                if (!problem.isEmpty())
                    line = refusedLine(LineKind::Refused, tr("用户%1: %2").arg(p.uid, problem));
            }
        }
        if (line.kind == LineKind::Result && !record.ended && !takeLast)
            line = refusedLine(LineKind::Malformed, csvtext::unendedSkippedText());
        if (line.kind != LineKind::Result) {
            ++outcome.skipped;
            listLine(record.line, line.problem);
        } else {
            switch (store.addResult(line.values, &outcome.error)) {
            case storage::ResultImportStore::Added::Failed:
                return databaseFailed(); // rolled back: nothing stored
            case storage::ResultImportStore::Added::AlreadyStored: {
                // Left as it is, and no person registered for it; the
                // operator learns whether the file says something else.
                ++outcome.alreadyStored;
                if (outcome.notStored.size() >= ImportOutcome::listedLines) {
                    listLine(record.line, tr("测试编号%1已存在").arg(line.testID));
                    break;
                }
                const std::optional<QVector<QVariant>> stored = store.storedResult(line.testID, &outcome.error);
                if (!stored)
                    return databaseFailed();
                bool same = true;
                for (int c = 0; c < columns.size() && same; ++c)
                    same = c == uploadedColumn || sameValue(stored->at(c), line.values.at(c));
                listLine(record.line, same ? tr("测试编号%1已存在,内容相同").arg(line.testID)
                                           : tr("测试编号%1已存在,文件中的数值不同,未导入").arg(line.testID));
                break;
            }
            case storage::ResultImportStore::Added::Stored:
                ++outcome.stored;
                if (newPerson) {
                    if (!store.addPerson(line.person, &outcome.error))
                        return databaseFailed();
                    ++outcome.persons;
                }
                break;
            }
        }
        if (progress && !progress(outcome.read, total)) {
            outcome.cancelled = true;
            break;
        }
    }
    if (!reader.error().isEmpty()) {
        outcome.error = reader.error();
        return outcome; // rolled back: the file could not be read to its end
    }
    if (!store.commit(&outcome.error))
        return databaseFailed();
    outcome.ok = true;
    qDebug() << "result file imported: read" << outcome.read << "stored" << outcome.stored << "already stored"
             << outcome.alreadyStored << "skipped" << outcome.skipped << "persons" << outcome.persons
             << (outcome.cancelled ? "(cancelled)" : "");
    return outcome;
}

ImportOutcome importResults(const QByteArray &bytes, const ImportProgress &progress,
                            const csvtext::TakeUnended &takeUnended, const QSqlDatabase &db)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    textencoding::Encoding encoding = textencoding::fromByteOrderMark(bytes.left(4));
    if (!encoding.isValid())
        encoding = {"UTF-8", 0};
    return importResults(buffer, encoding, progress, takeUnended, db);
}

} // namespace records
