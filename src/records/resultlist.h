#pragma once

#include "resultqueries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the result list shows: its columns, its captions and the rows each
// view selects. The statements that fetch them are the storage layer's
// (resultqueries.h).
namespace records {

// A statement and the values bound to its "?" placeholders, in order.
using Statement = storage::BoundStatement;

// The 77 columns of the whole list, in their order (captions:
// resultListCaptions() of the storage layer).
const QStringList &listColumns();

// ---- column groups

// The measurement groups the operator can tick, in their order.
int groupCount();
// The check-box text of group `group` (a source text for translation).
QString groupCheckText(int group);
// The columns group `group` adds to a group view.
QStringList groupColumns(int group);
// Their captions in the UI language `language` ("简体中文", "English",
// "português"); the weight caption stays "体重" in every language.
QStringList groupCaptions(int group, const QString &language);
// The identifying columns that open every group view, and their captions.
const QStringList &fixedGroupColumns();
QStringList fixedGroupCaptions();

// ---- the view

// Which rows the list shows.
using RowFilter = storage::ResultFilter;

struct ListView
{
    bool grouped = false;  // a group view instead of the whole list
    QList<int> groups;     // the ticked groups of a group view, in order
    RowFilter filter = RowFilter::All;
    QString text;          // what the filter compares with, taken literally
    bool newestFirst = false;

    // The rows of the view as the storage layer selects them.
    storage::ResultRows rows() const
    {
        storage::ResultRows r;
        r.filter = filter;
        r.text = text;
        r.newestFirst = newestFirst;
        return r;
    }

    // The whole list, newest first.
    static ListView wholeList();
    // One person's results.
    static ListView person(const QString &uid);
};

// The columns and captions of `view`.
QStringList viewColumns(const ListView &view);
QStringList viewCaptions(const ListView &view, const QString &language);
// Where the TestID and the birth year stand in `view`.
int testIdColumn(const ListView &view);
int birthYearColumn(const ListView &view);

// The rows of `view` (its filter and order) with `columns`.
Statement selectStatement(const ListView &view, const QStringList &columns);
// The rows of `view` with its columns.
Statement listStatement(const ListView &view);
// The TestIDs of the same rows, in the same order.
Statement testIdStatement(const ListView &view);
// How many rows `view` has.
Statement countStatement(const ListView &view);

// ---- the result in focus

// Whether viewing result `testID` asks which year to count ages by: its
// test year is not this year.
bool asksAgeQuestion(const QString &testID, const QDate &today);

} // namespace records
