#pragma once

#include "evaluator.h"

namespace evaluation {

// The evaluation context as the program's shared state has it now: link
// mode, PC control, batch transfer, language, instrument model, operator,
// picture folder and naming. `testID` is the key the row will be stored
// under; `siteUuid` the value "UUID" of the Unit row.
EvaluationContext contextFromGlobals(const QString &testID, const QString &siteUuid);

} // namespace evaluation
