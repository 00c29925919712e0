// Print-out of the weld group check: the headings of the constructive
// limits, the figure "Berechnungsquerschnitt" with the weld lines and their
// end points, the list of the lines, the design forces, the section values
// of the line section, the force distribution, the stresses at the end
// points, the point checks with their verdicts and the result.
#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/geompoly.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/secfigure.h"
#include "stahl_ec3/secoutline.h"
#include "stahl_ec3/weld.h"
#include "stahl_ec3/weld_symbols.h"
#include "stahl_ec3/weldgroup_work.h"
#include "widgets/plotcolours.h"

// Writes the weld group check to the OLI text file, one block per public Print_Group_* function,
// each shown only if the file is open and the output level is high enough. The blocks share the
// writer's paragraph indent and tab stops, so every indent increase and every Set_OLI_Tabs must be
// undone by its partner, under the same condition, in the same block. Begin_Group_Limit_Block and
// End_Group_Limit_Block bracket each limit check made while the lines are built. The point-check
// functions depend on Print_Group_Checks_Heading resetting Last_Named_Code first. Values are kept
// in N and mm and scaled to kN, kNm, cm² and so on only as they are printed.
static const double Tiny = 0.001;
static const double Block_Space = 0.3;      // cm between headed blocks
static const double Limit_Indent = 1.3;     // cm: the limits beside their line heading
static const double kN = 0.001, kNm = 1e-6;  // from N and N·mm
// Factors from mm², mm⁴, mm³ and mm to the printed cm units.
static const double cm2 = 0.01, cm4 = 1e-4, cm3 = 0.001, cm = 0.1;
// Tab stops in cm, shared by the end-point, stress and level-1 check tables so that their columns
// line up.
static const double Point_Tabs[] = {2.0, 3.5, 6.5, 9.5, 12.5};

// Needs both an open file and the minimum level.
static bool Printing(const GroupWork* w, int minimum) { return w->f && w->level >= minimum; }

// A headed block: the space before it, the bold heading and, from level 2,
// its contents 0.3 cm further in.
static void Begin_Block(GroupWork* w, const char* heading) {
  // Every Begin_Block must be closed by End_Block while w->level is unchanged, or the indent
  // drifts for all later blocks.
  Add_OLI_Space_Before(Block_Space);
  Write_OLI_Text(w->f, "%s╬H%s\n"_cp, OLI_Indent_Prefix, heading);
  if (w->level >= 2) Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Block_Space);
}

static void End_Block(GroupWork* w) {
  if (w->level >= 2) Set_OLI_Para_Indent(Get_OLI_Para_Indent() - Block_Space);
}

// Offsets within ±0.01 mm print as 0, which keeps "-0.0" out of the tables.
static double Shown(double offset) { return std::fabs(offset) <= 0.01 ? 0.0 : offset; }

static bool Normal_Column(const GroupWork* w) {
  // The σ column appears if N exceeds 1 N or either moment exceeds 1000 N·mm.
  return std::fabs(w->N) > 1.0 || std::fabs(w->My) > 1000.0 || std::fabs(w->Mz) > 1000.0;
}

static bool Shear_Column(double V) { return std::fabs(V) > 1.0; }

static bool Circle_Shear_Column(const GroupWork* w) {
  // The circle's single τ column also appears for torsion alone.
  return std::fabs(w->Vy) > 1.0 || std::fabs(w->Vz) > 1.0 || w->torsionTaken;
}

void Print_Group_End(GroupWork* w) {
  if (w->f) Add_OLI_Space_Before(Block_Space);
}

/* ---- constructive limits ---- */

void Print_Group_Limits_Heading(GroupWork* w) {
  // The heading goes out only when limit texts are being written.
  if (!Printing(w, 1) || !w->limits || w->g->skipConstructiveLimits) return;
  Write_OLI_Text(w->f, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp, OLI_Indent_Prefix);
}

// Same test as the limits heading, but without a level check.
static bool Headed_Blocks(const GroupWork* w) { return w->f && w->limits && !w->g->skipConstructiveLimits; }

const char* Begin_Group_Limit_Block(GroupWork* w, int code, char* prefix, int size) {
  assert(prefix && size > 0);
  // The prefix is emptied first, so that every return leaves a valid string.
  prefix[0] = 0;
  // Code 0 or below gives an empty prefix with no heading.
  if (code <= 0) return prefix;
  // The prefix is the group's word, the code and a colon. snprintf cuts it to the buffer size.
  std::snprintf(prefix, static_cast<size_t>(size), "%s %d: ", w->word, code);
  // Without printed headings the prefix is returned, so each limit message names its line itself.
  if (!Headed_Blocks(w)) return prefix;
  // The heading stands on its own line; the limits are written beside it.
  End_OLI_Text(w->f);
  // The y position is stored before the heading and restored after it, so the limits start on the
  // heading's own line, Limit_Indent further in.
  OLI_storeYPosition(w->f, 1);
  Write_OLI_Text(w->f, "%s%s\n", OLI_Indent_Prefix, prefix);
  End_OLI_Text(w->f);
  OLI_restoreYPosition(w->f, 1);
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Limit_Indent);
  // The heading already names the line, so the limit texts get an empty prefix.
  prefix[0] = 0;
  return prefix;
}

void End_Group_Limit_Block(GroupWork* w, int code) {
  // Undoes the Limit_Indent only where Begin added it: a positive code with headed blocks.
  if (code > 0 && Headed_Blocks(w)) Set_OLI_Para_Indent(Get_OLI_Para_Indent() - Limit_Indent);
}

/* ---- figure and line list ---- */

struct FigurePlace {
  // mm of the section per cm of the page, as returned by the figure plot; the graphic is scaled by
  // its inverse.
  double s;      // mm per cm
  double xS;     // figure x of y' = 0
  double w, h;   // the section's box
  // The profile's outline in figure coordinates, used to find which side of a face is material.
  SectionOutline outline;
};

