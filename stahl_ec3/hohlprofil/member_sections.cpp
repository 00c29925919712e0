// Cross sections of the joint members: the chord's sections and the
// braces with their forces (a channel chord's about the axis its joint
// bends it), the choice between the plastic check of EN 1993-1-1 6.2 and
// the library's elastic check (with its fall-back from the plastic route),
// the lines that say why a section could not be verified, and the
// utilisations folded into the result row.
#include "stahl_ec3/hohlprofil/member_sections.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_print.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/plated_gap_section.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/member_section_store.h"

static const double Tiny = 0.001;
static const double Block_Space = 0.3;  // cm
static const double kN = 0.001, kNm = 1e-6;

// The words of the library's check driver that the elastic check answers.
enum {
  WORD_CHECKED = 0x100,  // also the closed form of a solid bar
  WORD_PLASTIC = 0x4000,
  WORD_FAILED = 0x8000,
};

// The length of a library designation whose failure asks the user to
// choose the profile again.
enum { DESIGNATION_LENGTH = 14 };

// Section forces in N and Nmm, in the order the checks take them.
struct SectionForces {
  double N, My, Mz, Vy, Vz;
};

struct SectionProof {
  const JointRecord* joint;
  JointResultRecord* row;
  const LoadCaseRow* load;
  OLIFile* file;
  int level;
  int code;  // of the last section that failed
  MemberSectionValues* kept;  // null: every check computes the values anew
  bool gammaUsable;  // γM0 is one the checks can divide by: tested once for all sections
  // The utilisation of the last section checked under its loads alone, by
  // stress or by resistance, without the c/t ratio of its class that the
  // check's own utilisation carries as well.
  double loadU;
};

static bool Any_Above_Tiny(std::initializer_list<double> values) {
  for (double v : values)
    if (std::fabs(v) > Tiny) return true;
  return false;
}

// The designation without its leading and trailing blanks.
static int Designation_Length(const ProfileRecord* p) {
  int begin = 0, end = static_cast<int>(strnlen(p->name, sizeof p->name));
  while (begin < end && p->name[begin] == ' ') ++begin;
  while (end > begin && p->name[end - 1] == ' ') --end;
  return end - begin;
}

/* ---- the checks ---- */

static const char* const Not_Verified = "%sDer Nachweis kann nicht geführt werden %s\n"_cp;

static void Print_Not_Verified(OLIFile* file, const char* format) {
  Write_OLI_Text(file, format, OLI_Indent_Prefix, Get_Failed_Marker());
}

static double Fail(SectionProof* pr, int code) {
  pr->code = code;
  pr->loadU = RESULT_NOT_DETERMINABLE;
  return RESULT_NOT_DETERMINABLE;
}

#ifdef HP_DEBUG_CHECKS
// The members stay as they are over a proof: the debug builds check it at
// every combination, and compute the member's values anew beside the kept
// ones, byte for byte.
static void Assert_Kept_Member_Values(const MemberSectionValues* kept, int member, const ProfileRecord* p) {
  const ProfileRecord& in = kept->input[member];
  assert(in.type == p->type && in.h == p->h && in.t_w == p->t_w && in.b_fo == p->b_fo && in.t_fo == p->t_fo);
  assert(p->source != PROFILE_SOURCE_IMPORTED && !p->imp_nodes && !p->imp_lines && !p->imported_section);
  ProfileRecord fresh;
  std::memcpy(&fresh, p, sizeof fresh);
  Start_Fresh_Computation();
  Calc_Member_Plastic_Section_Values(&fresh, nullptr);
  End_Fresh_Computation();
  assert(std::memcmp(&fresh, &kept->values[member], sizeof fresh) == 0 && "a member's kept values are not its own");
  (void)in;
}
#endif

