// Result files as they come to a clinic, imported through the data list's
// "导入数据" button: written in any encoding (with or without a byte-order
// mark, with a stray byte), with repeated TestIDs, birth dates that
// disagree and values no measurement gives. For each: whether the
// operator is asked for the encoding, what is stored (results and
// persons) and what the operator is told at the end.
#include "clock.h"
#include "csvtext.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QtTest>

#include <ctime>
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

    // What a spreadsheet writes on a Western PC, read as picked.
    const QString western = fileText({jose});
    QTest::newRow("Windows-1252") << encoded(western, "windows-1252") << QByteArray("windows-1252") << true
                                  << QStringList{"20260102080000 José Müller"}
                                  << QStringList{"2 José Müller 1980 - -"}
                                  << QStringLiteral("信息已导入成功\n读取 1 行,导入 1 条,已存在 0 条,跳过 0 行");
    // ... and read as GB18030: refused, never stored garbled.
    QTest::newRow("Windows-1252 read as GB18030")
        << encoded(western, "windows-1252") << QByteArray("GB18030") << true << QStringList() << QStringList()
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
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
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
