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
// A sequence is a list of step seeds: each step is drawn from its own seed,
// so a failing sequence is shrunk by leaving steps out and is printed as the
// seeds that replay it. `make test` runs a short fixed set of sequences;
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
#include "userdlg.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>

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
};

const char *actionName(Action a)
{
    switch (a) {
    case Action::ClickPerson: return "click a person";
    case Action::AddPerson: return "add a person";
    case Action::AddDuplicateThenCancel: return "add a taken number, 取消添加";
    case Action::EditAndSave: return "edit and save";
    case Action::EditWithoutSaving: return "edit without saving";
    case Action::SearchEmpty: return "查询 with an empty field";
    case Action::SearchOther: return "查询 another person";
    case Action::PersonRegisterClosed: return "人员管理 opened and closed";
    case Action::PersonRegisterDelete: return "人员管理: delete a person";
    case Action::DataListView: return "数据列表: 查看报告";
    case Action::DataListDoubleClick: return "数据列表: double click";
    case Action::DataListDelete: return "数据列表: delete";
    case Action::PersonData: return "查人员数据";
    case Action::ViewReport: return "查看报告";
    case Action::PrintReport: return "打印报告";
    case Action::BatchPrint: return "数据列表: 批量打印";
    case Action::Advice: return "膳食建议";
    case Action::DietDiagnosis: return "膳食计划: save the diagnosis";
    case Action::SwitchUnits: return "switch the units";
    case Action::SwitchLanguage: return "switch the language";
    case Action::PcTest: return "开始主控测试";
    case Action::InstrumentTest: return "a test started on the instrument";
    case Action::Batch: return "批量采集";
    }
    return "?";
}

// How often each action is drawn (out of the sum).
const QVector<QPair<Action, int>> &actionWeights()
{
    static const QVector<QPair<Action, int>> weights{
        {Action::ClickPerson, 8},
        {Action::AddPerson, 3},
        {Action::AddDuplicateThenCancel, 3},
        {Action::EditAndSave, 4},
        {Action::EditWithoutSaving, 4},
        {Action::SearchEmpty, 3},
        {Action::SearchOther, 3},
        {Action::PersonRegisterClosed, 3},
        {Action::PersonRegisterDelete, 2},
        {Action::DataListView, 4},
        {Action::DataListDoubleClick, 3},
        {Action::DataListDelete, 1},
        {Action::PersonData, 2},
        {Action::ViewReport, 3},
        {Action::PrintReport, 3},
        {Action::BatchPrint, 1},
        {Action::Advice, 2},
        {Action::DietDiagnosis, 3},
        {Action::SwitchUnits, 3},
        {Action::SwitchLanguage, 1},
        {Action::PcTest, 7},
        {Action::InstrumentTest, 1},
        {Action::Batch, 1},
    };
    return weights;
}

// One step, drawn from its seed: the action and the numbers that choose
// its row, its values and the operator's answers.
struct Step
{
    quint32 seed = 0;
    Action action = Action::ClickPerson;
    QRandomGenerator random;

