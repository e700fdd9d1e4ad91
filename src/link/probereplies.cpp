/*
 * Turns what the instrument sends back into lines for an operator. On the serial side,
 * ProbeFrameCollector is the only part with state: feed appends each read to m_pending and uses
 * cut to take off frames ending in CC DD. The caller passes each frame, as lower-case hex text, to
 * interpretSerial, which matches it against tables of status bytes, reply codes and data heads.
 * interpretNet reads one TCP read on its own by keywords and returns optional fields that are set
 * only when the read changes them. ProbeReplies::personToHex wraps personFrameHex with the
 * dialog's gender code and its logging.
 */
#include "probereplies.h"

#include "personrecord.h"
#include "serialframes.h"

#include <QDebug>

namespace qxlink {

namespace {

// The two tail bytes CC DD as raw bytes; the length is given so the constructor takes both.
const QByteArray kTail("\xCC\xDD", 2);

// `pattern` found in the hex text on a byte boundary (a pattern that spans
// two half bytes, "0d03" inside "00d031", is no match).
bool holdsAligned(const QByteArray &hex, const char *pattern)
{
    const QByteArray p(pattern);
    for (int from = 0;;) {
        // A hit at an odd index starts mid-byte: "0d01" in "a0d015" is found at 1, so the search
        // resumes at 2 and finds nothing.
        const int at = hex.indexOf(p, from);
        if (at < 0)
            return false;
        if (at % 2 == 0)
            return true;
        from = at + 1;
    }
}

// The text of `bytes` up to its first zero byte.
QString textToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QByteArray withoutNul(QByteArray bytes)
{
    // Every NUL is removed, then surrounding whitespace: the bytes 00 31 00 32 give "12".
    bytes.replace('\0', QByteArray());
    return bytes.trimmed();
}

} // namespace

// ---------------------------------------------------------------- serial

ProbeFrameCollector::ProbeFrameCollector(int maxPendingBytes)
    : m_maxPending(maxPendingBytes > 0 ? maxPendingBytes : 4096)
{
}

QList<QByteArray> ProbeFrameCollector::cut(const QByteArray &data)
{
    qDebug() << "Cut!-----------------------------------------------------------";
    // Only the first tail splits; a second frame in data stays whole in element 1 for the next
    // call.
    const int pos = data.indexOf(kTail);
    qDebug() << "pos = " << pos;
    QList<QByteArray> parts;
    if (pos < 0) {
        parts << data << QByteArray();
    } else {
        // pos + 2 keeps both tail bytes in the frame.
        parts << data.left(pos + 2) << data.mid(pos + 2);
    }
    qDebug() << "data = " << parts.at(0) << "data2 = " << parts.at(1);
    return parts;
}

QList<QByteArray> ProbeFrameCollector::feed(const QByteArray &read)
{
    QList<QByteArray> frames;
    // Appending before searching lets a tail be found even when its CC ends one read and its DD
    // starts the next.
    m_pending.append(read);
    // Each pass takes one frame off the front, so several frames in one read come out in arrival
    // order.
    while (m_pending.contains(kTail)) {
        const QList<QByteArray> parts = cut(m_pending);
        frames << parts.at(0);
        m_pending = parts.at(1);
    }
    // Only tail-free bytes are left here; at the limit they are handed out as one frame so the
    // buffer stops growing.
    if (m_pending.size() >= m_maxPending) {
        qDebug() << "no frame tail in" << m_pending.size() << "bytes; shown as they are";
        frames << m_pending;
        m_pending.clear();
    }
    return frames;
}

ProbeSerialReading ProbeReplies::interpretSerial(const QByteArray &frameHex, const QString &language)
{
    ProbeSerialReading r;
    // Lower-cased once, so every head and status in the tables, all written in lower case,
    // compares directly.
    const QByteArray h = frameHex.toLower();
    const QString unreadable = tr("此部分数据无法解析");

    struct StatusText
    {
        const char *status;
        const char *text;
    };
    static const StatusText statusTexts[] = {
        {"01", QT_TRANSLATE_NOOP("testBCADlg", "体成分仪正常待机")},
        {"02", QT_TRANSLATE_NOOP("testBCADlg", "正在测试中")},
        {"03", QT_TRANSLATE_NOOP("testBCADlg", "体重已得到")},
        {"04", QT_TRANSLATE_NOOP("testBCADlg", "体重测量出错")},
        {"05", QT_TRANSLATE_NOOP("testBCADlg", "测试完毕,有新数据")},
        {"06", QT_TRANSLATE_NOOP("testBCADlg", "测量出错")},
        {"07", QT_TRANSLATE_NOOP("testBCADlg", "Inquring")},
        {"09", QT_TRANSLATE_NOOP("testBCADlg", "查询完成,没有新数据")},
        {"0a", QT_TRANSLATE_NOOP("testBCADlg", "体成分仪查询完成")},
        {"0b", QT_TRANSLATE_NOOP("testBCADlg", "体成分仪查询出错")},
    };
    struct CodeText
    {
        const char *head;
        const char *text;
    };
    static const CodeText codeTexts[] = {
        {"aabb82", QT_TRANSLATE_NOOP("testBCADlg", "体成分仪已进入主控模式")},
        {"aabb83", QT_TRANSLATE_NOOP("testBCADlg", "收到个人信息")},
        {"aabb84", QT_TRANSLATE_NOOP("testBCADlg", "开始测试")},
        {"aabb8a", QT_TRANSLATE_NOOP("testBCADlg", "收到软件版本")},
        {"aabb8b", QT_TRANSLATE_NOOP("testBCADlg", "收到硬件版本")},
        {"aabb8c", QT_TRANSLATE_NOOP("testBCADlg", "主控已取消")},
        {"aabb8d", QT_TRANSLATE_NOOP("testBCADlg", "查询下一条记录")},
    };

    // A state reply: its status byte follows LEN (hex characters 18, 19).
    if (h.startsWith("aabb81")) {
        // Fewer than 26 hex characters (13 bytes) leaves the status empty, which matches no entry
        // and keeps the unreadable text.
        const QByteArray status = h.size() >= 26 ? h.mid(18, 2) : QByteArray();
        r.infoText = unreadable;
        for (const StatusText &s : statusTexts) {
            if (status == s.status) {
                r.infoText = tr(s.text);
                break;
            }
        }
        return r;
    }

    // The status and acknowledgement tests, in their order: first the
    // standby status, then the reply codes, then the other statuses.
    if (holdsAligned(h, "0d01")) {
        r.infoText = tr(statusTexts[0].text);
        return r;
    }
    for (const CodeText &c : codeTexts) {
        if (holdsAligned(h, c.head)) {
            r.infoText = tr(c.text);
            return r;
        }
    }
    for (const StatusText &s : statusTexts) {
        // The status is looked for behind 0d: status 05 becomes the pattern "0d05".
        if (holdsAligned(h, (QByteArray("0d") + s.status).constData())) {
            r.infoText = tr(s.text);
            return r;
        }
    }

    struct DataRow
    {
        const char *head;
        ProbeDataPart part;
        const char *logHeading;
        const char *logLabel;
        const char *english;
        const char *portuguese;
        const char *chinese;
    };
    static const DataRow dataRows[] = {
        {"aabb85", ProbeDataPart::Person, "PART1: Geting Person Information! #############", "personData====: ",
         "personData: ", "Dados de informações pessoais: ", QT_TRANSLATE_NOOP("testBCADlg", "个人信息数据: ")},
        {"aabb86", ProbeDataPart::WholeBody, "PART2: Geting Whole Data! #############", "wholeData: ", "whole Data: ",
         "Dados de composição corporal: ", QT_TRANSLATE_NOOP("testBCADlg", "全身成分数据: ")},
        {"aabb87", ProbeDataPart::Segment, "PART3: Geting Segmental Data! ####################", "segData: ",
         "seg Data: ", "Dados de segmento: ", QT_TRANSLATE_NOOP("testBCADlg", "节段数据: ")},
        {"aabb89", ProbeDataPart::Impedance, "PART4: Geting Impedance Data! #######################", "impData: ",
         "impData: ", "Dados de impedância: ", QT_TRANSLATE_NOOP("testBCADlg", "阻抗数据: ")},
    };
    // Data heads must open the frame, unlike the aligned searches above, so a data frame reaches
    // this loop only when none of the earlier patterns occurs aligned anywhere in it.
    for (const DataRow &row : dataRows) {
        if (!h.startsWith(row.head))
            continue;
        qDebug() << row.logHeading;
        bool ok = false;
        const QByteArray payloadHex = hexStrTrimPayload(h, &ok);
        // A payload that cannot be trimmed leaves part at None and shows the unreadable line.
        if (!ok) {
            r.infoText = unreadable;
            return r;
        }
        r.part = row.part;
        // Person frames and test frames have separate decoders; the result is kept raw in decoded.
        r.decoded = row.part == ProbeDataPart::Person ? personDataTrans(payloadHex) : testDataTrans(payloadHex);
        qDebug() << row.logLabel << r.decoded;
        QString prefix;
        // The language must match exactly; any other value, an empty one included, gets the
        // translated Chinese prefix.
        if (language == QLatin1String("English"))
            prefix = QString::fromUtf8(row.english);
        else if (language == QStringLiteral("português"))
            prefix = QString::fromUtf8(row.portuguese);
        else
            prefix = tr(row.chinese);
        r.infoText = prefix + QString::fromLatin1(r.decoded);
        return r;
    }

    r.infoText = unreadable;
    return r;
}

// ---------------------------------------------------------------- TCP

ProbeNetReading ProbeReplies::interpretNet(const QByteArray &read, const QString &deviceType,
                                           bool batchRunning)
{
    ProbeNetReading r;

    // The three data markers are searched in the whole read and checked in this order, so a read
    // holding MYDATA never counts as impedance or batch data.
    if (read.contains("MYDATA")) {
        qDebug() << "收到结果标识";
        r.resultText = QString::fromUtf8(read);
        qDebug() << "PC received data-wholeDataNet:" << r.resultText;
        r.signalText = r.resultText;
        // The info line is what follows the six-character marker: "xxMYDATA#1#2" shows "#1#2".
        r.infoText = r.resultText.mid(r.resultText.indexOf(QLatin1String("MYDATA")) + 6);
        return r;
    }
    if (read.contains("MYDZKD")) {
        qDebug() << "收到阻抗标识";
        r.impedanceText = QString::fromUtf8(read);
        qDebug() << "Impedance received data:" << r.impedanceText;
        r.signalText = r.impedanceText;
        r.infoText = r.impedanceText.mid(r.impedanceText.indexOf(QLatin1String("MYDZKD")) + 6);
        qDebug() << "whole result data received,save to database!";
        return r;
    }
    if (read.contains("BATCHD")) {
        r.signalText = textToZero(read);
        if (read.contains("BATCHD#NO")) {
            qDebug() << "成分仪拒绝传输数据";
            r.infoText = tr("成分仪拒绝传输数据");
            return r;
        }
        r.infoText = tr("收到批量数据！！！");
        qDebug() << "可以传输批量数据:" << read;
        // The count is the second field: "BATCHD#12" gives 12, and a field that is not a decimal
        // number gives 0.
        const QList<QByteArray> fields = read.split('#');
        if (fields.size() < 2) {
            // No count in the reply: the total stays as it was.
            qDebug() << "共有数据:" << "?" << "条";
            return r;
        }
        const QByteArray n = withoutNul(fields.at(1));
        qDebug() << "共有数据:" << n << "条";
        bool ok = false;
        const int count = n.toInt(&ok, 10);
        r.batchTotal = ok ? count : 0;
        return r;
    }

    // Replies are matched only in the last nine bytes, exactly the length of "STATUS#10"; the
    // first branch that matches wins.
    const QByteArray tail = read.right(9);
    r.signalText = textToZero(tail);
    if (tail.contains("STATUS#0")) {
        r.infoText = tr("体成分仪空闲,型号:") + deviceType;
    } else if (tail.contains("PCCTRL#OK")) {
        r.infoText = tr("体成分仪已进入主控模式,发送人员信息");
        r.pcControl = true;
        qDebug() << "体成分仪已进入主控模式";
    } else if (tail.contains("STATUS#1") && !tail.contains("STATUS#10")) {
        r.infoText = tr("体成分仪正在测量体重");
    } else if (tail.contains("STATUS#2")) {
        r.infoText = tr("体重测量完毕");
    } else if (tail.contains("STATUS#3")) {
        r.infoText = tr("正在测量体成分");
    } else if (tail.contains("STATUS#4")) {
        r.infoText = tr("测试完毕,有新数据尚未读取");
    } else if (tail.contains("STATUS#5")) {
        r.infoText = tr("正在查询数据");
    } else if (tail.contains("STATUS#6")) {
        r.infoText = tr("数据查询完毕,有数据可传输");
    } else if (tail.contains("STATUS#7")) {
        // Status 7 reads as a finished batch item while a batch runs, and otherwise as no new
        // data.
        r.infoText = batchRunning ? tr("批量传输模式下,一条数据已传完,继续传输数据……") : tr("数据传输完毕,无新数据");
    } else if (tail.contains("STATUS#8")) {
        r.infoText = tr("体重测量失败");
    } else if (tail.contains("STATUS#9")) {
        r.infoText = tr("体成分测量失败");
    } else if (tail.contains("STATUS#10")) {
        r.infoText = tr("体成分仪已进入主控模式");
        // pcControl is set to true here and for PCCTRL#OK, and to false for CANCEL#OK; every other
        // reply leaves it unset.
        r.pcControl = true;
    } else if (tail.contains("YP#")) {
        const QList<QByteArray> fields = tail.split('#');
        QString model = deviceType;
        // The model is the field after the first '#' in the tail, cut at a NUL and trimmed; an
        // empty one keeps deviceType and leaves r.deviceType unset.
        const QString sent = fields.size() > 1 ? textToZero(fields.at(1)).trimmed() : QString();
        if (!sent.isEmpty()) {
            model = sent;
            r.deviceType = model;
        }
        qDebug() << "获得的仪器型号是:" << model;
        r.infoText = tr("体成分仪正常待机,型号:") + model;
    } else if (tail.contains("PCCTRL#NO")) {
        r.infoText = tr("进入主控模式失败");
    } else if (tail.contains("CANCEL#OK")) {
        r.infoText = tr("主控已取消");
        r.pcControl = false;
    } else if (tail.contains("CANCEL#NO")) {
        r.infoText = tr("主控取消失败");
    } else if (tail.contains("INFORM#OK")) {
        r.infoText = tr("成功接收测试者信息");
    } else if (tail.contains("INFORM#NO")) {
        r.infoText = tr("接收测试者信息失败");
    } else {
        r.infoText = tr("无回复或其他情况");
    }
    return r;
}

// ---------------------------------------------------------------- person frame

QString ProbeReplies::personToHex(const QString &id, const QByteArray &name, const QString &gender, int age,
                                  int height, int year)
{
    qDebug() << "Age = " << age;
    // Only Gender "2" maps to sex code 1; every other value, an empty one included, gives 0.
    const int sexCode = gender == QLatin1String("2") ? 1 : 0;
    const QString frame = personFrameHex(id, name, sexCode, year, age, height);
    // These bytes are used only for the SUM in the bufTail log.
    const QByteArray frameBytes = hexStringtoByteArray(frame);
    // Each digit becomes 00 and its character code: 45 becomes 00 34 00 35.
    auto digitsHex = [](int value) {
        QByteArray utf16;
        for (const QChar c : QString::number(value))
            utf16.append('\0').append(char(c.unicode()));
        return toSpacedHex(utf16);
    };
    qDebug() << "inserted year=" << digitsHex(year);
    qDebug() << "inserted phone=" << digitsHex(age);
    qDebug() << "inserted address=" << digitsHex(age);
    // A refused frame is empty, so nothing is logged for the tail.
    if (frameBytes.size() >= 3)
        qDebug() << "bufTail:" << QString::number(quint8(frameBytes.at(frameBytes.size() - 3)), 16).toUpper() + " CC DD";
    // The frame carries the person number: only its size goes to the log.
    qDebug() << "personInfoStr:" << frame.size() << "characters";
    return frame;
}

} // namespace qxlink
