// The main window's advice actions: when they refuse, the sheet of the
// result in focus kept as a picture in the backup folder and shown, a save
// that fails said so, and the prints through the printer provider: one A4
// page per sheet, and the diet guidance page.

#include "advicedialog.h"
#include "adviceprint.h"
#include "advicesheets.h"
#include "chooseperson.h"
#include "global.h"
#include "mainwindow.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "storedresult.h"
#include "testenv.h"
#include "resultinfocus.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QTableView>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

namespace {

const QString TestID = QStringLiteral("20240615100000");

struct PdfPages
{
    int count = 0;
    QStringList mediaBoxes;
};

PdfPages pdfPages(const QString &path)
{
    const QByteArray bytes = readFile(path);
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    PdfPages pages;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++pages.count;
    }
    it = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]")).globalMatch(text);
    while (it.hasNext())
        pages.mediaBoxes << it.next().captured(1).simplified();
    return pages;
}

bool isOneA4Page(const QString &path)
{
    const PdfPages pages = pdfPages(path);
    if (pages.count != 1 || pages.mediaBoxes.size() != 1)
        return false;
    const QStringList v = pages.mediaBoxes.first().split(QLatin1Char(' '));
    return v.size() == 4 && qAbs(v[2].toDouble() - 595.3) < 1 && qAbs(v[3].toDouble() - 841.9) < 1;
}

class CancellingPrinters : public PrinterProvider
{
public:
    bool choose(QPrinter *, QWidget *) override { return false; }
};

// What an advice window showed while it was open.
struct Shown
{
    QString title;
    QSize pictureSize;
    QImage picture;
    bool printed = false;
};

} // namespace

class AdviceSlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void showsKeepsAndPrints_data();
    void showsKeepsAndPrints();
    void aFailedSaveIsToldAndTheDrawnSheetShown();
    void aMissingBackupFolderIsMade();
    void cancelledPrintPrintsNothing();
    void anAdultsAdviceAfterAChildsPagePrinted();
    void guidancePrintsOnePage();

private:
    // Opens the window, lets the operator do `operate` there (else picks
    // the person P7 and so its result), and runs `nutrition` or the fitness
    // action; records
    // every advice window, printing from it when `print` is set. `operate`
    // is what the operator does in the window before.
    QVector<Shown> run(bool nutrition, bool print, const std::function<void(MainWindow &)> &operate = {});
    QString backup(const QString &name) const { return m_dir->filePath(QStringLiteral("backup/") + name); }

    TempWorkDir *m_dir = nullptr;
    RecordingNotifier *m_notifier = nullptr;
    QString m_pdf;
};

void AdviceSlots::init()
{
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    // The program runs in its run folder, beside the backup folder.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("run")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("backup")));
    QVERIFY(QDir::setCurrent(m_dir->filePath(QStringLiteral("run"))));
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY(!runDir.isEmpty());
    QVERIFY(QFile::link(QDir(runDir).filePath(QStringLiteral("image")), QStringLiteral("image")));
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(storeCompleteResult(TestID, QStringLiteral("P7")));
    global::resetToDefaults();
    m_notifier = new RecordingNotifier;
    m_pdf = m_dir->filePath(QStringLiteral("print.pdf"));
}

void AdviceSlots::cleanup()
{
    PrinterProvider::setInstance(nullptr);
    delete m_notifier;
    closeDefaultDatabase();
    delete m_dir;
    global::resetToDefaults();
}

QVector<Shown> AdviceSlots::run(bool nutrition, bool print, const std::function<void(MainWindow &)> &operate)
{
    MainWindow w;
    if (operate)
        operate(w);
    else if (!choosePerson(w, QStringLiteral("P7")))
        qWarning() << "P7 is not in the list";
    m_notifier->clear();
    QVector<Shown> shown;
    PdfPrinterProvider printers(m_pdf);
    PrinterProvider::setInstance(&printers);
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        Shown s;
        s.title = dialog->windowTitle();
        if (auto *advice = qobject_cast<adviceDialog *>(dialog)) {
            s.picture = advice->picture();
            s.pictureSize = s.picture.size();
            if (print) {
                advice->printButton->click();
                s.printed = printers.jobs() == 1;
            }
        }
        shown << s;
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    if (nutrition)
        w.viewNutritionAdvise();
    else
        w.viewFitnessAdvise();
    PrinterProvider::setInstance(nullptr);
    return shown;
}

