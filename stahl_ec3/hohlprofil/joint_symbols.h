// Print-list font symbols of the joint checks beside those of the font's
// own list and of the width-to-thickness checks.  Inside a "..."_cp literal
// each macro is the code page 850 glyph of the byte that the print-list
// font shows as the named sign.
#pragma once

#include "host/cp850.h"
#include "jovlib/olifont.h"       // OLI_ALPHA, OLI_BETA, OLI_GAMMA, OLI_LAMBDA_BAR, OLI_THETA, OLI_DELTA
#include "stahl_ec3/ct_symbols.h"  // CT_SIGMA, CT_LESS_EQUAL, CT_ARROW

#define JOINT_PI "╔"  // 0xC9 pi

static_assert(JOINT_PI ""_cp[0] == '\xC9');
