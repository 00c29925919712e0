// Hollow-section braces on I-section chords: the effective widths b_w of
// the chord web and p_eff of the brace, chord web yielding and brace
// failure with the moment of brace 1, the waiver of these checks in a
// narrow gap, chord shear, overlaps and the web stiffeners.
#include "stahl_ec3/hohlprofil/i_chord_joint.h"

#include <cmath>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/ih_chord_validity.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/open_chord_frame.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/stiffener_welds.h"

static const char* const WEB_CHECK = "Fließen des Stegs des Gurtstabs"_cp;
static const char* const BRACE_CHECK = "Nachweis Versagen der Strebe";

// The chord: web and flange thickness, root radius (0 for a welded
// section), flange width.
struct IChord {
  double tw, tf, r, b0;
};

static IChord Get_I_Chord(const JointRecord* joint) {
  const ProfileRecord* p = &joint->geometry.chord;
  return IChord{p->t_w, p->t_fo, p->rolled ? p->r : 0.0, p->b_fo};
}

static double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// b_w = h_i/sin θ_i + 5 (t_f + r) <= 2 t_i + 10 (t_f + r).
static double Web_Width(const JointPrint* p, const IChord* ch, const OpenBrace* b) {
  const double w = Positive_Or_Zero(Ratio(b->h, b->sin_theta) + 5.0 * (ch->tf + ch->r));
  const double most = 2.0 * b->t + 10.0 * (ch->tf + ch->r);
  if (p->detailed) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(p->file,
                   "%swirksame Breite des Gurt-Stegblechs b╬\\w╬r = h╬\\%d╬r/sin(" OLI_THETA
                   "╬\\%d╬r)+5%s(t╬\\f╬r+r) = %.2lf mm"_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, w);
    Write_OLI_Text(p->file, "  %s  max b╬\\w╬r = 2%st╬\\%d╬r+10%s(t╬\\f╬r+r) = %.2lf mm"_cp,
                   Get_Less_Sign_LE(float(w), float(most)), dot, b->n, dot, most);
    if (w > most) Write_OLI_Text(p->file, "  " CT_ARROW "  b╬\\w╬r = max b╬\\w╬r = %.2lf mm"_cp, most);
    Write_OLI_Text(p->file, "\n");
  }
  return std::fmin(w, most);
}

// 7 t_f f_y0/f_yi, the flange's share of an effective width.
static double Flange_Share(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b) {
  return 7.0 * ch->tf * Ratio(c->fy0, b->fy);
}

// p_eff = t_w + 2 r + 7 t_f f_y0/f_yi <= b_i + h_i - 2 t_i.
static double Brace_Width(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b) {
  const JointPrint* p = &c->p;
  const double w = ch->tw + 2.0 * ch->r + Flange_Share(c, ch, b);
  const double most = b->b + b->h - 2.0 * b->t;
  if (p->detailed) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(p->file,
                   "%swirksame Breite der Strebe p╬\\eff╬r = t╬\\w╬r+2%sr+7%st╬\\f╬r%sf╬\\y0╬r/f╬\\y%d╬r"
                   " = %.2lf mm"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, b->n, w);
    Write_OLI_Text(p->file, "  %s  max p╬\\eff╬r = b╬\\%d╬r+h╬\\%d╬r-2%st╬\\%d╬r = %.2lf mm"_cp,
                   Get_Less_Sign_LE(float(w), float(most)), b->n, b->n, dot, b->n, most);
    if (w > most)
      Write_OLI_Text(p->file, "  " CT_ARROW "  p╬\\eff╬r = max p╬\\eff╬r = %.2lf mm"_cp, most);
    Write_OLI_Text(p->file, "\n");
  }
  return Positive_Or_Zero(std::fmin(w, most));
}

struct ModeRd {
  double N, Mip;
};