// The member's profile with its plastic section values, computed at its
// first check of the proof (or taken from the run's store); null when its
// values cannot be kept (a byte copy of an imported section would share
// what it owns).
static const ProfileRecord* Kept_Values(MemberSectionValues* kept, MemberSectionStore* store, int member,
                                        const ProfileRecord* p) {
  if (!kept->computed[member]) {
    const bool keepable =
        p->source != PROFILE_SOURCE_IMPORTED && !p->imp_nodes && !p->imp_lines && !p->imported_section;
    if (!keepable) return nullptr;
    kept->input[member] = *p;
    kept->values[member] = *p;
    Calc_Member_Plastic_Section_Values(&kept->values[member], store);
    kept->computed[member] = true;
    return &kept->values[member];
  }
#ifdef HP_DEBUG_CHECKS
  Assert_Kept_Member_Values(kept, member, p);
#endif
  return &kept->values[member];
}

// The plastic check of a profile whose values are not kept, on a copy of
// its own: the check recomputes its plastic moduli (imported sections it
// refuses untouched).  Apart, so that the usual check keeps a small frame.
[[gnu::noinline]] static int Check_Plastic_Anew(const SectionProof* pr, const ProfileRecord* p,
                                                const SectionForces& f, double* U, double* U_62, double* U_ct) {
  ProfileRecord work = *p;
  return Check_Section_Plastic_EC3(&work, pr->joint->factors.gM0, 0, 0, 1, f.N, f.My, f.Mz, f.Vy, f.Vz, 0, 0, 0, U,
                                   U_62, U_ct, pr->file, pr->level);
}

static double Check_Elastic_From(SectionProof* pr, const ProfileRecord* p, const SectionForces& f, int method);

// The line that says the section is checked elastically, from level 1.
static void Print_Switch_to_Elastic(const SectionProof* pr) {
  if (pr->file && pr->level >= 1) Write_OLI_Text(pr->file, "%s " OLI_ARROW "  Nachweis elastisch\n"_cp, OLI_Indent_Prefix);
}

static double Check_Plastic(SectionProof* pr, const ProfileRecord* p, int member, const SectionForces& f) {
  double U = 0, U_62 = 0, U_ct = 0;
  int answer;
  // A section of the proof's own (member -1) has no kept values.
  const ProfileRecord* values =
      pr->kept && member >= 0 && Memos_Answer() ? Kept_Values(pr->kept, pr->joint->sectionStore, member, p) : nullptr;
  if (values)
    answer = Check_Computed_Section_Plastic_EC3(values, pr->joint->factors.gM0, 0, 0, 1, f.N, f.My, f.Mz, f.Vy, f.Vz,
                                                0, 0, 0, &U, &U_62, &U_ct, pr->file, pr->level);
  else
    answer = Check_Plastic_Anew(pr, p, f, &U, &U_62, &U_ct);
  if (answer == MEMBER_PLASTIC_CLASS_3) {  // of class 3: the elastic check follows
    Print_Switch_to_Elastic(pr);
    return Check_Elastic_From(pr, p, f, 0);
  }
  if (answer == MEMBER_PLASTIC_NOT_POSSIBLE) {
    // The check says why only from level 1 on: the verdict must not be
    // missing from a short proof.
    if (pr->file && pr->level <= 0) Print_Not_Verified(pr->file, Not_Verified);
    // An imported section is one to choose again; a library section of a
    // class beyond the plastic check is no fault of its designation.
    return Fail(pr, p->source == PROFILE_SOURCE_IMPORTED ? SECTIONS_CHOOSE_PROFILE : SECTIONS_BEYOND_METHOD);
  }
  if (answer != MEMBER_PLASTIC_DONE || !std::isfinite(U)) return Fail(pr, SECTIONS_NOT_VERIFIED);
  pr->loadU = U_62;
  return U;
}

