#pragma once

// Asks the operating system to keep the PC and the display awake while the
// program runs (a measurement station must not fall asleep mid-test).
// Returns true when the request was made. Where the platform offers no such
// call, it logs that and does nothing.
bool keepSystemAwake();
