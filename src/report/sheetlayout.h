#pragma once

#include "textfit.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// Where the sheet drawers write, in the pixels of the 960 x 1358 sheet
// (origin top left, y down). A point is the left end of a text's baseline
// or the top-left corner of a mark's "√" baseline; a bar is a rectangle
// (x, y, length, 6). The background pictures are drawn around the same
// numbers, so a drawer and its picture always agree: change a place here
// and both follow.
namespace report {
namespace layout {

// Range bars of the M1 and K1 sheets: length = (v - middle) / (max - middle)
// x Scale + Centre, truncated, kept within Shortest .. Longest, so the lower
// bound of the range ends at x BarX + 130, the middle at BarX + 165 and the
// upper bound at BarX + 200.
struct BarGeometry
{
    int x = 126, height = 6, scale = 35, centre = 165, shortest = 10, longest = 340;
    int textOffset = 134;    // value text at (length + textOffset, text y)
    int bmiTextOffset = 136; // the BMI value text
    int rangeX = 512;        // the range text column
    int whrX = 126;          // the waist-hip ratio bar may start elsewhere
    int whrTextOffset = 134; // and its value text stand further right
    constexpr int lowerBoundX() const { return x + centre - scale; }
    constexpr int upperBoundX() const { return x + centre + scale; }
};

enum BarRow { WeightBar, MuscleBar, PbfBar, BoneBar, WaterBar, SmmBar, BmiBar, WhrBar, BarCount };
// The rows that show a mass; their captions leave room for the unit after
// them, at the caption's end.
constexpr BarRow MassBars[5] = {WeightBar, MuscleBar, BoneBar, WaterBar, SmmBar};
constexpr int BarCaptionEnd = 8;  // caption ends this far left of the bar axis
constexpr int BarUnitRoom = 16;   // and that much further on a mass row

// The five segments as the drawers place them.
struct SegmentPlaces
{
    QPoint trunk, rightArm, leftArm, rightLeg, leftLeg;
};

// Low, normal and high columns of a level row (x), on one baseline.
struct LevelRow
{
    int low, normal, high, y;
};

// The body-type square (10 x 10): code 1-3 in column 0, 4-6 in 1, 7-9 in
// 2; the first, second and third code of a column in rows 0, 1, 2.
struct BodyTypeGrid
{
    int columnX[3];
    int rowY[3];
    static constexpr int square = 10;
};

// A text block that wraps inside its rectangle (textfit.h).
using TextArea = textfit::TextArea;

// The ruled parts of a background form: its frames, lines and heading
// bands. The form is drawn from these numbers and the sheet tests check the
// written texts against them, so both always speak of the same lines.
constexpr QRect HeaderFrame{20, 166, 920, 74};
// The sex caption of a header ends this far left of the male box's mark;
// the widest caption of the three languages ("Sexo") is as wide as
// SexCaptionWidest.
constexpr int SexCaptionEnd = 44;
constexpr int SexCaptionWidest = 40;
// The number and name of a header end a gap before the sex caption (a
// longer name is made smaller, then cut).
constexpr int idNameRight(QPoint sexMale) { return sexMale.x() - SexCaptionEnd - SexCaptionWidest - 8; }
// The site and the physician end before the right edge of the header's
// frame (the page's right margin where the header has none), the site
// within SiteRoom of its start too (the K4 form letters its captions at the
// frame's right end); the phone ends within its field, before the
// physician's caption that may follow it.
constexpr int HeaderFieldRight = 930;
constexpr int SiteRoom = 270;
constexpr int PhoneRoom = 102;
constexpr int siteRight(QPoint site) { return site.x() + SiteRoom < HeaderFieldRight ? site.x() + SiteRoom : HeaderFieldRight; }
// Edges of the nested columns water | muscle | lean mass | weight.
constexpr int CompositionColumnEdges[5] = {300, 400, 470, 540, 610};
constexpr int SectionHeight = 24;

// The cell edges of the body-type grid around its squares: x of the four
// column edges, y of the four row edges.
struct GridEdges
{
    int columns[4];
    int rows[4];
};
GridEdges bodyTypeEdges(const BodyTypeGrid &g);
// The guide line between range-bar row `i` and the next.
int barSeparatorY(const int (&barY)[BarCount], int i);

namespace m1 {

// Header
constexpr QPoint IdName{130, 192};
constexpr QPoint SexMale{443, 192};
constexpr QPoint SexFemale{517, 192};
constexpr QPoint Score{185, 270};
constexpr QPoint BodyAge{528, 278};
constexpr QPoint Age{95, 225};
constexpr QPoint Height{216, 225};
constexpr QPoint TestTime{445, 225};
constexpr QPoint UnitName{700, 192};
constexpr QPoint UnitPhone{700, 225};
constexpr QPoint DoctorCaption{810, 225};
constexpr QPoint Doctor{855, 225};

// Shares of the weight, composition values and their ranges
constexpr QPoint FatPercent{85, 378};
constexpr QPoint BonePercent{85, 403};
constexpr QPoint ProteinPercent{85, 431};
constexpr QPoint WaterPercent{85, 475};
constexpr QPoint FatMass{160, 378};
constexpr QPoint BoneMass{160, 403};
constexpr QPoint ProteinMass{160, 431};
constexpr QPoint WaterMass{160, 475};
constexpr QPoint FatRange{210, 378};
constexpr QPoint BoneRange{210, 403};
constexpr QPoint ProteinRange{210, 431};
constexpr QPoint WaterRange{210, 470};
constexpr QPoint WaterColumn{360, 470};
constexpr QPoint Muscle{410, 460};
constexpr QPoint MusclePounds{410, 470};
constexpr QPoint LBM{480, 450};
constexpr QPoint Weight{550, 470};
// Each water value 3 pixels into its cell, so the widest ("88.88") ends
// clear of the cell's right frame.
constexpr QPoint ICW{303, 525};
constexpr QPoint ECW{353, 525};
constexpr QPoint Edema{480, 512};

// The diagnosis: the first line beside its caption, further lines under it.
constexpr TextArea DiagnosisArea{{26, 538, 580, 60}, 130, 554};
constexpr QPoint Diagnosis{DiagnosisArea.firstX, DiagnosisArea.firstBaseline};

// Frames and bands of the form
constexpr QRect ScoreFrame{20, 248, 590, 42};
constexpr QRect CompositionSection{20, 300, 590, SectionHeight};
constexpr QRect CompositionBox{20, 334, 280, 202};
constexpr int CompositionHeaderY = 356; // its rule 4 below
constexpr int CompositionRowLines[3] = {385, 414, 448};
constexpr int CompositionColumnsBottom = 488;
constexpr QRect WaterCellsBox{300, 488, 100, 48};
constexpr int WaterCellsDividerX = 350;
constexpr QRect BarSection{20, 600, 590, SectionHeight};
constexpr int BarHeaderY = 643, BarBottom = 905;
constexpr QRect FatSection{20, 918, 280, SectionHeight};
constexpr QRect MuscleSection{310, 918, 300, SectionHeight};
constexpr QRect SegmentSection{20, 1100, 590, SectionHeight};
constexpr int BodyTypeSectionY = 250;
constexpr QRect WeightControlBox{620, 533, 320, 122};
constexpr QRect ObesitySection{620, 672, 320, SectionHeight};
constexpr QRect NutritionSection{620, 940, 320, SectionHeight};
constexpr QRect ImpedanceSection{620, 1130, 320, SectionHeight};
constexpr int ImpedanceRuleLeft = 630, ImpedanceRuleRight = 935;
constexpr int BottomRuleY = 1342;

// Range bars
constexpr BarGeometry Bars{};
constexpr int BarY[BarCount] = {658, 690, 723, 758, 793, 828, 858, 894};
constexpr int BarTextY[BarCount] = {660, 692, 725, 760, 795, 828, 860, 895};
constexpr int BarRangeY[BarCount] = {658, 689, 725, 760, 795, 830, 860, 895};

// Fat: trunk fat, visceral fat bar (width (VFI - 6) x 20, 12 .. 242), liver risk
constexpr QPoint TrunkFat{135, 970};
constexpr int VfiBarX = 29, VfiBarY = 1032, VfiTextY = 1035;
constexpr int VfiScale = 20, VfiOffset = 6, VfiMinWidth = 12, VfiMaxWidth = 242;
constexpr int VfiTextLowX = 47, VfiTextHighX = 277, VfiTextOffset = 37;
constexpr QPoint LiverRisk{29, 1060};

// Skeletal muscle and its level marks
constexpr QPoint Smm{430, 965};
constexpr LevelRow MuscleLevel{352, 410, 471, 989};
constexpr int ArmColumnX = 338, LegColumnX = 364;
constexpr int LimbRowY[3] = {1040, 1060, 1080}; // under, normal, over
constexpr int BalanceX = 478, BalancedY = 1052, UnbalancedY = 1072;

// Segments: fat, muscle and bone rows and their ranges (SI)
constexpr SegmentPlaces SegmentFat{{190, 1215}, {90, 1155}, {500, 1155}, {90, 1291}, {500, 1291}};
constexpr SegmentPlaces SegmentMuscle{{190, 1231}, {90, 1172}, {500, 1170}, {90, 1310}, {500, 1310}};
constexpr int SegmentMuscleLegPoundsY = 1311;
constexpr SegmentPlaces SegmentBone{{190, 1250}, {90, 1187}, {500, 1185}, {90, 1326}, {500, 1326}};
constexpr QPoint SegmentRangeNote{160, 1140};
constexpr QPoint FatArmRange{160, 1155}, FatTrunkRange{260, 1215}, FatLegRange{160, 1291};
constexpr QPoint MuscleArmRange{160, 1170}, MuscleTrunkRange{260, 1230}, MuscleLegRange{160, 1310};
constexpr QPoint BoneArmRange{160, 1185}, BoneTrunkRange{260, 1245}, BoneLegRange{160, 1325};
constexpr QPoint Asmi{380, 1230};
constexpr QPoint AsmiPounds{400, 1230};
constexpr QPoint AsmiNote{500, 1250};

// Body type, weight control
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {312, 386, 464}};
constexpr int ControlX = 800, ControlNumberAfterSignX = 815;
constexpr int TargetWeightY = 550, WeightControlY = 580, FatControlY = 610, MuscleControlY = 644;

// Level marks
constexpr QPoint BmiLevel[6] = {{638, 750}, {729, 750}, {824, 750}, {639, 775}, {729, 775}, {824, 775}};
constexpr LevelRow PbfLevel{729, 779, 841, 811};
constexpr LevelRow WhrLevel{704, 780, 842, 906};
constexpr LevelRow ProteinLevel{729, 789, 0, 997};  // low, normal
constexpr LevelRow MineralLevel{729, 789, 0, 1057}; // low, normal
constexpr LevelRow FatLevel{727, 790, 855, 1025};
constexpr QPoint Bmr{810, 1095};

// Impedances: columns right arm, left arm, trunk, right leg, left leg; rows 5 .. 500 kHz
constexpr int ImpedanceX[5] = {695, 750, 795, 840, 890};
constexpr int ImpedanceY[5] = {1205, 1230, 1255, 1280, 1305};

} // namespace m1

namespace k1 {

// Header
constexpr QPoint IdName{130, 192};
constexpr QPoint SexMale{443, 192};
constexpr QPoint SexFemale{517, 192};
constexpr QPoint Age{107, 225};
constexpr QPoint Height{216, 225};
constexpr QPoint TestTime{445, 225};
constexpr QPoint UnitName{700, 192};
constexpr QPoint UnitPhone{700, 225};
constexpr QPoint Score{850, 270};
constexpr QPoint BodyAge{850, 328};
constexpr QPoint DoctorCaption{810, 225};
constexpr QPoint Doctor{855, 225};

// Shares, composition values and their ranges
// The table: a header band and four row bands of equal height under it;
// each row's texts stand on one baseline in the middle of its band.
constexpr QRect CompositionBox{20, 278, 280, 154};
constexpr int CompositionHeaderY = 294; // its rule 4 below
constexpr int CompositionRowLines[3] = {332, 366, 400};
constexpr int CompositionRowBaseline[4] = {321, 355, 389, 422};
constexpr QPoint FatPercent{85, CompositionRowBaseline[0]};
constexpr QPoint BonePercent{85, CompositionRowBaseline[1]};
constexpr QPoint ProteinPercent{85, CompositionRowBaseline[2]};
constexpr QPoint WaterPercent{85, CompositionRowBaseline[3]};
constexpr QPoint FatMass{160, CompositionRowBaseline[0]};
constexpr QPoint BoneMass{160, CompositionRowBaseline[1]};
constexpr QPoint ProteinMass{160, CompositionRowBaseline[2]};
constexpr QPoint WaterMass{160, CompositionRowBaseline[3]};
constexpr int RangeX = 212;
constexpr QPoint FatRange{RangeX, CompositionRowBaseline[0]};
constexpr QPoint BoneRange{RangeX, CompositionRowBaseline[1]};
constexpr QPoint ProteinRange{RangeX, CompositionRowBaseline[2]};
constexpr QPoint WaterRange{RangeX, CompositionRowBaseline[3]};
constexpr QPoint WaterColumn{315, 422};
constexpr QPoint Muscle{410, 422};
constexpr QPoint LBM{480, 422};
constexpr QPoint Weight{550, 422};

// The diagnosis: every line beside its caption, under the table.
constexpr TextArea DiagnosisArea{{130, 440, 476, 100}, 130, 458};
constexpr QPoint Diagnosis{DiagnosisArea.firstX, DiagnosisArea.firstBaseline};

// Frames and bands of the form
constexpr QRect CompositionSection{20, 250, 590, SectionHeight};
constexpr int CompositionColumnsBottom = 432;
constexpr QRect BarSection{20, 545, 590, SectionHeight};
constexpr int BarHeaderY = 583, BarBottom = 852;
constexpr QRect FatSection{20, 872, 590, SectionHeight};
constexpr QRect SegmentSection{20, 1032, 590, SectionHeight};
constexpr int SegmentDividerX = 315, SegmentDividerTop = 1086, SegmentDividerBottom = 1275;
constexpr int SegmentPanelTitleY = 1102;
constexpr QRect ScoreFrame{620, 246, 320, 100};
constexpr int BodyTypeSectionY = 380;
constexpr QRect WeightControlBox{620, 676, 320, 136};
constexpr QRect ObesitySection{620, 840, 320, SectionHeight};
constexpr QRect NutritionSection{620, 1130, 320, SectionHeight};
constexpr int BottomRuleY = 1320;

// Range bars
constexpr BarGeometry Bars{};
constexpr int BarY[BarCount] = {600, 635, 670, 705, 740, 770, 805, 840};
constexpr int BarTextY[BarCount] = {603, 638, 673, 708, 743, 773, 808, 843};
constexpr int BarRangeY[BarCount] = {600, 635, 670, 705, 740, 770, 805, 840};

// Trunk fat, visceral fat bar (width (VFI - 6) x 30, 10 .. 360), liver risk
constexpr QPoint TrunkFat{270, 955};
constexpr int VfiBarX = 146, VfiBarY = 1007, VfiTextY = 1013;
constexpr int VfiScale = 30, VfiOffset = 6, VfiMinWidth = 10, VfiMaxWidth = 360;
constexpr int VfiTextLowX = 164, VfiTextHighX = 514, VfiTextOffset = 154;
constexpr QPoint LiverRisk{370, 955};

// Segments: muscle and fat (no bone on this sheet)
constexpr SegmentPlaces SegmentMuscle{{142, 1200}, {80, 1150}, {220, 1150}, {80, 1250}, {220, 1250}};
constexpr SegmentPlaces SegmentFat{{450, 1200}, {380, 1150}, {540, 1150}, {380, 1250}, {540, 1250}};
// The ASMI line between the segment band and the panel titles.
constexpr QPoint Asmi{220, 1078};
constexpr QPoint AsmiPounds{280, 1078};
constexpr QPoint AsmiNote{440, 1078};
// Segment ranges, 15 below their values; the pound sheet writes them at the
// same places
constexpr QPoint MuscleTrunkRange{142, 1215};
constexpr QPoint MuscleArmRange[2] = {{70, 1165}, {210, 1165}};
constexpr QPoint MuscleLegRange[2] = {{70, 1265}, {210, 1265}};
constexpr QPoint FatTrunkRange{450, 1215};
constexpr QPoint FatArmRange[2] = {{370, 1165}, {530, 1165}};
constexpr QPoint FatLegRange[2] = {{370, 1265}, {530, 1265}};

// Body type, weight control
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {450, 523, 600}};
constexpr int ControlX = 800, ControlNumberAfterSignX = 815;
constexpr int TargetWeightY = 700, WeightControlY = 735, FatControlY = 770, MuscleControlY = 800;

// Level marks
constexpr QPoint BmiLevel[6] = {{634, 930}, {725, 930}, {820, 930}, {635, 960}, {725, 960}, {820, 960}};
constexpr LevelRow PbfLevel{725, 775, 837, 990};
constexpr LevelRow WhrLevel{701, 777, 839, 1080};
constexpr LevelRow ProteinLevel{727, 787, 0, 1190}; // low, normal
constexpr LevelRow MineralLevel{727, 787, 0, 1250}; // low, normal
constexpr LevelRow FatLevel{726, 789, 854, 1215};
constexpr QPoint Bmr{810, 1285};

} // namespace k1

