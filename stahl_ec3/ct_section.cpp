// Width-to-thickness classification of a whole profile: the stresses of its
// plates under N, My and Mz, each plate classified by its support and c/t,
// angles in compression by their two extra conditions, and the account of
// the section's class and c/t utilisation.
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_part.h"
#include "stahl_ec3/ct_symbols.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil_stress.h"

enum { SLOT_TOP, SLOT_BOTTOM, SLOT_WEB, SLOTS };

// The inputs and the result of the last part classified without an
// account.  The classification is a pure function of them within a run, so
// a part with the same inputs, bit for bit (the top and bottom flanges of a
// symmetric box in compression), takes the result without a second pass.
struct PartMemo {
  bool kept;
  int kind;
  double c_t, alpha, alpha_12, sigma;
  int cls;
  double u;
  CtClass3Ratio class3;
};

// What the parts of one section share, and what they found.
struct SectionRun {
  const MaterialRecord* material;
  double eps;  // of the material: the same for every part
  int not_welded;
  double gamma_M0;
  int requested_class;
  // The class is that of the plastic resistance: a part compressed in the
  // plastic distribution alone is classified too (else it has no class).
  bool plastic_resistance;
  OLIFile* oli;
  int print_mode;
  // The collecting pass before the account: the decimal counts of ε with
  // which every line of every part recomputes (null: no such pass).
  unsigned* eps_decimals;
  int cls[SLOTS];
  double u[SLOTS];
  double alpha_12[SLOTS];  // α of the class 1 and 2 limits per slot
  // A plate of the slot bent through its thickness in a distribution that
  // classes it (Calc_Part_Stress_Ratios): where its width c is not
  // compressed, its account says so instead of calling it a tension part.
  int bent[SLOTS];
  // The part whose c/t lies nearest its class-3 limit, or beyond it the
  // farthest: the ratio an elastic check of the section counts.
  CtClass3Ratio class3;
  PartMemo last;
};

static SectionRun Start_Run(const MaterialRecord* material, double eps, int not_welded,
                            double gamma_M0, int requested_class, bool plastic_resistance, OLIFile* oli,
                            int print_mode, unsigned* eps_decimals = nullptr) {
  SectionRun run;
  run.material = material;
  run.eps = eps;
  run.not_welded = not_welded;
  run.gamma_M0 = gamma_M0;
  run.requested_class = requested_class;
  run.plastic_resistance = plastic_resistance;
  run.oli = oli;
  run.print_mode = print_mode;
  run.eps_decimals = eps_decimals;
  for (int s = 0; s < SLOTS; ++s) run.cls[s] = 0, run.u[s] = 0.0, run.alpha_12[s] = 0.0, run.bent[s] = 0;
  run.class3 = CtClass3Ratio{0.0, 0.0};
  run.last.kept = false;
  return run;
}

// c/t, or 0 (not classified) for a plate without thickness.
static double Ratio(double c, double t) { return t >= 0.001 ? c / t : 0.0; }

#ifdef HP_DEBUG_CHECKS
// The debug builds classify a part that takes the last one's result anew
// beside it and hold the two to each other, bit for bit.
static void Assert_Kept_Part(const SectionRun* run, const PartMemo* last, const char* label) {
  Start_Fresh_Computation();
  double u = 0.0;
  CtClass3Ratio class3;
  const int cls = Classify_Part_ct_Account(run->material, run->eps, nullptr, last->kind, run->not_welded,
                                           last->c_t, last->alpha, last->alpha_12, last->sigma, run->gamma_M0,
                                           run->requested_class, &u, nullptr, run->print_mode, label, &class3);
  End_Fresh_Computation();
  assert(cls == last->cls && Same_Bits(u, last->u) && Same_Bits(class3.ratio, last->class3.ratio) &&
         Same_Bits(class3.limit, last->class3.limit) && "a part took a result that is not its class");
  (void)cls;
}
#endif

// Keeps the part's class-3 ratio where it lies nearer its limit, or beyond
// it farther, than the run's.
static void Take_Class3_Ratio(SectionRun* run, const CtClass3Ratio& r) {
  if (!(r.limit > 0)) return;
  const CtClass3Ratio& kept = run->class3;
  if (!(kept.limit > 0) || r.ratio * kept.limit > kept.ratio * r.limit) run->class3 = r;
}

