// Print-list font symbols of the width-to-thickness checks.  Inside a
// "..."_cp literal each macro is the code page 850 glyph of the byte that
// the print-list font shows as the named sign.
#pragma once

#include "host/cp850.h"

#define CT_EPSILON "¥"     // 0xBE epsilon
#define CT_SIGMA "╠"       // 0xCC sigma
#define CT_PSI "Ê"         // 0xD2 psi
#define CT_LESS_EQUAL "¾"  // 0xF3 less or equal
#define CT_ARROW "ê"       // 0x88 arrow before a consequence

static_assert(CT_EPSILON ""_cp[0] == '\xBE');
static_assert(CT_SIGMA ""_cp[0] == '\xCC');
static_assert(CT_PSI ""_cp[0] == '\xD2');
static_assert(CT_LESS_EQUAL ""_cp[0] == '\xF3');
static_assert(CT_ARROW ""_cp[0] == '\x88');
