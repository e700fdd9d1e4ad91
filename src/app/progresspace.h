#pragma once

#include <QElapsedTimer>

// Paces a progress display at a human rate: a long list operation asks
// after every row whether to show it; updating and laying out a progress
// dialog for each of thousands of rows cost more than the work itself.
class ProgressPace
{
public:
    // At most one step shown per `intervalMs` milliseconds, besides the
    // first and the last.
    explicit ProgressPace(int intervalMs = 100);

    // Whether step `done` of `total` is to be shown: the first step asked
    // about, the last one (done >= total), and otherwise one once the
    // interval has passed since the last step shown.
    bool due(int done, int total);

private:
    QElapsedTimer m_sinceShown;
    int m_interval;
};
