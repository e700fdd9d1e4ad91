#include "progresspace.h"

ProgressPace::ProgressPace(int intervalMs)
    : m_interval(intervalMs)
{
}

bool ProgressPace::due(int done, int total)
{
    if (done >= total || !m_sinceShown.isValid() || m_sinceShown.elapsed() >= m_interval) {
        m_sinceShown.start();
        return true;
    }
    return false;
}
