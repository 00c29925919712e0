// The notice re-activation panel of settings pages: how many of the four
// program notices the user switched off, and a button that switches them
// all on again.
#pragma once

enum { PROGRAM_NOTICE_COUNT = 4 };

// Builds the panel into the view area, W pixels wide, as the form-text
// target.  A click on its button is applied at the next build: all four
// switches (1 on, 0 off) become 1.
void Add_Notice_Reactivation_Panel(int area, int switches[PROGRAM_NOTICE_COUNT], int W);
// Test fixtures: no click pending, as at program start.
void Restart_Notice_Reactivation_Panel(void);
