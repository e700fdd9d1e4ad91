/*
 * Maps between the fixed sex words of the three interface languages and the Sex value, in both
 * directions.
 */
#include "sexwords.h"

namespace sexwords {

Sex fromWord(const QString &w)
{
    // Matching is exact, so only the listed spellings count; "MALE" or " male" gives NotChosen.
    if (w == QStringLiteral("男") || w == QLatin1String("male") || w == QLatin1String("Male")
        || w == QLatin1String("Masculino"))
        return Sex::Male;
    if (w == QStringLiteral("女") || w == QLatin1String("female") || w == QLatin1String("Female")
        || w == QLatin1String("Feminino"))
        return Sex::Female;
    return Sex::NotChosen;
}

QString word(Sex sex, const QString &language)
{
    if (sex == Sex::NotChosen)
        return QString();
    const bool male = sex == Sex::Male;
    if (language == QLatin1String("English"))
        return male ? QStringLiteral("male") : QStringLiteral("female");
    if (language == QStringLiteral("português"))
        return male ? QStringLiteral("Masculino") : QStringLiteral("Feminino");
    // Any other language, an empty one included, gets the Chinese words.
    return male ? QStringLiteral("男") : QStringLiteral("女");
}

} // namespace sexwords