namespace k2 {

// Header
constexpr QPoint IdName{130, 192};
constexpr QPoint SexMale{441, 192};
constexpr QPoint SexFemale{515, 192};
constexpr QPoint Age{107, 225};
constexpr QPoint Height{216, 225};
constexpr QPoint TestTime{445, 225};
constexpr QPoint UnitName{700, 192};
constexpr QPoint UnitPhone{700, 225};
constexpr QPoint Score{850, 270};
constexpr QPoint BodyAge{850, 328};
constexpr QPoint DoctorCaption{810, 225};
constexpr QPoint Doctor{855, 225};

// Shares, composition values and their ranges: the rows stand at uneven
// distances, so the table has no rules between them.
constexpr int CompositionRowBaseline[4] = {310, 340, 360, 410};
constexpr QPoint FatPercent{85, 310};
constexpr QPoint BonePercent{85, 340};
constexpr QPoint ProteinPercent{85, 360};
constexpr QPoint WaterPercent{85, 410};
constexpr QPoint FatMass{160, 310};
constexpr QPoint BoneMass{160, 340};
constexpr QPoint ProteinMass{160, 360};
constexpr QPoint WaterMass{160, 410};
constexpr QPoint FatRange{212, 310};
constexpr QPoint BoneRange{212, 340};
constexpr QPoint ProteinRange{212, 360};
constexpr QPoint WaterRange{212, 410};
constexpr QPoint WaterColumn{330, 410};
constexpr QPoint Muscle{410, 420};
constexpr QPoint LBM{480, 420};
constexpr QPoint Weight{550, 420};
constexpr QPoint ICW{300, 465};
constexpr QPoint ECW{360, 465};

// The diagnosis: the first line beside its caption, further lines under it.
constexpr TextArea DiagnosisArea{{26, 512, 584, 57}, 130, 530};
constexpr QPoint Diagnosis{DiagnosisArea.firstX, DiagnosisArea.firstBaseline};

// Frames and bands of the form
constexpr QRect CompositionSection{20, 244, 590, SectionHeight};
// The water column reaches left of the table so that the intracellular
// water under it starts inside its cell.
constexpr int CompositionEdges[5] = {294, 400, 470, 540, 610};
constexpr QRect CompositionBox{20, 272, 274, 152};
constexpr int CompositionHeaderY = 287; // its rule 4 below
constexpr int CompositionColumnsBottom = 432;
constexpr QRect WaterCellsBox{294, 432, 116, 44};
constexpr int WaterCellsDividerX = 355;
// The bar band carries the scale heading, right above the first bar.
constexpr QRect BarSection{20, 570, 590, 17};
constexpr int BarHeaderY = 583, BarBottom = 852;
constexpr QRect LowerSection{20, 870, 590, SectionHeight};
constexpr QRect SegmentSection{20, 1110, 590, SectionHeight};
constexpr int SegmentDividerX = 315, SegmentDividerTop = 1146, SegmentDividerBottom = 1300;
constexpr int SegmentPanelTitleY = 1160;
constexpr QRect ScoreFrame{620, 246, 320, 100};
constexpr int BodyTypeSectionY = 380;
constexpr QRect WeightControlBox{620, 680, 320, 140};
constexpr QRect ObesitySection{620, 840, 320, SectionHeight};
constexpr QRect NutritionSection{620, 1140, 320, SectionHeight};
constexpr int BottomRuleY = 1320;

// Range bars: the waist-hip ratio bar starts two pixels further right, and
// its value, as the BMI value, two pixels further from the bar's end.
constexpr BarGeometry Bars{126, 6, 35, 165, 10, 340, 134, 136, 512, 128, 136};
constexpr int BarY[BarCount] = {600, 635, 670, 705, 740, 770, 805, 840};
constexpr int BarTextY[BarCount] = {603, 638, 673, 708, 743, 773, 808, 843};
constexpr int BarRangeY[BarCount] = {600, 635, 670, 705, 740, 770, 805, 840};

// Lower block, left: trunk fat, visceral fat bar (width (VFI - 6) x 21,
// 10 .. 250, its value 48 right of the bar's length), liver risk
constexpr QPoint TrunkFat{160, 955};
constexpr int VfiBarX = 40, VfiBarY = 1022, VfiTextY = 1032;
constexpr int VfiScale = 21, VfiOffset = 6, VfiMinWidth = 10, VfiMaxWidth = 250;
constexpr int VfiTextOffset = 48;
constexpr QPoint LiverRisk{40, 1055};
// Lower block, right: water share, the two water compartments, oedema
constexpr QPoint WaterShare{440, 955};
constexpr QPoint LowerICW{438, 1020};
constexpr QPoint LowerECW{408, 1088};
constexpr QPoint Edema{480, 1048};
constexpr LevelRow EdemaLevel{518, 518, 518, 0}; // one column
constexpr int EdemaLevelY[3] = {966, 986, 1005}; // low, normal, high
constexpr QPoint EdemaRange{500, 1080};

// Segments: water and fat panels
constexpr SegmentPlaces SegmentWater{{172, 1250}, {90, 1190}, {245, 1190}, {90, 1290}, {245, 1290}};
constexpr SegmentPlaces SegmentFat{{450, 1250}, {365, 1190}, {525, 1190}, {365, 1290}, {525, 1290}};
// Their ranges: under the arm and trunk values, over the leg values; the
// trunk range starts left of its value, so the widest range ("[27.83-34.02]")
// ends before the right leg's range begins.
constexpr QPoint WaterTrunkRange{160, 1265};
constexpr QPoint WaterArmRange[2] = {{80, 1215}, {235, 1215}};
constexpr QPoint WaterLegRange[2] = {{80, 1275}, {235, 1275}};
constexpr QPoint FatTrunkRange{438, 1265};
constexpr QPoint FatArmRange[2] = {{355, 1215}, {515, 1215}};
constexpr QPoint FatLegRange[2] = {{355, 1275}, {515, 1275}};

// Body type, weight control
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {450, 523, 600}};
constexpr int ControlX = 800, ControlNumberAfterSignX = 815;
constexpr int TargetWeightY = 710, WeightControlY = 740, FatControlY = 775, MuscleControlY = 805;

