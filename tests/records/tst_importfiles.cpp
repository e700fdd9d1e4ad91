// Result files as they come to a clinic, imported through the data list's
// "导入数据" button: written in any encoding (with or without a byte-order
// mark, with a stray byte), with repeated TestIDs, birth dates that
// disagree and values no measurement gives. For each: whether the
// operator is asked for the encoding, what is stored (results and
// persons) and what the operator is told at the end. Then files cut short,
// holding NUL, in each encoding with nothing to name it, through the
// result, person and food imports alike: what the encoding dialog offers
// when Enter is pressed, what is stored and what the operator is told.
#include "clock.h"
#include "csvtext.h"
#include "encodingdialog.h"
#include "foodadvice.h"
#include "foodtable.h"
#include "personcsv.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"
#include "userdlg.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QTextCodec>
#include <QtTest>

#include <ctime>
#include <functional>
#include <memory>

namespace {

// One result line as the export writes it; `values` sets fields by column
// name ("Birth" is the birth field), every number is 1.0 otherwise.
QString resultLine(const QString &testID, const QString &uid, const QString &name,
                   const QMap<QString, QString> &values = {})
{
    QStringList fields;
    for (const QString &column : records::exportColumns()) {
        QString value = QStringLiteral("1.0");
        if (column == QLatin1String("TestID"))
            value = testID;
        else if (column == QLatin1String("UID"))
            value = QStringLiteral("No.") + uid;
        else if (column == QLatin1String("Name"))
            value = name;
        else if (column == QLatin1String("DeviceType"))
            value = QStringLiteral("BCA-K2");
        else if (column == QLatin1String("UUID"))
            value = QStringLiteral("site");
        else if (column == QLatin1String("Sex"))
            value = QStringLiteral("男");
        else if (column == QLatin1String("BirthYear"))
            value = values.value(QStringLiteral("Birth"), QStringLiteral("1980"));
        else if (column == QLatin1String("Height"))
            value = QStringLiteral("170.0");
        else if (column == QLatin1String("TestDate"))
            value = testID.left(4) + QLatin1Char('-') + testID.mid(4, 2) + QLatin1Char('-') + testID.mid(6, 2);
        else if (column == QLatin1String("Doctor") || column == QLatin1String("Diagnosis"))
            value = QStringLiteral("Dr");
        else if (column == QLatin1String("BirthMonth") || column == QLatin1String("BirthDay"))
            value = QString();
        value = values.value(column, value);
        fields << csvtext::field(value);
    }
    return fields.join(QLatin1Char(',')) + QStringLiteral(",\r\n");
}

QString fileText(const QStringList &lines)
{
    return records::exportHeader() + QStringLiteral("\r\n") + lines.join(QString());
}

QByteArray encoded(const QString &text, const char *codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QStringList rows(const QString &sql)
{
    QStringList out;
    QSqlQuery q(sql);
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
        out << r.join(QLatin1Char(' '));
    }
    return out;
}

// `line` (without its line end) cut short after `fields` fields, or
// `more` characters into the field after them.
QString cut(const QString &line, int fields, int more = 0)
{
    int at = -1;
    bool quoted = false;
    for (int i = 0, commas = 0; i < line.size() && at < 0; ++i) {
        if (line.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (line.at(i) == QLatin1Char(',') && !quoted && ++commas == fields)
            at = i;
    }
    return more > 0 ? line.left(at + 1 + more) : line.left(at);
}

// A result file whose caption line is the column names, as a spreadsheet
// of another country keeps it, in `codec`.
QByteArray foreignResults(const QStringList &lines, const char *codec)
{
    return encoded(records::exportColumns().join(QLatin1Char(',')) + QStringLiteral("\r\n") + lines.join(QString()),
                   codec);
}

// One person as the person export writes it.
QString personLine(const QString &uid, const QString &name, const QString &note = QStringLiteral("-"),
                   const QString &month = QStringLiteral("5"), const QString &day = QStringLiteral("12"))
{
    return QStringLiteral("s,No.%1,%2,male,1980,170.0,,%3,%4,%5,\r\n").arg(uid, name, note, month, day);
}

QString personFile(const QStringList &lines)
{
    return personcsv::header() + QStringLiteral("\r\n") + lines.join(QString());
}

QString foodLine(const QString &name, const QString &note)
{
    return QStringLiteral("%1,谷类,主食,米,平,无,120,1.5,3.2,10,%2,\r\n").arg(name, note);
}

// The encoding dialog as the operator meets it, closed with Enter: what
// it offers first is what is read.
class EnterInEncodingDialog : public ScriptedFileDialogs
{
public:
    QByteArray textEncoding(QWidget *parent, QIODevice &file, const QString &fileName) override
    {
        encodingAsked << fileName;
        EncodingDialog dialog(parent, file, fileName, language);
        offered = dialog.chosen();
        summary = dialog.summaryLabel->text();
        preview = dialog.previewText->toPlainText();
        file.seek(0);
        return offered;
    }
    QString language; // of the program
    QByteArray offered;
    QString summary;
    QString preview;
};

// The encoding question, noting whether the import's progress was already
// on the screen when it came: the file is read for its encoding before it.
class ProgressAtTheEncodingQuestion : public EnterInEncodingDialog
{
public:
    QByteArray textEncoding(QWidget *parent, QIODevice &file, const QString &fileName) override
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(window); progress && progress->isVisible())
                progressTitles << progress->windowTitle();
        }
        return EnterInEncodingDialog::textEncoding(parent, file, fileName);
    }
    QStringList progressTitles; // of the progresses showing at the question
};

} // namespace

class TestImportFiles : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        day = std::make_unique<ImportTestDay>();
        QVERIFY(day->isOpen());
    }
    void cleanup() { day.reset(); }
    void files_data();
    void files();
    void throughEachImport_data();
    void throughEachImport();
    void lastLineWithoutItsEnd_data();
    void lastLineWithoutItsEnd();
    void reasonsInTheProgramsLanguage_data();
    void reasonsInTheProgramsLanguage();
    void unreadableFirstLine_data();
    void unreadableFirstLine();
    void ownExportWithOneLineRetyped_data();
    void ownExportWithOneLineRetyped();
    void progressShowsBeforeTheEncodingIsLookedFor_data();
    void progressShowsBeforeTheEncodingIsLookedFor();
    void firstLineOfEachImport_data();
    void firstLineOfEachImport();

private:
    std::unique_ptr<ImportTestDay> day;
};

