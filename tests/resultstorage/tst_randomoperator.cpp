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
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <atomic>
#include <functional>
#include <memory>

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
// before the adverse steps came, every step, or every step but those of
// typed work the issue-83 steps add (a long run that looks for what
// another program holding the database does, past the faults of typed
// work that end a sequence early).
enum class Deck { Classic, Full, Locks };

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
    }
    return true;
}

const char *deckSuffix(Deck deck)
{
    switch (deck) {
    case Deck::Classic: return "/classic";
    case Deck::Full: return "";
    case Deck::Locks: return "/locks";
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
    storeEarlierResult(QStringLiteral("20221110090000"), QStringLiteral("14"), QStringLiteral("王五"), 1985, 70, 170);
    storeEarlierResult(QStringLiteral("20240601090000"), QStringLiteral("12"), QStringLiteral("张伟"), 1985, 72, 170);
    storeEarlierResult(QStringLiteral("20220301090000"), QStringLiteral("13"), QStringLiteral("李四"), 2016, 25, 170);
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

// Another program holding the database: a connection of its own, on a
// thread of its own, that takes the file with BEGIN EXCLUSIVE and lets go
// after `holdMs` (or when the object goes). The program's statements meet
// the lock meanwhile; nothing of the program's thread lets it go.
class OtherProgram
{
public:
    OtherProgram(const QString &path, int holdMs)
    {
        m_thread.reset(QThread::create([this, path, holdMs] {
            const QString name = QStringLiteral("other-program");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
                if (db.open()) {
                    QSqlQuery begin(db);
                    m_holding = begin.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                    m_taken.release();
                    if (m_holding) {
                        m_stop.tryAcquire(1, holdMs); // the other program's work
                        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                    }
                    db.close();
                } else {
                    m_taken.release();
                }
            }
            QSqlDatabase::removeDatabase(name);
            m_released = true;
        }));
        m_thread->start();
        m_taken.tryAcquire(1, 60000);
    }
    ~OtherProgram()
    {
        m_stop.release();
        m_thread->wait(pacedMs(60000));
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool holding() const { return m_holding; }
    bool released() const { return m_released; }

private:
    std::unique_ptr<QThread> m_thread;
    QSemaphore m_taken, m_stop;
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_released{false};
};

// ------------------------------------------------------------ paints

// A paint longer than a frame and a half.
constexpr qint64 kPaintMs = 25;
// A paint longer than a loaded machine makes any paint of the program.
constexpr qint64 kFrozenPaintMs = 250;

// What the paints of the program came to: each paint is timed from its
// start to its end (nested paints within the outermost one), and one made
// while another program holds the database that met the lock (a statement
// of it waited) and lasts longer than kPaintMs, or lasts longer than
// kFrozenPaintMs, with no sign of waiting shown before or during it (a busy
// pointer, the wait's text), is kept.
class PaintWatch
{
public:
    static PaintWatch &instance()
    {
        static PaintWatch watch;
        return watch;
    }
    static bool signShown()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return instance().told
               || (cursor && (cursor->shape() == Qt::WaitCursor || cursor->shape() == Qt::BusyCursor));
    }
    void begin()
    {
        if (depth++ == 0) {
            clock.start();
            signSeen = signShown();
            waitedBefore = storage::LockWait::instance().underWay();
        }
    }
    void end(QObject *painted)
    {
        if (--depth != 0)
            return;
        const qint64 ms = clock.elapsed();
        // A paint that met the lock (a statement of it waited through the
        // program's wait) longer than a frame and a half, or any paint longer
        // than a loaded machine explains (statements in a paint wait
        // without the program's wait, and are not seen meeting the lock).
        const bool metTheLock = !waitedBefore && storage::LockWait::instance().underWay();
        const bool tooLong = (metTheLock && ms > kPaintMs) || ms > kFrozenPaintMs;
        if (watching && tooLong && !signSeen && !signShown() && unsignedPaints.size() < 20)
            unsignedPaints << QStringLiteral("%1 painted %2 ms").arg(QLatin1String(painted->metaObject()->className())).arg(ms);
    }
    void waitTold(bool now)
    {
        told = now;
        if (now && depth > 0)
            signSeen = true;
    }

    bool watching = false;  // another program holds the database
    QStringList unsignedPaints;

private:
    int depth = 0;
    bool told = false;      // the program tells of a wait for the database
    bool signSeen = false;  // a sign was shown during the paint under way
    bool waitedBefore = false; // a statement had waited before the paint began
    QElapsedTimer clock;
};

class WatchedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        PaintWatch::instance().begin();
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

// A value the program holds in force, beside where it is stored.
struct InForce
{
    const char *name;
    std::function<QString()> inForce;
    std::function<QString(bool *)> stored;
};

const QVector<InForce> &valuesInForce()
{
    static const QVector<InForce> values{
        {"度量衡", [] { return global::measure; },
         [](bool *ok) { return firstRowValue(QStringLiteral("Unit"), QStringLiteral("measure"), ok); }},
        {"语言", [] { return global::language; },
         [](bool *ok) { return firstRowValue(QStringLiteral("language"), QStringLiteral("xuanze"), ok); }},
        {"操作医师", [] { return global::doctor; },
         [](bool *ok) { return firstRowValue(QStringLiteral("Unit"), QStringLiteral("Doctor"), ok); }},
        {"报告纸", [] { return global::presetSheet; },
         [](bool *ok) { return firstRowValue(QStringLiteral("Report"), QStringLiteral("Selected"), ok); }},
        {"结果上传地址", [] { return global::ServerAddress; },
         [](bool *ok) {
             return settingstables::splitServerAddress(
                        firstRowValue(QStringLiteral("Unit"), QStringLiteral("ServerAddress"), ok)).server;
         }},
        {"人员查询地址", [] { return global::PersonAddress; },
         [](bool *ok) {
             return settingstables::splitServerAddress(
                        firstRowValue(QStringLiteral("Unit"), QStringLiteral("ServerAddress"), ok)).person;
         }},
        {"报告上传地址", [] { return global::ReportAddress; },
         [](bool *ok) {
             return settingstables::splitServerAddress(
                        firstRowValue(QStringLiteral("Unit"), QStringLiteral("ServerAddress"), ok)).report;
         }},
        {"远程数据库名", [] { return global::DBname; },
         [](bool *ok) { return firstRowValue(QStringLiteral("DB"), QStringLiteral("DBname"), ok); }},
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
    void startHold();
    void endHold();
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
    void pcTest();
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
    int m_pendingHoldMs = 0;           // the next step runs while another program holds this long
    bool m_holdPast = false;           // ... longer than the program waits
    std::unique_ptr<OtherProgram> m_other;
    QList<std::function<void()>> m_afterwards;
    Tables m_tablesBefore;             // as stored before the step
    QMap<QString, Row> m_rowsBefore;
    bool m_defaultsTold = false;       // since its start the program said it uses its defaults
    bool m_doctorTyped = false;        // 操作医师 typed and not confirmed
    bool m_holdOnScroll = false;       // the hold starts once the data list is open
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
        QObject::connect(&storage::LockWait::instance(), &storage::LockWait::waiting, &m_context, [] {
            PaintWatch::instance().waitTold(true);
        });
        QObject::connect(&storage::LockWait::instance(), &storage::LockWait::waitOver, &m_context, [] {
            PaintWatch::instance().waitTold(false);
        });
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
        const bool held = m_pendingHoldMs > 0 && stepKind(step.action).underHold;
        if (held) {
            trail.last() += QStringLiteral(", the database held %1 ms (%2 the wait)")
                                .arg(m_pendingHoldMs)
                                .arg(m_holdPast ? QStringLiteral("past") : QStringLiteral("within"));
            // The data list is scrolled under the hold once it is open and
            // read (a list read under a lock says so and shows nothing).
            if (step.action == Action::DataListScroll)
                m_holdOnScroll = true;
            else
                startHold();
        }
        runStep(step);
        m_holdOnScroll = false;
        endHold();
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

void Operator::startHold()
{
    m_other = std::make_unique<OtherProgram>(localdb::fileName(), m_pendingHoldMs);
    m_pendingHoldMs = 0;
    if (!m_other->holding()) {
        fail(QStringLiteral("the other program could not take the database"));
        return;
    }
    PaintWatch::instance().watching = true;
}

void Operator::endHold()
{
    if (!m_other)
        return;
    if (!waitUntil([&] { return m_other->released(); }, kConnectMs))
        fail(QStringLiteral("the other program did not let go"));
    m_other.reset();
    // The program's own wait ends once it is back in its event loop; what
    // it kept for then (a list's rows read again) runs.
    waitUntil([] { return !storage::LockWait::instance().underWay(); }, kConnectMs);
    QCoreApplication::processEvents();
    PaintWatch::instance().watching = false;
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
    if (!duplicate && m_other && m_holdPast && saysBusy(m_notifier->texts().join(QLatin1Char('|'))))
        return; // refused with the reason: the form stays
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
                            r->repaint(); // the sheet as the operator sees it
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
                report->repaint(); // the sheet as the operator sees it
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

void Operator::pcTest()
{
    MainWindow &w = *m_window;
    if (!standbyShown() || m_fake->underPcControl())
        return;
    const QString person = global::personInFocus().uid();
    const bool equal = w.newFlag == 0 && !person.isEmpty() && w.uidEdit->text() == person && panelEqualsRegister();
    const std::optional<storage::PersonRecord> registered = storage::PersonTable().find(person);
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    m_fake->startScenario(FakeInstrument::Scenario::PcControlledTest);
    w.startTestButton->click();
    if (w.newFlag != 2) {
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
    if (!waitUntil([&] { return !stored.isEmpty(); }, kResultMs)) {
        fail(QStringLiteral("the PC test of %1 stored nothing: %2 %3")
                 .arg(person, w.bcaStateEdit->text(), m_notifier->texts().join(QLatin1Char('|'))));
        return;
    }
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
    // Settings the start could not read are in force as the program's
    // defaults, and the program said so: they stand until it starts again.
    if (m_defaultsTold)
        return;
    for (const InForce &value : valuesInForce()) {
        bool read = false;
        const QString stored = value.stored(&read);
        if (!read)
            continue;
        if (value.inForce() != stored)
            fail(QStringLiteral("%1 in force is \"%2\", stored is \"%3\"")
                     .arg(QString::fromUtf8(value.name), value.inForce(), stored));
    }
    // The doctor the main window shows is the doctor in force, unless typed.
    if (!m_doctorTyped && m_window->doctorEdit->text() != global::doctor)
        fail(QStringLiteral("操作医师 shows \"%1\", in force is \"%2\"").arg(m_window->doctorEdit->text(), global::doctor));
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
    m_holdPast = step.below(2) == 0;
    m_pendingHoldMs = m_holdPast ? kLockWaitMs + 150 + step.below(3 * kLockWaitMs) : 40 + step.below(kLockWaitMs / 2);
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
                startHold();
            if (step.below(2) == 0)
                view->scrollToBottom();
            else
                view->scrollTo(list->model->index(list->model->rowCount() / 2, 0));
            view->viewport()->repaint();
            // The rows shown are read once the other program lets go.
            if (m_other)
                waitUntil([&] { return m_other->released(); }, kConnectMs);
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
                waitUntil([&] { return m_other->released(); }, kConnectMs);
                waitUntil([] { return !storage::LockWait::instance().underWay(); }, kConnectMs);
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
    inDialog<QDialog>([](QDialog *dialog) { dialog->repaint(); }, [&] { w.fitnessAction->trigger(); });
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

void Operator::restart(Step &step)
{
    // Work typed and not confirmed: the doctor's name, maybe.
    if (m_deck != Deck::Locks && step.below(2) == 0) {
        m_window->doctorEdit->setText(QStringLiteral("未确定%1").arg(step.below(100)));
        m_doctorTyped = true;
    }
    const bool typed = m_typed || m_doctorTyped || m_window->newFlag == 1;
    const int asked = m_notifier->shown.size();
    m_window->close();
    if (m_window->isVisible() || (m_deck == Deck::Classic && m_notifier->unsavedAnswers.contains(QMessageBox::Cancel))) {
        trail.last() += QStringLiteral(", the operator stayed");
        return;
    }
    if (typed && m_notifier->shown.size() == asked)
        fail(QStringLiteral("closing the program dropped the work typed (%1) without a question")
                 .arg(m_doctorTyped ? QStringLiteral("操作医师 \"%1\"").arg(m_window->doctorEdit->text())
                                    : QStringLiteral("the person panel")));
    m_window->disconnectButton->click();
    m_window.reset();
    // Started again as the program starts: its settings read, then the
    // window (a hold asked for by the step before lasts into this).
    global::resetToDefaults();
    m_defaultsTold = !settingstables::readStartupSettings().isEmpty();
    m_typed = false;
    m_doctorTyped = false;
    m_answers.clear();
    m_asked.clear();
    m_allowed->clear();
    const int before = m_notifier->shown.size();
    startWindow();
    for (int i = before; i < m_notifier->shown.size(); ++i)
        m_defaultsTold = m_defaultsTold || m_notifier->shown.at(i).text.contains(QStringLiteral("默认设置"));
    if (m_window)
        m_allowed->insert(global::personInFocus().uid()); // the start puts a person in focus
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

    void fixedSeeds_data();
    void fixedSeeds();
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
    QString failureReport(const Sequence &sequence);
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
    // A bound for a loaded machine: the longest step (a batch) takes seconds.
    const bool ended = finishProcess(p, 120000 + 30000 * sequence.seeds.size());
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

QString TestRandomOperator::failureReport(const Sequence &sequence)
{
    int failedAt = -1;
    QStringList trail;
    const QString failure = runSequence(sequence, &failedAt, &trail);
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

void TestRandomOperator::fixedSeeds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("length");
    // Sequences of 18 steps of the classic deck. Before the person in focus, the height in
    // ft/in, the year answer, the diet plan and the refused add were mended,
    // each of these broke a promise: serial 1 a taken number and 取消添加
    // left the rejected form on the panel; serial 2 a PC test in lb/ft-in
    // stored 144.8 cm for 146.0; serial 5 the year question asked again for
    // a report answered; tcp 4 a filtered list refused 保存人员; tcp 101
    // 膳食计划 named no result; tcp 102 a person deleted in 人员管理 put the
    // list's first person in focus.
    // The two late rows run a sequence against an instrument whose answers
    // of the last test come a tick late.
    const QPair<const char *, quint32> rows[] = {{"serial", 1}, {"serial", 2},      {"serial", 5},
                                                {"tcp", 4},     {"tcp", 101},       {"tcp", 102},
                                                {"serial-late", 7}, {"tcp-late", 7}};
    for (const auto &row : rows)
        QTest::addRow("%s/classic, seed %u", row.first, row.second) << QString::fromLatin1(row.first) << row.second
                                                                    << true << 18;
    // Sequences of 12 steps of every step, chosen among those that keep
    // every promise today: the database held by another program within and
    // past the program's wait (under 查看报告, 人员管理, a click, an add,
    // 查人员数据, 膳食计划, 操作医师) and the windows that read stored values
    // on their own (the data list scrolled, 套打位置调整, the mappings,
    // 连接与设置, 默认诊断).
    const QPair<const char *, quint32> full[] = {{"tcp", 3008},    {"tcp", 3016},    {"tcp", 3018},
                                                 {"tcp", 3022},    {"serial", 3002}, {"serial", 3005}};
    for (const auto &row : full)
        QTest::addRow("%s, seed %u", row.first, row.second) << QString::fromLatin1(row.first) << row.second << false
                                                            << 12;
}

// A short fixed set, run by `make test`.
void TestRandomOperator::fixedSeeds()
{
    QFETCH(QString, link);
    QFETCH(quint32, seed);
    QFETCH(bool, classic);
    QFETCH(int, length);
    runAndReport(Sequence{findSetup(link), classic ? Deck::Classic : Deck::Full, sequenceOf(seed, length)});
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
    // typed work (see Deck).
    const Deck deck = qEnvironmentVariable("QX_RANDOM_OPERATOR_DECK") == QLatin1String("locks") ? Deck::Locks : Deck::Full;
    // QX_RANDOM_OPERATOR_KEEP_GOING: every sequence runs, the failures are
    // told together at the end.
    const bool keepGoing = qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_KEEP_GOING");
    QStringList failures;
    for (int i = 0; i < runs; ++i) {
        const quint32 seed = first + quint32(i);
        qInfo().noquote() << link << "sequence" << seed << "started" << QTime::currentTime().toString();
        const QString report = failureReport(Sequence{findSetup(link), deck, sequenceOf(seed, steps)});
        if (report.isEmpty())
            continue;
        failures << QStringLiteral("sequence %1: ").arg(seed) + report;
        if (!keepGoing)
            break;
    }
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
    // A long run lasts as long as it was asked to (QTest's watchdog would
    // end a test function after its own time).
    if (qEnvironmentVariableIntValue("QX_RANDOM_OPERATOR_RUNS") > 0)
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    WatchedApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandomOperator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomoperator.moc"