// Classifies one part (alpha elastic, alpha_12 of the plastic distribution
// for the classes 1 and 2, bent as SectionRun's); in print mode every part
// ends its line, also one that printed nothing because it is not
// compressed.  Without an account a part repeating the last one's inputs
// takes its result (bent only changes the account's words).
static int Classify(SectionRun* run, const char* label, int kind, double c_t, double alpha,
                    double alpha_12, double sigma, double* u, int bent = 0) {
  PartMemo* last = &run->last;
  const bool memo = !run->oli && Memos_Answer();
  if (memo && last->kept && last->kind == kind && Same_Bits(last->c_t, c_t) &&
      Same_Bits(last->alpha, alpha) && Same_Bits(last->alpha_12, alpha_12) &&
      Same_Bits(last->sigma, sigma)) {
#ifdef HP_DEBUG_CHECKS
    Assert_Kept_Part(run, last, label);
#endif
    *u = last->u;
    Take_Class3_Ratio(run, last->class3);
    return last->cls;
  }
  CtClass3Ratio class3;
  const int cls = Classify_Part_ct_Account(run->material, run->eps, run->eps_decimals, kind,
                                           run->not_welded, c_t, alpha, alpha_12, sigma,
                                           run->gamma_M0, run->requested_class, u, run->oli,
                                           run->print_mode, label, &class3, bent);
  Take_Class3_Ratio(run, class3);
  if (run->oli && run->print_mode >= 1) Write_OLI_Text(run->oli, "\n");
  if (memo) *last = PartMemo{true, kind, c_t, alpha, alpha_12, sigma, cls, *u, class3};
  return cls;
}

// Whether a part of elastic α is compressed in the elastic distribution
// (α as Calc_Part_Stress_Ratios gives it, signed for an outstand).
static bool Elastically_Compressed(double alpha) { return std::fabs(alpha) >= 0.01; }

// Classifies the part of a slot; one that the elastic distribution leaves
// in tension only where the run classifies for the plastic resistance.
static void Classify_Slot(SectionRun* run, int slot, const char* label, int kind, double c_t,
                          double alpha, double sigma) {
  const double alpha_12 =
      run->plastic_resistance || Elastically_Compressed(alpha) ? run->alpha_12[slot] : 0.0;
  run->cls[slot] = Classify(run, label, kind, c_t, alpha, alpha_12, sigma, &run->u[slot], run->bent[slot]);
}

// A flange overhang of a box girder joins its flange's slot with the larger
// class and utilisation, compressed as its flange (flange_alpha, elastic).
static void Classify_Overhang(SectionRun* run, int slot, const char* label, double overhang,
                              double t, double flange_alpha, double sigma) {
  if (run->cls[slot] <= 0 || overhang <= 0.001) return;
  double u = 0.0;
  const double alpha = Elastically_Compressed(flange_alpha) ? CT_ALPHA_UNIFORM : 0.0;
  const int cls = Classify(run, label, CT_PART_OUTSTAND, Ratio(overhang, t), alpha, 1.0, sigma, &u);
  if (cls > run->cls[slot]) run->cls[slot] = cls;
  if (u > run->u[slot]) run->u[slot] = u;
}

// An angle whose legs are both uniformly compressed and one of them beyond
// class 2 is class 3 only under the two conditions of an angle.
static void Check_Angle_in_Compression(SectionRun* run, const ProfileRecord* p,
                                       const double alpha[SLOTS], const double sigma[SLOTS]) {
  const int beyond_2 = run->cls[SLOT_TOP] > 2 || run->cls[SLOT_WEB] > 2;
  const int uniform = std::fabs(std::fabs(alpha[SLOT_TOP]) - CT_ALPHA_UNIFORM) < 0.01 &&
                      std::fabs(std::fabs(alpha[SLOT_WEB]) - CT_ALPHA_UNIFORM) < 0.01;
  if (!beyond_2 || !uniform) return;
  if (run->oli && run->print_mode >= 1)
    Write_OLI_Text(run->oli, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"_cp,
                   OLI_Indent_Prefix);
  const double leg_2 = Ratio(p->b_fo, p->t_fo), leg_1 = Ratio(p->h, p->t_w);
  double u = 0.0;
  run->cls[SLOT_TOP] = Classify(run, "Bedingung 1", CT_PART_ANGLE_1, std::fmax(leg_2, leg_1),
                                CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM, sigma[SLOT_TOP], &u);
  if (u > run->u[SLOT_TOP]) run->u[SLOT_TOP] = u;
  run->cls[SLOT_WEB] = Classify(run, "Bedingung 2", CT_PART_ANGLE_2, (leg_1 + leg_2) / 2,
                                CT_ALPHA_UNIFORM, CT_ALPHA_UNIFORM, sigma[SLOT_WEB], &u);
  if (u > run->u[SLOT_WEB]) run->u[SLOT_WEB] = u;
}

