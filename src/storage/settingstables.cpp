#include "settingstables.h"

#include "global.h"
#include "privacy.h"
#include "secretstore.h"

#include <QDebug>
#include <QSqlTableModel>

namespace settingstables {

namespace {
QString secretProblem;
}

QString credentialStoreProblem()
{
    return secretProblem;
}

QSqlRecord readRow(const QString &table, int row)
{
    QSqlTableModel model;
    model.setTable(table);
    model.select();
    if (row < 0 || row >= model.rowCount())
        return QSqlRecord();
    return model.record(row);
}

static QString text(const QSqlRecord &record, const char *column)
{
    return record.value(QLatin1String(column)).toString();
}

QStringList readStartupSettings()
{
    QStringList complaints;

    global::language = text(readRow(QStringLiteral("language")), "xuanze");
    if (global::language != QStringLiteral("简体中文") && global::language != QStringLiteral("English")
        && global::language != QStringLiteral("português")) {
        qDebug() << "global.language=" << global::language;
        complaints << QStringLiteral("语言选择错误:") + global::language;
    }

    const QSqlRecord unit = readRow(QStringLiteral("Unit"));
    global::measure = text(unit, "measure");
    global::ImageMode = text(unit, "add2");
    if (global::measure == QLatin1String("SI") || global::measure == QLatin1String("BS"))
        qDebug() << "度量衡=" << global::measure;
    else
        complaints << QStringLiteral("度量衡选择错误");

    global::printMode = text(unit, "printMode");
    if (global::printMode == QLatin1String("0"))
        qDebug() << "打印模式=" << global::printMode << "白纸打";
    else if (global::printMode == QLatin1String("1"))
        qDebug() << "打印模式=" << global::printMode << "报告纸打印";
    else if (global::printMode == QLatin1String("2"))
        qDebug() << "打印模式=" << global::printMode << "testPrint";
    else
        complaints << QStringLiteral("打印模式选择错误");

    return complaints;
}

ServerAddresses splitServerAddress(const QString &stored)
{
    ServerAddresses a;
    if (!stored.contains(QLatin1Char(';'))) {
        a.server = stored;
        return a;
    }
    const QStringList parts = stored.split(QLatin1Char(';'));
    a.server = parts.value(0);
    a.person = parts.value(1);
    a.report = parts.value(2);
    return a;
}

QString applyWindowSettings()
{
    const QSqlRecord report = readRow(QStringLiteral("Report"));
    global::presetSheet = text(report, "Selected");
    qDebug() << "预设的报告纸类型为：" << global::presetSheet;

    const QSqlRecord unit = readRow(QStringLiteral("Unit"));
    const QString uuid = text(unit, "UUID");
    // The serial port the operator chose; empty: the first port that opens.
    global::portName = text(unit, "PortName");
    qDebug() << "串口=" << global::portName;
    const QString add3 = text(unit, "add3");
    qDebug() << "存储的默认字号" << add3;
    if (!add3.isEmpty())
        global::fontSize = add3;

    const QString stored = text(unit, "ServerAddress");
    const ServerAddresses addresses = splitServerAddress(stored);
    global::ServerAddress = addresses.server;
    if (stored.contains(QLatin1Char(';'))) {
        global::PersonAddress = addresses.person;
        global::ReportAddress = addresses.report;
    }
    global::backupAddress = text(unit, "backupAddress");
    qDebug() << "global::ServerAddress=" << maskUrlPassword(global::ServerAddress) << "global::PersonAddress="
             << maskUrlPassword(global::PersonAddress) << "global::ReportAddress="
             << maskUrlPassword(global::ReportAddress);
    global::doctor = text(unit, "Doctor");
    global::ImageMode = text(unit, "add2");
    qDebug() << "global::ImageMode=" << global::ImageMode;
    global::JunrenMode = text(unit, "add4");
    qDebug() << "global::JunrenMode=" << global::JunrenMode;
    if (global::JunrenMode == QLatin1String("Junren"))
        global::junrenSheet = QStringLiteral("junren");

    const QSqlRecord db = readRow(QStringLiteral("DB"));
    global::DBserver = text(db, "DBserver");
    global::DBtype = text(db, "DBtype");
    global::DBname = text(db, "DBname");
    global::DBaccount = text(db, "DBaccount");
    // Passwords come from the credential store; the table's value is only
    // the default (what the shipped row carries).
    const passwords::Loaded dbPassword = passwords::load(QStringLiteral("DBpassword"), text(db, "DBpassword"));
    global::DBpassword = dbPassword.value;
    global::DBmode = db.value(QStringLiteral("DBmode")).toInt();

    const QSqlRecord ftp = readRow(QStringLiteral("FTP"));
    global::FTPserverIP = text(ftp, "FTPserverIP");
    global::FTPport = text(ftp, "FTPport");
    global::FTPuser = text(ftp, "FTPuser");
    const passwords::Loaded ftpPassword = passwords::load(QStringLiteral("FTPpwd"), text(ftp, "FTPpwd"));
    global::FTPpwd = ftpPassword.value;
    secretProblem = dbPassword.problem.isEmpty() ? ftpPassword.problem : dbPassword.problem;
    global::FTPpath = text(ftp, "FTPpath");
    global::FTPmode = ftp.value(QStringLiteral("FTPmode")).toInt();
    if (!global::FTPpath.endsWith(QLatin1Char('/')))
        global::FTPpath += QLatin1Char('/');
    global::commautoMode = QStringLiteral("auto");

    global::commMode = text(unit, "CommMode") == QStringLiteral("网口") ? QStringLiteral("net")
                                                                       : QStringLiteral("serial");
    qDebug() << "CommMode=" << global::commMode;
    global::deviceIP = text(readRow(QStringLiteral("IP")), "IP");
    qDebug() << "current IP=" << global::deviceIP;
    return uuid;
}

} // namespace settingstables
