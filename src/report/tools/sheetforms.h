#pragma once

#include "reportsheets.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;

// The empty report forms the program draws its sheets on: captions,
// frames, scales, level columns and the body-type grid, placed around the
// sheet places of sheetlayout.h. Our own drawing; lettered in one language
// per picture (the picture of a language is chosen by file name).
namespace report {
namespace forms {

// Whether the form of `sheet` can be drawn yet (white.jpg, Unsupported, always).
bool hasForm(Sheet sheet);

// Paints the form of `sheet` in `edition` over the whole 960 x 1358 sheet.
void paintForm(QPainter &painter, Sheet sheet, const Edition &edition);

// The form as a picture of the sheet's size.
QImage formImage(Sheet sheet, const Edition &edition);

// Writes every background picture whose sheet has a form under `runDir`
// (the paths of backgroundFiles(), relative to it) as JPEG. Returns the
// paths written; `error` gets the first failure.
QStringList writeBackgrounds(const QString &runDir, QString *error);

} // namespace forms
} // namespace report