// Chord web yielding: N_i,Rd = f_y0 t_w b_w/sin θ_i/γM5 and, for brace 1,
// M_ip,1,Rd = 0.5 f_y0 t_w b_w (h_1 - t_1)/γM5.
static ModeRd Web_Yielding(const OpenChordCheck* c, const JointPrint* p, const IChord* ch,
                           const OpenBrace* b, double bw) {
  const char* dot = OLI_Mult_Dot;
  ModeRd r = {0.0, 0.0};
  r.N = Positive_Or_Zero(c->fy0 * ch->tw * Ratio(bw, b->sin_theta) / c->gM5);
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r%st╬\\w╬r%sb╬\\w╬r/sin(" OLI_THETA
                   "╬\\%d╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, b->n, dot, dot, b->n, r.N * 0.001);
  r.N = Finish_Brace_Resistance(p, b, r.N, 'N');
  if (b->k != 0 || !c->with_Mip) return r;
  r.Mip = Positive_Or_Zero(0.5 * c->fy0 * ch->tw * bw * (b->h - b->t) / c->gM5);
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r = 0.5%sf╬\\y0╬r%st╬\\w╬r%sb╬\\w╬r%s(h╬\\%d╬r-t╬\\%d╬r)"
                   " / " OLI_GAMMA "╬\\M5╬r = %.2lf kNm\n"_cp,
                   OLI_Indent_Prefix, b->n, dot, dot, dot, dot, b->n, b->n, r.Mip * 1e-6);
  r.Mip = Finish_Brace_Resistance(p, b, r.Mip, 'i');
  return r;
}

// A width capped at the brace's wall perimeter b_i + h_i - 2 t_i, with
// the line "<text> = w  <=  b_i+h_i-2·t_i = ..." and its capped value.
static double Cap_Stiffened_Width(const JointPrint* p, const OpenBrace* b, const char* text,
                                  const char* symbol, double w) {
  const double most = b->b + b->h - 2.0 * b->t;
  if (p->detailed) {
    Write_OLI_Text(p->file, "%s = %.1lf mm  %s  b╬\\%d╬r+h╬\\%d╬r-2%st╬\\%d╬r = %.1lf mm"_cp, text, w,
                   Get_Less_Sign_LE(float(w), float(most)), b->n, b->n, OLI_Mult_Dot, b->n, most);
    if (w > most) Write_OLI_Text(p->file, "  " CT_ARROW "  %s = %.1lf mm"_cp, symbol, most);
    Write_OLI_Text(p->file, "\n");
  }
  return Positive_Or_Zero(std::fmin(w, most));
}

// b_eff + b_eff,s of a brace over web stiffeners of thickness ts welded
// with the throat a.
static double Stiffened_Width(const OpenChordCheck* c, const JointPrint* p, const IChord* ch,
                              const OpenBrace* b, double ts, double a) {
  const char* dot = OLI_Mult_Dot;
  char text[200];
  std::snprintf(text, sizeof text,
                "%seffektive Breite des Gurtstabs b╬\\eff╬r = t╬\\w╬r+2%sr+7%st╬\\f╬r%sf╬\\y0╬r/f╬\\y%d╬r"_cp,
                OLI_Indent_Prefix, dot, dot, dot, b->n);
  const double beff = Cap_Stiffened_Width(p, b, text, "b╬\\eff╬r"_cp,
                                          ch->tw + 2.0 * ch->r + Flange_Share(c, ch, b));
  std::snprintf(text, sizeof text,
                "%seffektive Breite der Stegsteifen b╬\\eff,s╬r = t╬\\s╬r+2%sa+7%st╬\\f╬r%sf╬\\y0╬r/f╬\\y%d╬r"_cp,
                OLI_Indent_Prefix, dot, dot, dot, b->n);
  const double beffs = Cap_Stiffened_Width(p, b, text, "b╬\\eff,s╬r"_cp,
                                           ts + 2.0 * a + Flange_Share(c, ch, b));
  std::snprintf(text, sizeof text,
                "%sSumme der effektiven Breiten b╬\\eff╬r+b╬\\eff,s╬r"_cp, OLI_Indent_Prefix);
  return Cap_Stiffened_Width(p, b, text, "b╬\\eff╬r+b╬\\eff,s╬r"_cp, beff + beffs);
}

