/*
 * Frames outgoing TCP commands and sorts one whole instrument reply into a NetReply. netBlock puts
 * each command behind two zero bytes and a big-endian length. parseNetReply checks the reply for
 * its words in a fixed order: BATCHD replies go to batchReply, and status numbers, models and
 * record texts are read by the local helpers. batchTransferDone decides the end of a batch by link
 * mode. No state is kept between calls.
 */
#include "netprotocol.h"

#include <QList>
#include <QtEndian>

namespace qxlink {

QByteArray netBlock(const QString &command)
{
    if (command.isEmpty())
        return QByteArray();
    const QByteArray text = command.toUtf8();
    // The six zero bytes give the 16-bit zero word and room for the length at offset 2; "STATUS"
    // becomes 00 00 00 00 00 06 followed by its six letters.
    QByteArray block(6, '\0');
    qToBigEndian<quint32>(quint32(text.size()), block.data() + 2);
    block.append(text);
    return block;
}

QString informCommand(const QString &personText)
{
    return QLatin1String(netInform) + personText;
}

QString batchRangeCommand(int fromYear, int fromMonth, int fromDay,
                          int toYear, int toMonth, int toDay)
{
    return QStringLiteral("BATCHD#0#9999999999#%1-%2-%3#%4-%5-%6")
        .arg(fromYear).arg(fromMonth).arg(fromDay)
        .arg(toYear).arg(toMonth).arg(toDay);
}

namespace {

bool isPadding(char c)
{
    return c == '\0' || c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

// The text after the first `word` + '#', up to the next `word` + '#' or a
// NUL byte; false when the word is not followed by '#'.
bool recordText(const QByteArray &reply, const QByteArray &word, QString *text)
{
    const QByteArray marker = word + '#';
    const int at = reply.indexOf(marker);
    if (at < 0)
        return false;
    const int from = at + marker.size();
    // The text stops at whichever comes first, a second marker or a NUL byte: "MYDATA#a#b#\0junk"
    // gives "a#b#".
    int to = reply.indexOf(marker, from);
    if (to < 0)
        to = reply.size();
    const int nul = reply.indexOf('\0', from);
    if (nul >= 0 && nul < to)
        to = nul;
    *text = QString::fromUtf8(reply.constData() + from, to - from);
    return true;
}

// Reads "STATUS#<digits>"; false when no digit follows.
bool statusNumber(const QByteArray &reply, int at, int *number)
{
    int i = at + 7; // past "STATUS#"
    int value = 0;
    int digits = 0;
    // At most nine digits are read, so the value stays below 10^9 and cannot overflow an int.
    while (i < reply.size() && reply.at(i) >= '0' && reply.at(i) <= '9' && digits < 9) {
        value = value * 10 + (reply.at(i) - '0');
        ++i;
        ++digits;
    }
    if (digits == 0)
        return false;
    *number = value;
    return true;
}

NetReply batchReply(const QByteArray &reply)
{
    NetReply r;
    // Tested before any count is read, so a refusal never ends up as malformed.
    if (reply.contains("BATCHD#NO")) {
        r.kind = NetReplyKind::BatchRefused;
        return r;
    }
    r.kind = NetReplyKind::BatchReady;
    const QList<QByteArray> fields = reply.split('#');
    for (int i = 0; i < fields.size(); ++i) {
        // "BATCHD#12\0" splits into "BATCHD" and "12\0"; the NUL is cut off and the count is 12.
        if (fields.at(i).isEmpty() || !fields.at(i).contains("BATCHD"))
            continue;
        if (i + 1 < fields.size()) {
            QByteArray count = fields.at(i + 1);
            const int nul = count.indexOf('\0');
            if (nul >= 0)
                count.truncate(nul);
            bool ok = false;
            const int n = count.trimmed().toInt(&ok);
            if (ok && n >= 0) {
                r.batchCount = n;
                return r;
            }
        }
        // Only the first field holding BATCHD is tried; a missing or negative count falls through
        // to malformed with batchCount left at -1.
        break;
    }
    r.malformed = true;
    return r;
}

} // namespace

NetReply parseNetReply(const QByteArray &reply)
{
    NetReply r;
    // A reply that is empty or holds only padding stays Empty with every default.
    bool blank = true;
    for (char c : reply) {
        if (!isPadding(c)) {
            blank = false;
            break;
        }
    }
    if (blank)
        return r; // Empty

    // BATCHD is tested first, so a reply holding it is a batch reply whatever other words it
    // holds.
    if (reply.contains("BATCHD"))
        return batchReply(reply);

    if (reply.contains("PCCTRL#OK")) {
        r.kind = NetReplyKind::PcCtrlOk;
        return r;
    }
    if (reply.contains("MYDATA")) {
        r.kind = NetReplyKind::Result;
        r.malformed = !recordText(reply, QByteArrayLiteral("MYDATA"), &r.recordText);
        return r;
    }
    if (reply.contains("MYDZKD")) {
        r.kind = NetReplyKind::Impedance;
        r.malformed = !recordText(reply, QByteArrayLiteral("MYDZKD"), &r.recordText);
        return r;
    }
    const int statusAt = reply.indexOf("STATUS#");
    if (statusAt >= 0) {
        r.kind = NetReplyKind::Status;
        r.malformed = !statusNumber(reply, statusAt, &r.status);
        return r;
    }
    const int modelAt = reply.indexOf("YP#");
    if (modelAt >= 0) {
        r.kind = NetReplyKind::Model;
        const int from = modelAt + 3;
        int to = from;
        while (to < reply.size() && reply.at(to) != '#' && reply.at(to) != '\0')
            ++to;
        const QString model = QString::fromUtf8(reply.constData() + from, to - from).trimmed();
        if (model.isEmpty())
            r.malformed = true;
        else
            r.model = model.endsWith(QLatin1String("BCA")) ? QStringLiteral("BCA-K4") : model;
        return r;
    }
    // These are checked only after STATUS# and YP#; "ER" is last because it is the shortest and
    // least specific word.
    static const struct
    {
        const char *word;
        NetReplyKind kind;
    } plain[] = {
        {"PCCTRL#NO", NetReplyKind::PcCtrlNo},
        {"CANCEL#OK", NetReplyKind::CancelOk},
        {"CANCEL#NO", NetReplyKind::CancelNo},
        {"INFORM#OK", NetReplyKind::InformOk},
        {"INFORM#NO", NetReplyKind::InformNo},
        {"ER", NetReplyKind::PersonError},
    };
    for (const auto &p : plain) {
        if (reply.contains(p.word)) {
            r.kind = p.kind;
            return r;
        }
    }
    r.kind = NetReplyKind::Other;
    return r;
}

bool batchTransferDone(const QString &commMode, int handled, int announced, bool batchRunning)
{
    // Over TCP only the counts decide: 3 handled of 3 announced is done. With none announced (-1),
    // zero handled already counts as done.
    if (commMode == QLatin1String("net"))
        return handled >= announced;
    return !batchRunning;
}

} // namespace qxlink
