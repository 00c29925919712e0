// Module material record (keeps the module's grade table and the rotating
// grade-name buffers).
#include "stahl_ec3/ec3param_material.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "zarnextr/alguete.h"
#include "zarnextr/stguete.h"

enum { MATERIAL_VERSION = 3, NAME_BUFFERS = 10, NAME_BUFFER_SIZE = 20, MESSAGE_SIZE = 300 };

static const double Steel_E = 210000.0;
static const double Alu_E = 70000.0;
static const double Steel_alphaT = 1.2;
static const double Alu_alphaT = 2.3;
static const double Poisson = 0.3;
static const double G_Factor = 0.3846153846153846;  // 1 / (2 (1 + nu))
static const double Inverse_Sqrt_3 = 0.5773502691896258;
static const double Thickness_Limit = 80.0;
static const double Compare_Tolerance = 0.01;
// Product standards give strengths for t <= 40 mm and t <= 80 mm: a part
// even slightly thicker takes the lower values.  The tolerance only absorbs
// rounding of computed thicknesses.
static const double Range_Tolerance = 1e-6;

static int Up_To_40(double t) { return t <= 40.0 + Range_Tolerance; }
static int Up_To_80(double t) { return t <= 80.0 + Range_Tolerance; }

struct MaterialGradeRow {
  const char* name;
  double fy40, fu40, fy80, fu80, betaW;
};

static const MaterialGradeRow MaterialGradeTable[MATERIAL_GRADE_COUNT] = {
    {"S235", 235, 360, 215, 360, 0.8},          {"S275", 275, 430, 255, 410, 0.85},
    {"S355", 355, 490, 335, 470, 0.9},          {"S450", 440, 550, 410, 550, 1.0},
    {"S275 N/NL", 275, 390, 255, 370, 0.85},    {"S355 N/NL", 355, 490, 335, 470, 0.9},
    {"S420 N/NL", 420, 520, 390, 520, 1.0},     {"S460 N/NL", 460, 540, 430, 540, 1.0},
    {"S275 M/ML", 275, 370, 255, 360, 0.85},    {"S355 M/ML", 355, 470, 335, 450, 0.9},
    {"S420 M/ML", 420, 520, 390, 500, 1.0},     {"S460 M/ML", 460, 540, 430, 530, 1.0},
    {"S235 W", 235, 360, 215, 340, 0.8},        {"S355 W", 355, 490, 335, 490, 0.9},
    {"S460 Q/QL/QL1", 460, 570, 440, 550, 1.0}, {"S235 H", 235, 360, 215, 340, 0.8},
    {"S275 H", 275, 430, 255, 410, 0.85},       {"S355 H", 355, 510, 335, 490, 0.9},
    {"S275 NH/NLH", 275, 390, 255, 370, 0.85},  {"S355 NH/NLH", 355, 490, 335, 470, 0.9},
    {"S420 NH/NLH", 420, 540, 390, 520, 1.0},   {"S460 NH/NLH", 460, 560, 430, 550, 1.0},
    {"S275 MH/MLH", 275, 360, 0, 0, 0.85},      {"S355 MH/MLH", 355, 470, 0, 0, 0.9},
    {"S420 MH/MLH", 420, 500, 0, 0, 1.0},       {"S460 MH/MLH", 460, 530, 0, 0, 1.0},
    {"1.4301", 210, 520, 0, 0, 1.0},            {"1.4401", 220, 520, 0, 0, 1.0},
    {"1.4571", 200, 500, 0, 0, 1.0},            {"1.4003", 240, 450, 0, 0, 1.0},
    {"1.4462", 450, 650, 0, 0, 1.0},            {"S500 Q/QL/QL1", 500, 580, 450, 580, 0.9},
    {"S550 Q/QL/QL1", 550, 600, 500, 600, 0.95}, {"S620 Q/QL/QL1", 620, 700, 560, 660, 1.05},
    {"S690 Q/QL/QL1", 690, 770, 630, 710, 1.1}, {"S315 MC", 315, 390, 315, 390, 0},
    {"S350 MC", 355, 430, 355, 430, 0},         {"S420 MC", 420, 480, 420, 480, 0},
    {"S460 MC", 460, 520, 460, 520, 0},         {"S500 MC", 500, 550, 500, 550, 0.9},
    {"S550 MC", 550, 600, 550, 600, 0.95},      {"S600 MC", 600, 650, 600, 650, 1.05},
    {"S650 MC", 650, 700, 630, 700, 1.1},       {"S700 MC", 700, 750, 680, 750, 1.1},
    {"S260 NC", 315, 370, 260, 370, 0},         {"S315 NC", 355, 430, 315, 430, 0},
    {"S355 NC", 420, 470, 355, 470, 0},         {"S420 NC", 460, 530, 420, 530, 0},
};