// The plastic modulus of a brace for bending in the joint plane; 0 when
// it cannot be formed.
static double Brace_Plastic_Modulus(const JointRecord* joint, int k) {
  const MemberRecord* m = &joint->geometry.braces[k];
  if (m->profile.source == PROFILE_SOURCE_IMPORTED) return 0.0;
  ProfileRecord p = m->profile;
  const int failed = Calc_Member_Plastic_Section_Values(&p, joint->sectionStore);
  if (failed) return 0.0;
  const bool across = Get_Member_Height(&p, 0, m->turned) != p.h;  // a turned section
  return Positive_Or_Zero(across ? p.W_pl_z : p.W_pl_y);
}

// Brace failure: N_i,Rd = 2 f_yi t_i p_eff/γM5, or 2 f_yi t_i (b_eff +
// b_eff,s)/γM5 over web stiffeners; for brace 1 M_ip,1,Rd = f_y1 t_1 p_eff
// h_z/γM5 with h_z = h_1 - t_1, never above the brace's plastic moment.
static ModeRd Brace_Failure(const OpenChordCheck* c, const JointPrint* p, const IChord* ch,
                            const OpenBrace* b, double peff) {
  const MemberRecord* m = &c->joint->geometry.braces[b->k];
  const char* dot = OLI_Mult_Dot;
  ModeRd r = {0.0, 0.0};
  if (m->stiffeners && m->stiffenerThickness > 0.1) {
    const double w = Stiffened_Width(c, p, ch, b, m->stiffenerThickness, m->stiffenerWeld);
    r.N = Positive_Or_Zero(2.0 * b->fy * b->t * w / c->gM5);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit mit Stegsteifen: N╬\\%d,Rd╬r = 2%sf╬\\y%d╬r%st╬\\%d╬r%s(b╬\\eff╬r+b╬\\eff,s╬r)"
                     " / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, b->n, dot, b->n, dot, b->n, dot, r.N * 0.001);
  } else {
    r.N = Positive_Or_Zero(2.0 * b->fy * b->t * peff / c->gM5);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = 2%sf╬\\y%d╬r%st╬\\%d╬r%sp╬\\eff╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, b->n, dot, b->n, dot, b->n, dot, r.N * 0.001);
  }
  r.N = Finish_Brace_Resistance(p, b, r.N, 'N');
  if (b->k != 0 || !c->with_Mip) return r;
  r.Mip = Positive_Or_Zero(b->fy * b->t * peff * (b->h - b->t) / c->gM5);
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r = f╬\\y%d╬r%st╬\\%d╬r%sp╬\\eff╬r%sh╬\\z╬r / " OLI_GAMMA
                   "╬\\M5╬r = %.2lf kNm\n"_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, b->n, dot, dot, r.Mip * 1e-6);
  // An effective width beyond the brace's flange would credit the brace
  // with more than its own plastic moment.
  const double Mpl = Positive_Or_Zero(b->fy * Brace_Plastic_Modulus(c->joint, b->k) / c->gM5);
  if (Mpl < r.Mip) {
    r.Mip = Mpl;
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r " CT_LESS_EQUAL " f╬\\y%d╬r%sW╬\\pl,%d╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, b->n, b->n, dot, b->n, r.Mip * 1e-6);
  }
  r.Mip = Finish_Brace_Resistance(p, b, r.Mip, 'i');
  return r;
}

// One mode of brace b, chord web yielding (web) or brace failure: its
// resistances into fields 12 + k and 25, or 18 + k and 28, and its
// utilisation, in which the moment of brace 1 meets the smallest moment
// resistance of both modes, into 34 + k or 40 + k.
static void Check_Mode(OpenChordCheck* c, const IChord* ch, const OpenBrace* b, double bw,
                       double peff, bool web) {
  const JointPrint silent = Silent_Joint_Print();
  const JointPrint* p = &c->p;
  Print_Joint_Check_Heading(p, web ? WEB_CHECK : BRACE_CHECK);
  const ModeRd w = Web_Yielding(c, web ? p : &silent, ch, b, bw);
  const ModeRd f = Brace_Failure(c, web ? &silent : p, ch, b, peff);
  const ModeRd* own = web ? &w : &f;
  double* v = c->row->value;
  v[(web ? RESULT_RD_CHORD_FACE : RESULT_RD_BRACE) + b->k] = own->N;
  double MipRd = 0.0;
  if (b->k == 0 && c->with_Mip) {
    v[web ? RESULT_MIP_RD_CHORD_FACE : RESULT_MIP_RD_BRACE] = own->Mip;
    const double values[2] = {w.Mip, f.Mip};
    MipRd = Get_Smallest_Moment_Resistance(p, 'i', b->n, values, 2);
  }
  Store_Brace_Utilisation(c, b, web ? RESULT_U_CHORD_FACE : RESULT_U_BRACE,
                          web ? WEB_CHECK : BRACE_CHECK, own->N, MipRd, 0.0);
}

