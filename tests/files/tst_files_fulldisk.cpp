// Every file the program writes for the operator, in one table over the
// four ways a write goes wrong: a disk with no room at all, a disk that
// fills part way (one page of room: a file cut after its first 4096
// bytes), a target that is not a regular file (a pipe, a device, a folder,
// a link to a device or to a folder), and a cancel at once (where the work has one).
// Each is refused with its reason, nothing is reported as saved, nothing is
// left beside the target, and what was at the target stays as it was.

#include "advicesheets.h"
#include "databasebackup.h"
#include "foodadvice.h"
#include "formprinter.h"
#include "global.h"
#include "measurementflow.h"
#include "notifier.h"
#include "persontable.h"
#include "printers.h"
#include "progresscanceller.h"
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
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

enum class Save {
    Results, Persons, Foods, ReportJpeg, ReportPdf, WeeklyMenuPdf, AdviceSheet, DatabaseBackup, ReportPicture,
    // Printed with "print to file" chosen in the print dialog.
    ReportPrinted, ResultsPrinted, FormPrinted, GuidancePrinted
};

// How the write goes wrong.
enum class Trouble { NoRoom, FillsPartWay, NotAFile, Cancel };

// What stands at the target when it is not a regular file.
enum class Odd { Pipe, Device, Folder, LinkToDevice, LinkToFolder };

// The backup's own name for the moment save() makes it at.
const char *const kBackupName = "quenmoraxdb20260601000000.db";

// Something that is not a regular file at `path`.
bool makeOdd(Odd odd, const QString &path)
{
    switch (odd) {
    case Odd::Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Odd::Device: // the null device's numbers on Linux
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Odd::Folder: return QDir().mkdir(path);
    case Odd::LinkToDevice: return QFile::link(QStringLiteral("/dev/null"), path);
    case Odd::LinkToFolder:
        return QDir().mkdir(path + QStringLiteral(".d")) && QFile::link(path + QStringLiteral(".d"), path);
    }
    return false;
}