// Level marks
constexpr QPoint BmiLevel[6] = {{634, 933}, {725, 933}, {820, 933}, {635, 963}, {725, 963}, {820, 963}};
constexpr LevelRow PbfLevel{725, 775, 837, 993};
constexpr LevelRow WhrLevel{701, 777, 839, 1087};
constexpr LevelRow ProteinLevel{727, 787, 0, 1205}; // low, normal
constexpr LevelRow MineralLevel{727, 787, 0, 1267}; // low, normal
constexpr LevelRow FatLevel{727, 790, 854, 1233};   // one normal box for both sexes
constexpr QPoint Bmr{810, 1300};

} // namespace k2

namespace k3 {

// One layout for every K3 picture, with two bar scales: the Chinese
// layout (any language but English and Portuguese) writes the normal
// ranges beside its bars, the English/Portuguese one has no range column
// and longer bars.

// Header; the score under the header, the body age in the right column
constexpr QPoint IdName{130, 192};
constexpr QPoint SexMale{442, 192};
constexpr QPoint SexFemale{516, 192};
constexpr QPoint Age{107, 225};
constexpr QPoint Height{216, 225};
constexpr QPoint TestTime{445, 225};
constexpr QPoint UnitName{700, 192};
constexpr QPoint UnitPhone{700, 225};
constexpr QPoint Score{290, 262};
constexpr QPoint BodyAge{840, 269};

// Composition: water, protein, mineral and fat one under the other; muscle
// beside water and protein, lean mass beside those and the mineral, weight
// beside all four.
constexpr QPoint WaterMass{194, 430};
constexpr QPoint ProteinMass{194, 477};
constexpr QPoint BoneMass{194, 530};
constexpr QPoint FatMass{194, 580};
constexpr QPoint Muscle{310, 462};
constexpr QPoint LBM{410, 480};
constexpr QPoint Weight{519, 495};

// Frames and bands of the form
constexpr QRect ScoreFrame{20, 244, 920, 36};
constexpr QRect CompositionSection{20, 340, 590, SectionHeight};
constexpr QRect CompositionBox{20, 372, 590, 234};
constexpr int CompositionHeaderY = 393;
// Rules under the header and between the rows; the column edges: labels |
// masses | muscle | lean mass | weight.
constexpr int CompositionRowEdges[5] = {404, 453, 504, 555, 606};
constexpr int CompositionColumns[6] = {20, 180, 300, 400, 505, 610};
constexpr QRect BarSection{20, 640, 590, SectionHeight};
constexpr int BarHeaderY = 690, BarBottom = 1014;
constexpr QRect FatSection{20, 1024, 590, SectionHeight};
constexpr int BodyTypeSectionY = 336;
constexpr QRect WeightControlBox{620, 680, 320, 156};
constexpr QRect ObesitySection{620, 848, 320, SectionHeight};
constexpr QRect NutritionSection{620, 1140, 320, SectionHeight};
constexpr int BottomRuleY = 1320;

// Range bars (rows: weight, muscle, body fat %, fat mass, mineral, water,
// BMI, waist-hip ratio). The value stands 164 right of the bar's length.
// On the Chinese layout a bar ends early enough that its value keeps clear
// of the range column.
constexpr int BarX = 156, BarTextOffset = 164, BarRangeX = 517;
constexpr int BarValueRoom = 53; // the widest value text and a gap
constexpr BarGeometry BarsChinese{BarX, 6, 35, 153, 10, BarRangeX - BarTextOffset - BarValueRoom,
                                  BarTextOffset, BarTextOffset, BarRangeX, BarX, BarTextOffset};
constexpr BarGeometry BarsWestern{BarX, 6, 42, 190, 10, 360, BarTextOffset, BarTextOffset, BarRangeX, BarX,
                                  BarTextOffset};
enum K3BarRow { WeightRow, MuscleRow, PbfRow, FatMassRow, BoneRow, WaterRow, BmiRow, WhrRow };
constexpr int BarY[BarCount] = {712, 753, 794, 835, 874, 914, 954, 995};
constexpr int BarTextY[BarCount] = {718, 759, 800, 841, 880, 923, 960, 1006};
constexpr int BarRangeY[BarCount] = {712, 753, 794, 835, 874, 920, 960, 995};

// Visceral fat: the bar grows 28 per index step up to the upper normal
// limit and 35 per step above it, from 5 at index 0; value 42 right of its
// length, 10 below its top. In both layouts the longest bar ends so that
// its value ("888.8" at the widest) ends inside the fat panel, as far as
// the scale over it goes.
constexpr int VfiBarX = 36, VfiBarY = 1095, VfiTextY = 1105, VfiTextOffset = 42;
constexpr int VfiStart = 5, VfiSlopeNormal = 28, VfiSlopeAbove = 35;
constexpr int VfiShortest = 10, VfiLongest = 520;
constexpr int VfiScaleY = 1088; // the scale over the bar
constexpr QPoint VfiCaption{36, 1066};
constexpr QPoint LiverRisk{36, 1125};

// Body type, weight control
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {407, 480, 560}};
constexpr int ControlX = 800, ControlNumberAfterSignX = 815;
constexpr int TargetWeightY = 710, WeightControlY = 750, FatControlY = 786, MuscleControlY = 821;

