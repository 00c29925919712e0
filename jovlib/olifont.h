// Symbols of the print-list font.  The font draws some code page 850 bytes
// as Greek letters and signs.  Inside a "..."_cp literal the macros below
// stand for those bytes (each is the code page 850 glyph of its byte), so
// that a format such as
//     "Querschnitte " OLI_GAMMA "╬\\M0╬r = %.2lf\n"_cp
// holds the byte 0xC0 where the print list shows a gamma.
#pragma once

#include "host/cp850.h"

#define OLI_ALPHA "║"        // 0xBA alpha
#define OLI_BETA "╗"         // 0xBB beta
#define OLI_CHI "╝"          // 0xBC chi
#define OLI_GAMMA "└"        // 0xC0 gamma
#define OLI_ETA "┴"          // 0xC1 eta
#define OLI_LAMBDA_BAR "┼"   // 0xC5 lambda with a bar
#define OLI_DIAMETER "î"     // 0x8C diameter sign
#define OLI_CUBED "·"        // 0xFA superscript three
// The symbols of the annex tables of concrete, masonry and actions.
#define OLI_ALPHA2 "Ó"       // 0xE0 alpha (the annex tables' alpha)
#define OLI_NU "Ã"           // 0xC7 nu
#define OLI_MU "ã"           // 0xC6 mu
#define OLI_RHO "╦"          // 0xCB rho
#define OLI_THETA "░"        // 0xB0 theta
#define OLI_DELTA "ú"        // 0xA3 capital delta
#define OLI_EPSILON "¥"      // 0xBE epsilon
#define OLI_PSI "©"          // 0xB8 psi
#define OLI_GREATER_EQUAL "‗"  // 0xF2 greater or equal
#define OLI_PER_MILLE "ë"    // 0x89 per mille
#define OLI_SUM "▓"          // 0xB2 sum sign
#define OLI_OMEGA "ð"        // 0xD0 omega
// The symbols of the cross-section checks' account.
#define OLI_SIGMA "╠"        // 0xCC sigma
#define OLI_TAU "Í"          // 0xD6 tau
#define OLI_PHI "┌"          // 0xDA capital phi
#define OLI_ZETA "Ë"         // 0xD3 zeta
#define OLI_ARROW "ê"        // 0x88 arrow before a consequence
#define OLI_LESS_EQUAL "¾"   // 0xF3 less or equal

inline constexpr char OLI_FONT_ALPHA = '\xBA';
inline constexpr char OLI_FONT_BETA = '\xBB';
inline constexpr char OLI_FONT_CHI = '\xBC';
inline constexpr char OLI_FONT_GAMMA = '\xC0';
inline constexpr char OLI_FONT_ETA = '\xC1';
inline constexpr char OLI_FONT_LAMBDA_BAR = '\xC5';
inline constexpr char OLI_FONT_DIAMETER = '\x8C';
inline constexpr char OLI_FONT_CUBED = '\xFA';
inline constexpr char OLI_FONT_EPSILON = '\xBE';
inline constexpr char OLI_FONT_PER_MILLE = '\x89';
inline constexpr char OLI_FONT_SUM = '\xB2';

static_assert(OLI_ALPHA ""_cp[0] == OLI_FONT_ALPHA);
static_assert(OLI_BETA ""_cp[0] == OLI_FONT_BETA);
static_assert(OLI_CHI ""_cp[0] == OLI_FONT_CHI);
static_assert(OLI_GAMMA ""_cp[0] == OLI_FONT_GAMMA);
static_assert(OLI_ETA ""_cp[0] == OLI_FONT_ETA);
static_assert(OLI_LAMBDA_BAR ""_cp[0] == OLI_FONT_LAMBDA_BAR);
static_assert(OLI_DIAMETER ""_cp[0] == OLI_FONT_DIAMETER);
static_assert(OLI_CUBED ""_cp[0] == OLI_FONT_CUBED);
static_assert(OLI_ALPHA2 ""_cp[0] == '\xE0' && OLI_NU ""_cp[0] == '\xC7' && OLI_MU ""_cp[0] == '\xC6');
static_assert(OLI_RHO ""_cp[0] == '\xCB' && OLI_THETA ""_cp[0] == '\xB0' && OLI_DELTA ""_cp[0] == '\xA3');
static_assert(OLI_EPSILON ""_cp[0] == '\xBE' && OLI_PSI ""_cp[0] == '\xB8' && OLI_GREATER_EQUAL ""_cp[0] == '\xF2');
static_assert(OLI_EPSILON ""_cp[0] == OLI_FONT_EPSILON);
static_assert(OLI_PER_MILLE ""_cp[0] == OLI_FONT_PER_MILLE);
static_assert(OLI_SUM ""_cp[0] == OLI_FONT_SUM);
static_assert(OLI_OMEGA ""_cp[0] == '\xD0');
static_assert(OLI_SIGMA ""_cp[0] == '\xCC' && OLI_TAU ""_cp[0] == '\xD6' && OLI_PHI ""_cp[0] == '\xDA');
static_assert(OLI_ZETA ""_cp[0] == '\xD3' && OLI_ARROW ""_cp[0] == '\x88' && OLI_LESS_EQUAL ""_cp[0] == '\xF3');