// Figure coordinates of a point (y', z) of the line section.
static void To_Figure(const GroupWork* w, const FigurePlace* fp, double y, double z, double* x, double* fy) {
  // The angle is drawn turned: z' becomes x measured from h, and u, recovered as |y_s| − y', is
  // measured back from b_fo.
  if (w->p->type == PROFILE_L) {  // the figure lays the angle on its first leg
    const double u = std::fabs(w->p->y_s) - y;
    *x = w->p->h - z;
    *fy = w->p->b_fo - u;
    return;
  }
  *x = fp->xS - y;
  *fy = z;
}

static double Figure_x_S(const GroupWork* w) {
  const ProfileRecord* p = w->p;
  if (w->iLike) return std::fmax(p->b_fo, p->b_fu) / 2;
  if (p->type == PROFILE_FLAT) return p->t_w / 2;
  if (w->circle) return p->h / 2;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type)) return std::fabs(p->y_s);
  return p->b_fo / 2;
}

// Whether a point of the figure lies in the profile's material.
static bool In_Material(const FigurePlace* fp, double x, double y) {
  const SectionOutline& o = fp->outline;
  // Only a result of 1 from the ray test counts as inside.
  if (Point_In_Polygon_Ray(o.count, o.x, o.y, x, y) != 1) return false;
  // A point inside a hollow section's inner outline is not material. An inner outline with fewer
  // than 3 points is ignored.
  return o.innerCount < 3 || Point_In_Polygon_Ray(o.innerCount, o.ix, o.iy, x, y) != 1;
}

// The code of a line at its middle, on the side of its face away from the
// material.
static void Plot_Line_Label(const FigurePlace* fp, int code, double x0, double y0, double x1, double y1) {
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, len = std::hypot(x1 - x0, y1 - y0);
  // A zero-length line keeps the normal (0, −1).
  double nx = 0.0, ny = -1.0;
  // The normal is the line's direction turned left.
  if (len > 0.0) nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
  const double probe = 0.5;  // mm
  // If a probe 0.5 mm along the normal lands in material, the label goes to the other side.
  if (In_Material(fp, mx + probe * nx, my + probe * ny)) nx = -nx, ny = -ny;
  const double gap = 0.1 * fp->s;
  int vertical = 4, horizontal = 4;
  // The larger component of the normal picks whether the vertical or the horizontal alignment is
  // set; the other keeps 4.
  if (std::fabs(ny) >= std::fabs(nx))
    vertical = ny < 0.0 ? 0 : 2;  // above: the text's bottom at the point
  else
    horizontal = nx < 0.0 ? 1 : 3;
  Set_Plot_Colour(Plot_Colour_Slots.colour4);
  Draw_OLI_Text_Aligned(mx + gap * nx, my + gap * ny, vertical, horizontal, "%d", code);
}

static void Plot_Point(const FigurePlace* fp, double x, double y, int number, int colour) {
  // A dot of radius 0.05 cm on the page, with its point number to the right.
  Plot_Circle(x, y, 0.05 * fp->s, colour, 64, 1, colour);
  Draw_OLI_Text_Aligned(x + 0.05 * fp->s, y, 4, 3, "%d", number);
}

static void Plot_Group_Lines(const GroupWork* w, const FigurePlace* fp) {
  const int colour = w->g->weldKind == WELD_FILLET ? Plot_Colour_Slots.colour6 : Plot_Colour_Slots.colour13;
  // Lines are drawn through their slots. A code named in several slots is drawn only for the slot
  // it took, the first one.
  for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot) {
    const int code = w->g->positionCodes[slot];
    if (code < 1 || code > w->maxCode || !w->line[code].exists || w->line[code].slot != slot) continue;
    const GroupLine& l = w->line[code];
    double x[GROUP_POINTS], y[GROUP_POINTS];
    for (int i = 0; i < l.pointCount; ++i) To_Figure(w, fp, l.y[i], l.z[i], &x[i], &y[i]);
    // Circular lines show their points and the circle of diameter h around (xS, h/2) instead of a
    // labelled segment.
    if (w->circle) {
      for (int i = 0; i < l.pointCount; ++i) {
        Plot_Point(fp, x[i], y[i], i, colour);
        Plot_Circle(fp->xS, w->p->h / 2, w->p->h / 2, -1, 0, 5, colour);
      }
      continue;
    }
    Plot_Line_Label(fp, code, x[0], y[0], x[1], y[1]);
    Plot_Point(fp, x[0], y[0], 0, colour);
    Plot_Point(fp, x[1], y[1], 1, colour);
    Plot_Coloured_Line(x[0], y[0], x[1], y[1], colour, 5);
  }
}

// A line's throat and length in their columns; a blank ends the throat's
// column, so that a throat with more digits than the column holds ("6.705
// mm") stays apart from the length beside it.
static void Print_Line_Entry(GroupWork* w, int code, const char* lead) {
  // Partner lines refer to their partner. Lines that do not exist print zero throat and length.
  const GroupLine& l = w->line[code];
  Write_OLI_Text(w->f, "%s%s%s %d: ", OLI_Indent_Prefix, lead, w->word, code);
  if (l.partner)
    Write_OLI_Text(w->f, "╬tsiehe %s %d"_cp, w->word, l.partner);
  else if (l.exists) {
    char a[LIMIT_TEXT_SIZE];  // with the digits it has, as F_w,Rd takes it
    // The throat keeps the digits it has, not a fixed number of decimals.
    Format_Kept_Number(a, sizeof a, l.a, 1);
    Write_OLI_Text(w->f, "╬ta╬\\w╬r = %s mm ╬tl╬\\w╬r = %.1lf mm"_cp, a, l.l);
  }
  else
    Write_OLI_Text(w->f, "╬ta╬\\w╬r = %.1lf mm ╬tl╬\\w╬r = %.1lf mm"_cp, 0.0, 0.0);
  Write_OLI_Text(w->f, "\n");
}

