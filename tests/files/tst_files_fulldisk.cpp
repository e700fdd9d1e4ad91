// Every file the program writes for the operator, in one table over the
// ways a write goes wrong: a disk with no room at all, a disk that fills
// part way (one page of room: a file cut after its first 4096 bytes), a
// target that is not a regular file (a pipe, a device, a folder, a link to
// a device or to a folder), a cancel at once (where the work has one), a
// read-only file, a read-only folder, a full disk that is also read-only, a
// folder that is not there and cannot be made, a link to a file in a folder
// that is not there; and a name of 250 bytes, which the system takes.
// Each is refused with its reason in the program's words (the system's
// reason first), nothing is reported as saved, nothing is left beside the
// target, and what was at the target stays as it was.

#include "advicesheets.h"
#include "databasebackup.h"
#include "foodadvice.h"
#include "formprinter.h"
#include "global.h"
#include "measurementflow.h"
#include "messagelog.h"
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
    ReportPrinted, ResultsPrinted, FormPrinted, GuidancePrinted,
    // The message log, emptied as at start and given a record.
    Log
};

// How the write goes wrong (LongName: it does not; the name is legal).
enum class Trouble {
    NoRoom, FillsPartWay, NotAFile, Cancel,
    ReadOnlyFile, ReadOnlyFolder, FullReadOnly, FolderNotMade, LinkToMissing, LongName
};

// A file name of exactly 250 bytes in UTF-8 that ends as `name` does.
QString longNameLike(const QString &name)
{
    const QString ending = name.mid(name.lastIndexOf(QLatin1Char('.')));
    QString stem;
    while (QFile::encodeName(stem + QStringLiteral("长") + ending).size() <= 250)
        stem += QStringLiteral("长");
    while (QFile::encodeName(stem + ending).size() < 250)
        stem += QLatin1Char('n');
    return stem + ending;
}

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
    case Save::Log: {
        // The log lives in the working folder: the start empties it and
        // writes its first records; what the start then tells.
        const QString here = QDir::currentPath();
        if (!QDir::setCurrent(QFileInfo(path).absolutePath()))
            return QStringLiteral("<the log's folder is not there>");
        if (messagelog::truncateLog()) {
            const QMessageLogContext context;
            logMessageHandler(QtDebugMsg, context, QStringLiteral("database open Successful!"));
        }
        const QString problem = messagelog::writeProblem();
        QDir::setCurrent(here);
        return problem.isEmpty() ? QStringLiteral("saved") : problem;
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
        bool named;   // the operator names the file (else the program does)
    } saves[] = {
        {Save::Results, "results", "results.csv", true, true},
        {Save::Persons, "persons", "persons.csv", true, true},
        {Save::Foods, "foods", "foods.csv", false, true},
        {Save::ReportJpeg, "report picture saved", "report.jpg", false, true},
        {Save::ReportPdf, "report PDF", "report.pdf", false, true},
        {Save::WeeklyMenuPdf, "weekly menu PDF", "week.pdf", false, true},
        {Save::AdviceSheet, "advice sheet", "nutrition-report_1.jpg", false, false},
        {Save::DatabaseBackup, "database backup", kBackupName, false, false},
        {Save::ReportPicture, "stored result's report picture", "A1_20260101000001.jpg", false, false},
        {Save::ReportPrinted, "report printed to a file", "printed.pdf", false, true},
        {Save::ResultsPrinted, "results printed to a file", "results.pdf", true, true},
        {Save::FormPrinted, "form printed to a file", "form.pdf", false, true},
        {Save::GuidancePrinted, "guidance printed to a file", "guidance.pdf", false, true},
        {Save::Log, "log", "log.txt", false, false},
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
        const bool log = s.what == Save::Log;
        QTest::addRow("%s, no room", s.label) << int(s.what) << name << int(Trouble::NoRoom) << 0;
        // The log is emptied at every start and written a record at a
        // time; a name that is no regular file is its own case.
        if (!log) {
            QTest::addRow("%s, disk fills part way", s.label)
                << int(s.what) << name << int(Trouble::FillsPartWay) << 0;
            for (const auto &o : odds)
                QTest::addRow("%s, target %s", s.label, o.label)
                    << int(s.what) << name << int(Trouble::NotAFile) << int(o.odd);
        }
        if (s.cancels)
            QTest::addRow("%s, cancelled at once", s.label) << int(s.what) << name << int(Trouble::Cancel) << 0;
        QTest::addRow("%s, read-only file", s.label) << int(s.what) << name << int(Trouble::ReadOnlyFile) << 0;
        QTest::addRow("%s, read-only folder", s.label) << int(s.what) << name << int(Trouble::ReadOnlyFolder) << 0;
        QTest::addRow("%s, full disk that is read-only", s.label)
            << int(s.what) << name << int(Trouble::FullReadOnly) << 0;
        // The log's folder is the one the program runs in: never missing.
        if (!log)
            QTest::addRow("%s, folder missing that cannot be made", s.label)
                << int(s.what) << name << int(Trouble::FolderNotMade) << 0;
        QTest::addRow("%s, link to a file in a missing folder", s.label)
            << int(s.what) << name << int(Trouble::LinkToMissing) << 0;
        if (s.named)
            QTest::addRow("%s, a legal name of 250 bytes", s.label)
                << int(s.what) << longNameLike(name) << int(Trouble::LongName) << 0;
    }
}