// Whether what makeOdd() made at `path` is there as it was made.
bool oddStands(Odd odd, const QString &path)
{
    const QFileInfo at(path);
    switch (odd) {
    case Odd::Pipe: {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    case Odd::Device: {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
    }
    case Odd::Folder:
        return at.isDir() && !at.isSymLink()
               && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    case Odd::LinkToDevice: return at.isSymLink() && at.symLinkTarget() == QStringLiteral("/dev/null");
    case Odd::LinkToFolder:
        return at.isSymLink() && at.isDir()
               && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    return false;
}

// Saves into `path` (or, for the backup, into its folder) as the operator
// does; what the operator is told last.
QString save(Save what, const QString &path, RecordingNotifier &notifier,
             const std::function<void()> &beforeClick = {})
{
    ScriptedFileDialogs files;
    files.answers << path;
    switch (what) {
    case Save::Results: {
        resultdlg dialog{QString()};
        if (beforeClick)
            beforeClick();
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
    case Save::ReportPicture: {
        // A stored result's report picture, as the measurement writes it.
        QString reason;
        return measurement::writeWholeFile(path, QByteArray(64 * 1024, 'j'), &reason) ? QStringLiteral("saved")
                                                                                        : reason;
    }
    case Save::FormPrinted: {
        PdfPrinterProvider printers(path);
        PrinterProvider::setInstance(&printers);
        printOnChosenForm({QStringLiteral("20260101000001")}, QStringLiteral("P1"));
        PrinterProvider::setInstance(nullptr);
        break;
    }
    case Save::GuidancePrinted: {
        PdfPrinterProvider printers(path);
        PrinterProvider::setInstance(&printers);
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.bushuEdit->setText(QStringLiteral("8000"));
        dialog.printReportButton->click();
        PrinterProvider::setInstance(nullptr);
        break;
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
    void everyWriterKeepsWhatWasThere_data();
    void everyWriterKeepsWhatWasThere();
    void aLinkToAFileIsWrittenThrough_data();
    void aLinkToAFileIsWrittenThrough();

private:
    std::unique_ptr<TempWorkDir> m_work;
};

void TestFilesFullDisk::init()
{
    m_work = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    // Results, persons and (shipped) foods enough for files of several
    // pages, the exports larger than a file's buffer (so a disk that fills
    // cuts a write short without a word from the system).
    QString error;
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i = 1; i <= 24; ++i)
        QVERIFY2(storage::ResultTable().insert(
                     distinctResultRow(QStringLiteral("202601010000%1").arg(i, 2, 10, QLatin1Char('0'))), &error),
                 qPrintable(error));
    for (int i = 1; i <= 400; ++i) {
        storage::PersonRecord p;
        p.uid = QStringLiteral("F%1").arg(i);
        p.name = QStringLiteral("满盘 %1").arg(i);
        p.sex = QStringLiteral("女");
        p.birthYear = QStringLiteral("1980");
        p.height = QStringLiteral("160.0");
        QVERIFY2(storage::PersonTable().insert(p, &error), qPrintable(error));
    }
    QVERIFY(QSqlDatabase::database().commit());
}

void TestFilesFullDisk::cleanup()
{
    closeDefaultDatabase();
    m_work.reset();
}

void TestFilesFullDisk::everyWriterKeepsWhatWasThere_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("trouble");
    QTest::addColumn<int>("odd");
    const struct
    {
        Save what;
        const char *label, *name;
        bool cancels; // the work shows a progress with a cancel
    } saves[] = {
        {Save::Results, "results", "results.csv", true},
        {Save::Persons, "persons", "persons.csv", true},
        {Save::Foods, "foods", "foods.csv", false},
        {Save::ReportJpeg, "report picture saved", "report.jpg", false},
        {Save::ReportPdf, "report PDF", "report.pdf", false},
        {Save::WeeklyMenuPdf, "weekly menu PDF", "week.pdf", false},
        {Save::AdviceSheet, "advice sheet", "nutrition-report_1.jpg", false},
        {Save::DatabaseBackup, "database backup", kBackupName, false},
        {Save::ReportPicture, "stored result's report picture", "A1_20260101000001.jpg", false},
        {Save::ReportPrinted, "report printed to a file", "printed.pdf", false},
        {Save::ResultsPrinted, "results printed to a file", "results.pdf", true},
        {Save::FormPrinted, "form printed to a file", "form.pdf", false},
        {Save::GuidancePrinted, "guidance printed to a file", "guidance.pdf", false},
    };
    const struct
    {
        Odd odd;
        const char *label;
    } odds[] = {{Odd::Pipe, "a pipe"},
                {Odd::Device, "a device"},
                {Odd::Folder, "a folder"},
                {Odd::LinkToDevice, "a link to a device"},
                {Odd::LinkToFolder, "a link to a folder"}};
    for (const auto &s : saves) {
        const QString name = QString::fromLatin1(s.name);
        QTest::addRow("%s, no room", s.label) << int(s.what) << name << int(Trouble::NoRoom) << 0;
        QTest::addRow("%s, disk fills part way", s.label) << int(s.what) << name << int(Trouble::FillsPartWay) << 0;
        for (const auto &o : odds)
            QTest::addRow("%s, target %s", s.label, o.label)
                << int(s.what) << name << int(Trouble::NotAFile) << int(o.odd);
        if (s.cancels)
            QTest::addRow("%s, cancelled at once", s.label) << int(s.what) << name << int(Trouble::Cancel) << 0;
    }
}

void TestFilesFullDisk::everyWriterKeepsWhatWasThere()
{
    QFETCH(int, what);
    QFETCH(QString, name);
    QFETCH(int, trouble);
    QFETCH(int, odd);
    const Trouble t = Trouble(trouble);
    const QString folder = m_work->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<SmallDisk> disk;
    if (t == Trouble::NoRoom || t == Trouble::FillsPartWay) {
        disk = std::make_unique<SmallDisk>(folder, 1024);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->why()));
    }
    // What stood at the target before: a file saved there, or something
    // that is not a regular file.
    const QString path = QDir(folder).filePath(name);
    const QByteArray old = "saved before\r\n";
    QStringList there;
    // A pipe's reading end held through the save: a writer that opened it
    // would not wait for ever, and what it wrote shows.
    std::unique_ptr<FifoReader> reader;
    if (t == Trouble::NotAFile) {
        if (!makeOdd(Odd(odd), path)) {
            QVERIFY2(Odd(odd) == Odd::Device, qPrintable(path));
            QSKIP("a device node can only be made with the right to make one (root)");
        }
        if (Odd(odd) == Odd::Pipe) {
            reader = std::make_unique<FifoReader>(path);
            QVERIFY(reader->isOpen());
        }
        there << name;
        if (Odd(odd) == Odd::LinkToFolder)
            there << name + QStringLiteral(".d");
    } else if (Save(what) != Save::DatabaseBackup) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
        there << name;
    }
    if (disk)
        QVERIFY(disk->fill(t == Trouble::NoRoom ? 0 : 4096));

    RecordingNotifier notifier;
    QString told;
    if (t == Trouble::Cancel) {
        // The result export reads on a thread of its own: held at its first
        // read by another program until the cancel, so that it is at once.
        std::unique_ptr<DatabaseHolder> held;
        ProgressCanceller cancel(ProgressCanceller::AtOnce, [&held] {
            if (held)
                held->release();
        });
        told = save(Save(what), path, notifier, [&held] {
            held = std::make_unique<DatabaseHolder>(QSqlDatabase::database().databaseName(),
                                                    QStringLiteral("BEGIN EXCLUSIVE"));
        });
        QVERIFY(cancel.cancelled);
    } else {
        told = save(Save(what), path, notifier);
    }
    // What the operator was told: the cause, in their words.
    switch (t) {
    case Trouble::NoRoom:
    case Trouble::FillsPartWay: QVERIFY2(told.contains(QStringLiteral("磁盘已满")), qPrintable(told)); break;
    case Trouble::NotAFile:
        QVERIFY2(Save(what) == Save::DatabaseBackup ? told.contains(QStringLiteral("已经存在"))
                 : Odd(odd) == Odd::Folder || Odd(odd) == Odd::LinkToFolder
                     ? told.contains(QStringLiteral("是一个文件夹,不是文件"))
                     : told.contains(QStringLiteral("不是普通文件")),
                 qPrintable(told));
        break;
    case Trouble::Cancel:
        // A print says no file was written; an export that nothing was
        // exported.
        QCOMPARE(told, Save(what) == Save::ResultsPrinted ? QStringLiteral("已取消,没有写出文件")
                                                          : QStringLiteral("已取消,没有导出任何数据"));
        break;
    }
    for (const Notifier::Message &m : qAsConst(notifier.messages)) {
        QVERIFY2(!m.title.contains(QStringLiteral("成功")) && !m.text.contains(QStringLiteral("保存完毕"))
                     && !m.text.contains(QStringLiteral("已保存在")),
                 qPrintable(m.title + QLatin1Char('|') + m.text));
    }
    if (t != Trouble::Cancel && !notifier.messages.isEmpty())
        QCOMPARE(notifier.messages.last().kind, Notifier::Kind::Warning);
    if (reader)
        QVERIFY(reader->nothingWritten());
    reader.reset();
    // What was there stays as it was, and nothing else is left beside it.
    if (t == Trouble::NotAFile)
        QVERIFY(oddStands(Odd(odd), path));
    else if (!there.isEmpty())
        QCOMPARE(readFile(path), old);
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral(".filler"));
    left.removeAll(QStringLiteral("lost+found"));
    left.sort();
    there.sort();
    QCOMPARE(left, there);
}