static void Print_Figure(GroupWork* w) {
  OLIFile* f = w->f;
  // The heading and the reserved 6 cm come only from level 1. With a graphic the figure itself is
  // drawn at every level.
  if (w->level >= 1) {
    End_OLI_Text(f);
    OLI_reserveSpaceCM(f, 6);
    Add_OLI_Space_Before(Block_Space);
    Write_OLI_Text(f, "%s╬HBerechnungsquerschnitt:\n"_cp, OLI_Indent_Prefix);
  }
  Init_Plot_Colour_Table();
  End_OLI_Text(f);
  // The y position is stored before the figure, so both the graphic and a list beside it can start
  // at its top.
  OLI_storeYPosition(f, 1);
  SectionFigureOptions o;
  Init_Section_Figure_Options(&o);
  o.profile = w->p;
  o.fillColour = Plot_Colour_Slots.colour5;
  o.outlineWidth = 1;
  o.outlineColour = Plot_Colour_Slots.outline;
  FigurePlace fp;
  fp.s = Plot_Section_Figure(&o, f, 0, SECTION_AXES_LABELLED, 0);
  // A figure that did not plot gives no usable scale. Nothing more is drawn and the stored
  // position is not restored.
  if (!(fp.s > Tiny)) return;
  OLI_restoreYPosition(f, 1);
  Get_Section_Figure_Extent(w->p, &fp.w, &fp.h);
  fp.xS = Figure_x_S(w);
  double x0 = 0.0, y0 = 0.0;  // the figure's reference point
  // The outline's reference point must match where the figure puts the section: b_fo down for the
  // turned angle, half the height for a channel, and half the width for the others except the flat
  // bar.
  if (w->p->type == PROFILE_L)
    y0 = w->p->b_fo;
  else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, w->p->type))
    y0 = w->p->h / 2;
  else if (w->p->type != PROFILE_FLAT)
    x0 = fp.w / 2;
  const SectionFillets fillets = Get_Section_Fillets(w->p);
  fp.outline = SectionOutline{};
  Build_Type_Outline(w->p, &fillets, x0, y0, 0, 0, 0, &fp.outline);
  // A margin of 0.4 cm on every side, in mm.
  const double margin = 0.4 * fp.s;
  Begin_OLI_Graphic(f, -margin, fp.h + margin, fp.w + margin, -margin, 1 / fp.s, 1 / fp.s, 0.0, nullptr);
  Fprintf_If_Open(OLI_Graphic.stream, " 7 %d\n", 9);
  Begin_OLI_Graphic_Group();
  Plot_Group_Lines(w, &fp);
  End_OLI_Graphic_Group();
  Fprintf_If_Open(OLI_Graphic.stream, " -1\n");
  // The list of the lines beside the figure, or below a wide one.
  const double width = fp.w / fp.s + 1.2;
  // Example: a section 200 mm wide at 20 mm/cm gives 10 + 1.2 = 11.2 cm, which is less than 13, so
  // the list goes beside with tabs at 11.2, 12.7 and 15.2 cm.
  const bool beside = width < 13.0;
  double tabs[3] = {0.4, 1.9, 4.4};
  if (beside) {
    OLI_restoreYPosition(f, 1);
    tabs[0] = width, tabs[1] = width + 1.5, tabs[2] = width + 4.0;
  } else {
    OLI_setYPositionCM(f, 1, -0.7f);
  }
  OLI_setYPositionCM(f, 1, w->iLike && w->g->allRound ? 0.2f : 0.5f);
  Set_OLI_Tabs(2, nullptr, tabs, 3);
  // Only existing lines are listed beside the figure.
  for (int code = 1; code <= w->maxCode; ++code)
    if (w->line[code].exists) Print_Line_Entry(w, code, "╬t"_cp);
  End_OLI_Text(f);
  Clear_OLI_Tabs();
  if (beside) {
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_setYPositionCM(f, 1, -0.5f);
  } else {
    OLI_setYPositionCM(f, 1, 0.2f);
  }
}

void Print_Group_Figure_or_List(GroupWork* w) {
  if (!w->f) return;
  // A graphic replaces the plain list.
  if (w->graphic) {
    Print_Figure(w);
    return;
  }
  if (w->level < 1) return;
  Begin_Block(w, w->lineMode ? "Querschnittslinien:" : "Schweißnähte:"_cp);
  const double tabs[2] = {1.5, 4.0};
  Set_OLI_Tabs(2, nullptr, tabs, 2);
  // The plain list shows every code the group names, including lines that were not made, which
  // print as zeros.
  for (int code = 1; code <= w->maxCode; ++code)
    if (w->line[code].slot >= 0) Print_Line_Entry(w, code, "");
  Clear_OLI_Tabs();
  End_Block(w);
}

/* ---- forces and section values ---- */

void Print_Group_Forces(GroupWork* w) {
  if (!Printing(w, 1)) return;
  OLIFile* f = w->f;
  Begin_Block(w, "Bemessungsgrößen bezogen auf den Schwerpunkt des Profils:"_cp);
  const struct {
    double value, scale;
    const char* format;
  } forces[] = {
      {w->N, kN, "N╬\\Ed╬r = %.2lf kN"_cp},      {w->My, kNm, "M╬\\y,Ed╬r = %.2lf kNm"_cp},
      {w->Vz, kN, "V╬\\z,Ed╬r = %.2lf kN"_cp},   {w->Mz, kNm, "M╬\\z,Ed╬r = %.2lf kNm"_cp},
      {w->Vy, kN, "V╬\\y,Ed╬r = %.2lf kN"_cp},   {w->Mx, kNm, "M╬\\x,Ed╬r = %.2lf kNm"_cp},
  };
  Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  const char* separator = "";
  for (const auto& force : forces) {
    // Forces within 0.001 kN or kNm are left out. Printed_Force mirrors this, so the moment lines
    // match what stands here.
    if (!(std::fabs(force.value * force.scale) > Tiny)) continue;
    Write_OLI_Text(f, "%s", separator);
    Write_OLI_Text(f, force.format, force.value * force.scale);
    separator = ",  ";
  }
  Write_OLI_Text(f, "\n");
  // A torsion moment gets a red warning when this profile cannot take it. If it is taken and the
  // weld is not all round, a note says W_t is found as for a closed hollow section.
  if (std::fabs(w->Mx * kNm) > Tiny) {
    if (!w->torsionTaken)
      Write_OLI_Text(f,
                     "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  " WELD_ARROW
                     "  %sM╬\\x,Ed╬r wird ignoriert !!%s\n"_cp,
                     OLI_Indent_Prefix, Get_OLI_Red_On(), Get_OLI_Colour_Off());
    else if (!w->g->allRound)
      Write_OLI_Text(f, "%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil ermittelt %s\n"_cp,
                     OLI_Indent_Prefix, Get_Advice_Marker());
  }
  End_Block(w);
}

