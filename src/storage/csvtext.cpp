#include "csvtext.h"

#include <QTextCodec>

namespace csvtext {

QString decode(const QByteArray &bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QTextCodec::ConverterState state;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const QString text = utf8->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars == 0)
        return text;
    if (QTextCodec *gb = QTextCodec::codecForName("GB18030"))
        return gb->toUnicode(data);
    return text;
}

QStringList lines(const QString &text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out = normal.split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QVector<Record> records(const QString &text)
{
    QVector<Record> out;
    const int n = text.size();
    int line = 1;
    int i = 0;
    // A line break at i: "\r\n" counts once. Returns its length.
    auto breakAt = [&](int at) {
        if (text.at(at) == QLatin1Char('\n'))
            return 1;
        if (text.at(at) == QLatin1Char('\r'))
            return at + 1 < n && text.at(at + 1) == QLatin1Char('\n') ? 2 : 1;
        return 0;
    };
    while (i < n) {
        Record record;
        record.line = line;
        QString current;
        bool quoted = false;    // inside a quoted field
        bool wasQuoted = false; // the current field began with a quote
        while (i < n) {
            const QChar c = text.at(i);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        current += c;
                        i += 2;
                    } else {
                        quoted = false;
                        ++i;
                    }
                } else if (const int length = breakAt(i)) {
                    current += text.mid(i, length);
                    i += length;
                    ++line;
                } else {
                    current += c;
                    ++i;
                }
                continue;
            }
            if (const int length = breakAt(i)) {
                i += length;
                ++line;
                break;
            }
            if (c == QLatin1Char(',')) {
                record.fields << current;
                current.clear();
                wasQuoted = false;
            } else if (c == QLatin1Char('"') && current.isEmpty() && !wasQuoted) {
                quoted = true;
                wasQuoted = true;
            } else {
                current += c;
            }
            ++i;
        }
        record.fields << current;
        out << record;
    }
    return out;
}

QStringList splitLine(const QString &line)
{
    QStringList fields;
    QString current;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field began with a quote
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    current += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(',')) {
            fields << current;
            current.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('"') && current.isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else {
            current += c;
        }
    }
    fields << current;
    return fields;
}

QString field(const QString &value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray encodeLocal(const QString &text)
{
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

} // namespace csvtext
