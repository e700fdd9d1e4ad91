#include "evaluator.h"

#include "evaluationlog.h"
#include "sexwords.h"
#include "testids.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>

namespace evaluation {

QString reportPictureName(const QString &personNumber, const QString &testID, const QString &imageMode)
{
    // No number at all is "~", which no number gives ("_" is the number "_").
    QString safe = fileNamePart(personNumber);
    if (safe.isEmpty())
        safe = QStringLiteral("~");
    if (imageMode == QLatin1String("ID"))
        return safe + QStringLiteral(".jpg");
    return safe + QLatin1Char('_') + fileNamePart(testID) + QStringLiteral(".jpg");
}

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("evaluation", text);
}

Evaluation refused(EvaluationStatus status, const QString &problem, const QString &message)
{
    Evaluation e;
    e.status = status;
    e.problem = problem;
    e.operatorMessage = message;
    EVAL_LOG << "本条结果不保存: " << problem;
    return e;
}

} // namespace

int registeredAge(const RegisteredPerson &p, const QDate &on)
{
    if (p.age)
        return *p.age;
    const QDate birth(p.birthYear, p.birthMonth, p.birthDay);
    if (birth.isValid())
        return ageInYears(birth, on);
    if (p.birthYear > 0)
        return on.year() - p.birthYear;
    return UnknownAge;
}

QString pictureAddress(const QString &backupFolder, const QString &pictureName)
{
    return backupFolder + QLatin1Char('/') + pictureName;
}

