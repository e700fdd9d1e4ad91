/*
 * Keeps, for the one result named by its TestID, the state and reason of each destination, and
 * turns them into translated text. start() resets every slot from the configured flags and makes
 * that TestID current. report() and notSent() then change one slot, but only for the current
 * TestID and an index in range. text() builds the lines shown from caption() and stateText().
 */
#include "destinationoutcomes.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The context the texts of this class are kept under in the translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("DestinationOutcomes", text);
}
} // namespace

void DestinationOutcomes::start(const QString &testID, const std::array<bool, DestinationCount> &configured)
{
    m_testID = testID;
    for (int d = 0; d < DestinationCount; ++d)
        m_outcomes[d] = {configured[d] ? State::Pending : State::NotConfigured, QString()};
}

// A report for an older TestID is dropped. A second failure replaces the first one's reason, and
// only a success after a failure is refused. For example, Failed("timeout") followed by ok stays
// Failed("timeout").
bool DestinationOutcomes::report(const QString &testID, Destination destination, bool ok, const QString &reason)
{
    // The range check also rejects DestinationCount itself, which is the enum's count and not a
    // destination.
    if (testID != m_testID || destination < 0 || destination >= DestinationCount)
        return false;
    Outcome &o = m_outcomes[destination];
    if (o.state == State::Failed && ok)
        return false; // a failure of this result stays in sight
    o = {ok ? State::Written : State::Failed, ok ? QString() : reason};
    return true;
}

// Unlike report(), this refuses any change to a Failed slot. It can turn a Pending or even a
// Written slot into NotConfigured with its reason.
bool DestinationOutcomes::notSent(const QString &testID, Destination destination, const QString &reason)
{
    if (testID != m_testID || destination < 0 || destination >= DestinationCount)
        return false;
    Outcome &o = m_outcomes[destination];
    if (o.state == State::Failed)
        return false;
    o = {State::NotConfigured, reason};
    return true;
}

bool DestinationOutcomes::anyFailed() const
{
    for (const Outcome &o : m_outcomes) {
        if (o.state == State::Failed)
            return true;
    }
    return false;
}

// DestinationCount and any value outside the enum fall to the default and give an empty caption.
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

// The return after the switch covers a State value outside the enum, which no case matches.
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
    }
    return QString();
}

// The result is the header line first, then one line per destination in enum order, so
// DestinationCount + 1 lines joined by '\n'. Each line reads "caption: state", with " - reason"
// added when there is one.
QString DestinationOutcomes::text() const
{
    if (m_testID.isEmpty())
        return QString();
    QStringList lines;
    lines << tr("结果%1:").arg(m_testID);
    for (int d = 0; d < DestinationCount; ++d) {
        const Outcome &o = m_outcomes.at(d);
        QString line = caption(Destination(d)) + QStringLiteral(": ") + stateText(o.state);
        // A reason of several lines (a server's message) stays on its own line.
        if (!o.reason.isEmpty())
            line += QStringLiteral(" - ") + o.reason.simplified();
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}
