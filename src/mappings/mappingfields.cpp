/*
 * Holds the fixed field lists of three mapping forms, for persons, for results and for JSON keys,
 * and derives from them the labels, bare names, a preview query and a name check. Each list is
 * copied once from its array into a QList the first time fields() runs, and is then shared
 * read-only for the life of the program. Callers never hand over their entered names as a table:
 * they pass a function from column number to text, which selectPreview() and nameRefusal() ask
 * column by column. The person list runs columns 0 to 9 without 6, and its required fields are the
 * table label, UID, Name, Sex and BirthYear.
 */
#include "mappingfields.h"

#include "sqlidentifiers.h"

#include <QCoreApplication>

namespace mapping {

namespace {

// Generated field lists of the three mapping forms: column, grid row,
// label, caption, required mark and (JSON keys only) default key and cell.
const MappingField kPersonFields[] = {
    {0, 1, "Persontable=", QT_TRANSLATE_NOOP("MappingForms", "人员信息表格"), true},
    {1, 3, "UUID=", QT_TRANSLATE_NOOP("MappingForms", "单位信息"), false},
    {2, 4, "UID=", QT_TRANSLATE_NOOP("MappingForms", "用户编号"), true},
    {3, 5, "Name=", QT_TRANSLATE_NOOP("MappingForms", "姓名"), true},
    {4, 6, "Sex=", QT_TRANSLATE_NOOP("MappingForms", "性别"), true},
    {5, 7, "BirthYear=", QT_TRANSLATE_NOOP("MappingForms", "生日"), true},
    {7, 9, "Height=", QT_TRANSLATE_NOOP("MappingForms", "身高"), false},
    {8, 10, "Phone=", QT_TRANSLATE_NOOP("MappingForms", "电话"), false},
    {9, 11, "Note=", QT_TRANSLATE_NOOP("MappingForms", "备注"), false},
};
// Columns run 0 to 132 and then 134 to 162, with no entry for 133. The required ones are the table
// label (0), TestID (3), UID (4) and ImgFile (135). Grid rows do not follow columns: ID sits on
// row 137. Diagnosis, ImgFile and Doctor (columns 134 to 136) sit up on rows 6, 4 and 7, next to
// TestID on row 3 and UID on row 5. In each impedance group the trunk and right-arm rows are
// swapped, so TR5 is on row 79 and RA5 on row 77.
const MappingField kResultFields[] = {
    {0, 1, "Resulttable=", QT_TRANSLATE_NOOP("MappingForms", "测量结果表"), true},
    {1, 137, "ID=", QT_TRANSLATE_NOOP("MappingForms", "数据库编号"), false},
    {2, 8, "UUID=", QT_TRANSLATE_NOOP("MappingForms", "单位（科室）编码"), false},
    {3, 3, "TestID=", QT_TRANSLATE_NOOP("MappingForms", "测试编号"), true},
    {4, 5, "UID=", QT_TRANSLATE_NOOP("MappingForms", "用户编号"), true},
    {5, 9, "Name=", QT_TRANSLATE_NOOP("MappingForms", "姓名"), false},
    {6, 10, "Sex=", QT_TRANSLATE_NOOP("MappingForms", "性别"), false},
    {7, 11, "BirthYear=", QT_TRANSLATE_NOOP("MappingForms", "出生年"), false},
    {8, 12, "Height=", QT_TRANSLATE_NOOP("MappingForms", "身高"), false},
    {9, 13, "TestDate=", QT_TRANSLATE_NOOP("MappingForms", "测试日期"), false},
    {10, 14, "DeviceType=", QT_TRANSLATE_NOOP("MappingForms", "设备型号"), false},
    {11, 15, "Weight=", QT_TRANSLATE_NOOP("MappingForms", "体重"), false},
    {12, 16, "Fat=", QT_TRANSLATE_NOOP("MappingForms", "脂肪"), false},
    {13, 17, "Bone=", QT_TRANSLATE_NOOP("MappingForms", "骨质"), false},
    {14, 18, "Protein=", QT_TRANSLATE_NOOP("MappingForms", "蛋白质总量"), false},
    {15, 19, "Water=", QT_TRANSLATE_NOOP("MappingForms", "水分总量"), false},
    {16, 20, "ICW=", QT_TRANSLATE_NOOP("MappingForms", "细胞内液"), false},
    {17, 21, "ECW=", QT_TRANSLATE_NOOP("MappingForms", "细胞外液"), false},
    {18, 22, "Muscle=", QT_TRANSLATE_NOOP("MappingForms", "肌肉总量"), false},
    {19, 23, "LBM=", QT_TRANSLATE_NOOP("MappingForms", "去脂体重"), false},
    {20, 24, "StandardWeight=", QT_TRANSLATE_NOOP("MappingForms", "标准体重"), false},
    {21, 25, "WeightControl=", QT_TRANSLATE_NOOP("MappingForms", "体重控制"), false},
    {22, 26, "FatControl=", QT_TRANSLATE_NOOP("MappingForms", "脂肪控制"), false},
    {23, 27, "MuscleControl=", QT_TRANSLATE_NOOP("MappingForms", "肌肉控制"), false},
    {24, 28, "PBF=", QT_TRANSLATE_NOOP("MappingForms", "体脂率"), false},
    {25, 29, "SMM=", QT_TRANSLATE_NOOP("MappingForms", "骨骼肌总量"), false},
    {26, 30, "BMI=", QT_TRANSLATE_NOOP("MappingForms", "体质指数"), false},
    {27, 31, "WHR=", QT_TRANSLATE_NOOP("MappingForms", "腰臀比"), false},
    {28, 32, "BMR=", QT_TRANSLATE_NOOP("MappingForms", "基础代谢率"), false},
    {29, 33, "Edema=", QT_TRANSLATE_NOOP("MappingForms", "全身水肿系数"), false},
    {30, 34, "VFI=", QT_TRANSLATE_NOOP("MappingForms", "内脏脂肪系数"), false},
    {31, 135, "BodyAge=", QT_TRANSLATE_NOOP("MappingForms", "身体年龄"), false},
    {32, 136, "Score=", QT_TRANSLATE_NOOP("MappingForms", "健康评分"), false},
    {33, 35, "BodyType=", QT_TRANSLATE_NOOP("MappingForms", "身体形态"), false},
    {34, 36, "LiverRisk=", QT_TRANSLATE_NOOP("MappingForms", "脂肪肝风险系数"), false},
    {35, 37, "TRfat=", QT_TRANSLATE_NOOP("MappingForms", "躯干脂肪"), false},
    {36, 38, "LAfat=", QT_TRANSLATE_NOOP("MappingForms", "左上肢脂肪"), false},
    {37, 39, "RAfat=", QT_TRANSLATE_NOOP("MappingForms", "右上肢脂肪"), false},
    {38, 40, "LLfat=", QT_TRANSLATE_NOOP("MappingForms", "左下肢脂肪"), false},
    {39, 41, "RLfat=", QT_TRANSLATE_NOOP("MappingForms", "右下肢脂肪"), false},
    {40, 42, "TRmuscle=", QT_TRANSLATE_NOOP("MappingForms", "躯干肌肉"), false},
    {41, 43, "LAmuscle=", QT_TRANSLATE_NOOP("MappingForms", "左上肢肌肉"), false},
    {42, 44, "RAmuscle=", QT_TRANSLATE_NOOP("MappingForms", "右上肢肌肉"), false},
    {43, 45, "LLmuscle=", QT_TRANSLATE_NOOP("MappingForms", "左下肢肌肉"), false},
    {44, 46, "RLmuscle=", QT_TRANSLATE_NOOP("MappingForms", "右下肢肌肉"), false},
    {45, 47, "TRbone=", QT_TRANSLATE_NOOP("MappingForms", "躯干骨质"), false},
    {46, 48, "LAbone=", QT_TRANSLATE_NOOP("MappingForms", "左上肢骨质"), false},
    {47, 49, "RAbone=", QT_TRANSLATE_NOOP("MappingForms", "右上肢骨质"), false},
    {48, 50, "LLbone=", QT_TRANSLATE_NOOP("MappingForms", "左下肢骨质"), false},
    {49, 51, "RLbone=", QT_TRANSLATE_NOOP("MappingForms", "右下肢骨质"), false},
    {50, 52, "TRLBM=", QT_TRANSLATE_NOOP("MappingForms", "躯干去脂体重"), false},
    {51, 53, "LALBM=", QT_TRANSLATE_NOOP("MappingForms", "左上肢去脂体重"), false},
    {52, 54, "RALBM=", QT_TRANSLATE_NOOP("MappingForms", "右上肢去脂体重"), false},
    {53, 55, "LLLBM=", QT_TRANSLATE_NOOP("MappingForms", "左下肢去脂体重"), false},
    {54, 56, "RLLBM=", QT_TRANSLATE_NOOP("MappingForms", "右下肢去脂体重"), false},
    {55, 57, "TRwater=", QT_TRANSLATE_NOOP("MappingForms", "躯干总水分"), false},
    {56, 58, "LAwater=", QT_TRANSLATE_NOOP("MappingForms", "左上肢总水分"), false},
    {57, 59, "RAwater=", QT_TRANSLATE_NOOP("MappingForms", "右上肢总水分"), false},
    {58, 60, "LLwater=", QT_TRANSLATE_NOOP("MappingForms", "左下肢总水分"), false},
    {59, 61, "RLwater=", QT_TRANSLATE_NOOP("MappingForms", "右下肢总水分"), false},
    {60, 62, "TRICW=", QT_TRANSLATE_NOOP("MappingForms", "躯干细胞内液"), false},
    {61, 63, "LAICW=", QT_TRANSLATE_NOOP("MappingForms", "左上肢细胞内液"), false},
    {62, 64, "RAICW=", QT_TRANSLATE_NOOP("MappingForms", "右上肢细胞内液"), false},
    {63, 65, "LLICW=", QT_TRANSLATE_NOOP("MappingForms", "左下肢细胞内液"), false},
    {64, 66, "RLICW=", QT_TRANSLATE_NOOP("MappingForms", "右下肢细胞内液"), false},
    {65, 67, "TRECW=", QT_TRANSLATE_NOOP("MappingForms", "躯干细胞外液"), false},
    {66, 68, "LAECW=", QT_TRANSLATE_NOOP("MappingForms", "左上肢细胞外液"), false},
    {67, 69, "RAECW=", QT_TRANSLATE_NOOP("MappingForms", "右上肢细胞外液"), false},
    {68, 70, "LLECW=", QT_TRANSLATE_NOOP("MappingForms", "左下肢细胞外液"), false},
    {69, 71, "RLECW=", QT_TRANSLATE_NOOP("MappingForms", "右下肢细胞外液"), false},
    {70, 72, "TRedema=", QT_TRANSLATE_NOOP("MappingForms", "躯干水肿系数"), false},
    {71, 73, "LAedema=", QT_TRANSLATE_NOOP("MappingForms", "左上肢水肿系数"), false},
    {72, 74, "RAedema=", QT_TRANSLATE_NOOP("MappingForms", "右上肢水肿系数"), false},
    {73, 75, "LLedema=", QT_TRANSLATE_NOOP("MappingForms", "左下肢水肿系数"), false},
    {74, 76, "RLedema=", QT_TRANSLATE_NOOP("MappingForms", "右下肢水肿系数"), false},
    {75, 79, "TR5=", QT_TRANSLATE_NOOP("MappingForms", "躯干5kHz阻抗"), false},
    {76, 78, "LA5=", QT_TRANSLATE_NOOP("MappingForms", "左上肢5kHz阻抗"), false},
    {77, 77, "RA5=", QT_TRANSLATE_NOOP("MappingForms", "右上肢5kHz阻抗"), false},
    {78, 80, "LL5=", QT_TRANSLATE_NOOP("MappingForms", "左下肢5kHz阻抗"), false},
    {79, 81, "RL5=", QT_TRANSLATE_NOOP("MappingForms", "右下肢5kHz阻抗"), false},
    {80, 84, "TR50=", QT_TRANSLATE_NOOP("MappingForms", "躯干50kHz阻抗"), false},
    {81, 83, "LA50=", QT_TRANSLATE_NOOP("MappingForms", "左上肢50kHz阻抗"), false},
    {82, 82, "RA50=", QT_TRANSLATE_NOOP("MappingForms", "右上肢50kHz阻抗"), false},
    {83, 85, "LL50=", QT_TRANSLATE_NOOP("MappingForms", "左下肢50kHz阻抗"), false},
    {84, 86, "RL50=", QT_TRANSLATE_NOOP("MappingForms", "右下肢50kHz阻抗"), false},
    {85, 89, "TR100=", QT_TRANSLATE_NOOP("MappingForms", "躯干100kHz阻抗"), false},
    {86, 88, "LA100=", QT_TRANSLATE_NOOP("MappingForms", "左上肢100kHz阻抗"), false},
    {87, 87, "RA100=", QT_TRANSLATE_NOOP("MappingForms", "右上肢100kHz阻抗"), false},
    {88, 90, "LL100=", QT_TRANSLATE_NOOP("MappingForms", "左下肢100kHz阻抗"), false},
    {89, 91, "RL100=", QT_TRANSLATE_NOOP("MappingForms", "右下肢100kHz阻抗"), false},
    {90, 94, "TR250=", QT_TRANSLATE_NOOP("MappingForms", "躯干250kHz阻抗"), false},
    {91, 93, "LA250=", QT_TRANSLATE_NOOP("MappingForms", "左上肢250kHz阻抗"), false},
    {92, 92, "RA250=", QT_TRANSLATE_NOOP("MappingForms", "右上肢250kHz阻抗"), false},
    {93, 95, "LL250=", QT_TRANSLATE_NOOP("MappingForms", "左下肢250kHz阻抗"), false},
    {94, 96, "RL250=", QT_TRANSLATE_NOOP("MappingForms", "右下肢250kHz阻抗"), false},
    {95, 99, "TR500=", QT_TRANSLATE_NOOP("MappingForms", "躯干500kHz阻抗"), false},
    {96, 98, "LA500=", QT_TRANSLATE_NOOP("MappingForms", "左上肢500kHz阻抗"), false},
    {97, 97, "RA500=", QT_TRANSLATE_NOOP("MappingForms", "右上肢500kHz阻抗"), false},
    {98, 100, "LL500=", QT_TRANSLATE_NOOP("MappingForms", "左下肢500kHz阻抗"), false},
    {99, 101, "RL500=", QT_TRANSLATE_NOOP("MappingForms", "右下肢500kHz阻抗"), false},
    {100, 102, "T5KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道5khz阻抗"), false},
    {101, 103, "T5KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道5khz阻抗"), false},
    {102, 104, "T5KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道5khz阻抗"), false},
    {103, 105, "T5KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道5khz阻抗"), false},
    {104, 106, "T5KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道5khz阻抗"), false},
    {105, 107, "T5KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道5khz阻抗"), false},
    {106, 108, "T50KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道50khz阻抗"), false},
    {107, 109, "T50KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道50khz阻抗"), false},
    {108, 110, "T50KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道50khz阻抗"), false},
    {109, 111, "T50KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道50khz阻抗"), false},
    {110, 112, "T50KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道50khz阻抗"), false},
    {111, 113, "T50KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道50khz阻抗"), false},
    {112, 114, "T100KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道100khz阻抗"), false},
    {113, 115, "T100KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道100khz阻抗"), false},
    {114, 116, "T100KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道100khz阻抗"), false},
    {115, 117, "T100KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道100khz阻抗"), false},
    {116, 118, "T100KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道100khz阻抗"), false},
    {117, 119, "T100KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道100khz阻抗"), false},
    {118, 120, "T250KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道250khz阻抗"), false},
    {119, 121, "T250KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道250khz阻抗"), false},
    {120, 122, "T250KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道250khz阻抗"), false},
    {121, 123, "T250KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道250khz阻抗"), false},
    {122, 124, "T250KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道250khz阻抗"), false},
    {123, 125, "T250KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道250khz阻抗"), false},
    {124, 126, "T500KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道500khz阻抗"), false},
    {125, 127, "T500KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道500khz阻抗"), false},
    {126, 128, "T500KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道500khz阻抗"), false},
    {127, 129, "T500KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道500khz阻抗"), false},
    {128, 130, "T500KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道500khz阻抗"), false},
    {129, 131, "T500KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道500khz阻抗"), false},
    {130, 132, "ASMI=", QT_TRANSLATE_NOOP("MappingForms", "四肢骨骼肌指数"), false},
    {131, 133, "OH=", QT_TRANSLATE_NOOP("MappingForms", "可透析多余水分"), false},
    {132, 134, "DW=", QT_TRANSLATE_NOOP("MappingForms", "干体重"), false},
    {134, 6, "Diagnosis=", QT_TRANSLATE_NOOP("MappingForms", "诊断结论"), false},
    {135, 4, "ImgFile=", QT_TRANSLATE_NOOP("MappingForms", "本地图片路径"), true},
    {136, 7, "Doctor=", QT_TRANSLATE_NOOP("MappingForms", "操作医师姓名"), false},
    {137, 138, "Weight_Max=", QT_TRANSLATE_NOOP("MappingForms", "体重上限"), false},
    {138, 139, "Weight_Min=", QT_TRANSLATE_NOOP("MappingForms", "体重下限"), false},
    {139, 140, "Water_Max=", QT_TRANSLATE_NOOP("MappingForms", "总水上限"), false},
    {140, 141, "Water_Min=", QT_TRANSLATE_NOOP("MappingForms", "总水下限"), false},
    {141, 142, "ICW_Max=", QT_TRANSLATE_NOOP("MappingForms", "细胞内液上限"), false},
    {142, 143, "ICW_Min=", QT_TRANSLATE_NOOP("MappingForms", "细胞内液下限"), false},
    {143, 144, "ECW_Max=", QT_TRANSLATE_NOOP("MappingForms", "细胞外液上限"), false},
    {144, 145, "ECW_Min=", QT_TRANSLATE_NOOP("MappingForms", "细胞外液下限"), false},
    {145, 146, "Edema_Max=", QT_TRANSLATE_NOOP("MappingForms", "水肿系数上限"), false},
    {146, 147, "Edema_Min=", QT_TRANSLATE_NOOP("MappingForms", "水肿系数下限"), false},
    {147, 148, "Protein_Max=", QT_TRANSLATE_NOOP("MappingForms", "蛋白质上限"), false},
    {148, 149, "Protein_Min=", QT_TRANSLATE_NOOP("MappingForms", "蛋白质下限"), false},
    {149, 150, "Bone_Max=", QT_TRANSLATE_NOOP("MappingForms", "骨质上限"), false},
    {150, 151, "Bone_Min=", QT_TRANSLATE_NOOP("MappingForms", "骨质下限"), false},
    {151, 152, "Fat_Max=", QT_TRANSLATE_NOOP("MappingForms", "脂肪上限"), false},
    {152, 153, "Fat_Min=", QT_TRANSLATE_NOOP("MappingForms", "脂肪下限"), false},
    {153, 154, "PBF_Max=", QT_TRANSLATE_NOOP("MappingForms", "体脂率上限"), false},
    {154, 155, "PBF_Min=", QT_TRANSLATE_NOOP("MappingForms", "体脂率下限"), false},
    {155, 156, "Muscle_Max=", QT_TRANSLATE_NOOP("MappingForms", "肌肉上限"), false},
    {156, 157, "Muscle_Min=", QT_TRANSLATE_NOOP("MappingForms", "肌肉下限"), false},
    {157, 158, "SMM_Max=", QT_TRANSLATE_NOOP("MappingForms", "骨骼肌上限"), false},
    {158, 159, "SMM_Min=", QT_TRANSLATE_NOOP("MappingForms", "骨骼肌下限"), false},
    {159, 160, "BMI_Max=", QT_TRANSLATE_NOOP("MappingForms", "体质指数上限"), false},
    {160, 161, "BMI_Min=", QT_TRANSLATE_NOOP("MappingForms", "体质指数下限"), false},
    {161, 162, "WHR_Max=", QT_TRANSLATE_NOOP("MappingForms", "腰臀比上限"), false},
    {162, 163, "WHR_Min=", QT_TRANSLATE_NOOP("MappingForms", "腰臀比下限"), false},
};
// The first four entries have no label and share two grid rows in pairs: the entry with cell 0
// holds a JSON class key and the one with cell 1 holds its value, on rows 2 and 3. Columns run 0
// to 136 and 138 to 167, with no 137. BCAupload, Diagnosis, ImgFile and jiben carry no default
// key. The Diagnosis caption is a plain string not marked for translation. Required here are
// BCAupload, TestID, UID and TestDate; unlike in the result form, ImgFile is not required.
const MappingField kJsonKeyFields[] = {
    {0, 2, nullptr, QT_TRANSLATE_NOOP("MappingForms", "Json类"), false, "message", 0},
    {1, 2, nullptr, QT_TRANSLATE_NOOP("MappingForms", "Json值"), false, "DataUpload", 1},
    {2, 3, nullptr, QT_TRANSLATE_NOOP("MappingForms", "Json类"), false, "Item", 0},
    {3, 3, nullptr, QT_TRANSLATE_NOOP("MappingForms", "Json值"), false, "BCA", 1},
    {4, 1, "BCAupload=", QT_TRANSLATE_NOOP("MappingForms", "体成分测量值字段标识"), true, nullptr, 1},
    {5, 9, "ID=", QT_TRANSLATE_NOOP("MappingForms", "数据库编号"), false, "memberId", 1},
    {6, 10, "UUID=", QT_TRANSLATE_NOOP("MappingForms", "单位编号"), false, "UUID", 1},
    {7, 5, "TestID=", QT_TRANSLATE_NOOP("MappingForms", "测试编号"), true, "testID", 1},
    {8, 7, "UID=", QT_TRANSLATE_NOOP("MappingForms", "用户编号"), true, "UID", 1},
    {9, 11, "Name=", QT_TRANSLATE_NOOP("MappingForms", "姓名"), false, "name", 1},
    {10, 12, "Sex=", QT_TRANSLATE_NOOP("MappingForms", "性别"), false, "sex", 1},
    {11, 13, "BirthYear=", QT_TRANSLATE_NOOP("MappingForms", "出生年"), false, "birthYear", 1},
    {12, 14, "Height=", QT_TRANSLATE_NOOP("MappingForms", "身高"), false, "height", 1},
    {13, 15, "TestDate=", QT_TRANSLATE_NOOP("MappingForms", "测试日期"), true, "testDate", 1},
    {14, 16, "DeviceType=", QT_TRANSLATE_NOOP("MappingForms", "设备型号"), false, "deviceType", 1},
    {15, 17, "Weight=", QT_TRANSLATE_NOOP("MappingForms", "体重"), false, "Weight", 1},
    {16, 18, "Fat=", QT_TRANSLATE_NOOP("MappingForms", "脂肪"), false, "Fat", 1},
    {17, 19, "Bone=", QT_TRANSLATE_NOOP("MappingForms", "骨质"), false, "Bone", 1},
    {18, 20, "Protein=", QT_TRANSLATE_NOOP("MappingForms", "全身蛋白质总重量"), false, "Protein", 1},
    {19, 21, "Water=", QT_TRANSLATE_NOOP("MappingForms", "全身水分总重量"), false, "Water", 1},
    {20, 22, "ICW=", QT_TRANSLATE_NOOP("MappingForms", "细胞内液"), false, "ICW", 1},
    {21, 23, "ECW=", QT_TRANSLATE_NOOP("MappingForms", "细胞外液"), false, "ECW", 1},
    {22, 24, "Muscle=", QT_TRANSLATE_NOOP("MappingForms", "全身肌肉总量"), false, "Muscle", 1},
    {23, 25, "LBM=", QT_TRANSLATE_NOOP("MappingForms", "去脂体重"), false, "LBM", 1},
    {24, 26, "StandardWeight=", QT_TRANSLATE_NOOP("MappingForms", "理想标准体重"), false, "StandardWeight", 1},
    {25, 27, "WeightControl=", QT_TRANSLATE_NOOP("MappingForms", "体重控制"), false, "WeightControl", 1},
    {26, 28, "FatControl=", QT_TRANSLATE_NOOP("MappingForms", "脂肪控制"), false, "FatControl", 1},
    {27, 29, "MuscleControl=", QT_TRANSLATE_NOOP("MappingForms", "肌肉控制"), false, "MuscleControl", 1},
    {28, 30, "PBF=", QT_TRANSLATE_NOOP("MappingForms", "体脂率"), false, "PBF", 1},
    {29, 31, "SMM=", QT_TRANSLATE_NOOP("MappingForms", "骨骼肌总量"), false, "SMM", 1},
    {30, 32, "BMI=", QT_TRANSLATE_NOOP("MappingForms", "体质指数"), false, "BMI", 1},
    {31, 33, "WHR=", QT_TRANSLATE_NOOP("MappingForms", "腰臀比"), false, "WHR", 1},
    {32, 34, "BMR=", QT_TRANSLATE_NOOP("MappingForms", "基础代谢率"), false, "BMR", 1},
    {33, 35, "Edema=", QT_TRANSLATE_NOOP("MappingForms", "全身水肿系数"), false, "Edema", 1},
    {34, 36, "VFI=", QT_TRANSLATE_NOOP("MappingForms", "内脏脂肪系数"), false, "VFI", 1},
    {35, 137, "BodyAge=", QT_TRANSLATE_NOOP("MappingForms", "身体年龄"), false, "BodyAge", 1},
    {36, 138, "Score=", QT_TRANSLATE_NOOP("MappingForms", "健康评分"), false, "Score", 1},
    {37, 37, "BodyType=", QT_TRANSLATE_NOOP("MappingForms", "身体形态"), false, "BodyType", 1},
    {38, 38, "LiverRisk=", QT_TRANSLATE_NOOP("MappingForms", "脂肪肝风险系数"), false, "LiverRisk", 1},
    {39, 39, "TRfat=", QT_TRANSLATE_NOOP("MappingForms", "躯干脂肪"), false, "TR_fat", 1},
    {40, 40, "LAfat=", QT_TRANSLATE_NOOP("MappingForms", "左上肢脂肪"), false, "LA_fat", 1},
    {41, 41, "RAfat=", QT_TRANSLATE_NOOP("MappingForms", "右上肢脂肪"), false, "RA_fat", 1},
    {42, 42, "LLfat=", QT_TRANSLATE_NOOP("MappingForms", "左下肢脂肪"), false, "LL_fat", 1},
    {43, 43, "RLfat=", QT_TRANSLATE_NOOP("MappingForms", "右下肢脂肪"), false, "RL_fat", 1},
    {44, 44, "TRmuscle=", QT_TRANSLATE_NOOP("MappingForms", "躯干肌肉"), false, "TR_muscle", 1},
    {45, 45, "LAmuscle=", QT_TRANSLATE_NOOP("MappingForms", "左上肢肌肉"), false, "LA_muscle", 1},
    {46, 46, "RAmuscle=", QT_TRANSLATE_NOOP("MappingForms", "右上肢肌肉"), false, "RA_muscle", 1},
    {47, 47, "LLmuscle=", QT_TRANSLATE_NOOP("MappingForms", "左下肢肌肉"), false, "LL_muscle", 1},
    {48, 48, "RLmuscle=", QT_TRANSLATE_NOOP("MappingForms", "右下肢肌肉"), false, "RL_muscle", 1},
    {49, 49, "TRbone=", QT_TRANSLATE_NOOP("MappingForms", "躯干骨质"), false, "TR_bone", 1},
    {50, 50, "LAbone=", QT_TRANSLATE_NOOP("MappingForms", "左上肢骨质"), false, "LA_bone", 1},
    {51, 51, "RAbone=", QT_TRANSLATE_NOOP("MappingForms", "右上肢骨质"), false, "RA_bone", 1},
    {52, 52, "LLbone=", QT_TRANSLATE_NOOP("MappingForms", "左下肢骨质"), false, "LL_bone", 1},
    {53, 53, "RLbone=", QT_TRANSLATE_NOOP("MappingForms", "右下肢骨质"), false, "RL_bone", 1},
    {54, 54, "TRLBM=", QT_TRANSLATE_NOOP("MappingForms", "躯干去脂体重"), false, "TR_LBM", 1},
    {55, 55, "LALBM=", QT_TRANSLATE_NOOP("MappingForms", "左上肢去脂体重"), false, "LA_LBM", 1},
    {56, 56, "RALBM=", QT_TRANSLATE_NOOP("MappingForms", "右上肢去脂体重"), false, "RA_LBM", 1},
    {57, 57, "LLLBM=", QT_TRANSLATE_NOOP("MappingForms", "左下肢去脂体重"), false, "LL_LBM", 1},
    {58, 58, "RLLBM=", QT_TRANSLATE_NOOP("MappingForms", "右下肢去脂体重"), false, "RL_LBM", 1},
    {59, 59, "TRwater=", QT_TRANSLATE_NOOP("MappingForms", "躯干总水分"), false, "TR_water", 1},
    {60, 60, "LAwater=", QT_TRANSLATE_NOOP("MappingForms", "左上肢总水分"), false, "LA_water", 1},
    {61, 61, "RAwater=", QT_TRANSLATE_NOOP("MappingForms", "右上肢总水分"), false, "RA_water", 1},
    {62, 62, "LLwater=", QT_TRANSLATE_NOOP("MappingForms", "左下肢总水分"), false, "LL_water", 1},
    {63, 63, "RLwater=", QT_TRANSLATE_NOOP("MappingForms", "右下肢总水分"), false, "RL_water", 1},
    {64, 64, "TRICW=", QT_TRANSLATE_NOOP("MappingForms", "躯干细胞内液"), false, "TR_ICW", 1},
    {65, 65, "LAICW=", QT_TRANSLATE_NOOP("MappingForms", "左上肢细胞内液"), false, "LA_ICW", 1},
    {66, 66, "RAICW=", QT_TRANSLATE_NOOP("MappingForms", "右上肢细胞内液"), false, "RA_ICW", 1},
    {67, 67, "LLICW=", QT_TRANSLATE_NOOP("MappingForms", "左下肢细胞内液"), false, "LL_ICW", 1},
    {68, 68, "RLICW=", QT_TRANSLATE_NOOP("MappingForms", "右下肢细胞内液"), false, "RL_ICW", 1},
    {69, 69, "TRECW=", QT_TRANSLATE_NOOP("MappingForms", "躯干细胞外液"), false, "TR_ECW", 1},
    {70, 70, "LAECW=", QT_TRANSLATE_NOOP("MappingForms", "左上肢细胞外液"), false, "LA_ECW", 1},
    {71, 71, "RAECW=", QT_TRANSLATE_NOOP("MappingForms", "右上肢细胞外液"), false, "RA_ECW", 1},
    {72, 72, "LLECW=", QT_TRANSLATE_NOOP("MappingForms", "左下肢细胞外液"), false, "LL_ECW", 1},
    {73, 73, "RLECW=", QT_TRANSLATE_NOOP("MappingForms", "右下肢细胞外液"), false, "RL_ECW", 1},
    {74, 74, "TRedema=", QT_TRANSLATE_NOOP("MappingForms", "躯干水肿系数"), false, "TR_edema", 1},
    {75, 75, "LAedema=", QT_TRANSLATE_NOOP("MappingForms", "左上肢水肿系数"), false, "LA_edema", 1},
    {76, 76, "RAedema=", QT_TRANSLATE_NOOP("MappingForms", "右上肢水肿系数"), false, "RA_edema", 1},
    {77, 77, "LLedema=", QT_TRANSLATE_NOOP("MappingForms", "左下肢水肿系数"), false, "LL_edema", 1},
    {78, 78, "RLedema=", QT_TRANSLATE_NOOP("MappingForms", "右下肢水肿系数"), false, "RL_edema", 1},
    {79, 81, "TR5=", QT_TRANSLATE_NOOP("MappingForms", "躯干5kHz阻抗"), false, "TR5", 1},
    {80, 80, "LA5=", QT_TRANSLATE_NOOP("MappingForms", "左上肢5kHz阻抗"), false, "LA5", 1},
    {81, 79, "RA5=", QT_TRANSLATE_NOOP("MappingForms", "右上肢5kHz阻抗"), false, "RA5", 1},
    {82, 82, "LL5=", QT_TRANSLATE_NOOP("MappingForms", "左下肢5kHz阻抗"), false, "LL5", 1},
    {83, 83, "RL5=", QT_TRANSLATE_NOOP("MappingForms", "右下肢5kHz阻抗"), false, "RL5", 1},
    {84, 86, "TR50=", QT_TRANSLATE_NOOP("MappingForms", "躯干50kHz阻抗"), false, "TR50", 1},
    {85, 85, "LA50=", QT_TRANSLATE_NOOP("MappingForms", "左上肢50kHz阻抗"), false, "LA50", 1},
    {86, 84, "RA50=", QT_TRANSLATE_NOOP("MappingForms", "右上肢50kHz阻抗"), false, "RA50", 1},
    {87, 87, "LL50=", QT_TRANSLATE_NOOP("MappingForms", "左下肢50kHz阻抗"), false, "LL50", 1},
    {88, 88, "RL50=", QT_TRANSLATE_NOOP("MappingForms", "右下肢50kHz阻抗"), false, "RL50", 1},
    {89, 91, "TR100=", QT_TRANSLATE_NOOP("MappingForms", "躯干100kHz阻抗"), false, "TR100", 1},
    {90, 90, "LA100=", QT_TRANSLATE_NOOP("MappingForms", "左上肢100kHz阻抗"), false, "LA100", 1},
    {91, 89, "RA100=", QT_TRANSLATE_NOOP("MappingForms", "右上肢100kHz阻抗"), false, "RA100", 1},
    {92, 92, "LL100=", QT_TRANSLATE_NOOP("MappingForms", "左下肢100kHz阻抗"), false, "LL100", 1},
    {93, 93, "RL100=", QT_TRANSLATE_NOOP("MappingForms", "右下肢100kHz阻抗"), false, "RL100", 1},
    {94, 96, "TR250=", QT_TRANSLATE_NOOP("MappingForms", "躯干250kHz阻抗"), false, "TR250", 1},
    {95, 95, "LA250=", QT_TRANSLATE_NOOP("MappingForms", "左上肢250kHz阻抗"), false, "LA250", 1},
    {96, 94, "RA250=", QT_TRANSLATE_NOOP("MappingForms", "右上肢250kHz阻抗"), false, "RA250", 1},
    {97, 97, "LL250=", QT_TRANSLATE_NOOP("MappingForms", "左下肢250kHz阻抗"), false, "LL250", 1},
    {98, 98, "RL250=", QT_TRANSLATE_NOOP("MappingForms", "右下肢250kHz阻抗"), false, "RL250", 1},
    {99, 101, "TR500=", QT_TRANSLATE_NOOP("MappingForms", "躯干500kHz阻抗"), false, "TR500", 1},
    {100, 100, "LA500=", QT_TRANSLATE_NOOP("MappingForms", "左上肢500kHz阻抗"), false, "LA500", 1},
    {101, 99, "RA500=", QT_TRANSLATE_NOOP("MappingForms", "右上肢500kHz阻抗"), false, "RA500", 1},
    {102, 102, "LL500=", QT_TRANSLATE_NOOP("MappingForms", "左下肢500kHz阻抗"), false, "LL500", 1},
    {103, 103, "RL500=", QT_TRANSLATE_NOOP("MappingForms", "右下肢500kHz阻抗"), false, "RL500", 1},
    {104, 104, "T5KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道5khz阻抗"), false, "T5KCH1", 1},
    {105, 105, "T5KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道5khz阻抗"), false, "T5KCH2", 1},
    {106, 106, "T5KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道5khz阻抗"), false, "T5KCH3", 1},
    {107, 107, "T5KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道5khz阻抗"), false, "T5KCH4", 1},
    {108, 108, "T5KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道5khz阻抗"), false, "T5KCH5", 1},
    {109, 109, "T5KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道5khz阻抗"), false, "T5KCH6", 1},
    {110, 110, "T50KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道50khz阻抗"), false, "T50KCH1", 1},
    {111, 111, "T50KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道50khz阻抗"), false, "T50KCH2", 1},
    {112, 112, "T50KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道50khz阻抗"), false, "T50KCH3", 1},
    {113, 113, "T50KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道50khz阻抗"), false, "T50KCH4", 1},
    {114, 114, "T50KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道50khz阻抗"), false, "T50KCH5", 1},
    {115, 115, "T50KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道50khz阻抗"), false, "T50KCH6", 1},
    {116, 116, "T100KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道100khz阻抗"), false, "T100KCH1", 1},
    {117, 117, "T100KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道100khz阻抗"), false, "T100KCH2", 1},
    {118, 118, "T100KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道100khz阻抗"), false, "T100KCH3", 1},
    {119, 119, "T100KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道100khz阻抗"), false, "T100KCH4", 1},
    {120, 120, "T100KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道100khz阻抗"), false, "T100KCH5", 1},
    {121, 121, "T100KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道100khz阻抗"), false, "T100KCH6", 1},
    {122, 122, "T250KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道250khz阻抗"), false, "T250KCH1", 1},
    {123, 123, "T250KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道250khz阻抗"), false, "T250KCH2", 1},
    {124, 124, "T250KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道250khz阻抗"), false, "T250KCH3", 1},
    {125, 125, "T250KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道250khz阻抗"), false, "T250KCH4", 1},
    {126, 126, "T250KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道250khz阻抗"), false, "T250KCH5", 1},
    {127, 127, "T250KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道250khz阻抗"), false, "T250KCH6", 1},
    {128, 128, "T500KCH1=", QT_TRANSLATE_NOOP("MappingForms", "1通道500khz阻抗"), false, "T500KCH1", 1},
    {129, 129, "T500KCH2=", QT_TRANSLATE_NOOP("MappingForms", "2通道500khz阻抗"), false, "T500KCH2", 1},
    {130, 130, "T500KCH3=", QT_TRANSLATE_NOOP("MappingForms", "3通道500khz阻抗"), false, "T500KCH3", 1},
    {131, 131, "T500KCH4=", QT_TRANSLATE_NOOP("MappingForms", "4通道500khz阻抗"), false, "T500KCH4", 1},
    {132, 132, "T500KCH5=", QT_TRANSLATE_NOOP("MappingForms", "5通道500khz阻抗"), false, "T500KCH5", 1},
    {133, 133, "T500KCH6=", QT_TRANSLATE_NOOP("MappingForms", "6通道500khz阻抗"), false, "T500KCH6", 1},
    {134, 134, "ASMI=", QT_TRANSLATE_NOOP("MappingForms", "四肢骨骼肌指数"), false, "ASMI", 1},
    {135, 135, "OH=", QT_TRANSLATE_NOOP("MappingForms", "可透析多余水分"), false, "OH", 1},
    {136, 136, "DW=", QT_TRANSLATE_NOOP("MappingForms", "干体重"), false, "DW", 1},
    {138, 8, "Diagnosis=", "Diagnosis", false, nullptr, 1},
    {139, 6, "ImgFile=", QT_TRANSLATE_NOOP("MappingForms", "本地图片路径"), false, nullptr, 1},
    {140, 139, "Doctor=", QT_TRANSLATE_NOOP("MappingForms", "主治医生姓名"), false, "Doctor", 1},
    {141, 140, "Weight_Max=", QT_TRANSLATE_NOOP("MappingForms", "体重上限"), false, "WeightMax", 1},
    {142, 141, "Weight_Min=", QT_TRANSLATE_NOOP("MappingForms", "体重下限"), false, "WeightMin", 1},
    {143, 142, "Water_Max=", QT_TRANSLATE_NOOP("MappingForms", "总水上限"), false, "WaterMax", 1},
    {144, 143, "Water_Min=", QT_TRANSLATE_NOOP("MappingForms", "总水下限"), false, "WaterMin", 1},
    {145, 144, "ICW_Max=", QT_TRANSLATE_NOOP("MappingForms", "细胞内液上限"), false, "ICWMax", 1},
    {146, 145, "ICW_Min=", QT_TRANSLATE_NOOP("MappingForms", "细胞内液下限"), false, "ICWMin", 1},
    {147, 146, "ECW_Max=", QT_TRANSLATE_NOOP("MappingForms", "细胞外液上限"), false, "ECWMax", 1},
    {148, 147, "ECW_Min=", QT_TRANSLATE_NOOP("MappingForms", "细胞外液下限"), false, "ECWMin", 1},
    {149, 148, "Edema_Max=", QT_TRANSLATE_NOOP("MappingForms", "水肿系数上限"), false, "EdemaMax", 1},
    {150, 149, "Edema_Min=", QT_TRANSLATE_NOOP("MappingForms", "水肿系数下限"), false, "EdemaMin", 1},
    {151, 150, "Protein_Max=", QT_TRANSLATE_NOOP("MappingForms", "蛋白质上限"), false, "ProteinMax", 1},
    {152, 151, "Protein_Min=", QT_TRANSLATE_NOOP("MappingForms", "蛋白质下限"), false, "ProteinMin", 1},
    {153, 152, "Bone_Max=", QT_TRANSLATE_NOOP("MappingForms", "骨质上限"), false, "BoneMax", 1},
    {154, 153, "Bone_Min=", QT_TRANSLATE_NOOP("MappingForms", "骨质下限"), false, "BoneMin", 1},
    {155, 154, "Fat_Max=", QT_TRANSLATE_NOOP("MappingForms", "脂肪上限"), false, "FatMax", 1},
    {156, 155, "Fat_Min=", QT_TRANSLATE_NOOP("MappingForms", "脂肪下限"), false, "FatMin", 1},
    {157, 156, "PBF_Max=", QT_TRANSLATE_NOOP("MappingForms", "体脂率上限"), false, "PBFMax", 1},
    {158, 157, "PBF_Min=", QT_TRANSLATE_NOOP("MappingForms", "体脂率下限"), false, "PBFMin", 1},
    {159, 158, "Muscle_Max=", QT_TRANSLATE_NOOP("MappingForms", "肌肉上限"), false, "MuscleMax", 1},
    {160, 159, "Muscle_Min=", QT_TRANSLATE_NOOP("MappingForms", "肌肉下限"), false, "MuscleMin", 1},
    {161, 160, "SMM_Max=", QT_TRANSLATE_NOOP("MappingForms", "骨骼肌上限"), false, "SMMMax", 1},
    {162, 161, "SMM_Min=", QT_TRANSLATE_NOOP("MappingForms", "骨骼肌下限"), false, "SMMMin", 1},
    {163, 162, "BMI_Max=", QT_TRANSLATE_NOOP("MappingForms", "体质指数上限"), false, "BMIMax", 1},
    {164, 163, "BMI_Min=", QT_TRANSLATE_NOOP("MappingForms", "体质指数下限"), false, "BMIMin", 1},
    {165, 164, "WHR_Max=", QT_TRANSLATE_NOOP("MappingForms", "腰臀比上限"), false, "WHRMax", 1},
    {166, 165, "WHR_Min=", QT_TRANSLATE_NOOP("MappingForms", "腰臀比下限"), false, "WHRMin", 1},
    {167, 4, "jiben=", QT_TRANSLATE_NOOP("MappingForms", "主要测量值"), false, nullptr, 1},
};

