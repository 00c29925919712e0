// The cross section a rectangular chord has in the gap of a K or KT joint
// where plates are welded on it there: the chord with its side plates and
// its chord plate, as one section of plates, which the chord's
// cross-section check takes for its gap section.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Forms the gap section of the joint of geometry g into *section: false,
// with nothing formed, where the joint's chord has no plate that reaches
// over its gap (a chord other than an RHS, no plates, a plate shorter than
// the gap or without thickness).  Side plates (t_ps thick, b_ps deep)
// thicken the chord's side walls over its depth h0: a box section
// (PROFILE_RHS) of depth h0, width b0 + 2·t_ps', webs t0 + t_ps', flanges
// t0, t_ps' = t_ps·min(b_ps, h0)/h0, their area over the chord's depth.  A
// chord plate (t_pc thick, b_pc wide) on the face under the braces makes
// the section a box girder (PROFILE_BOX) t_pc' higher with a top flange
// t0 + t_pc', t_pc' = t_pc·min(b_pc, b)/b, its area over the box's width b:
// its own lever is then taken a little short, on the safe side.  A chord
// with rounded corners has less than its flat walls: the flanges give up
// the difference.  The section takes the yield strength of the weakest of
// chord and plates.
bool Form_Plated_Gap_Section(const JointGeometryRecord* g, ProfileRecord* section);
// The line that says which section the gap section is: "Gurt mit
// Seitenlamellen 2 × 12.0 mm und Gurtlamelle 16.0 × 190.0 mm: h = ... mm,
// b = ... mm, t_w = ... mm, t_o = ... mm, t_u = ... mm, f_y = ... N/mm²".
void Print_Plated_Gap_Section(OLIFile* file, const JointGeometryRecord* g, const ProfileRecord* section);
