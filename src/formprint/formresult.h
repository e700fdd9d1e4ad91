#pragma once

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The values one page of a form prints: the columns of the result read by
// name and the values worked out from them once per result.
namespace formprint {

struct FormResult
{
    // The columns read (see textColumns(), intColumns(), numberColumns());
    // a column the row lacks reads as the empty text or 0.
    QString text(const QString &column) const { return m_texts.value(column); }
    int whole(const QString &column) const { return m_ints.value(column, 0); }
    double value(const QString &column) const { return m_numbers.value(column, 0.0); }
    // The pound value (kilograms x 2.2046) of a mass column, of FatMin and
    // FatMax; 0 for a value that has none.
    double lb(const QString &column) const { return m_pounds.value(column, 0.0); }

    int testYear = 0;   // the first four characters of TestID
    int age = 0;        // testYear - BirthYear
    QString dateText;   // "yyyy-MM-dd  hh:mm:ss" cut out of TestID
    double FatMin = 0.0, FatMax = 0.0, fatMiddle = 0.0; // from Weight and the PBF range (kg)
    double boneMinLb = 0.0, boneMaxLb = 0.0;
    double proteinMinLb = 0.0, proteinMaxLb = 0.0;
    double waterMinLb = 0.0, waterMaxLb = 0.0;
    int bodyTypeCode = 0; // 1..9, 0 when BodyType names none

    static const QStringList &textColumns();
    static const QStringList &intColumns();
    static const QStringList &numberColumns();

    friend FormResult formResultFromRecord(const QSqlRecord &row);

private:
    QHash<QString, QString> m_texts;
    QHash<QString, int> m_ints;
    QHash<QString, double> m_numbers;
    QHash<QString, double> m_pounds;
};

constexpr double PoundsPerKilogram = 2.2046;

// The values of `row` and those worked out from them; an empty record
// gives empty texts and zeros.
FormResult formResultFromRecord(const QSqlRecord &row);

// The body-type code of a BodyType text: the digit or the Chinese name.
int bodyTypeCode(const QString &bodyType);

// The test date text of a TestID: "2023-11-08  09:30:15".
QString testDateText(const QString &testID);

// Whether a print-list entry stands for "the person's last result": "0" or
// any text with a "-" in it.
bool meansLastResultOfPerson(const QString &entry);

// The result row a print-list entry prints: the row of that TestID, or for
// "0" and entries with "-" the newest result of `currentPerson`. Values are
// bound, never spliced into the statement. No row: an empty record.
QSqlRecord readResultRow(const QString &entry, const QString &currentPerson);

} // namespace formprint