// Copies a field array into a QList in array order, so a list index equals the array index, not
// the column number. For example, in the person list index 6 holds column 7, because column 6 has
// no entry. N is taken from the array's type, so the list length always matches the table.
template <size_t N>
QList<MappingField> listOf(const MappingField (&all)[N])
{
    QList<MappingField> list;
    // Reserving N first lets the appends fill one allocation; int(N) matches QList's int sizes.
    list.reserve(int(N));
    for (const MappingField &field : all)
        list << field;
    return list;
}

// The result columns the preview lists between the TestID and the UID.
QList<int> previewColumns()
{
    // Diagnosis and ImgFile (134 and 135) come first after the TestID, then ID and UUID (1 and 2).
    // Columns 0, 3 and 4 are left out because selectPreview() places the table, the TestID and the
    // UID itself. Column 133 is skipped because no result field uses it.
    QList<int> columns{134, 135, 1, 2};
    // Columns 5 to 132 are Name through DW, in column order.
    for (int c = 5; c <= 132; ++c)
        columns << c;
    // Columns 136 to 162 are Doctor and then the Max/Min limit pairs, from Weight_Max to WHR_Min.
    for (int c = 136; c <= 162; ++c)
        columns << c;
    // The list holds 4 + 128 + 27 = 159 columns, fixed for every call.
    return columns;
}

} // namespace

