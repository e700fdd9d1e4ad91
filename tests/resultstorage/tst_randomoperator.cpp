// A random operator: seeded sequences of what an operator does in the main
// window (pick, add, edit and save, edit without saving, search, the person
// register, the data list, reports, printing, advice, the diet plan, units
// and language, tests on the instrument and batches) against the fake
// instrument over the serial line and over TCP, with the program's
// promises checked after every step:
//
// - the person in focus moves only by a click, a save or the start, and the
//   panel shows that person; typed work is never dropped without a question;
// - a PC-controlled result is stored with the register's number, name, sex,
//   birth year and height, and the instrument got the same;
// - the diet plan names the result it works on, and its diagnosis lands
//   there; a report is drawn and printed with the age answer given for it,
//   asked once;
// - nothing is stored twice;
// - a registered person whose panel equals the register is never refused;
// - no window stays in test mode once the instrument is back in standby.
//
// Beside the classic steps, another program holds the database (a
// connection of its own with BEGIN EXCLUSIVE, shorter or longer than the
// program's wait, which is kept short through its own setting) from just
// before the next step, the program's start included; and every window
// that reads or saves stored values on its own is a step. After each step
// of those sequences also: the program is alive (each sequence runs in a
// process of its own, so a program that dies is told as the step it died
// in); no paint lasts longer than a frame and a half without a sign of
// waiting; the database holds only what the operator saved; every value
// in force equals the stored one, unless the program said it could not
// read it; and what every box said agrees with the database afterwards.
//
// A sequence is a list of step seeds: each step is drawn from its own seed,
// so a failing sequence is shrunk by leaving steps out and is printed as the
// seeds that replay it ("link:..." for every step, "link/classic:..." for
// the classic deck). `make test` runs a short fixed set of sequences;
// QX_RANDOM_OPERATOR_RUNS=N runs N more sequences per link (from the seed in
// QX_RANDOM_OPERATOR_SEED, else the time), QX_RANDOM_OPERATOR_STEPS sets
// their length, and QX_RANDOM_OPERATOR_REPLAY="serial:s1,s2,..." (or
// "tcp:...") replays one sequence as printed.

#include "e2ekit.h"
#include "linkpace.h"
#include "batchdlg.h"
#include "connectconfig.h"
#include "foodadvice.h"
#include "myqcombobox.h"
#include "personinfocus.h"
#include "persontable.h"
#include "printers.h"
#include "reportdlg.h"
#include "reportrender.h"
#include "resultdlg.h"
#include "resultlist.h"
#include "resulttable.h"
#include "sexwords.h"
#include "testpace.h"
#include "userdlg.h"
#include "failurereason.h"
#include "localdatabase.h"
#include "lockwait.h"
#include "mappingform.h"
#include "settingstables.h"
#include "tabdlg.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QSemaphore>
#include <QSettings>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlDriver>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

using namespace e2ekit;

namespace {

// ------------------------------------------------------------ the links

// How the fake instrument is set up for a sequence: the link and whatever
// else the fake is told (a fault, another model). A new line here runs
// every sequence against that fake too.
struct FakeSetup
{
    const char *name;
    bool serial;
    std::function<void(FakeInstrument &)> configure; // after the fixture's settings
};

void lateAnswers(FakeInstrument &fake, bool serial)
{
    FakeInstrument::Timings t = fake.timings();
    t.lateReplyMs = serial ? linkpace::kSerialTickMs : linkpace::kNetTickMs;
    fake.setTimings(t);
    for (const char *command : serial ? QList<const char *>{"0C", "02", "01"}
                                      : QList<const char *>{"CANCEL", "PCCTRL", "STATUS"})
        fake.addFault(FakeInstrument::Fault::LateReplies, QLatin1String(command));
}

const QVector<FakeSetup> &fakeSetups()
{
    static const QVector<FakeSetup> setups{
        {"serial", true, {}},
        {"tcp", false, {}},
        // The last test's answers (the cancel, PC control, the state) read
        // a tick late, one per tick: none may move the next test.
        {"serial-late", true, [](FakeInstrument &fake) { lateAnswers(fake, true); }},
        {"tcp-late", false, [](FakeInstrument &fake) { lateAnswers(fake, false); }},
    };
    return setups;
}

const FakeSetup *findSetup(const QString &name)
{
    for (const FakeSetup &setup : fakeSetups()) {
        if (name == QLatin1String(setup.name))
            return &setup;
    }
    return nullptr;
}

// ------------------------------------------------------------ the steps

enum class Action {
    ClickPerson,
    AddPerson,
    AddDuplicateThenCancel,
    EditAndSave,
    EditWithoutSaving,
    SearchEmpty,
    SearchOther,
    PersonRegisterClosed,
    PersonRegisterDelete,
    DataListView,
    DataListDoubleClick,
    DataListDelete,
    PersonData,
    ViewReport,
    PrintReport,
    BatchPrint,
    Advice,
    DietDiagnosis,
    SwitchUnits,
    SwitchLanguage,
    PcTest,
    InstrumentTest,
    Batch,
    // Added with the adverse conditions and the windows that read stored
    // values on their own:
    HoldDatabase,
    DataListScroll,
    Settings,
    DietDefaultDiagnosis,
    FitnessAdvice,
    PrintPositions,
    Mappings,
    Doctor,
    SwitchUnitsTyped,
    FoodListClickTyped,
    Restart,
    StartHeldPcTest,
    PcTestLookingAround,
};

// Which tables a step may change: what the operator saves there.
enum Writes : unsigned {
    None = 0,
    PersonTable = 1 << 0,
    ResultTable = 1 << 1,
    SettingsTables = 1 << 2, // Unit, IP, Report, language, DB, FTP, httpBCA
    PrintTable = 1 << 3,
    MappingTables = 1 << 4,
    FoodTable = 1 << 5,
    // A person saved: the register, and the person's fields carried into
    // every stored result of that person.
    PersonSaved = PersonTable | ResultTable,
};

// Every step: what it is, how often it is drawn (out of the sum of its
// deck), whether it is in the classic deck, and what it may change. The
// classic deck is the set of steps the fixed sequences were drawn from;
// its rows keep their order and weights, so a classic sequence is the same
// sequence as before the other steps came.
struct StepKind
{
    Action action;
    const char *name;
    int weight;
    bool classic;
    unsigned writes;
    // Whether it runs while another program holds the database, when the
    // step before asked for that (else the hold waits for the next step
    // that does): a step that reads what it needs to know before the
    // operator acts cannot.
    bool underHold;
};

const QVector<StepKind> &stepTable()
{
    static const QVector<StepKind> table{
        {Action::ClickPerson, "click a person", 8, true, PersonSaved, true},
        {Action::AddPerson, "add a person", 3, true, PersonSaved, true},
        {Action::AddDuplicateThenCancel, "add a taken number, 取消添加", 3, true, PersonSaved, false},
        {Action::EditAndSave, "edit and save", 4, true, PersonSaved, true},
        {Action::EditWithoutSaving, "edit without saving", 4, true, None, true},
        {Action::SearchEmpty, "查询 with an empty field", 3, true, PersonSaved, true},
        {Action::SearchOther, "查询 another person", 3, true, PersonSaved, false},
        {Action::PersonRegisterClosed, "人员管理 opened and closed", 3, true, PersonSaved, true},
        {Action::PersonRegisterDelete, "人员管理: delete a person", 2, true, PersonTable | ResultTable, false},
        {Action::DataListView, "数据列表: 查看报告", 4, true, ResultTable, true},
        {Action::DataListDoubleClick, "数据列表: double click", 3, true, ResultTable, true},
        {Action::DataListDelete, "数据列表: delete", 1, true, ResultTable, true},
        {Action::PersonData, "查人员数据", 2, true, None, true},
        {Action::ViewReport, "查看报告", 3, true, ResultTable, true},
        {Action::PrintReport, "打印报告", 3, true, None, false},
        {Action::BatchPrint, "数据列表: 批量打印", 1, true, None, true},
        {Action::Advice, "膳食建议", 2, true, None, true},
        {Action::DietDiagnosis, "膳食计划: save the diagnosis", 3, true, ResultTable, true},
        {Action::SwitchUnits, "switch the units", 3, true, SettingsTables, true},
        {Action::SwitchLanguage, "switch the language", 1, true, SettingsTables, true},
        {Action::PcTest, "开始主控测试", 7, true, ResultTable | PersonTable, false},
        {Action::InstrumentTest, "a test started on the instrument", 1, true, ResultTable | PersonTable, false},
        {Action::Batch, "批量采集", 1, true, ResultTable | PersonTable, false},
        {Action::HoldDatabase, "another program holds the database", 8, false, None, false},
        {Action::DataListScroll, "数据列表: scrolled to its end", 2, false, None, true},
        {Action::Settings, "连接与设置: a group changed and saved", 3, false, SettingsTables, true},
        {Action::DietDefaultDiagnosis, "膳食计划: 默认诊断, 保存诊断", 2, false, ResultTable, true},
        {Action::FitnessAdvice, "运动建议", 1, false, None, true},
        {Action::PrintPositions, "套打位置调整: a tab changed and saved", 2, false, PrintTable, true},
        {Action::Mappings, "远程数据库映射: a cell changed and saved", 2, false, MappingTables, true},
        {Action::Doctor, "操作医师 + 确定", 2, false, SettingsTables, true},
        {Action::SwitchUnitsTyped, "typed sex and height, then 度量衡 确定", 2, false, SettingsTables | PersonSaved, true},
        {Action::FoodListClickTyped, "编辑食物: a fat typed, another food clicked", 2, false, FoodTable, true},
        {Action::Restart, "the program closed and started again", 2, false, PersonSaved | SettingsTables, true},
        {Action::StartHeldPcTest, "the program started under another program's hold past its wait, then 开始主控测试",
         2, false, PersonSaved | SettingsTables, false},
        {Action::PcTestLookingAround, "开始主控测试, a window opened and closed while the instrument measures", 2, false,
         ResultTable | PersonTable, false},
    };
    return table;
}

const StepKind &stepKind(Action a)
{
    for (const StepKind &k : stepTable()) {
        if (k.action == a)
            return k;
    }
    return stepTable().first();
}

const char *actionName(Action a)
{
    return stepKind(a).name;
}

// The steps a sequence is drawn from: the classic deck of the fixed set
// before the adverse steps came, every step, every step but those of
// typed work the issue-83 steps add (a long run that looks for what
// another program holding the database does, past the faults of typed
// work that end a sequence early), or the measurements and what the
// operator does around them on the main window (a long run that counts
// many PC-controlled tests).
enum class Deck { Classic, Full, Locks, Measure };

// The steps of the Measure deck.
bool measureStep(Action a)
{
    switch (a) {
    case Action::ClickPerson:
    case Action::AddPerson:
    case Action::EditAndSave:
    case Action::EditWithoutSaving:
    case Action::ViewReport:
    case Action::SwitchUnits:
    case Action::PcTest:
    case Action::InstrumentTest:
    case Action::Batch:
    case Action::HoldDatabase:
    case Action::PcTestLookingAround:
        return true;
    default:
        return false;
    }
}

// The steps of typed work the Locks deck leaves out.
bool typedWorkStep(Action a)
{
    return a == Action::SwitchUnitsTyped || a == Action::FoodListClickTyped;
}

bool inDeck(const StepKind &k, Deck deck)
{
    switch (deck) {
    case Deck::Classic: return k.classic;
    case Deck::Full: return true;
    case Deck::Locks: return !typedWorkStep(k.action);
    case Deck::Measure: return measureStep(k.action);
    }
    return true;
}

const char *deckSuffix(Deck deck)
{
    switch (deck) {
    case Deck::Classic: return "/classic";
    case Deck::Full: return "";
    case Deck::Locks: return "/locks";
    case Deck::Measure: return "/measure";
    }
    return "";
}

// One step, drawn from its seed: the action and the numbers that choose
// its row, its values and the operator's answers.
struct Step
{
    quint32 seed = 0;
    Action action = Action::ClickPerson;
    QRandomGenerator random;

    Step(quint32 s, Deck deck)
        : seed(s)
        , random(s)
    {
        int total = 0;
        for (const StepKind &k : stepTable())
            total += inDeck(k, deck) ? k.weight : 0;
        int pick = int(random.bounded(quint32(total)));
        for (const StepKind &k : stepTable()) {
            if (!inDeck(k, deck))
                continue;
            if (pick < k.weight) {
                action = k.action;
                break;
            }
            pick -= k.weight;
        }
    }
    int below(int n) { return n <= 0 ? 0 : int(random.bounded(quint32(n))); }
};

// The step seeds of sequence `seed`, `length` steps.
QVector<quint32> sequenceOf(quint32 seed, int length)
{
    QRandomGenerator random(seed);
    QVector<quint32> steps;
    for (int i = 0; i < length; ++i)
        steps << random.generate();
    return steps;
}

QString seedsText(const QString &link, const QVector<quint32> &seeds)
{
    QStringList parts;
    for (quint32 s : seeds)
        parts << QString::number(s);
    return link + QLatin1Char(':') + parts.join(QLatin1Char(','));
}

// ------------------------------------------------------------ the fixture

// A result of a man stored before, of `uid` on the day of `testID`, with
// the values and ranges of a measurement: 膳食计划's 默认诊断 makes a
// diagnosis of it that a result read as nothing (every value 0) does not.
void storeMeasuredResult(const QString &testID, const QString &uid, const QString &name, int birthYear,
                         double weight, double height)
{
    storage::ResultValues r = earlierResult(testID, uid, name, birthYear, weight, height);
    r.Fat = 0.18 * weight;
    r.Bone = 3.1;
    r.Water = 0.55 * weight;
    r.Protein = 0.16 * weight;
    r.SMM = 0.42 * weight;
    r.Edema = 0.38;
    r.ranges.Weight = {weight + 8, weight - 10};
    r.ranges.Fat = {0.16 * weight, 0.1 * weight};
    r.ranges.Bone = {3.6, 2.9};
    r.ranges.Water = {0.6 * weight, 0.5 * weight};
    r.ranges.Protein = {0.18 * weight, 0.15 * weight};
    r.ranges.SMM = {0.5 * weight, 0.44 * weight};
    r.ranges.Edema = {0.39, 0.36};
    const double muscle[storage::SegmentCount] = {3.1, 2.7, 24.0, 9.2, 8.1};
    for (int segment = 0; segment < storage::SegmentCount; ++segment)
        r.segment[size_t(segment)].muscle = muscle[segment];
    QString error;
    QVERIFY2(storage::ResultTable().insert(r, &error), qPrintable(error));
}

// Persons beside the fixture person 12 (张伟, born 1985-06-15, 176 cm): a
// child, a man whose birthday is still to come this year (his result of last
// year is a report the year question is asked for), a person of 146 cm (not
// a whole number of inches).
void addFixture()
{
    registerPerson(QStringLiteral("13"), QStringLiteral("李四"), QStringLiteral("男"), 2016, 3, 1,
                   QStringLiteral("130.0"));
    registerPerson(QStringLiteral("14"), QStringLiteral("王五"), QStringLiteral("男"), 1985, 12, 31,
                   QStringLiteral("172.0"));
    registerPerson(QStringLiteral("16"), QStringLiteral("钱七"), QStringLiteral("女"), 1990, 5, 20,
                   QStringLiteral("146.0"));
    // 37 in its test year, 38 today: the year question's answer shows.
    storeMeasuredResult(QStringLiteral("20221110090000"), QStringLiteral("14"), QStringLiteral("王五"), 1985, 70, 170);
    storeMeasuredResult(QStringLiteral("20240601090000"), QStringLiteral("12"), QStringLiteral("张伟"), 1985, 72, 170);
    storeMeasuredResult(QStringLiteral("20220301090000"), QStringLiteral("13"), QStringLiteral("李四"), 2016, 25, 170);
}

// ------------------------------------------------------------ what the operator is asked

// Answers every box as the step draws it: the unsaved-work question (保存,
// 丢弃, 取消), the year question (是, 否); a delete is confirmed; any other
// box gets its default. Every box is recorded.
class OperatorNotifier : public Notifier
{
public:
    OperatorNotifier() { Notifier::setInstance(this); }
    ~OperatorNotifier() override { Notifier::setInstance(nullptr); }

