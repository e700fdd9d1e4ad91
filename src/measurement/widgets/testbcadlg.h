#pragma once

// The protocol test dialog: the service window in which the operator sends
// single commands of the serial protocol or of the TCP text protocol to the
// instrument by hand and watches what comes back (the commands sent, the raw
// replies and a short interpretation of each). The link is the measurement
// station's: the dialog borrows it (the station stops polling and hands over
// what arrives), opens, closes and writes to it through the station's
// operations, and the station keeps what is learnt of the link (open or
// closed, PC control entered or left). However the dialog is closed (the
// close button of the title bar, Escape, done()), it gives the link back at
// once: what arrives afterwards is the station's again.

#include "linksession.h"
#include "probereplies.h"
#include "station.h"

#include <QByteArray>
#include <QDialog>
#include <QHostAddress>
#include <QMetaObject>
#include <QString>

class QCloseEvent;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class testBCADlg : public QDialog
{
    Q_OBJECT

public:
    // The link's own settings: ports, module address, read buffer.
    using Settings = qxlink::LinkSession::Settings;

    explicit testBCADlg(measurement::Station &station);
    ~testBCADlg() override;

    // The fixed person the serial item "发模拟个人基本信息" sends.
    struct SamplePerson
    {
        QString id = QStringLiteral("1");
        QByteArray name = QByteArrayLiteral("*");
        QString gender = QStringLiteral("1");
        int age = 25;
        int height = 173;
        int year = 1995;
    };
    static SamplePerson samplePerson() { return SamplePerson(); }

    // The TCP command of a net item as shown and as sent (empty for an
    // index out of range).
    static QString netCommandShown(int index);
    static QString netCommandSent(int index);

    // Whether the dialog still has the link (false once it was closed).
    bool holdsLink() const { return m_holdsLink; }

    // Widgets, named as the program refers to them.
    QComboBox *serialCommandBox = nullptr;
    QComboBox *netCommandBox = nullptr;
    QPushButton *serialSendButton = nullptr;
    QPushButton *netSendButton = nullptr;
    QLineEdit *serialStateEdit = nullptr;
    QLineEdit *netStateEdit = nullptr;
    QPushButton *clearCommandButton = nullptr;
    QPushButton *clearSignalButton = nullptr;
    QPushButton *connectButton = nullptr;
    QPushButton *disconnectButton = nullptr;
    QPushButton *refreshSerialButton = nullptr;
    QPushButton *refreshNetButton = nullptr;
    QPlainTextEdit *commandPane = nullptr;
    QPlainTextEdit *signalPane = nullptr;
    QPlainTextEdit *infoPane = nullptr;

    // Send and receive state.
    QByteArray commandBytes;
    QHostAddress hostAddress;
    quint16 hostPort = 0;
    QString netCommandText;
    QByteArray listened, listenedHex;
    QByteArray personDataText, wholeDataText, segDataText, impDataText;
    QByteArray replyTail;
    QString resultText, impedanceText, infoText;

    // The payload hex text of one frame's lower-case hex text (LEN dropped).
    static QByteArray hexStrTrim(const QByteArray &frameHex);
    // The person frame (command 03) as spaced upper-case hex text.
    static QString personToHex(const QString &id, const QByteArray &name, const QString &gender, int age,
                               int height, int year);

public slots:
    void sendCommand();
    void sendCommandNet();
    void saveTestData();
    void clearCommand();
    void clearSignal();
    void showNetStateDebug();
    void showSerialStateDebug();
    void connectBCADebug();
    void disconnectBCADebug();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void takeLink();
    void releaseLink();
    // What the borrowed link brought: serial bytes, a TCP reply as read.
    void parseData(const QByteArray &bytes);
    void parseDataNet(const qxlink::ProbeNetReading &reading);
    void showSerialFrame(const QByteArray &frame);

    measurement::Station &m_station;
    qxlink::ProbeFrameCollector m_collector;
    bool m_holdsLink = false;
    QMetaObject::Connection m_serialRead, m_netRead, m_netState;
};
