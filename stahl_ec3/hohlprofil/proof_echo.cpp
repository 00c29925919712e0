// The input echo, the hints and the brace descriptions of the joint proof.
#include "stahl_ec3/hohlprofil/proof_echo.h"

#include <cmath>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "jovlib/modctx.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/ec3param_print.h"
#include "stahl_ec3/hohlprofil/brace_angle_text.h"
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_drawing.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/profil_print.h"
#include "stahl_ec3/weld.h"
#include "stahl_ec3/weld_symbols.h"

static const double Indent_Step = 0.3;  // cm

int Print_Proof_Heading(OLIFile* file, int reserve, int kind, const char* title) {
  const int level = 1;
  if (file) {
    End_OLI_Text(file);
    if (reserve) OLI_reserveSpaceCM(file, 3.0f);
    if (kind)
      Print_OLI_Heading_Bookmark(file, level, kind, "%s", title);
    else
      Print_OLI_Heading(file, level, "%s", title);
  }
  return level + 1;
}

// What follows is written one paragraph indent deeper.
static void Indent(double step) { Set_OLI_Para_Indent(Get_OLI_Para_Indent() + step); }

// A brace's weld lies at the angles at which its walls meet the chord
// (toe, heel, sides: brace_weld_faces.h), the overlapping brace's toe the
// overlapped brace, whatever angle its block gives; where the weld's line
// names one (or "Stoß"), the next says so.  The frame corner's weld is
// checked at the angle given.
static void Print_Brace_Weld_Angle_Note(OLIFile* file, const WeldRecord* weld, const JointGeometryRecord* g) {
  if (weld->kind != WELD_FILLET && weld->kind != WELD_BUTT) return;
  if (!(weld->openingAngle < 0.1) && !(std::fabs(weld->openingAngle - 90.0) > 0.1)) return;
  const bool overlap = Get_Brace_Toe_Support(g, 0) >= 0 || Get_Brace_Toe_Support(g, 1) >= 0;
  Write_OLI_Text(file,
                 "%sFür die Strebennähte gilt " WELD_ANGLE_SIGN " nicht: Ihre Öffnungswinkel sind die Winkel, "
                 "unter denen die Strebenwände auf den Gurt treffen%s.\n"_cp,
                 OLI_Indent_Prefix, overlap ? ", an der Zehe der überlappenden Strebe auf die überlappte Strebe"_cp : "");
}

static void Print_Weld_Line(OLIFile* file, const WeldRecord* weld, int detail) {
  Write_OLI_Text(file, "%sSchweißnaht:  "_cp, OLI_Indent_Prefix);
  Print_Weld_Description_Filtered(weld, 0, 0, 0, file, detail, WELD_PRINT_NO_SIDES);
}

void Print_Brace_Description(JointGeometryRecord* g, int i, OLIFile* file, int result_mode,
                             int detail, int material_bits, int no_weld) {
  if (!g || !file || i < 0 || i >= JOINT_BRACES) return;
  MemberRecord& m = g->braces[i];
  Write_OLI_Text(file, "%sStrebe %d:  ", OLI_Indent_Prefix, Get_Printed_Brace_Number(g, i));
  // The angle the proof takes, and beside it the angle typed where that is
  // another, as the drawing labels it.
  char taken[BRACE_ANGLE_TEXT_SIZE], typed[BRACE_ANGLE_TEXT_SIZE];
  if (Format_Typed_Brace_Angle(g, i, taken, typed, sizeof taken, 2))
    Write_OLI_Text(file, "Anschlusswinkel " OLI_THETA " = %s° (Eingabe %s°),  "_cp, taken, typed);
  else
    Write_OLI_Text(file, "Anschlusswinkel " OLI_THETA " = %.2lf°,  "_cp, m.angle);
  if (Is_Turned_Library_RHS(&m.profile, m.turned)) Write_OLI_Text(file, "um 90° gedrehtes "_cp);
  if (m.profile.type == PROFILE_FLAT)
    Write_OLI_Text(file, "%s", g->plateOrientation ? "quer angeschweißtes Blech,  "_cp
                                                   : "längs angeschweißtes Blech,  "_cp);
  Print_Profile(&m.profile, file, result_mode, detail, material_bits);
  if (g->chordKind == MEMBER_IH && m.stiffeners) {
    Indent(Indent_Step);
    Write_OLI_Text(file, "%sStegsteifen: Dicke %.1lf mm, Schweißnaht %.1lf mm\n"_cp,
                   OLI_Indent_Prefix, m.stiffenerThickness, m.stiffenerWeld);
    Indent(-Indent_Step);
  }
  if (no_weld) return;
  Print_Weld_Line(file, &m.weld, detail);
  Print_Brace_Weld_Angle_Note(file, &m.weld, g);
}