    int show(QWidget *, const Message &m) override
    {
        shown << m;
        const bool yesNo = m.buttons == (QMessageBox::Yes | QMessageBox::No);
        if (m.buttons == (QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
            const QMessageBox::StandardButton choices[] = {QMessageBox::Save, QMessageBox::Discard,
                                                           QMessageBox::Cancel};
            const int answer = discardAll ? QMessageBox::Discard : choices[step ? step->below(3) : 0];
            unsavedAnswers << answer;
            return answer;
        }
        if (yesNo && m.kind == Notifier::Kind::Question) {
            const int answer = step && step->below(2) == 0 ? QMessageBox::Yes : QMessageBox::No;
            yearAnswers << answer;
            return answer;
        }
        if (yesNo)
            return QMessageBox::Yes; // a delete, confirmed
        if (!m.buttonTexts.isEmpty())
            return 0;
        return m.defaultButton != QMessageBox::NoButton ? int(m.defaultButton) : int(QMessageBox::Ok);
    }

    QStringList texts() const
    {
        QStringList t;
        for (const Message &m : shown)
            t << m.text;
        return t;
    }
    void clear()
    {
        shown.clear();
        unsavedAnswers.clear();
        yearAnswers.clear();
    }

    Step *step = nullptr;
    bool discardAll = false; // every question of typed work answered 丢弃
    QList<Message> shown;
    QList<int> unsavedAnswers;
    QList<int> yearAnswers;
};

// ------------------------------------------------------------ helpers

// Every Result row: TestID -> its columns.
QMap<QString, Row> resultRows()
{
    QMap<QString, Row> rows;
    for (const Row &row : storedRows())
        rows.insert(row.value(QStringLiteral("TestID")), row);
    return rows;
}

QModelIndex resultListRow(resultdlg *list, int row)
{
    const int column = records::testIdColumn(list->view());
    return list->model->index(row, column);
}

void clickIn(QTableView *view, const QModelIndex &index, bool twice = false)
{
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Page 1 of a PDF file as a grey picture.
QImage pdfPage(const QString &pdf, const QString &prefix)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!finishProcess(p, 60000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The mean difference of two pictures, grey, at the size of `a`.
double difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.scaled(a.size()).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row), *q = y.constScanLine(row);
        for (int column = 0; column < x.width(); ++column)
            sum += qAbs(int(p[column]) - int(q[column]));
    }
    return sum / (double(x.width()) * x.height());
}

// Where two grey pictures of one size differ clearly.
QRect differingBox(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height() && y < b.height(); ++y) {
        const uchar *p = a.constScanLine(y), *q = b.constScanLine(y);
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            if (qAbs(int(p[x]) - int(q[x])) > 64)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Where a grey picture holds anything darker than paper.
QRect inkBox(const QImage &grey)
{
    QRect box;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *p = grey.constScanLine(y);
        int first = -1, last = -1;
        for (int x = 0; x < grey.width(); ++x) {
            if (p[x] < 240) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            box |= QRect(first, y, last - first + 1, 1);
    }
    return box;
}

// A window painted whole, as the operator sees it once the window system
// shows it (a window painted before it is exposed paints nothing).
void paintAsShown(QWidget *window)
{
    if (!waitUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, kConnectMs))
        qWarning() << "the window was never shown:" << window->metaObject()->className();
    window->repaint();
}

QImage drawnReport(const QString &testID, const QString &ageMode)
{
    report::RenderRequest request = report::settingsRequest();
    request.testID = testID;
    request.ageMode = ageMode;
    return report::renderReport(request).image;
}

// ------------------------------------------------------------ another program

// The program's own wait for a lock (its setting `database/lockWaitMs`),
// kept short here so that a lock held past it costs little time.
constexpr int kLockWaitMs = 300;

// The SQLite handle of an open connection (Qt's driver runs on the SQLite
// this test links, as the program's lock wait makes sure).
sqlite3 *sqliteHandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Another program holding the database: a connection of its own, on a
// thread of its own, that takes the file with BEGIN EXCLUSIVE and lets go
// after `holdMs` (or when the object goes). The program's statements meet
// the lock meanwhile; nothing of the program's thread lets it go.
//
// It takes the file at once (the constructor returns once it holds it), or,
// made `armed`, once ask() is called: from inside one of the program's own
// statements (HoldTrigger), so that the program meets the lock in the
// middle of what it does. Asked while the program reads, it waits for that
// read to end as any other program would, and keeps every new read of the
// program out meanwhile (SQLite's pending lock).
class OtherProgram
{
public:
    OtherProgram(const QString &path, int holdMs, bool armed = false)
    {
        m_thread.reset(QThread::create([this, path, holdMs, armed] {
            const QString name = QStringLiteral("other-program");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                if (db.open()) {
                    // Its wait for the program's read, told as it starts.
                    if (sqlite3 *handle = sqliteHandleOf(db))
                        sqlite3_busy_handler(handle, &OtherProgram::onBusy, this);
                    if (armed)
                        m_go.acquire();
                    if (!m_cancelled) {
                        QSqlQuery begin(db);
                        m_holding = begin.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                        tellAsked();
                        m_taken.release();
                        if (m_holding) {
                            m_stop.tryAcquire(1, holdMs); // the other program's work
                            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                        }
                    }
                    db.close();
                }
                tellAsked();
                m_taken.release();
            }
            QSqlDatabase::removeDatabase(name);
            m_released = true;
        }));
        m_thread->start();
        if (!armed)
            m_taken.tryAcquire(1, 60000);
    }
    ~OtherProgram()
    {
        m_cancelled = true;
        m_go.release();
        m_stop.release();
        m_thread->wait(pacedMs(60000));
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // The other program asks for the database now; back once it holds it
    // or waits for it.
    void ask()
    {
        m_asked = true;
        m_go.release();
        m_askAnswered.tryAcquire(1, 30000);
    }
    // Lets go now (a hold that lasts until the operator is done).
    void finish() { m_stop.release(); }
    bool asked() const { return m_asked; }
    bool holding() const { return m_holding; }
    bool released() const { return m_released; }

private:
    void tellAsked()
    {
        if (!m_told.exchange(true))
            m_askAnswered.release();
    }
    // Waits for the program as SQLite's own busy timeout would (30 s).
    static int onBusy(void *context, int count)
    {
        auto *self = static_cast<OtherProgram *>(context);
        self->tellAsked();
        if (self->m_cancelled || count >= 6000)
            return 0;
        QThread::msleep(5);
        return 1;
    }

    std::unique_ptr<QThread> m_thread;
    QSemaphore m_taken, m_stop, m_go, m_askAnswered;
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_asked{false};
    std::atomic<bool> m_told{false};
};

// Asks an armed OtherProgram for the database inside the program's `n`-th
// statement from now on its own connection: SQLite calls back while each
// statement runs, and the count is the program's own (LockWait). So a hold
// starts at a point of a step the step's seed chooses, between two reads
// of one click or in the middle of a window's opening, and a replay starts
// it there again.
class HoldTrigger
{
public:
    HoldTrigger(OtherProgram *other, int n)
        : m_other(other)
        , m_at(storage::LockWait::instance().statementsStarted() + quint64(qMax(1, n)))
        , m_handle(sqliteHandleOf(QSqlDatabase::database()))
    {
        if (m_handle)
            sqlite3_progress_handler(m_handle, 1, &HoldTrigger::onProgress, this);
    }
    ~HoldTrigger()
    {
        if (m_handle)
            sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
    }
    HoldTrigger(const HoldTrigger &) = delete;
    HoldTrigger &operator=(const HoldTrigger &) = delete;

    bool usable() const { return m_handle != nullptr; }
    bool fired() const { return m_fired; }

private:
    static int onProgress(void *context)
    {
        auto *self = static_cast<HoldTrigger *>(context);
        if (!self->m_fired && storage::LockWait::instance().statementsStarted() >= self->m_at) {
            self->m_fired = true;
            self->m_other->ask();
        }
        return 0;
    }

    OtherProgram *m_other;
    quint64 m_at;
    sqlite3 *m_handle;
    bool m_fired = false;
};

// ------------------------------------------------------------ the window thread's time

// Where the window thread's time went: the wall, its own CPU time, and the
// time it stood ready to run while the scheduler ran others (the kernel's
// statistics of the thread, /proc/thread-self/schedstat). The time queued
// for a CPU is the machine's load, not the program's: what is left of the
// wall is the program's own (its work and its own waits, a lock wait
// included).
struct ThreadTime
{
    qint64 wallNs = 0;
    qint64 cpuNs = 0;
    qint64 queuedNs = -1; // not known: the kernel keeps no such statistics

    static ThreadTime now()
    {
        ThreadTime t;
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        t.wallNs = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        t.cpuNs = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
        static const QByteArray path =
            QByteArrayLiteral("/proc/self/task/") + QByteArray::number(qlonglong(::syscall(SYS_gettid)))
            + QByteArrayLiteral("/schedstat");
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            char text[128] = {};
            const ssize_t got = ::read(fd, text, sizeof text - 1);
            ::close(fd);
            const QList<QByteArray> fields = QByteArray(text, int(qMax<ssize_t>(got, 0))).split(' ');
            bool ok = false;
            const qint64 queued = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : 0;
            if (ok)
                t.queuedNs = queued;
        }
        return t;
    }
    qint64 wallMsSince(const ThreadTime &from) const { return (wallNs - from.wallNs) / 1000000; }
    qint64 cpuMsSince(const ThreadTime &from) const { return (cpuNs - from.cpuNs) / 1000000; }
    qint64 queuedMsSince(const ThreadTime &from) const
    {
        return queuedNs < 0 || from.queuedNs < 0 ? -1 : (queuedNs - from.queuedNs) / 1000000;
    }
    // The program's own part of the wall since `from`: all but the time
    // queued for a CPU; its CPU time alone where that is not known.
    qint64 ownMsSince(const ThreadTime &from) const
    {
        const qint64 queued = queuedMsSince(from);
        return queued < 0 ? cpuMsSince(from) : qMax<qint64>(0, wallMsSince(from) - queued);
    }
};

// ------------------------------------------------------------ paints

// A paint longer than a frame and a half.
constexpr qint64 kPaintMs = 25;
// The window thread's CPU in one paint beyond what any paint of the program
// takes.
constexpr qint64 kFrozenPaintMs = 250;

bool busyShape(Qt::CursorShape shape)
{
    return shape == Qt::WaitCursor || shape == Qt::BusyCursor;
}

// What the paints of the program came to. Each paint is timed from its
// start to its end (nested paints within the outermost one), by the wall
// and by the window thread's own time (ThreadTime). Kept, while watched:
// - a paint that ran a statement (a paint draws what was read);
// - a stretch of a paint without a sign of work on screen that is the
//   program's: longer than a frame and a half where a statement of the
//   paint met the lock (all but the time the thread stood queued for a
//   CPU), or longer than kFrozenPaintMs of the thread's CPU anyhow. A sign
//   counts from when the window shows it: the busy pointer, or the text of
//   the wait for the database in a window on screen. The program's own
//   wait before it tells of a lock is no sign: the stretch runs until the
//   text is on screen.
class PaintWatch
{
public:
    static PaintWatch &instance()
    {
        static PaintWatch watch;
        return watch;
    }
    // A sign of work the operator sees now.
    bool signOnScreen() const
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        if (cursor && busyShape(cursor->shape()))
            return true;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && busyShape(window->cursor().shape()))
                return true;
        }
        if (m_waitText.isEmpty())
            return false;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (showsWaitText(widget))
                return true;
        }
        return false;
    }
    void begin(QObject *painted)
    {
        if (depth++ == 0) {
            m_start = ThreadTime::now();
            m_signAt.reset();
            if (signOnScreen())
                m_signAt = m_start;
            m_waitedBefore = storage::LockWait::instance().underWay();
            m_statementsBefore = storage::LockWait::instance().statementsStarted();
            return;
        }
        // A paint inside the paint (a wait's pass) that puts a sign on screen.
        if (!m_signAt && ((painted->isWidgetType() && showsWaitText(static_cast<QWidget *>(painted))) || signOnScreen()))
            m_signAt = ThreadTime::now();
    }
    void end(QObject *painted)
    {
        if (--depth != 0)
            return;
        const ThreadTime now = ThreadTime::now();
        const QString name = QLatin1String(painted->metaObject()->className());
        const quint64 statements = storage::LockWait::instance().statementsStarted() - m_statementsBefore;
        if (watching && statements > 0 && statementPaints.size() < 20)
            statementPaints << QStringLiteral("%1 ran %2 in its paint").arg(name).arg(statements);
        // A statement of the paint waited through the program's wait.
        const bool metTheLock = !m_waitedBefore && storage::LockWait::instance().underWay();
        const ThreadTime &signless = m_signAt ? *m_signAt : now;
        const qint64 own = signless.ownMsSince(m_start);
        // A paint that waited for the lock waited by the program's choice:
        // all of its own time counts. Any other counts by the CPU it took
        // (a thread held up by the disk or by page faults on a loaded
        // machine is the machine's, like one queued for a CPU).
        const bool tooLong = (metTheLock && own > kPaintMs) || signless.cpuMsSince(m_start) > kFrozenPaintMs;
        if (watching && tooLong && unsignedPaints.size() < 20)
            unsignedPaints << QStringLiteral("%1 painted %2 ms, %3 ms of it without a sign on screen: the "
                                             "program's own %4 ms (%5 ms CPU, %6 ms queued for a CPU)%7")
                                  .arg(name)
                                  .arg(now.wallMsSince(m_start))
                                  .arg(signless.wallMsSince(m_start))
                                  .arg(own)
                                  .arg(signless.cpuMsSince(m_start))
                                  .arg(signless.queuedMsSince(m_start))
                                  .arg(metTheLock ? QStringLiteral(", a statement of it met the lock") : QString());
    }
    // The text the program shows while a statement waits (empty: no wait).
    void waitTold(const QString &text) { m_waitText = text; }

    bool watching = false;
    QStringList unsignedPaints;
    QStringList statementPaints;

private:
    bool showsWaitText(QWidget *widget) const
    {
        if (m_waitText.isEmpty() || !widget->isVisible() || !widget->window()->isVisible())
            return false;
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text() == m_waitText;
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            return line->text() == m_waitText;
        return false;
    }

    int depth = 0;
    ThreadTime m_start;
    std::optional<ThreadTime> m_signAt; // when a sign was first on screen in the paint under way
    bool m_waitedBefore = false;        // a statement had waited before the paint began
    quint64 m_statementsBefore = 0;
    QString m_waitText;
};

class WatchedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        PaintWatch::instance().begin(receiver);
        const bool done = QApplication::notify(receiver, event);
        PaintWatch::instance().end(receiver);
        return done;
    }
};

// ------------------------------------------------------------ what is stored

// The tables the program keeps, with what a step must say it saves to
// change them.
const QVector<QPair<const char *, unsigned>> &keptTables()
{
    static const QVector<QPair<const char *, unsigned>> tables{
        {"Person", PersonTable},  {"Result", ResultTable},     {"Unit", SettingsTables},
        {"IP", SettingsTables},   {"Report", SettingsTables},  {"language", SettingsTables},
        {"DB", SettingsTables},   {"FTP", SettingsTables},     {"httpBCA", SettingsTables},
        {"Print", PrintTable},    {"RemotedbP", MappingTables}, {"RemotedbR", MappingTables},
        {"food", FoodTable},
    };
    return tables;
}

// One table as stored: its column names, then a line per row (in the order
// of its rows), each cell "NULL" or its text in quotes.
using Table = QStringList;
using Tables = QMap<QString, Table>;

Table storedTable(const QString &table)
{
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
        return {QStringLiteral("<not read: %1>").arg(q.lastError().text())};
    Table rows;
    QStringList names;
    for (int i = 0; i < q.record().count(); ++i)
        names << q.record().fieldName(i);
    rows << names.join(QLatin1Char('|'));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < names.size(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : QLatin1Char('"') + q.value(i).toString() + QLatin1Char('"'));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

Tables storedTables()
{
    Tables all;
    for (const auto &t : keptTables())
        all.insert(QLatin1String(t.first), storedTable(QLatin1String(t.first)));
    return all;
}

// The cells of `table` that differ between two readings of it, as
// "row N column: before -> after" (rows added or gone as one line each).
QStringList changedCells(const Table &before, const Table &after)
{
    QStringList changes;
    const QStringList names = after.value(0).split(QLatin1Char('|'));
    for (int row = 1; row < qMax(before.size(), after.size()); ++row) {
        if (row >= before.size()) {
            changes << QStringLiteral("row %1 added").arg(row - 1);
            continue;
        }
        if (row >= after.size()) {
            changes << QStringLiteral("row %1 gone").arg(row - 1);
            continue;
        }
        if (before.at(row) == after.at(row))
            continue;
        const QStringList a = before.at(row).split(QLatin1Char('|')), b = after.at(row).split(QLatin1Char('|'));
        for (int c = 0; c < qMax(a.size(), b.size()); ++c) {
            if (a.value(c) != b.value(c))
                changes << QStringLiteral("row %1 %2: %3 -> %4").arg(row - 1).arg(names.value(c), a.value(c), b.value(c));
        }
    }
    return changes;
}

QString firstRowValue(const QString &table, const QString &column, bool *ok)
{
    const QSqlRecord row = settingstables::readRow(table, 0, nullptr);
    *ok = !row.isEmpty();
    return row.value(column).toString();
}

// The first row of `table` as the shipped database has it: a database
// made in memory from the program's own schema script.
QSqlRecord shippedRow(const QString &table)
{
    static QHash<QString, QSqlRecord> rows;
    if (!rows.contains(table)) {
        const QString name = QStringLiteral("shipped-database");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QString error;
            if (db.open() && localdb::createSchema(db, &error)) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(table)) && q.next())
                    rows.insert(table, q.record());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    return rows.value(table);
}