// M_w = M_Ed + s·N_Ed·Δ of a moment line, from its numbers as printed: the
// moment and N (kN, kNm, two decimals, 0 where the forces block left them
// out) and the offset Δ (mm).
struct OffsetMomentLine {
  // M and N in kNm and kN as printed. sign is +1 for the z-axis moment and −1 for the y-axis
  // moment.
  double M, N, sign;
};

static double Printed_Force(double value) {
  // Rounds to the two decimals that are printed, and gives 0 where the forces block left the value
  // out.
  return std::fabs(value) > Tiny ? Printed_OLI_Fixed(value, 2) : 0.0;
}

static double Offset_Moment_of_Printed(const double* printed, const void* data) {
  const OffsetMomentLine* l = static_cast<const OffsetMomentLine*>(data);
  // printed[0] is the offset in mm, and 0.001 turns kN·mm into kNm. With M = 10, N = 50, sign −1
  // and Δ = 20, the result is 10 − 1.0 = 9.0 kNm.
  return l->M + l->sign * l->N * printed[0] * 0.001;
}

// The offsets of the lines' centroid from the profile's and, where N acts
// off it, the moments it adds: "M_y,w = M_y,Ed - N_Ed·Δz_w = ..." with each
// offset printed to as many decimals as its moment line needs to recompute.
static void Print_Offsets_and_Moments(GroupWork* w) {
  OLIFile* f = w->f;
  const double N = w->N * kN;
  const struct {
    double offset, moment, added, sign;
    bool shown;
    const char *offsetFormat, *momentFormat;
  } axes[2] = {
      {w->circle ? 0.0 : w->yc, w->Mz, w->offsetMz, 1.0, !w->symmetric, OLI_DELTA "y╬\\w╬r = %s mm"_cp,
       "%sM╬\\z,w╬r = M╬\\z,Ed╬r + N╬\\Ed╬r%s" OLI_DELTA "y╬\\w╬r = %.2lf kNm\n"_cp},
      {w->circle ? 0.0 : w->zc - w->p->z_s, w->My, w->offsetMy, -1.0, true, OLI_DELTA "z╬\\w╬r = %s mm"_cp,
       "%sM╬\\y,w╬r = M╬\\y,Ed╬r - N╬\\Ed╬r%s" OLI_DELTA "z╬\\w╬r = %.2lf kNm\n"_cp},
  };
  bool moved[2];
  const char* separator = "";
  for (int k = 0; k < 2; ++k) {
    const auto& a = axes[k];
    // moved is set before the shown test, so the moment loop below also sees axes whose offset is
    // not shown.
    moved[k] = std::fabs(a.added * kNm) > Tiny;
    if (!a.shown) continue;
    // An offset without an added moment is zeroed when tiny. One with a moment keeps its value, so
    // the recomputed moment holds.
    FormulaNumber offset = {moved[k] ? a.offset : Shown(a.offset), 1, {}};
    // moment − added is M_Ed itself, the value the moment line starts from.
    const OffsetMomentLine line = {Printed_Force((a.moment - a.added) * kNm), Printed_Force(N), a.sign};
    const FormulaUse use = {Offset_Moment_of_Printed, &line, 2};
    Format_Used_Number(&offset, &use, moved[k] ? 1 : 0);
    Write_OLI_Text(f, "%s", separator);
    Write_OLI_Text(f, a.offsetFormat, offset.text);
    separator = ",  ";
  }
  Write_OLI_Text(f, "\n");
  // The M_y,w line comes before M_z,w.
  for (int k = 1; k >= 0; --k)
    if (moved[k]) Write_OLI_Text(f, axes[k].momentFormat, OLI_Indent_Prefix, OLI_Mult_Dot, axes[k].moment * kNm);
}

