#pragma once

#include <QString>

// Addresses, folders, user and file names that go to a server travel on
// line-based protocols (an FTP control connection, an HTTP request line):
// a line break or another control character in one of them would end the
// line and start a command of its own. They are refused when they are
// saved and again where a request is made.

// True when `text` holds a control character (C0, DEL or C1, line and
// paragraph separators included).
bool hasControlCharacter(const QString &text);

// Empty when `value` holds no control character, otherwise the message that
// refuses it, naming the field `field` (a caption the operator knows, in
// the UI language). The value itself is not repeated: it may be a password.
QString controlCharacterRefusal(const QString &field, const QString &value);