/* ---- grade mappings and families ---- */

static int In_Set(int grade, std::initializer_list<int> set) {
  for (int g : set)
    if (g == grade) return 1;
  return 0;
}

int Map_Material_Grade_to_Catalogue_Index(int grade) {
  static const int Rows[MATERIAL_EDITOR_GRADES] = {5, 6,  7,  32, 8, 10, 33, 12, 9, 11, 34, 13, 5,
                                                   7, 12, 5,  6,  7, 6,  7,  33, 12, 6, 7,  33, 12};
  return grade >= 0 && grade < MATERIAL_EDITOR_GRADES ? Rows[grade] : -1;
}

int Map_Catalogue_Index_to_Material_Grade(int row) {
  static const int Pairs[][2] = {{5, 0},  {6, 1},  {7, 2},   {8, 4},   {9, 8},   {10, 5},
                                 {11, 9}, {12, 7}, {13, 11}, {32, 3},  {33, 6},  {34, 10}};
  for (const auto& p : Pairs)
    if (p[0] == row) return p[1];
  return -1;
}

int Is_S235_Grade(int g) { return In_Set(g, {0, 12, 15}); }
int Is_S275_Grade(int g) { return In_Set(g, {1, 4, 16, 18, 22}); }
int Is_S355_Grade(int g) { return In_Set(g, {2, 5, 9, 13, 17, 19, 23}); }
int Is_S420_Grade(int g) { return In_Set(g, {6, 10, 20, 24}); }
int Is_S460_Grade(int g) { return In_Set(g, {7, 11, 14, 21, 25}); }
int Is_Weathering_Grade(int g) { return In_Set(g, {12, 13}); }
int Is_Grade_Group_1(int g) { return In_Set(g, {31, 35}); }
int Is_Grade_Group_2(int g) { return In_Set(g, {32, 36}); }
int Is_Grade_Group_3(int g) { return In_Set(g, {33, 37}); }
int Is_Grade_Group_4(int g) { return In_Set(g, {34, 38, 39}); }

const char* Get_Material_Grade_Name(int nameSwitch, int grade) {
  static char buffers[NAME_BUFFERS][NAME_BUFFER_SIZE];
  static int next = 0;
  char* text = buffers[next];
  next = (next + 1) % NAME_BUFFERS;
  text[0] = '\0';
  if (nameSwitch == 0 && grade >= 0 && grade < MATERIAL_GRADE_COUNT)
    Copy_String_Bounded(text, MaterialGradeTable[grade].name, NAME_BUFFER_SIZE);
  return text;
}

/* ---- init, update, reset ---- */

static void Set_Steel_Defaults(MaterialRecord* m) {
  m->betaW = 0.8;
  m->E = Steel_E;
  m->alphaT = Steel_alphaT;
  m->nu = Poisson;
  m->G = Steel_E * G_Factor;
}

int Init_Material_Record(MaterialRecord* m) {
  if (!m) return 0;
  *m = MaterialRecord{};
  Pad_String(m->label, MATERIAL_LABEL_LENGTH + 1);
  Set_Steel_Defaults(m);
  return 0;
}

// One implausible value: a print-list line with the red marker, and a
// message box when asked for.
static void Report(OLIFile* pl, int box, const char* prefix, const char* listFormat,
                   const char* boxFormat, double value, double limit) {
  if (pl)
    Write_OLI_Text(pl, listFormat, OLI_Indent_Prefix, prefix, value, limit, Get_Not_OK_Marker());
  if (box) {
    char text[MESSAGE_SIZE];
    std::snprintf(text, sizeof text, boxFormat, prefix, value, limit);
    PrintMessage(text);
  }
}

// The row 0..25 whose fy column for t is nearest to fy; the lower row wins
// a tie.
static int Nearest_Grade_Row(double fy, double t) {
  int best = 0;
  double bestDistance = HUGE_VAL;
  for (int row = 0; row < MATERIAL_EDITOR_GRADES; ++row) {
    const MaterialGradeRow& r = MaterialGradeTable[row];
    const double distance = std::fabs((Up_To_40(t) ? r.fy40 : r.fy80) - fy);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = row;
    }
  }
  return best;
}