void TestImportFiles::files_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("picked");    // the encoding the operator picks when asked; empty: cancels
    QTest::addColumn<bool>("asked");           // whether the operator is asked
    QTest::addColumn<QStringList>("results");  // TestID, name
    QTest::addColumn<QStringList>("persons");  // number, name, birth year, month, day
    QTest::addColumn<QString>("told");         // the closing message; empty: none

    const QString zhang = resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), QStringLiteral("张三丰"));
    const QString jose = resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("José Müller"));
    const QString both = fileText({zhang, jose});
    const QStringList bothStored{"20260101080000 张三丰", "20260102080000 José Müller"};
    const QStringList bothPersons{"1 张三丰 1980 - -", "2 José Müller 1980 - -"};
    const QString twoStored = QStringLiteral("信息已导入成功\n读取 2 行,导入 2 条,已存在 0 条,跳过 0 行");

    QTest::newRow("UTF-8") << both.toUtf8() << QByteArray() << false << bothStored << bothPersons << twoStored;
    QTest::newRow("UTF-8 with its mark") << csvtext::utf8Mark() + both.toUtf8() << QByteArray() << false
                                         << bothStored << bothPersons << twoStored;
    QTest::newRow("UTF-16LE with its mark") << QByteArray("\xFF\xFE") + encoded(both, "UTF-16LE") << QByteArray()
                                            << false << bothStored << bothPersons << twoStored;
    QTest::newRow("UTF-16BE with its mark") << QByteArray("\xFE\xFF") + encoded(both, "UTF-16BE") << QByteArray()
                                            << false << bothStored << bothPersons << twoStored;

    // UTF-8 with one stray Latin-1 byte: only that line is refused.
    const QByteArray stray = fileText({zhang}).toUtf8()
        + resultLine(QStringLiteral("20260103080000"), QStringLiteral("3"), QStringLiteral("Zo")).toUtf8().replace(
            "Zo,", "Zo\xe9,")
        + jose.toUtf8();
    QTest::newRow("UTF-8 with a stray byte") << stray << QByteArray("UTF-8") << true << bothStored << bothPersons
                                             << QStringLiteral("信息已导入成功\n读取 3 行,导入 2 条,已存在 0 条,跳过 1 行\n"
                                                               "第3行: 无法按文件的编码读取");

    // What a spreadsheet writes on a Western PC (its caption the column
    // names), read as picked.
    const QByteArray western = foreignResults({jose}, "windows-1252");
    QTest::newRow("Windows-1252") << western << QByteArray("windows-1252") << true
                                  << QStringList{"20260102080000 José Müller"}
                                  << QStringList{"2 José Müller 1980 - -"}
                                  << QStringLiteral("信息已导入成功\n读取 1 行,导入 1 条,已存在 0 条,跳过 0 行");
    // ... and read as GB18030: refused, never stored garbled.
    QTest::newRow("Windows-1252 read as GB18030")
        << western << QByteArray("GB18030") << true << QStringList() << QStringList()
        << QStringLiteral("信息已导入成功\n读取 1 行,导入 0 条,已存在 0 条,跳过 1 行\n第2行: 无法按文件的编码读取");
    QTest::newRow("GB18030") << encoded(fileText({zhang}), "GB18030") << QByteArray("GB18030") << true
                             << QStringList{"20260101080000 张三丰"} << QStringList{"1 张三丰 1980 - -"}
                             << QStringLiteral("信息已导入成功\n读取 1 行,导入 1 条,已存在 0 条,跳过 0 行");
    QTest::newRow("encoding not picked") << encoded(fileText({zhang}), "GB18030") << QByteArray() << true
                                         << QStringList() << QStringList() << QString();

    // The same TestID again: with other values (and a new number, which is
    // not registered), and with the same values.
    const QString other = resultLine(QStringLiteral("20260101080000"), QStringLiteral("9"), QStringLiteral("Other"));
    QTest::newRow("repeated TestIDs")
        << fileText({zhang, other, zhang}).toUtf8() << QByteArray() << false << QStringList{"20260101080000 张三丰"}
        << QStringList{"1 张三丰 1980 - -"}
        << QStringLiteral("信息已导入成功\n读取 3 行,导入 1 条,已存在 2 条,跳过 0 行\n"
                          "第3行: 测试编号20260101080000已存在,文件中的数值不同,未导入\n"
                          "第4行: 测试编号20260101080000已存在,内容相同");

    // One birth date a line, the same in the result and its person.
    const QString agreeing = resultLine(QStringLiteral("20260104080000"), QStringLiteral("4"), QStringLiteral("Agrees"),
                                        {{"Birth", "1980-05-12"}, {"BirthMonth", "5"}, {"BirthDay", "12"}});
    const QString parts = resultLine(QStringLiteral("20260105080000"), QStringLiteral("5"), QStringLiteral("Parts"),
                                     {{"Birth", "1981"}, {"BirthMonth", "6"}, {"BirthDay", "1"}});
    const QString conflicting = resultLine(QStringLiteral("20260106080000"), QStringLiteral("6"),
                                           QStringLiteral("Conflicts"),
                                           {{"Birth", "1980-05-12"}, {"BirthMonth", "6"}, {"BirthDay", "1"}});
    QTest::newRow("birth dates") << fileText({agreeing, parts, conflicting}).toUtf8() << QByteArray() << false
                                 << QStringList{"20260104080000 Agrees", "20260105080000 Parts"}
                                 << QStringList{"4 Agrees 1980 5 12", "5 Parts 1981 6 1"}
                                 << QStringLiteral("信息已导入成功\n读取 3 行,导入 2 条,已存在 0 条,跳过 1 行\n"
                                                   "第4行: 出生日期“1980-05-12”与出生月、日“6-1”不一致");

    // What no measurement gives; a TestID in the hour summer time skips
    // (the test runs under Europe/Berlin) is a TestID like any other.
    const QString future = resultLine(QStringLiteral("20990101080000"), QStringLiteral("7"), QStringLiteral("Future"));
    const QString noDay = resultLine(QStringLiteral("20240201080000"), QStringLiteral("8"), QStringLiteral("NoDay"),
                                     {{"TestDate", "2024-02-30"}});
    const QString noDate = resultLine(QStringLiteral("20240202080000"), QStringLiteral("8"), QStringLiteral("NoDate"),
                                      {{"TestDate", "not a date"}});
    const QString summer = resultLine(QStringLiteral("20240331023000"), QStringLiteral("10"), QStringLiteral("Summer"));
    QTest::newRow("implausible values") << fileText({future, noDay, noDate, summer}).toUtf8() << QByteArray() << false
                                        << QStringList{"20240331023000 Summer"} << QStringList{"10 Summer 1980 - -"}
                                        << QStringLiteral("信息已导入成功\n读取 4 行,导入 1 条,已存在 0 条,跳过 3 行\n"
                                                          "第2行: 测试编号“20990101080000”晚于今天\n"
                                                          "第3行: 测试日期“2024-02-30”不是存在的日期\n"
                                                          "第4行: 测试日期“not a date”不是存在的日期");
}

void TestImportFiles::files()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, picked);
    QFETCH(bool, asked);
    QFETCH(QStringList, results);
    QFETCH(QStringList, persons);
    QFETCH(QString, told);
    const QString path = day->filePath(QStringLiteral("results.csv"));
    QVERIFY(writeFile(path, file));
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    files.answers << path;
    if (!picked.isEmpty())
        files.encodings << picked;
    resultdlg dialog{QString()};
    dialog.importButton->click();
    QCOMPARE(files.encodingAsked.size(), asked ? 1 : 0);
    QCOMPARE(rows(QStringLiteral("SELECT TestID, Name FROM Result ORDER BY TestID")), results);
    QCOMPARE(rows(QStringLiteral("SELECT UID, Name, BirthYear, BirthMonth, BirthDay FROM Person ORDER BY CAST(UID AS INTEGER)")),
             persons);
    // The result and its person have the same birth date.
    QCOMPARE(rows(QStringLiteral("SELECT p.UID FROM Person p JOIN Result r ON r.UID = p.UID "
                                 "WHERE r.BirthYear IS NOT p.BirthYear OR r.BirthMonth IS NOT p.BirthMonth "
                                 "OR r.BirthDay IS NOT p.BirthDay")),
             QStringList());
    QCOMPARE(notifier.texts(), told.isEmpty() ? QStringList() : QStringList{told});
    // Nothing was stored with a character put in for a byte.
    QCOMPARE(rows(QStringLiteral("SELECT Name FROM Result WHERE instr(Name, char(65533)) > 0")), QStringList());
}

