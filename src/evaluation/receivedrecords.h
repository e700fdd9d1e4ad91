#pragma once

#include "resultvalues.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The input stage of the evaluation: reads the '#'-separated texts that the
// link received for one result into a fresh value block.

namespace evaluation {

// Which way a result came in.
enum class LinkBranch {
    Serial,        // serial line: five records
    Network,       // TCP: the result and the impedance reply
    NetworkModule, // TCP through the instrument's network module: nothing can be read, nothing is stored
    Other,         // a link mode the program does not know: nothing can be read, nothing is stored
};

// commMode "serial" is the serial line; "net" is TCP, through the network
// module when the instrument's address is "192.168.9.1".
LinkBranch linkBranchFor(const QString &commMode, const QString &deviceIP);

// The received texts of one result, as the link keeps them.
struct ReceivedTexts
{
    // Serial line
    QString personData; // person record
    QString wholeData;  // whole-body record
    QString segData;    // segment record
    QString impCHData;  // 30 channel impedances
    QString impData;    // 25 segment impedances
    // TCP
    QString wholeDataNet; // the text after "MYDATA#"
    QString impDataNet;   // the text after "MYDZKD#"
};

// The stand-in the serial link uses for an empty segment or segment
// impedance record: a UID 0, a date and 25 zero fields.
QString segmentPlaceholder();

// Element counts (a text split at '#', empty parts kept) a record must
// reach to be read. A whole-body, segment or person record below its count
// is malformed and nothing of the result is stored. The impedances, the
// network segments and the received ranges are read only when their record
// reaches its count; below it they are all 0 and the result is stored
// without them.
namespace minimum {
constexpr int SerialPerson = 7;            // fields 0 .. 6
constexpr int SerialWholeBody = 27;        // fields 0 .. 26
constexpr int SerialSegments = 27;         // fields 0 .. 26
constexpr int SerialChannels = 32;         // fields 2 .. 31
constexpr int SerialSegmentImpedances = 27; // fields 2 .. 26
constexpr int NetworkResult = 33;          // fields 0 .. 32 (the whole body)
constexpr int NetworkSegments = 53;        // fields 33 .. 52
constexpr int NetworkRanges = 81;          // fields 54 .. 79, only with more than 80 elements
constexpr int NetworkChannels = 33;        // fields 2 .. 31
constexpr int NetworkSegmentImpedances = 64; // fields 38 .. 62
} // namespace minimum

// The person part of a received result.
struct ReceivedPerson
{
    bool present = false;
    QString uid;
    QString sexCode;   // serial "0"/"1"; network "2" female, anything else male
    int birthYear = 0; // 0 when it does not convert
    QDate birthDate;   // the whole date of birth when the record carries one
    double height = 0; // serial person record only
};

struct InputStage
{
    bool ok = false;
    QString problem;        // why the texts were refused (for the log)
    ResultValues values;    // the received values, everything else 0
    ReceivedPerson person;  // read only outside PC control
    QString wholeBodyUid;   // serial: field 0 of the whole-body record
    QString instrumentTime; // network: field 7 of the result, whole
    QString receivedDate;   // serial field 1 / first 10 characters of network field 7
};

// Splits a received text at '#', keeping empty parts.
QStringList receivedFields(const QString &text);

// A received number; a text that does not convert, or converts to no
// finite value, gives 0.
double receivedNumber(const QString &text);
// A received whole number; anything else gives 0.
int receivedInteger(const QString &text);

// Reads the texts of `branch`. Under PC control the person record is not
// read, and on the serial line the height is left to the caller.
// `batchTransfer` leaves the network segment impedances 0.
InputStage readReceived(LinkBranch branch, const ReceivedTexts &texts, bool pcControl,
                        bool batchTransfer);

} // namespace evaluation
