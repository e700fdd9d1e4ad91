// The import's question for a file that is neither marked nor UTF-8: which
// encoding is offered first, what the preview shows and what the operator
// is told about the lines that would be refused.
#include "encodingdialog.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCodec>
#include <QtTest>

namespace {

QByteArray gb(const QString &text)
{
    return QTextCodec::codecForName("GB18030")->fromUnicode(text);
}

} // namespace

class TestEncodingDialog : public QObject
{
    Q_OBJECT
private slots:
    void offeredFirst_data();
    void offeredFirst();
    void previewOfTheChoice();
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
    // Reading every line is no proof but in UTF-8: the operator is asked
    // to check the preview.
    QTest::newRow("GB18030 in the Chinese program") << gb(QStringLiteral("h\r\n张三,男\r\n李四,女\r\n"))
                                                    << QStringLiteral("简体中文") << QByteArray("GB18030")
                                                    << QStringLiteral("按此编码，每一行都能读取；请核对预览中的文字是否正确。");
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

QTEST_MAIN(TestEncodingDialog)
#include "tst_encodingdialog.moc"
