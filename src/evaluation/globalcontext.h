#pragma once

#include "evaluator.h"

namespace evaluation {

// The evaluation context as the program's shared state has it now: link
// mode, language, operator, picture folder and naming. `testID` is the key
// the row will be stored under; `siteUuid` the value "UUID" of the Unit row.
// The instrument's model and whether a PC-controlled test or a batch
// transfer runs are the link session's word, handed in.
EvaluationContext contextFromGlobals(const QString &testID, const QString &siteUuid, const QString &deviceType,
                                     bool pcControl, bool batchTransfer);

} // namespace evaluation
