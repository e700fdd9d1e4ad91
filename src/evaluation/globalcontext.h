#pragma once

#include "evaluator.h"

namespace evaluation {

// The evaluation context as the program's shared state has it now: link
// mode, language, instrument model, operator, picture folder and naming.
// `testID` is the key the row will be stored under; `siteUuid` the value
// "UUID" of the Unit row. Whether a PC-controlled test or a batch transfer
// runs is the link session's word, handed in.
EvaluationContext contextFromGlobals(const QString &testID, const QString &siteUuid, bool pcControl,
                                     bool batchTransfer);

} // namespace evaluation
