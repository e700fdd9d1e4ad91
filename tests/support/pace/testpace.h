#pragma once

// Deadlines at the machine's pace. Every deadline a test waits with is
// written for a calm machine; on a loaded one the same work takes longer,
// and a test that fails only because the machine is slow says nothing of
// the program. pacedMs() stretches a calm deadline by the pace: how many
// times longer work takes here and now, the larger of
// - the pace the test's launcher measured as the test started
//   (QX_TEST_PACE, set by qx_pacedrun, which runs every test of the suite;
//   measured here when the test runs without it), and
// - this process's own so far: how long its threads waited for a processor
//   beside how long they ran;
// at most QX_TEST_PACE_CAP. The launcher holds the test's whole time budget
// and QtTest's function time-out to the same pace.
//
// What a test asserts about the program's own timing (a timeout it is
// given, a sign within a frame) is no deadline and is not stretched.

// The pace now, 1 on a calm machine.
double testPace();

// `calmMs`, a deadline on a calm machine, at the pace now.
int pacedMs(int calmMs);