// One run of the elastic check; false when it verified nothing.
static bool Run_Elastic(SectionProof* pr, const ProfileRecord* p, int method, const SectionForces& f, int* flags,
                        double* U) {
  double U_sigma = 0, U_ct = 0, sigma_max = 0, sigma_min = 0, tau = 0, sigma_v = 0, M_pl = 0;
  *flags = Check_Section_Elastic(p, pr->joint->factors.gM0, 0, 0, 1, method, f.N * kN, f.My * kNm, f.Mz * kNm,
                                 f.Vy * kN, f.Vz * kN, 0, 0, 0, U, &U_sigma, &U_ct, &sigma_max, &sigma_min, &tau,
                                 &sigma_v, &M_pl, pr->file, pr->level,
                                 pr->joint->sectionStore ? &pr->joint->sectionStore->described : nullptr);
  if (!(*flags & WORD_CHECKED)) return false;
  pr->loadU = U_sigma;
  if ((*flags & WORD_FAILED) || (method == 1 && !(*flags & WORD_PLASTIC)) || !std::isfinite(*U))
    *U = Fail(pr, SECTIONS_NOT_VERIFIED);
  return true;
}

// Forces that the library counts as none need no check: it says so itself.
static bool Forces_Negligible(const SectionForces& f) {
  double N = f.N * kN, My = f.My * kNm, Mz = f.Mz * kNm, Vy = f.Vy * kN, Vz = f.Vz * kN, T = 0, Tw = 0, B = 0;
  return Zero_Small_Member_Forces(&N, &My, &Mz, &Vy, &Vz, &T, &Tw, &B) != 0;
}

// The library's check with the method, from the plastic method 2 on to the
// elastic one where the plastic one verified nothing.
static double Check_Elastic_From(SectionProof* pr, const ProfileRecord* p, const SectionForces& f, int method) {
  OLIFile* file = pr->file;
  int flags = 0;
  double U = 0;
  if (Run_Elastic(pr, p, method, f, &flags, &U)) return U;
  if (flags == MEMBER_CHECK_NONE && Forces_Negligible(f)) return 0.0;
  if (method == 2) {
    Print_Switch_to_Elastic(pr);
    if (Run_Elastic(pr, p, 0, f, &flags, &U)) return U;
  }
  if (file)
    Print_Not_Verified(file, flags & MEMBER_CHECK_GRADE_MISMATCH
                                 ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"_cp
                                 : Not_Verified);
  return Fail(pr, Designation_Length(p) == DESIGNATION_LENGTH ? SECTIONS_CHOOSE_PROFILE : SECTIONS_NOT_VERIFIED);
}

static bool Is_Channel(const ProfileRecord* p) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type); }

// The section's utilisation, -1 when it could not be verified.
static double Check_Section(SectionProof* pr, const ProfileRecord* p, int member, const SectionForces& f) {
  const bool brace = member > 0;
  pr->loadU = 0.0;  // forces the check counts as none
  if (!pr->gammaUsable) {
    if (pr->file) Print_Not_Verified(pr->file, Not_Verified);
    return Fail(pr, SECTIONS_NOT_VERIFIED);
  }
  const int type = p->type, method = pr->joint->sectionMethod;
  const bool plastic = method > 0 &&
                       (type == PROFILE_RHS || type == PROFILE_CHS || (brace && type == PROFILE_FLAT));
  if (plastic) return Check_Plastic(pr, p, member, f);
  // The library's plastic route of a channel (partial internal forces, as
  // of an I) is not the plastic distribution of a section that is not
  // symmetric about the axis its chord bends about: the elastic check,
  // which lies on the safe side, and a line that says so.
  if (method > 0 && !brace && Is_Channel(p)) {
    if (pr->file)
      Write_OLI_Text(pr->file, "%sU-Profil, Biegung um die z-Achse: plastischer Nachweis nicht vorgesehen  " OLI_ARROW
                               "  Nachweis elastisch\n"_cp, OLI_Indent_Prefix);
    return Check_Elastic_From(pr, p, f, 0);
  }
  // A chord with a plate on one face is no box of equal flanges, which the
  // plastic interaction of N and M takes: the elastic check likewise.
  if (method > 0 && !brace && type == PROFILE_BOX) {
    if (pr->file)
      Write_OLI_Text(pr->file, "%sKasten mit ungleichen Gurten: plastischer Nachweis nicht vorgesehen  " OLI_ARROW
                               "  Nachweis elastisch\n"_cp, OLI_Indent_Prefix);
    return Check_Elastic_From(pr, p, f, 0);
  }
  return Check_Elastic_From(pr, p, f, method);
}

/* ---- chord ---- */