// Level marks (the waist-hip ratio row has its caption over its boxes, out
// of the way of a long visceral-fat bar)
constexpr QPoint BmiLevel[6] = {{634, 944}, {724, 944}, {822, 944}, {634, 972}, {724, 972}, {822, 972}};
constexpr LevelRow PbfLevel{724, 775, 840, 1002};
constexpr LevelRow WhrLevel{701, 777, 840, 1096};
constexpr int WhrCaptionY = 1074;
constexpr LevelRow ProteinLevel{727, 788, 0, 1195}; // low, normal
constexpr LevelRow MineralLevel{727, 790, 0, 1254}; // low, normal
constexpr LevelRow FatLevel{727, 790, 857, 1222};
constexpr double MineralShare = 0.0495; // mineral is low below this share of the weight
constexpr QPoint Bmr{797, 1290};

// Whether `language` takes the English/Portuguese layout.
bool westernLayout(const QString &language);
// The bar scale of the layout.
const BarGeometry &bars(bool western);
// The visceral-fat bar length of `vfi`, the same on both layouts (shortest
// for a VFI that is no number).
int vfiLength(double vfi);

} // namespace k3

namespace kid {

// Header: the site's lines stand a little higher than on the other sheets,
// with the physician beside the phone.
constexpr QPoint IdName{130, 192};
constexpr QPoint SexMale{443, 192};
constexpr QPoint SexFemale{517, 192};
constexpr QPoint Age{107, 225};
constexpr QPoint Height{216, 225};
constexpr QPoint TestTime{445, 225};
constexpr QPoint UnitName{700, 187};
constexpr QPoint UnitPhone{700, 220};
constexpr QPoint DoctorCaption{810, 220};
constexpr QPoint Doctor{855, 220};
constexpr QPoint Score{800, 256}; // written large: 20 points on the sheet
constexpr int ScorePointSize = 20;

// Right column, top: body type name, obesity degree
constexpr QPoint BodyTypeName{800, 320};
constexpr QPoint ObesityDegree{800, 360};

// Limb balance: arms and legs (low, normal, high rows), left and right
constexpr int ArmColumnX = 690, LegColumnX = 713;
constexpr int LimbRowY[3] = {482, 502, 522};
constexpr int BalanceX = 825, BalancedY = 492, UnbalancedY = 512;

// Composition as on the K2 sheet, without the water compartments.
constexpr QPoint FatPercent{85, 310};
constexpr QPoint BonePercent{85, 340};
constexpr QPoint ProteinPercent{85, 360};
constexpr QPoint WaterPercent{85, 410};
constexpr QPoint FatMass{160, 310};
constexpr QPoint BoneMass{160, 340};
constexpr QPoint ProteinMass{160, 360};
constexpr QPoint WaterMass{160, 410};
constexpr QPoint FatRange{212, 310};
constexpr QPoint BoneRange{212, 340};
constexpr QPoint ProteinRange{212, 360};
constexpr QPoint WaterRange{212, 410};
constexpr QPoint WaterColumn{315, 420};
constexpr QPoint Muscle{410, 420};
constexpr QPoint LBM{480, 420};
constexpr QPoint Weight{550, 420};

// The diagnosis: the first line beside its caption, further lines under it.
constexpr TextArea DiagnosisArea{{26, 512, 584, 57}, 130, 530};
constexpr QPoint Diagnosis{DiagnosisArea.firstX, DiagnosisArea.firstBaseline};

// Range bars: weight, height, body fat %, mineral, water, skeletal muscle
// and BMI in the rows of weight, muscle, ... BMI of the other sheets (no
// waist-hip ratio row).
constexpr BarGeometry Bars{126, 6, 35, 165, 10, 340, 134, 136, 512, 126, 134};
constexpr int BarY[BarCount] = {600, 635, 670, 705, 740, 770, 805, 840};
constexpr int BarTextY[BarCount] = {603, 638, 673, 708, 743, 773, 808, 843};
constexpr int BarRangeY[BarCount] = {600, 635, 670, 705, 740, 770, 805, 840};
constexpr int BarRows = 7; // the last row is not used
constexpr BarRow HeightBar = MuscleBar;

// Segment muscle and fat in the right column, in both unit systems.
constexpr SegmentPlaces SegmentMuscle{{750, 960}, {680, 890}, {840, 890}, {680, 990}, {840, 990}};
constexpr SegmentPlaces SegmentFat{{750, 1220}, {680, 1150}, {840, 1150}, {680, 1250}, {840, 1250}};
constexpr int SegmentFatTrunkPoundsY = 1200;
constexpr QPoint Asmi{630, 1045};

// Level marks: protein and mineral (low, normal), fat (low, normal, high)
constexpr LevelRow ProteinLevel{727, 787, 0, 640};
constexpr LevelRow FatLevel{726, 789, 854, 665};
constexpr LevelRow MineralLevel{727, 787, 0, 700};
constexpr QPoint Bmr{810, 735};

// Frames and bands of the form
constexpr QRect CompositionSection{20, 244, 590, SectionHeight};
constexpr int CompositionEdges[5] = {294, 400, 470, 540, 610};
constexpr QRect CompositionBox{20, 272, 274, 152};
constexpr int CompositionHeaderY = 287; // its rule 4 below
constexpr int CompositionColumnsBottom = 432;
constexpr QRect BarSection{20, 570, 590, 17};
constexpr int BarHeaderY = 583, BarBottom = 822;
constexpr QRect GrowthSection{20, 834, 590, SectionHeight};
constexpr QRect BoysChart{22, 866, 282, 428};
constexpr QRect GirlsChart{306, 866, 302, 428};
constexpr int ChartAgeAxisY = 1262; // the age scale under both charts
constexpr QRect LimbSection{620, 420, 320, SectionHeight};
constexpr QRect NutritionSection{620, 580, 320, SectionHeight};
constexpr QRect SegmentMuscleSection{620, 845, 320, SectionHeight};
constexpr QRect SegmentFatSection{620, 1105, 320, SectionHeight};
constexpr int BottomRuleY = 1320;

} // namespace kid

