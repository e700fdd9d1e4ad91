#pragma once

// The link's partner without a window, for the tests that run the session
// and the flow alone: it keeps the warnings it is given and leaves aside what
// a window would show. A test adds what becomes of a record (saveTestData),
// how it polls and what it does with the link's state.

#include "linkwindow.h"

#include <QString>
#include <QStringList>

class QuietLinkWindow : public qxlink::LinkWindow
{
public:
    QStringList warnings; // "title|text"

    void showLinkValid(bool) override {}
    void warn(const QString &title, const QString &text, const QString &) override
    {
        warnings << title + QLatin1Char('|') + text;
    }
    bool pcTestMode() const override { return false; }
    void unlockPersonInfo() override {}
    void stopPCctrl() override {}
    QString netPersonText() override { return QString(); }
    void displayData() override {}
    void tidChanged() override {}
};

// A window for a session a test needs only for its flags (a batch transfer
// running, the link open, PC control): nothing it is asked is kept.
class IdleLinkWindow : public QuietLinkWindow
{
public:
    void showLinkState(const QString &) override {}
    void startPolling() override {}
    void stopPolling() override {}
    void saveTestData(const QString &, const qxlink::ReceivedRecord &) override {}
};
