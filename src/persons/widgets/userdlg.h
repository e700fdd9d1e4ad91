#pragma once

#include "personlistmodel.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The person list: every registered person, with search, deletion and the
// CSV export and import.
class userdlg : public QDialog
{
    Q_OBJECT
public:
    userdlg();
    ~userdlg() override;

    // Every person listed, read a page at a time as they are shown.
    storage::PersonListModel *personModel = nullptr;
    QLineEdit *searchEdit = nullptr;
    QPushButton *searchButton = nullptr, *importButton = nullptr, *exportButton = nullptr,
                *deleteButton = nullptr;
    QTableView *tableView = nullptr;
    // Says, above the list, that the persons could not be read; hidden
    // otherwise.
    QLabel *listNotice = nullptr;

    // How often a long import, export or delete shows its progress, at most.
    int progressIntervalMs = 100;

signals:
    void signrefreshPerson();

public slots:
    void deletePerson();
    void searchPerson2();
    void refreshPersonU();
    void usersImport();
    void usersExport();

private:
    // Shows whether the list could be read (`read`).
    void showListRead(bool read);
};