// A value the program holds in force, beside where it is stored: the first
// row's `column` of `table`, or the part of it `part` takes.
struct InForce
{
    const char *name;
    std::function<QString()> inForce;
    const char *table;
    const char *column;
    std::function<QString(const QString &)> part;

    QString stored(bool *ok) const
    {
        return part(firstRowValue(QLatin1String(table), QLatin1String(column), ok));
    }
    QString shipped() const { return part(shippedRow(QLatin1String(table)).value(QLatin1String(column)).toString()); }
};

const QVector<InForce> &valuesInForce()
{
    const auto whole = [](const QString &value) { return value; };
    static const QVector<InForce> values{
        {"度量衡", [] { return global::measure; }, "Unit", "measure", whole},
        {"语言", [] { return global::language; }, "language", "xuanze", whole},
        {"操作医师", [] { return global::doctor; }, "Unit", "Doctor", whole},
        {"报告纸", [] { return global::presetSheet; }, "Report", "Selected", whole},
        {"结果上传地址", [] { return global::ServerAddress; }, "Unit", "ServerAddress",
         [](const QString &value) { return settingstables::splitServerAddress(value).server; }},
        {"人员查询地址", [] { return global::PersonAddress; }, "Unit", "ServerAddress",
         [](const QString &value) { return settingstables::splitServerAddress(value).person; }},
        {"报告上传地址", [] { return global::ReportAddress; }, "Unit", "ServerAddress",
         [](const QString &value) { return settingstables::splitServerAddress(value).report; }},
        {"远程数据库名", [] { return global::DBname; }, "DB", "DBname", whole},
        {"远程数据库服务器", [] { return global::DBserver; }, "DB", "DBserver", whole},
        {"远程数据库类型", [] { return global::DBtype; }, "DB", "DBtype", whole},
        {"远程数据库账号", [] { return global::DBaccount; }, "DB", "DBaccount", whole},
        {"远程数据库上传", [] { return QString::number(global::DBmode); }, "DB", "DBmode",
         [](const QString &value) { return QString::number(value.toInt()); }},
        {"FTP服务器", [] { return global::FTPserverIP; }, "FTP", "FTPserverIP", whole},
        {"FTP端口", [] { return global::FTPport; }, "FTP", "FTPport", whole},
        {"FTP账号", [] { return global::FTPuser; }, "FTP", "FTPuser", whole},
        {"FTP上传", [] { return QString::number(global::FTPmode); }, "FTP", "FTPmode",
         [](const QString &value) { return QString::number(value.toInt()); }},
    };
    return values;
}

// What the operator is told when another program holds the database.
bool saysBusy(const QString &text)
{
    return text.contains(storage::failureReason(QStringLiteral("database is locked")))
           || text.contains(QStringLiteral("database is locked"));
}

// ------------------------------------------------------------ one sequence

// What a step "another program holds the database" draws: how long the
// other program holds it (within the program's wait, past it, or until the
// step is done) and where it takes it: just before the next step that can run under it, or inside
// that step, at the program's n-th statement of it (1 to kHoldStatements,
// as many as opening a window and reading what it shows takes; a step that
// runs fewer goes without).
struct HoldPlan
{
    bool past = false;
    int ms = 0;
    int atStatement = 0; // 0: before the step
    // Past the wait, and on until the operator has done the step (or waits
    // for the other program in it): whatever the pace of the machine, every
    // statement of the step after the hold began meets it.
    bool untilDone = false;
};

constexpr int kHoldStatements = 16;

HoldPlan planHold(Step &step)
{
    HoldPlan plan;
    plan.past = step.below(2) == 0;
    plan.ms = plan.past ? kLockWaitMs + 150 + step.below(3 * kLockWaitMs) : 40 + step.below(kLockWaitMs / 2);
    plan.atStatement = step.below(2) == 0 ? 0 : 1 + step.below(kHoldStatements);
    plan.untilDone = plan.past && step.below(4) == 0;
    return plan;
}

// How long the other program may take to let go once asked: its hold, and
// its own wait for a read of the program it met (30 s), on a loaded machine.
constexpr int kHoldEndMs = 60000;

// The operator at work: one window, one fake, one database, the steps run
// one after the other with the promises checked after each. `failure` is
// the first promise broken (empty: none), `failedAt` its step.
class Operator
{
public:
    Operator(const FakeSetup &setup, Deck deck, const QString &pictures, const QString &folder,
             std::function<void(const FakeInstrument &)> follow)
        : m_setup(setup)
        , m_deck(deck)
        , m_pictures(pictures)
        , m_folder(folder)
        , m_follow(std::move(follow))
    {
    }

    bool start();
    void run(const QVector<quint32> &seeds);
    void stop();

    QString failure;
    int failedAt = -1;
    QStringList trail; // what each step did
    // Called as each step starts (its index), before anything of it runs.
    std::function<void(int)> stepStarted;

private:
    void runStep(Step &step);
    // The window and its link, as the program starts them.
    bool startWindow();
    // What a step checks of the database once the other program let go.
    void afterwards(std::function<void()> check) { m_afterwards << std::move(check); }
    // Another program holds the database from now on, when the step before
    // asked for it; waits for it to let go and for the program to be done
    // with its wait.
    void startHold(const HoldPlan &plan);
    void endHold();
    // The operator waits until the other program let go; a hold not asked
    // for yet is called off.
    void letGo();
    // The promises that hold after every step.
    void promiseAlive(const Step &step);
    void promisePaintsSigned(const Step &step);
    void promiseStoredOnlySaved(const Step &step);
    void promiseInForceIsStored(const Step &step);
    void promiseBoxesAgree(const Step &step);
    void fail(const QString &text)
    {
        if (failure.isEmpty())
            failure = text;
    }
    void checkAfterStep(const Step &step, const QString &focusBefore, const QSet<QString> &focusAllowed,
                        int rowsBefore, bool deletes);
    bool connectFake();
    bool standbyShown() const { return m_window->bcaStateEdit->text().startsWith(kStandbyWithout); }
    // Whether the panel shows the register's row of the person in focus,
    // as the operator reads it.
    bool panelEqualsRegister() const;
    // Closes `dialog` as Escape does; where the operator's answer kept it
    // open (取消 to a question), the work is thrown away.
    void forceClose(QDialog *dialog);
    template <typename Dialog> void inDialog(const std::function<void(Dialog *)> &act, const std::function<void()> &open);
    void answeredYear(const QString &testID, int before);

    // The steps.
    void clickPerson(Step &step);
    void addPerson(Step &step, bool duplicate);
    void editAndSave(Step &step);
    void editWithoutSaving(Step &step);
    void search(Step &step, bool empty);
    void personRegister(Step &step, bool deleteOne);
    void dataList(Step &step, int what);
    void viewReport();
    void printReport(Step &step);
    void dietDiagnosis(Step &step);
    void switchSetting(Step &step, bool units);
    // 开始主控测试; `whileMeasuring` runs once the instrument weighs or
    // measures.
    void pcTest(const std::function<void()> &whileMeasuring = {});
    void pcTestLookingAround(Step &step);
    void instrumentTest();
    void batch();
    void holdDatabase(Step &step);
    void dataListScroll(Step &step);
    void settings(Step &step);
    void dietDefaultDiagnosis(Step &step);
    void fitnessAdvice();
    void printPositions(Step &step);
    void mappings(Step &step);
    void doctor(Step &step);
    void switchUnitsTyped(Step &step);
    void foodListClickTyped(Step &step);
    void restart(Step &step);
    void startHeldThenPcTest(Step &step);
    // Closes the program as the operator does (the doctor's name typed
    // first, maybe): false where the operator stayed.
    bool closeProgram(Step &step, bool mayTypeDoctor);
    // Starts the program again as it starts: its settings read, then the
    // window connected to the instrument.
    void startProgram();
    void viewReportShown(reportdlg *report);

    const FakeSetup &m_setup;
    Deck m_deck;
    QString m_pictures, m_folder;
    std::function<void(const FakeInstrument &)> m_follow;
    std::unique_ptr<OperatorNotifier> m_notifier;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeInstrument> m_fake;
    QHash<QString, QString> m_answers; // TestID -> the age mode answered
    QHash<QString, int> m_asked;       // TestID -> year questions asked
    QSet<QString> m_storedAnnounced;   // every TestID announced stored
    QSet<QString> *m_allowed = nullptr; // where the focus may be after the step
    int m_added = 0;                   // persons added so far
    int m_prints = 0;
    bool m_typed = false;              // the panel holds a name typed and not saved
    QString m_fakePath;                // the fake's serial line
    std::optional<HoldPlan> m_pendingHold; // the next step that can runs while another program holds
    bool m_holdPast = false;           // the hold of this step lasts longer than the program waits
    std::unique_ptr<OtherProgram> m_other;
    std::unique_ptr<HoldTrigger> m_trigger; // asks m_other inside the step
    bool m_holdUntilDone = false;      // m_other lets go once the step is done
    QList<std::function<void()>> m_afterwards;
    Tables m_tablesBefore;             // as stored before the step
    QMap<QString, Row> m_rowsBefore;
    bool m_defaultsTold = false;       // since its start the program said it uses its defaults
    bool m_doctorTyped = false;        // 操作医师 typed and not confirmed
    std::optional<HoldPlan> m_holdOnScroll; // the hold starts once the data list is open
    QString m_doctorSaved;             // the doctor 确定 was last pressed for
    QObject m_context;                 // what the step's connections live with
};

// Many results, as a site has after a while: the data list reads them in
// pages as it scrolls.
void addManyResults(int count)
{
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    for (int i = 0; i < count; ++i) {
        storage::ResultValues r;
        r.TestID = QDateTime(QDate(2023, 1, 1), QTime(8, 0)).addSecs(i * 3600).toString(QStringLiteral("yyyyMMddHHmmss"));
        r.UID = QStringLiteral("16");
        r.Name = QStringLiteral("钱七");
        r.Sex = QStringLiteral("女");
        r.BirthYear = 1990;
        r.Height = 146;
        r.Weight = 50 + i % 20;
        r.PBF = 25;
        r.BMR = 1100;
        r.Score = 75;
        r.Diagnosis = QStringLiteral("diagnosis of ") + r.TestID;
        r.TestDate = r.TestID.left(4) + QLatin1Char('-') + r.TestID.mid(4, 2) + QLatin1Char('-') + r.TestID.mid(6, 2);
        QString error;
        QVERIFY2(storage::ResultTable().insertWithin(r, QString(), &error), qPrintable(error));
    }
    QVERIFY(db.commit());
}

