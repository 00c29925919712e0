// The debug builds' bracket around a fresh computation beside a kept
// answer (kept_answers.h).
#include "stahl_ec3/kept_answers.h"

#include <cassert>

static int Compared_Answers = 0;  // debug statistics

int Count_Compared_Kept_Answers(void) { return Compared_Answers; }

#ifdef HP_DEBUG_CHECKS
static bool Fresh_Running = false;

bool Memos_Answer(void) { return !Fresh_Running; }

// No memo answers inside a fresh computation, so none starts another.
void Start_Fresh_Computation(void) {
  assert(!Fresh_Running);
  Fresh_Running = true;
  ++Compared_Answers;
}

void End_Fresh_Computation(void) {
  assert(Fresh_Running);
  Fresh_Running = false;
}
#endif