// A channel chord carries its braces on its web, and the plane of the
// truss runs along its flanges: its moment bends it about the axis
// parallel to its web (z), its shear in that plane acts along the flanges
// (y) and a shear across the plane along its web (z).  The
// moment takes the sign it has for every chord: the one that compresses a
// hollow section's face under the braces (the top, under My) compresses
// the channel's web (its back, on the side of positive y, under Mz).
// Vz is the shear in the joint's plane, Vy the one across it.
// Mz is a moment across the joint's plane (the part of a spatial KT
// joint's eccentricity moment that lies across it), which only a hollow
// chord of a spatial joint carries.
static SectionForces Chord_Section_Forces(const ProfileRecord* chord, double N, double M, double Mz, double Vz,
                                          double Vy) {
  if (Is_Channel(chord)) {
    assert(Mz == 0.0);
    return {N, 0, M, Vz, Vy};
  }
  return {N, M, Mz, Vy, Vz};
}

// ((|Vz|/V_pl,z)² + (|Vy|/V_pl,y)²)^1/2 of {|Vz|, V_pl,z, |Vy|, V_pl,y}: the
// one formula of the shear in both directions and of its line.
static double Shear_In_Both_Directions(const double* x, const void*) {
  return std::hypot(x[0] / x[1], x[2] / x[3]);
}

// A box chord's gap section carries the part of its shear in the joint's
// plane on its webs and the part across it on its flanges: the plastic
// check verifies each on the shear area of its direction, and the two
// together are held to ((|Vz|/V_pl,z)² + (|Vy|/V_pl,y)²)^1/2 <= 1, as the
// joint's own check of the section takes them (a tube takes the resultant
// itself).  0 where the section has no such two shears.
static double Check_Shear_In_Both_Directions(SectionProof* pr, const ProfileRecord* p, const SectionForces& f) {
  const double gamma = pr->joint->factors.gM0;
  if (pr->joint->sectionMethod <= 0 || p->type != PROFILE_RHS) return 0.0;
  if (!(std::fabs(f.Vz) > 10.0 && std::fabs(f.Vy) > 10.0)) return 0.0;  // as the plastic check counts them
  const double tau = p->material.fy / gamma / std::sqrt(3.0);
  const double x[4] = {std::fabs(f.Vz), p->A_vz * tau, std::fabs(f.Vy), p->A_vy * tau};
  const double U = x[1] > 0.0 && x[3] > 0.0 ? Shear_In_Both_Directions(x, nullptr) : RESULT_NOT_DETERMINABLE;
  OLIFile* file = pr->file;
  if (!file) return U;
  if (pr->level > 0) Write_OLI_Text(file, "%s╬_Querkraft in beiden Richtungen\n"_cp, OLI_Indent_Prefix);
  Write_OLI_Text(file, "%s%s((|V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r)²+(|V╬\\y,Ed╬r|/V╬\\pl,y,Rd╬r)²)╬/1/2╬r"_cp,
                 OLI_Indent_Prefix, pr->level > 0 ? "Nachweis: " : "");
  if (Is_Result_Not_Determinable(U)) {
    Write_OLI_Text(file, "  nicht ermittelbar  %s\n", Get_Not_OK_Marker());
    return U;
  }
  FormulaNumber n[4] = {{x[0] * kN, 2, {}}, {x[1] * kN, 2, {}}, {x[2] * kN, 2, {}}, {x[3] * kN, 2, {}}};
  FormulaNumber result = {Get_Shown_Utilisation(U), 3, {}};
  Format_Formula_Numbers(n, 4, &result, Shear_In_Both_Directions, nullptr);
  Write_OLI_Text(file, " = ((%s/%s)²+(%s/%s)²)╬/1/2╬r"_cp, n[0].text, n[1].text, n[2].text, n[3].text);
  Print_Utilisation_Verdict(file, U);
  return U;
}