void Print_Group_Section_Values(GroupWork* w) {
  if (!Printing(w, 1)) return;
  OLIFile* f = w->f;
  const ProfileRecord* p = w->p;
  Begin_Block(w, "Querschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:");
  const bool roundedType = p->type != PROFILE_FLAT && !w->circle;
  // The fillet note appears for rolled sections welded all round, except the flat bar, the circle
  // and an RHS whose corners are counted through r1.
  if (w->g->allRound && p->rolled && p->r > 0.1 && roundedType && (p->type != PROFILE_RHS || w->r1 <= Tiny))
    Write_OLI_Text(f, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n"_cp,
                   OLI_Indent_Prefix);
  // Areas and total length appear only when the line section has area.
  if (w->sumA > Tiny) {
    Write_OLI_Text(f, "%s" OLI_SUM "A╬\\w╬r = %.2lf cm²,  "_cp, OLI_Indent_Prefix, w->sumA * cm2);
    if (w->Awy > Tiny) Write_OLI_Text(f, "A╬\\w,y╬r = %.2lf cm²,  "_cp, w->Awy * cm2);
    if (w->Awz > Tiny) Write_OLI_Text(f, "A╬\\w,z╬r = %.2lf cm²,  "_cp, w->Awz * cm2);
    Write_OLI_Text(f, OLI_SUM "l╬\\w╬r = %.1lf cm\n"_cp, w->sumL * cm);
  }
  // The offsets and moments come on the same line as the second moments of area, after them.
  if (w->Iy > Tiny || w->Iz > Tiny || w->Wt > Tiny) {
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
    if (w->Iy > Tiny) Write_OLI_Text(f, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  "_cp, w->Iy * cm4);
    if (w->Iz > Tiny) Write_OLI_Text(f, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  "_cp, w->Iz * cm4);
    if (std::fabs(w->Iyz) > Tiny) Write_OLI_Text(f, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  "_cp, w->Iyz * cm4);
    if (w->torsionTaken) Write_OLI_Text(f, "W╬\\w,t╬r = %.2lf cm" OLI_CUBED ",  "_cp, w->Wt * cm3);
    Print_Offsets_and_Moments(w);
  }
  End_Block(w);
}

void Print_Group_Forces_Not_Taken(GroupWork* w) {
  if (Printing(w, 1))
    Write_OLI_Text(w->f, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n"_cp, OLI_Indent_Prefix,
                   Get_Not_OK_Marker());
}

void Print_Group_Distribution(GroupWork* w, int forcesTaken) {
  // Shown only with intermediate results and never for a circle.
  if (!Printing(w, 1) || !w->intermediate || w->circle) return;
  OLIFile* f = w->f;
  if (Normal_Column(w)) {
    Begin_Block(w, "Schnittgrößenverteilung:"_cp);
    // If the forces cannot be taken, only the message is written. The conventional shear split
    // below is skipped as well.
    if (!forcesTaken) {
      Print_Group_Forces_Not_Taken(w);
      End_Block(w);
      return;
    }
    const double tabs[3] = {2.0, 5.0, 8.0};
    Set_OLI_Tabs(2, nullptr, tabs, 3);
    for (int code = 1; code <= w->maxCode; ++code) {
      const GroupLine& l = w->line[code];
      if (!l.exists) continue;
      Write_OLI_Text(f, "%s%s %d: ", OLI_Indent_Prefix, w->word, code);
      if (l.partner) {
        Write_OLI_Text(f, "╬tsiehe %s %d\n"_cp, w->word, l.partner);
        continue;
      }
      Write_OLI_Text(f, "╬tN╬\\w╬r = %.2lf kN "_cp, l.Nw * kN);
      // A vertical line shows M_y,w and a horizontal one M_z,w; line mode shows both.
      if ((l.vertical || w->lineMode) && std::fabs(l.Myw * kNm) > Tiny)
        Write_OLI_Text(f, "╬tM╬\\y,w╬r = %.2lf kNm "_cp, l.Myw * kNm);
      if ((!l.vertical || w->lineMode) && std::fabs(l.Mzw * kNm) > Tiny)
        Write_OLI_Text(f, "╬tM╬\\z,w╬r = %.2lf kNm "_cp, l.Mzw * kNm);
      Write_OLI_Text(f, "\n");
    }
    Clear_OLI_Tabs();
    End_Block(w);
  }
  // The conventional split of V is written even when the σ block was not.
  if (Shear_Column(w->Vy) || Shear_Column(w->Vz)) {
    Write_OLI_Text(f, "%saus konventioneller Querkraftaufteilung:", OLI_Indent_Prefix);
    if (Shear_Column(w->Vy)) Write_OLI_Text(f, "  V╬\\y,w╬r = %.2lf kN"_cp, w->Vy * kN);
    if (Shear_Column(w->Vz)) Write_OLI_Text(f, "  V╬\\z,w╬r = %.2lf kN"_cp, w->Vz * kN);
    Write_OLI_Text(f, "\n");
  }
}

void Print_Group_Shear_Not_Taken(GroupWork* w, int vz) {
  if (!Printing(w, 1)) return;
  Write_OLI_Text(w->f,
                 "%sQuerkraft V╬\\%s╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n"_cp,
                 OLI_Indent_Prefix, vz ? "z" : "y", Get_Not_OK_Marker());
}

/* ---- points and stresses ---- */

void Print_Group_End_Points(GroupWork* w) {
  // Needs level 2 or more, so the End_Block below undoes exactly the indent added here.
  if (!Printing(w, 2) || !w->limits || !w->intermediate || w->circle) return;
  OLIFile* f = w->f;
  Add_OLI_Space_Before(Block_Space);
  Write_OLI_Text(f, "%s╬HEndpunkte der %s:\n"_cp, OLI_Indent_Prefix, w->words);
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Block_Space);
  Set_OLI_Tabs(2, nullptr, Point_Tabs, 5);
  for (int code = 1; code <= w->maxCode; ++code) {
    const GroupLine& l = w->line[code];
    if (!l.exists) continue;
    // Only the first point of a line carries the line's name; the rest leave the name column
    // empty.
    for (int i = 0; i < l.pointCount; ++i) {
      if (i == 0)
        Write_OLI_Text(f, "%s%s %d, ", OLI_Indent_Prefix, w->word, code);
      else
        Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
      Write_OLI_Text(f, "╬tPkt. %d: ╬ty' = %.1lf mm ╬tz' = %.1lf mm\n"_cp, i, Shown(l.y[i]), Shown(l.z[i]));
    }
  }
  Clear_OLI_Tabs();
  End_Block(w);
}

// The shear columns of a point: τ_w,y and τ_w,z (or the circle's τ_w,t)
// where the forces give them, a blank column where the line carries none.
static void Print_Shear_Columns(GroupWork* w, const GroupLine& l, int i, const char* fromV) {
  OLIFile* f = w->f;
  // With torsion taken, tauA includes tauT. The difference is the part due to V alone, which is
  // shown when fromV is "V".
  const double tauV = l.tauA[i] - l.tauT[i];
  if (w->circle) {
    if (Circle_Shear_Column(w))
      Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,%st╬r = %.2lf N/mm² "_cp, fromV, *fromV ? tauV : l.tauA[i]);
    return;
  }
  const struct {
    double V;
    int shearClass;
    const char* letter;
  } columns[] = {{w->Vy, SHEAR_Y, "y"}, {w->Vz, SHEAR_Z, "z"}};
  // A column exists only where its shear force does. A line of another shear class gets an empty
  // tab there so that later columns stay aligned.
  for (const auto& column : columns) {
    if (!Shear_Column(column.V)) continue;
    if (l.shearClass == column.shearClass)
      Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,%s%s╬r = %.2lf N/mm² "_cp, fromV, column.letter, *fromV ? tauV : l.tauA[i]);
    else
      Write_OLI_Text(f, "╬t "_cp);
  }
}

static void Print_Sigma_Column(GroupWork* w, const GroupLine& l, int i) {
  if (!Normal_Column(w)) return;
  // The tab is written even for a zero σ, so the columns stay aligned.
  Write_OLI_Text(w->f, "╬t"_cp);
  if (std::fabs(l.sigma[i]) > Tiny) Write_OLI_Text(w->f, CT_SIGMA "╬\\w,x╬r = %.2lf N/mm² "_cp, l.sigma[i]);
}

static void Print_Point_Name(GroupWork* w, int code, int i, bool first, const char* word) {
  // A circle names only the point, because it has a single line.
  if (w->circle) {
    Write_OLI_Text(w->f, "%sPkt. %d: ", OLI_Indent_Prefix, i);
    return;
  }
  if (first)
    Write_OLI_Text(w->f, "%s%s %d, ", OLI_Indent_Prefix, word, code);
  else
    Write_OLI_Text(w->f, "%s", OLI_Indent_Prefix);
  Write_OLI_Text(w->f, "╬tPkt. %d: "_cp, i);
}

void Print_Group_Stresses(GroupWork* w) {
  if (!Printing(w, 2)) return;
  OLIFile* f = w->f;
  Add_OLI_Space_Before(Block_Space);
  if (w->circle)
    Write_OLI_Text(f, "%s╬HMaximale Spannungen im Linienquerschnitt:\n"_cp, OLI_Indent_Prefix);
  else
    Write_OLI_Text(f, "%s╬HSpannungen in den Endpunkten der %s:\n"_cp, OLI_Indent_Prefix, w->words);
  // Printing at level 2 or more means the End_Block below undoes this indent.
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Block_Space);
  Set_OLI_Tabs(2, nullptr, Point_Tabs, 5);
  const char* fromV = w->torsionTaken ? "V" : "";
  for (int code = 1; code <= w->maxCode; ++code) {
    const GroupLine& l = w->line[code];
    if (!l.exists) continue;
    bool first = true;
    for (int i = 0; i < l.pointCount; ++i) {
      // Points that Group_Point_Listed or Group_Point_Stressed reject are skipped. The name then
      // goes on the first point that is printed.
      if (!Group_Point_Listed(w, code, i) || !Group_Point_Stressed(&l, i)) continue;
      Print_Point_Name(w, code, i, first, w->word);
      first = false;
      if (l.partner) {
        Write_OLI_Text(f, "╬tsiehe %s %d\n"_cp, w->word, l.partner);
        continue;
      }
      Print_Sigma_Column(w, l, i);
      Print_Shear_Columns(w, l, i, fromV);
      // For a circle, the torsion stress is followed by the combined τ_w,t+T; for other sections
      // by the torsion stress alone.
      if (w->torsionTaken) {
        if (w->circle)
          Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,T╬r = %.2lf N/mm² ╬t" WELD_ARROW "  " WELD_TAU "╬\\w,t+T╬r = %.2lf N/mm²"_cp,
                         l.tauT[i], l.tauA[i]);
        else
          Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,T╬r = %.2lf N/mm²"_cp, l.tauT[i]);
      }
      if (l.contact[i]) Write_OLI_Text(f, "  (Druckkontakt)");
      Write_OLI_Text(f, "\n");
    }
  }
  Clear_OLI_Tabs();
  End_Block(w);
}

