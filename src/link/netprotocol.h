#pragma once

// The TCP text protocol of the instrument link.
//
// Commands are short ASCII texts ("STATUS", "INFORM#...") that go out in one
// block each:
//
//   0  2  00 00      a 16-bit word, always zero
//   2  4  n          length of the text, unsigned 32-bit big-endian
//   6  n  text       UTF-8, no terminator
//
// (what a QDataStream of version 7 writes for a quint16 0 followed by a
// QByteArray). The one exception is the raw Latin-1 text "cancelTest" for
// the instrument's network module, written without a block.
//
// Replies are a reply word with '#'-separated fields ("STATUS#3",
// "MYDATA#..."). NetReplyGatherer (netreplygatherer.h) gathers them from the
// socket until they are whole; parseNetReply() tells what one reply says.

#include <QByteArray>
#include <QString>

namespace qxlink {

// Command texts (PC to instrument).
constexpr char netStatus[] = "STATUS";         // poll the state
constexpr char netPcCtrl[] = "PCCTRL";         // enter PC control
constexpr char netInform[] = "INFORM";         // + person text (personrecord.h)
constexpr char netStartTest[] = "STTEST";      // start the measurement
constexpr char netGetResult[] = "ETDATA";      // fetch the result fields
constexpr char netGetImpedance[] = "ETDZKD";   // fetch the impedances of that result
constexpr char netBatch[] = "BATCHD";          // announce a batch (+ "#ALL" or a period)
constexpr char netBatchAll[] = "BATCHD#ALL";   // announce a batch of all stored results
constexpr char netBatchNext[] = "BTDATA";      // next record of a batch
constexpr char netStopBatch[] = "STOPBA";      // end of a batch
constexpr char netCancel[] = "CANCEL";         // leave PC control
constexpr char netGetType[] = "GETTYP";        // ask for the model
constexpr char netCancelTestRaw[] = "cancelTest"; // network module only, sent without a block

// The block that carries one command. An empty command gives an empty
// result: an empty block is never written.
QByteArray netBlock(const QString &command);

// "INFORM" followed by the person text ("#123#tester#1#45#170.0#0#0").
QString informCommand(const QString &personText);

// Whether a batch transfer has reached its end after `handled` records:
// over TCP when the announced count is reached (also when none was
// announced), on the serial line when the transfer is no longer on
// (the instrument said it holds no further data).
bool batchTransferDone(const QString &commMode, int handled, int announced, bool batchRunning);

// The date-range batch command
// "BATCHD#0#9999999999#<fy>-<fm>-<fd>#<ty>-<tm>-<td>", each number in
// decimal without leading zeros, as the date boxes show them (no check that
// the date exists).
QString batchRangeCommand(int fromYear, int fromMonth, int fromDay,
                          int toYear, int toMonth, int toDay);

// What one reply says.
enum class NetReplyKind {
    Empty,        // nothing but padding
    Status,       // "STATUS#n"
    PcCtrlOk,     // "PCCTRL#OK"
    PcCtrlNo,     // "PCCTRL#NO"
    InformOk,     // "INFORM#OK"
    InformNo,     // "INFORM#NO"
    CancelOk,     // "CANCEL#OK"
    CancelNo,     // "CANCEL#NO"
    Model,        // "YP#" + model
    Result,       // "MYDATA#" + fields
    Impedance,    // "MYDZKD#" + fields
    BatchReady,   // "BATCHD#" + count
    BatchRefused, // "BATCHD#NO"
    PersonError,  // a reply holding "ER" that is none of the above
    Other,        // anything else
};

struct NetReply
{
    NetReplyKind kind = NetReplyKind::Empty;
    // The reply word was found but what must follow it is missing or not
    // readable ("STATUS#" without a number, "MYDATA" without '#', "YP#" with
    // no model, "BATCHD#" without a count). Such a reply carries no value:
    // the fields below keep their defaults.
    bool malformed = false;
    int status = -1;        // Status: the state number as sent (0 to 10 are known)
    QString model;          // Model: the designation; "…BCA" reads as "BCA-K4"
    QString recordText;     // Result, Impedance: the text after the word and '#'
    int batchCount = -1;    // BatchReady: the number of records announced
};

// Tells what one reply says. The reply is searched in the order
// BATCHD, PCCTRL#OK, MYDATA, MYDZKD, STATUS#, YP#, PCCTRL#NO, CANCEL#OK,
// CANCEL#NO, INFORM#OK, INFORM#NO, ER; the first word found decides.
// - A state number is read whole: "STATUS#10" is 10, never 1, and
//   "STATUS#11" is 11 (not a known state).
// - The model is the text after "YP#" up to the next '#' or NUL byte,
//   blanks trimmed; a model ending in "BCA" becomes "BCA-K4".
// - A record text is the UTF-8 text after the first "MYDATA#" ("MYDZKD#"),
//   up to a second "MYDATA#" ("MYDZKD#") or a NUL byte.
// - The batch count is the field after the first non-empty field holding
//   "BATCHD"; it must be a whole number of at least 0.
// Never reads beyond the bytes of the reply.
NetReply parseNetReply(const QByteArray &reply);

} // namespace qxlink
