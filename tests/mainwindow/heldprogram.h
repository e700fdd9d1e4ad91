#pragma once

#include "clock.h"
#include "recordingnotifier.h"
#include "testenv.h"

#include <memory>

class DatabaseHolder;

// The program as it starts on a fresh local database in a work folder of
// its own, for the tests of what it does while another program holds that
// database: its connection waits `lockWaitMs` for a lock, the clock stands
// at 2024-06-20 10:00, the settings are read as at start (report sheet
// "BCA-M1") and the message boxes are recorded. lock() lets another program
// take the database whole (for reading too); release() gives it back.
// Everything is undone when it goes.
class HeldProgram
{
public:
    static constexpr int lockWaitMs = 300;

    HeldProgram();
    ~HeldProgram();
    HeldProgram(const HeldProgram &) = delete;
    HeldProgram &operator=(const HeldProgram &) = delete;

    // The database opened as the program opens it.
    bool isReady() const { return m_ready; }
    // False when the other program could not take the database.
    bool lock();
    // False when what was held could not be given back (nothing held: true).
    bool release();

    TempWorkDir &dir() { return m_dir; }
    RecordingNotifier &notifier() { return m_notifier; }

private:
    TempWorkDir m_dir;
    FixedClock m_clock;
    RecordingNotifier m_notifier;
    std::unique_ptr<DatabaseHolder> m_other;
    bool m_ready = false;
};
