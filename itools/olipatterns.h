// The sample sheet of the print list's fill patterns: every pattern from 0
// to 64 in a cell with its number, so that a user can choose the patterns
// for layer drawings.
//
// The sheet: the bold line "Auswahl an Füllmustern zur Schichtdarstelllung
// im Ausdruck:", then one graphic block (window x 0 to 15, y 26 to 0, scales
// 1) of cells 2.5 x 2 cm, six a row: the cell filled with its pattern and
// outlined, a small empty square in its middle and the number over it.
#pragma once

#include <cstdio>

void Write_OLI_Fill_Pattern_Sheet(FILE* file);
// The sheet in the temporary print list "<base>.TMP", shown in the host's
// viewer; nothing when the file cannot be opened.  1 shown, 0 otherwise.
int Show_OLI_Fill_Pattern_Sheet(void);
