/*
 * Maps sheet tags to Sheet values through one shared table and picks each sheet's background
 * picture from the military flag, the language and the measure. It then derives a catalogue of
 * every background file from those same choices. backgroundFiles() runs backgroundPath() over
 * every tag, both military settings, all three languages and both measures, and groups the results
 * by path. From the combinations that reach each path it works out the sheet, language, units and
 * military flag that path must be drawn in. printRowForSheet() stands apart: it maps tags,
 * including spellings the table lacks, to a row index.
 */
#include "reportsheets.h"

#include <QDebug>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace report {

namespace {

// The junrenSheet value that selects the military pictures; pathOf compares it exactly, so any
// other text is the civil edition.
const QString Junren = QStringLiteral("junren");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
// The measure value that selects a pound picture. Pound pictures exist only for English: other
// languages ignore the measure, and English with any other measure gets the kilogram picture.
const QString Pounds = QStringLiteral("BS");

// One pairing of a sheet type with its tag text; tagTable is the only source for both directions
// of lookup.
struct TagEntry
{
    Sheet sheet;
    const char *tag;
};

// Both lookups scan this table in order and stop at the first match. Unsupported has no row, so it
// has no tag. backgroundFiles() also walks the tags in this order, which decides which sheet is
// the first user of a shared picture.
const TagEntry tagTable[] = {
    {Sheet::M1, "BCA-M1"},         {Sheet::K1, "BCA-K1"}, {Sheet::K2, "BCA-K2"},
    {Sheet::K3, "BCA-K3"},         {Sheet::K4, "BCA-K4"}, {Sheet::M4, "BCA-M4"},
    {Sheet::Water, "水分报告"},    {Sheet::Kid, "少年儿童报告"}, {Sheet::LineChart, "linechart"},
};

// Picks the picture of a sheet with the military, English (pounds and
// kilograms) and Portuguese editions; an empty name means "use `chinese`".
QString pick(bool military, const QString &language, const QString &measure, const char *militaryPic,
             const char *englishLb, const char *englishKg, const char *portuguese, const char *chinese)
{
    // The military picture wins only when one is given, and English beats Portuguese, so a
    // military K2 in English gets the English picture. A null Portuguese name falls through to the
    // Chinese picture.
    if (militaryPic && military)
        return QString::fromUtf8(militaryPic);
    if (language == English && measure == Pounds)
        return QString::fromUtf8(englishLb);
    if (language == English)
        return QString::fromUtf8(englishKg);
    if (portuguese && language == Portuguese)
        return QString::fromUtf8(portuguese);
    return QString::fromUtf8(chinese);
}

} // namespace

// Gives an empty string for any sheet without a table row, which is only Unsupported.
QString sheetTagOf(Sheet sheet)
{
    for (const TagEntry &e : tagTable)
        if (e.sheet == sheet)
            return QString::fromUtf8(e.tag);
    return QString();
}

// An exact, case-sensitive match against the table. Spellings such as "K1" or "BCA-K1军人版", which
// printRowForSheet() accepts, give Unsupported here and so the white picture.
Sheet sheetForTag(const QString &sheetTag)
{
    for (const TagEntry &e : tagTable)
        if (sheetTag == QString::fromUtf8(e.tag))
            return e.sheet;
    return Sheet::Unsupported;
}

namespace {

// The path choice without logging, shared by backgroundPath() and backgroundServesBothUnits().
QString pathOf(const QString &sheetTag, const QString &junrenSheet, const QString &language, const QString &measure)
{
    const bool military = junrenSheet == Junren;
    QString path;
    switch (sheetForTag(sheetTag)) {
    case Sheet::M1:
        path = pick(military, language, measure, "./image/M1-report-junren.jpg",
                    "./enimage/M1-english-lb-nosign-s.jpg", "./enimage/M1-report.jpg",
                    "./enimage/BCA-M1 report-pt-kg.jpg", "./image/M1-report.jpg");
        break;
    case Sheet::K1:
        path = pick(military, language, measure, "./image/K1-report-junren.jpg",
                    "./enimage/K1-english-lb-nosign-s.jpg", "./enimage/K1-report.jpg",
                    "./enimage/BCA-K1 report-pt-kg.jpg", "./image/K1-report.jpg");
        break;
    // K2 has no military or Portuguese picture: a military request is passed as civil, and
    // Portuguese gets the Chinese picture.
    case Sheet::K2:
        path = pick(false, language, measure, nullptr, "./enimage/K2-english-lb-nosign-s.jpg",
                    "./enimage/K2-report.jpg", nullptr, "./image/K2-report.jpg");
        break;
    // The water and children's sheets use one picture for every edition, language and measure.
    case Sheet::Water:
        path = QStringLiteral("./image/water-report.jpg");
        break;
    case Sheet::Kid:
        path = QStringLiteral("./image/kid-report.jpg");
        break;
    case Sheet::K3:
        // The K3 military picture exists in Chinese only, so the language
        // comes first here.
        path = pick(false, language, measure, nullptr, "./enimage/K3-english-lb-nosign-s.jpg",
                    "./enimage/K3-report.jpg", "./enimage/BCA-K3 report-pt-kg.jpg",
                    military ? "./image/K3-report-xiaofang.jpg" : "./image/K3-report.jpg");
        break;
    // For K4 the military picture beats every language, and Portuguese falls back to the Chinese
    // picture.
    case Sheet::K4:
        path = pick(military, language, measure, "./image/K4-report-junren.jpg",
                    "./enimage/K4-english-lb-nosign-s.jpg", "./enimage/K4-report.jpg", nullptr,
                    "./image/K4-report.jpg");
        break;
    case Sheet::M4:
        // The military M4 sheet has a picture of its own layout.
        path = pick(military, language, measure, "./image/M4-report-junren.jpg",
                    "./enimage/M4-english-lb-nosign-s.jpg", "./enimage/M4-report.jpg", nullptr,
                    "./image/M4-report.jpg");
        break;
    // The chart and every unknown tag share the blank picture.
    case Sheet::LineChart:
    case Sheet::Unsupported:
        path = QStringLiteral("./image/white.jpg");
        break;
    }
    return path;
}

} // namespace

