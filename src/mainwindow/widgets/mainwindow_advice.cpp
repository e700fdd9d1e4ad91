// The main window's advice slots: the nutrition and fitness advice sheets
// of the result in focus, kept as pictures in the advice folder, shown in
// their window and printed from it.
#include "mainwindow.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "advicedialog.h"
#include "advicelayout.h"
#include "adviceprint.h"
#include "advicesheets.h"
#include "clock.h"
#include "dietplan.h"
#include "foodadvice.h"
#include "global.h"
#include "notifier.h"
#include "privacy.h"
#include "progress.h"
#include "reportrender.h"
#include "reportsheets.h"

#include <QDebug>
#include <QPushButton>

void MainWindow::viewNutritionAdvise()
{
    qDebug() << "viewNutritionAdvise function";
    viewAdvice(AdviceKind::Nutrition);
}

void MainWindow::viewFitnessAdvise()
{
    qDebug() << "viewFitnessAdvise function";
    viewAdvice(AdviceKind::Fitness);
}

void MainWindow::printNutritionAdvise()
{
    qDebug() << "printNutritionAdvise function";
    printAdvice(AdviceKind::Nutrition);
}

void MainWindow::printFitnessAdvise()
{
    qDebug() << "printFitnessAdvise function";
    printAdvice(AdviceKind::Fitness);
}

void MainWindow::viewAdvice(AdviceKind kind)
{
    const bool nutrition = kind == AdviceKind::Nutrition;
    const advice::Sheet sheet = nutrition ? advice::Sheet::Nutrition : advice::Sheet::Fitness;
    const QString title = nutrition ? tr("营养建议") : tr("运动建议");
    if (!global::personInFocus().any()) {
        Notifier::instance().warning(this, title, tr("请先选择人员！"));
        return;
    }
    // The sheets are for adults: not where the report shows the children's sheet.
    if (global::presetSheet == report::kidSheetTag()) {
        Notifier::instance().warning(this, title, tr("仅适用于成年人！"));
        return;
    }
    const QString testID = global::resultInFocus().testID();
    qDebug() << (nutrition ? "打印营养建议,testid=" : "打印运动建议,testid=") << testID;

    // Only a stored result gives a sheet: the result the window shows, with
    // the age of that result's person today.
    QString error;
    std::optional<advice::SheetPerson> person;
    if (testID != QLatin1String("0"))
        person = advice::loadSheetPerson(testID, Clock::instance().today(), &error);
    if (!person && !error.isEmpty()) {
        // Not "no result": the result is there and could not be read.
        qDebug() << "advice: the result could not be read:" << error;
        Notifier::instance().warning(this, title, report::notWholeText(error));
        return;
    }
    if (!person) {
        Notifier::instance().warning(this, tr("报告显示"), tr("没有测试数据，无法出具建议！"));
        return;
    }
    if (person->age < 18) {
        Notifier::instance().warning(this, title, tr("仅适用于成年人！"));
        return;
    }
    if (const std::optional<advice::SheetSite> site = advice::readSite(&error)) {
        unitName = site->unitName;
        unitPhone = site->unitPhone;
    } else if (!error.isEmpty()) {
        qDebug() << "advice: the site could not be read:" << error;
        Notifier::instance().warning(this, title, report::notWholeText(error));
        return;
    }
    qDebug() << "UnitName=" << unitName;
    currentResult.UID = person->uid;
    currentResult.Name = person->name;
    currentResult.Sex = person->sex;
    currentResult.BodyType = person->bodyType;
    qDebug() << "Age=" << person->age << "Weight=" << person->weight << "BMR=" << person->bmr
             << "BodyType:" << person->bodyType << "UID" << maskIdNumber(person->uid);

    advice::SheetInputs in;
    in.person = *person;
    in.site = {unitName, unitPhone};
    in.today = Clock::instance().today();
    const QString background = QStringLiteral("./")
        + (nutrition ? advice::layout::nutritionBackground() : advice::layout::fitnessBackground());
    bool backgroundLoaded = true;
    const QImage picture = advice::sheetPicture(sheet, background, in, &backgroundLoaded);
    if (!backgroundLoaded)
        Notifier::instance().warning(this, title, tr("底图导入失败！"));

    const QString fileName = advice::sheetFileName(sheet, adviceFolder, testID);
    qDebug() << "保存的图片名称为：" << fileName;
    QImage shown;
    QString reason;
    if (advice::savePicture(picture, fileName, &reason))
        shown = QImage(fileName); // the sheet as kept
    else
        Notifier::instance().warning(this, title,
                                     tr("%1保存失败").arg(fileName) + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
    // A sheet that was not kept is shown as drawn, never an older file.
    if (shown.isNull())
        shown = picture;
    qDebug() << (nutrition ? "营养建议已绘制完毕" : "运动建议已绘制完毕");
    qDebug() << "打开图片";

    const int slot = nutrition ? 0 : 1;
    m_advicePicture[slot] = shown;
    adviceDialog dialog(nutrition ? tr("营养建议报告") : tr("运动建议报告"), shown);
    if (nutrition)
        connect(dialog.printButton, SIGNAL(clicked()), this, SLOT(printNutritionAdvise()));
    else
        connect(dialog.printButton, SIGNAL(clicked()), this, SLOT(printFitnessAdvise()));
    openDialog(&dialog);
    m_advicePicture[slot] = QImage();
}

void MainWindow::printAdvice(AdviceKind kind)
{
    const bool nutrition = kind == AdviceKind::Nutrition;
    const int slot = nutrition ? 0 : 1;
    // The sheet on screen; without one, the sheet kept for the result in focus.
    QImage picture = m_advicePicture[slot];
    if (picture.isNull()) {
        const QString fileName = advice::sheetFileName(
            nutrition ? advice::Sheet::Nutrition : advice::Sheet::Fitness, adviceFolder, global::resultInFocus().testID());
        qDebug() << (nutrition ? "保存的营养图片名称为：" : "保存的健身图片名称为：") << fileName;
        picture = QImage(fileName);
    }
    if (picture.isNull()) {
        Notifier::instance().warning(this, tr("打印"), tr("没有可打印的建议报告。"));
        return;
    }
    advice::printPicture(picture, this);
}

void MainWindow::yinyang()
{
    qDebug() << "yinyang function";
    // The dialog plans for the result the result section shows (the result
    // in focus), as the advice sheets do, and stores its diagnosis there;
    // it names that result's person and TestID. Without a result in focus
    // it plans for none and stores no diagnosis.
    // The result and the food list are read before the dialog shows: the
    // pointer says the program works from the click until it is drawn.
    BusyPointer busy;
    const QString testID = global::resultInFocus().any() ? global::resultInFocus().testID() : QStringLiteral("0");
    QString error;
    int planType = advice::resultPlanType(testID, &error);
    if (!error.isEmpty()) {
        // No plan from a result that could not be read: the dialog takes
        // it from the result once it has read it itself.
        qDebug() << "diet plan: the result in focus could not be read:" << error;
        planType = -1;
    }
    foodAdvice dialog(planType, global::personInFocus().uid(), this, testID);
    busy.endOnceDrawn(&dialog);
    openDialog(&dialog);
}