// The gap section with the plates the joint counts there, beside the bare
// chord's utilisation U: a plate only adds strength, and the smaller of
// the two utilisations is the section's.  Where that one is determinable,
// a bare chord that could not be verified leaves no failure (code: the
// one before its check).
static double Check_Chord_With_Plates(SectionProof* pr, const PlatedGapSection* plated, const SectionForces& f,
                                      double U, int code) {
  Print_Plated_Gap_Section(pr->file, plated);
  const double U_plated =
      Check_Plated_Gap_Section(plated, f.N, f.My, f.Vz, pr->joint->factors.gM0, pr->file, pr->level);
  const double U_gap = Judge_Plated_Gap_Section(U, U_plated, pr->file);
  if (!Is_Result_Not_Determinable(U_gap)) pr->code = code;
  return U_gap;
}

// The sections of the chord the cross-section check takes: its two ends,
// then each section the node forms between the braces of a gap, with its
// own forces.
static void Check_Chord(SectionProof* pr) {
  const JointRecord* j = pr->joint;
  const JointGeometryRecord& geo = j->geometry;
  OLIFile* file = pr->file;
  // Each end takes its own moment with its share of the eccentricity
  // moment of the braces, whether the joint is checked or not: the chord
  // carries it either way.  The node's statics has them.
  const ChordNodeRecord* node = Get_Row_Chord_Node(pr->row);
  double* chord = &pr->row->value[RESULT_U_CHORD_SECTION];
  // Each section that carries a force is checked, whichever others carry
  // none: the sections between the braces of a spatial joint take the
  // braces' forces also where both chord ends are idle.  The chord's head
  // comes with the first.  Each section between the braces is checked
  // with its own axial force, moments and shears (a spatial KT joint's
  // shear across the joint's plane as well), named as the node names it:
  // the largest utilisation governs.
  bool headed = false, plates_known = false, plated_formed = false;
  GapPlates plates = {false, false, 0};
  PlatedGapSection plated;
  for (int s = 0; s < node->count; ++s) {
    const ChordSectionForces& section = node->section[s];
    const bool inner = s >= CHORD_INNER;
    if (!Any_Above_Tiny({section.N, section.M, section.Mz, section.Vz, section.Vy})) continue;
    if (file && !headed && geo.jointType != JOINT_RE)
      Write_OLI_Text(file, "%s%s╬_Gurt:\n"_cp, OLI_Indent_Prefix, pr->level >= 2 ? "╬H"_cp : "");
    headed = true;
    if (file && pr->level >= 1) {
      if (!inner)
        Write_OLI_Text(file, "%s╬_Schnitt %s:\n"_cp, OLI_Indent_Prefix, s == CHORD_LEFT_END ? "links" : "rechts");
      else
        Write_OLI_Text(file, "%s╬_Schnitt I-I im %s:\n"_cp, OLI_Indent_Prefix, Get_Chord_Node_Section_Name(node, s));
      // How the section's moments are formed, from the end it is taken
      // from past the braces.
      if (inner && section.M != 0.0) Print_Gap_Moment(file, node, s, false);
      if (inner && section.Mz != 0.0) Print_Gap_Moment(file, node, s, true);
    }
    const SectionForces f = Chord_Section_Forces(&geo.chord, section.N, section.M, section.Mz, section.Vz,
                                                 inner ? section.Vy : 0.0);
    // The plated gap section is one of a plane joint (no spatial joint
    // has plates): forces across its plane leave the bare chord alone.
    // It counts the plates the joint's check counts for both braces in
    // this combination, and says which it leaves out.  The plates are the
    // combination's, the same for every section between the braces: said
    // and formed once, at the first of them.
    if (inner && !plates_known) {
      plates = Get_Gap_Section_Plates(j, pr->row);
      Print_Gap_Plates_Left_Out(file, &geo, &plates);
      plates_known = true;
      plated_formed = Form_Plated_Gap_Section(&geo, &plates, &plated);
    }
    const bool with_plates = inner && plated_formed && f.Mz == 0.0 && f.Vy == 0.0;
    if (with_plates && file) Write_OLI_Text(file, "%sGurt ohne Lamellen:\n", OLI_Indent_Prefix);
    const int code = pr->code;
    double U = Check_Section(pr, &geo.chord, 0, f);
    if (!Is_Result_Not_Determinable(U)) Raise_Joint_Utilisation(&U, Check_Shear_In_Both_Directions(pr, &geo.chord, f));
    if (with_plates) U = Check_Chord_With_Plates(pr, &plated, f, U, code);
    Raise_Joint_Utilisation(chord, U);
    Raise_Joint_Utilisation(&pr->row->value[RESULT_U_TOTAL], *chord);
  }
}