namespace k4 {

// Header: person and test on the left, the site, score and body age in a
// frame of their own on the right.
constexpr QPoint IdName{130, 200};
constexpr QPoint SexMale{439, 202};
constexpr QPoint SexFemale{513, 202};
constexpr QPoint Age{110, 231};
constexpr QPoint Height{216, 231};
constexpr QPoint TestTime{425, 233};
constexpr QPoint UnitName{625, 182};
constexpr QPoint UnitPhone{625, 210};
constexpr QPoint Score{778, 242};
constexpr QPoint BodyAge{778, 282};

// Shares, composition values and their ranges; the rows stand at uneven
// distances, as on the K2 sheet.
constexpr int CompositionRowBaseline[4] = {318, 345, 367, 415};
constexpr QPoint FatPercent{85, 318};
constexpr QPoint BonePercent{85, 345};
constexpr QPoint ProteinPercent{85, 367};
constexpr QPoint WaterPercent{85, 415};
constexpr QPoint FatMass{174, 318};
constexpr QPoint BoneMass{175, 345};
constexpr QPoint ProteinMass{175, 367};
constexpr QPoint WaterMass{175, 415};
constexpr QPoint FatRange{218, 318};
constexpr QPoint BoneRange{218, 345};
constexpr QPoint ProteinRange{218, 367};
constexpr QPoint WaterRange{218, 415};
constexpr QPoint WaterColumn{350, 415};
constexpr QPoint Muscle{410, 397};
constexpr QPoint LBM{475, 397};
constexpr QPoint Weight{550, 397};
constexpr QPoint ICW{293, 470};
constexpr QPoint ECW{353, 470};

// Frames and bands of the form
constexpr QRect PersonFrame{20, 160, 578, 88};
constexpr QRect SiteFrame{620, 160, 320, 134}; // not on the military form
constexpr QRect CompositionSection{20, 254, 590, SectionHeight};
constexpr QRect CompositionBox{20, 282, 282, 146};
constexpr int CompositionHeaderY = 296; // its rule 4 below
constexpr int CompositionEdges[5] = {302, 405, 470, 545, 610};
constexpr int CompositionColumnsBottom = 428;
// The two water compartments under the table, the first reaching a little
// left of the water column so that the intracellular water starts inside it.
constexpr QRect WaterCellsBox{288, 434, 122, 46};
constexpr int WaterCellsDividerX = 349;

// Range bars in three groups (muscle, fat, obesity), each under a band that
// carries its scale heading. A value text stands 140 right of the bar's end
// and 3 below its top; the range texts have their own baselines.
constexpr BarGeometry Bars{132, 6, 35, 165, 10, 340, 140, 140, 512, 132, 140};
enum Row { MuscleRow, SmmRow, ProteinRow, FatRow, PbfRow, VfiRow, TrunkFatRow, BmiRow, WhrRow, RowCount };
constexpr int BarY[RowCount] = {592, 627, 662, 782, 817, 852, 884, 1010, 1045};
constexpr int BarTextDown = 3;
constexpr int BarRangeY[RowCount] = {600, 635, 670, 780, 815, 850, 885, 1010, 1045};
constexpr bool MassRow[RowCount] = {true, true, true, true, false, false, true, false, false};
struct BarGroup
{
    QRect band;
    int first, last; // rows
    int bottom;      // where the axis ends
};
constexpr int BarGroupCount = 3;
constexpr BarGroup BarGroups[BarGroupCount] = {{{20, 560, 590, 17}, MuscleRow, ProteinRow, 680},
                                               {{20, 748, 590, 17}, FatRow, TrunkFatRow, 896},
                                               {{20, 978, 590, 17}, BmiRow, WhrRow, 1056}};
constexpr int BarBandTextDown = 13; // the heading's baseline below the band's top
// The rule between row i and row i + 1 of a group.
constexpr int rowSeparatorY(int i) { return (BarY[i] + 6 + BarY[i + 1] - 12) / 2; }

// Skeletal muscle, its level and the limb marks
constexpr QRect MuscleSection{620, 492, 320, SectionHeight};
constexpr QPoint Smm{740, 535};
constexpr LevelRow SmmLevel{682, 746, 802, 556};
constexpr int UpperLimbX = 676, LowerLimbX = 700;
constexpr int LimbRowY[3] = {608, 628, 648}; // low, normal, high
constexpr int BalanceX = 810, BalancedY = 618, UnbalancedY = 638;

// Segments: muscle and fat panels, the ASMI line under them
constexpr SegmentPlaces SegmentMuscle{{145, 1235}, {50, 1240}, {237, 1240}, {50, 1298}, {237, 1298}};
constexpr SegmentPlaces SegmentFat{{470, 1235}, {370, 1240}, {550, 1240}, {370, 1298}, {550, 1298}};
constexpr QPoint Asmi{30, 1335};
constexpr QPoint AsmiNote{270, 1335};
constexpr QRect SegmentSection{20, 1100, 590, SectionHeight};
constexpr int SegmentDividerX = 325, SegmentDividerTop = 1140, SegmentDividerBottom = 1310;
constexpr int SegmentPanelTitleY = 1178;
constexpr int SegmentLabelUp = 18; // a segment's name stands this far over its value

// Right column: weight control, body type, level marks
constexpr QRect WeightControlSection{620, 300, 320, SectionHeight};
constexpr QRect WeightControlBox{620, 330, 320, 156};
constexpr int ControlX = 800, ControlNumberAfterSignX = 815;
constexpr int TargetWeightY = 375, WeightControlY = 405, FatControlY = 440;
constexpr int MuscleControlY = 475, MuscleControlSignY = 470; // the "+" stands 5 higher
constexpr QRect ObesitySection{620, 664, 320, SectionHeight};
constexpr QPoint BmiLevel[6] = {{640, 737}, {732, 737}, {825, 737}, {640, 770}, {732, 770}, {825, 770}};
constexpr QPoint Bmr{743, 790};
constexpr LevelRow WhrLevel{708, 781, 845, 873};
constexpr int BodyTypeSectionY = 898;
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {970, 1053, 1126}};
constexpr int BottomRuleY = 1346;

} // namespace k4

