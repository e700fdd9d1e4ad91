#pragma once

#include <QString>

// Writes a database made from the schema at `path`, filled with `persons`
// persons and `results` results spread over them (one transaction each).
// Returns false with the reason in `error`.
bool makeBigDatabase(const QString &path, int persons, int results, QString *error);
