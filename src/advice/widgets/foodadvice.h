#pragma once

#include "foodtable.h"
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include "menupages.h"

class QDataWidgetMapper;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QDoubleValidator;
class QIntValidator;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlTableModel;
class QStandardItemModel;
class QTabWidget;
class QVBoxLayout;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class myQComboBox;

// The diet planning dialog: the energy and nutrient plan of a person's
// latest result (the person in focus, whom the opener names) and the day's
// activity, the diet diagnosis of that result, the food table and the weekly
// menu page.
class foodAdvice : public QDialog
{
    Q_OBJECT

public:
    // `planType`: 0 muscle gain, 1 standard, 2 fat loss (advice::PlanType);
    // negative: not known (the opener could not read the result), taken
    // from the result once this dialog has read it;
    // `person`: the number of the person planned for (empty: nobody).
    // `testID`: the result planned for and whose diagnosis is stored (the
    // result the main window shows; "0": none), named in the title; empty:
    // the person's newest result.
    foodAdvice(int planType, const QString &person, QWidget *parent = nullptr, const QString &testID = QString());
    ~foodAdvice() override;

    double basalKcal = 0;
    double BMR = 0;
    double Height = 0;
    double Weight = 0;
    double activityKcal = 0;
    QString TestID;      // the result shown: its diagnosis is read and written here
    QString Name;
    QString Sex;
    QString currentDate; // the day the dialog was opened, "yyyy-MM-dd"
    QString Diagnosis;
    int age = 0;
    int BirthYear = 0;
    int planType = 1;

    // "膳食指导"
    QTabWidget *pageTab = nullptr;
    QLineEdit *bushuEdit = nullptr;
    QLineEdit *exerciseEdit = nullptr;
    myQComboBox *planCombo = nullptr;
    QPushButton *planButton = nullptr; // "确定"
    QTableWidget *mealKcalTable = nullptr;
    QTableWidget *breakfastTable = nullptr, *lunchTable = nullptr, *dinnerTable = nullptr;
    QLabel *summaryLabel = nullptr;
    QLabel *nameLabel = nullptr, *energyLabel = nullptr, *fatCaLabel = nullptr;
    QPlainTextEdit *diagnosisEdit = nullptr;
    QPushButton *saveDiagnosisButton = nullptr, *defaultDiagnosisButton = nullptr, *printReportButton = nullptr;
    // Over both pages: why the result or the food table could not be read
    // (another program holds the database), and the button that reads
    // them again. Hidden while everything was read.
    QLabel *readProblemLabel = nullptr;
    QPushButton *readAgainButton = nullptr;
    QTableWidgetItem *breakfastKcalItem = nullptr, *lunchKcalItem = nullptr, *dinnerKcalItem = nullptr;
    QTableWidgetItem *breakfastGramItems[4] = {}, *lunchGramItems[4] = {}, *dinnerGramItems[4] = {};

    // "编辑食谱"
    QTableView *foodView = nullptr;
    storage::FoodListModel *foodModel = nullptr;
    QDataWidgetMapper *foodMapper = nullptr;
    QLineEdit *searchEdit = nullptr;
    QPushButton *searchButton = nullptr;
    QPushButton *kcalSortButton = nullptr, *proteinSortButton = nullptr, *caSortButton = nullptr;
    QLineEdit *nameEdit = nullptr, *categoryEdit = nullptr, *groupEdit = nullptr, *subgroupEdit = nullptr,
              *kcalEdit = nullptr, *fatEdit = nullptr, *proteinEdit = nullptr, *caEdit = nullptr,
              *natureEdit = nullptr, *tabooEdit = nullptr;
    QPushButton *joinButton = nullptr, *addFoodButton = nullptr, *modFoodButton = nullptr, *saveFoodButton = nullptr,
                *importFoodButton = nullptr, *exportFoodButton = nullptr, *delFoodButton = nullptr;
    QTableView *summaryView = nullptr;
    QStandardItemModel *summaryModel = nullptr;
    QTabWidget *weekTab = nullptr;
    QTabWidget *dayTab[7] = {};
    QTableWidget *mealTable[28] = {};
    QPushButton *clearDayButton = nullptr, *printDailyButton = nullptr, *printFoodButton = nullptr,
                *savePdfButton = nullptr;
    QVector<QVector<double>> mealValues[28];
    QVector<double> dayKcal, dayFat, dayProtein, dayCa;

    // How often the progress of a food import shows a step, at most.
    int progressIntervalMs = 100;

    // The ten food editor fields, in the order of the editor.
    QList<QLineEdit *> foodEditors() const;