void TestImportFiles::throughEachImport_data()
{
    QTest::addColumn<QString>("import");    // "results", "persons" or "foods"
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");  // of the program
    QTest::addColumn<QByteArray>("offered"); // what the encoding dialog offers first; empty: not asked
    QTest::addColumn<QString>("summary");   // what it says of that choice
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("told");      // the closing message

    const QString chinese = QStringLiteral("简体中文"), portuguese = QStringLiteral("português");
    const QString first = resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), QStringLiteral("Ana"));
    const QString firstStored = QStringLiteral("20260101080000 [1] Ana Dr Dr");
    const QString last = resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("Bo"),
                                    {{"WHR_Min", "10.8"}});
    const QString oneOfTwo = QStringLiteral("信息已导入成功\n读取 2 行,导入 1 条,已存在 0 条,跳过 1 行\n第3行: ");
    const QString cutShort = oneOfTwo + QStringLiteral("文件在此行中断");

    // A file cut in its last line: whatever its count of fields, that
    // line is refused, never stored filled up with 0 and NULL.
    const int whrMin = records::exportColumns().indexOf(QStringLiteral("WHR_Min"));
    const int diagnosis = records::exportColumns().indexOf(QStringLiteral("Diagnosis"));
    QTest::newRow("results: cut after field 130")
        << QStringLiteral("results") << fileText({first, cut(last, 130)}).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{firstStored} << cutShort;
    QTest::newRow("results: cut inside WHR_Min")
        << QStringLiteral("results") << fileText({first, cut(last, whrMin, 1)}).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{firstStored} << cutShort;
    QTest::newRow("results: cut after the ranges")
        << QStringLiteral("results") << fileText({first, cut(last, whrMin + 1)}).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{firstStored} << cutShort;
    QTest::newRow("results: cut inside the diagnosis")
        << QStringLiteral("results") << fileText({first, cut(last, diagnosis, 1)}).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{firstStored} << cutShort;
    // Amid whole lines, a count of fields no layout has.
    const QString third = resultLine(QStringLiteral("20260103080000"), QStringLiteral("3"), QStringLiteral("Cy"));
    QTest::newRow("results: 140 and 159 fields amid whole lines")
        << QStringLiteral("results")
        << fileText({first, cut(last, 140) + QStringLiteral("\r\n"), cut(third, 159) + QStringLiteral("\r\n"), third})
               .toUtf8()
        << chinese << QByteArray() << QString()
        << QStringList{firstStored, QStringLiteral("20260103080000 [3] Cy Dr Dr")}
        << QStringLiteral("信息已导入成功\n读取 4 行,导入 2 条,已存在 0 条,跳过 2 行\n"
                          "第3行: 这一行有140个字段，不合文件的格式\n第4行: 这一行有159个字段，不合文件的格式");

    // NUL in a name, a range and the diagnosis: each line refused, saying
    // where; never the rest of the line dropped.
    QByteArray nul = fileText({resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("Bo@"),
                                          {}),
                               resultLine(QStringLiteral("20260103080000"), QStringLiteral("3"), QStringLiteral("Cy"),
                                          {{"Weight_Max", "7@5.0"}}),
                               resultLine(QStringLiteral("20260104080000"), QStringLiteral("4"), QStringLiteral("Di"),
                                          {{"Diagnosis", "体脂@偏高"}}),
                               first})
                         .toUtf8();
    nul.replace('@', '\0');
    QTest::newRow("results: NUL in three columns")
        << QStringLiteral("results") << nul << chinese << QByteArray() << QString() << QStringList{firstStored}
        << QStringLiteral("信息已导入成功\n读取 4 行,导入 1 条,已存在 0 条,跳过 3 行\n第2行: Name 含有空字符(NUL)\n"
                          "第3行: Weight_Max 含有空字符(NUL)\n第4行: Diagnosis 含有空字符(NUL)");

    // Numbers that are none, and a person born after the measurement.
    QTest::newRow("results: numbers that are none")
        << QStringLiteral("results")
        << fileText({resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("Bo"),
                                {{"Fat", "abc"}}),
                     resultLine(QStringLiteral("20260103080000"), QStringLiteral("3"), QStringLiteral("Cy"),
                                {{"BMI", "inf"}}),
                     resultLine(QStringLiteral("20260104080000"), QStringLiteral("4"), QStringLiteral("Di"),
                                {{"WHR_Min", "nan"}}),
                     resultLine(QStringLiteral("20260105080000"), QStringLiteral("5"), QStringLiteral("Ed"),
                                {{"Birth", "2026-01-06"}}),
                     first})
               .toUtf8()
        << chinese << QByteArray() << QString() << QStringList{firstStored}
        << QStringLiteral("信息已导入成功\n读取 5 行,导入 1 条,已存在 0 条,跳过 4 行\n第2行: Fat 的值“abc”不是数字\n"
                          "第3行: BMI 的值“inf”不是数字\n第4行: WHR_Min 的值“nan”不是数字\n"
                          "第5行: 出生日期2026-01-06晚于测试日期2026-01-05");

    // A number of an earlier register comes back as it is held.
    QTest::newRow("results: a number with blanks at its ends")
        << QStringLiteral("results")
        << fileText({resultLine(QStringLiteral("20260101080000"), QStringLiteral(" 1 "), QStringLiteral("Ana"))}).toUtf8()
        << chinese << QByteArray() << QString() << QStringList{QStringLiteral("20260101080000 [ 1 ] Ana Dr Dr")}
        << QStringLiteral("信息已导入成功\n读取 1 行,导入 1 条,已存在 0 条,跳过 0 行");

    // Files with nothing to name their encoding: the dialog offers what
    // the bytes are, whatever the program's language, and a code page is
    // not vouched for.
    const QString readsWell = QStringLiteral("按此编码，每一行都能读取；请核对预览中的文字是否正确。");
    const QString checkThePreview =
        QStringLiteral("此编码把任何字节都读成文字，能读取并不说明选对了：请核对预览中的姓名等文字是否正确。");
    const struct
    {
        const char *codec;
        QString language;
        QString names[2];
        QString doctor;
        QString diagnosis;
        bool codePage;
    } written[] = {
        {"GB18030", portuguese, {"张伟", "李娜"}, "王医生", "体脂率偏高，建议控制饮食并增加运动。", false},
        {"Big5", portuguese, {"陳大文", "黃美玲"}, "林醫師", "體脂率偏高，建議控制飲食並增加運動。", false},
        {"Shift_JIS", chinese, {"山田太郎", "鈴木花子"}, "佐藤医師", "体脂肪率が高めです。食事に気をつけてください。", false},
        {"EUC-KR", chinese, {"김민수", "박지영"}, "이의사", "체지방률이 높습니다. 식단을 조절하세요.", false},
        {"windows-1251", chinese, {"Иванов Иван", "Петрова Анна"}, "Сидоров", "Повышенный процент жира.", true},
        {"windows-1250", chinese, {"Dvořák Jiří", "Nováková Eva"}, "Šťastná", "Příliš vysoký podíl tuku.", true},
        // Text enough to tell Windows-1252 from Windows-1250.
        {"windows-1252", chinese, {"Müller Gärtner", "Björk Søren"}, "Weiß",
         "Gewicht über Norm; Ernährung ändern, Körperfett senken, Übungen.", true},
    };
    for (const auto &w : written) {
        QStringList lines, stored;
        for (int i = 0; i < 2; ++i) {
            const QString testID = QStringLiteral("2026010") + QString::number(i + 1) + QStringLiteral("080000");
            lines << resultLine(testID, QString::number(i + 1), w.names[i],
                                {{"Sex", "male"}, {"Doctor", w.doctor}, {"Diagnosis", w.diagnosis}});
            stored << QStringLiteral("%1 [%2] %3 %4 %5").arg(testID).arg(i + 1).arg(w.names[i], w.doctor, w.diagnosis);
        }
        QTest::addRow("results: %s in the %s program", w.codec, qPrintable(w.language))
            << QStringLiteral("results") << foreignResults(lines, w.codec) << w.language << QByteArray(w.codec)
            << (w.codePage ? checkThePreview : readsWell) << stored
            << QStringLiteral("信息已导入成功\n读取 2 行,导入 2 条,已存在 0 条,跳过 0 行");
    }
    QTest::newRow("results: UTF-16 without a mark")
        << QStringLiteral("results") << encoded(fileText({first, resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"),
                                                            QStringLiteral("张三丰"))}),
                                "UTF-16LE")
        << chinese << QByteArray() << QString()
        << QStringList{firstStored, QStringLiteral("20260102080000 [2] 张三丰 Dr Dr")}
        << QStringLiteral("信息已导入成功\n读取 2 行,导入 2 条,已存在 0 条,跳过 0 行");

    // The person file: cut in its last record, a record of nine fields,
    // NUL, no mark, numbers with blanks at their ends, a code page.
    const QString ann = personLine(QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("腰痛"));
    const QString annStored = QStringLiteral("[1] Ann 1980 5 12 腰痛");
    const QString bo = personLine(QStringLiteral("2"), QStringLiteral("Bo"), QStringLiteral("膝盖旧伤"));
    const QString personCut = QStringLiteral("人员数据导入完成!\n导入 1 人,已存在 0 人,跳过 1 行\n第 3 行: 文件在此行中断");
    QTest::newRow("persons: cut inside the last note")
        << QStringLiteral("persons") << personFile({ann, cut(bo, 7, 2)}).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{annStored} << personCut;
    QTest::newRow("persons: cut after the birth month")
        << QStringLiteral("persons") << personFile({ann, cut(bo, 9)}).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{annStored} << personCut;
    QTest::newRow("persons: nine fields amid whole records")
        << QStringLiteral("persons") << personFile({cut(bo, 9) + QStringLiteral("\r\n"), ann}).toUtf8() << chinese << QByteArray()
        << QString() << QStringList{annStored}
        << QStringLiteral("人员数据导入完成!\n导入 1 人,已存在 0 人,跳过 1 行\n第 2 行: 这一行有9个字段，不合文件的格式");
    QByteArray personNul =
        personFile({personLine(QStringLiteral("2"), QStringLiteral("B@o")),
                    personLine(QStringLiteral("3"), QStringLiteral("Cy"), QStringLiteral("腰@痛")), ann})
            .toUtf8();
    personNul.replace('@', '\0');
    QTest::newRow("persons: NUL in the name and in the note")
        << QStringLiteral("persons") << personNul << chinese << QByteArray() << QString() << QStringList{annStored}
        << QStringLiteral("人员数据导入完成!\n导入 1 人,已存在 0 人,跳过 2 行\n第 2 行: 第3个字段含有空字符(NUL)\n"
                          "第 3 行: 第8个字段含有空字符(NUL)");
    QTest::newRow("persons: UTF-16 without a mark")
        << QStringLiteral("persons") << encoded(personFile({ann, bo}), "UTF-16BE") << chinese << QByteArray() << QString()
        << QStringList{annStored, QStringLiteral("[2] Bo 1980 5 12 膝盖旧伤")}
        << QStringLiteral("人员数据导入完成!\n导入 2 人,已存在 0 人,跳过 0 行");
    QTest::newRow("persons: numbers with blanks at their ends")
        << QStringLiteral("persons")
        << personFile({personLine(QStringLiteral(" 7"), QStringLiteral("Ann")),
                       personLine(QStringLiteral("8 "), QStringLiteral("Bo"))})
               .toUtf8()
        << chinese << QByteArray() << QString()
        << QStringList{QStringLiteral("[ 7] Ann 1980 5 12 -"), QStringLiteral("[8 ] Bo 1980 5 12 -")}
        << QStringLiteral("人员数据导入完成!\n导入 2 人,已存在 0 人,跳过 0 行");
    // Text enough to tell Windows-1252 from Windows-1250 (a few names read
    // as well in either; then the operator picks).
    QTest::newRow("persons: windows-1252 in the Chinese program")
        << QStringLiteral("persons")
        << encoded(QStringLiteral("UUID,UID,Name,Sex,BirthYear,Height,Phone,Note,BirthMonth,BirthDay\r\n")
                       + personLine(QStringLiteral("1"), QStringLiteral("Müller"), QStringLiteral("Gärtner"))
                       + personLine(QStringLiteral("2"), QStringLiteral("Björk"), QStringLiteral("Søren"))
                       + personLine(QStringLiteral("3"), QStringLiteral("Françoise Lefèvre"),
                                    QStringLiteral("Élève à Genève très âgée"))
                       + personLine(QStringLiteral("4"), QStringLiteral("Jürgen Größe"), QStringLiteral("Bäckerei")),
                   "windows-1252")
        << chinese << QByteArray("windows-1252") << checkThePreview
        << QStringList{QStringLiteral("[1] Müller 1980 5 12 Gärtner"), QStringLiteral("[2] Björk 1980 5 12 Søren"),
                       QStringLiteral("[3] Françoise Lefèvre 1980 5 12 Élève à Genève très âgée"),
                       QStringLiteral("[4] Jürgen Größe 1980 5 12 Bäckerei")}
        << QStringLiteral("人员数据导入完成!\n导入 4 人,已存在 0 人,跳过 0 行");

    // A file without its caption line begins with a record: it is read as
    // one, never dropped as the caption.
    const QString second = resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("Bo"));
    QTest::newRow("results: no caption line")
        << QStringLiteral("results") << (first + second).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{firstStored, QStringLiteral("20260102080000 [2] Bo Dr Dr")}
        << QStringLiteral("信息已导入成功\n读取 2 行,导入 2 条,已存在 0 条,跳过 0 行");
    QTest::newRow("persons: no header")
        << QStringLiteral("persons") << (ann + bo).toUtf8() << chinese << QByteArray() << QString()
        << QStringList{annStored, QStringLiteral("[2] Bo 1980 5 12 膝盖旧伤")}
        << QStringLiteral("人员数据导入完成!\n导入 2 人,已存在 0 人,跳过 0 行");
    QTest::newRow("foods: no header")
        << QStringLiteral("foods")
        << (foodLine(QStringLiteral("试验面"), QStringLiteral("全麦")) + foodLine(QStringLiteral("试验米"), QStringLiteral("新米"))).toUtf8()
        << chinese << QByteArray() << QString()
        << QStringList{QStringLiteral("试验面 120 全麦"), QStringLiteral("试验米 120 新米")}
        << QStringLiteral("食物数据导入完成!\n导入 2 种,已存在 0 种,跳过 0 行");

    // Nobody is registered before being born: on the test day (2026-06-01)
    // a birth that day is taken, the next day's is not.
    QTest::newRow("persons: born today and tomorrow")
        << QStringLiteral("persons")
        << personFile({QStringLiteral("s,No.8,Today,male,2026,50.0,,-,6,1,\r\n"),
                       QStringLiteral("s,No.9,Tomorrow,male,2026,50.0,,-,6,2,\r\n"),
                       QStringLiteral("s,No.10,July,male,2026,50.0,,-,7,,\r\n")})
               .toUtf8()
        << chinese << QByteArray() << QString() << QStringList{QStringLiteral("[8] Today 2026 6 1 -")}
        << QStringLiteral("人员数据导入完成!\n导入 1 人,已存在 0 人,跳过 2 行\n第 3 行: 用户编号9: 出生日期不得晚于今天!\n"
                          "第 4 行: 用户编号10: 出生日期不得晚于今天!");

    // A UTF-8 mark before a GB18030 body: the mark does not hold, the
    // operator is asked as for a file without one.
    const QStringList gbLines{resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), QStringLiteral("张伟"),
                                         {{"Doctor", "王医生"}, {"Diagnosis", "体脂率偏高"}}),
                              resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("李娜"),
                                         {{"Doctor", "王医生"}, {"Diagnosis", "体脂率偏高"}})};
    QTest::newRow("results: a UTF-8 mark on a GB18030 body")
        << QStringLiteral("results") << csvtext::utf8Mark() + foreignResults(gbLines, "GB18030") << portuguese
        << QByteArray("GB18030") << readsWell
        << QStringList{QStringLiteral("20260101080000 [1] 张伟 王医生 体脂率偏高"),
                       QStringLiteral("20260102080000 [2] 李娜 王医生 体脂率偏高")}
        << QStringLiteral("信息已导入成功\n读取 2 行,导入 2 条,已存在 0 条,跳过 0 行");
    QTest::newRow("persons: a UTF-8 mark on a GB18030 body")
        << QStringLiteral("persons")
        << csvtext::utf8Mark()
            + encoded(personFile({personLine(QStringLiteral("1"), QStringLiteral("张伟"), QStringLiteral("腰痛")),
                                  personLine(QStringLiteral("2"), QStringLiteral("李娜"), QStringLiteral("膝盖旧伤"))}),
                      "GB18030")
        << chinese << QByteArray("GB18030") << readsWell
        << QStringList{QStringLiteral("[1] 张伟 1980 5 12 腰痛"), QStringLiteral("[2] 李娜 1980 5 12 膝盖旧伤")}
        << QStringLiteral("人员数据导入完成!\n导入 2 人,已存在 0 人,跳过 0 行");

    // The food file shares the reader: NUL, and a file cut in its last line.
    QByteArray foodNul = (storage::foodcsv::header() + QStringLiteral("\r\n") + foodLine(QStringLiteral("试验米"), QStringLiteral("新@米"))
                          + foodLine(QStringLiteral("试验面"), QStringLiteral("全麦")))
                             .toUtf8();
    foodNul.replace('@', '\0');
    QTest::newRow("foods: NUL in the note")
        << QStringLiteral("foods") << foodNul << chinese << QByteArray() << QString() << QStringList{QStringLiteral("试验面 120 全麦")}
        << QStringLiteral("食物数据导入完成!\n导入 1 种,已存在 0 种,跳过 1 行\n第2行: 第11个字段含有空字符(NUL)");
    QTest::newRow("foods: cut inside the last note")
        << QStringLiteral("foods")
        << (storage::foodcsv::header() + QStringLiteral("\r\n") + foodLine(QStringLiteral("试验面"), QStringLiteral("全麦"))
            + cut(foodLine(QStringLiteral("试验米"), QStringLiteral("新米")), 10, 1))
               .toUtf8()
        << chinese << QByteArray() << QString() << QStringList{QStringLiteral("试验面 120 全麦")}
        << QStringLiteral("食物数据导入完成!\n导入 1 种,已存在 0 种,跳过 1 行\n第3行: 文件在此行中断");
}

