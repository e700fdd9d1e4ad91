#pragma once

// The day the program counts in ("today": the age of a person today, the
// day a report is drawn on), as the clock in force says. It has one owner,
// which announces when the day turns: it looks at the clock when the next
// day is due (once a day), and when another clock is put in.

#include <QDate>
#include <QObject>
#include <QTimer>

class CalendarDay : public QObject
{
    Q_OBJECT
public:
    explicit CalendarDay(QObject *parent = nullptr);
    ~CalendarDay() override;

    QDate today() const { return m_day; }

    // Looks at the clock now: announces a day other than the last, and
    // waits for the clock's next midnight.
    void look();

    // The owner, when it was made (the clock tells it of another clock).
    static CalendarDay *existing();

signals:
    void changed(const QDate &day);

private:
    QDate m_day;
    QTimer m_nextDay;
};

namespace global {
// The program's one owner of the day, created on first use.
CalendarDay &calendarDay();
} // namespace global
