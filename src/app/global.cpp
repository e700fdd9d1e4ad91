#include "global.h"
#include "ageanswers.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include <QSerialPort>
#include <QTcpSocket>

namespace global {

QString commMode;
QString portName;
QString deviceIP;
QString commautoMode;
int batchTotal = 0;
QByteArray personData;

QString doctor;

QString presetSheet;
QString junrenSheet;
QString JunrenMode;
QString printMode;
QString sheetTab;
QString fontSize;
QString ImageMode;
double dpiVal = 0.0;

QString ServerAddress;
QString PersonAddress;
QString ReportAddress;
QString backupAddress;
QString FTPserverIP;
QString FTPport;
QString FTPuser;
QString FTPpwd;
QString FTPpath;
int FTPmode = 0;
QString DBserver;
QString DBtype;
QString DBname;
QString DBaccount;
QString DBpassword;
int DBmode = 0;

QString language;
QString measure;

QSerialPort &serialPort()
{
    static QSerialPort port;
    return port;
}

QTcpSocket &tcpClient()
{
    static QTcpSocket socket;
    return socket;
}

void resetToDefaults()
{
    commMode = QStringLiteral("net");
    portName.clear();
    deviceIP.clear();
    commautoMode = QStringLiteral("auto");
    batchTotal = 0;
    personData.clear();

    personInFocus().clear();
    resultInFocus().clear();
    ageAnswers().forgetAll();
    doctor.clear();

    presetSheet = QStringLiteral("BCA-M1");
    junrenSheet.clear();
    JunrenMode.clear();
    printMode = QStringLiteral("normal");
    sheetTab = QStringLiteral("M1"); // the bare model token; names no editor tab
    fontSize = QStringLiteral("12");
    ImageMode.clear();
    dpiVal = 0.0;

    ServerAddress.clear();
    PersonAddress.clear();
    ReportAddress.clear();
    backupAddress.clear();
    FTPserverIP.clear();
    FTPport.clear();
    FTPuser.clear();
    FTPpwd.clear();
    FTPpath.clear();
    FTPmode = 0;
    DBserver.clear();
    DBtype.clear();
    DBname.clear();
    DBaccount.clear();
    DBpassword.clear();
    DBmode = 0;

    language.clear();
    measure.clear();
}

namespace {
// Gives every value its start value during static initialisation, after the
// definitions above (same translation unit, so the order is defined).
const bool initialised = (resetToDefaults(), true);
}

} // namespace global