void Print_Group_Extremes(GroupWork* w) {
  if (!Printing(w, 1) || !w->limits) return;
  OLIFile* f = w->f;
  // At level 1 this is a block of its own; at higher levels it is one line in the current block.
  if (w->level == 1) {
    Begin_Block(w, "Extremale Spannungen:");
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  } else {
    Write_OLI_Text(f, "%sExtremale Spannungen  ", OLI_Indent_Prefix);
  }
  Write_OLI_Text(f, CT_SIGMA "╬\\w,x,max╬r = %.1lf N/mm²  " CT_SIGMA "╬\\w,x,min╬r = %.1lf N/mm²"_cp, w->sigmaMax,
                 w->sigmaMin);
  if (w->circle) {
    // A circle's single shear extreme is kept in tauZMax.
    Write_OLI_Text(f, "  " WELD_TAU "╬\\w,t,max╬r = %.1lf N/mm²"_cp, w->tauZMax);
  } else {
    if (Shear_Column(w->Vy)) Write_OLI_Text(f, "  " WELD_TAU "╬\\w,y,max╬r = %.1lf N/mm²"_cp, w->tauYMax);
    if (Shear_Column(w->Vz)) Write_OLI_Text(f, "  " WELD_TAU "╬\\w,z,max╬r = %.1lf N/mm²"_cp, w->tauZMax);
  }
  Write_OLI_Text(f, "\n");
  if (w->level == 1) End_Block(w);
}

/* ---- point checks ---- */

static int Last_Named_Code;  // the line whose name the last point line carried

void Print_Group_Checks_Heading(GroupWork* w) {
  // Reset even when nothing is printed, so the first point line of the next check always names its
  // line.
  Last_Named_Code = 0;
  if (!Printing(w, 1)) return;
  OLIFile* f = w->f;
  const WeldGroupRecord* g = w->g;
  Add_OLI_Space_Before(Block_Space);
  if (w->circle)
    Write_OLI_Text(f, "%s╬HNachweis des Linienquerschnitts:\n"_cp, OLI_Indent_Prefix);
  else
    Write_OLI_Text(f, "%s╬HNachweise in den Endpunkten der Nähte:\n"_cp, OLI_Indent_Prefix);
  if (g->weldKind == WELD_BUTT && !g->throughWelded)
    Write_OLI_Text(f, "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht nachgewiesen.\n"_cp,
                   OLI_Indent_Prefix);
  if (g->contactShare > Tiny)
    Write_OLI_Text(f, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, OLI_Indent_Prefix, g->contactShare * 100);
  if (w->torsionTaken && w->level == 1)
    Write_OLI_Text(f, "%saus Torsion:  " WELD_TAU "╬\\w,T╬r = %.2lf N/mm²\n"_cp, OLI_Indent_Prefix, w->tauT);
  // The tab stops set at level 1 are cleared by Print_Group_Result.
  if (w->level == 1) Set_OLI_Tabs(2, nullptr, Point_Tabs, 5);
}

