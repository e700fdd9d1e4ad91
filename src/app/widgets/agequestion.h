#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// How a report of another year counts its person's age, asked of the
// operator once for a result and kept for it (global::ageAnswers()): by
// today ("current") or by the test year ("record"). Every path that prints
// or shows one result's report, a sheet or a pre-printed form, asks here,
// so a form and a sheet of one result print one age.
namespace agequestion {

// The rule the report of `testID` is drawn by without a question: by today
// for a result of this year, else by the answer given for it; none when it
// is still to be asked.
std::optional<QString> knownMode(const QString &testID);

// The rule of the report of `testID`, asked over `parent` ("测试年份与当前年份不同…
// 是否按当前年份显示年龄?") when it has none, and kept for that result.
QString askMode(QWidget *parent, const QString &testID);

// The rules of the reports of one job (a batch print, a form print), TestID
// -> rule: asked at most once, about the first of `testIDs` that has none;
// that answer holds for every other one without a rule and is kept for each.
QHash<QString, QString> jobModes(QWidget *parent, const QStringList &testIDs);

} // namespace agequestion
