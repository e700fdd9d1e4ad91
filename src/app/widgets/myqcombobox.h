#pragma once

#include <QComboBox>

// A combo box the mouse wheel never changes, so scrolling a long settings
// page over it does not alter a choice by accident. It always starts without
// a parent, whatever is passed: the layout that takes it gives it one.
class myQComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit myQComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
