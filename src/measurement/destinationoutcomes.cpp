#include "destinationoutcomes.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The context the translation files hold this file's texts in.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("DestinationOutcomes", text, disambiguation, n);
}
} // namespace

void DestinationOutcomes::start(const QString &testID, const std::array<bool, DestinationCount> &configured,
                                const std::array<QString, DestinationCount> &notSentReasons)
{
    m_testID = testID;
    m_pictureProblem.clear();
    for (int d = 0; d < DestinationCount; ++d) {
        if (configured[d])
            m_outcomes[d] = {State::Pending, QString()};
        else if (!notSentReasons[d].isEmpty())
            m_outcomes[d] = {State::NotSent, notSentReasons[d]};
        else
            m_outcomes[d] = {State::NotConfigured, QString()};
    }
}

bool DestinationOutcomes::report(const QString &testID, Destination destination, State state, const QString &reason)
{
    if (testID != m_testID || destination < 0 || destination >= DestinationCount)
        return false;
    Outcome &o = m_outcomes[destination];
    if ((o.state == State::Failed || o.state == State::Unanswered) && state == State::Written)
        return false; // a failure of this result stays in sight
    o = {state, state == State::Written ? QString() : reason};
    return true;
}

bool DestinationOutcomes::notSent(const QString &testID, Destination destination, const QString &reason)
{
    if (testID != m_testID || destination < 0 || destination >= DestinationCount)
        return false;
    Outcome &o = m_outcomes[destination];
    if (o.state == State::Failed || o.state == State::Unanswered)
        return false;
    o = {State::NotSent, reason};
    return true;
}

bool DestinationOutcomes::pending() const
{
    for (const Outcome &o : m_outcomes) {
        if (o.state == State::Pending)
            return true;
    }
    return false;
}

bool DestinationOutcomes::anyFailed() const
{
    for (const Outcome &o : m_outcomes) {
        if (o.state == State::Failed || o.state == State::Unanswered)
            return true;
    }
    return !m_pictureProblem.isEmpty() || (m_hasBatch && m_batch.anyFailed());
}

int DestinationOutcomes::Batch::pending() const
{
    int count = 0;
    for (const Tally &t : tallies)
        count += t.pending;
    return count;
}

bool DestinationOutcomes::Batch::anyFailed() const
{
    for (const Tally &t : tallies) {
        if (t.failed > 0 || t.unanswered > 0)
            return true;
    }
    return !picturesNotSaved.isEmpty();
}

// The TestIDs of a list as a line shows them: every one, so each can be
// read where the line is shown (the batch dialog's list scrolls, the main
// window's destination line opens its whole text on a click); a long list
// says how many it holds.
QString DestinationOutcomes::someTestIDs(const QStringList &testIDs)
{
    const int counted = 10;
    if (testIDs.size() <= counted)
        return testIDs.join(QStringLiteral(", "));
    return tr("共 %1 个: ").arg(testIDs.size()) + testIDs.join(QStringLiteral(", "));
}

QStringList DestinationOutcomes::batchLines(const Batch &batch)
{
    QStringList lines;
    QStringList counts;
    for (int d = 0; d < DestinationCount; ++d) {
        const Batch::Tally &t = batch.tallies.at(d);
        QString line = tr("%1 已发送 %2, 失败 %3, 未设置 %4").arg(caption(Destination(d))).arg(t.sent).arg(t.failed).arg(t.notSet);
        if (t.notSent > 0)
            line += tr(", 未发送 %1").arg(t.notSent);
        if (t.unanswered > 0)
            line += tr(", 结果不明 %1").arg(t.unanswered);
        if (t.pending > 0)
            line += tr(", 进行中 %1").arg(t.pending);
        counts << line;
    }
    lines << (batch.finished() ? tr("批量采集的 %n 条结果:", nullptr, batch.results)
                               : tr("批量采集的 %n 条结果(发送尚未结束):", nullptr, batch.results))
                 + counts.join(QStringLiteral("; "));
    for (int d = 0; d < DestinationCount; ++d) {
        const Batch::Tally &t = batch.tallies.at(d);
        if (!t.failedTestIDs.isEmpty())
            lines << tr("%1 失败的测试编号: %2").arg(caption(Destination(d)), someTestIDs(t.failedTestIDs));
        if (!t.unansweredTestIDs.isEmpty())
            lines << tr("%1 没有回答(是否送达不明)的测试编号: %2")
                         .arg(caption(Destination(d)), someTestIDs(t.unansweredTestIDs));
    }
    if (!batch.picturesNotSaved.isEmpty())
        lines << tr("报告图片没有保存的测试编号: %1").arg(someTestIDs(batch.picturesNotSaved));
    // The advice names only ways that send to the destinations that failed:
    // "上传数据" sends the result in focus to every destination, the data
    // list's "批量上传" only its JSON to the result server.
    if (batch.finished()) {
        QStringList failed;
        bool onlyResultServer = true;
        for (int d = 0; d < DestinationCount; ++d) {
            const Batch::Tally &t = batch.tallies.at(d);
            if (t.failed == 0 && t.unanswered == 0)
                continue;
            failed << caption(Destination(d));
            if (d != ResultServer)
                onlyResultServer = false;
        }
        if (failed.isEmpty())
            ;
        else if (onlyResultServer)
            lines << tr("请排除问题后用“上传数据”(逐条)或数据列表的“批量上传”重新发送失败的结果。");
        else
            lines << tr("请排除问题后用“上传数据”(逐条)重新发送失败的结果(%1);数据列表的“批量上传”只发送到%2。")
                         .arg(failed.join(tr("、")), caption(ResultServer));
    }
    return lines;
}

QString DestinationOutcomes::caption(Destination destination)
{
    switch (destination) {
    case RemoteDatabase:
        return tr("远程数据库");
    case ResultServer:
        return tr("数据上传");
    case PictureServer:
        return tr("报告图片上传");
    case Ftp:
        return tr("FTP上传");
    default:
        return QString();
    }
}

QString DestinationOutcomes::stateText(State state)
{
    switch (state) {
    case State::NotConfigured:
        return tr("未设置");
    case State::Pending:
        return tr("进行中");
    case State::Written:
        return tr("已完成");
    case State::Failed:
        return tr("失败");
    case State::Unanswered:
        return tr("结果不明");
    case State::NotSent:
        return tr("未发送");
    }
    return QString();
}

QString DestinationOutcomes::text() const
{
    if (m_testID.isEmpty())
        return QString();
    QStringList lines;
    lines << tr("结果%1:").arg(m_testID);
    for (int d = 0; d < DestinationCount; ++d) {
        const Outcome &o = m_outcomes.at(d);
        // One not sent says why in place of a state: "not set" would be
        // untrue of a destination that is set.
        const bool reasonIsState = o.state == State::NotSent && !o.reason.isEmpty();
        QString line = caption(Destination(d)) + QStringLiteral(": ")
                       + (reasonIsState ? o.reason.simplified() : stateText(o.state));
        // A reason of several lines (a server's message) stays on its own line.
        if (!o.reason.isEmpty() && !reasonIsState)
            line += QStringLiteral(" - ") + o.reason.simplified();
        lines << line;
    }
    if (!m_pictureProblem.isEmpty())
        lines << tr("报告图片: 没有保存 - %1").arg(m_pictureProblem.simplified());
    if (m_hasBatch)
        lines << batchLines(m_batch);
    return lines.join(QLatin1Char('\n'));
}
