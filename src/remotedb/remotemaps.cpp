/*
 * Builds the fixed entry lists of the two mapping tables and loads one mapping into a NameMap
 * whose names are checked one by one. The result list is assembled once by makeResultColumns and
 * kept in a function-local static, while the person list is a fixed comma-separated string split
 * once. loadNameMap reads every listed cell through settingsstore and stops at a read failure or
 * at the first name that fails identifierRefusal. logLines prints both maps in list order, and
 * remoteName hands a checked name to plainIdentifier.
 */
#include "remotemaps.h"

#include "failurereason.h"
#include "resultcolumns.h"
#include "settingsstore.h"
#include "sqlidentifiers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDriver>
#include <QVariant>

namespace remotedb {

namespace {

using C = storage::ResultColumn;

// The segments in the order the mapping lists them.
const storage::Segment kSegments[] = {storage::TR, storage::LA, storage::RA, storage::LL, storage::RL};

// The mapping's entries: the table name, the Result columns (named as the
// local table names them) and the remote-only ID and ImgFile.
QStringList makeResultColumns()
{
    // The table-name entry leads, and the ID entry sits between BirthYear and Height because the
    // mapping table is laid out that way.
    QStringList c{QStringLiteral("Resulttable")};
    c << storage::columnNames({C::UUID, C::UID, C::TestID, C::Sex, C::BirthYear});
    c << QStringLiteral("ID");
    c << storage::columnNames({C::Height, C::Name, C::TestDate, C::DeviceType, C::Weight, C::Fat, C::Bone,
                               C::Protein, C::Water, C::ICW, C::ECW, C::Muscle, C::LBM, C::Standard_weight,
                               C::Weight_control, C::Fat_control, C::Muscle_control, C::PBF, C::SMM, C::BMI,
                               C::WHR, C::BMR, C::Edema, C::VFI, C::Body_age, C::Score, C::BodyType,
                               C::LiverRisk, C::Doctor});
    // Part-major order: every segment of fat, then every segment of muscle, and so on, for eight
    // parts times five segments.
    for (storage::SegmentPart part : {storage::PartFat, storage::PartMuscle, storage::PartBone, storage::PartLBM,
                                      storage::PartWater, storage::PartICW, storage::PartECW, storage::PartEdema}) {
        for (storage::Segment segment : kSegments)
            c << storage::columnName(storage::segmentColumn(segment, part));
    }
    // Impedances are frequency-major, with the five segments under each frequency in kSegments
    // order.
    for (int f = 0; f < storage::FrequencyCount; ++f) {
        for (storage::Segment segment : kSegments)
            c << storage::columnName(storage::impedanceColumn(storage::Frequency(f), segment));
    }
    for (int f = 0; f < storage::FrequencyCount; ++f) {
        for (int channel = 1; channel <= storage::ChannelCount; ++channel)
            c << storage::columnName(storage::channelColumn(storage::Frequency(f), channel));
    }
    c << storage::columnNames({C::ASMI, C::OH, C::DW, C::Uploaded, C::Diagnosis});
    c << QStringLiteral("ImgFile");
    // Each range contributes its maximum before its minimum.
    for (int q = 0; q < storage::RangeCount; ++q) {
        c << storage::columnName(storage::rangeColumn(storage::RangeOf(q), storage::RangeMax))
          << storage::columnName(storage::rangeColumn(storage::RangeOf(q), storage::RangeMin));
    }
    return c;
}

} // namespace

const QStringList &personMapColumns()
{
    // Splitting gives ten entries, the first of them being the table-name entry.
    static const QStringList columns = QStringLiteral("Persontable,UUID,UID,Name,Sex,BirthYear,BirthMonth,Height,"
                                                      "Phone,Note")
                                           .split(QLatin1Char(','));
    return columns;
}

const QStringList &resultMapColumns()
{
    // Built on the first call only; later calls return the same list.
    static const QStringList columns = makeResultColumns();
    return columns;
}

NameMap loadNameMap(const QString &table, const QStringList &columns, const QSqlDatabase &local)
{
    NameMap map;
    map.table = table;
    QString error;
    const QHash<QString, QString> names = settingsstore::readMappingNames(table, columns, local, &error);
    if (!error.isEmpty()) {
        // Not "no names": a mapping that could not be read is used for
        // nothing until it is read.
        map.refusal = QCoreApplication::translate("remotedb", "远程数据库对应关系(%1)无法读取:%2")
                          .arg(table, storage::failureReason(error));
        return map;
    }
    // Every listed column gets an entry, and a name missing from the read result becomes the empty
    // string through value()'s default.
    for (const QString &column : columns) {
        const QString name = names.value(column);
        map.names.insert(column, name);
        // Only the first bad entry is recorded, but the loop still fills every name, so the map
        // stays complete even when it is refused.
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
    // Ten names per line, with the last line holding whatever is left over.
    for (int start = 0; start < columns.size(); start += 10)
        lines << names(results, columns.mid(start, 10));
    return lines;
}

QString remoteName(const QString &name)
{
    return plainIdentifier(name);
}

} // namespace remotedb