void TestImportFiles::throughEachImport()
{
    QFETCH(QString, import);
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(QByteArray, offered);
    QFETCH(QString, summary);
    QFETCH(QStringList, stored);
    QFETCH(QString, told);
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, file));
    RecordingNotifier notifier;
    EnterInEncodingDialog files;
    files.language = language;
    files.answers << path;
    QString query;
    if (import == QLatin1String("results")) {
        resultdlg dialog{QString()};
        dialog.importButton->click();
        query = QStringLiteral("SELECT TestID, '[' || UID || ']', Name, Doctor, Diagnosis FROM Result ORDER BY TestID");
    } else if (import == QLatin1String("persons")) {
        userdlg dialog;
        dialog.importButton->click();
        query = QStringLiteral("SELECT '[' || UID || ']', Name, BirthYear, BirthMonth, BirthDay, Note FROM Person "
                               "ORDER BY ID");
    } else {
        foodAdvice dialog(1, QString());
        dialog.importFoodButton->click();
        query = QStringLiteral("SELECT Name, Kcal, Note FROM food WHERE Name LIKE '试验%' ORDER BY Name DESC");
    }
    QCOMPARE(files.encodingAsked.size(), offered.isEmpty() ? 0 : 1);
    QCOMPARE(files.offered, offered);
    QCOMPARE(files.summary, summary);
    QCOMPARE(rows(query), stored);
    QCOMPARE(notifier.texts(), QStringList{told});
}