int Get_Echo_Material_Bits(const JointRecord* r) { return r->uniformGrade ? 0 : 7; }

// "name = 90.00°" of an angle as the proof takes it, and where it was
// given another, " (Eingabe 60.00°)" after it, as the drawing labels it.
static void Print_Angle_Taken(OLIFile* file, const char* name, double taken, double given) {
  if (std::fabs(taken - given) > 1e-9) {
    char a[BRACE_ANGLE_TEXT_SIZE], b[BRACE_ANGLE_TEXT_SIZE];
    Format_Angle_Pair(given, taken, a, b, sizeof a, 2);
    Write_OLI_Text(file, "%s = %s° (Eingabe %s°)"_cp, name, b, a);
  } else {
    Write_OLI_Text(file, "%s = %.2lf°"_cp, name, taken);
  }
}

// "Gurtlamelle:  ", "Seitenlamellen:  " or "Aussteifung:  " and the plate,
// one step indented.
static void Print_Plate_Line(OLIFile* file, const char* label, const PlateRecord* plate,
                             int flags, int detail, const char* suffix) {
  Indent(Indent_Step);
  Write_OLI_Text(file, "%s%s", OLI_Indent_Prefix, label);
  Print_Plate_Record(plate, file, flags, detail, suffix);
  Indent(-Indent_Step);
}

// A frame corner without its stiffening plate is butt-welded, whatever
// weld its input named (the common weld too): the line under its weld says
// so, so that a fillet weld entered is not taken for one checked as such.
static void Print_Frame_Corner_Weld_Reason(const JointRecord* r, OLIFile* file) {
  const JointGeometryRecord& g = r->geometry;
  if (g.jointType == JOINT_RE && !g.chordPlate)
    Write_OLI_Text(file, "%snicht ausgesteifter Rahmeneckknoten: die Naht wird als Stumpfnaht nachgewiesen\n",
                   OLI_Indent_Prefix);
}

static void Print_Frame_Corner_Geometry(JointRecord* r, OLIFile* file, int detail, int bits) {
  JointGeometryRecord& g = r->geometry;
  Write_OLI_Text(file, "%sgeschweißter Rahmeneckknoten\n"_cp, OLI_Indent_Prefix);
  Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
  Print_Angle_Taken(file, "Anschlusswinkel " OLI_THETA ""_cp, g.chordAngle, Get_Given_Chord_Angle(&g));
  Write_OLI_Text(file, ",  ");
  if (Is_Turned_Library_RHS(&g.chord, g.chordTurned)) Write_OLI_Text(file, "um 90° gedrehtes "_cp);
  Print_Profile(&g.chord, file, r->print.resultMode, detail, bits);
  if (g.chordPlate)
    Print_Plate_Line(file, "Aussteifung:  ", &g.chordPlateData, 0x40 | bits, detail, "p");
  if (!r->uniformWelds) {
    Print_Weld_Line(file, &g.chordWeld, detail);
    Print_Frame_Corner_Weld_Reason(r, file);
  }
}

static void Print_Joint_Geometry(JointRecord* r, OLIFile* file, int detail, int bits) {
  JointGeometryRecord& g = r->geometry;
  const int type = g.jointType;
  Write_OLI_Text(file, "%s%s-Knoten", OLI_Indent_Prefix, Get_Joint_Type_Print_Name(type));
  if (type == JOINT_KN || type == JOINT_KT) {
    if (!Is_Overlap_Gap(g.gap)) {
      Write_OLI_Text(file, " mit Spalt g = %.2lf mm", g.gap);
    } else {
      // overlappedBrace 0: brace 1 is overlapped by brace 2.
      const int overlapped = g.overlappedBrace ? 2 : 1, overlapping = 3 - overlapped;
      Write_OLI_Text(file, " mit Überlappung g = %.2lf mm, Strebe %d überlappt Strebe %d\n"_cp,
                     g.gap, overlapping, overlapped);
      Write_OLI_Text(file,
                     "%s  verborgener Rand der überlappten Strebe %d %sverschweißt "
                     "(" OLI_LAMBDA_BAR "╬\\ov,limit╬r = %.0lf%%)"_cp,
                     OLI_Indent_Prefix, overlapped, g.hiddenToeWelded ? "" : "nicht ",
                     g.hiddenToeWelded ? 80.0 : 60.0);
    }
  }
  Write_OLI_Text(file, "\n");
  Write_OLI_Text(file, "%sGurt:  ", OLI_Indent_Prefix);
  if (Is_Turned_Library_RHS(&g.chord, g.chordTurned)) Write_OLI_Text(file, "gedrehtes ");
  Print_Profile(&g.chord, file, r->print.resultMode, detail, bits);
  if (g.chordKind == MEMBER_RHS) {
    if (g.chordPlate)
      Print_Plate_Line(file, "Gurtlamelle:  ", &g.chordPlateData, 0x70 | bits, detail, "pg");
    if (g.sidePlates)
      Print_Plate_Line(file, "Seitenlamellen:  ", &g.sidePlateData, 0x50 | bits, detail, "ps");
    if (type == JOINT_TY && g.chordDistortionPrevented) {
      Indent(Indent_Step);
      Write_OLI_Text(file, "%sQuerschnittsverformung des Gurts durch geeignete Maßnahmen verhindert\n"_cp,
                     OLI_Indent_Prefix);
      Indent(-Indent_Step);
    }
  }
  for (int i = 0; i < g.braceCount && i < JOINT_BRACES; ++i)
    Print_Brace_Description(&g, i, file, r->print.resultMode, detail, bits, r->uniformWelds);
}