bool Operator::start()
{
    if (m_deck != Deck::Classic) {
        // The program's wait for a lock, as its settings file sets it, and
        // the database opened with it as the program's start does.
        {
            QSettings ini(QStringLiteral("./software.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("database/lockWaitMs"), kLockWaitMs);
        }
        closeDefaultDatabase();
        if (!localdb::openDefault(localdb::fileName(), localdb::readLockWait(QStringLiteral("./software.ini"))).ok) {
            fail(QStringLiteral("the database did not open again"));
            return false;
        }
    }
    addFixture();
    if (QTest::currentTestFailed())
        return false;
    m_notifier = std::make_unique<OperatorNotifier>();
    if (m_deck != Deck::Classic) {
        addManyResults(800);
        if (QTest::currentTestFailed())
            return false;
        // The site's addresses, stored through the settings window (on
        // loopback, where nothing answers), and the doctor.
        connectconfig site;
        site.serverAddressEdit->setText(QStringLiteral("http://127.0.0.1:9/results"));
        site.personAddressEdit->setText(QStringLiteral("http://127.0.0.1:9/persons"));
        site.reportAddressEdit->setText(QStringLiteral("http://127.0.0.1:9/reports"));
        site.httpSaveButton->click();
        bool ok = false;
        if (firstRowValue(QStringLiteral("Unit"), QStringLiteral("ServerAddress"), &ok).isEmpty())
            fail(QStringLiteral("the site's addresses were not stored: ") + m_notifier->texts().join(QLatin1Char('|')));
        // The text the program shows while it waits for the database: a
        // sign where a window shows it.
        QObject::connect(&storage::LockWait::instance(), &storage::LockWait::waiting, &m_context,
                         [](const QString &text) { PaintWatch::instance().waitTold(text); });
        QObject::connect(&storage::LockWait::instance(), &storage::LockWait::waitOver, &m_context,
                         [] { PaintWatch::instance().waitTold(QString()); });
        m_notifier->clear();
    }
    m_fake = std::make_unique<FakeInstrument>();
    setUpFake(*m_fake, 3);
    m_follow(*m_fake);
    if (m_setup.configure)
        m_setup.configure(*m_fake);
    startFakeLink(*m_fake, m_setup.serial, &m_fakePath);
    if (QTest::currentTestFailed())
        return false;
    // Every paint of the program is judged from here on (full and locks decks).
    PaintWatch::instance().watching = m_deck != Deck::Classic;
    return startWindow();
}

bool Operator::startWindow()
{
    m_window = std::make_unique<MainWindow>();
    linkpace::apply(m_window->station().linkSettings());
    // The window read the instrument's address and line from the settings:
    // the fake's, as the operator set them.
    setLinkSettings(m_setup.serial, m_fakePath, m_pictures);
    if (!m_setup.serial)
        global::deviceIP = m_fake->tcpAddress().toString();
    m_window->adviceFolder = QDir(m_folder).filePath(QStringLiteral("advice/"));
    QDir().mkpath(m_window->adviceFolder);
    QObject::connect(m_window.get(), &MainWindow::testDataStored, [this](const QString &testID, bool stored) {
        if (!stored)
            return;
        if (m_storedAnnounced.contains(testID))
            fail(QStringLiteral("result %1 announced stored twice").arg(testID));
        m_storedAnnounced << testID;
    });
    if (m_deck != Deck::Classic)
        m_window->show(); // painted, as the operator sees it
    return connectFake();
}

bool Operator::connectFake()
{
    m_window->connectButton->click();
    if (!waitUntil([&] { return m_window->bcaStateEdit->text() == kStandby; }, kConnectMs)) {
        fail(QStringLiteral("the instrument's standby did not show: ") + m_window->bcaStateEdit->text());
        return false;
    }
    return true;
}

void Operator::stop()
{
    m_trigger.reset();
    m_other.reset();
    if (m_window) {
        m_window->disconnectButton->click();
        m_window.reset();
    }
    m_fake.reset();
    m_notifier.reset();
}

void Operator::run(const QVector<quint32> &seeds)
{
    for (int i = 0; i < seeds.size() && failure.isEmpty(); ++i) {
        Step step(seeds.at(i), m_deck);
        if (stepStarted)
            stepStarted(i);
        trail << QStringLiteral("%1. %2 (%3)").arg(i + 1).arg(QString::fromUtf8(actionName(step.action))).arg(step.seed);
        m_notifier->clear();
        m_notifier->step = &step;
        const QString focusBefore = global::personInFocus().uid();
        m_rowsBefore = resultRows();
        const int rowsBefore = m_rowsBefore.size();
        if (m_deck != Deck::Classic)
            m_tablesBefore = storedTables();
        QSet<QString> allowed{focusBefore};
        const bool deletes = step.action == Action::PersonRegisterDelete || step.action == Action::DataListDelete;
        m_allowed = &allowed;
        m_afterwards.clear();
        PaintWatch::instance().unsignedPaints.clear();
        PaintWatch::instance().statementPaints.clear();
        const quint64 statementsBefore = storage::LockWait::instance().statementsStarted();
        if (m_pendingHold && stepKind(step.action).underHold) {
            const HoldPlan plan = *m_pendingHold;
            m_pendingHold.reset();
            m_holdPast = plan.past;
            trail.last() += QStringLiteral(", the database held %1 (%2 the wait)%3")
                                .arg(plan.untilDone ? QStringLiteral("until the step is done")
                                                    : QStringLiteral("%1 ms").arg(plan.ms))
                                .arg(plan.past ? QStringLiteral("past") : QStringLiteral("within"))
                                .arg(plan.atStatement > 0
                                         ? QStringLiteral(" from the step's statement %1").arg(plan.atStatement)
                                         : QString());
            // The data list is scrolled under a hold that comes before the
            // step once it is open and read (a list read under a lock says
            // so and shows nothing).
            if (step.action == Action::DataListScroll && plan.atStatement == 0)
                m_holdOnScroll = plan;
            else
                startHold(plan);
        }
        runStep(step);
        m_holdOnScroll.reset();
        endHold();
        if (m_deck != Deck::Classic)
            trail.last() += QStringLiteral(", %1 statements")
                                .arg(storage::LockWait::instance().statementsStarted() - statementsBefore);
        m_allowed = nullptr;
        // What the step came to: the person in focus and what was said.
        trail.last() += QStringLiteral(" -> focus \"%1\"%2").arg(global::personInFocus().uid(),
            m_notifier->shown.isEmpty() ? QString() : QStringLiteral(", said: ") + m_notifier->texts().join(QLatin1Char('|')).left(160));
        if (!m_window) {
            fail(QStringLiteral("the program did not start again"));
        } else {
            promiseAlive(step);
            for (const auto &check : m_afterwards)
                check();
            checkAfterStep(step, focusBefore, allowed, rowsBefore, deletes);
            if (m_deck != Deck::Classic) {
                promisePaintsSigned(step);
                promiseStoredOnlySaved(step);
                promiseInForceIsStored(step);
                promiseBoxesAgree(step);
            }
        }
        m_notifier->step = nullptr;
        if (!failure.isEmpty())
            failedAt = i;
    }
}

void Operator::startHold(const HoldPlan &plan)
{
    const bool inside = plan.atStatement > 0;
    m_holdUntilDone = plan.untilDone;
    m_other = std::make_unique<OtherProgram>(localdb::fileName(), plan.untilDone ? kHoldEndMs : plan.ms, inside);
    if (inside) {
        m_trigger = std::make_unique<HoldTrigger>(m_other.get(), plan.atStatement);
        if (!m_trigger->usable())
            fail(QStringLiteral("the program's connection gives no SQLite handle to take the database at"));
        return;
    }
    if (!m_other->holding())
        fail(QStringLiteral("the other program could not take the database"));
}

void Operator::letGo()
{
    if (!m_other)
        return;
    if (m_trigger && !m_trigger->fired()) {
        // Not asked for yet: nothing is held from here on.
        m_trigger.reset();
        m_other.reset();
        trail.last() += QStringLiteral(", the hold called off before the program's statement");
        return;
    }
    m_trigger.reset();
    if (m_holdUntilDone)
        m_other->finish();
    if (!waitUntil([&] { return m_other->released(); }, kHoldEndMs))
        fail(QStringLiteral("the other program did not let go"));
    // The program's own wait ends once it is back in its event loop.
    waitUntil([] { return !storage::LockWait::instance().underWay(); }, kConnectMs);
}

void Operator::endHold()
{
    if (!m_other)
        return;
    const bool asked = m_other->asked() || !m_trigger;
    m_trigger.reset(); // no later statement asks
    if (!asked) {
        trail.last() += QStringLiteral(", the step ended before the program's statement the hold waited for");
        m_other.reset();
        return;
    }
    if (m_holdUntilDone)
        m_other->finish();
    if (!waitUntil([&] { return m_other->released(); }, kHoldEndMs))
        fail(QStringLiteral("the other program did not let go"));
    else if (!m_other->holding())
        // Asked inside the step, it waited 30 s for a read of the program.
        fail(QStringLiteral("another program that asked for the database could not take it in 30 s: the program "
                            "kept a read open"));
    m_other.reset();
    // The program's own wait ends once it is back in its event loop; what
    // it kept for then (a list's rows read again) runs.
    waitUntil([] { return !storage::LockWait::instance().underWay(); }, kConnectMs);
    QCoreApplication::processEvents();
}

bool Operator::panelEqualsRegister() const
{
    const MainWindow &w = *m_window;
    const std::optional<storage::PersonRecord> p = storage::PersonTable().find(w.uidEdit->text());
    if (!p)
        return false;
    const double h = p->height.toDouble();
    QString shownHeight = QString::number(h, 'f', 1);
    QString shownInches;
    if (global::measure != QLatin1String("SI")) {
        const long inches = std::lround(h / 2.54);
        shownHeight = QString::number(inches / 12);
        shownInches = QString::number(inches % 12);
    }
    const bool male = p->sex == QStringLiteral("男");
    return w.nameEdit->text() == p->name && w.birthYearSpin->value() == p->birthYear.toInt()
           && w.heightEdit->text() == shownHeight && (shownInches.isEmpty() || w.inchEdit->text() == shownInches)
           && w.sexCombo->currentIndex() == (male ? 1 : 2);
}

template <typename Dialog>
void Operator::inDialog(const std::function<void(Dialog *)> &act, const std::function<void()> &open)
{
    bool opened = false;
    const QMetaObject::Connection c =
        QObject::connect(m_window.get(), &MainWindow::dialogOpened, [&](QDialog *dialog) {
            opened = true;
            QTimer::singleShot(0, dialog, [this, dialog, act] {
                if (auto *d = qobject_cast<Dialog *>(dialog))
                    act(d);
                forceClose(dialog);
            });
        });
    open();
    QObject::disconnect(c);
    Q_UNUSED(opened)
}

void Operator::forceClose(QDialog *dialog)
{
    if (dialog->isVisible())
        dialog->reject();
    if (dialog->isVisible()) {
        m_notifier->discardAll = true;
        dialog->reject();
        m_notifier->discardAll = false;
    }
    if (dialog->isVisible())
        dialog->done(QDialog::Rejected);
}

void Operator::runStep(Step &step)
{
    MainWindow &w = *m_window;
    switch (step.action) {
    case Action::ClickPerson: return clickPerson(step);
    case Action::AddPerson: return addPerson(step, false);
    case Action::AddDuplicateThenCancel: return addPerson(step, true);
    case Action::EditAndSave: return editAndSave(step);
    case Action::EditWithoutSaving: return editWithoutSaving(step);
    case Action::SearchEmpty: return search(step, true);
    case Action::SearchOther: return search(step, false);
    case Action::PersonRegisterClosed: return personRegister(step, false);
    case Action::PersonRegisterDelete: return personRegister(step, true);
    case Action::DataListView: return dataList(step, 0);
    case Action::DataListDoubleClick: return dataList(step, 1);
    case Action::DataListDelete: return dataList(step, 2);
    case Action::BatchPrint: return dataList(step, 3);
    case Action::PersonData:
        inDialog<resultdlg>([](resultdlg *) {}, [&] { w.personDataButton->click(); });
        return;
    case Action::ViewReport: return viewReport();
    case Action::PrintReport: return printReport(step);
    case Action::Advice:
        inDialog<QDialog>([](QDialog *) {}, [&] { w.nutritionAction->trigger(); });
        return;
    case Action::DietDiagnosis: return dietDiagnosis(step);
    case Action::SwitchUnits: return switchSetting(step, true);
    case Action::SwitchLanguage: return switchSetting(step, false);
    case Action::PcTest: return pcTest();
    case Action::InstrumentTest: return instrumentTest();
    case Action::Batch: return batch();
    case Action::HoldDatabase: return holdDatabase(step);
    case Action::DataListScroll: return dataListScroll(step);
    case Action::Settings: return settings(step);
    case Action::DietDefaultDiagnosis: return dietDefaultDiagnosis(step);
    case Action::FitnessAdvice: return fitnessAdvice();
    case Action::PrintPositions: return printPositions(step);
    case Action::Mappings: return mappings(step);
    case Action::Doctor: return doctor(step);
    case Action::SwitchUnitsTyped: return switchUnitsTyped(step);
    case Action::FoodListClickTyped: return foodListClickTyped(step);
    case Action::Restart: return restart(step);
    case Action::StartHeldPcTest: return startHeldThenPcTest(step);
    case Action::PcTestLookingAround: return pcTestLookingAround(step);
    }
}

void Operator::clickPerson(Step &step)
{
    MainWindow &w = *m_window;
    const int rows = w.personModel->rowCount();
    if (rows == 0 || w.newFlag == 2)
        return;
    const QModelIndex index = w.personModel->index(step.below(rows), 2);
    const QString uid = index.data().toString();
    const QString before = global::personInFocus().uid();
    const bool typed = m_typed && w.uidEdit->text() != uid;
    const bool nothingTyped = !m_typed && w.newFlag == 0;
    m_allowed->insert(uid);
    clickIn(w.personView, index);
    if (m_deck != Deck::Classic && nothingTyped && !m_notifier->unsavedAnswers.isEmpty())
        fail(QStringLiteral("a click on person %1 asked about typed work, nothing was typed: %2")
                 .arg(uid, m_notifier->texts().join(QLatin1Char('|'))));
    // The typed work went to the register or was thrown away, with the
    // operator's word, or the panel shows another person now.
    // (A save refused, with the reason, keeps it on the panel.)
    const bool refused = saysBusy(m_notifier->texts().join(QLatin1Char('|')));
    if ((global::personInFocus().uid() == uid && uid != before)
        || (m_notifier->unsavedAnswers.contains(QMessageBox::Save) && !refused)
        || m_notifier->unsavedAnswers.contains(QMessageBox::Discard))
        m_typed = false;
    // Typed work goes only with the operator's word.
    if (typed && global::personInFocus().uid() == uid && !m_notifier->unsavedAnswers.contains(QMessageBox::Save)
        && !m_notifier->unsavedAnswers.contains(QMessageBox::Discard))
        fail(QStringLiteral("a click on person %1 dropped the name typed on the panel without a question").arg(uid));
}

void Operator::addPerson(Step &step, bool duplicate)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    if (w.newFlag == 0)
        w.addPersonButton->click();
    if (w.newFlag != 1)
        return; // kept the typed work: the operator cancelled
    m_typed = false;
    QString uid = QString::number(9000 + ++m_added); // numeric: the fake takes no other on the serial line
    if (duplicate) {
        const std::optional<QVector<storage::PersonRecord>> all = storage::PersonTable().all();
        if (all && !all->isEmpty())
            uid = all->at(step.below(all->size())).uid;
    }
    w.uidEdit->setText(uid);
    w.nameEdit->setText(QStringLiteral("新人%1").arg(step.below(1000)));
    w.sexCombo->setCurrentIndex(1 + step.below(2));
    w.birthYearSpin->setValue(1950 + step.below(50));
    w.birthMonthSpin->setValue(1 + step.below(12));
    w.birthDaySpin->setValue(1 + step.below(28));
    const double cm = 150.0 + step.below(400) / 10.0;
    if (global::measure == QLatin1String("SI")) {
        w.heightEdit->setText(QString::number(cm, 'f', 1));
    } else {
        const long inches = std::lround(cm / 2.54);
        w.heightEdit->setText(QString::number(inches / 12));
        w.inchEdit->setText(QString::number(inches % 12));
    }
    w.savePersonButton->click();
    if (!duplicate && m_other && m_holdPast && saysBusy(m_notifier->texts().join(QLatin1Char('|')))) {
        // Refused with the reason (the form stays), or stored and what came
        // after it not read, said so: the person added is in focus then,
        // and registered.
        m_allowed->insert(uid);
        afterwards([this, uid] {
            if (global::personInFocus().uid() == uid && !storage::PersonTable().find(uid))
                fail(QStringLiteral("person %1 is in focus after a refused add, and not registered").arg(uid));
        });
        return;
    }
    if (!duplicate) {
        m_allowed->insert(uid);
        if (global::personInFocus().uid() != uid)
            fail(QStringLiteral("the person added (%1) is not in focus: %2 (%3)")
                     .arg(uid, global::personInFocus().uid(), m_notifier->texts().join(QLatin1Char('|'))));
        return;
    }
    if (!m_notifier->texts().contains(QStringLiteral("用户编号重复!请更换编号")))
        fail(QStringLiteral("a taken number was not refused: ") + m_notifier->texts().join(QLatin1Char('|')));
    w.addPersonButton->click(); // 取消添加
}

void Operator::editAndSave(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag != 0 || !global::personInFocus().any())
        return;
    switch (step.below(3)) {
    case 0: w.nameEdit->setText(w.nameEdit->text().left(8) + QString::number(step.below(10))); break;
    case 1: w.birthYearSpin->setValue(1950 + step.below(50)); break;
    default:
        if (global::measure == QLatin1String("SI")) {
            w.heightEdit->setText(QString::number(150.0 + step.below(400) / 10.0, 'f', 1));
        } else {
            w.heightEdit->setText(QString::number(5));
            w.inchEdit->setText(QString::number(step.below(12)));
        }
        break;
    }
    const QString uid = global::personInFocus().uid();
    w.savePersonButton->click();
    m_typed = false;
    // Refused while another program holds the database past the wait, with
    // the reason: the typed work stays on the panel.
    if (m_other && m_holdPast && saysBusy(m_notifier->texts().join(QLatin1Char('|')))) {
        m_typed = true;
        return;
    }
    // A registered person's valid fields are saved, whatever the list shows.
    if (!m_notifier->texts().contains(QStringLiteral("数据已更新!")))
        fail(QStringLiteral("saving person %1 was refused: %2").arg(uid, m_notifier->texts().join(QLatin1Char('|'))));
}

void Operator::editWithoutSaving(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag != 0 || !global::personInFocus().any())
        return;
    QTest::keyClicks(w.nameEdit, QStringLiteral("x%1").arg(step.below(10)));
    m_typed = true;
}

void Operator::search(Step &step, bool empty)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    w.searchEdit->clear();
    if (!empty) {
        const std::optional<QVector<storage::PersonRecord>> all = storage::PersonTable().all();
        if (all && !all->isEmpty())
            w.searchEdit->setText(all->at(step.below(all->size())).uid);
    }
    w.searchButton->click();
}

void Operator::personRegister(Step &step, bool deleteOne)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    if (!deleteOne) {
        inDialog<userdlg>([](userdlg *) {}, [&] { w.usersAction->trigger(); });
        return;
    }
    const std::optional<int> persons = storage::PersonTable().count();
    if (!persons || *persons <= 2)
        return;
    const QString before = global::personInFocus().uid();
    QString deleted;
    const bool focusOne = step.below(2) == 0;
    inDialog<userdlg>(
        [&](userdlg *dialog) {
            const int rows = dialog->personModel->rowCount();
            int row = step.below(rows);
            for (int r = 0; focusOne && r < rows; ++r) {
                if (dialog->personModel->index(r, 2).data().toString() == global::personInFocus().uid())
                    row = r;
            }
            const QModelIndex index = dialog->personModel->index(row, 2);
            deleted = index.data().toString();
            clickIn(dialog->tableView, index);
            dialog->deleteButton->click();
        },
        [&] { w.usersAction->trigger(); });
    if (!deleted.isEmpty() && deleted == before) {
        // The person in focus is gone: nobody is in focus.
        m_allowed->clear();
        m_allowed->insert(QString());
        m_typed = false;
    }
}

void Operator::answeredYear(const QString &testID, int before)
{
    if (testID.isEmpty())
        return;
    const int asked = m_notifier->yearAnswers.size() - before;
    if (asked <= 0)
        return;
    m_asked[testID] += asked;
    m_answers[testID] = m_notifier->yearAnswers.last() == QMessageBox::Yes ? QStringLiteral("current")
                                                                           : QStringLiteral("record");
}

void Operator::dataList(Step &step, int what)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    inDialog<resultdlg>(
        [&](resultdlg *list) {
            const int rows = list->model->rowCount();
            if (rows == 0)
                return;
            const QModelIndex index = resultListRow(list, step.below(rows));
            const QString testID = index.data().toString();
            switch (what) {
            case 0: {
                clickIn(list->tableView, index);
                const bool full = m_deck != Deck::Classic;
                const QMetaObject::Connection c = QObject::connect(list, &resultdlg::reportOpened, [full](QDialog *r) {
                    QTimer::singleShot(0, r, [r, full] {
                        if (full)
                            paintAsShown(r); // the sheet as the operator sees it
                        r->reject();
                    });
                });
                const int before = m_notifier->yearAnswers.size();
                list->reportButton->click();
                QObject::disconnect(c);
                answeredYear(testID, before);
                break;
            }
            case 1: clickIn(list->tableView, index, true); break;
            case 2:
                if (rows > 1) {
                    clickIn(list->tableView, index);
                    list->deleteButton->click();
                }
                break;
            default: {
                clickIn(list->tableView, index);
                PdfPrinterProvider printers(QDir(m_folder).filePath(QStringLiteral("batch%1.pdf").arg(++m_prints)));
                PrinterProvider::setInstance(&printers);
                const int before = m_notifier->yearAnswers.size();
                list->printButton->click();
                PrinterProvider::setInstance(nullptr);
                // A result answered before is not asked again.
                if (m_notifier->yearAnswers.size() > before && m_answers.contains(testID))
                    fail(QStringLiteral("批量打印 asked the year question again for %1").arg(testID));
                answeredYear(testID, before);
                break;
            }
            }
        },
        [&] { w.dataListAction->trigger(); });
}

