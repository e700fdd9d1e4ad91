#pragma once

// The result in focus: the TestID the report, the printing, the advice and
// the uploads act on ("0" when no result is in focus). It has one owner,
// which announces every change; whoever moves the focus asks the owner.

#include <QObject>
#include <QString>

class ResultInFocus : public QObject
{
    Q_OBJECT
public:
    explicit ResultInFocus(QObject *parent = nullptr);

    QString testID() const { return m_testID; }
    // Whether a result is in focus (its TestID is not "0").
    bool any() const { return m_testID != QLatin1String("0"); }

public slots:
    // Puts `testID` in focus; announces it when the focus moved.
    void setTestID(const QString &testID);
    void clear() { setTestID(QStringLiteral("0")); }

signals:
    void changed(const QString &testID);

private:
    QString m_testID = QStringLiteral("0");
};

namespace global {
// The program's one owner of the result in focus, created on first use.
ResultInFocus &resultInFocus();
} // namespace global
