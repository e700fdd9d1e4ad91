/*
 * Sets up a fresh database reopened with the program's lock wait, a fixed clock and the start
 * settings; lock() and release() let a second, exclusive holder come and go.
 */
#include "heldprogram.h"

#include "global.h"
#include "localdatabase.h"
#include "secretstore.h"
#include "settingstables.h"

HeldProgram::HeldProgram()
    : m_clock(QDateTime(QDate(2024, 6, 20), QTime(10, 0)))
{
    // Any failure returns early and leaves isReady() false.
    if (!openFreshDefaultDatabase())
        return;
    closeDefaultDatabase();
    if (!localdb::openDefault(localdb::fileName(), lockWaitMs).ok)
        return;
    Clock::setInstance(&m_clock);
    // The settings as the program reads them at start.
    global::resetToDefaults();
    passwords::forgetAll();
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
    global::presetSheet = QStringLiteral("BCA-M1");
    m_ready = true;
}

HeldProgram::~HeldProgram()
{
    // The other holder goes before the database closes.
    m_other.reset();
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    global::resetToDefaults();
    passwords::forgetAll();
}

bool HeldProgram::lock()
{
    m_other = std::make_unique<DatabaseHolder>(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    return m_other->isHolding();
}

bool HeldProgram::release()
{
    // With nothing held there is nothing to give back, so it counts as released.
    const bool released = !m_other || m_other->release();
    m_other.reset();
    return released;
}
