// The chord in the gap of a spatial K or KT joint as the node's statics
// forms it: the sections beside braces 1 and 2 with the braces of both
// planes, their axial forces and their shears in the bisector of the
// planes and across it (or each plane's on the walls beside its own face
// of a box chord), the chord's shear areas for them, and the section the
// gap takes (chord_node.h).  The check of that section is the load-case
// driver's (spatial_gap_section.cpp).
#include "stahl_ec3/hohlprofil/chord_node.h"

#include <cassert>
#include <cmath>

#include "stahl_ec3/hohlprofil/joint_check.h"

// Which shear section [0] or [1] uses more of the chord: by the larger
// (Vz/A_z)² + (Vy/A_y)², the first on a tie; by the larger resultant where
// an area is missing (the check then says V_pl is not determinable).
static int Governing_Gap_Shear_Side(const double Vz[2], const double Vy[2], GapShearAreas A) {
  double use[2];
  for (int k = 0; k < 2; ++k)
    use[k] = A.z > 0.0 && A.y > 0.0 ? std::pow(Vz[k] / A.z, 2) + std::pow(Vy[k] / A.y, 2)
                                    : Vz[k] * Vz[k] + Vy[k] * Vy[k];
  return use[1] > use[0] ? 1 : 0;
}

SpatialGapSection Calc_Spatial_Gap_Section(const JointGeometryRecord* g, const LoadCaseRow* load) {
  assert(g && load);
  assert(g->jointType == JOINT_KN || g->jointType == JOINT_KT);
  SpatialGapSection s{};
  s.planes = g->jointType == JOINT_KT ? 1 : 2;
  const double m = s.planes;
  const double c = Cos_Degrees(g->spatialAngle / 2.0), sn = Sin_Degrees(g->spatialAngle / 2.0);
  const double t1 = g->braces[0].angle, t2 = g->braces[1].angle;
  s.N[0] = load->N0l + m * load->N1 * Cos_Degrees(t1);
  s.N[1] = load->N0r + m * load->N2 * Cos_Degrees(t2);
  s.Vz[0] = load->V0l + m * load->N1 * Sin_Degrees(t1) * c;
  s.Vz[1] = load->V0r - m * load->N2 * Sin_Degrees(t2) * c;
  if (s.planes == 1) {
    s.Vy[0] = -load->N1 * Sin_Degrees(t1) * sn;  // the face holds back what brace 1 pulls to +y
    s.Vy[1] = load->N2 * Sin_Degrees(t2) * sn;
  }
  if (Has_Gap_Shear_By_Faces(g)) {
    // Each plane's braces stand on a face of their own: the walls beside
    // that face carry the plane's shear, its part of V0 and the shear of
    // its brace, the other walls the other plane's.
    s.Vz[0] = load->V0l * c + load->N1 * Sin_Degrees(t1);
    s.Vz[1] = load->V0r * c - load->N2 * Sin_Degrees(t2);
    if (s.planes == 1) {
      // A KT joint's other face carries brace 3 alone, which stands
      // between the sections: their walls there take V0's part across,
      // which differs on either side of brace 3 by its shear (+ 0.0: no
      // -0.00 of an end without shear).
      s.Vy[0] = load->V0l * sn + 0.0;
      s.Vy[1] = load->V0r * sn + 0.0;
    } else {
      for (int k = 0; k < 2; ++k) s.Vy[k] = s.Vz[k];  // the second plane's, which is the same
    }
  }
  for (int k = 0; k < 2; ++k) s.V[k] = std::hypot(s.Vz[k], s.Vy[k]);
  s.N_gap = Larger_In_Magnitude(s.N[0], s.N[1]);
  // A K joint's shear lies in the bisector alone and keeps its sign.
  if (s.planes == 2 && !Has_Gap_Shear_By_Faces(g)) {
    s.V_gap = s.Vz_gap = Larger_In_Magnitude(s.Vz[0], s.Vz[1]);
    s.Vy_gap = 0.0;
    return s;
  }
  const int k = Governing_Gap_Shear_Side(s.Vz, s.Vy, Get_Gap_Shear_Areas(g));
  s.Vz_gap = s.Vz[k], s.Vy_gap = s.Vy[k];
  s.V_gap = s.V[k];
  return s;
}

bool Has_Gap_Shear_By_Faces(const JointGeometryRecord* g) {
  assert(g);
  // A KT joint's brace 3 stands on the side wall of every box chord,
  // whose walls there carry V0's part across: of a square one as well,
  // where Has_Plane_On_Other_Face does not hold (its faces are alike for
  // brace 3's own check, not for the shears beside it).
  if (g->spatial && g->jointType == JOINT_KT) return g->chordKind == MEMBER_RHS;
  // A K joint's planes put their shears each on its own walls only where
  // the chord's faces differ: on a square chord their sum in the bisector
  // comes to the same use of the chord.
  return Has_Other_Face_Node(g);
}

GapShearAreas Get_Gap_Shear_Areas(const JointGeometryRecord* g) {
  assert(g);
  const ProfileRecord* chord = &g->chord;
  if (Is_Turned_Library_RHS(chord, g->chordTurned)) return {chord->A_vy, chord->A_vz};
  return {chord->A_vz, chord->A_vy};
}