// The verdict of a condition that waives checks: ok when it holds, the
// purple mark when it does not (the checks then run; nothing failed).
static const char* Condition_Marker(bool holds) {
  return holds ? Get_OK_Marker() : Get_Advice_Marker();
}

// Whether chord web yielding and brace failure of brace b in a K or N gap
// need no check: g/t_f < 20 - 28 β, β < 1 - 0.03 γ and 0.75 < b_i/b_j <
// 1.33 (d_i/d_j of tubes).  Only brace failure is waived.
static bool Brace_Failure_Waived(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b,
                                 double gamma) {
  const JointGeometryRecord* g = &c->joint->geometry;
  const JointPrint* p = &c->p;
  if (c->braces < 2 || !(ch->tf > 0.0)) return false;
  const OpenBrace o = Get_Open_Brace(c, 1 - b->k);
  const double beta = g->beta, g_tf = g->gap / ch->tf;
  const double gap_limit = 20.0 - 28.0 * beta, beta_limit = 1.0 - 0.03 * gamma;
  const double ratio = Ratio(b->b, o.b);
  const bool gap_ok = g_tf < gap_limit + 0.001;
  const bool beta_ok = beta < beta_limit + 0.001;
  const bool ratio_ok = ratio > 0.749 && ratio < 1.331;
  if (p->normal) {
    const char* dot = OLI_Mult_Dot;
    const char* d = b->circular ? "d" : "b";
    Write_OLI_Text(p->file, "%sGurt: g/t╬\\f╬r = %.3lf  %s  20-28%s" OLI_BETA " = %.2lf  %s\n"_cp,
                   OLI_Indent_Prefix, g_tf, Get_Less_Sign_LE(float(g_tf), float(gap_limit)), dot,
                   gap_limit, Condition_Marker(gap_ok));
    Write_OLI_Text(p->file, "%sGurt: " OLI_BETA " = %.3lf  %s  1-0.03%s" OLI_GAMMA " = %.2lf  %s\n"_cp,
                   OLI_Indent_Prefix, beta, Get_Less_Sign_LE(float(beta), float(beta_limit)), dot,
                   beta_limit, Condition_Marker(beta_ok));
    Write_OLI_Text(p->file,
                   "%sStreben %d-%d: 0.75  %s  %s╬\\%d╬r/%s╬\\%d╬r = %.3lf  %s  1.33  %s\n"_cp,
                   OLI_Indent_Prefix, b->n, o.n, Get_Less_Sign_LE(0.75f, float(ratio)), d, b->n, d,
                   o.n, ratio, Get_Less_Sign_LE(float(ratio), 1.33f), Condition_Marker(ratio_ok));
  }
  const bool waived = gap_ok && beta_ok && ratio_ok;
  if (p->normal) {
    if (waived)
      Write_OLI_Text(p->file,
                     "%s  " CT_ARROW "  Nachweis des Strebenversagens nicht erforderlich\n"_cp,
                     OLI_Indent_Prefix);
    else
      Write_OLI_Text(p->file, "%s  " CT_ARROW "  Nachweise erforderlich %s\n"_cp, OLI_Indent_Prefix,
                     Get_Advice_Marker());
  }
  return waived;
}

