#pragma once

#include "mappingform.h"

#include <QDialog>

class QTabWidget;

// The HTTP JSON key form: for each item of a result the JSON key it
// travels under (httpBCA), two fixed key/value pairs, and a button that
// fills in the default keys while the form is being edited.
class httpRTab1 : public MappingForm
{
    Q_OBJECT
public:
    explicit httpRTab1(QWidget *parent = nullptr);

    QPushButton *defaultButton; // "一键默认配置", enabled only while editing

public slots:
    void SaveR();
    void ModR();
    void autoEverything();
};

// The page that holds the key form.
class httpRTab : public QWidget
{
    Q_OBJECT
public:
    explicit httpRTab(QWidget *parent = nullptr);
};

// The HTTP JSON mapping dialog: one page, "测量体成分结果".
class remotehttp : public QDialog
{
    Q_OBJECT
public:
    explicit remotehttp(QWidget *parent = nullptr);

    QTabWidget *tabWidget;

    // Closing with the form changed and not saved asks first.
    void reject() override;
};