void TestFilesFullDisk::aLinkToAFileIsWrittenThrough_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("results (a file of its own, put in place)") << int(Save::Results);
    QTest::newRow("foods (written whole)") << int(Save::Foods);
    QTest::newRow("report PDF (a printer's file)") << int(Save::ReportPdf);
    QTest::newRow("report printed to a file") << int(Save::ReportPrinted);
}

// A target that is a link to a regular file is no odd target: the file it
// leads to is replaced, the link stays as it was.
void TestFilesFullDisk::aLinkToAFileIsWrittenThrough()
{
    QFETCH(int, what);
    const QDir folder(m_work->filePath(QStringLiteral("linked")));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("real"))));
    const QString real = folder.filePath(QStringLiteral("real/file"));
    const QString link = folder.filePath(QStringLiteral("link"));
    const QByteArray old = "saved before\r\n";
    QFile earlier(real);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
    earlier.close();
    QVERIFY(QFile::link(real, link));
    RecordingNotifier notifier;
    save(Save(what), link, notifier);
    if (!notifier.messages.isEmpty())
        QVERIFY2(notifier.messages.last().kind != Notifier::Kind::Warning, qPrintable(notifier.messages.last().text));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    const QByteArray now = readFile(real);
    QVERIFY(now.size() > old.size() && now != old);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("link"), QStringLiteral("real")}));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("real")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("file")});
}

QTEST_MAIN(TestFilesFullDisk)
#include "tst_files_fulldisk.moc"