static void Print_Echo_Body(JointRecord* r, OLIFile* file) {
  const JointGeometryRecord& g = r->geometry;
  const int detail = r->print.inputParameters, bits = Get_Echo_Material_Bits(r);
  if (r->uniformGrade) {
    Write_OLI_Text(file, "%s╬HStahl\n"_cp, OLI_Indent_Prefix);
    Print_Steel_Parameters(&r->commonMaterial, file, 7, detail, "");
  }
  if (r->print.partialFactors) {
    Write_OLI_Text(file, "%s╬HMaterialsicherheitsbeiwert\n"_cp, OLI_Indent_Prefix);
    // Factors that follow an annex which could not be read are not known:
    // the line that says so stands in their place.
    if (r->factors.fromCode && Get_Active_NAD_Fault())
      Check_Active_Annex(file);
    else
      Print_Safety_Factors(&r->factors, file, 0x1006);
  }
  Write_OLI_Text(file, "%s╬HGeometrie\n"_cp, OLI_Indent_Prefix);
  if (g.jointType == JOINT_RE)
    Print_Frame_Corner_Geometry(r, file, detail, bits);
  else
    Print_Joint_Geometry(r, file, detail, bits);

  const bool reduction = g.userReduction && g.reductionFactor > 0.001;
  if (g.spatial || reduction) {
    Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
    if (g.spatial)
      Print_Angle_Taken(file, "räumlicher Anschluss mit " OLI_PHI ""_cp, Get_Taken_Spatial_Angle(&g),
                        Get_Given_Spatial_Angle(&g));
    if (g.spatial && reduction) Write_OLI_Text(file, ", ");
    if (reduction)
      Write_OLI_Text(file, "Traglast-Abminderungsfaktor " OLI_MU " = %.3lf"_cp, g.reductionFactor);
    Write_OLI_Text(file, "\n");
  }
  if (r->uniformWelds) {
    Write_OLI_Text(file, "%s╬HSchweißnähte\n"_cp, OLI_Indent_Prefix);
    Print_Weld_Description_Filtered(&r->weld, 0, 0, 0, file, detail, WELD_PRINT_NO_SIDES);
    if (g.jointType != JOINT_RE && g.braceCount > 0) Print_Brace_Weld_Angle_Note(file, &r->weld, &g);
    Print_Frame_Corner_Weld_Reason(r, file);
  }
  if (r->checkJoint || r->checkWelds || r->checkSections) {
    Write_OLI_Text(file, "%s╬HNachweise\n"_cp, OLI_Indent_Prefix);
    const bool corner = g.jointType == JOINT_RE;
    if (r->checkJoint) {
      if (corner)
        Write_OLI_Text(file, "%sNachweis des Rahmeneckknotens", OLI_Indent_Prefix);
      else
        Write_OLI_Text(file, "%sNachweis des Hohlprofilknotens (Gurtstab und Strebe%s)",
                       OLI_Indent_Prefix, g.braceCount > 1 ? "n" : "");
      if (Takes_CIDECT_Formulas(r)) Write_OLI_Text(file, " n. CIDECT-Handbuch");
      Write_OLI_Text(file, "\n");
    }
    if (r->checkWelds)
      Write_OLI_Text(file, "%sNachweis der Schweißnähte mit dem %sen Verfahren\n"_cp,
                     OLI_Indent_Prefix, r->weldMethod == 1 ? "vereinfacht" : "richtungsbezogen");
    if (r->checkSections)
      Write_OLI_Text(file, "%s%slastischer Spannungsnachweis %s\n", OLI_Indent_Prefix,
                     r->sectionMethod ? "p" : "e",
                     corner ? "des Anschlussprofils" : "der Anschlussprofile");
  }
  Print_Load_Table(r, file);
}