namespace m4 {

// The M4 sheet writes in two fonts of its own (13 and 9 points on the
// sheet, whatever the print font setting; on a screen divided by its scale
// as every sheet font).
constexpr int LargePoints = 13, SmallPoints = 9;

// Header: person and test on the left, the site with score and body age on
// the right.
constexpr QPoint IdName{130, 200};
constexpr QPoint SexMale{439, 200};
constexpr QPoint SexFemale{513, 200};
constexpr QPoint Age{100, 231};
constexpr QPoint Height{216, 231};
constexpr QPoint TestTime{445, 231};
constexpr QPoint UnitName{635, 200};
constexpr QPoint Score{820, 240};
constexpr QPoint BodyAge{820, 265};

// Shares, masses and their ranges; the protein share stands 2 above its mass.
constexpr QPoint FatPercent{85, 318};
constexpr QPoint BonePercent{85, 345};
constexpr QPoint ProteinPercent{85, 367};
constexpr QPoint WaterPercent{85, 415};
constexpr QPoint FatMass{170, 318};
constexpr QPoint BoneMass{170, 345};
constexpr QPoint ProteinMass{170, 369};
constexpr QPoint WaterMass{170, 415};
constexpr QPoint FatRange{218, 318};
constexpr QPoint BoneRange{218, 345};
constexpr QPoint ProteinRange{218, 369};
constexpr QPoint WaterRange{218, 415};
constexpr QPoint WaterColumn{350, 415};
constexpr QPoint Muscle{410, 397};
constexpr QPoint LBM{475, 397};
constexpr QPoint Weight{550, 397};
constexpr QPoint WeightRange{510, 450};

// The water block under the water column (small font): captions, values,
// oedema and its normal range.
constexpr QPoint IcwCaption{293, 445};
constexpr QPoint EcwCaptionChinese{360, 445};
constexpr QPoint EcwCaption{353, 445};
constexpr QPoint EdemaCaption{293, 485};
constexpr QPoint Icw{293, 465};
constexpr QPoint Ecw{353, 465};
constexpr QPoint Edema{365, 485};
constexpr QPoint EdemaRange{400, 485};

// Frames and bands of the form
constexpr QRect PersonFrame{20, 172, 590, 70};
constexpr QRect SiteFrame{620, 172, 320, 98};
constexpr QRect CompositionSection{20, 250, 590, SectionHeight};
constexpr QRect CompositionBox{20, 282, 266, 142};
constexpr int CompositionHeaderY = 296; // its rule 4 below
constexpr int CompositionEdges[5] = {286, 400, 465, 540, 610};
constexpr int CompositionColumnsBottom = 424;
constexpr QRect WaterBlockBox{286, 428, 176, 64};
constexpr QRect MuscleBarSection{20, 530, 590, SectionHeight};
constexpr int MuscleBarHeaderY = 575, MuscleBarBottom = 690;
constexpr QRect ObesityBarSection{20, 720, 590, SectionHeight};
constexpr int ObesityBarHeaderY = 767, ObesityBarBottom = 880;
constexpr QRect FatSection{20, 890, 590, SectionHeight};
constexpr QRect SegmentSection{20, 1100, 590, SectionHeight};
constexpr int SegmentPanelTitleY = 1150;
constexpr int SegmentDividerX = 315, SegmentDividerTop = 1136, SegmentDividerBottom = 1312;
constexpr int BodyTypeSectionY = 272;
constexpr QRect MuscleBalanceSection{620, 568, 320, SectionHeight};
constexpr QRect WeightControlSection{620, 742, 320, SectionHeight};
constexpr QRect WeightControlBox{620, 772, 320, 124};
constexpr QRect ObesitySection{620, 899, 320, 18};
constexpr QRect NutritionSection{620, 1000, 320, SectionHeight};
constexpr QRect TrendSection{620, 1155, 320, SectionHeight};
constexpr int BottomRuleY = 1320;

// Range bars: (130, y, length, 8), length = (v - m) / h x 35 + 165 within
// 10 .. 350; the value text 140 right of the length, 8 below the bar's top.
constexpr BarGeometry Bars{130, 8, 35, 165, 10, 350, 140, 140, 510, 130, 140};
enum BarRow { MuscleRow, SmmRow, AsmiRow, BmiRow, PbfRow, ObesityRow, RowCount };
constexpr int BarY[RowCount] = {592, 627, 662, 782, 820, 857};
constexpr int BarTextY[RowCount] = {600, 635, 670, 790, 828, 865};
constexpr int BarRangeY[RowCount] = {600, 635, 670, 790, 823, 863};
// The ASMI bar: the limit is the lower end of a normal zone 2.0 wide.
constexpr double AsmiZoneHalfWidth = 1.0;

// Fat: trunk fat, waist-hip ratio, visceral fat bar (52, 1035, L, 8) with
// L = (VFI - 1) x 14.2 within 10 .. 350 and its value at (L + 62, 1048)
constexpr QPoint TrunkFat{160, 975};
constexpr QPoint Whr{456, 930};
constexpr int VfiBarX = 52, VfiBarY = 1035, VfiTextY = 1048, VfiTextOffset = 62;
constexpr double VfiScale = 14.2, VfiOffset = 1.0;
constexpr int VfiMinWidth = 10, VfiMaxWidth = 350;
constexpr LevelRow WhrLevel{384, 464, 529, 1045};
// The scale over the bar ends at index 21, before the waist-hip ratio
// boxes of the same row: a bar ends there at the longest, and its value
// keeps a gap to the first box (its left edge at WhrBoxLeft) however high
// the index.
constexpr int VfiScaleEnd = 21;
constexpr int VfiLongestClear = 284; // (VfiScaleEnd - VfiOffset) x VfiScale
constexpr int WhrBoxLeft = WhrLevel.low - 4;
// The level marks are written a size smaller than the large font, so that a
// mark stays inside its box.
constexpr int MarkPoints = 12;

// Muscle balance: upper and lower limbs (under, normal, over), left-right
constexpr int UpperLimbX = 682, LowerLimbX = 705;
constexpr int LimbRowY[3] = {635, 655, 675};
constexpr int BalanceX = 816, BalancedY = 645, UnbalancedY = 665;

// Segments: muscle on the left, fat on the right
constexpr SegmentPlaces SegmentMuscle{{155, 1220}, {50, 1230}, {237, 1230}, {50, 1298}, {237, 1298}};
constexpr SegmentPlaces SegmentFat{{475, 1220}, {370, 1230}, {550, 1230}, {370, 1298}, {550, 1298}};

// Body type, weight control
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {330, 405, 482}};
constexpr int ControlX = 820, ControlNumberAfterSignX = 830;
constexpr int ControlY[4] = {792, 825, 858, 890}; // target, weight, fat, muscle

