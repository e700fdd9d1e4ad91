#pragma once

// What the protocol test dialog makes of the instrument's replies: it sends
// single commands by hand and shows every reply raw and with a short
// interpretation. Unlike the link session it answers nothing, stores nothing
// and keeps no record; it only tells the operator what came back.
//
// Serial line: reads are collected until a tail CC DD arrives; each frame
// (everything collected up to and including the tail) is shown as one line
// of lower-case hex text and interpreted on its own. A read that brings
// several frames shows each of them at once; a frame split over reads is
// shown once, after its tail came; bytes after the last tail wait in front
// of the next read.
//
// TCP: each read is shown and interpreted as it comes; nothing is carried
// from one read to the next. Status and acknowledgement replies are looked
// for in the last nine bytes of a read, "MYDATA", "MYDZKD" and "BATCHD"
// anywhere in it.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace qxlink {

// Collects serial reads into frames.
class ProbeFrameCollector
{
public:
    // maxPendingBytes: a collection that grows this long without a tail is
    // handed out as it is (and then shows as not readable), so a line that
    // never sends a tail never keeps the buffer growing.
    explicit ProbeFrameCollector(int maxPendingBytes = 4096);

    // Adds one read; returns the frames now whole, as raw bytes, in order.
    QList<QByteArray> feed(const QByteArray &read);

    // Bytes collected for the next frame.
    const QByteArray &pending() const { return m_pending; }
    void clear() { m_pending.clear(); }

    // Splits `data` after its first CC DD: element 0 up to and including the
    // tail, element 1 the rest. Without CC DD: element 0 is `data`, element 1
    // empty.
    static QList<QByteArray> cut(const QByteArray &data);

private:
    QByteArray m_pending;
    int m_maxPending;
};

// Which decoded data text a serial frame gave.
enum class ProbeDataPart { None, Person, WholeBody, Segment, Impedance };

struct ProbeSerialReading
{
    QString infoText;          // the interpretation line
    ProbeDataPart part = ProbeDataPart::None;
    QByteArray decoded;        // data frames: the decoded payload text
};

struct ProbeNetReading
{
    QString signalText;        // what the raw pane shows for the read
    QString infoText;          // the interpretation line
    std::optional<bool> pcControl;      // PC control entered (true) or left (false)
    std::optional<QString> deviceType;  // the model the instrument named
    std::optional<int> batchTotal;      // new global::batchTotal
    QString resultText;        // the read, when it held "MYDATA"
    QString impedanceText;     // the read, when it held "MYDZKD"
};

class ProbeReplies
{
    // The texts are the dialog's own.
    Q_DECLARE_TR_FUNCTIONS(testBCADlg)

public:
    // Interprets the lower-case hex text (no blanks) of one collected
    // serial frame. `language` is the UI language ("English", "português",
    // anything else Chinese); it picks the prefix of decoded data texts.
    // A state reply is told by its status byte.
    static ProbeSerialReading interpretSerial(const QByteArray &frameHex, const QString &language);

    // Interprets one TCP read. `deviceType` is the model in force (the
    // link's), `batchRunning` whether a batch transfer runs.
    static ProbeNetReading interpretNet(const QByteArray &read, const QString &deviceType, bool batchRunning);

    // The person frame (command 03) as spaced upper-case hex text: fields
    // ID, name, sex, year, age, age, height, each followed by '#'. The sex
    // field is "1" for Gender "2" and "0" for anything else; the age is
    // taken as given. Empty when the values cannot make a frame.
    static QString personToHex(const QString &id, const QByteArray &name, const QString &gender, int age,
                               int height, int year);
};

} // namespace qxlink