// The web stiffeners under brace b and their welds: field 46 + k.  False
// when their check fails.
static bool Check_Web_Stiffeners(OpenChordCheck* c, const OpenBrace* b) {
  const JointRecord* joint = c->joint;
  const MemberRecord* m = &joint->geometry.braces[b->k];
  if (!m->stiffeners || !(m->stiffenerThickness > 0.1)) return true;
  const JointPrint* p = &c->p;
  Print_Joint_Check_Heading(p, "Nachweis der Stegsteifen");
  PlateRecord rib;
  Init_Plate_Record(&rib);
  Copy_Material_Record(&joint->geometry.chord.material, &rib.material);
  rib.t = m->stiffenerThickness;
  rib.b = rib.l = 0.0;
  const double N = c->N[b->k];
  const int directional = joint->checkWelds && joint->weldMethod == 0;
  const int detail = joint->print.intermediateResults && p->mode >= 2 ? 2 : 0;
  double U = 0.0;
  const int failed = Check_Stiffener_Welds(
      &joint->geometry.chord, N > 0.0 ? STIFFENER_TENSION : STIFFENER_COMPRESSION, 1, directional,
      std::fabs(N), 2, &rib, 0.0, m->stiffenerWeld, m->stiffenerWeld, 0.0, joint->factors.gM0,
      joint->factors.gM2, &U, nullptr, p->file, detail, joint->advicePending);
  const bool ok = !failed && std::isfinite(U) && U >= 0.0;
  c->row->value[RESULT_U_STIFFENERS + b->k] = ok ? U : RESULT_NOT_DETERMINABLE;
  return ok;
}

struct IBraceWork {
  const IChord* chord;
  double gamma;  // b0/(2 t_f)
};

// The modes of brace b by joint type: web yielding and brace failure, in
// a gap brace failure only where the gap does not waive it, and chord
// shear; the brace failure of an overlapping brace.
static double Check_I_Brace(OpenChordCheck* c, const OpenBrace* b, void* user) {
  const IBraceWork* w = static_cast<const IBraceWork*>(user);
  const IChord* ch = w->chord;
  const double bw = c->overlap ? 0.0 : Web_Width(&c->p, ch, b);
  const double peff = Brace_Width(c, ch, b);
  if (c->overlap) return Check_Overlapping_Brace(c, b, peff, "p╬\\eff╬r"_cp);
  const bool waived = c->gap && Brace_Failure_Waived(c, ch, b, w->gamma);
  Check_Mode(c, ch, b, bw, peff, true);
  if (!waived) Check_Mode(c, ch, b, bw, peff, false);
  if (c->gap) Check_Brace_Chord_Shear(c, b);
  return 0.0;
}

static bool Is_Family_Joint(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_IH && (g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS) &&
         (g->jointType == JOINT_TY || g->jointType == JOINT_X || g->jointType == JOINT_KN);
}

int Check_I_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || !Is_Family_Joint(&joint->geometry)) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  const JointGeometryRecord* g = &joint->geometry;
  const bool moments = g->jointType == JOINT_TY && g->braceKind == MEMBER_RHS && !g->spatial;
  OpenChordCheck c;
  if (!Start_Open_Chord_Check(&c, joint, load_case, file, moments)) return 0;
  if (Check_I_Chord_Validity(joint, load_case, file)) return 1;
  if (joint->validityOnly) return 1;

  const JointPrint* p = &c.p;
  if (p->detailed)
    Write_OLI_Text(file, "%s╬HTragfähigkeit (Tabelle 7.21%s, %s-Knoten)\n"_cp, OLI_Indent_Prefix,
                   c.with_Mip || c.with_Mop ? "+7.22" : "", Get_Joint_Type_Print_Name(c.type));
  const IChord ch = Get_I_Chord(joint);
  if (c.gap && !g->withoutSideWalls) Check_Open_Chord_Gap(&c);
  const double gamma = Ratio(ch.b0, 2.0 * ch.tf);
  if (c.gap && p->detailed)
    Write_OLI_Text(file, "%sBeiwert " OLI_GAMMA " = b╬\\0╬r/(2%st╬\\f╬r) = %.3lf\n"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot, gamma);

  IBraceWork work = {&ch, gamma};
  return Walk_Open_Braces(&c, Check_I_Brace, Check_Web_Stiffeners, &work) ? 1 : 0;
}
