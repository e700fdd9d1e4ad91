/*
 * Builds the fixed list of Result columns a result list shows, the captions for those columns in
 * the same order, and a QSqlQueryModel that selects those columns with the captions as its
 * headers. Columns and captions are matched only by position, so the two lists must stay in step:
 * each holds 77 entries, 34 whole-body values, 40 segment values and 3 at the end.
 * initializeModelResult relies on both.
 */
#include "resultmodel.h"

#include "resultcolumns.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>

const QStringList &resultListColumns()
{
    // The lambda runs once, on the first call, and the list it builds is kept for the rest of the
    // program, so each caller gets a reference to the same list.
    static const QStringList columns = [] {
        using namespace storage;
        using C = ResultColumn;
        // The 34 whole-body columns come first; the first caption array follows the same order.
        QStringList c = columnNames(
            {C::DeviceType, C::TestID, C::UID, C::Name, C::Sex, C::BirthYear, C::Height, C::TestDate, C::Fat, C::Bone,
             C::Protein, C::Water, C::ICW, C::ECW, C::Muscle, C::LBM, C::Weight, C::Standard_weight,
             C::Weight_control, C::Fat_control, C::Muscle_control, C::PBF, C::SMM, C::BMI, C::WHR, C::BMR, C::Edema,
             C::VFI, C::Subcutaneous_fat, C::Body_age, C::Score, C::BodyType, C::LiverRisk, C::ASMI});
        // The composition of each segment: trunk, left arm, right arm, left leg, right leg.
        for (Segment segment : {TR, LA, RA, LL, RL})
            for (SegmentPart part : {PartFat, PartMuscle, PartBone, PartWater, PartLBM})
                c << columnName(segmentColumn(segment, part));
        // Edema and the waters: left arm, right arm, trunk, left leg, right leg.
        for (SegmentPart part : {PartEdema, PartICW, PartECW})
            for (Segment segment : {LA, RA, TR, LL, RL})
                c << columnName(segmentColumn(segment, part));
        // With the segment loops above this makes 34 + 25 + 15 + 3 = 77 names: segment is the
        // outer loop for the five parts, and part is the outer loop for edema and the waters. Any
        // change in either loop order must be made in resultListCaptions too.
        c << columnNames({C::OH, C::DW, C::Doctor});
        return c;
    }();
    return columns;
}