// Returns a reference to a list that lives until the program ends, so a caller may keep it or
// iterate it without copying. Any Form value other than Persons and Results gets the JSON key
// list.
const QList<MappingField> &fields(Form form)
{
    // All three lists are built on the first call, whatever form it asks for, because control
    // passes each declaration then. Local static initialisation runs only once, even if two
    // threads make that first call together.
    static const QList<MappingField> persons = listOf(kPersonFields);
    static const QList<MappingField> results = listOf(kResultFields);
    static const QList<MappingField> keys = listOf(kJsonKeyFields);
    switch (form) {
    case Form::Persons:
        return persons;
    case Form::Results:
        return results;
    case Form::JsonKeys:
        // JsonKeys leaves the switch, so the return after it covers that value and any value
        // outside the enum, and every path returns.
        break;
    }
    return keys;
}

// Gives each form the fixed name this file pairs with it. As in fields(), every Form other than
// Persons and Results falls through to the JSON key form's name.
QString tableName(Form form)
{
    switch (form) {
    case Form::Persons:
        return QStringLiteral("RemotedbP");
    case Form::Results:
        return QStringLiteral("RemotedbR");
    case Form::JsonKeys:
        break;
    }
    return QStringLiteral("httpBCA");
}

// Builds the label as rich text. A required field's label gets a red asterisk before it, so
// required UID= shows a red star and then UID=, while the optional Phone= comes back unchanged.
// The label bytes are read as UTF-8, so the labels may hold any characters.
QString labelMarkup(const MappingField &field)
{
    const QString label = QString::fromUtf8(field.label);
    return field.required ? QStringLiteral("<font color='red'>*</font>") + label : label;
}

