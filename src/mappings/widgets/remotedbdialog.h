#pragma once

#include "mappingform.h"

#include <QDialog>

class QPlainTextEdit;
class QTabWidget;

// The person mapping form: where persons live in the remote database (the
// remote table of RemotedbP and, per local person field, its column).
class PTab1 : public MappingForm
{
    Q_OBJECT
public:
    explicit PTab1(QWidget *parent = nullptr);

public slots:
    void SaveP();
    void ModP();
};

// The result mapping form: where a result goes in the remote database
// (RemotedbR), with the SELECT text of what was stored below the list.
class RTab1 : public MappingForm
{
    Q_OBJECT
public:
    explicit RTab1(QWidget *parent = nullptr);

    QPlainTextEdit *preview = nullptr; // one line per "保存"

public slots:
    void SaveR();
    void ModR();
};

// The pages that hold the two forms.
class PTab : public QWidget
{
    Q_OBJECT
public:
    explicit PTab(QWidget *parent = nullptr);
};

class RTab : public QWidget
{
    Q_OBJECT
public:
    explicit RTab(QWidget *parent = nullptr);
};

// The name `remotedb` is taken by the remote database library's namespace,
// so the dialog lives in the mapping namespace.
namespace mapping {

// The remote database mapping dialog: the pages "测量人员" and "测量结果".
// Stored mappings are loaded by the next connection to the remote database.
class remotedb : public QDialog
{
    Q_OBJECT
public:
    explicit remotedb(QWidget *parent = nullptr);

    QTabWidget *tabWidget;

    // Closing with a form changed and not saved asks first.
    void reject() override;
};

} // namespace mapping