QStringList resultListCaptions()
{
    // The texts are only marked here for translation extraction under "QObject". They stay
    // untranslated until initializeModelResult looks each one up, so the same UTF-8 bytes serve as
    // the lookup key.
    static const char *const head[] = {
        QT_TRANSLATE_NOOP("QObject", "仪器型号"), QT_TRANSLATE_NOOP("QObject", "测试编号"),
        QT_TRANSLATE_NOOP("QObject", "用户编号"), QT_TRANSLATE_NOOP("QObject", "姓名"),
        QT_TRANSLATE_NOOP("QObject", "性别"), QT_TRANSLATE_NOOP("QObject", "出生日期"),
        QT_TRANSLATE_NOOP("QObject", "身高(cm)"), QT_TRANSLATE_NOOP("QObject", "测试日期"),
        QT_TRANSLATE_NOOP("QObject", "脂肪(kg)"), QT_TRANSLATE_NOOP("QObject", "骨质(kg)"),
        QT_TRANSLATE_NOOP("QObject", "蛋白质(kg)"), QT_TRANSLATE_NOOP("QObject", "总水分(kg)"),
        QT_TRANSLATE_NOOP("QObject", "细胞内液"), QT_TRANSLATE_NOOP("QObject", "细胞外液"),
        QT_TRANSLATE_NOOP("QObject", "肌肉"), QT_TRANSLATE_NOOP("QObject", "去脂体重"),
        QT_TRANSLATE_NOOP("QObject", "体重(kg)"), QT_TRANSLATE_NOOP("QObject", "标准体重(kg)"),
        QT_TRANSLATE_NOOP("QObject", "体重控制(kg)"), QT_TRANSLATE_NOOP("QObject", "脂肪控制"),
        QT_TRANSLATE_NOOP("QObject", "肌肉控制"), QT_TRANSLATE_NOOP("QObject", "体脂率(%)"),
        QT_TRANSLATE_NOOP("QObject", "骨骼肌"), QT_TRANSLATE_NOOP("QObject", "体质指数(BMI)"),
        QT_TRANSLATE_NOOP("QObject", "腰臀比"), QT_TRANSLATE_NOOP("QObject", "基础代谢"),
        QT_TRANSLATE_NOOP("QObject", "全身水肿系数"), QT_TRANSLATE_NOOP("QObject", "内脏脂肪指数"),
        QT_TRANSLATE_NOOP("QObject", "皮下脂肪"), QT_TRANSLATE_NOOP("QObject", "身体年龄"),
        QT_TRANSLATE_NOOP("QObject", "健康评分"), QT_TRANSLATE_NOOP("QObject", "体型判定"),
        QT_TRANSLATE_NOOP("QObject", "脂肪肝风险系数"), QT_TRANSLATE_NOOP("QObject", "四肢骨骼肌指数")};
    // Same nesting as the column loops: five segments times five parts (25), then three parts
    // times five segments in the order LA, RA, TR, LL, RL (15).
    static const char *const segmentCaptions[] = {
        // TR, LA, RA, LL, RL × fat, muscle, bone, water, LBM
        QT_TRANSLATE_NOOP("QObject", "躯干脂肪"), QT_TRANSLATE_NOOP("QObject", "躯干肌肉"),
        QT_TRANSLATE_NOOP("QObject", "躯干骨质"), QT_TRANSLATE_NOOP("QObject", "躯干总水分"),
        QT_TRANSLATE_NOOP("QObject", "躯干去脂体重"), QT_TRANSLATE_NOOP("QObject", "左上肢脂肪"),
        QT_TRANSLATE_NOOP("QObject", "左上肢肌肉"), QT_TRANSLATE_NOOP("QObject", "左上肢骨质"),
        QT_TRANSLATE_NOOP("QObject", "左上肢总水分"), QT_TRANSLATE_NOOP("QObject", "左上肢去脂体重"),
        QT_TRANSLATE_NOOP("QObject", "右上肢脂肪"), QT_TRANSLATE_NOOP("QObject", "右上肢肌肉"),
        QT_TRANSLATE_NOOP("QObject", "右上肢骨质"), QT_TRANSLATE_NOOP("QObject", "右上肢总水分"),
        QT_TRANSLATE_NOOP("QObject", "右上肢去脂体重"), QT_TRANSLATE_NOOP("QObject", "左下肢脂肪"),
        QT_TRANSLATE_NOOP("QObject", "左下肢肌肉"), QT_TRANSLATE_NOOP("QObject", "左下肢骨质"),
        QT_TRANSLATE_NOOP("QObject", "左下肢总水分"), QT_TRANSLATE_NOOP("QObject", "左下肢去脂体重"),
        QT_TRANSLATE_NOOP("QObject", "右下肢脂肪"), QT_TRANSLATE_NOOP("QObject", "右下肢肌肉"),
        QT_TRANSLATE_NOOP("QObject", "右下肢骨质"), QT_TRANSLATE_NOOP("QObject", "右下肢总水分"),
        QT_TRANSLATE_NOOP("QObject", "右下肢去脂体重"),
        // LA, RA, TR, LL, RL × edema, ICW, ECW
        QT_TRANSLATE_NOOP("QObject", "左上肢水肿系数"), QT_TRANSLATE_NOOP("QObject", "右上肢水肿系数"),
        QT_TRANSLATE_NOOP("QObject", "躯干水肿系数"), QT_TRANSLATE_NOOP("QObject", "左下肢水肿系数"),
        QT_TRANSLATE_NOOP("QObject", "右下肢水肿系数"), QT_TRANSLATE_NOOP("QObject", "左上肢细胞内液"),
        QT_TRANSLATE_NOOP("QObject", "右上肢细胞内液"), QT_TRANSLATE_NOOP("QObject", "躯干细胞内液"),
        QT_TRANSLATE_NOOP("QObject", "左下肢细胞内液"), QT_TRANSLATE_NOOP("QObject", "右下肢细胞内液"),
        QT_TRANSLATE_NOOP("QObject", "左上肢细胞外液"), QT_TRANSLATE_NOOP("QObject", "右上肢细胞外液"),
        QT_TRANSLATE_NOOP("QObject", "躯干细胞外液"), QT_TRANSLATE_NOOP("QObject", "左下肢细胞外液"),
        QT_TRANSLATE_NOOP("QObject", "右下肢细胞外液")};
    static const char *const tail[] = {QT_TRANSLATE_NOOP("QObject", "多余水分OH"),
                                       QT_TRANSLATE_NOOP("QObject", "干体重DW"),
                                       QT_TRANSLATE_NOOP("QObject", "主治医生姓名")};
    // A fresh list is built on each call. The bytes are UTF-8, so fromUtf8 keeps the Chinese text
    // intact.
    QStringList captions;
    for (const char *c : head)
        captions << QString::fromUtf8(c);
    for (const char *c : segmentCaptions)
        captions << QString::fromUtf8(c);
    for (const char *c : tail)
        captions << QString::fromUtf8(c);
    return captions;
}

void initializeModelResult(QSqlQueryModel *model, QString measure)
{
    // measure has no effect: the statement below is the same for every call.
    Q_UNUSED(measure)
    qDebug() << "initializeModelResult";
    // No WHERE clause, so every stored result is selected, newest TestID first. The column names
    // come from resultListColumns and are not taken from user input.
    model->setQuery(QStringLiteral("SELECT ") + resultListColumns().join(QLatin1Char(','))
                    + QStringLiteral(" FROM Result order by TestID desc"));
    qDebug() << "select true";
    const QStringList captions = resultListCaptions();
    // Header i gets the caption at position i, turned back into UTF-8 to look up its translation
    // in the context it was marked with. When there is no translation, Qt returns the marked text
    // itself.
    for (int column = 0; column < captions.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal,
                             QCoreApplication::translate("QObject", captions.at(column).toUtf8().constData()));
}
