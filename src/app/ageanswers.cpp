/*
 * Keeps the operator's age mode for each TestID in a hash, held by one program-wide keeper;
 * remember() stores or replaces an answer and announces it, and answerFor() reads it back.
 */
#include "ageanswers.h"

AgeAnswers::AgeAnswers(QObject *parent)
    : QObject(parent)
{
}

std::optional<QString> AgeAnswers::answerFor(const QString &testID) const
{
    const auto it = m_answers.constFind(testID);
    if (it == m_answers.constEnd())
        return std::nullopt;
    return *it;
}

void AgeAnswers::remember(const QString &testID, const QString &ageMode)
{
    // An empty TestID is neither stored nor announced.
    if (testID.isEmpty())
        return;
    m_answers.insert(testID, ageMode);
    emit answered(testID, ageMode);
}

void AgeAnswers::forgetAll()
{
    // Clears every answer without emitting anything, so listeners are not told that answers were
    // dropped.
    m_answers.clear();
}

namespace global {

AgeAnswers &ageAnswers()
{
    static AgeAnswers keeper;
    return keeper;
}

} // namespace global
