#include "personmodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlTableModel>

void initializeModelPerson(QSqlTableModel *model)
{
    qDebug() << "initialize model person";
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(QStringLiteral("Person"));
    model->setSort(0, Qt::DescendingOrder);
    model->select();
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
}

int selectPersons(QSqlTableModel *model, const QString &filter)
{
    model->setFilter(filter);
    model->select();
    while (model->canFetchMore())
        model->fetchMore();
    // Each row is logged; read by column, not as a whole record.
    const int id = model->fieldIndex(QStringLiteral("ID"));
    const int name = model->fieldIndex(QStringLiteral("Name"));
    for (int row = 0; row < model->rowCount(); ++row)
        qDebug() << "ID:" << model->index(row, id).data().toInt() << "Name:" << model->index(row, name).data().toString();
    return model->rowCount();
}