namespace {

// The three imports, each through its button, and where each keeps the
// value its lines end with.
struct ImportKind
{
    QString name;
    QString header;
    // Record `i` (from 1) without its line end and without the "," the
    // program writes after the last value, ending in `last`.
    std::function<QString(int i, const QString &last)> record;
    QString lastValue; // as the whole record ends
    QString storedLast; // SELECT of the last value of record ? (its key)
    std::function<QString(int i)> key;
    std::function<void()> clickImport;
};

// Answers as RecordingNotifier does; while a question is shown, notes
// whether another connection could write to the database: nothing must
// wait on the operator.
class LockCheckingNotifier : public RecordingNotifier
{
public:
    int show(QWidget *parent, const Message &message) override
    {
        if (message.buttonTexts.size() == 2) {
            const QString name = QStringLiteral("lockcheck");
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                other.setDatabaseName(QSqlDatabase::database().databaseName());
                other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                QSqlQuery q(other);
                writableWhileAsked = other.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                    && q.exec(QStringLiteral("ROLLBACK"));
                other.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        return RecordingNotifier::show(parent, message);
    }
    bool writableWhileAsked = false;
};

QString testIdOf(int i)
{
    return QStringLiteral("2026010") + QString::number(i) + QStringLiteral("080000");
}

QList<ImportKind> importKinds()
{
    QList<ImportKind> kinds;
    auto withoutEnd = [](QString line) {
        line.chop(3); // ",\r\n"
        return line;
    };
    kinds << ImportKind{QStringLiteral("results"), records::exportHeader(),
                        [=](int i, const QString &last) {
                            return withoutEnd(resultLine(testIdOf(i), QString::number(i),
                                                         QStringLiteral("Name%1").arg(i),
                                                         {{"BirthMonth", "5"}, {"BirthDay", last}}));
                        },
                        QStringLiteral("15"), QStringLiteral("SELECT BirthDay FROM Result WHERE TestID = ?"),
                        [](int i) { return testIdOf(i); },
                        [] {
                            resultdlg dialog{QString()};
                            dialog.importButton->click();
                        }};
    kinds << ImportKind{QStringLiteral("persons"), personcsv::header(),
                        [=](int i, const QString &last) {
                            return withoutEnd(personLine(QString::number(i), QStringLiteral("Name%1").arg(i),
                                                         QStringLiteral("-"), QStringLiteral("5"), last));
                        },
                        QStringLiteral("15"), QStringLiteral("SELECT BirthDay FROM Person WHERE UID = ?"),
                        [](int i) { return QString::number(i); },
                        [] {
                            userdlg dialog;
                            dialog.importButton->click();
                        }};
    kinds << ImportKind{QStringLiteral("foods"), storage::foodcsv::header(),
                        [=](int i, const QString &last) {
                            return withoutEnd(foodLine(QStringLiteral("试验%1").arg(i), last));
                        },
                        QStringLiteral("note"), QStringLiteral("SELECT Note FROM food WHERE Name = ?"),
                        [](int i) { return QStringLiteral("试验%1").arg(i); },
                        [] {
                            foodAdvice dialog(1, QString());
                            dialog.importFoodButton->click();
                        }};
    return kinds;
}

} // namespace

// A file whose last line has no line end may have been cut inside the last
// value of that line, and the field count does not show it when the file
// holds one record, or when its records lack the "," after their last
// value (as a spreadsheet saves them). Such a line is never taken without
// a word: the operator is shown the line and its last value and imports
// or skips it. The whole axis: each import, one record and three, with and
// without the "," and the last line end, cut at each place of the last
// value, each answer.
void TestImportFiles::lastLineWithoutItsEnd_data()
{
    QTest::addColumn<int>("kind");       // of importKinds()
    QTest::addColumn<int>("count");      // records in the file
    QTest::addColumn<bool>("comma");     // each record ends in ","
    QTest::addColumn<bool>("ended");     // the last line has its line end
    QTest::addColumn<int>("kept");       // characters of the last line's end (last value and ",") left
    QTest::addColumn<bool>("take");      // the operator's answer when asked
    const QList<ImportKind> kinds = importKinds();
    for (int k = 0; k < kinds.size(); ++k) {
        for (int count : {1, 3}) {
            for (bool comma : {true, false}) {
                const int whole = kinds.at(k).lastValue.size() + (comma ? 1 : 0);
                QTest::addRow("%s, %d, %s, whole and ended", qPrintable(kinds.at(k).name), count,
                              comma ? "with ','" : "without ','")
                    << k << count << comma << true << whole << false;
                for (int kept = 0; kept <= whole; ++kept) {
                    for (bool take : {false, true}) {
                        QTest::addRow("%s, %d, %s, %d of %d kept, %s", qPrintable(kinds.at(k).name), count,
                                      comma ? "with ','" : "without ','", kept, whole, take ? "imported" : "skipped")
                            << k << count << comma << false << kept << take;
                    }
                }
            }
        }
    }
}

void TestImportFiles::lastLineWithoutItsEnd()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(bool, comma);
    QFETCH(bool, ended);
    QFETCH(int, kept);
    QFETCH(bool, take);
    const ImportKind import = importKinds().at(kind);
    QString text = import.header + QStringLiteral("\r\n");
    for (int i = 1; i < count; ++i)
        text += import.record(i, import.lastValue) + (comma ? QStringLiteral(",") : QString()) + QStringLiteral("\r\n");
    const QString wholeEnd = import.lastValue + (comma ? QStringLiteral(",") : QString());
    const QString lastLine = import.record(count, QString()) + wholeEnd.left(kept);
    text += lastLine + (ended ? QStringLiteral("\r\n") : QString());
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, text.toUtf8()));
    LockCheckingNotifier notifier;
    notifier.answers << (take ? 1 : 0);
    ScriptedFileDialogs files;
    files.answers << path;
    import.clickImport();

    // What the file's last value is: whole, or cut to what is left of it.
    const QString value = import.lastValue.left(kept);
    // A file of several records whose last line lost its "," has fewer
    // fields than the others: that line is refused as cut, no one asked.
    const bool fewerFields = count > 1 && comma && kept < import.lastValue.size() + 1;
    const bool asked = !ended && !fewerFields;
    QStringList questions;
    for (const Notifier::Message &m : qAsConst(notifier.messages)) {
        if (m.buttonTexts.size() == 2)
            questions << m.text;
    }
    QCOMPARE(questions.size(), asked ? 1 : 0);
    if (asked) {
        // The line and its last value, as the file holds them.
        QVERIFY2(questions.first().contains(QStringLiteral("（第%1行）").arg(count + 1)), qPrintable(questions.first()));
        const QString shownLast = value.isEmpty() ? QStringLiteral("5") : value; // "…,5," ends in the month
        QVERIFY2(questions.first().contains(QStringLiteral("最后一个值: “%1”").arg(
                     import.name == QLatin1String("foods") && value.isEmpty() ? QStringLiteral("10") : shownLast)),
                 qPrintable(questions.first()));
        QCOMPARE(notifier.messages.first().buttonTexts, (QStringList{QStringLiteral("跳过这一行"), QStringLiteral("导入这一行")}));
        QVERIFY2(notifier.writableWhileAsked, "the database is held while the operator is asked");
    }
    // The records before the last are taken whole; the last as the file
    // holds it when the operator takes it, else not at all.
    for (int i = 1; i <= count; ++i) {
        QSqlQuery q;
        q.prepare(import.storedLast);
        q.addBindValue(import.key(i));
        QVERIFY(q.exec());
        const bool stored = q.next();
        const QString got = stored ? (q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString()) : QString();
        if (i < count || ended) {
            QCOMPARE(got, import.lastValue);
        } else if (asked && take) {
            QCOMPARE(got, value.isEmpty() ? QStringLiteral("-") : value);
        } else {
            QVERIFY2(!stored, qPrintable(got));
            const QString reason = fewerFields ? QStringLiteral("文件在此行中断")
                                               : QStringLiteral("文件在此行结束而没有行尾，这一行可能不完整，未导入");
            QVERIFY2(notifier.texts().last().contains(reason), qPrintable(notifier.texts().last()));
        }
    }
}