void Operator::viewReport()
{
    MainWindow &w = *m_window;
    const QString testID = global::resultInFocus().testID();
    const int before = m_notifier->yearAnswers.size();
    QString shown;
    inDialog<reportdlg>(
        [&](reportdlg *report) {
            shown = report->testID();
            if (m_deck != Deck::Classic)
                paintAsShown(report); // the sheet as the operator sees it
        },
        [&] { w.viewReportButton->click(); });
    // The report window shows the result the result section shows.
    if (!shown.isEmpty() && shown != testID)
        fail(QStringLiteral("查看报告 shows %1, the result in focus is %2").arg(shown, testID));
    if (m_notifier->yearAnswers.size() > before && m_answers.contains(testID))
        fail(QStringLiteral("查看报告 asked the year question again for %1").arg(testID));
    answeredYear(testID, before);
}

void Operator::printReport(Step &)
{
    MainWindow &w = *m_window;
    const QString testID = global::resultInFocus().testID();
    const QString pdf = QDir(m_folder).filePath(QStringLiteral("print%1.pdf").arg(++m_prints));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    global::printMode = QStringLiteral("0");
    const int before = m_notifier->yearAnswers.size();
    const bool answeredBefore = m_answers.contains(testID);
    w.printReportButton->click();
    PrinterProvider::setInstance(nullptr);
    if (m_notifier->yearAnswers.size() > before && answeredBefore)
        fail(QStringLiteral("打印报告 asked the year question again for %1").arg(testID));
    answeredYear(testID, before);
    if (printers.jobs() == 0 || !m_answers.contains(testID))
        return;
    // The page printed counts the age as the operator answered for it:
    // where the two ways of counting draw differently, the page is nearer
    // the one answered.
    const QImage current = drawnReport(testID, QStringLiteral("current")).convertToFormat(QImage::Format_Grayscale8);
    const QImage record = drawnReport(testID, QStringLiteral("record")).convertToFormat(QImage::Format_Grayscale8);
    const QRect changed = differingBox(current, record);
    if (changed.isEmpty())
        return;
    const QImage page = pdfPage(pdf, QDir(m_folder).filePath(QStringLiteral("page%1").arg(m_prints)));
    if (page.isNull()) {
        fail(QStringLiteral("the printed page of %1 could not be read").arg(testID));
        return;
    }
    const QRect ink = inkBox(current);
    const QImage printed = page.copy(inkBox(page)).scaled(ink.size());
    const QRect where = changed.adjusted(-4, -4, 4, 4).translated(-ink.topLeft()).intersected(QRect(QPoint(), ink.size()));
    const QImage printedPart = printed.copy(where);
    const QRect inSheet = where.translated(ink.topLeft());
    const bool asRecord = difference(printedPart, record.copy(inSheet)) < difference(printedPart, current.copy(inSheet));
    const QString answered = m_answers.value(testID);
    if ((answered == QLatin1String("record")) != asRecord)
        fail(QStringLiteral("打印报告 printed %1 with the age of %2, the operator answered %3")
                 .arg(testID, asRecord ? QStringLiteral("the test year") : QStringLiteral("today"), answered));
}

void Operator::dietDiagnosis(Step &step)
{
    MainWindow &w = *m_window;
    // The result the result section shows.
    const QString shown = w.summaryTable->item(1, 1) ? w.summaryTable->item(1, 1)->text() : QString();
    const QMap<QString, Row> before = m_rowsBefore;
    const QString text = QStringLiteral("diet %1").arg(step.seed);
    QString title;
    inDialog<foodAdvice>(
        [&](foodAdvice *diet) {
            title = diet->windowTitle();
            diet->diagnosisEdit->setPlainText(text);
            diet->saveDiagnosisButton->click();
        },
        [&] { w.dietAction->trigger(); });
    if (shown.isEmpty() || !before.contains(shown))
        return;
    if (!title.contains(shown))
        fail(QStringLiteral("膳食计划 does not name the result it works on (%1): %2").arg(shown, title));
    afterwards([this, before, shown] {
        const QMap<QString, Row> after = resultRows();
        for (auto it = after.begin(); it != after.end(); ++it) {
            const bool changed = it.value().value(QStringLiteral("Diagnosis"))
                                 != before.value(it.key()).value(QStringLiteral("Diagnosis"));
            if (changed && it.key() != shown)
                fail(QStringLiteral("膳食计划's diagnosis landed on %1, the result shown is %2").arg(it.key(), shown));
        }
    });
}

void Operator::switchSetting(Step &, bool units)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    inDialog<connectconfig>(
        [&](connectconfig *settings) {
            if (units) {
                settings->measureCombo->setCurrentIndex(global::measure == QLatin1String("SI") ? 1 : 0);
                settings->measureSureButton->click();
            } else {
                // The choices could not be read (another program holds the
                // database): the window says so.
                if (settings->languageCombo->count() == 0) {
                    if (!settings->readProblemLabel || !settings->readProblemLabel->isVisibleTo(settings))
                        fail(QStringLiteral("连接与设置 lists no language and says nothing of it"));
                    return;
                }
                const int at = settings->languageCombo->currentIndex();
                settings->languageCombo->setCurrentIndex((at + 1) % settings->languageCombo->count());
                settings->languageSureButton->click();
            }
        },
        [&] { w.configAction->trigger(); });
    connectFake();
}

void Operator::pcTest(const std::function<void()> &whileMeasuring)
{
    MainWindow &w = *m_window;
    // (In a run that counts measurements the operator waits for the
    // instrument's standby after the test before.)
    if (m_deck == Deck::Measure)
        waitUntil([&] { return standbyShown() && !m_fake->underPcControl(); }, kConnectMs);
    if (!standbyShown() || m_fake->underPcControl()) {
        trail.last() += QStringLiteral(", the instrument not standing by");
        return;
    }
    const QString person = global::personInFocus().uid();
    const bool equal = w.newFlag == 0 && !person.isEmpty() && w.uidEdit->text() == person && panelEqualsRegister();
    const std::optional<storage::PersonRecord> registered = storage::PersonTable().find(person);
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    m_fake->startScenario(FakeInstrument::Scenario::PcControlledTest);
    w.startTestButton->click();
    if (w.newFlag != 2) {
        trail.last() += QStringLiteral(", PC test refused");
        if (equal)
            fail(QStringLiteral("开始主控测试 refused person %1, whose panel equals the register: %2")
                     .arg(person, m_notifier->texts().join(QLatin1Char('|'))));
        else if (m_notifier->shown.isEmpty())
            fail(QStringLiteral("开始主控测试 neither started nor said why"));
        m_fake->startScenario(FakeInstrument::Scenario::Idle);
        return;
    }
    if (person.isEmpty() || !registered) {
        fail(QStringLiteral("开始主控测试 started with nobody registered in focus (%1)").arg(w.uidEdit->text()));
    }
    if (whileMeasuring) {
        using Phase = FakeInstrument::Phase;
        waitUntil([&] { return !stored.isEmpty() || (m_fake->phase() != Phase::Standby && m_fake->phase() != Phase::QueryEmpty); },
                  kResultMs);
        whileMeasuring();
    }
    QElapsedTimer took;
    took.start();
    if (!waitUntil([&] { return !stored.isEmpty(); }, kResultMs)) {
        // What the instrument had, and the last it was asked.
        const QStringList asked = m_fake->receivedCommands();
        fail(QStringLiteral("the PC test of %1 stored nothing in %2 s: the window says \"%3\" %4; the instrument is in "
                            "phase %5, last asked %6")
                 .arg(person)
                 .arg(took.elapsed() / 1000)
                 .arg(w.bcaStateEdit->text(), m_notifier->texts().join(QLatin1Char('|')),
                      QString::fromLatin1(QMetaEnum::fromType<FakeInstrument::Phase>().valueToKey(int(m_fake->phase()))),
                      asked.mid(qMax(0, asked.size() - 4)).join(QLatin1Char(' '))));
        return;
    }
    trail.last() += stored.first().at(1).toBool() ? QStringLiteral(", PC test stored")
                                                  : QStringLiteral(", PC test's result received, not stored again");
    waitUntil([&] { return !m_fake->underPcControl() && w.newFlag == 0; }, kConnectMs);
    const QString testID = stored.first().at(0).toString();
    if (!stored.first().at(1).toBool() || !registered)
        return;
    // The row and the instrument carry the register's person.
    const Row row = resultRows().value(testID);
    const storage::PersonRecord &p = *registered;
    const double height = p.height.toDouble();
    const auto sexKey = [](const QString &word) {
        return sexwords::fromWord(word) == sexwords::Sex::Male ? QStringLiteral("M") : QStringLiteral("F");
    };
    const QString rowText =
        QStringLiteral("%1/%2/%3/%4/%5")
            .arg(row.value(QStringLiteral("UID")), row.value(QStringLiteral("Name")),
                 sexKey(row.value(QStringLiteral("Sex"))), row.value(QStringLiteral("BirthYear")),
                 QString::number(row.value(QStringLiteral("Height")).toDouble(), 'f', 1));
    const QString registerText = QStringLiteral("%1/%2/%3/%4/%5")
                                     .arg(p.uid, p.name, sexKey(p.sex), p.birthYear, QString::number(height, 'f', 1));
    if (rowText != registerText)
        fail(QStringLiteral("PC result %1 stored %2, the register holds %3 (units %4)")
                 .arg(testID, rowText, registerText, global::measure));
    const QString sent = m_fake->lastPersonRecord();
    const QString sentHeight = m_setup.serial ? sent.section(QLatin1Char('#'), 6, 6) : sent.section(QLatin1Char('#'), 5, 5);
    const QString heightExpected =
        m_setup.serial ? QString::number(int(height)) : QString::number(height, 'f', 1); // serial: whole cm, cut
    if (sent.section(QLatin1Char('#'), m_setup.serial ? 0 : 1, m_setup.serial ? 0 : 1) != p.uid
        || sentHeight != heightExpected)
        fail(QStringLiteral("the instrument got %1 for person %2 of %3 cm").arg(sent, p.uid, p.height));
    // The exact age on the test day goes out over TCP and into the row.
    const QDate birth(p.birthYear.toInt(), qMax(1, p.birthMonth.toInt()), qMax(1, p.birthDay.toInt()));
    const QDate day = QDate::fromString(testID.left(8), QStringLiteral("yyyyMMdd"));
    int age = day.year() - birth.year();
    if (day < birth.addYears(age))
        --age;
    if (!m_setup.serial && sent.section(QLatin1Char('#'), 4, 4) != QString::number(age))
        fail(QStringLiteral("the instrument got the age %1 for person %2, who is %3")
                 .arg(sent.section(QLatin1Char('#'), 4, 4), p.uid)
                 .arg(age));
}

void Operator::pcTestLookingAround(Step &step)
{
    MainWindow &w = *m_window;
    // A window of the main window the operator looks at meanwhile, closed
    // once the instrument has its result (or the result is in).
    const int which = step.below(3);
    QString opened;
    pcTest([&] {
        QSignalSpy stored(&w, &MainWindow::testDataStored);
        const auto untilResult = [&] {
            waitUntil([&] { return !stored.isEmpty() || m_fake->phase() == FakeInstrument::Phase::ResultReady; },
                      kResultMs);
        };
        switch (which) {
        case 0:
            inDialog<resultdlg>([&](resultdlg *) { opened = QStringLiteral("数据列表"); untilResult(); },
                                [&] { w.dataListAction->trigger(); });
            break;
        case 1:
            inDialog<resultdlg>([&](resultdlg *) { opened = QStringLiteral("查人员数据"); untilResult(); },
                                [&] { w.personDataButton->click(); });
            break;
        default:
            inDialog<userdlg>([&](userdlg *) { opened = QStringLiteral("人员管理"); untilResult(); },
                              [&] { w.usersAction->trigger(); });
            break;
        }
    });
    trail.last() += opened.isEmpty() ? QStringLiteral(", no window opened during the test")
                                     : QStringLiteral(", %1 open during the test").arg(opened);
}

void Operator::instrumentTest()
{
    MainWindow &w = *m_window;
    if (!standbyShown() || w.newFlag != 0 || m_fake->underPcControl())
        return;
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    m_fake->startScenario(FakeInstrument::Scenario::InstrumentTest);
    if (!waitUntil([&] { return !stored.isEmpty(); }, kResultMs))
        fail(QStringLiteral("a test started on the instrument was not handled: ") + w.bcaStateEdit->text());
    waitUntil([&] { return m_fake->phase() == FakeInstrument::Phase::Standby; }, kConnectMs);
}

void Operator::batch()
{
    MainWindow &w = *m_window;
    if (!standbyShown() || w.newFlag != 0 || m_fake->underPcControl())
        return;
    m_fake->startScenario(FakeInstrument::Scenario::Batch);
    if (m_setup.serial
        && !waitUntil([&] { return m_fake->serialStatus() == 0x0A; }, kConnectMs)) {
        fail(QStringLiteral("the instrument's query did not end"));
        return;
    }
    QString end;
    inDialog<batchdlg>(
        [&](batchdlg *dialog) {
            if (global::commMode == QLatin1String("serial"))
                waitUntil([&] { return personFrameWritten(*m_fake); }, kConnectMs);
            dialog->allButton->setChecked(true);
            dialog->allButtomFunction();
            dialog->startButton->click();
            waitUntil([&] { return dialog->stateValue->text() == QStringLiteral("数据接收完毕"); }, kResultMs);
            end = dialog->stateValue->text();
            dialog->close();
        },
        [&] { w.batchAction->trigger(); });
    if (end != QStringLiteral("数据接收完毕"))
        fail(QStringLiteral("the batch did not end: ") + end);
    m_fake->startScenario(FakeInstrument::Scenario::Idle);
    connectFake();
}

// ------------------------------------------------------------ the promises of the adverse steps

void Operator::promiseAlive(const Step &step)
{
    // The window is there and its event loop answers. (A program that dies
    // ends the sequence's process: the runner tells it.)
    bool answered = false;
    QTimer::singleShot(0, &m_context, [&answered] { answered = true; });
    if (!waitUntil([&] { return answered; }, kConnectMs))
        fail(QStringLiteral("the program does not answer after \"%1\"").arg(QString::fromUtf8(actionName(step.action))));
    if (m_deck != Deck::Classic && !m_window->isVisible())
        fail(QStringLiteral("the main window is gone after \"%1\"").arg(QString::fromUtf8(actionName(step.action))));
}

void Operator::promisePaintsSigned(const Step &step)
{
    const QStringList &statements = PaintWatch::instance().statementPaints;
    if (!statements.isEmpty())
        fail(QStringLiteral("a paint ran a statement in \"%1\": %2")
                 .arg(QString::fromUtf8(actionName(step.action)), statements.join(QStringLiteral(", "))));
    const QStringList &paints = PaintWatch::instance().unsignedPaints;
    if (!paints.isEmpty())
        fail(QStringLiteral("a paint of longer than %1 ms without a sign of waiting in \"%2\": %3")
                 .arg(kPaintMs)
                 .arg(QString::fromUtf8(actionName(step.action)), paints.join(QStringLiteral(", "))));
}

void Operator::promiseStoredOnlySaved(const Step &step)
{
    const Tables after = storedTables();
    const unsigned writes = stepKind(step.action).writes;
    for (const auto &t : keptTables()) {
        const QString table = QLatin1String(t.first);
        if (after.value(table).value(0).startsWith(QLatin1Char('<')))
            fail(QStringLiteral("table %1 could not be read once the other program let go: %2")
                     .arg(table, after.value(table).value(0)));
        if (writes & t.second)
            continue;
        const QStringList changes = changedCells(m_tablesBefore.value(table), after.value(table));
        if (!changes.isEmpty())
            fail(QStringLiteral("\"%1\" changed table %2, which the operator did not save there: %3")
                     .arg(QString::fromUtf8(actionName(step.action)), table, changes.mid(0, 3).join(QStringLiteral("; "))));
    }
}

void Operator::promiseInForceIsStored(const Step &)
{
    // The doctor the main window shows is the doctor in force, unless typed.
    if (!m_doctorTyped && m_window->doctorEdit->text() != global::doctor)
        fail(QStringLiteral("操作医师 shows \"%1\", in force is \"%2\"").arg(m_window->doctorEdit->text(), global::doctor));
    for (const InForce &value : valuesInForce()) {
        bool read = false;
        const QString stored = value.stored(&read);
        if (m_defaultsTold) {
            // Settings the start could not read: the shipped defaults are in
            // force, whole, and the program said so; a value the operator
            // stored since is in force as stored.
            const QString shipped = value.shipped();
            if (value.inForce() != shipped && !(read && value.inForce() == stored))
                fail(QStringLiteral("%1 in force is \"%2\" after a start that could not read the settings; the "
                                    "shipped default is \"%3\", stored is \"%4\"")
                         .arg(QString::fromUtf8(value.name), value.inForce(), shipped, read ? stored : QStringLiteral("<not read>")));
            continue;
        }
        if (read && value.inForce() != stored)
            fail(QStringLiteral("%1 in force is \"%2\", stored is \"%3\"")
                     .arg(QString::fromUtf8(value.name), value.inForce(), stored));
    }
}