// Logs the tag and the chosen path around pathOf(); the choice itself is identical.
QString backgroundPath(const QString &sheetTag, const QString &junrenSheet, const QString &language,
                       const QString &measure)
{
    qDebug() << "获取报告图片,when sheetTag=" << sheetTag;
    const QString path = pathOf(sheetTag, junrenSheet, language, measure);
    qDebug() << "reportSheet=" << path;
    return path;
}

// Asks pathOf() twice with only the measure changed. For example, K1 in Chinese gives
// ./image/K1-report.jpg both times, so the answer is true; K1 in English gives the lb and the kg
// pictures, so it is false; military K1 in English gives the junren picture both times, so it is
// true.
bool backgroundServesBothUnits(const QString &sheetTag, const QString &junrenSheet, const QString &language)
{
    return pathOf(sheetTag, junrenSheet, language, QStringLiteral("SI"))
        == pathOf(sheetTag, junrenSheet, language, Pounds);
}

// Builds the catalogue by asking backgroundPath() itself, so it lists exactly the paths that the
// drawing code can request.
QVector<BackgroundFile> backgroundFiles()
{
    // Accumulates, for one path, everything known about the combinations that reach it.
    struct Users
    {
        Sheet sheet = Sheet::Unsupported;
        bool seen = false;
        QSet<Edition::Language> languages;
        QSet<Edition::Units> units;
        bool civil = false;
    };
    // Index l of languages matches languageOf[l], and index m of measures matches unitsOf[m]; the
    // loops below rely on the two pairs keeping the same order.
    const QStringList languages{QStringLiteral("简体中文"), English, Portuguese};
    const Edition::Language languageOf[] = {Edition::Chinese, Edition::English, Edition::Portuguese};
    const QStringList measures{QStringLiteral("SI"), Pounds};
    const Edition::Units unitsOf[] = {Edition::Kilograms, Edition::Pounds};

    QVector<QString> tags;
    for (const TagEntry &e : tagTable)
        tags << QString::fromUtf8(e.tag);
    // An unknown tag that stands for every tag outside the table, so that white.jpg is reached
    // through the unknown-sheet branch as well.
    tags << QStringLiteral("any other sheet");

    // QMap keeps its keys sorted, which is what makes the result come out sorted by path.
    QMap<QString, Users> byPath;
    for (const QString &tag : tags) {
        // An empty junrenSheet is the civil edition, and Junren is the military one.
        for (const QString &junren : {QString(), Junren}) {
            for (int l = 0; l < languages.size(); ++l) {
                for (int m = 0; m < measures.size(); ++m) {
                    const QString path = backgroundPath(tag, junren, languages[l], measures[m]);
                    // operator[] inserts a default Users on first use; seen is what tells a fresh
                    // entry from one already filled.
                    Users &u = byPath[path];
                    const Sheet sheet = sheetForTag(tag);
                    // A picture belongs to the first sheet that uses it; white.jpg
                    // (the chart's and every unknown sheet's) to no sheet.
                    if (!u.seen)
                        u.sheet = sheet == Sheet::LineChart ? Sheet::Unsupported : sheet;
                    u.seen = true;
                    u.languages.insert(languageOf[l]);
                    u.units.insert(unitsOf[m]);
                    // A path that any civil combination reaches is civil, so military below means
                    // that only military combinations reached it.
                    if (junren.isEmpty())
                        u.civil = true;
                }
            }
        }
    }

    QVector<BackgroundFile> files;
    for (auto it = byPath.cbegin(); it != byPath.cend(); ++it) {
        BackgroundFile f;
        f.path = it.key();
        f.sheet = it->sheet;
        // Takes the first language in this fixed order. For example, the K2 Chinese picture is
        // reached by both Chinese and Portuguese requests, so it gets Chinese.
        for (Edition::Language l : {Edition::Chinese, Edition::English, Edition::Portuguese}) {
            if (it->languages.contains(l)) {
                f.edition.language = l;
                break;
            }
        }
        // A single unit is kept, and both units give AnyUnits. For example, ./image/K1-report.jpg
        // is reached with both SI and BS, so it gets AnyUnits;
        // ./enimage/K1-english-lb-nosign-s.jpg is reached only with BS, so it gets Pounds.
        f.edition.units = it->units.size() == 1 ? *it->units.cbegin() : Edition::AnyUnits;
        f.edition.military = !it->civil;
        files << f;
    }
    return files;
}

// Matches exactly against several spellings per row. Any tag not listed, including the children's,
// M4 and chart tags, falls to row 0, the same as M1.
int printRowForSheet(const QString &sheetTag)
{
    // True when sheetTag equals any of the given texts.
    const auto is = [&sheetTag](std::initializer_list<const char *> tags) {
        return std::any_of(tags.begin(), tags.end(),
                           [&sheetTag](const char *t) { return sheetTag == QString::fromUtf8(t); });
    };
    if (is({"BCA-M1", "BCA-M1军人版"}))
        return 0;
    if (is({"BCA-K1", "K1", "BCA-K1军人版"}))
        return 1;
    if (is({"BCA-K2", "K2"}))
        return 2;
    if (is({"BCA-K3", "K3"}))
        return 3;
    if (is({"BCA-K4", "BCA-K4军人版"}))
        return 4;
    if (is({"水分报告"}))
        return 5;
    return 0;
}

} // namespace report