// Values typed by the user; 1 when implausible.  A value that is not a
// number is refused like one out of range.
static int Update_User_Values(MaterialRecord* m, double t, OLIFile* pl, int box, const char* prefix) {
  int invalid = 0;
  if (m->kind == MATERIAL_KIND_ALUMINIUM) {
    m->fy = m->fy40;
    m->fu = m->fu40;
    if (!(m->fy >= 1)) {
      Report(pl, box, prefix,
             "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
             "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, m->fy, 1.0);
      invalid = 1;
    } else if (m->fu < m->fy - 1 || std::isnan(m->fu)) {
      Report(pl, box, prefix,
             "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
             "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, m->fu, m->fy);
      invalid = 1;
    } else if (m->fu < m->fy) {
      m->fu = m->fy;
    }
    m->refGrade = 0;
  } else {
    if (m->grade <= 25) {
      const int low = Up_To_40(t);
      m->fy = low ? m->fy40 : m->fy80;
      m->fu = low ? m->fu40 : m->fu80;
    }
    if (!(m->fy >= 1)) {
      Report(pl, box, prefix, "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
             "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, m->fy, 1.0);
      invalid = 1;
    }
    if (m->fy - 0.001 > m->fu || std::isnan(m->fu)) {
      Report(pl, box, prefix,
             "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
             "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, m->fu, m->fy);
      invalid = 1;
    } else if (m->fu < m->fy) {
      m->fu = m->fy;
    }
    if (m->grade <= 25) m->refGrade = Nearest_Grade_Row(m->fy, t);
  }
  if (!(m->E >= 1)) {
    Report(pl, box, prefix, "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
           "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, m->E, 1.0);
    invalid = 1;
  }
  return invalid;
}

// Kind 0: the module's grade table.
static int Update_From_Grade_Table(MaterialRecord* m, double t) {
  const NadEC3Block* ec3 = Get_NAD_EC3_Block();
  int invalid = 0;
  if (m->grade < 0) {
    m->grade = 0;
    invalid = 1;
  }
  if (m->grade < MATERIAL_GRADE_COUNT) {
    const MaterialGradeRow& r = MaterialGradeTable[m->grade];
    const int low = Up_To_40(t);
    m->fy = low ? r.fy40 : r.fy80;
    m->fu = low ? r.fu40 : r.fu80;
    m->fy40 = r.fy40;
    m->fu40 = r.fu40;
    m->fy80 = m->fyOver80 = r.fy80;
    m->fu80 = m->fuOver80 = r.fu80;
    m->betaW = r.betaW;
    m->E = Steel_E;
  }
  m->alphaT = Steel_alphaT;
  if (ec3 && ec3->naVariant != 0) {  // German national rules
    if (Is_S420_Grade(m->grade)) m->betaW = 0.88;
    if (Is_S460_Grade(m->grade)) m->betaW = 0.85;
  }
  m->refGrade = m->grade;
  return invalid;
}

// Kind 1: the steel grade catalogue through the grade table's mapping, in
// the DIN 18800 value set.
static int Update_From_Catalogue(MaterialRecord* m, double t) {
  int invalid = 0;
  if (m->grade < 0) {
    m->grade = 0;
    invalid = 1;
  }
  if (m->grade == 3 || m->grade == 7 || m->grade == 11) --m->grade;
  if (m->grade <= 10) {
    const SteelGradeId row = Map_Material_Grade_to_Catalogue_Index(m->grade);
    const SteelGradeRecord* r = Get_Steel_Grade_Record(row);
    m->fy = Get_Steel_Grade_fy(row, t);
    m->fu = m->fu40 = m->fu80 = m->fuOver80 = r->fu;
    m->fy40 = Get_Steel_Grade_fy(row, 1.0);
    m->fy80 = Get_Steel_Grade_fy(row, 41.0);
    m->fyOver80 = Get_Steel_Grade_fy(row, 81.0);
    m->betaW = r->betaW;
  }
  m->E = Steel_E;
  m->alphaT = Steel_alphaT;
  m->refGrade = m->grade;
  return invalid;
}

// Kind 2: the aluminium alloy catalogue.
static void Update_From_Alloy(MaterialRecord* m) {
  m->fy = m->fy40 = m->fy80 = m->fyOver80 = Get_Alu_Alloy_f0(m->grade);
  m->fu = m->fu40 = m->fu80 = m->fuOver80 = Get_Alu_Alloy_fu(m->grade);
  m->bucklingClass = Is_Alu_Buckling_Class_B(m->grade) ? 1 : 0;
  m->alphaT = Alu_alphaT;
  m->E = Alu_E;
  m->refGrade = m->grade;
}

int Update_Material_Record(MaterialRecord* m, double t, OLIFile* pl, int box, const char* prefix) {
  if (!m) return 0;
  if (!prefix) prefix = "";
  if (t > Thickness_Limit) t = Thickness_Limit;
  const int known = m->kind == MATERIAL_KIND_GRADE_TABLE || m->kind == MATERIAL_KIND_CATALOGUE ||
                    m->kind == MATERIAL_KIND_ALUMINIUM;
  int invalid = 0;
  if (m->userDefined == 1) {
    invalid = Update_User_Values(m, t, pl, box, prefix);
  } else if (m->kind == MATERIAL_KIND_GRADE_TABLE) {
    invalid = Update_From_Grade_Table(m, t);
  } else if (m->kind == MATERIAL_KIND_CATALOGUE) {
    invalid = Update_From_Catalogue(m, t);
  } else if (m->kind == MATERIAL_KIND_ALUMINIUM) {
    Update_From_Alloy(m);
  } else {
    m->refGrade = m->grade;
  }
  if (known) {
    m->nu = Poisson;
    m->G = m->E * G_Factor;
  }
  Pad_String(m->label, MATERIAL_LABEL_LENGTH + 1);
  return invalid;
}

int Reset_Material_Record(MaterialRecord* m) {
  if (!m) return 0;
  Init_Material_Record(m);
  m->grade = 0;
  return Update_Material_Record(m, 0.0, nullptr, 0, "");
}

/* ---- copy and compare ---- */

void Copy_Material_Record(const MaterialRecord* from, MaterialRecord* to) {
  if (!to) return;
  Init_Material_Record(to);
  if (from) *to = *from;
}

void Copy_Material_Record_for_Thickness(const MaterialRecord* from, MaterialRecord* to, double t) {
  Copy_Material_Record(from, to);
  if (!from || !to) return;
  if (Up_To_40(t)) {
    to->fy = to->fy40;
    to->fu = to->fu40;
  } else if (Up_To_80(t)) {
    to->fy = to->fy80;
    to->fu = to->fu80;
  } else {
    to->fy = to->fyOver80;
    to->fu = to->fuOver80;
  }
}

static int Differ(double a, double b) { return !(std::fabs(a - b) <= Compare_Tolerance); }

int Compare_Material_Records(const MaterialRecord* a, const MaterialRecord* b) {
  if (!a || !b) return 0;
  if (a->grade != b->grade || a->userDefined != b->userDefined ||
      a->bucklingClass != b->bucklingClass || a->kind != b->kind)
    return 0;
  if (a->userDefined) {
    for (double MaterialRecord::*v : {&MaterialRecord::fy40, &MaterialRecord::fu40, &MaterialRecord::fy80,
                                      &MaterialRecord::fu80, &MaterialRecord::fyOver80,
                                      &MaterialRecord::fuOver80, &MaterialRecord::E, &MaterialRecord::betaW})
      if (Differ(a->*v, b->*v)) return 0;
  }
  for (double MaterialRecord::*v : {&MaterialRecord::fy, &MaterialRecord::fu, &MaterialRecord::nu,
                                    &MaterialRecord::G, &MaterialRecord::alphaT})
    if (Differ(a->*v, b->*v)) return 0;
  return 1;
}

/* ---- file block ---- */

int Write_Material_Record(FILE* file, const MaterialRecord* m) {
  if (!file || !m) return 1;
  char label[MATERIAL_LABEL_SIZE];
  Copy_String_Bounded(label, m->label, sizeof label);
  Blank_To_Tilde(label);
  int failed = std::fprintf(file, " %d\n", MATERIAL_VERSION) < 0;
  failed |= std::fprintf(file, " %d %d %lf %lf %lf", m->grade, m->userDefined, 0.0, 0.0, m->betaW) < 0;
  failed |= std::fprintf(file, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alphaT) < 0;
  failed |= std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", m->fy40, m->fu40, m->fy80, m->fu80,
                         m->fyOver80, m->fuOver80) < 0;
  failed |= std::fprintf(file, " %s\n", label) < 0;
  failed |= std::fprintf(file, " %d\n", m->bucklingClass) < 0;
  return failed ? 1 : 0;
}

// A label token in the encoding of the file.  One of more letters than the
// designation's 25 (blanks after it aside) is refused: cut to them, the
// file saved of it would hold another designation than the one read.
static int Read_Label(FILE* file, char* label) {
  return Read_Padded_Word(file, label, MATERIAL_LABEL_LENGTH) == TEXT_READ;
}

// Whether grade names a row of the table that the record's kind takes its
// values from: kind 0 the grade table, kind 1 the rows that map into the
// grade catalogue, kind 2 the alloy catalogue with its default row.
static int Is_Known_Grade(int kind, int grade) {
  switch (kind) {
    case MATERIAL_KIND_GRADE_TABLE: return grade >= 0 && grade < MATERIAL_GRADE_COUNT;
    case MATERIAL_KIND_CATALOGUE: return grade >= 0 && grade <= 11;
    case MATERIAL_KIND_ALUMINIUM: return grade >= 0 && grade <= ALU_ALLOY_ROW_COUNT;
    default: return 1;
  }
}

int Read_Material_Record(FILE* file, MaterialRecord* m) {
  if (!file || !m) return 1;
  int version;
  if (!Read_Int_Field(file, "Version", &version, INT_MIN, INT_MAX)) return 1;
  if (!Check_Data_Version(version, MATERIAL_VERSION, 0)) return 1;
  // A grade of the table of the record's kind and the switch 0 or 1, as
  // the grade editor sets them; every number finite; strengths, moduli and
  // the expansion from 0 to their bounds (the editor takes no negative
  // value); betaW from 0 to 2 (the editor takes up to 1, the grade table's
  // rows go to 1.1), nu as a material has it.
  double reserved1, reserved2;
  if (!Read_Int_Field(file, "grade", &m->grade, INT_MIN, INT_MAX) || !Is_Known_Grade(m->kind, m->grade) ||
      !Read_Int_Field(file, "userDefined", &m->userDefined, 0, 1) ||
      !Read_Double_Field(file, "reserviert", &reserved1, 0.0, STRENGTH_LIMIT) ||
      !Read_Double_Field(file, "reserviert", &reserved2, 0.0, STRENGTH_LIMIT) ||
      !Read_Double_Field(file, "betaW", &m->betaW, 0.0, 2.0))
    return 1;
  if (!Read_Double_Field(file, "E", &m->E, 0.0, MODULUS_LIMIT) || !Read_Double_Field(file, "nu", &m->nu, 0.0, 0.5) ||
      !Read_Double_Field(file, "G", &m->G, 0.0, MODULUS_LIMIT) ||
      !Read_Double_Field(file, "alphaT", &m->alphaT, 0.0, EXPANSION_LIMIT))
    return 1;
  if (version >= 1) {
    static const char* const names[] = {"fy40", "fu40", "fy80", "fu80", "fyOver80", "fuOver80"};
    double* const strengths[] = {&m->fy40, &m->fu40, &m->fy80, &m->fu80, &m->fyOver80, &m->fuOver80};
    for (int i = 0; i < 6; ++i)
      if (!Read_Double_Field(file, names[i], strengths[i], 0.0, STRENGTH_LIMIT)) return 1;
  } else {  // one pair for every thickness
    m->fy40 = m->fy80 = m->fyOver80 = reserved1;
    m->fu40 = m->fu80 = m->fuOver80 = reserved2;
  }
  // The values' line ends where the version ends it: strengths of a newer
  // version left on it would be taken for the label or the next block.
  if (!Read_Line_End(file)) return 1;
  Note_Read_Field("label");
  if (version >= 2 && !Read_Label(file, m->label)) return 1;
  // The buckling class of aluminium alloys: 0 A (and every steel), 1 B.
  if (version >= 3 && !Read_Int_Field(file, "bucklingClass", &m->bucklingClass, 0, 1)) return 1;
  Update_Material_Record(m, 0.0, nullptr, 0, "");
  return 0;
}

/* ---- design strengths ---- */

double Calc_Design_Strength(double f, double gamma) { return f / gamma; }
double Calc_Design_Shear_Strength(double f, double gamma) { return f * Inverse_Sqrt_3 / gamma; }
int Material_Noop_Result(void) { return 0; }
double Material_Fixed_Value(void) { return 150.0; }
