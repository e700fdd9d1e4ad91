#pragma once

#include "resultvalues.h"

#include <QString>

// A complete stored result for the report sheets: every value the M1 and
// K1 sheets print (segments, impedances, water, ranges) set, so a picture
// of it shows each item. Person `uid`, a man of 40 (born 1984-03-02, 175 cm).
evaluation::ResultValues completeResult(const QString &testID, const QString &uid);

// Writes the person and the result into the open default database, and the
// site's name and phone into Unit row 0.
bool storeCompleteResult(const QString &testID, const QString &uid);

// A child's result: a boy of 10 (born 2014-03-02, 140 cm, 36 kg) or a girl
// of 9 (born 2015-01-10, 132 cm, 28 kg) on 2024-06-15, with values of a
// child's build. storeChildResult() writes the person and the result.
evaluation::ResultValues childResult(const QString &testID, const QString &uid, bool boy);
bool storeChildResult(const QString &testID, const QString &uid, bool boy);