static void Print_Head(const SectionRun* run, const ProfileRecord* p, const char* label,
                       const FormulaNumber* eps) {
  OLIFile* oli = run->oli;
  if (run->print_mode < 2) {
    if (run->print_mode == 1 && run->requested_class >= 1)
      Write_OLI_Text(oli, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n"_cp, OLI_Indent_Prefix,
                     run->requested_class);
    return;
  }
  Write_OLI_Text(oli, "%sQuerschnittsklasse", OLI_Indent_Prefix);
  if (label) Write_OLI_Text(oli, "%s", label);
  Write_OLI_Text(oli, " (" OLI_EPSILON " = %s)"_cp, eps->text);
  if (run->requested_class > 0)
    Write_OLI_Text(oli, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", run->requested_class);
  Write_OLI_Text(oli, p->type == PROFILE_ROUND_BAR ? ": " : "\n");
}

// The section's class and c/t utilisation.  A section of class 3 against
// the 2 a plastic method asks is no failure: it has no plastic resistance
// and its elastic check follows, so its line says the class is above 2 and
// why, its utilisation against class 2, without the not-ok marker, and
// that this ratio only leads to the elastic check: the one the section's
// utilisation counts is the elastic check's, against class 3, which the
// line prints with its numbers (the part nearest its class-3 limit, raised
// by the stress level as the elastic check raises it), or says that the
// elastic stresses compress no part.
static void Print_Total(const SectionRun* run, int cls, double u) {
  OLIFile* oli = run->oli;
  const bool beyond_plastic = run->requested_class == 2 && cls == 3;
  Write_OLI_Text(oli, "%s", OLI_Indent_Prefix);
  if (run->print_mode >= 1) Write_OLI_Text(oli, "Gesamt: ");
  Write_OLI_Text(oli, "Q-Klasse %d", cls);
  if (beyond_plastic) Write_OLI_Text(oli, " > 2");
  if (u > 0.001) {
    Write_OLI_Text(oli, ",  ");
    if (run->print_mode >= 1) Write_OLI_Text(oli, "c/t-Ausnutzung ");
    Write_OLI_Text(oli, "U╬\\c/t╬r = %.3lf"_cp, Get_Shown_Utilisation(u));
    if (beyond_plastic) {
      // The ratio that counts on a line of its own: beside the class's it
      // would not fit the page.
      Write_OLI_Text(oli, "  %s  1  (führt zum elastischen Nachweis;\n%s  "_cp, Get_Utilisation_Sign(u),
                     OLI_Indent_Prefix);
      const CtClass3Ratio& r = run->class3;
      if (r.limit > 0) {
        FormulaNumber ratios[2] = {{r.ratio, 2, {}}, {r.limit, 2, {}}};
        FormulaNumber shown = {Get_Shown_Utilisation(r.ratio / r.limit), 3, {}};
        Format_Formula_Numbers(ratios, 2, &shown, Quotient, nullptr);
        Write_OLI_Text(oli, "es zählt U╬\\c/t╬r bzgl. Q-Klasse 3 = %s/%s = %s)"_cp, ratios[0].text, ratios[1].text,
                       shown.text);
      } else {
        Write_OLI_Text(oli, "elastisch ist kein Teil gedrückt: kein U╬\\c/t╬r bzgl. Q-Klasse 3)"_cp);
      }
    } else {
      Write_OLI_Text(oli, "  %s  1  %s╬r"_cp, Get_Utilisation_Sign(u), Get_Utilisation_Marker(u));
    }
  }
  Write_OLI_Text(oli, "\n");
}

// Classifies every part of the section under N, My and Mz; with run->oli
// each part writes its account.
static void Classify_Parts(SectionRun* run, const ProfileRecord* p, double N, double My, double Mz,
                           double gamma_M0) {
  // Steel takes α of the classes 1 and 2 from the plastic distribution at
  // the design strength; the note on the elastic α stays only where that
  // one is used.
  double alpha[SLOTS] = {0, 0, 0}, sigma[SLOTS] = {0, 0, 0};
  int bent_12[SLOTS] = {0, 0, 0};
  const double f = gamma_M0 > 0 ? run->material->fy / gamma_M0 : run->material->fy;
  const int plastic =
      run->material->kind != MATERIAL_KIND_ALUMINIUM && p->type != PROFILE_ROUND_BAR &&
      p->type != PROFILE_Z &&
      Calc_Part_Plastic_Ratios(p, f, N, My, Mz, &run->alpha_12[SLOT_TOP],
                               &run->alpha_12[SLOT_BOTTOM], &run->alpha_12[SLOT_WEB], bent_12);
  if (p->type != PROFILE_ROUND_BAR && p->type != PROFILE_Z)
    Calc_Part_Stress_Ratios(p, &alpha[SLOT_TOP], &alpha[SLOT_BOTTOM], N, My, Mz, &alpha[SLOT_WEB],
                            &sigma[SLOT_TOP], &sigma[SLOT_BOTTOM], &sigma[SLOT_WEB],
                            run->print_mode >= 2 && !plastic ? run->oli : nullptr, run->bent);
  if (!plastic)
    for (int s = 0; s < SLOTS; ++s) run->alpha_12[s] = alpha[s];
  // The plastic distribution classes a part the elastic one leaves
  // uncompressed only for the plastic resistance (Classify_Slot).
  if (plastic && run->plastic_resistance)
    for (int s = 0; s < SLOTS; ++s) run->bent[s] = run->bent[s] || bent_12[s];
  switch (p->type) {
    case PROFILE_FLAT:
      Classify_Slot(run, SLOT_WEB, nullptr, CT_PART_FLAT, Ratio(p->h, p->t_w), alpha[SLOT_WEB],
                    sigma[SLOT_WEB]);
      break;
    case PROFILE_ROUND_BAR:
      run->cls[SLOT_WEB] = 1;
      if (run->oli && run->print_mode >= 2)
        Write_OLI_Text(run->oli, "Q-Klasse 1\n");  // ends the head's line
      break;
    case PROFILE_L:
      Classify_Slot(run, SLOT_TOP, "Schenkel 2", CT_PART_OUTSTAND, Ratio(p->c_f, p->t_fo),
                    alpha[SLOT_TOP], sigma[SLOT_TOP]);
      Classify_Slot(run, SLOT_WEB, "Schenkel 1", CT_PART_OUTSTAND, Ratio(p->d_w, p->t_w),
                    alpha[SLOT_WEB], sigma[SLOT_WEB]);
      Check_Angle_in_Compression(run, p, alpha, sigma);
      break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      Classify_Slot(run, SLOT_TOP, "Flansch oben", CT_PART_OUTSTAND, Ratio(p->c_f, p->t_fo),
                    alpha[SLOT_TOP], sigma[SLOT_TOP]);
      Classify_Slot(run, SLOT_BOTTOM, "Flansch unten", CT_PART_OUTSTAND, Ratio(p->c_fu, p->t_fu),
                    alpha[SLOT_BOTTOM], sigma[SLOT_BOTTOM]);
      Classify_Slot(run, SLOT_WEB, "Steg", CT_PART_INTERNAL, Ratio(p->d_w, p->t_w),
                    alpha[SLOT_WEB], sigma[SLOT_WEB]);
      break;
    case PROFILE_C: case PROFILE_U:
      Classify_Slot(run, SLOT_TOP, "Flansche", CT_PART_OUTSTAND, Ratio(p->c_f, p->t_fo),
                    alpha[SLOT_TOP], sigma[SLOT_TOP]);
      Classify_Slot(run, SLOT_WEB, "Steg", CT_PART_INTERNAL, Ratio(p->d_w, p->t_w),
                    alpha[SLOT_WEB], sigma[SLOT_WEB]);
      break;
    case PROFILE_RHS: case PROFILE_BOX:
      Classify_Slot(run, SLOT_TOP, "Flansch oben", CT_PART_INTERNAL, Ratio(p->c_f, p->t_fo),
                    alpha[SLOT_TOP], sigma[SLOT_TOP]);
      Classify_Slot(run, SLOT_BOTTOM, "Flansch unten", CT_PART_INTERNAL, Ratio(p->c_fu, p->t_fu),
                    alpha[SLOT_BOTTOM], sigma[SLOT_BOTTOM]);
      Classify_Slot(run, SLOT_WEB, "Stege", CT_PART_INTERNAL, Ratio(p->d_w, p->t_w),
                    alpha[SLOT_WEB], sigma[SLOT_WEB]);
      if (p->type == PROFILE_BOX) {
        Classify_Overhang(run, SLOT_TOP, "Überstand oben"_cp, p->overhang_o, p->t_fo, alpha[SLOT_TOP],
                          sigma[SLOT_TOP]);
        Classify_Overhang(run, SLOT_BOTTOM, "Überstand unten"_cp, p->overhang_u, p->t_fu, alpha[SLOT_BOTTOM],
                          sigma[SLOT_BOTTOM]);
      }
      break;
    case PROFILE_CHS: {
      // Table 5.2 gives a tube's limits for bending and compression of no
      // stress distribution: a bent tube is compressed in its plastic
      // distribution whatever its axial force, and for the plastic
      // resistance takes d/t against 50 and 70 ε², also where its elastic
      // stresses leave every fibre in tension or so near to it that its α
      // says no compression (Calc_Part_Stress_Ratios gives such a tube an
      // α of at most 0).  Such a tube is of class 3 beyond them, as a
      // plate in that state is: the class-3 limit of 90 ε² is that of an
      // elastic distribution that compresses it, which it has not.  Pure
      // tension has no class.  A tube's α below 0 is tension (not the
      // tip of an outstand, which a part's α of that sign is): 0.
      const bool bent = std::fabs(My) >= PART_STRESS_LEAST_FORCE || std::fabs(Mz) >= PART_STRESS_LEAST_FORCE;
      const double elastic = std::fmax(alpha[SLOT_WEB], 0.0);
      run->alpha_12[SLOT_WEB] = bent && !Elastically_Compressed(elastic) ? CT_ALPHA_UNIFORM : elastic;
      Classify_Slot(run, SLOT_WEB, nullptr, CT_PART_TUBE, Ratio(p->h, p->t_w), elastic, sigma[SLOT_WEB]);
      break;
    }
    case PROFILE_T: case PROFILE_HALF_I:
      Classify_Slot(run, SLOT_TOP, "Flansch", CT_PART_OUTSTAND, Ratio(p->c_f, p->t_fo),
                    alpha[SLOT_TOP], sigma[SLOT_TOP]);
      Classify_Slot(run, SLOT_WEB, "Steg", CT_PART_OUTSTAND, Ratio(p->d_w, p->t_w),
                    alpha[SLOT_WEB], sigma[SLOT_WEB]);
      break;
    case PROFILE_Z:  // always classified in uniform compression
      run->alpha_12[SLOT_TOP] = run->alpha_12[SLOT_WEB] = 1.0;
      Classify_Slot(run, SLOT_TOP, "Flansche", CT_PART_OUTSTAND, Ratio(p->c_f, p->t_fo), CT_ALPHA_UNIFORM, 0.0);
      Classify_Slot(run, SLOT_WEB, "Steg", CT_PART_INTERNAL, Ratio(p->d_w, p->t_w), CT_ALPHA_UNIFORM, 0.0);
      break;
    default:
      break;
  }
}

// The part classes the caller asked for (each pointer may be null).
static void Set_Part_Classes(int* top, int* bottom, int* web, int cls) {
  if (top) *top = cls;
  if (bottom) *bottom = cls;
  if (web) *web = cls;
}

static int Has_Classification(int type) { return type >= PROFILE_FLAT && type <= PROFILE_BOX; }

// A section of one part: its part's line is its class.
static bool Has_One_Part(int type) {
  return type == PROFILE_FLAT || type == PROFILE_ROUND_BAR || type == PROFILE_CHS;
}

/* ---- sections in axial compression ---- */

// A proof classifies its compressed members in every combination, most of
// them under an axial compression alone, whose size cannot change a class
// of 1 or 2 (Is_Class_Of_Any_Compression) nor the utilisation against
// class 1 or 2.  The last few such sections are kept with every input of
// their classification but the force, the profile byte for byte.
enum { COMPRESSION_MEMOS = 4 };

struct CompressionMemo {
  bool kept;
  ProfileRecord profile;
  double gamma_M0;
  int no_reduction, eps_without_E, requested_class;
  int cls[SLOTS];
  double u[SLOTS];
};

static CompressionMemo Compression_Memos[COMPRESSION_MEMOS];
static int Compression_Memo_Next = 0;

// Whether a classification may be kept or taken: an axial compression
// alone, no account, a utilisation against class 1 or 2 at most.
static bool Is_Compression_Memo_Case(double N, double My, double Mz, int requested_class, const OLIFile* oli) {
  return !oli && My == 0.0 && Mz == 0.0 && requested_class <= 2 && Is_Counted_Compression(N);
}

static bool Is_Memo_Of(const CompressionMemo* m, const ProfileRecord* p, double gamma_M0, int no_reduction,
                       int eps_without_E, int requested_class) {
  return m->kept && m->requested_class == requested_class && m->no_reduction == no_reduction &&
         m->eps_without_E == eps_without_E && Same_Bits(m->gamma_M0, gamma_M0) &&
         std::memcmp(&m->profile, p, sizeof *p) == 0;
}

static const CompressionMemo* Find_Compression_Memo(const ProfileRecord* p, double gamma_M0, int no_reduction,
                                                    int eps_without_E, int requested_class) {
  for (const CompressionMemo& m : Compression_Memos)
    if (Is_Memo_Of(&m, p, gamma_M0, no_reduction, eps_without_E, requested_class)) return &m;
  return nullptr;
}

// Keeps the run's classes under the compression N when every part's holds
// for any compression.
static void Keep_Compression_Memo(const ProfileRecord* p, double N, double gamma_M0, int no_reduction,
                                  int eps_without_E, int requested_class, const SectionRun* run) {
  for (int s = 0; s < SLOTS; ++s)
    if (!Is_Class_Of_Any_Compression(run->cls[s], N)) return;
  CompressionMemo* m = &Compression_Memos[Compression_Memo_Next];
  Compression_Memo_Next = (Compression_Memo_Next + 1) % COMPRESSION_MEMOS;
  m->kept = true;
  std::memcpy(&m->profile, p, sizeof *p);
  m->gamma_M0 = gamma_M0;
  m->no_reduction = no_reduction;
  m->eps_without_E = eps_without_E;
  m->requested_class = requested_class;
  for (int s = 0; s < SLOTS; ++s) m->cls[s] = run->cls[s], m->u[s] = run->u[s];
}

void Forget_Section_Class_Memos(void) {
  for (CompressionMemo& m : Compression_Memos) m.kept = false;
  Compression_Memo_Next = 0;
}

/* ---- the section ---- */

// The section's class and c/t utilisation from its parts' (slots), each
// part's class into the caller's slot pointers (each may be null).
static int Answer_Classes(const int cls_of[SLOTS], const double u_of[SLOTS], int* class_top, int* class_bottom,
                          int* class_web, double* u) {
  int cls = 0;
  *u = 0.0;
  for (int s = 0; s < SLOTS; ++s) {
    if (cls_of[s] > cls) cls = cls_of[s];
    if (u_of[s] > *u) *u = u_of[s];  // negative values count as 0
  }
  if (class_top) *class_top = cls_of[SLOT_TOP];
  if (class_bottom) *class_bottom = cls_of[SLOT_BOTTOM];
  if (class_web) *class_web = cls_of[SLOT_WEB];
  return cls;
}

// The material whose ε classifies the profile: its own, or a copy without
// its modulus in *without_E (copied only then: most sections keep it).
static const MaterialRecord* Classified_Material(const ProfileRecord* p, int eps_without_E,
                                                 MaterialRecord* without_E) {
  if (!eps_without_E) return &p->material;
  *without_E = p->material;
  without_E->E = 0.0;
  return without_E;
}

// The profile's parts classified without an account.
static SectionRun Classify_Silently(const ProfileRecord* p, const MaterialRecord* material, double N, double My,
                                    double Mz, double gamma_M0, int no_reduction, int requested_class,
                                    bool plastic_resistance, int print_mode) {
  const double gamma_reduction = no_reduction ? 0.0 : gamma_M0;
  SectionRun run = Start_Run(material, Calc_Part_Epsilon(material), p->rolled, gamma_reduction, requested_class,
                             plastic_resistance, nullptr, print_mode);
  Classify_Parts(&run, p, N, My, Mz, gamma_M0);
  return run;
}

#ifdef HP_DEBUG_CHECKS
// The debug builds classify a kept section anew beside its kept classes
// and hold the two to each other, bit for bit.
static void Assert_Kept_Classes(const CompressionMemo* memo, const ProfileRecord* p, double N, double gamma_M0,
                                int print_mode) {
  Start_Fresh_Computation();
  MaterialRecord without_E;
  const MaterialRecord* material = Classified_Material(p, memo->eps_without_E, &without_E);
  const SectionRun run =
      Classify_Silently(p, material, N, 0.0, 0.0, gamma_M0, memo->no_reduction, memo->requested_class, false,
                        print_mode);
  End_Fresh_Computation();
  for (int s = 0; s < SLOTS; ++s)
    assert(run.cls[s] == memo->cls[s] && Same_Bits(run.u[s], memo->u[s]) && "kept classes are not the section's");
}
#endif

// Classify_Section_ct, and with plastic_resistance the class of the
// plastic resistance.
static int Classify_Section(const ProfileRecord* p, double N, double My, double Mz, double gamma_M0,
                            int no_reduction, int eps_without_E, int* class_top, int* class_bottom,
                            int* class_web, int requested_class, double* utilisation_out, OLIFile* oli,
                            int print_mode, const char* label, bool plastic_resistance) {
  if (!p) return 0;
  if (!std::isfinite(N) || !std::isfinite(My) || !std::isfinite(Mz)) {
    // Forces that are no numbers leave the class not determinable: the worst.
    Set_Part_Classes(class_top, class_bottom, class_web, 4);
    if (utilisation_out) *utilisation_out = requested_class > 0 ? HUGE_VAL : 0.0;
    return 4;
  }
  if (Is_Section_Unloaded_ct(N, My, Mz) || p->source == PROFILE_SOURCE_IMPORTED || p->type == PROFILE_TRAPEZ) {
    Set_Part_Classes(class_top, class_bottom, class_web, 0);
    if (utilisation_out) *utilisation_out = 0.0;
    return 0;
  }
  if (!Has_Classification(p->type)) return -1;
  // Without a moment the plastic distribution is the elastic one: a kept
  // class serves the plastic resistance and any other alike.
  const bool memo_case = Is_Compression_Memo_Case(N, My, Mz, requested_class, oli) && Memos_Answer();
  double u = 0.0;
  if (const CompressionMemo* memo =
          memo_case ? Find_Compression_Memo(p, gamma_M0, no_reduction, eps_without_E, requested_class) : nullptr) {
#ifdef HP_DEBUG_CHECKS
    Assert_Kept_Classes(memo, p, N, gamma_M0, print_mode);
#endif
    const int cls = Answer_Classes(memo->cls, memo->u, class_top, class_bottom, class_web, &u);
    if (utilisation_out) *utilisation_out = u;
    return cls;
  }

  // The profile stays untouched: ε without its modulus is computed from a
  // copy of its material.
  MaterialRecord without_E;
  const MaterialRecord* material = Classified_Material(p, eps_without_E, &without_E);
  SectionRun run = Classify_Silently(p, material, N, My, Mz, gamma_M0, no_reduction, requested_class,
                                     plastic_resistance, print_mode);
  const double eps = run.eps, gamma_reduction = run.gamma_M0;
  if (memo_case) Keep_Compression_Memo(p, N, gamma_M0, no_reduction, eps_without_E, requested_class, &run);
  // A section whose plates all stay in tension has nothing to classify:
  // like one in tension alone it prints nothing, not even its head.  Else
  // the parts are classified again, now with their accounts, after a pass
  // that finds the decimals of ε with which each "L·ε = V" recomputes.
  if (oli && (run.cls[SLOT_TOP] > 0 || run.cls[SLOT_BOTTOM] > 0 || run.cls[SLOT_WEB] > 0)) {
    unsigned eps_decimals = FORMULA_ANY_DECIMALS;
    if (print_mode >= 2) {
      run = Start_Run(material, eps, p->rolled, gamma_reduction, requested_class, plastic_resistance, nullptr,
                      print_mode, &eps_decimals);
      Classify_Parts(&run, p, N, My, Mz, gamma_M0);
    }
    FormulaNumber eps_text = {eps, 2, {}};
    Format_Recomputing_Number(&eps_text, eps_decimals);
    run = Start_Run(material, eps, p->rolled, gamma_reduction, requested_class, plastic_resistance, oli,
                    print_mode);
    Print_Head(&run, p, label, &eps_text);
    Classify_Parts(&run, p, N, My, Mz, gamma_M0);
  }

  const int cls = Answer_Classes(run.cls, run.u, class_top, class_bottom, class_web, &u);
  // Every section of several parts ends its account with the total, also
  // one whose flanges are in tension.
  if (oli && cls > 0 && !Has_One_Part(p->type)) Print_Total(&run, cls, u);
  if (utilisation_out) *utilisation_out = u;
  return cls;
}

int Classify_Section_ct(const ProfileRecord* p, double N, double My, double Mz, double gamma_M0,
                        int no_reduction, int eps_without_E, int* class_top, int* class_bottom,
                        int* class_web, int requested_class, double* utilisation_out, OLIFile* oli,
                        int print_mode, const char* label) {
  return Classify_Section(p, N, My, Mz, gamma_M0, no_reduction, eps_without_E, class_top, class_bottom, class_web,
                          requested_class, utilisation_out, oli, print_mode, label, false);
}

int Classify_Section_ct_Plastic_Resistance(const ProfileRecord* p, double N, double My, double Mz, double gamma_M0,
                                           int no_reduction, int eps_without_E, int* class_top, int* class_bottom,
                                           int* class_web, int requested_class, double* utilisation_out,
                                           OLIFile* oli, int print_mode, const char* label) {
  return Classify_Section(p, N, My, Mz, gamma_M0, no_reduction, eps_without_E, class_top, class_bottom, class_web,
                          requested_class, utilisation_out, oli, print_mode, label, true);
}

int Classify_Part_ct_Own_Steel(const MaterialRecord* material, const MaterialRecord* section_material, int kind,
                               int not_welded, double c_t, double alpha, double sigma_com, double gamma_M0,
                               int requested_class, double* utilisation_out, OLIFile* oli, int print_mode,
                               const char* label) {
  assert(material && section_material);
  const double eps = Calc_Part_Epsilon(material);
  char named[96];
  if (oli && label && print_mode >= 1 && !Same_Bits(eps, Calc_Part_Epsilon(section_material))) {
    // The head above names the section's ε: the part's own stands in its
    // label, with the decimals every line of its account recomputes with.
    unsigned decimals = FORMULA_ANY_DECIMALS;
    double ignored = 0.0;
    Classify_Part_ct_Account(material, eps, &decimals, kind, not_welded, c_t, alpha, alpha, sigma_com, gamma_M0,
                             requested_class, &ignored, nullptr, print_mode, label);
    FormulaNumber shown = {eps, 2, {}};
    Format_Recomputing_Number(&shown, decimals);
    std::snprintf(named, sizeof named, "%s (" OLI_EPSILON " = %s)"_cp, label, shown.text);
    label = named;
  }
  return Classify_Part_ct_Account(material, eps, nullptr, kind, not_welded, c_t, alpha, alpha, sigma_com, gamma_M0,
                                  requested_class, utilisation_out, oli, print_mode, label);
}