// Every word the three imports say, the reasons of every refused line
// included, is in the program's language: with ASCII data, no Chinese
// character shows in the English or Portuguese program.
void TestImportFiles::reasonsInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("kind"); // of importKinds()
    QTest::addColumn<QByteArray>("file");

    // Results: empty, short, of no layout, NUL, no number, born after the
    // measurement, TestIDs no measurement has, a number of nothing but
    // blanks, no TestDate, already stored, and a last line without its end.
    const QString ana = resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), QStringLiteral("Ana"));
    QByteArray results =
        QString(records::exportHeader() + QStringLiteral("\r\n") + ana + QStringLiteral("\r\nx,y\r\n")
         + cut(ana, 140) + QStringLiteral("\r\n")
         + resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("B@o"))
         + resultLine(QStringLiteral("20260103080000"), QStringLiteral("3"), QStringLiteral("Cy"), {{"Fat", "abc"}})
         + resultLine(QStringLiteral("20260104080000"), QStringLiteral("4"), QStringLiteral("Di"), {{"Body_age", "1e20"}})
         + resultLine(QStringLiteral("20260105080000"), QStringLiteral("5"), QStringLiteral("Ed"), {{"Birth", "2026-01-06"}})
         + resultLine(QStringLiteral("2026013108000"), QStringLiteral("6"), QStringLiteral("Fa"))
         + resultLine(QStringLiteral("20990101080000"), QStringLiteral("7"), QStringLiteral("Gu"))
         + resultLine(QStringLiteral("20260108080000"), QStringLiteral("  "), QStringLiteral("Hu"))
         + resultLine(QStringLiteral("20260109080000"), QStringLiteral("9"), QStringLiteral("Io"), {{"TestDate", "2026-02-30"}})
         + resultLine(QStringLiteral("20260110080000"), QStringLiteral("10"), QStringLiteral("Jo"),
                      {{"Birth", "1980-05-12"}, {"BirthMonth", "6"}, {"BirthDay", "1"}})
         + resultLine(QStringLiteral("20260111080000"), QStringLiteral("11"), QStringLiteral("Ka"), {{"Birth", "1980-02-30"}})
         + resultLine(QStringLiteral("20260112080000"), QStringLiteral("12"), QStringLiteral("Li"), {{"Birth", "abc"}})
         + ana + resultLine(QStringLiteral("20260113080000"), QStringLiteral("13"), QStringLiteral("Mo")))
            .replace(QStringLiteral("男"), QStringLiteral("male"))
            .toUtf8();
    results.replace('@', '\0');
    results.chop(2); // the last line end
    // Persons: short, nine fields, NUL, a year no number, born after
    // today, already registered, a last line without its end.
    QByteArray persons =
        (personcsv::header() + QStringLiteral("\r\n") + personLine(QStringLiteral("1"), QStringLiteral("Ann"))
         + QStringLiteral("s,No.2\r\n") + cut(personLine(QStringLiteral("3"), QStringLiteral("Bo")), 9) + QStringLiteral("\r\n")
         + personLine(QStringLiteral("4"), QStringLiteral("C@y"))
         + QStringLiteral("s,No.5,Di,male,abc,170.0,,-,5,12,\r\ns,No.6,Ed,male,2026,170.0,,-,12,1,\r\n")
         + QStringLiteral("s,No.7,Fa,male,1980,20,,-,5,12,\r\ns,No.8,Gu,male,1980,170.0,,-,2,30,\r\n")
         + personLine(QStringLiteral("1"), QStringLiteral("Ann")) + personLine(QStringLiteral("9"), QStringLiteral("Hu")))
            .toUtf8();
    persons.replace('@', '\0');
    persons.chop(2);
    // Foods: empty, short, no name, a nutrient no number, NUL, a last line
    // without its end.
    QByteArray foods = QString(storage::foodcsv::header() + QStringLiteral("\r\n\r\nx,y\r\n")
                        + foodLine(QString(), QStringLiteral("n")) + foodLine(QStringLiteral("Rice"), QStringLiteral("n")).replace(QStringLiteral("120"), QStringLiteral("abc"))
                        + foodLine(QStringLiteral("Ri@ce"), QStringLiteral("n")) + foodLine(QStringLiteral("Oats"), QStringLiteral("n")))
                           .replace(QStringLiteral("谷类,主食,米,平,无"), QStringLiteral("Grain,Staple,Rice,Mild,None"))
                           .toUtf8();
    foods.replace('@', '\0');
    foods.chop(2);
    for (const char *qm : {"tarnwick_en_CN.qm", "tarnwick_pt_CN.qm"}) {
        QTest::addRow("results, %s", qm) << QString::fromLatin1(qm) << 0 << results;
        QTest::addRow("persons, %s", qm) << QString::fromLatin1(qm) << 1 << persons;
        QTest::addRow("foods, %s", qm) << QString::fromLatin1(qm) << 2 << foods;
    }
}

void TestImportFiles::reasonsInTheProgramsLanguage()
{
    QFETCH(QString, qm);
    QFETCH(int, kind);
    QFETCH(QByteArray, file);
    QTranslator translator;
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
    QCoreApplication::installTranslator(&translator);
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, file));
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    files.answers << path;
    importKinds().at(kind).clickImport();
    QCoreApplication::removeTranslator(&translator);
    // The question about the last line, then the closing message.
    QCOMPARE(notifier.messages.size(), 2);
    QCOMPARE(notifier.messages.first().buttonTexts.size(), 2);
    for (const Notifier::Message &m : qAsConst(notifier.messages)) {
        const QString shown = m.title + QLatin1Char('\n') + m.text + QLatin1Char('\n') + m.buttonTexts.join(QLatin1Char('\n'));
        for (const QChar c : shown) {
            const bool chinese = (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
            QVERIFY2(!chinese, qPrintable(shown));
        }
    }
    // Every line was refused for a reason of its own.
    QVERIFY2(notifier.messages.last().text.count(QLatin1Char('\n')) >= 6, qPrintable(notifier.messages.last().text));
}

// A first line that cannot be read is no caption: in a file without one
// it is counted and listed with its reason like any line that is not
// read, and the encoding dialog does not say that every line can be read.
// Each import, a line too long and a line with a NUL, alone in the file or
// before a line that is read, in UTF-8 and in GB18030 (which is asked).
void TestImportFiles::unreadableFirstLine_data()
{
    QTest::addColumn<QString>("import");
    QTest::addColumn<QString>("fault");    // "too long" or "NUL"
    QTest::addColumn<bool>("followed");    // a line that is read follows it
    QTest::addColumn<QByteArray>("codec");
    for (const char *import : {"results", "persons", "foods"})
        for (const char *fault : {"too long", "NUL"})
            for (bool followed : {false, true})
                for (const char *codec : {"UTF-8", "GB18030"})
                    QTest::addRow("%s, %s, %s, %s", import, fault, followed ? "followed" : "alone", codec)
                        << QString::fromLatin1(import) << QString::fromLatin1(fault) << followed
                        << QByteArray(codec);
}

