#pragma once

#include "advicesheets.h"
#include "menupages.h"

#include <QImage>
#include <QString>

class QWidget;

// The advice prints: one A4 page each, through the printer provider in
// force, so a test prints into a PDF file. The pages are printed at the
// 96 dpi they are laid out for, their fonts sized for the printer, never by
// the desktop's scale (a page's own dpiVal is not taken).
namespace advice {

enum class PrintOutcome { Printed, Cancelled, Failed };

// An advice sheet's picture as large as it fits on the page, kept in
// proportion, from the page's top-left corner (screen-resolution printer,
// A4, 120 dots per inch). A failure is told to the operator.
PrintOutcome printPicture(const QImage &picture, QWidget *parent);

// The diet guidance page: `page` drawn over the picture at
// `backgroundPath` (A4). Without the picture the
// texts stand on a white page of the guidance page's size; so do the menu
// pages' below, on a page of their own size. Once the page went out, and
// only then, the operator hears when it shows only part of the diagnosis.
PrintOutcome printGuidance(GuidancePage page, const QString &backgroundPath, QWidget *parent);

// Says to the operator (through the notifier, over `parent`) that the
// guidance page shows only part of the diagnosis of `page` where it is too
// long for its box on the page as the printer prints it (its resolution,
// the page's font sizes); says nothing when it fits. Said of a diagnosis
// stored; a print says it of its own page.
void tellWhenDiagnosisCut(GuidancePage page, QWidget *parent);

// The weekly menu page over the picture at `backgroundPath` on the printer
// the operator chooses (A4).
PrintOutcome printWeeklyMenu(const WeeklyMenuPage &page, const QString &backgroundPath, QWidget *parent);

// The weekly menu page as the one-page A4 PDF file `fileName`, drawn as
// the print draws it. "保存完毕" is told only
// once the file is written whole; a failure is told instead.
PrintOutcome saveWeeklyMenuPdf(const WeeklyMenuPage &page, const QString &backgroundPath, const QString &fileName,
                               QWidget *parent);

// The daily menu page over the picture at `backgroundPath` on the printer
// the operator chooses (A4).
PrintOutcome printDailyMenu(DailyMenuPage page, const QString &backgroundPath, QWidget *parent);

} // namespace advice
