#pragma once

#include <QMainWindow>

// The window the operator works in.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString unitUUID; // the site identifier, Unit.UUID
};
