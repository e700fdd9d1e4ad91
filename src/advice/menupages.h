#pragma once

#include "weekmenu.h"

#include <QString>
#include <QVector>

class QPaintDevice;
class QPainter;

// The weekly and the daily menu pages of the diet planning dialog, drawn
// onto any QPainter in the pixels of their background pictures. Their
// captions are Chinese in every language; only the data changes.
namespace advice {

// The weekly menu (layout::PageSize): the 28 meals one line each on the
// first page, in the meal size (never smaller). A meal whose foods do not
// all fit its line shows the foods that fit whole and where it goes on, and
// is written whole on a page after the first, wrapped in the same size, as
// many pages as the week needs: no food is left out.
struct WeeklyMenuPage
{
    QVector<menu::Meal> meals;  // slot 4 x day + meal; names and weights are read
    bool withTotals = true;     // the printed page carries the week's totals and their captions, the PDF does not
    QString totals[4];          // energy, protein, fat, calcium as the summary shows them
    QString doctor;
    QString date;               // the day the dialog was opened, "yyyy-MM-dd"
    double dpiVal = 1.0;        // font sizes are divided by it: the device's dpi / 96 (a printer at 96 dpi: 1)
};

// How many pages the week takes on `device` (1 when every meal fits its line).
int weeklyMenuPageCount(const QPaintDevice *device, const WeeklyMenuPage &page);

// Paints page `index` (from 0) of the week, in the pixels of the weekly
// background; the first page goes over the background picture, the others
// over white.
void paintWeeklyMenu(QPainter &painter, const WeeklyMenuPage &page, int index = 0);

// The daily menu page (layout::SheetSize): the person, the day's
// recommended intake, one weekday's four meals one food a line, and the
// week's totals.
struct DailyMenuPage
{
    QString name, uid, sex;
    int age = 0;
    QString recommended[4];       // daily energy, protein, fat, calcium
    QString weekTotals[4];        // weekly energy, protein, fat, calcium
    QVector<menu::Meal> meals;    // the weekday's four meals; none: no meal blocks
    QString unitName, unitPhone, doctor;
    QString date;                 // "yyyy-MM-dd"
    double dpiVal = 1.0;          // as the weekly page's
};

// Where the daily page writes a weekday's meals: each meal's label
// baseline, the baseline of its first food line, the distance between two
// food lines, and the font scale (1 unless the day is moved together to end
// above the footer).
struct DailyBlocks
{
    qreal labelY[4] = {};
    qreal firstFoodY[4] = {};
    qreal step = 20;
    qreal scale = 1;
};

// The blocks for meals of `counts` foods: labels at 478 + s_m, food lines
// 20 apart from 480 + s_m, s_(m+1) = s_m + 20 x n_m + 30; a day whose last
// line would pass layout::dailymenu::MenuBottom has all its distances
// shrunk by one factor, so it ends there.
DailyBlocks dailyBlocks(const QVector<int> &counts);

void paintDailyMenu(QPainter &painter, const DailyMenuPage &page);

} // namespace advice
