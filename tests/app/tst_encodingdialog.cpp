// The import's question for a file that is neither marked nor UTF-8: which
// encoding is offered first, what the preview shows and what the operator
// is told about the lines that would be refused.
#include "encodingdialog.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCodec>
#include <QtTest>

#include <sys/resource.h>

namespace {

QByteArray gb(const QString &text)
{
    return QTextCodec::codecForName("GB18030")->fromUnicode(text);
}

QByteArray encoded(const QString &text, const char *codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

// A file of `size` bytes made as it is read, never held whole: plain
// letters with a byte beyond ASCII now and then, and a line end (`end`,
// none when empty) every `lineLength` bytes.
class MadeFile : public QIODevice
{
public:
    MadeFile(qint64 size, const QByteArray &end, qint64 lineLength)
        : m_size(size)
        , m_end(end)
        , m_lineLength(lineLength)
    {
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 n = qMin(most, m_size - pos());
        for (qint64 i = 0; i < n; ++i) {
            const qint64 at = pos() + i;
            const qint64 inLine = at % (m_lineLength + m_end.size());
            if (!m_end.isEmpty() && inLine >= m_lineLength)
                data[i] = m_end.at(int(inLine - m_lineLength));
            else
                data[i] = at % 61 == 7 ? char(0xE9) : char('a' + at % 26);
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_size;
    QByteArray m_end;
    qint64 m_lineLength;
};

// The most memory the process has held so far, in MiB.
long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

class TestEncodingDialog : public QObject
{
    Q_OBJECT
private slots:
    void offeredFirst_data();
    void offeredFirst();
    void previewOfTheChoice();
    void shortAndLongFiles_data();
    void shortAndLongFiles();
    void hugeLines_data();
    void hugeLines();
    void carriageReturnsEndLines();
};

void TestEncodingDialog::offeredFirst_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<QString>("summary");
    QByteArray mostlyUtf8 = "h\r\n";
    for (int i = 0; i < 5; ++i)
        mostlyUtf8 += QStringLiteral("张三%1,男\r\n").arg(i).toUtf8();
    mostlyUtf8 += "Zo\xe9,x\r\n";
    // A UTF-8 file with a stray byte: UTF-8, that line alone refused.
    QTest::newRow("UTF-8 with a stray byte") << mostlyUtf8 << QStringLiteral("简体中文") << QByteArray("UTF-8")
                                             << QStringLiteral("按此编码，有1行无法读取：这些行不会导入，导入结束时会逐行列出。");
    // Two names, one of them with a stray byte: still UTF-8, in every
    // language of the program.
    for (const QString language : {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português")})
        QTest::addRow("UTF-8, one of two names with a stray byte, %s", qPrintable(language))
            << QStringLiteral("h\r\n张三丰,男\r\n").toUtf8() + QByteArray("Zo\xe9,x\r\n") << language << QByteArray("UTF-8")
            << QStringLiteral("按此编码，有1行无法读取：这些行不会导入，导入结束时会逐行列出。");
    // A UTF-8 file whose caption runs units into its words (体重kg) reads
    // oddly in every encoding, and one line does not read in UTF-8: UTF-8
    // is still weighed with the others, and wins.
    QTest::newRow("UTF-8 with units in its caption and a stray byte")
        << QStringLiteral("编号,体重kg,身高cm,腰围cm\r\n张三丰,男\r\n李四光,女\r\n").toUtf8() + QByteArray("Zo\xe9,x\r\n")
        << QStringLiteral("简体中文") << QByteArray("UTF-8")
        << QStringLiteral("按此编码，有1行无法读取：这些行不会导入，导入结束时会逐行列出。");
    // Reading every line is no proof but in UTF-8: the operator is asked
    // to check the preview.
    QTest::newRow("GB18030 in the Chinese program") << gb(QStringLiteral("h\r\n张三,男\r\n李四,女\r\n"))
                                                    << QStringLiteral("简体中文") << QByteArray("GB18030")
                                                    << QStringLiteral("按此编码，每一行都能读取；请核对预览中的文字是否正确。");
    // One name that reads as a name in Windows-1250 and in Windows-1252
    // ("Szűcs" and "Szûcs", "Ondřej" and "Ondøej"): too little to tell
    // them apart, so the operator picks; never the wrong one preselected.
    for (const QString &name : {QStringLiteral("Szűcs"), QStringLiteral("Ondřej")})
        for (const QString &language : {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português")})
            QTest::addRow("one Windows-1250 name %s, %s", qPrintable(name), qPrintable(language))
                << QByteArray("h\r\n") + encoded(name + QStringLiteral(",m\r\n"), "windows-1250") << language << QByteArray()
                << QStringLiteral("无法确定文件的编码：请选择一种编码，并核对预览中的文字。");
    QTest::newRow("Windows-1252 in the English program")
        << QByteArray("h\r\nJos\xe9 M\xfcller,m\r\n") << QStringLiteral("English") << QByteArray("windows-1252")
        << QStringLiteral("此编码把任何字节都读成文字，能读取并不说明选对了：请核对预览中的姓名等文字是否正确。");
}

void TestEncodingDialog::offeredFirst()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(QByteArray, offered);
    QFETCH(QString, summary);
    QBuffer buffer;
    buffer.setData(file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    EncodingDialog dialog(nullptr, buffer, QStringLiteral("/somewhere/results.csv"), language);
    QCOMPARE(dialog.chosen(), offered);
    QCOMPARE(dialog.summaryLabel->text(), summary);
    QCOMPARE(buffer.pos(), qint64(0));
    // The choice is named for a screen reader and reached from its caption.
    QVERIFY(!dialog.encodingCombo->accessibleName().isEmpty());
    bool captioned = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        captioned = captioned || label->buddy() == dialog.encodingCombo;
    QVERIFY(captioned);
}

void TestEncodingDialog::previewOfTheChoice()
{
    QBuffer buffer;
    buffer.setData(QByteArray("h\r\nJos\xe9 ,m\r\nplain\r\n"));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    EncodingDialog dialog(nullptr, buffer, QStringLiteral("people.csv"), QStringLiteral("English"));
    QCOMPARE(dialog.previewText->toPlainText(), QStringLiteral("第2行: José ,m"));
    dialog.encodingCombo->setCurrentIndex(dialog.encodingCombo->findData(QByteArray("GB18030")));
    QCOMPARE(dialog.chosen(), QByteArray("GB18030"));
    QCOMPARE(dialog.previewText->toPlainText(), QStringLiteral("第2行: （无法按此编码读取）"));
    QCOMPARE(dialog.summaryLabel->text(), QStringLiteral("按此编码，有1行无法读取：这些行不会导入，导入结束时会逐行列出。"));
}

// Files of one to four names and long files, in each encoding a file
// comes in, under each language of the program: what the dialog offers
// first reads the names as written, or nothing is offered and the
// operator picks (a name or two may read as well in another encoding);
// never a choice that garbles them. A long file is told surely. UTF-16 is
// told by its zero bytes without asking.
void TestEncodingDialog::shortAndLongFiles_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("sure"); // must be offered, not left to the operator

    const struct
    {
        const char *codec;
        QStringList names;
        QString words; // a doctor and a diagnosis
    } written[] = {
        {"GB18030", {"张伟", "李娜", "张三丰", "王芳"}, "王医生,体脂率偏高，建议控制饮食并增加运动。"},
        {"Big5", {"陳大文", "黃美玲", "張志明", "李小龍"}, "林醫師,體脂率偏高，建議控制飲食並增加運動。"},
        {"Shift_JIS", {"山田太郎", "鈴木花子", "佐藤", "高橋健"}, "佐藤医師,体脂肪率が高めです。食事に気をつけてください。"},
        {"EUC-KR", {"김민수", "박지영", "최지우", "정민호"}, "이의사,체지방률이 높습니다. 식단을 조절하세요."},
        {"windows-1252", {"João", "Inês", "Conceição", "Björk Søren"}, "Gonçalves,Peso acima do normal; atenção à dieta."},
        {"windows-1250", {"Dvořák Jiří", "Nováková", "Łukasz", "Šťastná"}, "Kovač,Příliš vysoký podíl tuku v těle."},
        {"windows-1251", {"Иванов Иван", "Петрова Анна", "Сидоров", "Кузнецова"}, "Сидоров,Повышенный процент жира."},
        {"UTF-16LE", {"张伟", "João", "김민수", "Иван"}, "王医生,Peso acima do normal."},
        {"UTF-16BE", {"山田太郎", "Inês", "陳大文", "Łukasz"}, "林醫師,Příliš vysoký podíl."},
    };
    for (const QString language : {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português")}) {
        for (const auto &w : written) {
            for (int count = 1; count <= 4; ++count) {
                QString text = QStringLiteral("UUID,UID,Name,Sex,BirthYear\r\n");
                for (int i = 0; i < count; ++i)
                    text += QStringLiteral("s,No.%1,%2,male,1980\r\n").arg(i).arg(w.names.at((count + i) % 4));
                QTest::addRow("%s, %d names, %s", w.codec, count, qPrintable(language))
                    << QByteArray(w.codec) << text << language << false;
            }
            QString text = QStringLiteral("TestID,UID,Name,Doctor,Diagnosis\r\n");
            for (int i = 0; i < 40; ++i)
                text += QStringLiteral("2026010%1,%2,%3,%4\r\n").arg(i % 9 + 1).arg(i).arg(w.names.at(i % 4), w.words);
            QTest::addRow("%s, long, %s", w.codec, qPrintable(language)) << QByteArray(w.codec) << text << language << true;
        }
    }
}

void TestEncodingDialog::shortAndLongFiles()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(bool, sure);
    QBuffer buffer;
    buffer.setData(encoded(text, codec.constData()));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    if (codec.startsWith("UTF-16")) {
        QCOMPARE(textencoding::inspect(buffer).encoding.name, codec);
        return;
    }
    EncodingDialog dialog(nullptr, buffer, QStringLiteral("file.csv"), language);
    const QByteArray offered = dialog.chosen();
    if (offered.isEmpty()) {
        QVERIFY2(!sure, "a long file is told surely");
        // Nothing is read before the operator picks.
        QVERIFY(!dialog.readButton->isEnabled());
        QCOMPARE(dialog.previewText->toPlainText(), QString());
        QCOMPARE(dialog.summaryLabel->text(), QStringLiteral("无法确定文件的编码：请选择一种编码，并核对预览中的文字。"));
        dialog.encodingCombo->setCurrentIndex(dialog.encodingCombo->findData(codec));
        QVERIFY(dialog.readButton->isEnabled());
        QVERIFY(!dialog.previewText->toPlainText().isEmpty());
        return;
    }
    // What is offered reads every name as written.
    QVERIFY(dialog.readButton->isEnabled());
    const QString read = QTextCodec::codecForName(offered)->toUnicode(encoded(text, codec.constData()));
    QVERIFY2(read == text, qPrintable(QStringLiteral("offered %1: %2").arg(QString::fromLatin1(offered), read)));
}

// A line of any length (a file without line ends, or with ends of a kind
// not split at) is read with memory bounded: the question reads only the
// beginning of a line longer than the import takes, and says the import
// will refuse it.
void TestEncodingDialog::hugeLines_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<qint64>("lineLength");
    const qint64 size = 300LL << 20;
    QTest::newRow("no line end") << QByteArray() << size;
    QTest::newRow("CR line ends, long lines") << QByteArray("\r") << qint64(100LL << 20);
}

void TestEncodingDialog::hugeLines()
{
    QFETCH(QByteArray, end);
    QFETCH(qint64, lineLength);
    MadeFile file(300LL << 20, end, lineLength);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const long before = peakMiB();
    const QByteArray likely = textencoding::likelyChoice(file, QStringLiteral("English"));
    const textencoding::Preview preview = textencoding::preview(file, "windows-1252");
    QVERIFY2(peakMiB() - before < 64, qPrintable(QStringLiteral("%1 MiB more").arg(peakMiB() - before)));
    QCOMPARE(file.pos(), qint64(0));
    Q_UNUSED(likely);
    QCOMPARE(preview.tooLong, preview.beyondAscii);
    QVERIFY(preview.beyondAscii >= 1);
    QVERIFY(preview.lines.first().tooLong);
}

// Lines that end in "\r" alone (as older Macs write them) are lines, as the
// import reads them.
void TestEncodingDialog::carriageReturnsEndLines()
{
    QBuffer buffer;
    buffer.setData(QByteArray("h\rJos\xe9\r\r\nM\xfcller,x\rplain\r"));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const textencoding::Preview preview = textencoding::preview(buffer, "windows-1252");
    QCOMPARE(preview.beyondAscii, 2);
    QCOMPARE(preview.lines.size(), 2);
    QCOMPARE(preview.lines.at(0).number, 2);
    QCOMPARE(preview.lines.at(0).text, QStringLiteral("José"));
    QCOMPARE(preview.lines.at(1).number, 4);
    QCOMPARE(preview.lines.at(1).text, QStringLiteral("Müller,x"));
}

QTEST_MAIN(TestEncodingDialog)
#include "tst_encodingdialog.moc"
