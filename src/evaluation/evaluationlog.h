#pragma once

#include <QLoggingCategory>

// Every step of the evaluation logs through this category ("qx.evaluation"),
// so the log keeps its lines and a caller can quieten them when it runs
// many evaluations at once.
Q_DECLARE_LOGGING_CATEGORY(lcEvaluation)

#define EVAL_LOG qCDebug(lcEvaluation).noquote().nospace()
