// Print-list font symbols of the width-to-thickness checks beside those of
// the font's own list.  Inside a "..."_cp literal each macro is the code
// page 850 glyph of the byte that the print-list font shows as the named
// sign.
#pragma once

#include "host/cp850.h"
#include "jovlib/olifont.h"  // OLI_EPSILON, OLI_ALPHA, OLI_ETA
#include "jovlib/olitext.h"

#define CT_SIGMA "╠"       // 0xCC sigma
#define CT_PSI "Ê"         // 0xD2 psi
#define CT_LESS_EQUAL "¾"  // 0xF3 less or equal
#define CT_ARROW "ê"       // 0x88 arrow before a consequence

static_assert(CT_SIGMA ""_cp[0] == '\xCC');
static_assert(CT_PSI ""_cp[0] == '\xD2');
static_assert(CT_LESS_EQUAL ""_cp[0] == OLI_FONT_LESS_EQUAL);
static_assert(CT_ARROW ""_cp[0] == '\x88');