    explicit Step(quint32 s)
        : seed(s)
        , random(s)
    {
        int total = 0;
        for (const auto &w : actionWeights())
            total += w.second;
        int pick = int(random.bounded(quint32(total)));
        for (const auto &w : actionWeights()) {
            if (pick < w.second) {
                action = w.first;
                break;
            }
            pick -= w.second;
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
            const int answer = choices[step ? step->below(3) : 0];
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

// ------------------------------------------------------------ one sequence

// The operator at work: one window, one fake, one database, the steps run
// one after the other with the promises checked after each. `failure` is
// the first promise broken (empty: none), `failedAt` its step.
class Operator
{
public:
    Operator(const FakeSetup &setup, const QString &pictures, const QString &folder,
             std::function<void(const FakeInstrument &)> follow)
        : m_setup(setup)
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

private:
    void runStep(Step &step);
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

    const FakeSetup &m_setup;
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
};

bool Operator::start()
{
    addFixture();
    if (QTest::currentTestFailed())
        return false;
    m_notifier = std::make_unique<OperatorNotifier>();
    m_window = std::make_unique<MainWindow>();
    m_fake = std::make_unique<FakeInstrument>();
    setUpFake(*m_fake, 3);
    m_follow(*m_fake);
    if (m_setup.configure)
        m_setup.configure(*m_fake);
    linkpace::apply(m_window->station().linkSettings());
    QString path;
    startFakeLink(*m_fake, m_setup.serial, &path);
    if (QTest::currentTestFailed())
        return false;
    setLinkSettings(m_setup.serial, path, m_pictures);
    m_window->adviceFolder = QDir(m_folder).filePath(QStringLiteral("advice/"));
    QDir().mkpath(m_window->adviceFolder);
    QObject::connect(m_window.get(), &MainWindow::testDataStored, [this](const QString &testID, bool stored) {
        if (!stored)
            return;
        if (m_storedAnnounced.contains(testID))
            fail(QStringLiteral("result %1 announced stored twice").arg(testID));
        m_storedAnnounced << testID;
    });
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
        Step step(seeds.at(i));
        trail << QStringLiteral("%1. %2 (%3)").arg(i + 1).arg(QString::fromUtf8(actionName(step.action))).arg(step.seed);
        m_notifier->clear();
        m_notifier->step = &step;
        const QString focusBefore = global::personInFocus().uid();
        const int rowsBefore = resultRows().size();
        QSet<QString> allowed{focusBefore};
        const bool deletes = step.action == Action::PersonRegisterDelete || step.action == Action::DataListDelete;
        m_allowed = &allowed;
        runStep(step);
        m_allowed = nullptr;
        // What the step came to: the person in focus and what was said.
        trail.last() += QStringLiteral(" -> focus \"%1\"%2").arg(global::personInFocus().uid(),
            m_notifier->shown.isEmpty() ? QString() : QStringLiteral(", said: ") + m_notifier->texts().join(QLatin1Char('|')).left(160));
        checkAfterStep(step, focusBefore, allowed, rowsBefore, deletes);
        m_notifier->step = nullptr;
        if (!failure.isEmpty())
            failedAt = i;
    }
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
            QTimer::singleShot(0, dialog, [dialog, act] {
                if (auto *d = qobject_cast<Dialog *>(dialog))
                    act(d);
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
    open();
    QObject::disconnect(c);
    Q_UNUSED(opened)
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
    m_allowed->insert(uid);
    clickIn(w.personView, index);
    // The typed work went to the register or was thrown away, with the
    // operator's word, or the panel shows another person now.
    if ((global::personInFocus().uid() == uid && uid != before)
        || m_notifier->unsavedAnswers.contains(QMessageBox::Save)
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
                const QMetaObject::Connection c = QObject::connect(list, &resultdlg::reportOpened, [](QDialog *r) {
                    QTimer::singleShot(0, r, &QDialog::reject);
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
    inDialog<reportdlg>([&](reportdlg *report) { shown = report->testID(); }, [&] { w.viewReportButton->click(); });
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
    const QMap<QString, Row> before = resultRows();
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
    const QMap<QString, Row> after = resultRows();
    for (auto it = after.begin(); it != after.end(); ++it) {
        const bool changed = it.value().value(QStringLiteral("Diagnosis"))
                             != before.value(it.key()).value(QStringLiteral("Diagnosis"));
        if (changed && it.key() != shown)
            fail(QStringLiteral("膳食计划's diagnosis landed on %1, the result shown is %2").arg(it.key(), shown));
    }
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

} // namespace

// The operator's promises, checked by a runner that owns a case per sequence.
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

private:
    // Runs one sequence from a fresh database and window: the broken
    // promise (empty: none) and, in `trail`, the steps.
    QString runSequence(const FakeSetup &setup, const QVector<quint32> &seeds, int *failedAt, QStringList *trail);
    // Leaves steps out of a failing sequence while the same promise breaks.
    QVector<quint32> shrink(const FakeSetup &setup, QVector<quint32> seeds, const QString &failure);
    void runAndReport(const FakeSetup &setup, const QVector<quint32> &seeds);
    // The failure of a sequence shrunk, with the seeds that replay it
    // (empty: no promise broken).
    QString failureReport(const FakeSetup &setup, const QVector<quint32> &seeds);
};

void TestRandomOperator::init()
{
    // The report and advice backgrounds, as beside the program.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY(!runDir.isEmpty());
}

void TestRandomOperator::cleanup() {}

QString TestRandomOperator::runSequence(const FakeSetup &setup, const QVector<quint32> &seeds, int *failedAt,
                                        QStringList *trail)
{
    StationCase station;
    station.start();
    if (QTest::currentTestFailed())
        return QStringLiteral("the case did not start");
    QFile::link(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(QStringLiteral("image")), QStringLiteral("image"));
    QString failure;
    {
        // The PC clock follows the fake (it runs while a person is on it).
        Operator op(setup, station.pictures(), QDir::currentPath(),
                    [&station](const FakeInstrument &fake) { station.follow(fake); });
        if (op.start())
            op.run(seeds);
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

// What a broken promise is, without the numbers that change from run to run.
QString kindOf(const QString &failure)
{
    return failure.section(QLatin1Char(' '), 0, 2);
}

QVector<quint32> TestRandomOperator::shrink(const FakeSetup &setup, QVector<quint32> seeds, const QString &failure)
{
    int failedAt = -1;
    // Nothing after the failing step matters.
    runSequence(setup, seeds, &failedAt, nullptr);
    if (failedAt >= 0)
        seeds.resize(failedAt + 1);
    // Leave out one step at a time, from the front, while it still fails
    // the same way (bounded: each step is tried once per pass, two passes).
    for (int pass = 0; pass < 2; ++pass) {
        bool shorter = false;
        for (int i = seeds.size() - 2; i >= 0; --i) {
            QVector<quint32> fewer = seeds;
            fewer.remove(i);
            const QString again = runSequence(setup, fewer, &failedAt, nullptr);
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

void TestRandomOperator::runAndReport(const FakeSetup &setup, const QVector<quint32> &seeds)
{
    const QString report = failureReport(setup, seeds);
    if (!report.isEmpty())
        QFAIL(qPrintable(report));
}

QString TestRandomOperator::failureReport(const FakeSetup &setup, const QVector<quint32> &seeds)
{
    int failedAt = -1;
    QStringList trail;
    const QString failure = runSequence(setup, seeds, &failedAt, &trail);
    if (qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_VERBOSE"))
        qInfo().noquote() << trail.join(QLatin1Char('\n'));
    if (failure.isEmpty())
        return {};
    qWarning().noquote() << "broken:" << failure << "\nsteps:\n" << trail.join(QLatin1Char('\n'));
    const QVector<quint32> shrunk = qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_NO_SHRINK")
                                        ? seeds.mid(0, failedAt + 1)
                                        : shrink(setup, seeds, failure);
    QStringList shrunkTrail;
    const QString shrunkFailure = runSequence(setup, shrunk, nullptr, &shrunkTrail);
    return QStringLiteral("%1\nshrunk to %2 steps:\n%3\nreplay: QX_RANDOM_OPERATOR_REPLAY=%4")
        .arg(shrunkFailure.isEmpty() ? failure : shrunkFailure)
        .arg(shrunk.size())
        .arg(shrunkTrail.join(QLatin1Char('\n')), seedsText(QLatin1String(setup.name), shrunk));
}

void TestRandomOperator::fixedSeeds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<quint32>("seed");
    // Sequences of 18 steps. Before the person in focus, the height in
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
        QTest::addRow("%s, seed %u", row.first, row.second) << QString::fromLatin1(row.first) << row.second;
}

// A short fixed set, run by `make test`.
void TestRandomOperator::fixedSeeds()
{
    QFETCH(QString, link);
    QFETCH(quint32, seed);
    runAndReport(*findSetup(link), sequenceOf(seed, 18));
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
    // QX_RANDOM_OPERATOR_KEEP_GOING: every sequence runs, the failures are
    // told together at the end.
    const bool keepGoing = qEnvironmentVariableIsSet("QX_RANDOM_OPERATOR_KEEP_GOING");
    QStringList failures;
    for (int i = 0; i < runs; ++i) {
        const quint32 seed = first + quint32(i);
        qInfo().noquote() << link << "sequence" << seed;
        const QString report = failureReport(*findSetup(link), sequenceOf(seed, steps));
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

// QX_RANDOM_OPERATOR_REPLAY="link:s1,s2,...": one sequence as printed.
void TestRandomOperator::replay()
{
    const QString replay = qEnvironmentVariable("QX_RANDOM_OPERATOR_REPLAY");
    if (replay.isEmpty())
        QSKIP("a sequence is replayed with QX_RANDOM_OPERATOR_REPLAY");
    const FakeSetup *setup = findSetup(replay.section(QLatin1Char(':'), 0, 0));
    QVERIFY2(setup, qPrintable(replay));
    QVector<quint32> seeds;
    for (const QString &s : replay.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        seeds << s.toUInt();
    int failedAt = -1;
    QStringList trail;
    const QString failure = runSequence(*setup, seeds, &failedAt, &trail);
    qInfo().noquote() << trail.join(QLatin1Char('\n'));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestRandomOperator)
#include "tst_randomoperator.moc"
