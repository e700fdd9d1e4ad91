/*
 * Turns a label's text into the plain name its buddy field is announced by: rich text made plain,
 * mnemonic ampersands dropped, blanks collapsed.
 */
#include "plainbuddy.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>

QString plainLabelText(const QString &labelText)
{
    QString text = Qt::mightBeRichText(labelText) ? QTextDocumentFragment::fromHtml(labelText).toPlainText()
                                                  : labelText;
    // "&&" is a literal ampersand, a single one marks the mnemonic.
    QString out;
    out.reserve(text.size());
    // For example, "&Name && age" loses the mnemonic mark and keeps one literal ampersand, giving
    // "Name & age".
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                out += text.at(++i);
            continue;
        }
        out += text.at(i);
    }
    return out.simplified();
}

void setPlainBuddy(QLabel *label, QWidget *field)
{
    label->setBuddy(field);
    field->setAccessibleName(plainLabelText(label->text()));
}