// What a box says of the database, beside what the database holds.
struct Claim
{
    const char *words;
    // Empty: the box agrees with what is stored; else how it does not.
    std::function<QString(const Notifier::Message &)> disagreement;
};

const QVector<Claim> &claims()
{
    static const QVector<Claim> table{
        {"没有该人员的测试结果", [](const Notifier::Message &) {
             const QString uid = global::personInFocus().uid();
             for (const Row &row : storedRows()) {
                 if (row.value(QStringLiteral("UID")) == uid)
                     return QStringLiteral("person %1 has results").arg(uid);
             }
             return QString();
         }},
        {"没有测试数据", [](const Notifier::Message &) {
             const QString testID = global::resultInFocus().testID();
             return resultRows().contains(testID) ? QStringLiteral("result %1 is stored").arg(testID) : QString();
         }},
        {"操作医师修改成功", [](const Notifier::Message &) {
             bool ok = false;
             const QString stored = firstRowValue(QStringLiteral("Unit"), QStringLiteral("Doctor"), &ok);
             return stored != global::doctor ? QStringLiteral("the doctor stored is \"%1\"").arg(stored) : QString();
         }},
    };
    return table;
}

void Operator::promiseBoxesAgree(const Step &step)
{
    for (const Notifier::Message &m : m_notifier->shown) {
        for (const Claim &claim : claims()) {
            if (!m.text.contains(QString::fromUtf8(claim.words)))
                continue;
            const QString why = claim.disagreement(m);
            if (!why.isEmpty())
                fail(QStringLiteral("\"%1\" said \"%2\", but %3")
                         .arg(QString::fromUtf8(actionName(step.action)), m.text.left(80), why));
        }
    }
}

// ------------------------------------------------------------ the adverse steps

void Operator::holdDatabase(Step &step)
{
    // Shorter than the program's wait, or longer (a wait outlasted).
    m_pendingHold = planHold(step);
}

void Operator::dataListScroll(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    inDialog<resultdlg>(
        [&](resultdlg *list) {
            QTableView *view = list->tableView;
            const int idColumn = records::testIdColumn(list->view());
            if (m_holdOnScroll)
                startHold(*m_holdOnScroll);
            if (step.below(2) == 0)
                view->scrollToBottom();
            else
                view->scrollTo(list->model->index(list->model->rowCount() / 2, 0));
            view->viewport()->repaint();
            // The rows shown are read once the other program lets go.
            letGo();
            waitUntil(
                [&] {
                    const QModelIndex at = view->indexAt(QPoint(4, view->viewport()->height() - 4));
                    return list->listNotice->isVisibleTo(list)
                           || (!storage::LockWait::instance().underWay() && at.isValid()
                           && !at.siblingAtColumn(idColumn).data().toString().isEmpty());
                },
                kConnectMs);
            // A list that could not be read says so (and is read again on 返回).
            if (list->listNotice->isVisibleTo(list)) {
                trail.last() += QStringLiteral(", the list says: ") + list->listNotice->text().left(40);
                return;
            }
            const QModelIndex last = view->indexAt(QPoint(4, view->viewport()->height() - 4));
            if (!last.isValid() || last.siblingAtColumn(idColumn).data().toString().isEmpty())
                fail(QStringLiteral("the data list shows an empty row once the other program let go"));
        },
        [&] { w.dataListAction->trigger(); });
}

void Operator::settings(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    // The report address (one of three the site stored in one value), or
    // the remote database's name.
    const bool address = step.below(2) == 0;
    const QString typed = address ? QStringLiteral("http://127.0.0.1:9/r%1").arg(step.seed)
                                  : QStringLiteral("clinic%1").arg(step.below(1000));
    inDialog<connectconfig>(
        [&](connectconfig *s) {
            if (address) {
                s->reportAddressEdit->setText(typed);
                s->httpSaveButton->click();
            } else {
                s->dbChangeButton->click();
                s->dbNameEdit->setText(typed);
                s->dbSaveButton->click();
            }
        },
        [&] { w.configAction->trigger(); });
    connectFake();
    // Only the one value typed is stored, or nothing.
    afterwards([this, address, typed] {
        const QString table = address ? QStringLiteral("Unit") : QStringLiteral("DB");
        const QString column = address ? QStringLiteral("ServerAddress") : QStringLiteral("DBname");
        for (const QString &change : changedCells(m_tablesBefore.value(table), storedTable(table))) {
            if (!change.contains(QStringLiteral(" %1: ").arg(column))) {
                fail(QStringLiteral("连接与设置 stored what was not typed: ") + change);
            } else if (address) {
                bool ok = false;
                const settingstables::ServerAddresses now = settingstables::splitServerAddress(
                    firstRowValue(QStringLiteral("Unit"), QStringLiteral("ServerAddress"), &ok));
                QString was = change.section(QStringLiteral(": "), 1).section(QStringLiteral(" -> "), 0, 0);
                const settingstables::ServerAddresses old = settingstables::splitServerAddress(was.mid(1, was.size() - 2));
                if (now.report != typed || now.server != old.server || now.person != old.person)
                    fail(QStringLiteral("连接与设置 stored the addresses \"%1;%2;%3\" for a report address typed, "
                                        "stored before: \"%4;%5;%6\"")
                             .arg(now.server, now.person, now.report, old.server, old.person, old.report));
            } else if (!change.endsWith(QStringLiteral("\"%1\"").arg(typed))) {
                fail(QStringLiteral("连接与设置 stored another name than typed: ") + change);
            }
        }
    });
}

void Operator::dietDefaultDiagnosis(Step &step)
{
    MainWindow &w = *m_window;
    const QString testID = global::resultInFocus().testID();
    const QString storedBefore = m_rowsBefore.value(testID).value(QStringLiteral("Diagnosis"));
    QString saved, whileHeld, once;
    bool saveAsked = false;
    const bool useDefault = step.below(2) == 0;
    inDialog<foodAdvice>(
        [&](foodAdvice *diet) {
            const QString opened = diet->diagnosisEdit->toPlainText();
            if (useDefault)
                diet->defaultDiagnosisButton->click();
            // The operator saves once the other program let go.
            if (m_other) {
                whileHeld = diet->diagnosisEdit->toPlainText();
                letGo();
                if (useDefault && whileHeld != opened) {
                    // What 默认诊断 gives once the result can be read.
                    diet->defaultDiagnosisButton->click();
                    once = diet->diagnosisEdit->toPlainText();
                    diet->diagnosisEdit->setPlainText(whileHeld);
                }
            }
            saved = diet->diagnosisEdit->toPlainText();
            saveAsked = true;
            diet->saveDiagnosisButton->click();
        },
        [&] { w.dietAction->trigger(); });
    if (!once.isNull() && once != whileHeld)
        fail(QStringLiteral("膳食计划's 默认诊断 under the lock put \"%1\" in the box; the result's default diagnosis is \"%2\"")
                 .arg(whileHeld.left(40), once.left(40)));
    if (!saveAsked || testID.isEmpty() || !m_rowsBefore.contains(testID))
        return;
    afterwards([this, testID, storedBefore, saved] {
        const QString now = resultRows().value(testID).value(QStringLiteral("Diagnosis"));
        if (now != storedBefore && now != saved)
            fail(QStringLiteral("膳食计划 stored the diagnosis \"%1\" of %2; the box showed \"%3\"").arg(now, testID, saved));
    });
}

void Operator::fitnessAdvice()
{
    MainWindow &w = *m_window;
    inDialog<QDialog>([](QDialog *dialog) { paintAsShown(dialog); }, [&] { w.fitnessAction->trigger(); });
}

void Operator::printPositions(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    const int value = 1 + step.below(9);
    QString saved; // "tab column"
    inDialog<connectconfig>(
        [&](connectconfig *s) {
            const auto c = std::make_shared<QMetaObject::Connection>();
            *c = QObject::connect(s, &connectconfig::dialogOpened, [&, c](QDialog *opened) {
                QObject::disconnect(*c);
                QTimer::singleShot(0, opened, [&, opened] {
                    if (auto *positions = qobject_cast<tabdlg *>(opened)) {
                        QTabWidget *tabs = positions->tabWidget;
                        tabs->setCurrentIndex(step.below(tabs->count()));
                        // (The Locks deck leaves the military tabs, whose
                        // save is issue 83's.)
                        for (int i = 0; m_deck == Deck::Locks && i < tabs->count()
                                        && tabs->tabText(tabs->currentIndex()).contains(QStringLiteral("军人"));
                             ++i)
                            tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
                        TabContent *tab = tabs->currentWidget()->findChild<TabContent *>();
                        const QString column = step.below(2) == 0 ? QStringLiteral("Xmove") : QStringLiteral("Ymove");
                        if (tab && tab->moveBox(column) && tab->saveButton->isEnabled()) {
                            tab->moveBox(column)->setValue(value);
                            saved = tabs->tabText(tabs->currentIndex()) + QLatin1Char(' ') + column;
                            tab->saveButton->click();
                        }
                    }
                    forceClose(opened);
                });
            });
            s->printSettingButton->click();
        },
        [&] { w.configAction->trigger(); });
    connectFake();
    trail.last() += saved.isEmpty() ? QStringLiteral(", nothing saved") : QStringLiteral(", %1 = %2").arg(saved).arg(value);
    afterwards([this, saved, value] {
        // One cell changed, to the value typed, or none.
        const QStringList changes = changedCells(m_tablesBefore.value(QStringLiteral("Print")), storedTable(QStringLiteral("Print")));
        if (changes.size() > 1 || (changes.size() == 1 && !changes.first().endsWith(QStringLiteral("\"%1\"").arg(value))))
            fail(QStringLiteral("套打位置调整 saved %1 and changed: %2").arg(saved, changes.join(QStringLiteral("; "))));
    });
}

void Operator::mappings(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag == 2)
        return;
    const QString typed = QStringLiteral("col%1").arg(step.below(1000));
    bool opened = false;
    inDialog<connectconfig>(
        [&](connectconfig *s) {
            const auto c = std::make_shared<QMetaObject::Connection>();
            *c = QObject::connect(s, &connectconfig::dialogOpened, [&, c](QDialog *dialog) {
                QObject::disconnect(*c);
                opened = true;
                QTimer::singleShot(0, dialog, [&, dialog] {
                    const QList<MappingForm *> forms = dialog->findChildren<MappingForm *>();
                    if (!forms.isEmpty()) {
                        MappingForm *form = forms.at(step.below(forms.size()));
                        if (auto *tabs = dialog->findChild<QTabWidget *>())
                            tabs->setCurrentIndex(qMax(0, tabs->indexOf(form->parentWidget())));
                        form->modifyButton->click();
                        QLineEdit *edit = form->edit(1 + step.below(qMax(1, form->columnCount() - 1)));
                        if (edit && edit->isEnabled() && !edit->isReadOnly() && form->saveButton->isEnabled()) {
                            edit->setText(typed);
                            form->saveButton->click();
                        }
                    }
                    forceClose(dialog);
                });
            });
            if (s->dbMappingButton->isEnabled())
                s->dbMappingButton->click();
        },
        [&] { w.configAction->trigger(); });
    connectFake();
    if (!opened)
        trail.last() += QStringLiteral(", 远程数据库配置 is off");
    afterwards([this, typed] {
        QStringList changes;
        for (const QString &table : {QStringLiteral("RemotedbP"), QStringLiteral("RemotedbR")})
            changes << changedCells(m_tablesBefore.value(table), storedTable(table));
        if (changes.size() > 1 || (changes.size() == 1 && !changes.first().endsWith(QStringLiteral("\"%1\"").arg(typed))))
            fail(QStringLiteral("远程数据库配置 saved \"%1\" and changed: %2").arg(typed, changes.join(QStringLiteral("; "))));
    });
}

void Operator::doctor(Step &step)
{
    MainWindow &w = *m_window;
    const QString name = QStringLiteral("医生%1").arg(step.below(100));
    w.doctorEdit->setText(name);
    w.doctorButton->click();
    m_doctorTyped = false;
    if (m_notifier->texts().join(QLatin1Char('|')).contains(QStringLiteral("没有保存")))
        m_doctorTyped = w.doctorEdit->text() != global::doctor; // the box keeps what was typed
    else
        m_doctorSaved = name;
}

void Operator::switchUnitsTyped(Step &step)
{
    MainWindow &w = *m_window;
    if (w.newFlag != 0 || !global::personInFocus().any() || w.uidEdit->text().isEmpty())
        return;
    // Typed on the panel, not saved: the other sex and another height.
    const int sex = w.sexCombo->currentIndex() == 1 ? 2 : 1;
    w.sexCombo->setCurrentIndex(sex);
    const bool si = global::measure == QLatin1String("SI");
    const QString height = si ? QString::number(150.0 + step.below(400) / 10.0, 'f', 1) : QStringLiteral("5");
    const QString inches = si ? QString() : QString::number(step.below(12));
    w.heightEdit->setText(height);
    if (!si)
        w.inchEdit->setText(inches);
    m_typed = true;
    const bool same = step.below(2) == 0; // the same units confirmed again
    inDialog<connectconfig>(
        [&](connectconfig *s) {
            const bool toSi = same ? si : !si;
            s->measureCombo->setCurrentIndex(toSi ? 0 : 1);
            s->measureSureButton->click();
        },
        [&] { w.configAction->trigger(); });
    connectFake();
    // Asked about the panel's work (保存, 丢弃): what it shows now is the
    // operator's word.
    const bool personAsked = m_notifier->texts().join(QLatin1Char('|')).contains(QStringLiteral("人员信息已修改"));
    const bool siNow = global::measure == QLatin1String("SI");
    bool kept = w.sexCombo->currentIndex() == sex;
    if (siNow == si) {
        kept = kept && w.heightEdit->text() == height && (si || w.inchEdit->text() == inches);
    } else {
        // Shown in the other units: the typed height, converted.
        const double typedCm = si ? height.toDouble() : (height.toDouble() * 12 + inches.toDouble()) * 2.54;
        const double shownCm = siNow ? w.heightEdit->text().toDouble()
                                     : (w.heightEdit->text().toDouble() * 12 + w.inchEdit->text().toDouble()) * 2.54;
        kept = kept && qAbs(typedCm - shownCm) < 2.6;
    }
    if (personAsked && !kept)
        m_typed = false;
    if (!kept && !personAsked)
        fail(QStringLiteral("度量衡 确定 (%1) put \"%2\" %3/%4 on the panel over the typed sex %5 and height %6/%7, without a question")
                 .arg(same ? QStringLiteral("the same units") : QStringLiteral("other units"), w.sexCombo->currentText(),
                      w.heightEdit->text(), w.inchEdit->text())
                 .arg(sex)
                 .arg(height, inches));
}

void Operator::foodListClickTyped(Step &step)
{
    MainWindow &w = *m_window;
    QString typedFood, shownAfter, fatAfter;
    int asked = 0;
    bool saveAnswered = false;
    inDialog<foodAdvice>(
        [&](foodAdvice *diet) {
            diet->pageTab->setCurrentIndex(1);
            QTableView *view = diet->foodView;
            const int rows = diet->foodModel->rowCount();
            if (rows < 2)
                return;
            const int first = step.below(rows), second = (first + 1 + step.below(rows - 1)) % rows;
            clickIn(view, diet->foodModel->index(first, 1));
            typedFood = diet->nameEdit->text();
            if (diet->modFoodButton->isEnabled())
                diet->modFoodButton->click();
            if (diet->fatEdit->isReadOnly() || !diet->fatEdit->isEnabled()) {
                typedFood.clear();
                return;
            }
            diet->fatEdit->setText(QStringLiteral("12.5"));
            const int before = m_notifier->shown.size();
            clickIn(view, diet->foodModel->index(second, 1));
            asked = m_notifier->shown.size() - before;
            shownAfter = diet->nameEdit->text();
            fatAfter = diet->fatEdit->text();
            saveAnswered = m_notifier->unsavedAnswers.contains(QMessageBox::Save);
        },
        [&] { w.dietAction->trigger(); });
    if (typedFood.isEmpty()) {
        trail.last() += QStringLiteral(", no food to edit");
        return;
    }
    trail.last() += QStringLiteral(", fat of %1 typed").arg(typedFood);
    if (asked == 0 && !(shownAfter == typedFood && fatAfter == QStringLiteral("12.5")))
        fail(QStringLiteral("a click on another food dropped the fat typed for %1 without a question (shows %2, fat %3)")
                 .arg(typedFood, shownAfter, fatAfter));
    saveAnswered = saveAnswered || m_notifier->unsavedAnswers.contains(QMessageBox::Save);
    afterwards([this, typedFood, saveAnswered] {
        // Nothing stored but the typed fat of the food typed on.
        const QStringList changes = changedCells(m_tablesBefore.value(QStringLiteral("food")), storedTable(QStringLiteral("food")));
        for (const QString &change : changes) {
            if (!saveAnswered || !change.endsWith(QStringLiteral("\"12.5\"")))
                fail(QStringLiteral("编辑食物 stored what was not typed (fat typed for %1): %2").arg(typedFood, change));
        }
    });
}

