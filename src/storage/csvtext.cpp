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

namespace {

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Reads the field that begins at `i` up to the "," (or, with `breaksEnd`,
// the line break) that ends it, which is left in place. A field in double
// quotes may hold "," , doubled quotes and line breaks; `breaks` counts the
// line breaks inside the quotes ("\r\n" once). The field is copied a run of
// characters at a time, never grown a character at a time.
QString readField(const QChar *s, int n, int &i, bool breaksEnd, int &breaks)
{
    auto ends = [&](int at) {
        return s[at] == QLatin1Char(',') || (breaksEnd && isBreak(s[at]));
    };
    if (i >= n || s[i] != QLatin1Char('"')) {
        int j = i;
        while (j < n && !ends(j))
            ++j;
        QString out(s + i, j - i);
        i = j;
        return out;
    }
    QString out;
    ++i;
    for (;;) {
        int j = i;
        while (j < n && s[j] != QLatin1Char('"')) {
            if (s[j] == QLatin1Char('\n') || (s[j] == QLatin1Char('\r') && (j + 1 >= n || s[j + 1] != QLatin1Char('\n'))))
                ++breaks;
            ++j;
        }
        out.append(s + i, j - i);
        if (j >= n) { // no closing quote: the rest of the text
            i = n;
            return out;
        }
        if (j + 1 < n && s[j + 1] == QLatin1Char('"')) {
            out.append(QLatin1Char('"'));
            i = j + 2;
            continue;
        }
        i = j + 1;
        break;
    }
    // What follows the closing quote belongs to the field as it stands.
    int j = i;
    while (j < n && !ends(j))
        ++j;
    out.append(s + i, j - i);
    i = j;
    return out;
}

} // namespace

QVector<Record> records(const QString &text)
{
    QVector<Record> out;
    const QChar *s = text.constData();
    const int n = text.size();
    int line = 1;
    int i = 0;
    while (i < n) {
        Record record;
        record.line = line;
        for (;;) {
            record.fields << readField(s, n, i, true, line);
            if (i >= n)
                break;
            if (s[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            // A line break ends the record: "\r\n" counts once.
            i += s[i] == QLatin1Char('\r') && i + 1 < n && s[i + 1] == QLatin1Char('\n') ? 2 : 1;
            ++line;
            break;
        }
        out << record;
    }
    return out;
}

QStringList splitLine(const QString &line)
{
    QStringList fields;
    const QChar *s = line.constData();
    const int n = line.size();
    int i = 0;
    int breaks = 0;
    for (;;) {
        fields << readField(s, n, i, false, breaks);
        if (i >= n)
            break;
        ++i; // the ","
    }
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