/* ---- braces ---- */

// Braces 2 and 3 carry their axial force only, brace 1 its moments and
// shears where the joint type takes them; a transverse plate turns the
// planes of brace 1.
static SectionForces Brace_Forces(const SectionProof* pr, int i) {
  SectionForces f = {pr->row->value[RESULT_N_ED + i], 0, 0, 0, 0};
  const JointGeometryRecord& geo = pr->joint->geometry;
  if (i > 0 || !Takes_Brace_Bending(&geo)) return f;
  const LoadCaseRow* l = pr->load;
  if (geo.braceKind == MEMBER_PLATE && geo.plateOrientation)
    f.My = l->Mop1, f.Mz = l->Mip1, f.Vy = l->Vip1, f.Vz = l->Vop1;
  else
    f.My = l->Mip1, f.Mz = l->Mop1, f.Vy = l->Vop1, f.Vz = l->Vip1;
  return f;
}

static void Check_Brace(SectionProof* pr, int i) {
  const SectionForces f = Brace_Forces(pr, i);
  if (!Any_Above_Tiny({f.N, f.My, f.Mz, f.Vy, f.Vz})) return;
  OLIFile* file = pr->file;
  if (file) Write_OLI_Text(file, "%s%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, pr->level >= 2 ? "╬H"_cp : "", i + 1);
  const double U = Check_Section(pr, &pr->joint->geometry.braces[i].profile, i + 1, f);
  pr->row->value[RESULT_U_SECTION + i] = U;
  pr->row->sectionLoad[i] = pr->loadU;
  Raise_Joint_Utilisation(&pr->row->value[RESULT_U_TOTAL], U);
  if (file && pr->level >= 2) Add_OLI_Space_Before(Block_Space);
}

int Check_Joint_Member_Sections(const JointRecord* j, int loadCase, OLIFile* file, int headingLevel) {
  return Check_Joint_Member_Sections_Kept(j, loadCase, file, headingLevel, nullptr);
}

int Check_Joint_Member_Sections_Kept(const JointRecord* j, int loadCase, OLIFile* file, int headingLevel,
                                     MemberSectionValues* kept) {
  assert(j);
  // The proof stands a library box turned by 90° on its other side before
  // any check: its own axes are then the joint's, which the forces take.
  assert(!Is_Turned_Library_RHS(&j->geometry.chord, j->geometry.chordTurned));
  for (int i = 0; i < j->geometry.braceCount && i < JOINT_BRACES; ++i)
    assert(!Is_Turned_Library_RHS(&j->geometry.braces[i].profile, j->geometry.braces[i].turned));
  if (loadCase < 0 || loadCase >= j->resultCount || loadCase >= j->loadCount || !j->results || !j->loads)
    return SECTIONS_CHECKED;
  const double gamma = j->factors.gM0;
  SectionProof pr{j,
                  &j->results[loadCase],
                  &j->loads[loadCase],
                  file,
                  j->print.resultMode > 0 ? j->print.resultMode : 0,
                  SECTIONS_CHECKED,
                  kept,
                  gamma > 0 && std::isfinite(gamma),  // the checks would divide by it
                  0.0};
  if (file) {
    End_OLI_Text(file);
    OLI_reserveSpaceCM(file, 3);
    Print_OLI_Heading(file, headingLevel, "%s", "Querschnittsnachweise");
    Add_OLI_Space_Before(Block_Space);
  }
  Check_Chord(&pr);
  const int braces = j->geometry.braceCount < JOINT_BRACES ? j->geometry.braceCount : JOINT_BRACES;
  for (int i = 0; i < braces; ++i) Check_Brace(&pr, i);
  return pr.code;
}
