#pragma once

#include "textencoding.h"

#include <QDialog>

class QComboBox;
class QIODevice;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Asks in which encoding a file that is neither marked nor UTF-8 is to be
// read: the encodings of textencoding::choices(), the one the file's bytes
// point to first (textencoding::likelyChoice(); none when they do not say
// it surely, and then nothing is read until the operator picks one), with
// the file's first
// lines beyond plain ASCII as they read in the one chosen and how many of
// its lines would be refused; a choice that reads every line is never
// taken as proof, so the operator is asked to check the preview (but for
// UTF-8, which only its own text reads as).
class EncodingDialog : public QDialog
{
    Q_OBJECT
public:
    // `file` stays open for the dialog's life; it is read from its start
    // for each choice and left at its start.
    EncodingDialog(QWidget *parent, QIODevice &file, const QString &fileName, const QString &language);

    QByteArray chosen() const;

    QComboBox *encodingCombo = nullptr;
    QPlainTextEdit *previewText = nullptr;
    QLabel *summaryLabel = nullptr;
    QPushButton *readButton = nullptr; // enabled once an encoding is chosen

private:
    void showPreview();

    QIODevice &m_file;
    QList<textencoding::Choice> m_choices;
};
