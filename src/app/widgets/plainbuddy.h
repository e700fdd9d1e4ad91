#pragma once

#include <QString>

class QLabel;
class QWidget;

// A caption's text as a screen reader should say it: rich-text markup and
// mnemonic ampersands removed, blanks simplified.
QString plainLabelText(const QString &labelText);

// Makes `label` the caption of `field` and gives the field the caption's
// plain text as its accessible name. Qt would otherwise name the field by
// the label's raw text, markup included ("<font color='red'>*</font> 姓名").
void setPlainBuddy(QLabel *label, QWidget *field);
