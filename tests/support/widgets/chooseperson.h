#pragma once

// Picking a person in the main window as the operator does: a click on the
// person's row of the person list.

#include "mainwindow.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

// Clicks the row of person `uid` in the window's person list. False when the
// list has no such person or the panel did not follow.
inline bool choosePerson(MainWindow &w, const QString &uid)
{
    for (int row = 0; row < w.personModel->rowCount(); ++row) {
        const QModelIndex index = w.personModel->index(row, 2); // the number
        if (index.data().toString() != uid)
            continue;
        w.personView->scrollTo(index);
        QTest::mouseClick(w.personView->viewport(), Qt::LeftButton, {}, w.personView->visualRect(index).center());
        return w.uidEdit->text() == uid;
    }
    return false;
}
