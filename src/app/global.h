#pragma once

// The state every part of the program shares. Plain values: a writer
// assigns, a reader reads the current value when it needs it. The values
// take their start values before main() runs; main() and the main window
// then replace the settings values from the settings tables.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSerialPort;
class QTcpSocket;

namespace global {

// Link to the instrument
extern QString commMode;      // "net" or "serial"
QSerialPort &serialPort();    // the one serial port to the instrument, created on first use
QTcpSocket &tcpClient();      // the one TCP connection to the instrument, created on first use
extern QString portName;
extern QString deviceIP;
extern QString commautoMode;  // "auto" or "manual"
extern int batchTotal;
extern QByteArray personData;

// The doctor on the panel, stored with every result from now on. The person
// and the result in focus have owners of their own (personinfocus.h,
// resultinfocus.h); the instrument's model is the measurement station's, and
// how a report counts the age is passed with that report.
extern QString doctor;

// Report sheet and printing
extern QString presetSheet; // the sheet type chosen in the settings (Report.Selected)
extern QString junrenSheet;
extern QString JunrenMode;
extern QString printMode;
extern QString sheetTab;
extern QString fontSize;
extern QString ImageMode;
extern double dpiVal;

// Remote services and storage
extern QString ServerAddress;
extern QString PersonAddress;
extern QString ReportAddress;
extern QString backupAddress;
extern QString FTPserverIP;
extern QString FTPport;
extern QString FTPuser;
extern QString FTPpwd;
extern QString FTPpath;
extern int FTPmode;
extern QString DBserver;
extern QString DBtype;
extern QString DBname;
extern QString DBaccount;
extern QString DBpassword;
extern int DBmode;

// Language and units
extern QString language;
extern QString measure;

// Puts every value back to its start value (the program does this once,
// implicitly; tests use it to begin from a known state).
void resetToDefaults();

} // namespace global