void TestImportFiles::unreadableFirstLine()
{
    QFETCH(QString, import);
    QFETCH(QString, fault);
    QFETCH(bool, followed);
    QFETCH(QByteArray, codec);
    const bool tooLong = fault == QLatin1String("too long");
    const QString badName = tooLong ? QString(csvtext::Reader::maxRecordBytes + 10, QLatin1Char('x'))
                                    : QStringLiteral("张@伟").replace(QLatin1Char('@'), QChar(0));
    const QString goodName = QStringLiteral("李娜");
    // Words enough on the line that is read for GB18030 to be told surely.
    const QString words = QStringLiteral("体脂率偏高，建议控制饮食并增加运动");
    QString text, reason, told, query, lineWord = QStringLiteral("第1行: ");
    std::function<void()> click;
    if (import == QLatin1String("results")) {
        text = resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), badName);
        if (followed)
            text += resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), goodName,
                               {{"Doctor", QStringLiteral("王医生")}, {"Diagnosis", words}});
        reason = tooLong ? QStringLiteral("这一行太长") : QStringLiteral("Name 含有空字符(NUL)");
        told = QStringLiteral("读取 %1 行,导入 %2 条,已存在 0 条,跳过 1 行\n").arg(followed ? 2 : 1).arg(followed ? 1 : 0);
        query = QStringLiteral("SELECT Name FROM Result");
        click = [] {
            resultdlg dialog{QString()};
            dialog.importButton->click();
        };
    } else if (import == QLatin1String("persons")) {
        text = personLine(QStringLiteral("1"), badName);
        if (followed)
            text += personLine(QStringLiteral("2"), goodName, words);
        reason = tooLong ? QStringLiteral("这一行太长") : QStringLiteral("第3个字段含有空字符(NUL)");
        lineWord = QStringLiteral("第 1 行: ");
        told = QStringLiteral("导入 %1 人,已存在 0 人,跳过 1 行\n").arg(followed ? 1 : 0);
        query = QStringLiteral("SELECT Name FROM Person");
        click = [] {
            userdlg dialog;
            dialog.importButton->click();
        };
    } else {
        text = foodLine(badName, QStringLiteral("新米"));
        if (followed)
            text += foodLine(goodName, words);
        reason = tooLong ? QStringLiteral("这一行太长") : QStringLiteral("第1个字段含有空字符(NUL)");
        told = QStringLiteral("导入 %1 种,已存在 0 种,跳过 1 行\n").arg(followed ? 1 : 0);
        query = QStringLiteral("SELECT Name FROM food WHERE Name = '李娜'");
        click = [] {
            foodAdvice dialog(1, QString());
            dialog.importFoodButton->click();
        };
    }
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, encoded(text, codec.constData())));
    RecordingNotifier notifier;
    EnterInEncodingDialog files;
    files.answers << path;
    click();
    if (!files.encodingAsked.isEmpty()) {
        QVERIFY2(!files.summary.contains(QStringLiteral("每一行都能读取")), qPrintable(files.summary));
        QVERIFY2(files.summary.contains(QStringLiteral("有1行太长或含有空字符(NUL)")), qPrintable(files.summary));
    }
    QCOMPARE(rows(query), followed ? QStringList{goodName} : QStringList());
    QVERIFY(!notifier.texts().isEmpty());
    const QString last = notifier.texts().last();
    QVERIFY2(last.contains(told + lineWord + reason), qPrintable(last.left(300)));
}

// The program's own result export (UTF-8, its caption in the language of
// the program that wrote it) with one name retyped in another encoding:
// UTF-8 is offered, every other line is stored as written, and the
// retyped line alone is refused and named, in the question's preview
// wherever it stands and at the end of the import.
void TestImportFiles::ownExportWithOneLineRetyped_data()
{
    QTest::addColumn<QString>("qm");      // of the program that exported; empty: Chinese
    QTest::addColumn<QString>("language"); // of the program that imports
    QTest::addColumn<QByteArray>("codec"); // of the retyped line
    QTest::addColumn<QString>("name");     // on the retyped line
    QTest::addColumn<int>("count");        // UTF-8 lines
    const struct
    {
        const char *qm;
        QString language;
    } programs[] = {{"", QStringLiteral("简体中文")},
                    {"tarnwick_en_CN.qm", QStringLiteral("English")},
                    {"tarnwick_pt_CN.qm", QStringLiteral("português")}};
    const struct
    {
        const char *codec;
        QString name;
    } retyped[] = {{"windows-1252", QStringLiteral("João Gonçalves")},
                   {"windows-1250", QStringLiteral("Ondřej Szűcs")},
                   {"GB18030", QStringLiteral("陈静")}};
    for (const auto &p : programs)
        for (const auto &r : retyped)
            for (int count : {1, 3, 12})
                QTest::addRow("%s, %s, %d", p.qm[0] ? p.qm : "Chinese", r.codec, count)
                    << QString::fromLatin1(p.qm) << p.language << QByteArray(r.codec) << r.name << count;
}

void TestImportFiles::ownExportWithOneLineRetyped()
{
    QFETCH(QString, qm);
    QFETCH(QString, language);
    QFETCH(QByteArray, codec);
    QFETCH(QString, name);
    QFETCH(int, count);
    QString caption;
    {
        QTranslator translator;
        if (!qm.isEmpty()) {
            QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
            QCoreApplication::installTranslator(&translator);
        }
        caption = records::exportHeader();
        QCoreApplication::removeTranslator(&translator);
    }
    const QStringList names{QStringLiteral("陈静"), QStringLiteral("张伟"), QStringLiteral("李娜")};
    QByteArray file = (caption + QStringLiteral("\r\n")).toUtf8();
    QStringList stored;
    for (int i = 0; i < count; ++i) {
        const QString testID =
            QStringLiteral("202601") + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')) + QStringLiteral("080000");
        file += resultLine(testID, QString::number(i + 1), names.at(i % 3)).toUtf8();
        stored << QStringLiteral("%1 [%2] %3 Dr Dr").arg(testID).arg(i + 1).arg(names.at(i % 3));
    }
    // The last line of results.
    file += encoded(resultLine(QStringLiteral("20260131080000"), QStringLiteral("99"), name), codec.constData());
    const int retypedLine = count + 2;
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, file));
    RecordingNotifier notifier;
    EnterInEncodingDialog files;
    files.language = language;
    files.answers << path;
    resultdlg dialog{QString()};
    dialog.importButton->click();
    QCOMPARE(files.encodingAsked.size(), 1);
    QCOMPARE(files.offered, QByteArray("UTF-8"));
    QCOMPARE(files.summary, QStringLiteral("按此编码，有1行无法读取：这些行不会导入，导入结束时会逐行列出。"));
    QVERIFY2(files.preview.contains(QStringLiteral("第%1行: （无法按此编码读取）").arg(retypedLine)), qPrintable(files.preview));
    QCOMPARE(rows(QStringLiteral("SELECT TestID, '[' || UID || ']', Name, Doctor, Diagnosis FROM Result ORDER BY TestID")),
             stored);
    QCOMPARE(notifier.texts(),
             QStringList{QStringLiteral("信息已导入成功\n读取 %1 行,导入 %2 条,已存在 0 条,跳过 1 行\n第%3行: 无法按文件的编码读取")
                             .arg(count + 1)
                             .arg(count)
                             .arg(retypedLine)});
}

// Reading a large file for its encoding takes a while before the first
// row is stored: the import's progress is on the screen from the click, so
// it is already there when the encoding question comes.
void TestImportFiles::progressShowsBeforeTheEncodingIsLookedFor_data()
{
    QTest::addColumn<QString>("import");
    QTest::newRow("results") << QStringLiteral("results");
    QTest::newRow("persons") << QStringLiteral("persons");
}

void TestImportFiles::progressShowsBeforeTheEncodingIsLookedFor()
{
    QFETCH(QString, import);
    const bool results = import == QLatin1String("results");
    const QString name = QStringLiteral("张三丰");
    // GB18030 without a mark: the encoding is looked for, and asked.
    const QString text = results ? fileText({resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), name)})
                                 : personFile({personLine(QStringLiteral("1"), name)});
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, encoded(text, "GB18030")));
    RecordingNotifier notifier;
    ProgressAtTheEncodingQuestion files;
    files.answers << path;
    if (results) {
        resultdlg dialog{QString()};
        dialog.importButton->click();
    } else {
        userdlg dialog;
        dialog.importButton->click();
    }
    QCOMPARE(files.encodingAsked, QStringList{path});
    QCOMPARE(files.progressTitles, QStringList{QStringLiteral("正在导入数据，请等待...")});
    // And the import went on in the encoding offered.
    QCOMPARE(files.offered, QByteArray("GB18030"));
    QCOMPARE(rows(results ? QStringLiteral("SELECT Name FROM Result") : QStringLiteral("SELECT Name FROM Person")),
             QStringList{name});
}

