// The gap section of a rectangular chord with plates welded on it: one
// box of the chord's walls and the plates.
#include "stahl_ec3/hohlprofil/plated_gap_section.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/profil_values.h"

// Whether a plate of the joint lies over the gap: it has a thickness and
// reaches over the gap's length along the chord.
static bool Over_Gap(const PlateRecord* p, double gap) { return p->t > 0.0 && p->b > 0.0 && p->l >= gap; }

bool Form_Plated_Gap_Section(const JointGeometryRecord* g, ProfileRecord* section) {
  assert(g && section);
  const ProfileRecord* chord = &g->chord;
  if (g->chordKind != MEMBER_RHS || chord->type != PROFILE_RHS) return false;
  if (Is_Overlap_Gap(g->gap)) return false;
  const bool side = g->sidePlates && Over_Gap(&g->sidePlateData, g->gap);
  const bool face = g->chordPlate && Over_Gap(&g->chordPlateData, g->gap);
  if (!side && !face) return false;
  const double h0 = chord->h, b0 = chord->b_fo, t0 = chord->t_w, tf0 = chord->t_fo > 0.0 ? chord->t_fo : t0;
  if (!(h0 > 2.0 * tf0 && b0 > 2.0 * t0 && t0 > 0.0 && tf0 > 0.0)) return false;

  const PlateRecord* ps = &g->sidePlateData;
  const PlateRecord* pc = &g->chordPlateData;
  const double t_side = side ? ps->t * std::fmin(ps->b, h0) / h0 : 0.0;
  const double b = b0 + 2.0 * t_side;
  const double t_face = face ? pc->t * std::fmin(pc->b, b) / b : 0.0;

  ProfileRecord s;
  Init_Profile(&s);
  s.source = PROFILE_SOURCE_PARAMETRIC;
  s.type = face ? PROFILE_BOX : PROFILE_RHS;
  s.h = h0 + t_face;
  s.t_w = t0 + t_side;
  s.b_fo = s.b_fu = b;
  s.t_fo = tf0 + t_face;
  s.t_fu = tf0;
  // The chord's rounded corners: its own area falls short of its flat
  // walls', and the flanges give up the difference.
  const double flat = 2.0 * b0 * tf0 + 2.0 * t0 * (h0 - 2.0 * tf0);
  const double short_of = flat - chord->A;
  if (chord->A > 0.0 && short_of > 1e-6 * flat) {
    s.t_fo -= short_of / (2.0 * b);
    s.t_fu -= short_of / (2.0 * b);
  }
  // The weakest steel of the section.
  s.material = chord->material;
  if (side && ps->material.fy < s.material.fy) s.material = ps->material;
  if (face && pc->material.fy < s.material.fy) s.material = pc->material;
  const double fy = s.material.fy, fu = s.material.fu;
  if (Calc_Profile_Section_Values(&s, nullptr, 0, nullptr) != 0) return false;
  // The values set for the box's walls would take their strength at
  // thicknesses no plate has: each part keeps its own.
  s.material.fy = fy, s.material.fu = fu;
  *section = s;
  return true;
}

void Print_Plated_Gap_Section(OLIFile* file, const JointGeometryRecord* g, const ProfileRecord* s) {
  if (!file) return;
  const bool side = s->t_w > g->chord.t_w, face = s->type == PROFILE_BOX;
  Write_OLI_Text(file, "%sGurt mit ", OLI_Indent_Prefix);
  if (side) Write_OLI_Text(file, "Seitenlamellen 2 × %.1lf × %.1lf mm"_cp, g->sidePlateData.t, g->sidePlateData.b);
  if (side && face) Write_OLI_Text(file, " und ");
  if (face) Write_OLI_Text(file, "Gurtlamelle %.1lf × %.1lf mm"_cp, g->chordPlateData.t, g->chordPlateData.b);
  Write_OLI_Text(file,
                 " als Kasten: h = %.2lf mm, b = %.2lf mm, t╬\\w╬r = %.2lf mm, t╬\\o╬r = %.2lf mm, "
                 "t╬\\u╬r = %.2lf mm, f╬\\y╬r = %.1lf N/mm²\n"_cp,
                 s->h, s->b_fo, s->t_w, s->t_fo, s->t_fu, s->material.fy);
}
