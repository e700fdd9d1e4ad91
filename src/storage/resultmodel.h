#pragma once

#include <QString>
#include <QStringList>

class QSqlQueryModel;

// Sets `model` to the whole result list, newest first, with its captions.
// The captions do not depend on `measure`: masses are listed as stored, in kg.
void initializeModelResult(QSqlQueryModel *model, QString measure);

// The 77 columns of the whole result list, in their order.
const QStringList &resultListColumns();

// The captions of the whole result list, column by column (source texts of
// the QObject translation context).
QStringList resultListCaptions();
