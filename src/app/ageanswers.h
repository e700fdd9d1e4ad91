#pragma once

// How the operator asked a report of another year to count its person's
// age: by this year ("current") or by the test year ("record"). The answer
// is given once for a result, and every path that draws that one report
// (viewed, printed, its picture saved, a page of a batch print) draws it
// so for the rest of the run. A result never asked about has no answer.
// The question itself: agequestion::askMode().

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class AgeAnswers : public QObject
{
    Q_OBJECT
public:
    explicit AgeAnswers(QObject *parent = nullptr);

    // The answer given for `testID`, if any.
    std::optional<QString> answerFor(const QString &testID) const;
    void remember(const QString &testID, const QString &ageMode);
    void forgetAll();

signals:
    void answered(const QString &testID, const QString &ageMode);

private:
    QHash<QString, QString> m_answers;
};

namespace global {
// The program's one keeper of the answers, created on first use.
AgeAnswers &ageAnswers();
} // namespace global
