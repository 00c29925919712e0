// The memos of the compute pass and how the debug builds hold them to a
// fresh computation.  A memo (kept section classes, range-of-validity
// verdicts, section values, sines, ...) gives its kept answer in every
// build, so that the tests run the path the optimised program runs.  The
// debug builds compute each kept answer afresh beside it as well and stop
// where the two differ by a bit.  While such a fresh computation runs no
// memo answers or keeps anything: the computation is fresh all through, and
// every memo is left as the optimised program leaves it.
#pragma once

#include <bit>
#include <cstdint>

#ifdef HP_DEBUG_CHECKS
// Whether memos answer and keep: not inside a fresh computation.
bool Memos_Answer(void);
// Bracket the fresh computation beside a kept answer, which is counted.
void Start_Fresh_Computation(void);
void End_Fresh_Computation(void);
#else
inline bool Memos_Answer(void) { return true; }
#endif

// Debug statistics: the kept answers held to a fresh computation since the
// program started (none in the optimised builds, which compute nothing
// twice).
int Count_Compared_Kept_Answers(void);

// Whether two numbers are the same bit for bit (the sign of a zero, a NaN).
inline bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
