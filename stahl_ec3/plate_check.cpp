// Plate check record: input check, resistances in tension, compression and
// shear with their lines, defaults, copy, file block and print.
#include "stahl_ec3/plate_check.h"

#include <climits>
#include <cstdio>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/textfile.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/ec3param_print.h"

enum { PLATE_CHECK_VERSION = 4, MESSAGE_SIZE = 100 };

static const double Indent_Step = 0.3;  // cm
static const double Kilo = 0.001;
static const double mm2_to_cm2 = 0.01;
static const double Tiny = 0.001;

static const char* const Class_Texts[4] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität"_cp,
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität"_cp,
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze"_cp,
    "örtliches Beulen vor Erreichen der Streckgrenze"_cp,
};

void Init_Plate_Check_Record(PlateCheckRecord* r) {
  if (!r) return;
  *r = PlateCheckRecord{};
  r->fromCode = 1;
  Init_Material_Record(&r->plateMaterial);
}

void Reset_Plate_Check_Results(PlateCheckRecord* r) {
  if (r) r->tensionResistance = r->compressionResistance = r->shearResistance = 0.0;
}

void Reload_Plate_Check_Factors(PlateCheckRecord* r) {
  if (!r || !r->fromCode) return;
  double annex[NAD_SAFETY_FACTOR_COUNT];
  Get_NAD_Safety_Factors(SAFETY_FACTORS_FROM_EC3, annex);
  r->gammaM0 = annex[0];
  r->gammaM2 = annex[2];
}

void Set_Default_Plate_Check_Record(PlateCheckRecord* r) {
  if (!r) return;
  Init_Plate_Check_Record(r);
  Reset_Material_Record(&r->plateMaterial);
  r->checkTension = r->checkShear = 1;
  r->plateThickness = 8.0;
  r->plateWidth = 280.0;
  r->plateLength = 560.0;
  r->netWidth = 236.0;
  r->sectionClass = 1;
  Reload_Plate_Check_Factors(r);
}

void Copy_Plate_Check_Record(const PlateCheckRecord* s, PlateCheckRecord* t) {
  if (!t) return;
  Init_Plate_Check_Record(t);
  if (!s) return;
  *t = *s;
  Reset_Plate_Check_Results(t);
}

/* ---- input check ---- */

static void Refuse(OLIFile* f, int messageBoxes, const char* line, const char* box, int value) {
  if (f) Write_OLI_Text(f, line, OLI_Indent_Prefix, value);
  if (messageBoxes) {
    char text[MESSAGE_SIZE];
    std::snprintf(text, sizeof text, box, value);
    PrintMessage(text);
  }
}

