#include "personmodel.h"

#include "failurereason.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

bool initializeModelPerson(storage::PersonListModel *model)
{
    qDebug() << "initialize model person";
    model->setBoundFilter({});
    const bool read = model->select();
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("QObject", "序号"),   QT_TRANSLATE_NOOP("QObject", "单位识别码"),
        QT_TRANSLATE_NOOP("QObject", "编号"),   QT_TRANSLATE_NOOP("QObject", "姓名"),
        QT_TRANSLATE_NOOP("QObject", "性别"),   QT_TRANSLATE_NOOP("QObject", "出生年"),
        QT_TRANSLATE_NOOP("QObject", "出生月"), QT_TRANSLATE_NOOP("QObject", "出生日"),
        QT_TRANSLATE_NOOP("QObject", "身高"),   QT_TRANSLATE_NOOP("QObject", "手机号"),
        QT_TRANSLATE_NOOP("QObject", "备注")};
    for (int column = 0; column < 11; ++column)
        model->setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("QObject", captions[column]),
                             Qt::EditRole);
    return read;
}

QString personListUnreadText(const storage::PersonListModel *model)
{
    return QCoreApplication::translate("QObject", "人员列表未能从数据库读出:%1。请稍后刷新列表。")
        .arg(storage::failureReason(model->lastError()));
}

int selectPersons(storage::PersonListModel *model, const storage::SqlFilter &filter)
{
    model->setBoundFilter(filter);
    if (!model->select()) {
        qDebug() << "persons not searched: the register could not be read";
        return -1;
    }
    // The list knows every person found; it reads their columns as they
    // are shown.
    const int rows = model->rowCount();
    // One record for the whole search, however many it found: a record per
    // row cost many times the search itself. The first few rows name who
    // was found; the rest are told by their count.
    const int id = model->fieldIndex(QStringLiteral("ID"));
    const int name = model->fieldIndex(QStringLiteral("Name"));
    QStringList first;
    for (int row = 0; row < rows && row < foundRowsLogged; ++row)
        first << QStringLiteral("ID %1 \"%2\"")
                     .arg(QString::number(model->index(row, id).data().toInt()),
                          model->index(row, name).data().toString());
    if (rows > foundRowsLogged)
        first << QStringLiteral("...");
    QDebug record = qDebug().noquote();
    record << "persons found:" << rows;
    if (!first.isEmpty())
        record << first.join(QStringLiteral(", "));
    return rows;
}
