#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The empty advice forms the advice pages are written on: captions, frames,
// cards and rules around the places of advicelayout.h. Our own drawing; all
// in Chinese, as the pages are.
namespace advice {
namespace forms {

enum class Form { Nutrition, Fitness, Guidance, WeeklyMenu, DailyMenu };

QImage formImage(Form form);

// Writes every advice background under `runDir` (image/...) as JPEG.
// Returns the paths written; `error` gets the first failure.
QStringList writeBackgrounds(const QString &runDir, QString *error);

} // namespace forms
} // namespace advice
