/*
 * Defines the logging category "qx.evaluation" that EVAL_LOG writes through.
 */
#include "evaluationlog.h"

Q_LOGGING_CATEGORY(lcEvaluation, "qx.evaluation")
