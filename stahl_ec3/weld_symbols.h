// Print-list font symbols of the weld, plate and stiffener checks beside
// those of the font's own list and of the width-to-thickness checks.  Inside
// a "..."_cp literal each macro is the code page 850 glyph of the byte that
// the print-list font shows as the named sign.
#pragma once

#include "host/cp850.h"
#include "jovlib/olifont.h"        // OLI_ALPHA, OLI_BETA, OLI_GAMMA, OLI_DELTA, OLI_GREATER_EQUAL
#include "stahl_ec3/ct_symbols.h"  // CT_SIGMA, CT_LESS_EQUAL, CT_ARROW

#define WELD_TAU "Í"         // 0xD6 tau
#define WELD_ANGLE_SIGN "┌"  // 0xDA opening angle of a weld
#define WELD_PI "╔"          // 0xC9 pi
#define WELD_ARROW CT_ARROW  // 0x88 arrow before a consequence

static_assert(WELD_TAU ""_cp[0] == '\xD6');
static_assert(WELD_ANGLE_SIGN ""_cp[0] == '\xDA');
static_assert(WELD_PI ""_cp[0] == '\xC9');
