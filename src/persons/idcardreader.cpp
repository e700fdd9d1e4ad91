/*
 * Reads an identity card through a reader library loaded at run time. Its entry points are
 * resolved by name and called in a fixed order: open a port, authenticate the card, read the
 * content, then fetch the number, name, sex and birth date. read returns a Reading whose outcome
 * names the step that stopped it. Every path past symbol resolution ends by closing the reader,
 * and readField copies each field out of one shared buffer.
 */
#include "idcardreader.h"

#include "privacy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTextCodec>

#include <cstring>

// With no name given, the library next to the executable is tried first. The bare name is kept as
// a fallback, so a failed load is retried under the loader's own search. A given name gets no
// fallback.
IdCardReader::IdCardReader(const QString &library)
{
    if (library.isEmpty()) {
        m_library.setFileName(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Termb")));
        m_fallback = QStringLiteral("Termb");
    } else {
        m_library.setFileName(library);
    }
}

QString IdCardReader::readField(Field function, bool *ok, bool localEncoding)
{
    // The library is told the real capacity before every call, and whatever
    // length it reports back, no more than the buffer is ever read.
    m_length = bufferSize;
    std::memset(m_buffer, 0, sizeof m_buffer);
    *ok = function(m_buffer, &m_length) == 1;
    m_buffer[bufferSize] = '\0';
    const int reported = m_length;
    // A length outside 1 to bufferSize-1 means the whole buffer is scanned. For example, a
    // reported 10 limits the copy to at most 10 bytes, and it stops earlier at the first zero.
    const int limit = reported > 0 && reported < bufferSize ? reported : bufferSize;
    const int size = int(strnlen(m_buffer, size_t(limit)));
    const QByteArray bytes(m_buffer, size);
    // The name and sex are decoded with the locale codec; the number and birth date are decoded as
    // UTF-8.
    return localEncoding ? QTextCodec::codecForLocale()->toUnicode(bytes) : QString::fromUtf8(bytes);
}

IdCardReader::Reading IdCardReader::read()
{
    Reading r;
    // When both loads fail, loadError joins the first error and the fallback's error.
    if (!m_library.isLoaded() && !m_library.load() && !m_fallback.isEmpty()) {
        const QString first = m_library.errorString();
        m_library.setFileName(m_fallback);
        if (!m_library.load())
            r.loadError = first + QStringLiteral("; ") + m_library.errorString();
    }
    if (!m_library.isLoaded()) {
        if (r.loadError.isEmpty())
            r.loadError = m_library.errorString();
        r.outcome = Outcome::NotLoaded;
        return r;
    }
    qDebug() << "Termb.dll已加载";

    struct Entry
    {
        const char *name;
        const char *logName;
        QFunctionPointer pointer = nullptr;
    };
    // The exported name is resolved, while logName only labels the log line. Names that fail to
    // resolve go to r.missing. The casts below pick entries by position, so the order is fixed.
    Entry entries[] = {{"CVR_InitComm", "CVR_InitComm"},
                       {"CVR_Authenticate", "CVR_Authenticate"},
                       {"GetPeopleName", "CVR_GetPeopleName"},
                       {"GetPeopleSex", "CVR_GetPeopleSex"},
                       {"GetPeopleBirthday", "CVR_GetPeopleBirthday"},
                       {"GetPeopleIDCode", "CVR_GetPeopleIDCode"},
                       {"CVR_Read_FPContent", "CVR_Read_FPContent"},
                       {"CVR_CloseComm", "CVR_CloseComm"}};
    for (Entry &e : entries) {
        e.pointer = m_library.resolve(e.name);
        if (e.pointer) {
            qDebug() << e.logName << "解析成功";
        } else {
            qDebug() << e.logName << "解析失败" << m_library.errorString();
            r.missing << QLatin1String(e.name);
        }
    }
    const auto initComm = reinterpret_cast<InitComm>(entries[0].pointer);
    const auto authenticate = reinterpret_cast<Plain>(entries[1].pointer);
    const auto getName = reinterpret_cast<Field>(entries[2].pointer);
    const auto getSex = reinterpret_cast<Field>(entries[3].pointer);
    const auto getBirthday = reinterpret_cast<Field>(entries[4].pointer);
    const auto getIdCode = reinterpret_cast<Field>(entries[5].pointer);
    const auto readContent = reinterpret_cast<Plain>(entries[6].pointer);
    const auto closeComm = reinterpret_cast<Plain>(entries[7].pointer);

    // `closed` is set only when CloseComm exists and returns 1.
    auto close = [&]() {
        if (closeComm && closeComm() == 1) {
            qDebug() << "读卡器关闭";
            r.closed = true;
        }
    };

    // Only these three are required. The four field getters are optional, and a missing one just
    // leaves its field unread.
    if (!initComm || !authenticate || !readContent) {
        r.outcome = Outcome::Incomplete;
        close();
        return r;
    }
    // Ports 1001 to 1016 are tried in turn, and the first that returns 1 is kept. If none opens,
    // r.port keeps its default and authentication still runs.
    for (int port = 1001; port <= 1016; ++port) {
        if (initComm(port) == 1) {
            r.port = port;
            qDebug() << "端口打开成功:" << port;
            break;
        }
    }
    qDebug() << "读卡器初始化完成";

    // Authentication code 1 goes on; codes 2, 3, 4 and 0 each map to their own outcome, and any
    // other code gives OtherAuthentication.
    switch (authenticate()) {
    case 1: qDebug() << "卡认证成功"; break;
    case 2: qDebug() << "寻卡失败"; r.outcome = Outcome::NoCard; close(); return r;
    case 3: qDebug() << "选卡失败"; r.outcome = Outcome::NotSelected; close(); return r;
    case 4: qDebug() << "未连接读卡器"; r.outcome = Outcome::NoReader; close(); return r;
    case 0: qDebug() << "动态库未加载"; r.outcome = Outcome::LibraryNotReady; close(); return r;
    default: r.outcome = Outcome::OtherAuthentication; close(); return r;
    }
    if (readContent() != 1) {
        qDebug() << "Read_FPContent读卡内容失败！";
        r.outcome = Outcome::ContentFailed;
        close();
        return r;
    }
    r.outcome = Outcome::Read;

    qDebug() << "读取身份证号";
    if (getIdCode) {
        r.number = readField(getIdCode, &r.hasNumber, false);
        if (r.hasNumber)
            qDebug() << "身份证号：" << maskIdNumber(r.number);
    }
    if (!r.hasNumber)
        qDebug() << "读取身份证号失败";
    if (getName)
        r.name = readField(getName, &r.hasName, true);
    qDebug() << (r.hasName ? "姓名：" : "读取姓名失败") << (r.hasName ? r.name : QString());
    if (getSex)
        r.sex = readField(getSex, &r.hasSex, true);
    qDebug() << (r.hasSex ? "性别：" : "读取性别失败") << (r.hasSex ? r.sex : QString());
    if (getBirthday) {
        const QString birth = readField(getBirthday, &r.hasBirth, false);
        if (r.hasBirth) {
            // For example, "19950612" gives year 1995, month 6 and day 12. Non-digit text gives 0.
            r.year = birth.left(4).toInt();
            r.month = birth.mid(4, 2).toInt();
            r.day = birth.mid(6, 2).toInt();
            qDebug() << "出生日期：" << birth << "出生年份：" << r.year;
        }
    }
    if (!r.hasBirth)
        qDebug() << "读取出生日期失败";
    close();
    return r;
}