void Print_Group_Point_Line(GroupWork* w, int code, int i, double U) {
  if (!Printing(w, 1)) return;
  OLIFile* f = w->f;
  const GroupLine& l = w->line[code];
  // A new line's name is written only when the code differs from the previous point line.
  Print_Point_Name(w, code, i, code != Last_Named_Code, "Naht");
  Last_Named_Code = code;
  Print_Sigma_Column(w, l, i);
  Print_Shear_Columns(w, l, i, "");
  // A negative utilisation is shown as not ok instead of as a number.
  if (U < -Tiny)
    Write_OLI_Text(f, "╬t%snicht ok !!%s"_cp, Get_OLI_Red_On(), Get_OLI_Colour_Off());
  else
    Write_OLI_Text(f, "╬t" WELD_ARROW "  U╬\\w╬r = %.3lf  %s  1  %s"_cp, Get_Shown_Utilisation(U),
                   Get_Utilisation_Sign(U), Get_Utilisation_Marker(U));
  Write_OLI_Text(f, "\n");
}

// The letter of the shear along a line.
static const char* Shear_Letter(const GroupWork* w, const GroupLine& l) {
  if (w->circle) return "t";
  // Lines without a shear class take the torsion letter T.
  return l.shearClass == SHEAR_Y ? "y" : l.shearClass == SHEAR_Z ? "z" : "T";
}

// The throat's angle α = 90° - φ/2 of the opening angle φ as printed.
static double Throat_Angle(const double* printed, const void*) { return 90.0 - printed[0] / 2; }

void Print_Group_Point_Head(GroupWork* w, int code, int i, double theta, double sigmaPerp, double tauPerp,
                            double tauPar) {
  OLIFile* f = w->f;
  const GroupLine& l = w->line[code];
  const char* dot = OLI_Mult_Dot;
  // Opens an indent that only Print_Group_Point_Tail closes, on both return paths.
  Add_OLI_Space_Before(Block_Space);
  if (w->circle)
    Write_OLI_Text(f, "%s╬HNachweis für Pkt. %d:\n"_cp, OLI_Indent_Prefix, i);
  else
    Write_OLI_Text(f, "%s╬HNachweis für Naht %d, Pkt. %d:\n"_cp, OLI_Indent_Prefix, code, i);
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Block_Space);
  const double degrees = theta * 180.0 / M_PI;
  // A shear across the line, tauB, turns the stress components so that τ_w takes part in σ⊥ and
  // τ⊥.
  const bool cross = std::fabs(l.tauB[i]) > 0.0;
  const double opening = Group_Line_Opening_Angle(w, code);
  Write_OLI_Text(f, "%sSpannungen auf der wirksamen Nahtfläche ("_cp, OLI_Indent_Prefix);
  // φ is shown only for the directional method, only when the weld is not a full-penetration weld,
  // and only when the opening angle is at least 0.1° and not 90°.
  if (w->g->directionalMethod && !w->g->fullPenetration && opening >= 0.1 && std::fabs(opening - 90.0) > Tiny) {
    // Half an angle printed with an odd last digit ends in 5: φ takes the
    // digits with which α = 90° - φ/2 comes out as printed.
    FormulaNumber phi = {opening, 2, {}}, alpha = {degrees, 2, {}};
    Format_Formula_Numbers(&phi, 1, &alpha, Throat_Angle, nullptr);
    Write_OLI_Text(f, WELD_ANGLE_SIGN " = %s°,  " OLI_ALPHA " = 90° - " WELD_ANGLE_SIGN "/2 = %s°"_cp, phi.text,
                   alpha.text);
  } else
    Write_OLI_Text(f, OLI_ALPHA " = %.0lf°"_cp, degrees);
  if (w->g->directionalMethod) {
    if (cross)
      Write_OLI_Text(f, ",  " WELD_TAU "╬\\w╬r = " WELD_TAU "╬\\w,%s╬r"_cp, Shear_Letter(w, l));
    else if (l.sigma[i] != 0.0)
      Write_OLI_Text(f, ",  " CT_SIGMA "╬\\w╬r = " CT_SIGMA "╬\\w,x╬r"_cp);
    Write_OLI_Text(f, "):\n");
    if (sigmaPerp != 0.0) {
      Write_OLI_Text(f, "%s" CT_SIGMA "╬\\%s╬r = " CT_SIGMA "╬\\w╬r%scos(" OLI_ALPHA ")"_cp, OLI_Indent_Prefix,
                     OLI_Sub_Perp, dot);
      if (cross) Write_OLI_Text(f, " - " WELD_TAU "╬\\w╬r%ssin(" OLI_ALPHA ")"_cp, dot);
      Write_OLI_Text(f, " = %.1lf N/mm²\n"_cp, sigmaPerp);
    }
    // τ⊥ is written whenever α is not 0 or there is cross shear, even if its value is 0.
    if (theta != 0.0 || cross) {
      Write_OLI_Text(f, "%s" WELD_TAU "╬\\%s╬r = " CT_SIGMA "╬\\w╬r%ssin(" OLI_ALPHA ")"_cp, OLI_Indent_Prefix,
                     OLI_Sub_Perp, dot);
      if (cross) Write_OLI_Text(f, " + " WELD_TAU "╬\\w╬r%scos(" OLI_ALPHA ")"_cp, dot);
      Write_OLI_Text(f, " = %.1lf N/mm²\n"_cp, tauPerp);
    }
    if (tauPar != 0.0)
      Write_OLI_Text(f, "%s" WELD_TAU "╬\\%s╬r = " WELD_TAU "╬\\w,%s╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix,
                     OLI_Sub_Par, Shear_Letter(w, l), tauPar);
    return;
  }
  Write_OLI_Text(f, "):\n");
  const double shear = std::sqrt(l.tauA[i] * l.tauA[i] + l.tauB[i] * l.tauB[i]);
  const bool full = w->g->fullPenetration;
  // σ_w,Ed = √(σ² + k·τ²) with k = 3 for full penetration and 1 otherwise. Example: σ = 100, τ =
  // 50 and full penetration give √17500 = 132.3 N/mm².
  const double sigmaEd = std::sqrt(l.sigma[i] * l.sigma[i] + (full ? 3.0 : 1.0) * shear * shear);
  // Without shear, σ_w,Ed is just |σ_w,x|.
  if (!(shear > 0.0)) {
    Write_OLI_Text(f, "%s" CT_SIGMA "╬\\w,Ed╬r = " CT_SIGMA "╬\\w,x╬r = %.1lf N/mm²\n"_cp, OLI_Indent_Prefix, sigmaEd);
    return;
  }
  Write_OLI_Text(f, "%s" CT_SIGMA "╬\\w,Ed╬r = (" CT_SIGMA "╬\\w,x╬r²"_cp, OLI_Indent_Prefix);
  if (l.tauA[i] != 0.0) Write_OLI_Text(f, " + %s%s" WELD_TAU "╬\\w,%s╬r²"_cp, full ? "3" : "", full ? dot : "", Shear_Letter(w, l));
  if (l.tauB[i] != 0.0) Write_OLI_Text(f, " + %s%s" WELD_TAU "╬\\w╬r²"_cp, full ? "3" : "", full ? dot : "");
  Write_OLI_Text(f, ")╬/1/2╬r = %.1lf N/mm²\n"_cp, sigmaEd);
}

