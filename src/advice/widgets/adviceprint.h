#pragma once

#include "advicesheets.h"

#include <QImage>
#include <QString>

class QWidget;

// The advice prints: one A4 page each, through the printer provider in
// force, so a test prints into a PDF file.
namespace advice {

enum class PrintOutcome { Printed, Cancelled, Failed };

// An advice sheet's picture as large as it fits on the page, kept in
// proportion, from the page's top-left corner (screen-resolution printer,
// A4, 120 dots per inch). A failure is told to the operator.
PrintOutcome printPicture(const QImage &picture, QWidget *parent);

// The diet guidance page: `page` drawn over the picture at
// `backgroundPath` (screen-resolution printer, A4). Without the picture the
// texts stand on a white page of the guidance page's size.
PrintOutcome printGuidance(const GuidancePage &page, const QString &backgroundPath, QWidget *parent);

} // namespace advice