int Print_Joint_Input_Echo(JointRecord* r, OLIFile* file, int* heading_level, int* plot_result) {
  if (plot_result) *plot_result = 0;
  if (!r || !file) return 0;
  const bool echo = r->print.designValues != 0;
  if (echo) {
    const int next = Print_Proof_Heading(file, 1, 0, "Eingabeprotokoll");
    if (heading_level) *heading_level = next;
    Add_OLI_Space_Before(0.3);
  }
  if (r->print.graphic) {
    End_OLI_Text(file);
    const int plot = Plot_Joint_Drawing(r, file, plot_result != nullptr, r->print.scale);
    if (plot_result) *plot_result = plot;
  }
  if (!echo) return 0;
  Print_Echo_Body(r, file);
  return 1;
}

void Print_Joint_Hints(const JointRecord* r, OLIFile* file) {
  if (!r || !file) return;
  const JointGeometryRecord& g = r->geometry;
  const int type = g.jointType;
  const bool k_joint = type == JOINT_KN || type == JOINT_KT;
  const LoadCaseRow* first = r->loadCount > 0 ? r->loads : nullptr;
  const bool braced_moments =
      first && (std::fabs(first->Mip1) > 0.001 || std::fabs(first->Vip1) > 0.001 ||
                std::fabs(first->Mop1) > 0.001 || std::fabs(first->Vop1) > 0.001);
  const bool lines[] = {
      true,
      k_joint || type == JOINT_DY || type == JOINT_DK,
      k_joint && r->noEccentricityMoment,
      type == JOINT_KT && !g.spatial,
      g.spatial && (type == JOINT_TY || type == JOINT_X) && (braced_moments || Has_Brace_Moments_Taken(&g)),
      !r->checkJoint,
      r->checkJoint && r->validityNotChecked,
      type == JOINT_KN && Is_Overlap_Gap(g.gap),
      !r->checkWelds,
      r->checkWelds && !r->checkWeldThickness,
      !r->checkSections,
      Module_File_Context.position_text_missing,
  };
  int count = 0;
  for (bool on : lines) count += on;
  Reserve_OLI_Lines(file, 3);  // the space, the heading and its first line on one page
  Add_OLI_Space_Before(0.3);
  Write_OLI_Text(file, "%s╬_Hinweis%s\n"_cp, OLI_Indent_Prefix, count > 1 ? "e" : "");
  const char* s = OLI_Indent_Prefix;
  Write_OLI_Text(file, "%sGleichgewicht wird nicht kontrolliert.\n", s);
  if (lines[1])
    Write_OLI_Text(file, "%sDie Streben sind gelenkig an den Gurt angeschlossen (keine Biegemomente).\n", s);
  if (lines[2])
    Write_OLI_Text(file, "%sDie Exzentrizitätsmomente werden nicht berücksichtigt  %s\n"_cp, s,
                   Get_Advice_Marker());
  if (lines[3])
    Write_OLI_Text(file,
                   "%sVoraussetzung: Strebenachse 3 geht durch den Schnittpunkt der Strebenachsen 1 und 2.\n",
                   s);
  if (lines[4])
    Write_OLI_Text(file,
                   "%sBei räumlichen Knoten werden keine Biegemomente durch die Streben übertragen.\n"_cp,
                   s);
  if (lines[5])
    Write_OLI_Text(file, "%sDer Hohlprofilknoten wird nicht nachgewiesen  %s\n", s,
                   Get_Failed_Marker());
  if (lines[6])
    Print_Advice_Line(file,
                      "Der Gültigkeitsbereich der Tragfähigkeitstabellen wird nicht überprüft, "
                      "ggf. sind weitere Versagensformen zu untersuchen"_cp);
  if (lines[7])
    Write_OLI_Text(file,
                   "%sDie Verbindung zwischen Streben und Gurtstab wird nicht auf Abscherung geprüft.\n"_cp,
                   s);
  if (lines[8])
    Write_OLI_Text(file, "%sDie Schweißnähte werden nicht nachgewiesen %s\n"_cp, s,
                   Get_Failed_Marker());
  if (lines[9])
    Write_OLI_Text(file, "%sNachweis der Schweißnähte: Die Nahtdicke wird nicht überprüft.\n"_cp, s);
  if (lines[10])
    Write_OLI_Text(file, "%sDie Querschnitte werden nicht nachgewiesen %s\n", s, Get_Failed_Marker());
  if (lines[11])
    Write_OLI_Text(file, "%sKein Positionstext vorhanden: Positionsnummer und Titel fehlen  %s\n", s,
                   Get_Advice_Marker());
}