// The first line of a file: the caption when it is the program's own (in
// any of its languages, or a spreadsheet's column names), else a record
// like every other line: taken, or counted and listed with its line and
// reason when it is refused. Each import, each kind of first line, before a
// record that is taken.
void TestImportFiles::firstLineOfEachImport_data()
{
    QTest::addColumn<QString>("import");
    QTest::addColumn<QString>("qm");        // the program whose caption it is; empty: Chinese
    QTest::addColumn<QByteArray>("first");  // the first line, with its line end; empty: the caption of `qm`
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("told");

    const QStringList languages{QString(), QStringLiteral("tarnwick_en_CN.qm"), QStringLiteral("tarnwick_pt_CN.qm")};
    auto utf8 = [](const QString &text) { return text.toUtf8(); };
    auto withNul = [](QString line) { return line.replace(QLatin1Char('@'), QChar(0)).toUtf8(); };
    // A row: the first line (empty: the caption of `qm`), what is stored,
    // and the closing message with its counts and the first line's reason.
    auto row = [&](const QString &import, const char *name, const QString &qm, const QByteArray &first,
                   const QStringList &stored, int skipped, const QString &reason) {
        const int taken = int(stored.size());
        const QString told =
            import == QLatin1String("results")
                ? QStringLiteral("信息已导入成功\n读取 %1 行,导入 %2 条,已存在 0 条,跳过 %3 行\n第1行: ")
                      .arg(taken + skipped)
                      .arg(taken)
                      .arg(skipped)
            : import == QLatin1String("persons")
                ? QStringLiteral("人员数据导入完成!\n导入 %1 人,已存在 0 人,跳过 %2 行\n第 1 行: ").arg(taken).arg(skipped)
                : QStringLiteral("食物数据导入完成!\n导入 %1 种,已存在 0 种,跳过 %2 行\n第1行: ").arg(taken).arg(skipped);
        QTest::addRow("%s: %s", qPrintable(import), name)
            << import << qm << first << stored
            << (reason.isEmpty() ? told.left(told.lastIndexOf(QLatin1Char('\n'))) : told + reason);
    };
    auto captions = [&](const QString &import, const QStringList &stored) {
        for (const QString &qm : languages) {
            const QByteArray name = "caption of " + (qm.isEmpty() ? QByteArray("Chinese") : qm.toLatin1());
            row(import, name.constData(), qm, QByteArray(), stored, 0, QString());
        }
    };

    // Results: the second line is Bo's, stored in every row.
    const QString results = QStringLiteral("results");
    const QStringList bo{QStringLiteral("20260102080000 [2] Bo Dr Dr")};
    auto ana = [](const QString &testID, const QMap<QString, QString> &values = {}) {
        return resultLine(testID, QStringLiteral("1"), QStringLiteral("Ana"), values);
    };
    captions(results, bo);
    row(results, "column names", QString(), utf8(records::exportColumns().join(QLatin1Char(',')) + QStringLiteral("\r\n")),
        bo, 0, QString());
    row(results, "a record", QString(), utf8(ana(QStringLiteral("20260101080000"))),
        QStringList{QStringLiteral("20260101080000 [1] Ana Dr Dr")} + bo, 0, QString());
    row(results, "a TestID of 13 digits", QString(), utf8(ana(QStringLiteral("2026010108000"))), bo, 1,
        QStringLiteral("测试编号“2026010108000”无效"));
    row(results, "born 1880", QString(), utf8(ana(QStringLiteral("20260101080000"), {{"Birth", "1880"}})), bo, 1,
        QStringLiteral("用户1: 出生年份不得早于1900年!"));
    row(results, "cut to 140 fields", QString(), utf8(cut(ana(QStringLiteral("20260101080000")), 140) + QStringLiteral("\r\n")),
        bo, 1, QStringLiteral("这一行有140个字段，不合文件的格式"));
    row(results, "a number that is none", QString(), utf8(ana(QStringLiteral("20260101080000"), {{"Fat", "abc"}})), bo, 1,
        QStringLiteral("Fat 的值“abc”不是数字"));
    row(results, "unreadable (NUL)", QString(),
        withNul(resultLine(QStringLiteral("20260101080000"), QStringLiteral("1"), QStringLiteral("A@na"))), bo, 1,
        QStringLiteral("Name 含有空字符(NUL)"));

    // Persons: the second record is Bo's.
    const QString persons = QStringLiteral("persons");
    const QStringList boPerson{QStringLiteral("[2] Bo 1980 5 12 膝盖旧伤")};
    const QString bornTooEarly = QStringLiteral("用户编号1: 出生年份不得早于1900年!");
    captions(persons, boPerson);
    row(persons, "caption of earlier versions", QString(),
        utf8(QStringLiteral("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注\r\n")), boPerson, 0, QString());
    row(persons, "a record", QString(), utf8(personLine(QStringLiteral("1"), QStringLiteral("Ann"))),
        QStringList{QStringLiteral("[1] Ann 1980 5 12 -")} + boPerson, 0, QString());
    row(persons, "born 1800", QString(), "s,No.1,Ann,male,1800,170.0,,-,5,12,\r\n", boPerson, 1, bornTooEarly);
    row(persons, "born 1880", QString(), "s,No.1,Ann,male,1880,170.0,,-,5,12,\r\n", boPerson, 1, bornTooEarly);
    row(persons, "cut to 9 fields", QString(),
        utf8(cut(personLine(QStringLiteral("1"), QStringLiteral("Ann")), 9) + QStringLiteral("\r\n")), boPerson, 1,
        QStringLiteral("这一行有9个字段，不合文件的格式"));
    row(persons, "too few fields", QString(), "s,No.1,Ann\r\n", boPerson, 1, QStringLiteral("格式不全"));
    row(persons, "unreadable (NUL)", QString(), withNul(personLine(QStringLiteral("1"), QStringLiteral("A@nn"))), boPerson,
        1, QStringLiteral("第3个字段含有空字符(NUL)"));

    // Foods: the second line is 试验面.
    const QString foods = QStringLiteral("foods");
    const QStringList noodles{QStringLiteral("试验面 120 全麦")};
    captions(foods, noodles);
    row(foods, "column names", QString(), "Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca,Note\r\n", noodles, 0,
        QString());
    row(foods, "a record", QString(), utf8(foodLine(QStringLiteral("试验米"), QStringLiteral("新米"))),
        noodles + QStringList{QStringLiteral("试验米 120 新米")}, 0, QString());
    row(foods, "no name", QString(), utf8(foodLine(QString(), QStringLiteral("新米"))), noodles, 1,
        QStringLiteral("没有食物名称"));
    row(foods, "energy that is no number", QString(),
        utf8(foodLine(QStringLiteral("试验米"), QStringLiteral("新米")).replace(QStringLiteral("120"), QStringLiteral("abc"))),
        noodles, 1, QStringLiteral("营养成分不是数字"));
    row(foods, "too few fields", QString(), utf8(QStringLiteral("试验米,谷类,主食\r\n")), noodles, 1,
        QStringLiteral("格式不全"));
    row(foods, "unreadable (NUL)", QString(), withNul(foodLine(QStringLiteral("试验@米"), QStringLiteral("新米"))), noodles,
        1, QStringLiteral("第1个字段含有空字符(NUL)"));
}

void TestImportFiles::firstLineOfEachImport()
{
    QFETCH(QString, import);
    QFETCH(QString, qm);
    QFETCH(QByteArray, first);
    QFETCH(QStringList, stored);
    QFETCH(QString, told);
    if (first.isEmpty()) {
        // The caption as the program of that language writes it.
        QTranslator translator;
        if (!qm.isEmpty()) {
            QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
            QCoreApplication::installTranslator(&translator);
        }
        const QString caption = import == QLatin1String("results") ? records::exportHeader()
                                : import == QLatin1String("persons")
                                    ? personcsv::header()
                                    : QCoreApplication::translate("foodAdvice", "食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注");
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(qm.isEmpty() || !caption.contains(QStringLiteral("名")));
        first = (caption + QStringLiteral("\r\n")).toUtf8();
    }
    QByteArray file = csvtext::utf8Mark() + first;
    QString query;
    std::function<void()> click;
    if (import == QLatin1String("results")) {
        file += resultLine(QStringLiteral("20260102080000"), QStringLiteral("2"), QStringLiteral("Bo")).toUtf8();
        query = QStringLiteral("SELECT TestID, '[' || UID || ']', Name, Doctor, Diagnosis FROM Result ORDER BY TestID");
        click = [] {
            resultdlg dialog{QString()};
            dialog.importButton->click();
        };
    } else if (import == QLatin1String("persons")) {
        file += personLine(QStringLiteral("2"), QStringLiteral("Bo"), QStringLiteral("膝盖旧伤")).toUtf8();
        query = QStringLiteral("SELECT '[' || UID || ']', Name, BirthYear, BirthMonth, BirthDay, Note FROM Person "
                               "ORDER BY ID");
        click = [] {
            userdlg dialog;
            dialog.importButton->click();
        };
    } else {
        file += foodLine(QStringLiteral("试验面"), QStringLiteral("全麦")).toUtf8();
        query = QStringLiteral("SELECT Name, Kcal, Note FROM food WHERE Name LIKE '试验%' ORDER BY Name DESC");
        click = [] {
            foodAdvice dialog(1, QString());
            dialog.importFoodButton->click();
        };
    }
    const QString path = day->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, file));
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    files.answers << path;
    click();
    QCOMPARE(rows(query), stored);
    QCOMPARE(notifier.texts(), QStringList{told});
}

int main(int argc, char *argv[])
{
    // A local time with summer time, whatever the machine's.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestImportFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_importfiles.moc"
