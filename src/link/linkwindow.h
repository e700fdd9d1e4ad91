#pragma once

// What the instrument link hands over and asks of the window it runs for:
// the texts of one complete received result (ReceivedRecord) and the
// window's side of the link (LinkWindow). The link session and both
// protocols talk back to the window through LinkWindow only; the
// measurement station implements it (and announces what it is told to the
// windows by signals), and a test implements it to record what it is told.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace qxlink {

// The texts of one complete received result, as the handlers hand it over.
struct ReceivedRecord
{
    bool serial = true;
    QDateTime receiveTime;
    // Serial line: the decoded texts of the data frames 85 to 89.
    QByteArray personData, wholeData, segData, impCHData, impData;
    // TCP: the texts after "MYDATA#" and "MYDZKD#".
    QString wholeDataNet, impDataNet;
    // TCP: whether the result was asked for as a record of a batch transfer
    // ("BTDATA") or on its own ("ETDATA"). The record is read by the rule of
    // that request, also when the transfer ended while it was on its way.
    // None: the link cannot tell (the serial line).
    std::optional<bool> batchRequest;
};

// What the session needs of the window.
class LinkWindow
{
public:
    virtual ~LinkWindow() = default;

    // The instrument's status line.
    virtual void showLinkState(const QString &text) = 0;
    // The state picture: the instrument has answered (valid) or not.
    virtual void showLinkValid(bool valid) = 0;
    // Starts or stops the poll timer (the window's timerStart / timerStop).
    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;
    // A warning box; with buttonText, one button of that text.
    virtual void warn(const QString &title, const QString &text, const QString &buttonText = QString()) = 0;
    // A PC-controlled test runs (its person is locked for it).
    virtual bool pcTestMode() const = 0;
    // Releases the person panel (and leaves PC-controlled test mode).
    virtual void unlockPersonInfo() = 0;
    // Ends PC control as the stop button does.
    virtual void stopPCctrl() = 0;
    // Builds the TCP person text of the person locked for the test.
    virtual QString netPersonText() = 0;
    // A complete result has arrived: evaluate and store it (the measurement
    // station does; a window that shows the station hears of it afterwards).
    // `testID` is the receive time "yyyyMMddhhmmss". What is stored and where it goes from there is
    // announced by the measurement flow.
    virtual void saveTestData(const QString &testID, const ReceivedRecord &record) = 0;
    // Shows the result in focus.
    virtual void displayData() = 0;
    // A step of a batch transfer: a record asked for, the number of
    // records announced, or the end of the instrument's data.
    virtual void tidChanged() = 0;
    // A record of a batch transfer arrived incomplete and was not handed
    // over: it counts as handled and not stored.
    virtual void recordNotHandedOver() {}
    // A batch transfer could not go on (the connection was lost, or the
    // instrument stopped answering): the session has ended it
    // (it no longer runs); `reason` says why, for the operator.
    virtual void batchInterrupted(const QString &reason) { Q_UNUSED(reason); }
};

} // namespace qxlink