bool Operator::closeProgram(Step &step, bool mayTypeDoctor)
{
    // Work typed and not confirmed: the doctor's name, maybe.
    if (mayTypeDoctor && m_deck != Deck::Locks && step.below(2) == 0) {
        m_window->doctorEdit->setText(QStringLiteral("未确定%1").arg(step.below(100)));
        m_doctorTyped = true;
    }
    const bool typed = m_typed || m_doctorTyped || m_window->newFlag == 1;
    const int asked = m_notifier->shown.size();
    m_window->close();
    if (m_window->isVisible() || (m_deck == Deck::Classic && m_notifier->unsavedAnswers.contains(QMessageBox::Cancel))) {
        trail.last() += QStringLiteral(", the operator stayed");
        return false;
    }
    if (typed && m_notifier->shown.size() == asked)
        fail(QStringLiteral("closing the program dropped the work typed (%1) without a question")
                 .arg(m_doctorTyped ? QStringLiteral("操作医师 \"%1\"").arg(m_window->doctorEdit->text())
                                    : QStringLiteral("the person panel")));
    m_window->disconnectButton->click();
    m_window.reset();
    return true;
}

// Whether a box says the program runs on its default settings, in the
// words of the start's read or of the window (in the language installed).
bool saysDefaults(const QString &text)
{
    static const char *const kDefaults = "设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。";
    if (text.contains(QStringLiteral("默认设置")))
        return true;
    for (const char *context : {"storage", "MainWindow"}) {
        const QString tail = QCoreApplication::translate(context, kDefaults).section(QStringLiteral("%1"), 1);
        if (!tail.isEmpty() && text.contains(tail))
            return true;
    }
    return false;
}

void Operator::startProgram()
{
    // Started again as the program starts: its settings read, each of its
    // complaints in a box, then the window.
    global::resetToDefaults();
    m_typed = false;
    m_doctorTyped = false;
    m_answers.clear();
    m_asked.clear();
    m_allowed->clear();
    const int before = m_notifier->shown.size();
    for (const QString &complaint : settingstables::readStartupSettings()) {
        Notifier::Message message;
        message.text = complaint;
        Notifier::instance().show(nullptr, message);
    }
    startWindow();
    // The operator hears once that the defaults are in force.
    QStringList told;
    for (int i = before; i < m_notifier->shown.size(); ++i) {
        if (saysDefaults(m_notifier->shown.at(i).text))
            told << m_notifier->shown.at(i).text;
    }
    m_defaultsTold = !told.isEmpty();
    if (told.size() > 1)
        fail(QStringLiteral("the start said %1 times that it runs on its default settings: %2")
                 .arg(told.size())
                 .arg(told.join(QLatin1Char('|'))));
    if (m_window)
        m_allowed->insert(global::personInFocus().uid()); // the start puts a person in focus
}

void Operator::restart(Step &step)
{
    // (A hold asked for by the step before lasts into the start.)
    if (closeProgram(step, true))
        startProgram();
}

void Operator::startHeldThenPcTest(Step &step)
{
    if (m_window->newFlag == 2 || !closeProgram(step, false))
        return;
    // Another program holds the database from before the start until past
    // the program's wait, and on until the operator has tried to store a
    // doctor, whatever the pace of the machine. (Its length is drawn still,
    // so the step's later draws stay what they were.)
    const HoldPlan hold{true, kLockWaitMs + 150 + step.below(3 * kLockWaitMs), 0, true};
    m_holdPast = true;
    trail.last() += QStringLiteral(", the database held from before the start");
    startHold(hold);
    startProgram();
    if (!m_window || !failure.isEmpty()) {
        letGo();
        return;
    }
    MainWindow &w = *m_window;
    // The settings of the start are the shipped ones, whole: the program
    // said so (once, startProgram()), and nothing was stored since.
    if (!m_defaultsTold)
        fail(QStringLiteral("a start under another program's hold past the wait did not say it runs on its "
                            "default settings"));
    for (const InForce &value : valuesInForce()) {
        if (value.inForce() != value.shipped())
            fail(QStringLiteral("%1 in force is \"%2\" after a start that could not read the settings; shipped is "
                                "\"%3\"")
                     .arg(QString::fromUtf8(value.name), value.inForce(), value.shipped()));
    }
    // The window shows them: kg/cm without an inch field, the doctor in force.
    if (global::measure == QLatin1String("SI") && w.inchEdit->isVisibleTo(&w))
        fail(QStringLiteral("the inch field shows under kg/cm after the start"));
    if (w.doctorEdit->text() != global::doctor)
        fail(QStringLiteral("after the start 操作医师 shows \"%1\", in force is \"%2\"")
                 .arg(w.doctorEdit->text(), global::doctor));
    // A doctor typed and 确定 while the other program still holds the
    // database: refused, the typed name stays in the field.
    const QString typedDoctor = QStringLiteral("医生%1").arg(step.below(100));
    const int boxes = m_notifier->shown.size();
    w.doctorEdit->setText(typedDoctor);
    w.doctorButton->click();
    QStringList said;
    for (int i = boxes; i < m_notifier->shown.size(); ++i)
        said << m_notifier->shown.at(i).text;
    // (In the language installed: the shipped one is in force, but the
    // window's words are those of the translation the last switch put in.)
    const QString refused =
        QCoreApplication::translate("MainWindow", "操作医师姓名没有保存:%1").section(QStringLiteral("%1"), 0, 0);
    if (!said.join(QLatin1Char('|')).contains(refused))
        fail(QStringLiteral("操作医师 确定 under another program's hold was not refused: %1").arg(said.join(QLatin1Char('|'))));
    else if (w.doctorEdit->text() != typedDoctor)
        fail(QStringLiteral("the refused 操作医师 确定 left \"%1\" in the field, typed was \"%2\"")
                 .arg(w.doctorEdit->text(), typedDoctor));
    w.doctorEdit->setText(global::doctor); // the operator takes the name back
    letGo();
    if (!failure.isEmpty())
        return;
    // A registered person, as the list shows them once the other program
    // let go, clicked and measured untouched.
    const auto listRead = [&w] {
        for (int row = 0; row < w.personModel->rowCount(); ++row) {
            if (!storage::PersonTable().find(w.personModel->index(row, 2).data().toString()))
                return false;
        }
        return w.personModel->rowCount() > 0;
    };
    if (!listRead()) {
        // Not read at the start: 查询 with an empty field lists everyone.
        trail.last() += QStringLiteral(", 查询 for the list");
        w.searchEdit->clear();
        w.searchButton->click();
    }
    if (!waitUntil(listRead, kConnectMs)) {
        fail(QStringLiteral("the person list shows no registered person once the other program let go"));
        return;
    }
    clickPerson(step);
    const QString person = global::personInFocus().uid();
    if (w.newFlag != 0 || person.isEmpty() || w.uidEdit->text() != person) {
        fail(QStringLiteral("a click on a registered person after the start put nobody on the panel (%1)")
                 .arg(w.uidEdit->text()));
        return;
    }
    if (!panelEqualsRegister()) {
        fail(QStringLiteral("after the start, the panel shows person %1 otherwise than registered (height %2 %3, "
                            "units in force \"%4\")")
                 .arg(person, w.heightEdit->text(), w.inchEdit->text(), global::measure));
        return;
    }
    if (!standbyShown()) {
        fail(QStringLiteral("the instrument's standby does not show after the start: ") + w.bcaStateEdit->text());
        return;
    }
    trail.last() += QStringLiteral(", 开始主控测试 of person %1").arg(person);
    pcTest();
    if (!failure.isEmpty() || w.newFlag != 0 || global::measure != QLatin1String("SI"))
        return;
    // A height typed on the panel, the units switched to lb/in and back:
    // the panel shows it as typed.
    const QString typedHeight = QString::number(150.0 + step.below(400) / 10.0, 'f', 1);
    w.heightEdit->setText(typedHeight);
    m_typed = true;
    for (const int units : {1, 0}) {
        inDialog<connectconfig>(
            [&](connectconfig *s) {
                s->measureCombo->setCurrentIndex(units);
                s->measureSureButton->click();
            },
            [&] { w.configAction->trigger(); });
        connectFake();
    }
    trail.last() += QStringLiteral(", %1 cm typed, lb/in and back").arg(typedHeight);
    if (global::measure != QLatin1String("SI") || w.heightEdit->text() != typedHeight)
        fail(QStringLiteral("a height typed as %1 cm shows \"%2\" after 度量衡 lb/in and back (units in force \"%3\")")
                 .arg(typedHeight, w.heightEdit->text(), global::measure));
}

void Operator::checkAfterStep(const Step &step, const QString &focusBefore, const QSet<QString> &allowed,
                              int rowsBefore, bool deletes)
{
    MainWindow &w = *m_window;
    // No window in test mode once the instrument stands by again.
    if (m_fake->phase() == FakeInstrument::Phase::Standby && !m_fake->underPcControl()
        && !waitUntil([&] { return w.newFlag != 2; }, kConnectMs))
        fail(QStringLiteral("the window stays in test mode, the instrument stands by"));
    // The person in focus moved only by a click, a save or the start.
    const QString focus = global::personInFocus().uid();
    if (!allowed.contains(focus))
        fail(QStringLiteral("\"%1\" moved the person in focus from \"%2\" to \"%3\"")
                 .arg(QString::fromUtf8(actionName(step.action)), focusBefore, focus));
    // The panel shows the person in focus, as registered unless typed on.
    if (w.newFlag == 0 && w.uidEdit->text() != focus)
        fail(QStringLiteral("the panel shows \"%1\", the person in focus is \"%2\"").arg(w.uidEdit->text(), focus));
    else if (w.newFlag == 0 && !focus.isEmpty() && !m_typed && !panelEqualsRegister())
        fail(QStringLiteral("the panel shows person \"%1\" otherwise than registered (name \"%2\")")
                 .arg(focus, w.nameEdit->text()));
    // Nothing stored twice: the rows grew by the results announced stored.
    const QMap<QString, Row> all = resultRows();
    const int rows = all.size();
    if (deletes) {
        // A TestID deleted may be taken again by a later result.
        for (auto it = m_storedAnnounced.begin(); it != m_storedAnnounced.end();)
            it = all.contains(*it) ? std::next(it) : m_storedAnnounced.erase(it);
    }
    if (!deletes && rows < rowsBefore)
        fail(QStringLiteral("results went missing: %1 rows, %2 before").arg(rows).arg(rowsBefore));
    // The year question once per result.
    for (auto it = m_asked.begin(); it != m_asked.end(); ++it) {
        if (it.value() > 1)
            fail(QStringLiteral("the year question was asked %1 times for %2").arg(it.value()).arg(it.key()));
    }
}

// A sequence as printed and replayed: "link:s1,s2,..." draws its steps
// from every step, "link/classic:s1,s2,..." from the classic deck.
struct Sequence
{
    const FakeSetup *setup = nullptr;
    Deck deck = Deck::Full;
    QVector<quint32> seeds;

    QString text() const
    {
        return seedsText(QLatin1String(setup->name) + QLatin1String(deckSuffix(deck)), seeds);
    }
    static Sequence parse(const QString &text)
    {
        Sequence s;
        const QString head = text.section(QLatin1Char(':'), 0, 0);
        s.deck = head.endsWith(QLatin1String("/classic")) ? Deck::Classic
                 : head.endsWith(QLatin1String("/locks"))  ? Deck::Locks
                 : head.endsWith(QLatin1String("/measure")) ? Deck::Measure
                                                           : Deck::Full;
        s.setup = findSetup(head.section(QLatin1Char('/'), 0, 0));
        for (const QString &seed : text.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            s.seeds << seed.toUInt();
        return s;
    }
    Sequence with(const QVector<quint32> &other) const
    {
        Sequence s = *this;
        s.seeds = other;
        return s;
    }
};

} // namespace

// The operator's promises, checked by a runner that owns a case per sequence.
// Each sequence runs in a process of its own (this program, asked for its
// test function child()), so a program that dies or freezes is told as the
// broken promise of the step it died in, and the run goes on.
class TestRandomOperator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixedClassic_data();
    void fixedClassic();
    void fixedFull_data();
    void fixedFull();
    void fixedTargeted_data();
    void fixedTargeted();
    void longRun_data();
    void longRun();
    void replay();
    void child();

private:
    // Runs one sequence from a fresh database and window, in this process:
    // the broken promise (empty: none) and, in `trail`, the steps.
    QString runHere(const Sequence &sequence, int *failedAt, QStringList *trail,
                    std::function<void(int)> stepStarted = {});
    // The same in a process of its own.
    QString runSequence(const Sequence &sequence, int *failedAt, QStringList *trail);
    // Leaves steps out of a failing sequence while the same promise breaks.
    QVector<quint32> shrink(const Sequence &sequence, const QString &failure);
    void runAndReport(const Sequence &sequence);
    // The failure of a sequence shrunk, with the seeds that replay it
    // (empty: no promise broken).
    QString failureReport(const Sequence &sequence, QStringList *steps = nullptr);
};

void TestRandomOperator::init()
{
    // The report and advice backgrounds, as beside the program.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY(!runDir.isEmpty());
}

void TestRandomOperator::cleanup() {}

QString TestRandomOperator::runHere(const Sequence &sequence, int *failedAt, QStringList *trail,
                                    std::function<void(int)> stepStarted)
{
    StationCase station;
    station.start();
    if (QTest::currentTestFailed())
        return QStringLiteral("the case did not start");
    QFile::link(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(QStringLiteral("image")), QStringLiteral("image"));
    QString failure;
    {
        // The PC clock follows the fake (it runs while a person is on it).
        Operator op(*sequence.setup, sequence.deck, station.pictures(), QDir::currentPath(),
                    [&station](const FakeInstrument &fake) { station.follow(fake); });
        op.stepStarted = std::move(stepStarted);
        if (op.start())
            op.run(sequence.seeds);
        failure = op.failure;
        if (failedAt)
            *failedAt = op.failedAt;
        if (trail)
            *trail = op.trail;
        op.stop();
    }
    station.stop();
    return failure;
}

// QX_RANDOM_OPERATOR_CHILD="link:s1,..." with QX_RANDOM_OPERATOR_RESULT, a
// file: one sequence run here, each step written to the file as it starts
// ("started N"), then its steps ("trail ..."), its broken promise
// ("failure ...", "failedAt N") and "done".
void TestRandomOperator::child()
{
    const QString text = qEnvironmentVariable("QX_RANDOM_OPERATOR_CHILD");
    if (text.isEmpty())
        QSKIP("run by the runner, one sequence in a process of its own");
    QFile out(qEnvironmentVariable("QX_RANDOM_OPERATOR_RESULT"));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const auto line = [&out](const QString &key, const QString &value) {
        QString v = value;
        out.write((key + QLatin1Char('\t') + v.replace(QLatin1Char('\n'), QStringLiteral(" / ")) + QLatin1Char('\n')).toUtf8());
    };
    const Sequence sequence = Sequence::parse(text);
    QVERIFY2(sequence.setup, qPrintable(text));
    int failedAt = -1;
    QStringList trail;
    const QString failure = runHere(sequence, &failedAt, &trail, [&](int i) { line(QStringLiteral("started"), QString::number(i)); });
    for (const QString &t : trail)
        line(QStringLiteral("trail"), t);
    line(QStringLiteral("failure"), failure);
    line(QStringLiteral("failedAt"), QString::number(failedAt));
    line(QStringLiteral("done"), QString());
}

