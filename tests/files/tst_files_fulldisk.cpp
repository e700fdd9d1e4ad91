// Every file the operator saves, on a disk that fills up: with no room at
// all, and with one page of room (a file cut after its first 4096 bytes).
// Each is refused with the full disk named, nothing is reported as saved,
// no cut file is left, and a file saved there before stays as it was.

#include "advicesheets.h"
#include "databasebackup.h"
#include "foodadvice.h"
#include "global.h"
#include "notifier.h"
#include "persontable.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "resultdlg.h"
#include "resultfixtures.h"
#include "resulttable.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"
#include "userdlg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSqlDatabase>
#include <QtTest>

#include <functional>

namespace {

enum class Save {
    Results, Persons, Foods, ReportJpeg, ReportPdf, WeeklyMenuPdf, AdviceSheet, DatabaseBackup,
    // Printed with "print to file" chosen in the print dialog.
    ReportPrinted, ResultsPrinted
};

// Saves into `path` (or, for the backup, into its folder) as the operator
// does; what the operator is told last.
QString save(Save what, const QString &path, RecordingNotifier &notifier)
{
    ScriptedFileDialogs files;
    files.answers << path;
    switch (what) {
    case Save::Results: {
        resultdlg dialog{QString()};
        dialog.exportButton->click(); // nothing chosen: every result
        break;
    }
    case Save::Persons: {
        userdlg dialog;
        dialog.exportButton->click();
        break;
    }
    case Save::Foods: {
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.exportFoodButton->click();
        break;
    }
    case Save::ReportJpeg:
    case Save::ReportPdf: {
        reportdlg dialog;
        (what == Save::ReportPdf ? dialog.pdfButton : dialog.jpegButton)->click();
        break;
    }
    case Save::WeeklyMenuPdf: {
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.savePdfButton->click();
        break;
    }
    case Save::AdviceSheet: {
        QImage sheet(960, 1358, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (int y = 0; y < sheet.height(); y += 7) // a picture that does not pack into a page
            p.fillRect(0, y, sheet.width(), 3, QColor::fromHsv(y % 360, 200, 200));
        p.end();
        QString reason;
        return advice::savePicture(sheet, path, &reason) ? QStringLiteral("saved") : reason;
    }
    case Save::ReportPrinted: {
        PdfPrinterProvider printers(path);
        PrinterProvider::setInstance(&printers);
        global::printMode = QStringLiteral("0"); // on plain paper, as set in the settings
        reportdlg dialog;
        dialog.printButton->click();
        PrinterProvider::setInstance(nullptr);
        break;
    }
    case Save::ResultsPrinted: {
        PdfPrinterProvider printers(path);
        PrinterProvider::setInstance(&printers);
        global::printMode = QStringLiteral("0");
        resultdlg dialog{QString()};
        dialog.selectAllButton->click();
        dialog.printButton->click();
        PrinterProvider::setInstance(nullptr);
        break;
    }
    case Save::DatabaseBackup: {
        const BackupResult backup =
            backupDatabase(QSqlDatabase::database(), QFileInfo(path).absolutePath(), QDateTime(QDate(2026, 6, 1)));
        return backup.error.isEmpty() ? QStringLiteral("saved") : backup.error;
    }
    }
    return notifier.messages.isEmpty() ? QString() : notifier.messages.last().text;
}

} // namespace

class TestFilesFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everySaveOnAFullDisk_data();
    void everySaveOnAFullDisk();

private:
    std::unique_ptr<TempWorkDir> m_work;
};

void TestFilesFullDisk::init()
{
    m_work = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    // Results, persons and (shipped) foods enough for files of several pages.
    QString error;
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(storage::ResultTable().insert(distinctResultRow(QStringLiteral("2026010100000%1").arg(i)), &error),
                 qPrintable(error));
    for (int i = 1; i <= 120; ++i) {
        storage::PersonRecord p;
        p.uid = QStringLiteral("F%1").arg(i);
        p.name = QStringLiteral("满盘 %1").arg(i);
        p.sex = QStringLiteral("女");
        p.birthYear = QStringLiteral("1980");
        p.height = QStringLiteral("160.0");
        QVERIFY2(storage::PersonTable().insert(p, &error), qPrintable(error));
    }
}

void TestFilesFullDisk::cleanup()
{
    closeDefaultDatabase();
    m_work.reset();
}

void TestFilesFullDisk::everySaveOnAFullDisk_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("room");
    const struct
    {
        Save what;
        const char *label, *name;
    } saves[] = {
        {Save::Results, "results", "results.csv"},
        {Save::Persons, "persons", "persons.csv"},
        {Save::Foods, "foods", "foods.csv"},
        {Save::ReportJpeg, "report picture", "report.jpg"},
        {Save::ReportPdf, "report PDF", "report.pdf"},
        {Save::WeeklyMenuPdf, "weekly menu PDF", "week.pdf"},
        {Save::AdviceSheet, "advice sheet", "nutrition-report_1.jpg"},
        {Save::DatabaseBackup, "database backup", ""},
        {Save::ReportPrinted, "report printed to a file", "printed.pdf"},
        {Save::ResultsPrinted, "results printed to a file", "results.pdf"},
    };
    for (const auto &s : saves) {
        for (const int room : {0, 4096})
            QTest::addRow("%s, %d bytes of room", s.label, room) << int(s.what) << QString::fromLatin1(s.name) << room;
    }
}

void TestFilesFullDisk::everySaveOnAFullDisk()
{
    QFETCH(int, what);
    QFETCH(QString, name);
    QFETCH(int, room);
    const QString folder = m_work->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    SmallDisk disk(folder, 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    // A file saved there before.
    const QString path = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("unused") : name);
    const QByteArray old = "saved before\r\n";
    if (!name.isEmpty()) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
    }
    QVERIFY(disk.fill(room));

    RecordingNotifier notifier;
    const QString told = save(Save(what), path, notifier);
    QVERIFY2(told.contains(QStringLiteral("磁盘已满")), qPrintable(told));
    for (const Notifier::Message &m : qAsConst(notifier.messages)) {
        QVERIFY2(!m.title.contains(QStringLiteral("成功")) && !m.text.contains(QStringLiteral("保存完毕"))
                     && !m.text.contains(QStringLiteral("已保存在")),
                 qPrintable(m.title + QLatin1Char('|') + m.text));
    }
    if (!notifier.messages.isEmpty())
        QCOMPARE(notifier.messages.last().kind, Notifier::Kind::Warning);
    // The file of before as it was; a file a printer wrote over it is gone
    // rather than left cut. Nothing else is left on the disk.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral(".filler"));
    if (!name.isEmpty() && left.contains(name)) {
        QCOMPARE(readFile(path), old);
        left.removeAll(name);
    } else {
        const bool printed = Save(what) == Save::ReportPdf || Save(what) == Save::WeeklyMenuPdf
                             || Save(what) == Save::ReportPrinted || Save(what) == Save::ResultsPrinted;
        QVERIFY2(printed || name.isEmpty(), "the file saved before is gone");
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestFilesFullDisk)
#include "tst_files_fulldisk.moc"