void TestFilesFullDisk::everyWriterKeepsWhatWasThere()
{
    QFETCH(int, what);
    QFETCH(QString, name);
    QFETCH(int, trouble);
    QFETCH(int, odd);
    const Trouble t = Trouble(trouble);
    const Save writer = Save(what);
    const bool readOnly = t == Trouble::ReadOnlyFile || t == Trouble::ReadOnlyFolder;
    if (readOnly && runningAsRoot()) {
        // Root writes read-only files and folders anyway: the case runs
        // again as a user who cannot.
        runCaseUnprivileged("everyWriterKeepsWhatWasThere");
        return;
    }
    const QString disk = m_work->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    std::unique_ptr<SmallDisk> small;
    if (t == Trouble::NoRoom || t == Trouble::FillsPartWay || t == Trouble::FullReadOnly
        || t == Trouble::FolderNotMade) {
        small = std::make_unique<SmallDisk>(disk, 1024);
        if (!small->isMounted())
            QSKIP(qPrintable(small->why()));
    }
    // Where the file goes: on the disk, or in folders on it that are not
    // there (made read-only below, so they cannot be made).
    const QString folder =
        t == Trouble::FolderNotMade ? QDir(disk).filePath(QStringLiteral("gone/deeper")) : disk;
    const QString path = QDir(folder).filePath(name);
    // What a link to a missing file leads to.
    const QString missing = m_work->filePath(QStringLiteral("elsewhere/kept.file"));
    // What stood at the target before: a file saved there, or something
    // that is not a regular file.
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
    } else if (t == Trouble::LinkToMissing) {
        QVERIFY(QFile::link(missing, path));
        there << name;
    } else if (t != Trouble::FolderNotMade && (writer != Save::DatabaseBackup || t == Trouble::ReadOnlyFile)
               // The log of a start on a full disk is made there anew.
               && !(writer == Save::Log && t == Trouble::NoRoom)) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
        there << name;
    }
    if (t == Trouble::ReadOnlyFile)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (t == Trouble::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    if (small && t != Trouble::FolderNotMade)
        QVERIFY(small->fill(t == Trouble::FillsPartWay ? 4096 : 0));
    if (t == Trouble::FullReadOnly || t == Trouble::FolderNotMade)
        QVERIFY(small->setReadOnly());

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
        told = save(writer, path, notifier, [&held] {
            held = std::make_unique<DatabaseHolder>(QSqlDatabase::database().databaseName(),
                                                    QStringLiteral("BEGIN EXCLUSIVE"));
        });
        QVERIFY(cancel.cancelled);
    } else {
        told = save(writer, path, notifier);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // What the operator was told: the cause, in their words.
    const QString nativeFolder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const bool makesItsFolder = writer == Save::AdviceSheet || writer == Save::DatabaseBackup;
    const bool saved = t == Trouble::LongName || (t == Trouble::ReadOnlyFolder && writer == Save::Log);
    QString cause;
    switch (t) {
    case Trouble::NoRoom:
    case Trouble::FillsPartWay: cause = QStringLiteral("磁盘已满"); break;
    case Trouble::NotAFile:
        cause = writer == Save::DatabaseBackup                             ? QStringLiteral("已经存在")
                : Odd(odd) == Odd::Folder || Odd(odd) == Odd::LinkToFolder ? QStringLiteral("是一个文件夹,不是文件")
                                                                           : QStringLiteral("不是普通文件");
        break;
    case Trouble::Cancel: break;
    case Trouble::ReadOnlyFile:
        // The backup never replaces a file, read-only or not.
        cause = writer == Save::DatabaseBackup
                    ? QStringLiteral("已经存在")
                    : QStringLiteral("文件%1是只读的").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        break;
    case Trouble::ReadOnlyFolder: cause = QStringLiteral("没有在文件夹%1中写入的权限").arg(nativeFolder); break;
    case Trouble::FullReadOnly: cause = QStringLiteral("文件夹%1所在的磁盘是只读的").arg(nativeFolder); break;
    case Trouble::FolderNotMade:
        cause = makesItsFolder ? QStringLiteral("文件夹%1无法创建:文件夹%2所在的磁盘是只读的")
                                     .arg(nativeFolder, QDir::toNativeSeparators(disk))
                               : QStringLiteral("文件夹%1不存在").arg(nativeFolder);
        break;
    case Trouble::LinkToMissing:
        cause = writer == Save::DatabaseBackup
                    ? QStringLiteral("已经存在")
                    : QStringLiteral("文件夹%1不存在").arg(QDir::toNativeSeparators(QFileInfo(missing).absolutePath()));
        break;
    case Trouble::LongName: break;
    }
    if (t == Trouble::Cancel) {
        // A print says no file was written; an export that nothing was
        // exported.
        QCOMPARE(told, writer == Save::ResultsPrinted ? QStringLiteral("已取消,没有写出文件")
                                                      : QStringLiteral("已取消,没有导出任何数据"));
    } else if (!saved) {
        QVERIFY2(told.contains(cause), qPrintable(told + QStringLiteral(" <> ") + cause));
        // The system's reason first: a read-only disk is never called full.
        if (t != Trouble::NoRoom && t != Trouble::FillsPartWay)
            QVERIFY2(!told.contains(QStringLiteral("磁盘已满")), qPrintable(told));
        QVERIFY2(!told.contains(QLatin1String("No such file")) && !told.contains(QLatin1String("denied"))
                     && !told.contains(QLatin1String("Read-only")) && !told.contains(QLatin1String("not writable")),
                 qPrintable(told));
    }
    if (saved && !notifier.messages.isEmpty()) {
        // Said last: what was saved (an export of every result warns first
        // that nothing was chosen).
        QVERIFY2(notifier.messages.last().kind != Notifier::Kind::Warning,
                 qPrintable(notifier.texts().join(QLatin1Char('\n'))));
    }
    for (const Notifier::Message &m : qAsConst(notifier.messages)) {
        if (!saved)
            QVERIFY2(!m.title.contains(QStringLiteral("成功")) && !m.text.contains(QStringLiteral("保存完毕"))
                         && !m.text.contains(QStringLiteral("已保存在")),
                     qPrintable(m.title + QLatin1Char('|') + m.text));
    }
    if (t != Trouble::Cancel && !saved && !notifier.messages.isEmpty())
        QCOMPARE(notifier.messages.last().kind, Notifier::Kind::Warning);
    if (reader)
        QVERIFY(reader->nothingWritten());
    reader.reset();
    // What was there stays as it was (a file saved anew: the new one), and
    // nothing else is left beside it.
    if (t == Trouble::NotAFile) {
        QVERIFY(oddStands(Odd(odd), path));
    } else if (t == Trouble::LinkToMissing) {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).symLinkTarget(), missing);
        QVERIFY(!QFileInfo::exists(QFileInfo(missing).absolutePath()));
    } else if (saved) {
        const QByteArray now = readFile(path);
        QVERIFY2(now.size() > old.size() && now != old, now.constData());
    } else if (!there.isEmpty()) {
        QCOMPARE(readFile(path), old);
    }
    if (t == Trouble::FolderNotMade)
        QVERIFY(!QFileInfo::exists(m_work->filePath(QStringLiteral("disk/gone"))));
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral(".filler"));
    left.removeAll(QStringLiteral("lost+found"));
    // The log is made where there was none.
    if (writer == Save::Log && t == Trouble::NoRoom && !there.contains(name))
        there << name;
    left.sort();
    there.sort();
    QCOMPARE(left, there);
}

void TestFilesFullDisk::aLinkToAFileIsWrittenThrough_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<bool>("there"); // the file the link leads to is there
    const struct
    {
        Save what;
        const char *label;
    } writers[] = {{Save::Results, "results (a file of its own, put in place)"},
                   {Save::Foods, "foods (written whole)"},
                   {Save::ReportPdf, "report PDF (a printer's file)"},
                   {Save::ReportPrinted, "report printed to a file"}};
    for (const auto &w : writers) {
        QTest::addRow("%s, to a file", w.label) << int(w.what) << true;
        QTest::addRow("%s, to a file not there yet", w.label) << int(w.what) << false;
    }
}

// A target that is a link to a regular file is no odd target: the file it
// leads to is replaced (or made, when it is not there yet), the link stays
// as it was.
void TestFilesFullDisk::aLinkToAFileIsWrittenThrough()
{
    QFETCH(int, what);
    QFETCH(bool, there);
    const QDir folder(m_work->filePath(QStringLiteral("linked")));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("real"))));
    const QString real = folder.filePath(QStringLiteral("real/file"));
    const QString link = folder.filePath(QStringLiteral("link"));
    const QByteArray old = "saved before\r\n";
    if (there) {
        QFile earlier(real);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
    }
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