namespace {

// The steps the sequence's process has started, from its result file.
int stepsStarted(const QString &result)
{
    QFile file(result);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count("started\t");
}

// Waits for the sequence's process at the pace of this machine: a frozen
// program is one that starts no next step for much longer than this
// machine takes to start the program (the process's launch to its first
// step, the same work for every sequence), and never less than a step's
// floor. A loaded machine gets its own deadlines; a calm one notices a
// freeze sooner. False (the process killed) for a freeze.
bool finishPaced(QProcess &p, const QString &result)
{
    constexpr qint64 kStartFloorMs = 180000; // the launch to the first step
    constexpr qint64 kStepFloorMs = 90000;   // one step (a batch takes seconds)
    constexpr qint64 kPaces = 40;            // a step may take this many starts
    QElapsedTimer clock;
    clock.start();
    qint64 lastProgressMs = 0, startMs = -1;
    int seen = 0;
    while (p.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        p.waitForFinished(50);
        const int started = stepsStarted(result);
        if (started != seen) {
            seen = started;
            lastProgressMs = clock.elapsed();
            if (startMs < 0)
                startMs = lastProgressMs;
        }
        const qint64 bound = startMs < 0 ? kStartFloorMs : qMax(kStepFloorMs, kPaces * startMs);
        if (clock.elapsed() - lastProgressMs > bound) {
            p.kill();
            p.waitForFinished(30000);
            return false;
        }
    }
    return true;
}

} // namespace

QString TestRandomOperator::runSequence(const Sequence &sequence, int *failedAt, QStringList *trail)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no folder for the sequence's process");
    const QString result = dir.filePath(QStringLiteral("result.txt"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QX_RANDOM_OPERATOR_CHILD"), sequence.text());
    env.insert(QStringLiteral("QX_RANDOM_OPERATOR_RESULT"), result);
    env.insert(QStringLiteral("TMPDIR"), dir.path()); // what the process leaves goes with the folder
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    const bool verbose = qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_VERBOSE");
    p.setProcessChannelMode(verbose ? QProcess::ForwardedChannels : QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&p, &QProcess::readyRead, [&] {
        output += p.readAll();
        if (output.size() > 200000)
            output = output.right(100000);
    });
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child")});
    const bool ended = finishPaced(p, result);
    output += p.readAll();
    QFile file(result);
    file.open(QIODevice::ReadOnly);
    int started = -1;
    QString failure;
    bool done = false;
    if (failedAt)
        *failedAt = -1;
    if (trail)
        trail->clear();
    for (const QString &l : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString key = l.section(QLatin1Char('\t'), 0, 0), value = l.section(QLatin1Char('\t'), 1);
        if (key == QLatin1String("started"))
            started = value.toInt();
        else if (key == QLatin1String("trail") && trail)
            *trail << value;
        else if (key == QLatin1String("failure"))
            failure = value;
        else if (key == QLatin1String("failedAt") && failedAt)
            *failedAt = value.toInt();
        else if (key == QLatin1String("done"))
            done = true;
    }
    if (done)
        return failure;
    // It died or froze in step `started`: the steps up to it, as drawn.
    if (trail) {
        for (int i = 0; i <= started && i < sequence.seeds.size(); ++i) {
            Step step(sequence.seeds.at(i), sequence.deck);
            *trail << QStringLiteral("%1. %2 (%3)").arg(i + 1).arg(QString::fromUtf8(actionName(step.action))).arg(step.seed);
        }
    }
    if (failedAt)
        *failedAt = started;
    QStringList last;
    for (const QByteArray &l : output.split('\n')) {
        if (l.contains("Received signal") || l.contains("QBackingStore") || l.contains("ASSERT") || l.contains("inside a wait"))
            last << QString::fromUtf8(l).trimmed().left(200);
    }
    const QString how = !ended ? QStringLiteral("froze (no end within the bound)")
                               : QStringLiteral("died (%1 %2)")
                                     .arg(p.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed, signal")
                                                                               : QStringLiteral("exit code"))
                                     .arg(p.exitCode());
    return QStringLiteral("the program %1 in step %2%3").arg(how).arg(started + 1).arg(last.isEmpty() ? QString() : QStringLiteral(": ") + last.mid(0, 3).join(QStringLiteral(" | ")));
}

// What a broken promise is, without the numbers that change from run to run.
QString kindOf(const QString &failure)
{
    return failure.section(QLatin1Char(' '), 0, 2);
}

QVector<quint32> TestRandomOperator::shrink(const Sequence &sequence, const QString &failure)
{
    QVector<quint32> seeds = sequence.seeds;
    int failedAt = -1;
    // Nothing after the failing step matters.
    runSequence(sequence, &failedAt, nullptr);
    if (failedAt >= 0)
        seeds.resize(failedAt + 1);
    // Leave out one step at a time, from the front, while it still fails
    // the same way (bounded: each step is tried once per pass, two passes).
    for (int pass = 0; pass < 2; ++pass) {
        bool shorter = false;
        for (int i = seeds.size() - 2; i >= 0; --i) {
            QVector<quint32> fewer = seeds;
            fewer.remove(i);
            const QString again = runSequence(sequence.with(fewer), &failedAt, nullptr);
            if (!again.isEmpty() && kindOf(again) == kindOf(failure)) {
                seeds = fewer;
                if (failedAt >= 0)
                    seeds.resize(failedAt + 1);
                shorter = true;
            }
        }
        if (!shorter)
            break;
    }
    return seeds;
}

void TestRandomOperator::runAndReport(const Sequence &sequence)
{
    const QString report = failureReport(sequence);
    if (!report.isEmpty())
        QFAIL(qPrintable(report));
}

QString TestRandomOperator::failureReport(const Sequence &sequence, QStringList *steps)
{
    int failedAt = -1;
    QStringList trail;
    const QString failure = runSequence(sequence, &failedAt, &trail);
    if (steps)
        *steps = trail;
    if (qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_VERBOSE"))
        qInfo().noquote() << trail.join(QLatin1Char('\n'));
    if (failure.isEmpty())
        return {};
    qWarning().noquote() << "broken:" << failure << "\nsteps:\n" << trail.join(QLatin1Char('\n'));
    const Sequence shrunk = sequence.with(qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_NO_SHRINK")
                                              ? sequence.seeds.mid(0, failedAt + 1)
                                              : shrink(sequence, failure));
    QStringList shrunkTrail;
    const QString shrunkFailure = runSequence(shrunk, nullptr, &shrunkTrail);
    return QStringLiteral("%1\nshrunk to %2 steps:\n%3\nreplay: QX_RANDOM_OPERATOR_REPLAY=%4")
        .arg(shrunkFailure.isEmpty() ? failure : shrunkFailure)
        .arg(shrunk.seeds.size())
        .arg(shrunkTrail.join(QLatin1Char('\n')), shrunk.text());
}

namespace {

// A step seed of `deck`, the first from `from` on, whose step `wanted`
// takes (it may draw from the step as the step itself draws).
quint32 seedOf(Deck deck, quint32 from, const std::function<bool(Step &)> &wanted)
{
    for (quint32 seed = from; seed < from + 100000000u; ++seed) {
        Step step(seed, deck);
        if (wanted(step))
            return seed;
    }
    qFatal("no step seed for a fixed sequence");
    return 0;
}

// Another program takes the database at the next step's n-th statement
// and holds it until the step is done.
quint32 holdAtStatement(int n)
{
    return seedOf(Deck::Full, 1, [n](Step &step) {
        if (step.action != Action::HoldDatabase)
            return false;
        const HoldPlan plan = planHold(step);
        return plan.untilDone && plan.atStatement == n;
    });
}

// How many of a step's first statements a targeted sequence takes the
// database at: more than opening a window and reading what it shows runs.
constexpr int kTargetedStatements = 12;

// A PC-controlled test (a measured result in focus), then `step` again
// and again, each time after a hold taken at the next of the step's first
// statements: the other program comes at every point of the step,
// wherever its reads lie.
QVector<quint32> heldAtEachStatement(int statements, quint32 step)
{
    QVector<quint32> seeds{seedOf(Deck::Full, 1, [](Step &s) { return s.action == Action::PcTest; })};
    for (int n = 1; n <= statements; ++n)
        seeds << holdAtStatement(n) << step;
    return seeds;
}

void fixedRows(bool classic)
{
    QTest::addColumn<QString>("sequence");
    if (classic) {
        // Sequences of 18 steps of the classic deck. Before the person in
        // focus, the height in ft/in, the year answer, the diet plan and the
        // refused add were mended, each of these broke a promise: serial 1
        // a taken number and 取消添加 left the rejected form on the panel;
        // serial 2 a PC test in lb/ft-in stored 144.8 cm for 146.0; serial 5
        // the year question asked again for a report answered; tcp 4 a
        // filtered list refused 保存人员; tcp 101 膳食计划 named no result;
        // tcp 102 a person deleted in 人员管理 put the list's first person
        // in focus. The two late rows run a sequence against an instrument
        // whose answers of the last test come a tick late.
        const QPair<const char *, quint32> rows[] = {{"serial", 1}, {"serial", 2},      {"serial", 5},
                                                    {"tcp", 4},     {"tcp", 101},       {"tcp", 102},
                                                    {"serial-late", 7}, {"tcp-late", 7}};
        for (const auto &row : rows)
            QTest::addRow("%s/classic, seed %u", row.first, row.second)
                << seedsText(QLatin1String(row.first) + QLatin1String("/classic"), sequenceOf(row.second, 18));
        return;
    }
    // Sequences of 12 steps of every step, chosen among those that keep
    // every promise today: the database held by another program within and
    // past the program's wait, from before a step and from inside it (under
    // 查看报告, 人员管理, a click, an add, 查人员数据, 膳食计划, 操作医师)
    // and the windows that read stored values on their own (the data list
    // scrolled, 套打位置调整, the mappings, 连接与设置, 默认诊断).
    const QPair<const char *, quint32> full[] = {{"tcp", 3008},    {"tcp", 3016},    {"tcp", 3018},
                                                 {"tcp", 3022},    {"serial", 3002}, {"serial", 3005}};
    for (const auto &row : full)
        QTest::addRow("%s, seed %u", row.first, row.second)
            << seedsText(QLatin1String(row.first), sequenceOf(row.second, 12));
}

} // namespace

void TestRandomOperator::fixedClassic_data()
{
    fixedRows(true);
}

// A short fixed set of the classic deck, run by `make test`.
void TestRandomOperator::fixedClassic()
{
    QFETCH(QString, sequence);
    runAndReport(Sequence::parse(sequence));
}

void TestRandomOperator::fixedFull_data()
{
    fixedRows(false);
}

// A short fixed set of every step, run by `make test`.
void TestRandomOperator::fixedFull()
{
    QFETCH(QString, sequence);
    runAndReport(Sequence::parse(sequence));
}

void TestRandomOperator::fixedTargeted_data()
{
    QTest::addColumn<QString>("sequence");
    // 膳食计划's 默认诊断 with another program taking the database at each
    // of the step's first statements: one of them falls between the
    // window's read of its result and 默认诊断's own read, where a
    // diagnosis computed from a result that could not be read (every value
    // 0) would empty the box.
    const quint32 defaultDiagnosis = seedOf(Deck::Full, 1, [](Step &step) {
        return step.action == Action::DietDefaultDiagnosis && step.below(2) == 0;
    });
    QTest::newRow("默认诊断, the database taken inside it")
        << seedsText(QStringLiteral("tcp"), heldAtEachStatement(kTargetedStatements, defaultDiagnosis));
    // 查看报告 with the database taken at each of its first statements: one
    // falls between the report window's read and its paint, where a sheet
    // read inside the paint would wait there without a sign.
    const quint32 viewReport = seedOf(Deck::Full, 1, [](Step &step) { return step.action == Action::ViewReport; });
    QTest::newRow("查看报告, the database taken inside it")
        << seedsText(QStringLiteral("serial"), heldAtEachStatement(kTargetedStatements, viewReport));
    // The program started while another program holds the database past
    // its wait, then a registered person measured untouched: the settings
    // in force are the shipped ones, whole, and the panel and the PC test
    // agree with them.
    const quint32 startHeld = seedOf(Deck::Full, 1, [](Step &step) { return step.action == Action::StartHeldPcTest; });
    for (const char *link : {"tcp", "serial"})
        QTest::addRow("%s, a start under a hold past the wait, then 开始主控测试", link)
            << seedsText(QLatin1String(link), {startHeld});
}

// Fixed sequences aimed at what a hold inside a step and a start under a
// hold reach, run by `make test`.
void TestRandomOperator::fixedTargeted()
{
    QFETCH(QString, sequence);
    runAndReport(Sequence::parse(sequence));
}

void TestRandomOperator::longRun_data()
{
    QTest::addColumn<QString>("link");
    for (const FakeSetup &setup : fakeSetups())
        QTest::newRow(setup.name) << QString::fromLatin1(setup.name);
}

// QX_RANDOM_OPERATOR_RUNS sequences per link.
void TestRandomOperator::longRun()
{
    QFETCH(QString, link);
    const int runs = qEnvironmentVariableIntValue("QX_RANDOM_OPERATOR_RUNS");
    if (runs <= 0)
        QSKIP("a long run is asked for with QX_RANDOM_OPERATOR_RUNS");
    bool ok = false;
    quint32 first = qEnvironmentVariable("QX_RANDOM_OPERATOR_SEED").toUInt(&ok);
    if (!ok)
        first = quint32(QDateTime::currentMSecsSinceEpoch());
    const int steps = qMax(1, qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_STEPS")
                                  ? qEnvironmentVariableIntValue("QX_RANDOM_OPERATOR_STEPS")
                                  : 30);
    // QX_RANDOM_OPERATOR_DECK=locks: every step but the issue-83 steps of
    // typed work; =measure: the measurements and what surrounds them on
    // the main window (see Deck).
    const QString deckName = qEnvironmentVariable("QX_RANDOM_OPERATOR_DECK");
    const Deck deck = deckName == QLatin1String("locks")     ? Deck::Locks
                      : deckName == QLatin1String("measure") ? Deck::Measure
                                                             : Deck::Full;
    // QX_RANDOM_OPERATOR_KEEP_GOING: every sequence runs, the failures are
    // told together at the end.
    const bool keepGoing = qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_KEEP_GOING");
    QStringList failures;
    // What the run came to: steps run, and the PC-controlled tests started
    // and stored.
    int sequencesRun = 0, stepsRun = 0, pcStarted = 0, pcReceived = 0, pcStored = 0;
    const auto tally = [&] {
        return QStringLiteral("%1 sequences on %2: %3 steps run, %4 PC-controlled tests started, %5 results "
                              "received, %6 of them stored (the others the same measurement again)")
            .arg(sequencesRun)
            .arg(link)
            .arg(stepsRun)
            .arg(pcStarted)
            .arg(pcReceived)
            .arg(pcStored);
    };
    for (int i = 0; i < runs; ++i) {
        const quint32 seed = first + quint32(i);
        qInfo().noquote() << link << "sequence" << seed << "started" << QTime::currentTime().toString();
        QStringList trail;
        const QString report = failureReport(Sequence{findSetup(link), deck, sequenceOf(seed, steps)}, &trail);
        ++sequencesRun;
        for (const QString &step : trail) {
            ++stepsRun;
            const bool pc = step.contains(QStringLiteral("开始主控测试"));
            pcStarted += pc && !step.contains(QStringLiteral("not standing by")) && !step.contains(QStringLiteral("PC test refused")) ? 1 : 0;
            pcStored += pc && step.contains(QStringLiteral("PC test stored")) ? 1 : 0;
            pcReceived += pc && (step.contains(QStringLiteral("PC test stored"))
                                 || step.contains(QStringLiteral("PC test's result received")))
                              ? 1
                              : 0;
        }
        qInfo().noquote() << "so far:" << tally();
        if (report.isEmpty())
            continue;
        failures << QStringLiteral("sequence %1: ").arg(seed) + report;
        if (!keepGoing)
            break;
    }
    qInfo().noquote() << tally();
    if (!failures.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 of %2 sequences broke a promise:\n").arg(failures.size()).arg(runs)
                         + failures.join(QStringLiteral("\n\n"))));
}

// QX_RANDOM_OPERATOR_REPLAY="link:s1,s2,..." (or "link/classic:..."): one
// sequence as printed, in this process.
void TestRandomOperator::replay()
{
    const QString replay = qEnvironmentVariable("QX_RANDOM_OPERATOR_REPLAY");
    if (replay.isEmpty())
        QSKIP("a sequence is replayed with QX_RANDOM_OPERATOR_REPLAY");
    const Sequence sequence = Sequence::parse(replay);
    QVERIFY2(sequence.setup, qPrintable(replay));
    int failedAt = -1;
    QStringList trail;
    const QString failure = runHere(sequence, &failedAt, &trail);
    qInfo().noquote() << trail.join(QLatin1Char('\n'));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The paints of the program are timed (PaintWatch): QTEST_MAIN with an
// application of that kind.
int main(int argc, char *argv[])
{
    // The deadlines are the steps' own, at the pace of the machine
    // (finishPaced): QTest's watchdog, a fixed time for a whole test
    // function, would end a fixed sequence shrinking on a loaded machine,
    // and a long run, after its own time. (CTest's bound stays.)
    qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    WatchedApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandomOperator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomoperator.moc"
