#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;

// The window an advice sheet is shown in: the sheet's picture in a scroll
// area and a print button, which its opener connects.
class adviceDialog : public QDialog
{
    Q_OBJECT

public:
    adviceDialog(const QString &title, const QImage &picture, QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }

    QScrollArea *scrollArea = nullptr;
    QLabel *pictureLabel = nullptr;
    QPushButton *printButton = nullptr;

private:
    QImage m_picture;
};
