#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Plain comma-separated text as the program exchanges it with spreadsheets
// and other installations.
namespace csvtext {

// Decodes a file's bytes: UTF-8 (a byte-order mark is dropped) when the
// bytes are valid UTF-8, else GB18030.
QString decode(const QByteArray &bytes);

// The lines of a text, for "\r\n", "\n" or "\r" endings; a final empty line
// is dropped.
QStringList lines(const QString &text);

// One record of a comma-separated text and the line it begins on (the
// first line is 1).
struct Record
{
    int line = 0;
    QStringList fields;
};

// The records of a text, read as RFC 4180 has them: fields end at ",",
// records at "\r\n", "\n" or "\r"; a field in double quotes may hold ",",
// doubled quotes and line breaks (kept as they stand). Other fields are
// taken as they stand. An empty line is a record of one empty field; a
// final empty line is dropped.
QVector<Record> records(const QString &text);

// Splits one line at ",", keeping empty fields. A field in double quotes may
// hold "," and doubled quotes; other fields are taken as they stand.
QStringList splitLine(const QString &line);

// A field as written: unchanged, or in double quotes when it holds ",", a
// double quote or a line break (so it reads back whole).
QString field(const QString &value);

// Encodes text for writing in the platform's local 8-bit encoding.
QByteArray encodeLocal(const QString &text);

} // namespace csvtext