void Print_Group_Point_Tail(GroupWork*) { Set_OLI_Para_Indent(Get_OLI_Para_Indent() - Block_Space); }

/* ---- result ---- */

void Print_Group_Result(GroupWork* w) {
  OLIFile* f = w->f;
  const WeldGroupRecord* g = w->g;
  // Tabs are cleared before the early return, so the level-1 check tabs never outlive the checks.
  Clear_OLI_Tabs();
  // No result appears for a negative utilisation or when no line governs.
  if (!f || g->maxUtilisation < -Tiny || w->govCode == 0) return;
  const int level = w->level;
  // The indent is saved here and restored after the result, whatever Block_Space was added.
  const double indent = Get_OLI_Para_Indent();
  if (level >= 1) {
    Add_OLI_Space_Before(Block_Space);
    Write_OLI_Text(f, "%s╬HErgebnis:\n"_cp, OLI_Indent_Prefix);
    if (level >= 2) Set_OLI_Para_Indent(indent + Block_Space);
    if (w->circle) {
      Write_OLI_Text(f, "%sPkt. %d: ", OLI_Indent_Prefix, w->govPoint);
    } else {
      Write_OLI_Text(f, "%sNaht %d, ", OLI_Indent_Prefix, w->govCode);
      if (level == 1) Write_OLI_Text(f, "╬t"_cp);
      Write_OLI_Text(f, "Pkt. %d: ", w->govPoint);
    }
    if (std::fabs(g->govSigmaX) > Tiny) Write_OLI_Text(f, "╬t" CT_SIGMA "╬\\w,x╬r = %.2lf N/mm²"_cp, g->govSigmaX);
    if (w->circle) {
      Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,t╬r = %.2lf N/mm² "_cp, g->govTauZ);
    } else {
      if (std::fabs(g->govTauY) > Tiny) Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,y╬r = %.2lf N/mm²"_cp, g->govTauY);
      if (std::fabs(g->govTauZ) > Tiny) Write_OLI_Text(f, "╬t" WELD_TAU "╬\\w,z╬r = %.2lf N/mm²"_cp, g->govTauZ);
    }
    Write_OLI_Text(f, "\n");
    Write_OLI_Text(f, "%s", OLI_Indent_Prefix);
  }
  Write_OLI_Text(f, "Max:  ╬t"_cp);
  const char* sigma2 = CT_SIGMA "╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²"_cp;
  // The σ1 comparison comes first, and σ2 goes on a second line only if both it and f2w,d are
  // present. Otherwise σ2 alone is compared, and last the force per length against the resistance.
  if (g->govF1wd > Tiny) {
    Write_OLI_Text(f, CT_SIGMA "╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²"_cp, g->govSigma1,
                   Get_Less_Sign_LE(g->govSigma1, g->govF1wd), g->govF1wd);
    if (g->govSigma2 > Tiny && g->govF2wd > Tiny) {
      Write_OLI_Text(f, ",\n%s", OLI_Indent_Prefix);
      Write_OLI_Text(f, " ╬t"_cp);
      Write_OLI_Text(f, sigma2, g->govSigma2, Get_Less_Sign_LE(g->govSigma2, g->govF2wd), g->govF2wd);
    }
  } else if (g->govF2wd > Tiny) {
    if (g->govSigma2 > Tiny)
      Write_OLI_Text(f, sigma2, g->govSigma2, Get_Less_Sign_LE(g->govSigma2, g->govF2wd), g->govF2wd);
  } else if (g->govResistance > Tiny) {
    Write_OLI_Text(f, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"_cp, g->govForce * kN,
                   Get_Less_Sign_LE(g->govForce, g->govResistance), g->govResistance * kN);
  }
  // The same utilisation sign and marker as the point lines, now for the group's maximum.
  const double U = g->maxUtilisation;
  Write_OLI_Text(f, "  " WELD_ARROW "  U╬\\w╬r = %.3lf  %s  1  %s\n"_cp, Get_Shown_Utilisation(U),
                 Get_Utilisation_Sign(U), Get_Utilisation_Marker(U));
  if (level >= 1) {
    Set_OLI_Para_Indent(indent);
    Add_OLI_Space_Before(Block_Space);
  }
  // The text is ended even at level 0, after the single Max line.
  End_OLI_Text(f);
}