// Strips a trailing '=' to give the bare column name: UID= becomes UID, and Weight_Max= becomes
// Weight_Max. A label without a trailing '=' comes back unchanged.
QString fieldName(const MappingField &field)
{
    QString name = QString::fromUtf8(field.label);
    // Only one '=' is removed, and only at the end; an '=' anywhere else stays in the name.
    if (name.endsWith(QLatin1Char('=')))
        name.chop(1);
    return name;
}

// Builds a preview SELECT statement from the names the caller maps to the result form's columns.
// It starts with text(3), the TestID, then adds every non-empty name in previewColumns() order,
// then text(4), the UID, and the table text(0). For example, with text(3)=T, text(135)=Img,
// text(4)=U, text(0)=R and every other column empty, the result is Select T,Img,U from R.
QString selectPreview(const std::function<QString(int column)> &text)
{
    // The column numbers are those of the result form (3 TestID, 4 UID, 0 the table). In the
    // person form column 3 would be Name, so the callback must answer with result-form names.
    QString select = QStringLiteral("Select ") + text(3);
    // The column list is built on the first call and shared by every later call.
    static const QList<int> columns = previewColumns();
    for (int column : columns) {
        const QString name = text(column);
        // An empty name means the column is not mapped. It is left out, so no empty slot appears
        // between commas.
        if (!name.isEmpty())
            select += QLatin1Char(',') + name;
    }
    // The UID always ends the column list, and the FROM clause names whatever text(0) returns.
    return select + QLatin1Char(',') + text(4) + QStringLiteral(" from ") + text(0);
}

// Checks every mapped name of the person or result form with identifierRefusal(), walking the
// fields in array order. It returns the first refusal found, or an empty string when every name
// passes. For the result form the table label (column 0) is checked first, then ID, UUID, TestID
// and so on.
QString nameRefusal(Form form, const std::function<QString(int column)> &text)
{
    // JSON key entries are never checked and always get an empty answer. This also means
    // fieldName() is never reached here for the JSON entries whose label is null.
    if (form == Form::JsonKeys)
        return QString();
    for (const MappingField &field : fields(form)) {
        // Each check pairs the field's bare name (its label without '=') with the text the caller
        // holds for that field's column. The text is looked up by column number, not by list
        // index.
        const QString refusal = identifierRefusal(fieldName(field), text(field.column));
        // Stopping at the first refusal means only the earliest refused field, in form order, is
        // reported, even when several would be refused.
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

} // namespace mapping
