#pragma once

// The person in focus: the person on the main window's person panel, whom a
// PC-controlled test measures and whose results "查人员数据", the history
// chart, the diet plan and the form printer's "newest result" take (empty
// when no person is in focus). It has one owner, which announces every
// change; the window puts the person it shows in focus (a click in the list,
// a save, the first person at start) and everyone else asks the owner.
// Viewing or printing another person's result moves it not.

#include <QObject>
#include <QString>

class PersonInFocus : public QObject
{
    Q_OBJECT
public:
    explicit PersonInFocus(QObject *parent = nullptr);

    QString uid() const { return m_uid; }
    // Whether a person is in focus.
    bool any() const { return !m_uid.isEmpty(); }

public slots:
    // Puts the person numbered `uid` in focus; announces it when the focus
    // moved.
    void setUid(const QString &uid);
    void clear() { setUid(QString()); }

signals:
    void changed(const QString &uid);

private:
    QString m_uid;
};

namespace global {
// The program's one owner of the person in focus, created on first use.
PersonInFocus &personInFocus();
} // namespace global
