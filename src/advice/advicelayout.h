#pragma once

#include "sheetlayout.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Where the advice pages write, in the pixels of their background pictures
// (origin top left, y down; a point is the left end of a text's baseline).
// The backgrounds are drawn around the same numbers, and the page tests
// check the written texts against the ruled parts listed here.
namespace advice {
namespace layout {

using report::layout::FormRule;

// The background pictures, relative to the run folder.
QString nutritionBackground();  // "image/nutrition-report.jpg"
QString fitnessBackground();    // "image/fitness-report.jpg"
QString guidanceBackground();   // "image/jianyi.jpg"
QString weeklyMenuBackground(); // "image/foodshipu.jpg"
QString dailyMenuBackground();  // "image/nutrition-report2.jpg"

// The two advice sheets and the daily menu page are sheet-sized; the
// guidance and weekly menu pages are A4 at 96 dots per inch.
constexpr QSize SheetSize{960, 1358};
constexpr QSize PageSize{794, 1123};

// The person header both advice sheets share: each field ends where the
// next caption begins.
constexpr QPoint Name{190, 136}, Uid{400, 136}, Sex{650, 136}, Age{780, 136};
constexpr int NameWidth = 170, UidWidth = 205, SexWidth = 80, AgeWidth = 45;
constexpr QRect HeaderFrame{20, 104, 920, 48};

// A block of wrapped text: its top-left corner and width as placed, and the
// height it may take (down to the next block).
namespace nutrition {
constexpr QRect AdviceArea{110, 235, 750, 120};
constexpr QPoint Energy{350, 400}, Bmr{350, 430}, Extra{350, 460};
constexpr QPoint Carbohydrate{210, 1200}, Protein{210, 1230}, Fat{210, 1260};
constexpr QPoint Breakfast{870, 660}, Lunch{770, 845}, Dinner{570, 660}, Total{670, 1135};
constexpr QPoint Bread{260, 560}, LunchRice{225, 787}, LunchWheat{340, 787}, DinnerRice{225, 943},
    DinnerWheat{340, 943};
constexpr QPoint UnitName{680, 1210}, UnitPhone{680, 1235}, Date{680, 1285};
// Cards around the meal energies, and the ruled parts of the form.
constexpr QRect BreakfastCard{820, 600, 130, 80}, DinnerCard{520, 600, 150, 80}, LunchCard{720, 785, 150, 80},
    TotalCard{520, 1095, 420, 56};
constexpr int AdviceRuleY = 214, EnergyRuleY = 372, MealsRuleY = 484, BottomRuleY = 1170, EndRuleY = 1330;
constexpr int ColumnX = 500; // left: staples, right: meal energies (from MealsRuleY down)
QVector<FormRule> formRules();
} // namespace nutrition

namespace fitness {
constexpr QRect AdviceArea{120, 260, 450, 100};
constexpr QRect AerobicArea{120, 390, 450, 150};
constexpr QRect StrengthArea{120, 605, 750, 300}; // ends above the flexibility text
constexpr QRect FlexibilityArea{120, 920, 750, 110};
constexpr QRect WarmUpArea{120, 1065, 750, 60};
constexpr QPoint UnitName{680, 1225}, UnitPhone{680, 1250}, Date{680, 1300};
constexpr QRect HeartRateCard{600, 262, 340, 270};
constexpr int SectionRuleY[5] = {240, 376, 574, 912, 1046};
constexpr int BottomRuleY = 1160, EndRuleY = 1330;
QVector<FormRule> formRules();
} // namespace fitness

// The diet guidance page (PageSize).
namespace guidance {
constexpr QPoint Name{105, 180}, Sex{255, 180}, Date{405, 180};
constexpr int NameWidth = 145, SexWidth = 145, DateWidth = 290;
constexpr QPoint PlanLines[3] = {{105, 220}, {125, 240}, {125, 260}};
constexpr int PlanRight = 764; // the plan lines end before the frame
constexpr QPoint MealEnergy[3] = {{305, 390}, {450, 390}, {595, 390}};
constexpr int GroupX[4] = {265, 380, 495, 610};
constexpr int MealY[3] = {550, 710, 870};
// The diagnosis: the first line at (125, 950), further lines under it.
constexpr report::layout::TextArea DiagnosisArea{{120, 930, 605, 72}, 125, 950}; // 35 Chinese characters a line at 13 points
constexpr QRect HeaderFrame{95, 152, 674, 38};
constexpr QRect PlanFrame{95, 198, 674, 74};
constexpr QRect EnergyTable{95, 340, 674, 64};
constexpr int EnergyTableRowY = 366;
constexpr int TableColumnX[3] = {290, 435, 580}; // energy table column edges
// The group table: a header band, then a band for each meal with a note
// band between two meals; the columns run through the header and meal bands.
constexpr QRect GroupTable{95, 470, 674, 430};
constexpr int GroupHeaderBottom = 520;
constexpr int GroupColumnX[4] = {255, 370, 485, 600};
constexpr int GroupRowTop[3] = {520, 680, 840}; // each row band 60 high
constexpr int GroupRowHeight = 60;
constexpr QRect DiagnosisFrame{95, 905, 674, 105};
QVector<FormRule> formRules();
} // namespace guidance

// The ink of the captions on the advice pages.
QColor captionInk();

// The weekly menu page (PageSize): the 28 meal lines start at x 158.
namespace weeklymenu {
constexpr int MealX = 158;
constexpr int MealY[7][4] = {{200, 222, 244, 266}, {310, 332, 354, 376}, {420, 442, 464, 486},
                             {534, 556, 578, 600}, {646, 668, 690, 712}, {760, 782, 804, 826},
                             {870, 892, 914, 936}};
constexpr QPoint TotalEnergy{185, 958}, TotalProtein{485, 958}, TotalFat{185, 980}, TotalCalcium{460, 980};
constexpr QPoint Doctor{195, 1004}, Date{495, 1004};
constexpr int MealRight = 770;   // a meal line ends on its guide line
constexpr int TotalWidth = 255;  // a total ends before the next caption
constexpr int FooterWidth = 255;
// The captions of the totals stand right before them, in 12 pixels and the
// captions' ink; the page writes them with the totals (the PDF has neither).
constexpr int TotalCaptionPixels = 12, TotalCaptionGap = 4;
// The pages after the first, plain white: the meals too long for their line
// on the first page, each whole, wrapped between ContinuedX and
// ContinuedRight from ContinuedTop down to ContinuedBottom, under a title;
// the operator and the date at the foot as on the first page.
constexpr QPoint ContinuedTitle{40, 80};
constexpr int ContinuedX = 40, ContinuedRight = 754, ContinuedTop = 130, ContinuedBottom = 980;
constexpr QPoint ContinuedDoctor{40, 1004}, ContinuedDate{460, 1004};
QVector<FormRule> formRules();
} // namespace weeklymenu

// The daily menu page (SheetSize).
namespace dailymenu {
constexpr QPoint Name{200, 135}, Uid{400, 135}, Sex{620, 135}, Age{800, 135};
constexpr QPoint Recommended[4] = {{200, 350}, {400, 350}, {600, 350}, {800, 350}};
constexpr int NameWidth = 160, UidWidth = 180, SexWidth = 140, AgeWidth = 130; // up to the next caption
constexpr int RecommendedWidth = 190;
// A meal's label stands 2 pixels above its first food line; food lines are
// 20 apart, and a meal's label 30 below the previous meal's last line.
constexpr int MealLabelX = 60, FoodX = 160, FirstMealY = 478;
constexpr int FoodStep = 20, MealGap = 30, LabelRise = 2;
constexpr int MenuBottom = 1170; // the lowest baseline of the menu, above the footer rule
constexpr int PageRight = 940;
constexpr int WeekRight = 590;   // the week totals end before the footer divider
constexpr QPoint WeekEnergy{60, 1220}, WeekFat{240, 1220}, WeekProtein{60, 1250}, WeekCalcium{240, 1250};
constexpr QPoint UnitName{700, 1210}, UnitPhone{700, 1235}, Doctor{700, 1260}, Date{700, 1285};
QVector<FormRule> formRules();
} // namespace dailymenu

} // namespace layout
} // namespace advice