// Level marks; a woman's fat marks stand 2 lower
constexpr QPoint BmiLevel[6] = {{660, 935}, {751, 935}, {847, 935}, {660, 965}, {751, 965}, {847, 965}};
constexpr LevelRow ProteinLevel{733, 798, 0, 1043}; // low, normal
constexpr LevelRow MineralLevel{733, 798, 0, 1107}; // low, normal
constexpr LevelRow FatLevel{733, 798, 863, 1075};
constexpr int FatLevelFemaleY = 1077;
constexpr QPoint Bmr{795, 1140};

// Trend of the newest results: points 50 apart from x 700, within 10 of
// each series' centre line.
constexpr int TrendCount = 5;
constexpr int TrendX = 700, TrendStep = 50, TrendReach = 10;
constexpr int TrendCentreY[3] = {1210, 1250, 1290}; // weight, skeletal muscle, body fat %

} // namespace m4

namespace water {

// Header, shares and composition: the places of the K2 sheet, the water
// mass 5 further right and its column value at 340.
constexpr QPoint IdName{130, 192};
constexpr QPoint SexMale{441, 192};
constexpr QPoint SexFemale{515, 192};
constexpr QPoint Age{107, 225};
constexpr QPoint Height{216, 225};
constexpr QPoint TestTime{445, 225};
constexpr QPoint UnitName{700, 192};
constexpr QPoint UnitPhone{700, 225};
constexpr QPoint Score{850, 270};
constexpr QPoint BodyAge{850, 328};
constexpr QPoint FatPercent{85, 310};
constexpr QPoint BonePercent{85, 340};
constexpr QPoint ProteinPercent{85, 360};
constexpr QPoint WaterPercent{85, 410};
constexpr QPoint FatMass{160, 310};
constexpr QPoint BoneMass{160, 340};
constexpr QPoint ProteinMass{160, 360};
constexpr QPoint WaterMass{165, 410};
constexpr QPoint WaterColumn{340, 410};
constexpr QPoint Muscle{410, 420};
constexpr QPoint LBM{480, 420};
constexpr QPoint Weight{550, 420};
constexpr QPoint ICW{300, 465};
constexpr QPoint ECW{360, 465};
constexpr QPoint EdemaRatio{485, 450};
constexpr QPoint FatRange{212, 310};
constexpr QPoint BoneRange{212, 340};
constexpr QPoint ProteinRange{212, 360};
constexpr QPoint WaterRange{212, 410};

// Frames and bands of the form: the composition table and the water cells
// under it are those of the K2 form.
using k2::CompositionSection;
using k2::CompositionEdges;
using k2::CompositionBox;
using k2::CompositionHeaderY;
using k2::CompositionColumnsBottom;
using k2::WaterCellsBox;
using k2::WaterCellsDividerX;
constexpr QRect BarSection{20, 500, 590, SectionHeight};
constexpr int BarHeaderY = 546;
constexpr QRect SegmentSection{20, 772, 590, SectionHeight};
constexpr int SegmentHeaderY = 846;
constexpr QRect ChartSection{20, 1064, 590, 22};
// The right column starts at 644: the longest water bars write their
// values up to about x 640.
constexpr QRect ScoreFrame{644, 246, 296, 100};
constexpr int BodyTypeSectionY = 380;
constexpr QRect WeightControlBox{644, 680, 296, 140};
constexpr QRect DialysisSection{644, 850, 296, SectionHeight};
constexpr QRect DialysisBox{644, 880, 296, 196};
constexpr QRect NutritionSection{644, 1140, 296, SectionHeight};
constexpr int BottomRuleY = 1342;

// Deviation bars (160, y, L, 8): L = ((v - r) / r) / 0.1 x 35 + 133 within
// 10 .. 430, the value text at (160 + L + 8, y + 8). The oedema bar puts
// (Edema - 0.275) x 3800 in place of the deviation.
constexpr int DeviationBarX = 160, DeviationBarHeight = 8, DeviationScale = 35, DeviationCentre = 133;
constexpr int DeviationShortest = 10, DeviationLongest = 430, DeviationTextGap = 8;
constexpr double EdemaBarOffset = 0.275, EdemaBarScale = 3800;
enum WholeBar { WaterRow, IcwRow, EcwRow, EdemaRow, WholeRowCount };
constexpr int WholeBarY[WholeRowCount] = {565, 610, 655, 750};
// Segment bars, right arm to left leg, and the reference share of the total
// water of each.
constexpr int SegmentBarY[5] = {860, 905, 950, 1000, 1045};
constexpr double SegmentShare[5] = {0.075, 0.075, 0.5, 0.175, 0.175};
// The intracellular to extracellular ratio beside each segment bar.
constexpr QPoint RatioCaption{540, 810};
constexpr int RatioX = 550;
constexpr int RatioY[5] = {880, 925, 970, 1015, 1055};

// The oedema chart: one point per segment (right arm, left arm, trunk,
// right leg, left leg), height (v - 0.28) x 1950 within 5 .. 200 above the
// base line.
constexpr int ChartX = 200, ChartStep = 85, ChartBaseY = 1314;
constexpr int ChartLowest = 5, ChartHighest = 200;
constexpr double ChartOffset = 0.28, ChartScale = 1950;

// Right column: body type, targets and controls, dialysis block, levels
constexpr BodyTypeGrid BodyType{{700, 790, 878}, {450, 523, 600}};
constexpr int ControlX = 800, ControlNumberAfterSignX = 815;
constexpr int ControlY[4] = {710, 740, 775, 805};
constexpr int DialysisX = 650, DialysisSubX = 660;
constexpr int DialysisY[6] = {910, 942, 974, 1006, 1040, 1064};
constexpr LevelRow ProteinLevel{729, 789, 0, 1192}; // low, normal
constexpr LevelRow FatLevel{726, 790, 854, 1222};
constexpr LevelRow MineralLevel{729, 789, 0, 1254}; // low, normal
constexpr QPoint Bmr{810, 1290};

} // namespace water