Evaluation evaluate(const EvaluationInput &input)
{
    const EvaluationContext &ctx = input.context;
    EVAL_LOG << "saveTestData";

    const std::optional<QDateTime> testTime = testids::timeOf(ctx.testID);
    if (!testTime)
        return refused(EvaluationStatus::BadTestID, QStringLiteral("TestID \"%1\"").arg(ctx.testID),
                       tr("测试编号无效,结果未保存"));

    InputStage in = readReceived(ctx.branch, input.texts, ctx.pcControl, ctx.batchTransfer);
    if (!in.ok) {
        const QString message = ctx.branch == LinkBranch::NetworkModule
            ? tr("经仪器网络模块收到的测试数据无法读取,本条结果未保存")
            : ctx.branch == LinkBranch::Other ? tr("连接方式未知,收到的测试数据无法读取,本条结果未保存")
                                              : tr("接收的测试数据不完整,本条结果未保存");
        return refused(EvaluationStatus::Malformed, in.problem, message);
    }

    ResultValues &r = in.values;
    r.UUID = ctx.siteUuid;
    r.TestID = ctx.testID;
    r.DeviceType = ctx.deviceType;
    r.Doctor = ctx.doctor;
    r.Uploaded = false;

    // The person of the measurement, its sex and its age.
    EVAL_LOG << "处理人员信息，PCCtrlState=" << (ctx.pcControl ? "ON" : "OFF");
    sexwords::Sex sex = sexwords::Sex::NotChosen;
    int age = UnknownAge;
    const QDate testDay = testTime->date();

    if (ctx.pcControl) {
        if (!input.lockedPerson)
            return refused(EvaluationStatus::NoPerson, QStringLiteral("no person locked for the PC-controlled test"),
                           tr("没有测试人员信息,结果未保存"));
        const RegisteredPerson &p = *input.lockedPerson;
        r.UID = p.uid;
        r.Name = p.name;
        r.BirthYear = p.birthYear;
        sex = sexwords::fromWord(p.sex);
        // On the serial line the height is the one given at the start of the
        // test; over TCP it is the measured one.
        if (ctx.branch != LinkBranch::Network)
            r.Height = p.height;
        r.TestDate = testDay.toString(QStringLiteral("yyyy-MM-dd"));
        age = registeredAge(p, testDay);
        EVAL_LOG << "主控模式 UID in PCCtrol mode saved is: " << r.UID << "Name is: " << r.Name
                 << "Sex is: " << p.sex << " BirthYear is: " << r.BirthYear;
        EVAL_LOG << "TestDate=" << r.TestDate;
    } else if (ctx.branch == LinkBranch::Serial || ctx.branch == LinkBranch::Network) {
        const ReceivedPerson &p = in.person;
        r.UID = p.uid;
        if (ctx.branch == LinkBranch::Serial) {
            EVAL_LOG << "UID from BCA IS:" << r.UID;
            if (r.UID != in.wholeBodyUid)
                r.UID = in.wholeBodyUid;
            if (p.sexCode == QLatin1String("0"))
                sex = sexwords::Sex::Male;
            else if (p.sexCode == QLatin1String("1"))
                sex = sexwords::Sex::Female;
            else
                EVAL_LOG << "Sex error";
            r.Height = p.height;
        } else {
            EVAL_LOG << "Name from BCA IS:" << p.sexCode;
            sex = p.sexCode == QLatin1String("2") ? sexwords::Sex::Female : sexwords::Sex::Male;
        }
        r.Name = QStringLiteral("*");
        r.BirthYear = p.birthYear;
        r.TestDate = in.receivedDate;

        // Age on the day of the test (the instrument's date when it reads).
        QDate day = QDate::fromString(in.receivedDate.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            day = testDay;
        const PersonLookupAnswer answer = input.lookup ? input.lookup(r.UID) : PersonLookupAnswer();
        if (answer.unread()) {
            // Not knowing the person is no reason to evaluate with a guessed
            // age or sex.
            return refused(EvaluationStatus::PersonUnread,
                           QStringLiteral("the register could not be read for person \"%1\"").arg(r.UID),
                           tr("测试人员的信息无法从数据库读出(%1),结果未保存").arg(answer.unreadReason));
        }
        const std::optional<RegisteredPerson> &row = answer.person;
        if (p.birthDate.isValid()) {
            age = ageInYears(p.birthDate, day);
        } else if (p.birthYear > 0) {
            // The received year alone; the Person row of the same year gives
            // the whole date of birth.
            age = row && row->birthYear == p.birthYear ? registeredAge(*row, day) : day.year() - p.birthYear;
        } else if (row) {
            age = registeredAge(*row, day);
        } else {
            EVAL_LOG << "年龄未知,按" << UnknownAge << "岁评估";
        }
        if (sex == sexwords::Sex::NotChosen && row)
            sex = sexwords::fromWord(row->sex);
    } else {
        EVAL_LOG << "Error global:commMode";
        return refused(EvaluationStatus::NoPerson, QStringLiteral("no person received with the result"),
                       tr("没有测试人员信息,结果未保存"));
    }

    // A measurement the instrument sent without a readable sex, of a person
    // not registered here, is kept all the same: its sex stays empty, it is
    // evaluated with the ranges of any word that is not the male one, and
    // the operator is told so the person can be corrected.
    QString operatorNote;
    if (sex == sexwords::Sex::NotChosen) {
        if (ctx.pcControl)
            return refused(EvaluationStatus::NoPerson, QStringLiteral("no sex for person \"%1\"").arg(r.UID),
                           tr("测试人员性别未知,结果未保存"));
        EVAL_LOG << "测试人员性别未知,性别留空保存: " << r.UID;
        operatorNote = tr("测试人员%1的性别未知,结果已保存,性别为空并按女性评估。请在人员信息中填写该人员的性别。")
                           .arg(r.UID);
        r.Sex.clear();
    } else {
        r.Sex = sexwords::word(sex, ctx.language);
    }
    EVAL_LOG << "UID in dataCollection mode is: " << r.UID << "Name is: " << r.Name << "Sex is: " << r.Sex
             << " BirthYear is: " << r.BirthYear;

    Evaluation e;
    e.subject.male = sex == sexwords::Sex::Male;
    e.subject.age = age;
    computeResult(r, e.subject, ctx.language);

    e.pictureName = reportPictureName(r.UID, ctx.testID, ctx.imageMode);
    r.backupAddress = pictureAddress(ctx.backupFolder, e.pictureName);

    e.status = EvaluationStatus::Evaluated;
    e.operatorNote = operatorNote;
    e.instrumentTime = in.instrumentTime;
    e.wholeBodyUid = in.wholeBodyUid;
    if (ctx.branch == LinkBranch::Serial) {
        const ReceivedTexts &t = input.texts;
        const QString joined =
            QStringList{t.personData, t.wholeData, t.segData, t.impCHData, t.impData}.join(QLatin1Char('|'));
        e.receivedDigest = QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
    e.values = r;
    return e;
}

} // namespace evaluation
