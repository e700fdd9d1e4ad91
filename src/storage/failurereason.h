#pragma once

#include <QString>

namespace storage {

// Why the local database refused a write, in the operator's words and the
// UI language, from the database's error text: a read-only file or folder,
// a database held by another program, a full disk, a damaged file, a
// number that is already there, a row that is no longer there. Anything else is given as the database
// says it. Never empty.
QString failureReason(const QString &databaseText);

} // namespace storage
