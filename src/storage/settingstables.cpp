#include "settingstables.h"

#include "global.h"
#include "privacy.h"
#include "secretstore.h"

#include "databasehealth.h"
#include "failurereason.h"
#include "sqlidentifiers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace settingstables {

namespace {
QString secretProblem;
QString readProblem;
}

QString credentialStoreProblem()
{
    return secretProblem;
}

QString windowSettingsProblem()
{
    return readProblem;
}

namespace {

// Reads the rows of `table` up to `lastRow` (all of them when negative).
// False, with the database's text in `error`, when the read could not run.
bool readTable(const QString &table, int lastRow, QList<QSqlRecord> *rows, QString *error)
{
    QSqlDatabase db = QSqlDatabase::database();
    // The table names are the program's own, never outside input.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.exec(QStringLiteral("SELECT * FROM %1").arg(quotedIdentifier(db.driver(), table)));
    while (ok && (lastRow < 0 || rows->size() <= lastRow) && query.next())
        *rows << query.record();
    // A step that failed ends the rows as the last one does: told apart by
    // its error.
    if (ok && query.lastError().isValid())
        ok = false;
    if (ok)
        return true;
    const QSqlError failure = query.lastError();
    storage::DatabaseHealth::instance().noteFailure(failure, db);
    QString text = failure.databaseText().isEmpty() ? failure.text() : failure.databaseText();
    if (text.trimmed().isEmpty())
        text = QStringLiteral("table %1 could not be read").arg(table);
    qWarning() << "settings table not read:" << table << text;
    rows->clear();
    if (error)
        *error = text;
    return false;
}

} // namespace

QSqlRecord readRow(const QString &table, int row, QString *error)
{
    if (error)
        error->clear();
    QList<QSqlRecord> rows;
    if (row < 0 || !readTable(table, row, &rows, error) || row >= rows.size())
        return QSqlRecord();
    return rows.at(row);
}

QList<QSqlRecord> readRows(const QString &table, QString *error)
{
    if (error)
        error->clear();
    QList<QSqlRecord> rows;
    readTable(table, -1, &rows, error);
    return rows;
}

static QString text(const QSqlRecord &record, const char *column)
{
    return record.value(QLatin1String(column)).toString();
}

QStringList readStartupSettings()
{
    QStringList complaints;

    // Nothing is taken from tables that could not be read: the values in
    // force stay, and the operator hears why once.
    QString languageError, unitError;
    const QSqlRecord language = readRow(QStringLiteral("language"), 0, &languageError);
    const QSqlRecord unit = readRow(QStringLiteral("Unit"), 0, &unitError);
    if (!languageError.isEmpty() || !unitError.isEmpty()) {
        const QString error = languageError.isEmpty() ? unitError : languageError;
        complaints << QCoreApplication::translate("storage", "设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。")
                          .arg(storage::failureReason(error));
        return complaints;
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

QString commModeFromColumnText(const QString &columnText)
{
    return columnText == QStringLiteral("网口") ? QStringLiteral("net") : QStringLiteral("serial");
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
    // A table that could not be read puts none of its values in force:
    // empty texts would stand for settings the site made (no backup
    // folder, no upload address).
    readProblem.clear();
    auto read = [](const char *table, QSqlRecord *record) {
        QString error;
        *record = readRow(QLatin1String(table), 0, &error);
        if (error.isEmpty())
            return true;
        if (readProblem.isEmpty())
            readProblem = error;
        return false;
    };
    QSqlRecord report, unit, db, ftp, ip;
    const bool reportRead = read("Report", &report);
    const bool unitRead = read("Unit", &unit);
    const bool dbRead = read("DB", &db);
    const bool ftpRead = read("FTP", &ftp);
    const bool ipRead = read("IP", &ip);

    if (reportRead)
        global::presetSheet = text(report, "Selected");
    qDebug() << "预设的报告纸类型为：" << global::presetSheet;

    const QString uuid = text(unit, "UUID");
    if (unitRead) {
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
        global::commMode = commModeFromColumnText(text(unit, "CommMode"));
        qDebug() << "CommMode=" << global::commMode;
    }

    QString dbPasswordProblem, ftpPasswordProblem;
    if (dbRead) {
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

    if (ftpRead) {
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

    if (ipRead)
        global::deviceIP = text(ip, "IP");
    qDebug() << "current IP=" << global::deviceIP;
    if (!readProblem.isEmpty())
        qWarning() << "settings not read, the values in force stay:" << readProblem;
    return uuid;
}

} // namespace settingstables