// The places a sheet's drawer writes at, as rectangles a background must
// leave blank: a text of `width` pixels on its baseline, a mark, a bar. For
// checking pictures against their drawers; empty for a sheet that has no
// picture yet.
struct WrittenArea
{
    QRect rect;
    const char *what;
};
QVector<WrittenArea> m1WrittenAreas(bool pounds);
QVector<WrittenArea> k1WrittenAreas(bool pounds);
QVector<WrittenArea> k2WrittenAreas(bool pounds);
// The K3 places depend on the layout (English/Portuguese or Chinese) too.
QVector<WrittenArea> k3WrittenAreas(bool pounds, bool western);
QVector<WrittenArea> kidWrittenAreas(bool pounds);
QVector<WrittenArea> k4WrittenAreas(bool pounds);
QVector<WrittenArea> m4WrittenAreas(bool pounds);
QVector<WrittenArea> waterWrittenAreas(bool pounds);

// Where a sheet names its mass unit: "(kg)" or "(lb)" at the right end of
// a heading band, or the bare unit beside a caption or value. A picture of
// one unit system carries them; on a picture that serves both, the drawer
// writes them for the pound sheet.
struct UnitMark
{
    QPoint at;         // baseline start, or end for a right-aligned mark
    bool rightAligned;
    int pixelSize;
    bool bold;
    bool onBand;       // white on a heading band, with brackets
};
QVector<UnitMark> m1UnitMarks();
QVector<UnitMark> k1UnitMarks();
QVector<UnitMark> k2UnitMarks();
QVector<UnitMark> k3UnitMarks();
QVector<UnitMark> kidUnitMarks();
QVector<UnitMark> k4UnitMarks();
QVector<UnitMark> m4UnitMarks();
QVector<UnitMark> waterUnitMarks();
// Where the marks are written: on a picture that serves both unit systems
// these places stay blank (a band mark stands on its band's colour).
QVector<WrittenArea> unitMarkAreas(const QVector<UnitMark> &marks);
// Where the height's unit ("cm") stands after the height field at `height`:
// printed by a picture of one unit system, written by the drawer on a
// Portuguese sheet whose picture serves both.
WrittenArea heightUnitArea(QPoint height);

// Every ruled part of a form as the rectangle its ink covers: a line is a
// rectangle one pixel thick, a heading band its whole rectangle. A text
// written onto the sheet must not touch any of them. The military edition
// has no score frame on its forms. Field underlines, the dashed zone guides
// of the range bars and the tick boxes of the level marks are not in it:
// values stand on the first, bars run across the second, and the marks are
// written into the third.
struct FormRule
{
    QRect rect;
    const char *what;
};
QVector<FormRule> m1FormRules(bool military);
QVector<FormRule> k1FormRules(bool military);
// The K2 form has no military edition.
QVector<FormRule> k2FormRules();
// The K3 form (its military edition lacks the score frame); the visceral
// fat scale as long as the longest layout's.
QVector<FormRule> k3FormRules(bool military);
// The children's form: no military edition, and no frame around its header
// (the score is written large right under it).
QVector<FormRule> kidFormRules();
// The K4 form and its military edition (no site, score or body age).
QVector<FormRule> k4FormRules(bool military);
// The military M4 form has the civil form's frames (the M4 sheet writes
// every item in both editions).
QVector<FormRule> m4FormRules(bool military);
// The water form has one edition.
QVector<FormRule> waterFormRules();

} // namespace layout
} // namespace report
