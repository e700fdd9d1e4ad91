#pragma once

#include "boundtablemodel.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;

// The person list: every registered person, with search, deletion and the
// CSV export and import.
class userdlg : public QDialog
{
    Q_OBJECT
public:
    userdlg();
    ~userdlg() override;

    storage::BoundTableModel *personModel = nullptr;
    QLineEdit *searchEdit = nullptr;
    QPushButton *searchButton = nullptr, *importButton = nullptr, *exportButton = nullptr,
                *deleteButton = nullptr;
    QTableView *tableView = nullptr;

signals:
    void signrefreshPerson();

public slots:
    void deletePerson();
    void searchPerson2();
    void refreshPersonU();
    void usersImport();
    void usersExport();
};