void AdviceSlots::refusals_data()
{
    QTest::addColumn<QString>("state"); // what the operator did before
    QTest::addColumn<QString>("title"); // of the nutrition action; the fitness action's own otherwise
    QTest::addColumn<QString>("text");
    const QString own = QStringLiteral("*");
    QTest::newRow("no person") << "nobody registered" << own << "请先选择人员！";
    QTest::newRow("a child's result") << "a child chosen" << own << "仅适用于成年人！";
    QTest::newRow("children's sheet") << "children's sheet chosen" << own << "仅适用于成年人！";
    QTest::newRow("no result in focus") << "a person without results chosen" << "报告显示"
                                        << "没有测试数据，无法出具建议！";
    QTest::newRow("no stored row") << "the result deleted by another program" << "报告显示"
                                   << "没有测试数据，无法出具建议！";
}

// A refusal is one warning; no sheet is drawn, kept or shown.
void AdviceSlots::refusals()
{
    QFETCH(QString, state);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (state == QLatin1String("nobody registered"))
        QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM Person")));
    if (state == QLatin1String("a child chosen"))
        QVERIFY(storeChildResult(QStringLiteral("20240615110000"), QStringLiteral("C1"), true));
    if (state == QLatin1String("a person without results chosen"))
        QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO Person (UID, Name, Sex, BirthYear) "
                                                "VALUES ('N1', 'Nobody', '男', 1980)")));
    for (bool nutrition : {true, false}) {
        const QVector<Shown> shown = run(nutrition, false, [&](MainWindow &w) {
            if (state == QLatin1String("a child chosen"))
                QVERIFY(choosePerson(w, QStringLiteral("C1")));
            if (state == QLatin1String("a person without results chosen"))
                QVERIFY(choosePerson(w, QStringLiteral("N1")));
            if (state == QLatin1String("children's sheet chosen")) {
                QVERIFY(choosePerson(w, QStringLiteral("P7")));
                global::presetSheet = QStringLiteral("少年儿童报告");
            }
            if (state == QLatin1String("the result deleted by another program")) {
                QVERIFY(choosePerson(w, QStringLiteral("P7")));
                QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM Result WHERE TestID = '%1'").arg(TestID)));
            }
        });
        QVERIFY(shown.isEmpty());
        QCOMPARE(m_notifier->messages.size(), 1);
        const QString expectedTitle = title == QLatin1String("*") ? (nutrition ? "营养建议" : "运动建议") : title;
        QCOMPARE(m_notifier->messages.first().title, expectedTitle);
        QCOMPARE(m_notifier->messages.first().text, text);
        QCOMPARE(m_notifier->messages.first().kind, Notifier::Kind::Warning);
        QVERIFY(QDir(m_dir->filePath(QStringLiteral("backup"))).isEmpty());
    }
}

void AdviceSlots::showsKeepsAndPrints_data()
{
    QTest::addColumn<bool>("nutrition");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::newRow("nutrition") << true << "营养建议报告" << "nutrition-report_" + TestID + ".jpg";
    QTest::newRow("fitness") << false << "运动建议报告" << "fitness-report_" + TestID + ".jpg";
}

void AdviceSlots::showsKeepsAndPrints()
{
    QFETCH(bool, nutrition);
    QFETCH(QString, title);
    QFETCH(QString, file);
    const QVector<Shown> shown = run(nutrition, true);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, title);
    QCOMPARE(m_notifier->texts(), QStringList());

    // The sheet is kept whole in the backup folder, at the sheet's size,
    // and that is what the window shows.
    QImageReader kept(backup(file));
    QCOMPARE(QString::fromLatin1(kept.format()), QStringLiteral("jpeg"));
    QCOMPARE(kept.size(), QSize(960, 1358));
    QCOMPARE(shown.first().pictureSize, QSize(960, 1358));
    QCOMPARE(shown.first().picture.convertToFormat(QImage::Format_RGB32),
             QImage(backup(file)).convertToFormat(QImage::Format_RGB32));

    // Its print: one A4 page.
    QVERIFY(shown.first().printed);
    QVERIFY(isOneA4Page(m_pdf));
}

