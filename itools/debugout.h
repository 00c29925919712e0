// Debug output on standard output and the measurement of run times between
// numbered clock points (the host's clock, Host_Clock_Seconds).
#pragma once

// Stores the switch (null: debug output off; it is on from the start) and
// returns it.
const void* Set_Debug_Output(const void* on);
void Print_Debug_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Non-null switches the measurement on, null off (it starts off).
void Set_Runtime_Measurement(const void* on);
// Clock points 0 to 99; other indexes do nothing, and so does everything
// while the measurement is off.
void Start_Runtime_Clock(int index);
// Prints ">> Rechenzeit %2d: %10.2f sec (%s)" with the seconds since the
// start of the same index, and the label when one is given.
void Stop_Runtime_Clock(int index, const char* label);
