// The stiffened section: a flat plate with its stiffeners, plate segments
// and stress points; its section values through the thin-walled model, the
// stresses at its points for given section forces, and the print of its
// values.
//
// The points are set up once for the section as it is built (unit stresses
// per section force) and then evaluated for any forces.  Normal forces act
// at the centroid, the moments about axes through it parallel to y and z,
// the shear forces along y and z; the pole of the warping ordinates is the
// shear centre.  Forces come in N and Nmm and are handed to the model in kN
// and kNcm; the torque is converted like the moments.
#include "stahl_ec3/profil_stiffened.h"

#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/profil_values.h"

static const double Kilo = 0.001;        // N -> kN
static const double Nmm_to_kNcm = 1e-4;
static const double kNcm2_to_Nmm2 = 10.0;
static const double No_Force = 0.001;

void Clear_Stiffener_Entry(StiffenerEntry* entry) {
  if (entry) std::memset(entry, 0, sizeof *entry);
}

void Init_Stiffened_Section(StiffenedSection* s) {
  Init_Profile(&s->plate);
  Init_Profile(&s->stiffeners.stiffener);
  s->stiffeners.count = 0;
  for (StiffenerEntry& e : s->stiffeners.entry) Clear_Stiffener_Entry(&e);
  s->segments = PlateSegmentList{};
  s->point_count = 0;
  for (ProfileSectionPoint& p : s->points) p = ProfileSectionPoint{};
  s->prepared = 0;
}

// The section values of the plate with the section's lists and points,
// the plastic moduli as asked.
static int Calc_Section(StiffenedSection* s, ProfileRecord* plate, int with_points, int plastic) {
  const ProfileStiffenerList* l = s->stiffeners.count > 0 ? &s->stiffeners : nullptr;
  const PlateSegmentList* seg = s->segments.count > 0 ? &s->segments : nullptr;
  int n = with_points ? s->point_count : 0;
  if (n < 0 || n > STIFFENED_POINT_COUNT) n = 0;
  return Calc_Profile_DWQB_Section_Values_Moduli(plate, l, seg, 0, n, n > 0 ? s->points : nullptr, plastic);
}

static void Write_Not_Determinable(OLIFile* oli) {
  if (oli)
    Write_OLI_Text(oli, "%sQuerschnittswerte nicht ermittelbar %s\n"_cp, OLI_Indent_Prefix,
                   Get_Failed_Marker());
}

static int Prepare_Points(StiffenedSection* s, OLIFile* oli) {
  s->prepared = 0;
  for (ProfileSectionPoint& p : s->points) {
    p.sigma = p.tau = p.sigma_v = 0.0;
    p.unit = DWQBStressPoint{};
  }
  if (Calc_Section(s, &s->plate, 1, Get_Plastic_Moduli_Switch()) != 0) {
    Write_Not_Determinable(oli);
    return 1;
  }
  for (int i = 0; i < s->point_count; ++i) {
    ProfileSectionPoint* p = &s->points[i];
    if (p->line_id < 0) continue;
    if (!Init_DWQB_Stress_Point(p->line_id, p->y * 0.1, p->z * 0.1, 0, 1, 0.0, 0.0,
                                DWQB_AXES_SECTION, 0.0, 2, 0.0, 0.0, &p->unit))
      return 1;
  }
  s->prepared = 1;
  return 0;
}

int Calc_Stiffened_Section_Stresses(StiffenedSection* s, const double* forces, OLIFile* oli) {
  if (!s) return 1;
  if (!forces) return Prepare_Points(s, oli);
  bool any = false;
  for (int k = 0; k < 6; ++k) any = any || std::fabs(forces[k]) >= No_Force;
  if (!any) {
    for (ProfileSectionPoint& p : s->points) p.sigma = p.tau = p.sigma_v = 0.0;
    return 0;
  }
  if (!s->prepared) return 1;  // no unit stresses to evaluate: not a success
  const double f[8] = {forces[0] * Kilo,        forces[1] * Nmm_to_kNcm, forces[2] * Nmm_to_kNcm,
                       forces[3] * Kilo,        forces[4] * Kilo,        forces[5] * Nmm_to_kNcm,
                       0.0,                     0.0};
  for (int i = 0; i < s->point_count; ++i) {
    ProfileSectionPoint* p = &s->points[i];
    if (p->line_id < 0) continue;
    double out[3];
    if (!Calc_DWQB_Point_Stresses(&p->unit, f, out)) return 1;
    p->sigma = out[0] * kNcm2_to_Nmm2;
    p->tau = out[1] * kNcm2_to_Nmm2;
    p->sigma_v = out[2] * kNcm2_to_Nmm2;
  }
  return 0;
}

int Print_Stiffened_Section_Values(StiffenedSection* s, ProfileRecord* profile, OLIFile* oli,
                                   int print_mode, int with_plastic) {
  if (!s) return 1;
  ProfileRecord* p = profile ? profile : &s->plate;
  const int error = Calc_Profile_Section_Values(p, oli, 0, nullptr);
  if (error) return error;
  const double plain_y_s = p->y_s;  // the bare plate's, to show how far the stiffeners move it
  const int status = Calc_Section(s, p, 0, with_plastic || Get_Plastic_Moduli_Switch());
  if (status != 0) {
    Write_Not_Determinable(oli);
    return 1;
  }
  if (!oli || print_mode <= 0) return 0;
  Write_OLI_Text(oli, "%s", OLI_Indent_Prefix);
  if (print_mode == 1)
    Write_OLI_Text(oli, "Querschnittswerte: ");
  else
    Write_OLI_Text(oli, "╬_Querschnittswerte\n%s"_cp, OLI_Indent_Prefix);
  Write_OLI_Text(oli,
                 "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, "
                 "I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
                 p->A * 0.01, p->z_s, p->I_y * 1e-4, p->y_s - plain_y_s, p->I_z * 1e-4);
  if (with_plastic && (p->W_pl_y > 0.1 || p->W_pl_z > 0.1))
    Write_OLI_Text(oli, "%sW╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n"_cp,
                   OLI_Indent_Prefix, p->W_pl_y * 0.001, p->W_pl_z * 0.001);
  return 0;
}
