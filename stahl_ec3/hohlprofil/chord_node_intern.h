// What the files of the chord's node share beyond chord_node.h: the end
// each section between the braces is taken from, which both the node's
// statics and the moments of its sections read.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The end section s between the braces is taken from (CHORD_LEFT_END or
// CHORD_RIGHT_END): from the left past brace 1 (and brace 3), from the
// right past brace 2 (and back past brace 3, which leans like brace 1).
int Get_Gap_Section_End(const ChordNodeRecord* node, int s);
