// The settings as the program puts them in force at start: read from the
// settings tables, or, when they could not be read, the ones it ships with.

#include "settingstables.h"

#include "global.h"
#include "privacy.h"
#include "secretstore.h"

#include "failurereason.h"
#include "localdatabase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace settingstables {

namespace {
QString secretProblem;
QString readProblem;
bool readProblemTold = false;
// Why the last start-up read gave up, until the window's settings follow it.
QString startupProblem;
}

QString credentialStoreProblem()
{
    return secretProblem;
}

QString windowSettingsProblem()
{
    return readProblem;
}

bool windowSettingsProblemTold()
{
    return readProblemTold;
}

QSqlRecord shippedRow(const QString &table)
{
    // Built once from the schema script in a database in memory: the rows
    // a fresh database file gets.
    static const QHash<QString, QSqlRecord> rows = [] {
        QHash<QString, QSqlRecord> shipped;
        const QString connection = QStringLiteral("qx_shipped_settings");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open()) {
                QSqlQuery run(db);
                for (const QString &statement : localdb::splitStatements(localdb::schemaScript())) {
                    if (!run.exec(statement))
                        qWarning() << "the shipped settings cannot be built:" << run.lastError().text();
                }
                for (const char *name : {"Unit", "IP", "Report", "language", "DB", "FTP"}) {
                    QSqlQuery query(db);
                    if (query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(name))) && query.next())
                        shipped.insert(QLatin1String(name), query.record());
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return shipped;
    }();
    return rows.value(table);
}

static QString text(const QSqlRecord &record, const char *column)
{
    return record.value(QLatin1String(column)).toString();
}

QStringList readStartupSettings()
{
    QStringList complaints;

    // Tables that could not be read are not taken as empty: the program
    // runs on the settings it ships with, all of them (the window's too),
    // and the operator hears why once.
    QString languageError, unitError;
    QSqlRecord language = readRow(QStringLiteral("language"), 0, &languageError);
    QSqlRecord unit = readRow(QStringLiteral("Unit"), 0, &unitError);
    startupProblem = languageError.isEmpty() ? unitError : languageError;
    if (!startupProblem.isEmpty()) {
        qWarning() << "settings not read at start, the shipped ones are in force:" << startupProblem;
        complaints << QCoreApplication::translate("storage", "设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。")
                          .arg(storage::failureReason(startupProblem));
        language = shippedRow(QStringLiteral("language"));
        unit = shippedRow(QStringLiteral("Unit"));
    }

    global::language = text(language, "xuanze");
    if (global::language != QStringLiteral("简体中文") && global::language != QStringLiteral("English")
        && global::language != QStringLiteral("português")) {
        qDebug() << "global.language=" << global::language;
        complaints << QStringLiteral("语言选择错误:") + global::language;
    }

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

QString applyWindowSettings()
{
    // The settings of one start are one whole: after a start-up read that
    // gave up, or a table of these that could not be read, every value
    // here is the one the program ships with, never an empty text (no
    // backup folder, a remote database to connect to) nor a mix of the
    // stored and the shipped.
    readProblem = startupProblem;
    readProblemTold = !startupProblem.isEmpty();
    startupProblem.clear();
    QSqlRecord report, unit, db, ftp, ip;
    if (readProblem.isEmpty()) {
        const std::pair<const char *, QSqlRecord *> tables[] = {
            {"Report", &report}, {"Unit", &unit}, {"DB", &db}, {"FTP", &ftp}, {"IP", &ip}};
        for (const auto &[table, record] : tables) {
            QString error;
            *record = readRow(QLatin1String(table), 0, &error);
            if (!error.isEmpty()) {
                readProblem = error;
                break; // each further read would wait for the same lock
            }
        }
    }
    const bool shipped = !readProblem.isEmpty();
    if (shipped) {
        qWarning() << "settings not read, the shipped ones are in force:" << readProblem;
        report = shippedRow(QStringLiteral("Report"));
        unit = shippedRow(QStringLiteral("Unit"));
        db = shippedRow(QStringLiteral("DB"));
        ftp = shippedRow(QStringLiteral("FTP"));
        ip = shippedRow(QStringLiteral("IP"));
    }

    global::presetSheet = text(report, "Selected");
    qDebug() << "预设的报告纸类型为：" << global::presetSheet;

    {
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
        global::junrenSheet =
            global::JunrenMode == QLatin1String("Junren") ? QStringLiteral("junren") : QString();
        global::commMode = commModeFromColumnText(text(unit, "CommMode"));
        qDebug() << "CommMode=" << global::commMode;
    }

    QString dbPasswordProblem, ftpPasswordProblem;
    {
        global::DBserver = text(db, "DBserver");
        global::DBtype = text(db, "DBtype");
        global::DBname = text(db, "DBname");
        global::DBaccount = text(db, "DBaccount");
        // Passwords come from the credential store; the table's value is only
        // the default (what the shipped row carries).
        const passwords::Loaded dbPassword = passwords::load(QStringLiteral("DBpassword"), text(db, "DBpassword"));
        global::DBpassword = dbPassword.value;
        global::DBmode = db.value(QStringLiteral("DBmode")).toInt();
        dbPasswordProblem = dbPassword.problem;
    }

    {
        global::FTPserverIP = text(ftp, "FTPserverIP");
        global::FTPport = text(ftp, "FTPport");
        global::FTPuser = text(ftp, "FTPuser");
        const passwords::Loaded ftpPassword = passwords::load(QStringLiteral("FTPpwd"), text(ftp, "FTPpwd"));
        global::FTPpwd = ftpPassword.value;
        ftpPasswordProblem = ftpPassword.problem;
        global::FTPpath = text(ftp, "FTPpath");
        global::FTPmode = ftp.value(QStringLiteral("FTPmode")).toInt();
        if (!global::FTPpath.endsWith(QLatin1Char('/')))
            global::FTPpath += QLatin1Char('/');
    }
    secretProblem = dbPasswordProblem.isEmpty() ? ftpPasswordProblem : dbPasswordProblem;
    global::commautoMode = QStringLiteral("auto");

    global::deviceIP = text(ip, "IP");
    qDebug() << "current IP=" << global::deviceIP;
    // The site is not a setting: one that was not read is none.
    return shipped ? QString() : text(unit, "UUID");
}

} // namespace settingstables