int Check_Plate_Check_Record(PlateCheckRecord* r, OLIFile* f, int, int messageBoxes) {
  if (!r) return 1;
  int invalid = 0;
  if (!(r->plateThickness >= 0.01) || !(r->plateWidth >= 0.01)) invalid = 1;
  if (r->plateLength < 0.01) r->plateLength = 2.0 * r->plateWidth;
  if (r->checkCompression && (r->sectionClass < 1 || r->sectionClass > 4)) {
    Refuse(f, messageBoxes, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, "Querschnittsklasse %d nicht zulässig!"_cp,
           r->sectionClass);
    invalid = 1;
  }
  if (r->checkTension && r->netWidth > r->plateWidth + 0.01) {
    if (f) Write_OLI_Text(f, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", OLI_Indent_Prefix);
    if (messageBoxes) PrintMessage("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    invalid = 1;
  }
  if (Update_Material_Record(&r->plateMaterial, r->plateThickness, f, messageBoxes, "")) invalid = 1;
  return invalid;
}

/* ---- resistances ---- */

// The heading of one part of the check; returns the indent to go back to.
static double Open_Part(OLIFile* f, int detail, const char* title) {
  const double indent = Get_OLI_Para_Indent();
  if (!f || detail < 1) return indent;
  if (detail == 1)
    Write_OLI_Text(f, "%s%s:\n", OLI_Indent_Prefix, title);
  else
    Write_OLI_Text(f, "%s╬H%s\n"_cp, OLI_Indent_Prefix, title);
  Set_OLI_Para_Indent(indent + Indent_Step);
  return indent;
}

int Refuse_Non_Positive_Resistance(OLIFile* f, double R) {
  if (R < -Tiny) {
    if (f) Write_OLI_Text(f, "%s╬HWiderstand < 0 %s\n"_cp, OLI_Indent_Prefix, Get_Failed_Marker());
    return 1;
  }
  if (R < Tiny) {
    if (f) Write_OLI_Text(f, "%s╬HWiderstand = 0 %s\n"_cp, OLI_Indent_Prefix, Get_Advice_Marker());
    return 1;
  }
  return 0;
}

// N_c,Rd = A·f_y/γM0 with A = b·t, or b_eff·t in class 4.
static double Compression_Resistance(const PlateCheckRecord* r, OLIFile* f, int detail) {
  const double t = r->plateThickness, fy = r->plateMaterial.fy, gM0 = r->gammaM0;
  const char* dot = OLI_Mult_Dot;
  const bool headed = f && detail >= 1;
  const int cls = r->sectionClass;
  if (f && detail == 0) Write_OLI_Text(f, "%sDrucktragfähigkeit "_cp, OLI_Indent_Prefix);
  const bool effective = cls == 4;
  if (effective && !(r->effectiveWidth > 0.01)) {
    if (headed)
      Write_OLI_Text(f, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"_cp, OLI_Indent_Prefix, cls);
    else if (f)
      Write_OLI_Text(f, "für Querschnittsklasse %d nicht ermittelbar\n"_cp, cls);
    return 0.0;
  }
  const double width = effective ? r->effectiveWidth : r->plateWidth;
  const double N = gM0 > 0.01 ? width * t * fy / gM0 : 0.0;
  if (!f) return N;
  if (headed) Write_OLI_Text(f, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d: "_cp, OLI_Indent_Prefix, cls);
  if (effective)
    Write_OLI_Text(f, "N╬\\c,Rd╬r = (A╬\\eff╬r%sf╬\\y╬r) / " OLI_GAMMA "╬\\M0╬r = %.2lf kN"_cp, dot, N * Kilo);
  else
    Write_OLI_Text(f, "N╬\\c,Rd╬r = (A%sf╬\\y╬r) / " OLI_GAMMA "╬\\M0╬r = %.2lf kN"_cp, dot, N * Kilo);
  if (headed) {
    if (effective)
      Write_OLI_Text(f, "  mit A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²"_cp, dot, width * t * mm2_to_cm2);
    else
      Write_OLI_Text(f, "  mit A = b%st = %.2lf cm²"_cp, dot, width * t * mm2_to_cm2);
  }
  Write_OLI_Text(f, "\n");
  return N;
}

int Calc_Plate_Resistances(PlateCheckRecord* r, OLIFile* f, int detail) {
  if (!r) return 1;
  Reset_Plate_Check_Results(r);
  const MaterialRecord& m = r->plateMaterial;
  const double t = r->plateThickness, b = r->plateWidth;
  int result = 0;
  if (r->checkTension) {
    const double indent = Open_Part(f, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp);
    r->tensionResistance =
        Calc_Plate_Tension_Resistance(m.fy, m.fu, t, b, r->netWidth, r->gammaM0, r->gammaM2, f, detail);
    result |= Refuse_Non_Positive_Resistance(f, r->tensionResistance);
    Set_OLI_Para_Indent(indent);
  }
  if (r->checkCompression) {
    const double indent = Open_Part(f, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung"_cp);
    r->compressionResistance = Compression_Resistance(r, f, detail);
    result |= Refuse_Non_Positive_Resistance(f, r->compressionResistance);
    Set_OLI_Para_Indent(indent);
  }
  if (r->checkShear) {
    const double indent = Open_Part(f, detail, "Tragfähigkeit eines Blechs mit Schubbeanspruchung"_cp);
    r->shearResistance =
        Calc_Plate_Shear_Resistance(m.fy, m.fu, t, b, r->netWidth, r->gammaM0, r->gammaM2, f, detail, "b");
    result |= Refuse_Non_Positive_Resistance(f, r->shearResistance);
    Set_OLI_Para_Indent(indent);
  }
  return result;
}

/* ---- file block ---- */

int Write_Plate_Check_Record(FILE* file, const PlateCheckRecord* r) {
  if (!file || !r) return 1;
  if (std::fprintf(file, " %d\n", PLATE_CHECK_VERSION) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d\n", r->checkTension, r->checkCompression, r->checkShear, r->sectionClass) < 0)
    return 1;
  if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->netWidth, r->plateWidth, r->plateThickness, 0.0, r->gammaM0,
                   r->gammaM2) < 0)
    return 1;
  if (Write_Material_Record(file, &r->plateMaterial)) return 1;
  return std::fprintf(file, " %d %lf\n", r->fromCode, r->effectiveWidth) < 0 ? 1 : 0;
}

// The switches within their lists, the sizes within 0 ... the size bound,
// the partial factors within theirs, every number taken as the writer's
// "%lf" writes it back: anything else is damage (a "%d" of 4294967300 =
// 2^32 + 4 was the class 4).
int Read_Plate_Check_Record(FILE* file, PlateCheckRecord* r) {
  if (!file || !r) return 1;
  int version;
  if (!Read_Int_Within(file, &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, PLATE_CHECK_VERSION, 0)) return 1;
  if (version >= 1) {
    double dropped;
    if (!Read_Ints_Within(file, {&r->checkTension, &r->checkCompression, &r->checkShear}, 0, 1) ||
        !Read_Int_Within(file, &r->sectionClass, 1, 4))
      return 1;
    if (!Read_Doubles_Within(file, {&r->netWidth, &r->plateWidth, &r->plateThickness, &dropped}, 0.0, SIZE_LIMIT) ||
        !Read_Double_Within(file, &r->gammaM0, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT))
      return 1;
    if (version >= 2 && !Read_Double_Within(file, &r->gammaM2, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT)) return 1;
    if (Read_Material_Record(file, &r->plateMaterial)) return 1;
    if (version >= 3 && !Read_Int_Within(file, &r->fromCode, 0, 1)) return 1;
    if (version >= 4 && !Read_Double_Within(file, &r->effectiveWidth, 0.0, SIZE_LIMIT)) return 1;
  }
  Check_Plate_Check_Record(r, nullptr, 0, 0);  // completes the length and the strengths
  return 0;
}

/* ---- print ---- */

void Print_Plate_Check_Record(const PlateCheckRecord* r, OLIFile* f, int detail) {
  if (!r || !f) return;
  const bool tension = r->checkTension, compression = r->checkCompression, shear = r->checkShear;
  Write_OLI_Text(f, "%sBlechdicke t = %.1lf mm", OLI_Indent_Prefix, r->plateThickness);
  if (tension || compression) {
    Write_OLI_Text(f, ",  Blechbreite b = %.1lf mm", r->plateWidth);
    if (tension) Write_OLI_Text(f, ",  Netto-Breite b╬\\net╬r = %.1lf mm"_cp, r->netWidth);
    if (compression && r->sectionClass == 4)
      Write_OLI_Text(f, ",  wirksame Breite b╬\\eff╬r = %.1lf mm"_cp, r->effectiveWidth);
  } else if (shear) {
    Write_OLI_Text(f, ",  Blechhöhe h = %.1lf mm"_cp, r->plateWidth);
    Write_OLI_Text(f, ",  Blechhöhe unter Lochabzug h╬\\net╬r = %.1lf mm"_cp, r->netWidth);
  }
  Write_OLI_Text(f, "\n");
  if (compression) {
    const int cls = r->sectionClass;
    Write_OLI_Text(f, "%sQuerschnittsklasse %d ╬S(%s)\n"_cp, OLI_Indent_Prefix, cls,
                   cls >= 1 && cls <= 4 ? Class_Texts[cls - 1] : "");
  }
  Print_Material_Record(&r->plateMaterial, f, 0, detail, "");
  if (tension || shear)
    Write_OLI_Text(f, "%sMaterialsicherheitsbeiwerte:  " OLI_GAMMA "╬\\M0╬r = %.2lf,  " OLI_GAMMA "╬\\M2╬r = %.2lf"_cp,
                   OLI_Indent_Prefix, r->gammaM0, r->gammaM2);
  else
    Write_OLI_Text(f, "%sMaterialsicherheitsbeiwert:  " OLI_GAMMA "╬\\M0╬r = %.2lf"_cp, OLI_Indent_Prefix, r->gammaM0);
  Write_OLI_Text(f, "%s\n", r->fromCode ? "  (genormt)" : "  (benutzerdefiniert)");
}
