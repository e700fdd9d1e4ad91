/*
 * Decides whether a report shows ages as of today ("current") or as recorded ("record"). The
 * operator is asked only when ages::ofAnotherYear() holds for the test ID and no answer is stored
 * yet. Answers go into global::ageAnswers() keyed by test ID, so knownMode() returns them on later
 * calls. jobModes() asks one question for a batch and applies the answer to every unanswered ID.
 */
#include "agequestion.h"

#include "ageanswers.h"
#include "ages.h"
#include "clock.h"
#include "notifier.h"

#include <QCoreApplication>
#include <QDebug>

namespace agequestion {

std::optional<QString> knownMode(const QString &testID)
{
    // A test not of another year needs no question and always shows current ages.
    if (!ages::ofAnotherYear(testID, Clock::instance().today()))
        return QStringLiteral("current");
    // Asked once for a result: its answer holds wherever that report is
    // drawn again.
    return global::ageAnswers().answerFor(testID);
}

QString askMode(QWidget *parent, const QString &testID)
{
    qDebug() << "当前年份=" << Clock::instance().today().year() << " 测试年份=" << testID.left(4);
    if (const std::optional<QString> known = knownMode(testID))
        return *known;
    // The question is the data list's, where it was first asked.
    Notifier::Message question;
    question.kind = Notifier::Kind::Question;
    question.text = QCoreApplication::translate("resultdlg", "测试年份与当前年份不同") + QLatin1Char('\n')
                    + QCoreApplication::translate("resultdlg", "是否按当前年份显示年龄?");
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    // Any result other than Yes, such as closing the box, gives "record".
    const QString mode = Notifier::instance().show(parent, question) == QMessageBox::Yes ? QStringLiteral("current")
                                                                                         : QStringLiteral("record");
    qDebug() << "年龄选择完毕---------------" << mode;
    // Remembered, so the next call for this ID returns through knownMode() without asking.
    global::ageAnswers().remember(testID, mode);
    return mode;
}

QHash<QString, QString> jobModes(QWidget *parent, const QStringList &testIDs)
{
    QHash<QString, QString> modes;
    QStringList unanswered;
    for (const QString &testID : testIDs) {
        // Known IDs take their stored mode; each unknown ID is collected once, however often it
        // appears.
        if (const std::optional<QString> known = knownMode(testID))
            modes.insert(testID, *known);
        else if (!unanswered.contains(testID))
            unanswered << testID;
    }
    if (unanswered.isEmpty())
        return modes;
    // One question covers the batch: with A known and B, C unanswered, answering No gives B and C
    // "record".
    const QString answer = askMode(parent, unanswered.first());
    for (const QString &testID : qAsConst(unanswered)) {
        global::ageAnswers().remember(testID, answer);
        modes.insert(testID, answer);
    }
    return modes;
}

} // namespace agequestion
