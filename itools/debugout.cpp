// Debug output and run-time clocks.
#include "itools/debugout.h"

#include <cstdarg>
#include <cstdio>

#include "host/hostsvc.h"

enum { CLOCK_POINTS = 100 };

static const void* Debug_Switch = &Debug_Switch;  // on from the start
static bool Measuring = false;
static bool Clocks_Used = false;
static double Clock_Start[CLOCK_POINTS], Clock_End[CLOCK_POINTS];

const void* Set_Debug_Output(const void* on) {
  Debug_Switch = on;
  return on;
}

void Print_Debug_Message(const char* format, ...) {
  if (!Debug_Switch || !format) return;
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::fflush(stdout);
}

static double Clock_Milliseconds(void) { return Host_Clock_Seconds() * 1e3; }

void Set_Runtime_Measurement(const void* on) {
  if (on) {
    Print_Debug_Message("\n>> Rechenzeitmessung aktiviert\n");
    Measuring = true;
    return;
  }
  if (Measuring) Print_Debug_Message("\n>> Rechenzeitmessung deaktiviert\n");
  Measuring = false;
}

static bool Is_Clock_Point(int index) { return index >= 0 && index < CLOCK_POINTS; }

void Start_Runtime_Clock(int index) {
  if (!Measuring || !Is_Clock_Point(index)) return;
  if (!Clocks_Used) {
    for (double& start : Clock_Start) start = 0;
    Clocks_Used = true;
  }
  Clock_Start[index] = Clock_Milliseconds();
}

void Stop_Runtime_Clock(int index, const char* label) {
  if (!Measuring || !Is_Clock_Point(index)) return;
  Clock_End[index] = Clock_Milliseconds();
  const double seconds = (Clock_End[index] - Clock_Start[index]) * 0.001;
  if (label)
    std::printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", index, seconds, label);
  else
    std::printf(">> Rechenzeit %2d: %10.2f sec\n", index, seconds);
  std::fflush(stdout);
}