    // Closing (Escape, the close button) with a diagnosis typed and not
    // stored asks first: store it, throw it away, or stay; so does closing
    // with a food added or edited and not saved, or a week's menu built and
    // neither printed nor saved as PDF.
    void reject() override;

public slots:
    void printReport();
    void bushuChanged();
    // The food list from table food, newest first (selectFoods()).
    void foodList();
    void saveFood();
    void addFood();
    void modFood();
    void searchFood();
    void refreshFood();
    void importFood();
    void exportFood();
    void delFood();
    void saveDiagnosis();
    void morenDiagnosis();
    void proteinSort();
    void kcalSort();
    void caSort();
    // "重新读取": the result and the food table read again.
    void readAgain();

    // The weekly menu.
    void joinFood();
    void configFood1();
    void configFood2();
    void configFood3();
    void configFood4();
    void configFood5();
    void configFood6();
    void configFood7();
    void configFood();
    void configFoodNow();
    void clearFood();
    void printFood();
    void savePdf();
    void printDaily();

private:
    // Reads the result planned for; a read that could not run leaves the
    // result unread (m_unreadReason), never "no result".
    void readResult();
    // The title, the plan's line, the diagnosis and its buttons, and the
    // problem line as the reads left them.
    void showReadState();
    // The problem line and its "重新读取" button, as the reads left them.
    void showProblemLine();
    QString readProblemText() const;
    QString resultProblemText() const;
    // Selects the food list; false (and the reason kept and shown) when
    // the read could not run.
    bool selectFoods();
    QString m_resultTitle; // the result planned for, as the title names it
    QString m_unreadReason;     // the result could not be read: why
    QString m_foodUnreadReason; // the food list could not be read: why
    QString m_baseTitle;
    // Stores the diagnosis as typed; false (and said) when it could not be.
    bool storeDiagnosis();
    QWidget *buildGuidancePage();
    QWidget *buildMenuPage();
    QLayout *buildFoodList(QWidget *page);
    QGroupBox *buildFoodEditor(QWidget *page);
    QTabWidget *buildWeekTabs(QWidget *page);
    QTableWidget *buildMealTable(QWidget *mealPage, const QString &accessibleName);
    QLayout *buildMenuSummary(QWidget *page);
    QTableWidget *guidanceTable(int columns, const QString &headerColour, const QString &title);
    void setEditing(bool editing);
    // Whether the food editor holds a food added or edited and not saved.
    bool foodEdited() const;
    // A food chosen in the list: a food added or edited and not saved is
    // asked about first (保存 / 丢弃 / 取消); 取消 keeps it, and the list
    // marks the food it is about again.
    void foodRowChosen(const QModelIndex &current, const QModelIndex &previous);
    bool m_followingFood = false; // the list marked again, no operator's choice
    // On a screen too small for the dialog as built: the tables' rows close
    // around their text, the diagnosis' buttons in a row beside it, the food
    // table's import and export under its list.
    void fitToRoom();
    QGridLayout *m_diagnosisBlock = nullptr;   // the diagnosis and its buttons
    QVBoxLayout *m_foodListColumn = nullptr;   // the food list, its search and rankings
    QHBoxLayout *m_foodEditorButtons = nullptr; // the food editor's buttons
    QGridLayout *m_foodEditorGrid = nullptr;    // the food editor's fields and buttons
    void sortFoods(int column, Qt::SortOrder order);
    void showFoodOrder(int column, Qt::SortOrder order);
    // The food list's view, its captions and the editor's mapping (once).
    void setUpFoodList();
    // The list's columns as wide as the foods read with it.
    void fitFoodColumns();
    // Weekday `day`'s totals into the day lists and the summary, then the week's.
    void configDay(int day);
    // Meal slot `k` as its table shows it: the foods of its list with the
    // name and weight cells of their rows.
    advice::menu::Meal mealOf(int k) const;
    QString summaryText(int row, int column) const;
    advice::WeeklyMenuPage weeklyPage(bool withTotals) const;

    QIntValidator *m_validator = nullptr;           // steps and exercise: whole numbers
    QDoubleValidator *m_decimalValidator = nullptr; // the food's amounts
    // The week's menu as the PDF file the operator picks; true when saved.
    bool saveMenuPdf();
    bool m_menuChanged = false; // since last printed or saved
    // The food editor's fields as they stood when adding or editing began.
    void rememberFoodShown();
    QStringList m_foodShown;
    QString m_person;
    QString m_testID; // the result asked for ("0": none; empty: the person's newest)
};