void AdviceSlots::aFailedSaveIsToldAndTheDrawnSheetShown()
{
    // A folder where the picture should go: the picture cannot be written.
    const QString file = QStringLiteral("nutrition-report_") + TestID + QStringLiteral(".jpg");
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("backup"))).mkdir(file));
    const QVector<Shown> shown = run(true, true);
    QCOMPARE(m_notifier->messages.size(), 1);
    QCOMPARE(m_notifier->messages.first().title, QStringLiteral("营养建议"));
    // With the reason on a line of its own.
    const QStringList said = m_notifier->messages.first().text.split(QLatin1Char('\n'));
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.first(), QStringLiteral("../backup/") + file + QStringLiteral("保存失败"));
    QVERIFY(!said.last().isEmpty());
    // The window shows the sheet just drawn, and prints it.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().pictureSize, QSize(960, 1358));
    const QImage background = QImage(QStringLiteral("image/nutrition-report.jpg")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown.first().picture.convertToFormat(QImage::Format_RGB32) != background);
    QVERIFY(shown.first().printed);
    QVERIFY(isOneA4Page(m_pdf));
}

// On a fresh installation there is no backup folder yet: the first sheet
// makes it and is kept there.
void AdviceSlots::aMissingBackupFolderIsMade()
{
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("backup"))).removeRecursively());
    const QVector<Shown> shown = run(false, false);
    QVERIFY2(m_notifier->messages.isEmpty(), qPrintable(m_notifier->messages.value(0).text));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(QImageReader(backup(QStringLiteral("fitness-report_") + TestID + QStringLiteral(".jpg"))).size(),
             QSize(960, 1358));
}

void AdviceSlots::cancelledPrintPrintsNothing()
{
    CancellingPrinters cancelling;
    PrinterProvider::setInstance(&cancelling);
    advice::GuidancePage page;
    QCOMPARE(advice::printGuidance(page, QStringLiteral("image/jianyi.jpg"), nullptr),
             advice::PrintOutcome::Cancelled);
    QCOMPARE(advice::printPicture(QImage(QStringLiteral("image/fitness-report.jpg")), nullptr),
             advice::PrintOutcome::Cancelled);
    QVERIFY(m_notifier->messages.isEmpty());
    QVERIFY(!QFile::exists(m_pdf));
}

void AdviceSlots::guidancePrintsOnePage()
{
    PdfPrinterProvider printers(m_pdf);
    PrinterProvider::setInstance(&printers);
    advice::GuidancePage page;
    page.name = QStringLiteral("张三");
    page.sex = QStringLiteral("男");
    page.date = QStringLiteral("2024-06-15");
    page.basalKcal = 1436.5;
    page.activityKcal = 300;
    page.diagnosis = QStringLiteral("脂肪偏高，请注意控制饮食。");
    QCOMPARE(advice::printGuidance(page, QStringLiteral("image/jianyi.jpg"), nullptr), advice::PrintOutcome::Printed);
    QCOMPARE(printers.jobs(), 1);
    QVERIFY(isOneA4Page(m_pdf));
    QVERIFY(m_notifier->messages.isEmpty());
}

// A data list page printed for a child draws the children's sheet for
// that page only: the adult in focus afterwards still gets the advice.
void AdviceSlots::anAdultsAdviceAfterAChildsPagePrinted()
{
    const QString childsTest = QStringLiteral("20240615110000");
    QVERIFY(storeChildResult(childsTest, QStringLiteral("C1"), true));
    global::printMode = QStringLiteral("0");
    int jobs = 0;
    const QVector<Shown> shown = run(true, false, [&](MainWindow &w) {
        // The data list opened over the main window prints the child's page.
        PdfPrinterProvider printers(m_dir->filePath(QStringLiteral("list.pdf")));
        PrinterProvider::setInstance(&printers);
        resultdlg list{QString()};
        int row = 0; // the list's second column holds the TestID
        while (row < list.model->rowCount() && list.model->index(row, 1).data().toString() != childsTest)
            ++row;
        list.tableView->selectionModel()->select(list.model->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list.printButton->click();
        jobs = printers.jobs();
        PrinterProvider::setInstance(nullptr);
        // Then the operator turns to the adult.
        QVERIFY(choosePerson(w, QStringLiteral("P7")));
    });
    QCOMPARE(jobs, 1);
    QCOMPARE(m_notifier->texts(), QStringList());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("营养建议报告"));
}

QTEST_MAIN(AdviceSlots)
#include "tst_advice_slots.moc"
