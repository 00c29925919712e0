// Concrete and reinforcing-steel material classes: the built-in value sets,
// the formulas over them, their blocks in versioned data files and the
// copy of the active annex's concrete and steel values.
#include "stahl_ec3/ec3param_concrete.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "itools/rounding.h"
#include "itools/strops.h"
#include "itools/toolsmsg.h"
#include "itools/versfile.h"
#include "nad/nad_active.h"

// Written as the structure version of every concrete block; Read_Block_Start refuses a block that
// carries a newer one.
static const double CONCRETE_VERSION = 1.2;  // the flag came with 1.2, Ecm with 1.1
static const double STEEL_VERSION = 1;
// Density given to every normal-weight concrete, and the reference that Lightweight_Ecm and
// Lightweight_Factor_Eta1 scale by, so at 2200 both factors come to 1.
static const double NORMAL_DENSITY = 2200;

enum { COPIED_NAME_SIZE = 50 };  // copies keep at most 49 characters

static const char OBSOLETE_FORMAT[] = "%s (nicht mehr genormt!)";
static const char DIN_NORM[] = "DIN 1045 (7.88)";

// Needs count of at least 1, because the upper clamp yields count - 1; for example Clamp_Index(7,
// 5) gives 4 and Clamp_Index(-3, 5) gives 0.
static int Clamp_Index(int index, int count) {
  return index < 0 ? 0 : index >= count ? count - 1 : index;
}

// --- DIN 1045 (7.88) -------------------------------------------------------------------------

static const DinConcreteRecord Din_Concretes[DIN_CONCRETE_COUNT] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

// Rows are addressed by the same index as Din_Steel_Tensile, so the two tables must keep one
// order.
static const DinSteelRecord Din_Steels[DIN_STEEL_COUNT] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};
static const double Din_Steel_Tensile[DIN_STEEL_COUNT] = {340000, 420000, 500000};

// The clamped index goes into the return value, so a caller asking for 7 gets the B55 row and 4 +
// 5 = 9.
int Init_DIN_Concrete(DinConcreteRecord* record, int index) {
  index = Clamp_Index(index, DIN_CONCRETE_COUNT);
  if (record) *record = Din_Concretes[index];
  return index + 5;
}

int Init_Default_DIN_Concrete(DinConcreteRecord* record) {
  Output_Message_In_Mode(1, "Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                         DIN_NORM, "B25");
  // Index 1 is the B25 row named in the notice above.
  Init_DIN_Concrete(record, 1);
  return 1;
}

void Init_DIN_Steel(DinSteelRecord* record, int index) {
  if (record) *record = Din_Steels[Clamp_Index(index, DIN_STEEL_COUNT)];
}

int Init_Default_DIN_Steel(DinSteelRecord* record) {
  Output_Message_In_Mode(1, "Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                         DIN_NORM, "BSt 500 S");
  // Index 2 is the BSt 500 S row named in the notice above.
  Init_DIN_Steel(record, 2);
  return 1;
}

int DIN_Concrete_Ok(void) { return 1; }
int DIN_Steel_Ok(void) { return 1; }

void Format_Obsolete_Name(char buffer[MATERIAL_CLASS_NAME_SIZE], const char* name) {
  // snprintf cuts the result to 55 characters plus the terminator; a null name gives only " (nicht
  // mehr genormt!)".
  std::snprintf(buffer, MATERIAL_CLASS_NAME_SIZE, OBSOLETE_FORMAT, name ? name : "");
}

// --- Concrete classes ----------------------------------------------------------------------------

struct ConcreteClassRow {
  const char* name;
  // Only the first LIGHTWEIGHT_CLASS_COUNT rows carry a lightweight name, and Init_Concrete_Class
  // refuses lightweight indices past them so this null is never copied.
  const char* lightweight;  // null: no lightweight class of this strength
  double fck, n, eps_c2, eps_c2u, eps_c1, eps_c1u;
};

// Rows must rise in fck: Interpolate_Concrete_Strains walks them in order and takes the first row
// whose fck is not below the value.
static const ConcreteClassRow Concrete_Classes[CONCRETE_CLASS_COUNT] = {
    {"C12/15", "LC12/13", 12000, 2, -0.002, -0.0035, -0.0018, -0.0035},
    {"C16/20", "LC16/18", 16000, 2, -0.002, -0.0035, -0.0019, -0.0035},
    {"C20/25", "LC20/22", 20000, 2, -0.002, -0.0035, -0.0021, -0.0035},
    {"C25/30", "LC25/28", 25000, 2, -0.002, -0.0035, -0.0022, -0.0035},
    {"C30/37", "LC30/33", 30000, 2, -0.002, -0.0035, -0.0023, -0.0035},
    {"C35/45", "LC35/38", 35000, 2, -0.002, -0.0035, -0.0024, -0.0035},
    {"C40/50", "LC40/44", 40000, 2, -0.002, -0.0035, -0.0025, -0.0035},
    {"C45/55", "LC45/50", 45000, 2, -0.002, -0.0035, -0.00255, -0.0035},
    {"C50/60", "LC50/55", 50000, 2, -0.002, -0.0035, -0.0026, -0.0035},
    {"C55/67", "LC55/60", 55000, 2, -0.00203, -0.0031, -0.00265, -0.0034},
    {"C60/75", "LC60/66", 60000, 1.9, -0.00206, -0.0027, -0.0027, -0.0033},
    {"C70/85", nullptr, 70000, 1.8, -0.0021, -0.0025, -0.0028, -0.0032},
    {"C80/95", nullptr, 80000, 1.7, -0.00214, -0.0024, -0.0029, -0.0031},
    {"C90/105", nullptr, 90000, 1.6, -0.00217, -0.0023, -0.00295, -0.003},
    {"C100/115", nullptr, 100000, 1.55, -0.0022, -0.0022, -0.003, -0.003},
};

// Peak strain of lightweight concrete: 1.2 flcm / Ec0m with flcm = fck +
// 8 MN/m².
static double Lightweight_Strain(double fck) {
  const double c = std::cbrt(fck / 1000 + 8);
  if (std::fabs(c) < 1.0526315789473685e-12) return 0;
  // -1.263157894736842e-7 is -1.2 / 9500000, the constant of Concrete_Ec0m, so the result is -1.2
  // flcm / Ec0m; for fck 20000, cbrt(28) = 3.0366 and the strain is about -0.00116.
  return (fck + 8000) * -1.263157894736842e-7 / c;
}

// Ecm of lightweight concrete: the normal value times (density / 2200)².
static double Lightweight_Ecm(double fck, double density) {
  // The factor is 1 / 2200², so a density of 1800 scales the normal Ecm by about 0.669.
  return Concrete_Ecm(fck) * (2.0661157024793388e-7 * density * density);
}

void Init_Concrete_Class(ConcreteClassRecord* record, int index, int lightweight, double density) {
  if (!record) return;
  record->lightweight = lightweight;
  // A lightweight index of 11 to 14 is outside the table even though a normal row exists there,
  // since those rows have no lightweight name.
  const bool in_table = index >= 0 && index < CONCRETE_CLASS_COUNT &&
                        (!lightweight || index < LIGHTWEIGHT_CLASS_COUNT);
  const ConcreteClassRow* row = in_table ? &Concrete_Classes[index] : nullptr;
  if (lightweight) {
    record->density = density;
    record->alpha = 0.8;
  } else {
    record->density = NORMAL_DENSITY;
    record->alpha = 0.85;
  }
  // Out-of-table indices stop here, leaving name, fck, strains, n, flag and Ecm as they were.
  if (!row) return;
  Copy_String_Bounded(record->name, lightweight ? row->lightweight : row->name, sizeof record->name);
  record->fck = row->fck;
  record->eps_c2 = row->eps_c2;
  record->eps_c2u = row->eps_c2u;
  record->n = row->n;
  record->flag = 1;
  if (lightweight) {
    // Lightweight concrete uses one strain for peak and ultimate, taken from fck rather than from
    // the row.
    record->eps_c1 = record->eps_c1u = Lightweight_Strain(row->fck);
    record->Ecm = Lightweight_Ecm(row->fck, density);
  } else {
    record->eps_c1 = row->eps_c1;
    record->eps_c1u = row->eps_c1u;
    record->Ecm = Concrete_Ecm(row->fck);
  }
}

void Init_Concrete_Class_From_DIN(ConcreteClassRecord* record, int din_index) {
  if (!record) return;
  const DinConcreteRecord& din = Din_Concretes[Clamp_Index(din_index, DIN_CONCRETE_COUNT)];
  Format_Obsolete_Name(record->name, din.name);
  // DIN nominal strength is scaled to fck; B25 gives 25000 × 0.78125 = 19531.25 kN/m².
  record->fck = 0.78125 * din.nominal;
  record->alpha = 0.85;
  // For B25 this interpolates between C16/20 and C20/25 with t = 0.883, giving eps_c1 about
  // -0.00208 and eps_c1u -0.0035.
  Interpolate_Concrete_Strains(&record->eps_c1, &record->eps_c1u, record->fck);
  record->eps_c2 = -0.002;
  record->eps_c2u = -0.0035;
  record->n = 2;
  record->lightweight = 0;
  record->density = NORMAL_DENSITY;
  // The flag is set although Ecm is then taken from the DIN row, not from the fck formula.
  record->flag = 1;
  // Ecm is the DIN modulus itself, for B25 30000000 kN/m².
  record->Ecm = din.modulus;
}

void Copy_Concrete_Class(ConcreteClassRecord* destination, const ConcreteClassRecord* source) {
  // Copying a record onto itself would be a no-op, so it returns early; null on either side also
  // does nothing.
  if (!destination || !source || destination == source) return;
  char name[MATERIAL_CLASS_NAME_SIZE] = {0};
  // The name is saved first so that after the whole-struct assignment the destination ends with a
  // name cut to COPIED_NAME_SIZE - 1 characters.
  Copy_String_Bounded(name, source->name, COPIED_NAME_SIZE);
  *destination = *source;
  Copy_String_Bounded(destination->name, name, sizeof destination->name);
}

void Interpolate_Concrete_Strains(double* eps_c1, double* eps_c1u, double fck) {
  // Defaults are the C12/15 values, kept for any fck up to and including 12000.
  double c1 = -0.0018, c1u = -0.0035;
  const ConcreteClassRow* last = &Concrete_Classes[CONCRETE_CLASS_COUNT - 1];
  if (fck > last->fck) {
    // Above C100/115 both strains are fixed at that class's -0.003.
    c1 = c1u = -0.003;
  } else if (fck > Concrete_Classes[0].fck) {
    int upper = 1;
    while (Concrete_Classes[upper].fck < fck) ++upper;
    const ConcreteClassRow& a = Concrete_Classes[upper - 1];
    const ConcreteClassRow& b = Concrete_Classes[upper];
    // For fck 47500: a is C45/55, b is C50/60, t = 0.5, so eps_c1 = -0.00255 + 0.5 × (-0.00005) =
    // -0.002575.
    const double t = (fck - a.fck) / (b.fck - a.fck);
    c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
    c1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
  }
  if (eps_c1) *eps_c1 = c1;
  if (eps_c1u) *eps_c1u = c1u;
}

// --- Class blocks in data files --------------------------------------------------------------

// Reads the name that opens a class block.  An older file has no version
// line of its own: its block starts with the name.  Otherwise the version
// line is read (a newer one is refused) and the name after it; *versioned
// tells which.  0 or 1 as the block readers.
static int Read_Block_Start(char name[MATERIAL_CLASS_NAME_SIZE], double program_version,
                            bool* versioned) {
  // The position is kept so the field can be reread as a version line when it turns out to be one.
  const long start = Tell_Data_File_Position();
  *versioned = false;
  if (start < 0 || Read_Versioned_Field_Sized(name, MATERIAL_CLASS_NAME_SIZE, 't', 0, 0) != 0)
    return 1;
  // A first field not starting with a digit is taken as the name of an unversioned block; a name
  // that does start with a digit would be read as a version.
  if (!std::isdigit(static_cast<unsigned char>(name[0]))) return 0;
  if (Seek_Data_File_Position(start) != 0) return 1;
  const int status = Read_Structure_Version(program_version);
  // Status 1 fails before anything was pushed, so there is nothing to pop.
  if (status == 1) return 1;
  *versioned = true;
  if (status == 2 || Read_Versioned_Field_Sized(name, MATERIAL_CLASS_NAME_SIZE, 't', 0, 0) != 0) {
    // Status 2 or a missing name leaves a version pushed; it is popped here so the caller pops
    // only after a 0 return with *versioned true.
    Pop_Structure_Version();
    *versioned = false;
    return 1;
  }
  return 0;
}

static int Read_Doubles(double* const fields[], int count) {
  int failed = 0;
  // Every field is read even after one fails, so the file position stays at the block's end; the
  // failures are ORed together.
  for (int i = 0; i < count; ++i) failed |= Read_Versioned_Field(fields[i], 'd', 0, 0);
  return failed;
}

int Read_Concrete_Class(ConcreteClassRecord* record) {
  if (!record) return 1;
  bool versioned = false;
  if (Read_Block_Start(record->name, CONCRETE_VERSION, &versioned) != 0) return 1;
  double* const strengths[] = {&record->fck, &record->alpha, &record->eps_c2, &record->eps_c2u,
                               &record->n};
  // Receives the reserved value that Write_Concrete_Class stores as 0; it is read only to keep the
  // field order and then dropped.
  double further = 0;
  int failed = Read_Doubles(strengths, 5);
  failed |= Read_Versioned_Field(&record->lightweight, 'i', 0, 0);
  failed |= Read_Versioned_Field(&record->density, 'd', 0, 0);
  failed |= Read_Versioned_Field(&further, 'd', 0, 0);
  // A stored density is ignored for normal concrete, which always gets NORMAL_DENSITY.
  if (!record->lightweight) record->density = NORMAL_DENSITY;
  // Computed before the versioned fields so it can be the default Ecm for blocks older than 1.1.
  const double ecm = record->lightweight ? Lightweight_Ecm(record->fck, record->density)
                                         : Concrete_Ecm(record->fck);
  if (versioned) {
    // Blocks older than 1.2 get the flag 1, matching the unversioned case below.
    failed |= Read_Versioned_Field(&record->flag, 'i', 1.2, 1);
    failed |= Read_Versioned_Field(&record->Ecm, 'd', 1.1, ecm);
    // Matches the version that Read_Block_Start left pushed for a versioned block.
    Pop_Structure_Version();
  } else {
    record->flag = 1;
    record->Ecm = ecm;
  }
  // The strains of the nonlinear curve are not stored: they follow fck.
  if (record->lightweight)
    record->eps_c1 = record->eps_c1u = Lightweight_Strain(record->fck);
  else
    Interpolate_Concrete_Strains(&record->eps_c1, &record->eps_c1u, record->fck);
  return failed ? 1 : 0;
}

int Write_Concrete_Class(const ConcreteClassRecord* record) {
  if (!record) return 1;
  const double further = 0;
  // Always writes the current version, so every written block is read back as versioned.
  int failed = Write_Structure_Version(CONCRETE_VERSION);
  failed |= Write_Data_Field(record->name, 't');
  const double* const values[] = {&record->fck, &record->alpha, &record->eps_c2, &record->eps_c2u,
                                  &record->n};
  for (const double* v : values) failed |= Write_Data_Field(v, 'd');
  failed |= Write_Data_Field(&record->lightweight, 'i');
  failed |= Write_Data_Field(&record->density, 'd');
  // Placeholder keeping the field that Read_Concrete_Class skips; flag and Ecm follow because they
  // are read last, by version.
  failed |= Write_Data_Field(&further, 'd');
  failed |= Write_Data_Field(&record->flag, 'i');
  failed |= Write_Data_Field(&record->Ecm, 'd');
  failed |= Write_Data_Line_End();
  return failed ? 1 : 0;
}

// --- Reinforcing-steel classes ---------------------------------------------------------------

static void Fill_BSt500(SteelClassRecord* record, const char* name) {
  Copy_String_Bounded(record->name, name, sizeof record->name);
  record->fyk = 500000;
  // ftk is 1.05 fyk = 525000 kN/m²; both classes A and B get the same values, only the names
  // differ.
  record->ftk = 1.05 * record->fyk;
  record->eps_uk = 0.025;
  record->Es = 200000000;
}

void Init_Steel_Class(SteelClassRecord* record, int index) {
  // Any index other than 0 or 1, or a null record, leaves the record unchanged.
  if (!record || index < 0 || index > 1) return;
  Fill_BSt500(record, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
}

void Init_Steel_Class_B500(SteelClassRecord* record, int index) {
  if (!record || index < 0 || index > 1) return;
  Fill_BSt500(record, index == 0 ? "B500A" : "B500B");
}

void Init_Steel_Class_From_DIN(SteelClassRecord* record, int din_index) {
  if (!record) return;
  const int i = Clamp_Index(din_index, DIN_STEEL_COUNT);
  Format_Obsolete_Name(record->name, Din_Steels[i].name);
  record->fyk = Din_Steels[i].yield;
  // Tensile strength comes from the parallel table, for BSt 220/340 giving fyk 220000 and ftk
  // 340000.
  record->ftk = Din_Steel_Tensile[i];
  record->eps_uk = Din_Steels[i].strain;
  record->Es = 210000000;
}

int Read_Steel_Class(SteelClassRecord* record) {
  if (!record) return 1;
  bool versioned = false;
  if (Read_Block_Start(record->name, STEEL_VERSION, &versioned) != 0) return 1;
  double further = 0;
  // Field order matches Write_Steel_Class; the fifth value is read into a local and dropped.
  double* const fields[] = {&record->fyk, &record->ftk, &record->eps_uk, &record->Es, &further};
  const int failed = Read_Doubles(fields, 5);
  // Steel blocks have no version-dependent fields, so the pop only balances Read_Block_Start.
  if (versioned) Pop_Structure_Version();
  return failed ? 1 : 0;
}

int Write_Steel_Class(const SteelClassRecord* record) {
  if (!record) return 1;
  const double further = 0;
  int failed = Write_Structure_Version(STEEL_VERSION);
  failed |= Write_Data_Field(record->name, 't');
  const double* const values[] = {&record->fyk, &record->ftk, &record->eps_uk, &record->Es, &further};
  for (const double* v : values) failed |= Write_Data_Field(v, 'd');
  failed |= Write_Data_Line_End();
  return failed ? 1 : 0;
}

// --- Formulas ----------------------------------------------------------------------------------

double Concrete_Ec0m(double fck) { return 9500000 * std::cbrt(fck / 1000 + 8); }

double Concrete_Ecm(double fck) {
  // alpha_i rises with fcm = fck + 8 MN/m² and is 1 from fck 80000 on; for fck 30000 it is 0.8 +
  // 0.2 × 38 / 88 = 0.886, and Ec0m 9500000 × cbrt(38) = 31939000 gives Ecm about 28310000.
  const double alpha_i = fck < 80000 ? 0.8 + 0.2 * (fck / 1000 + 8) / 88 : 1;
  return Concrete_Ec0m(fck) * alpha_i;
}

// fctm in MN/m² to one decimal.
static double Tensile_Mean_MN(double fck) {
  // fck is rounded before the comparison, so 54999.6 already takes the logarithmic branch; fck
  // 30000 gives 0.3 × 30^(2/3) = 2.897, rounded to 2.9, while fck 60000 gives 2.12 × ln(7.8) =
  // 4.36, rounded to 4.4.
  const double f = Round_To_Decimals(fck, 0) < 55000 ? 0.3 * std::pow(fck / 1000, 2.0 / 3.0)
                                                     : 2.12 * std::log(1 + (fck / 1000 + 8) / 10);
  return Round_To_Decimals(f, 1);
}

double Concrete_Tensile_Mean(double fck, double density) {
  // The MN/m² value is scaled by eta1 and converted to kN/m²; fck 30000 at density 2200 gives
  // 2900.
  return Tensile_Mean_MN(fck) * Lightweight_Factor_Eta1(density) * 1000;
}

double Concrete_Tensile_5(double fck, double density) {
  // The factor 700 is 0.7 × 1000, the 5 % value in kN/m²; fck 30000 at density 2200 gives 2030.
  return Tensile_Mean_MN(fck) * Lightweight_Factor_Eta1(density) * 700;
}

// Equals 0.4 + 0.6 × density / 2200, so 2200 gives 1.0 and 1800 gives 0.891.
double Lightweight_Factor_Eta1(double density) { return 0.00027272727272727274 * density + 0.4; }

double Concrete_Age_Factor(double t, int cement_class) {
  // Written as !(t > 0) so that a NaN age also returns 0.
  if (!(t > 0)) return 0;
  const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
  // At t = 28 the factor is 1; for t = 7 and cement class 2, exp(0.25 × (1 - 2)) = 0.779.
  return std::exp(s * (1 - std::sqrt(28 / t)));
}

double Concrete_Partial_Factor(double fck, int situation) {
  const double g = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
  const double denominator = 1.1 - fck * 2e-6;
  // The denominator 1.1 - fck / 500000 reaches 0 at fck 550000; from there the raise is undefined
  // and -1 is returned.
  if (!(denominator > 0)) return -1;
  const double raise = 1 / denominator;
  // The raise exceeds 1 only above fck 50000; fck 60000 gives 1 / 0.98 = 1.0204, so situation 0
  // yields 1.5 × 1.0204 = 1.531.
  return g * (raise > 1 ? raise : 1);
}

double Steel_Partial_Factor(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Negative_Ratio(double a, double b, double c) {
  if (std::fabs(c) < 0.00001) return 0;
  return -a * b / c;
}

// --- Values of the active national annex ----------------------------------------------------

static double concrete_factors[EC2_SITUATION_COUNT];
// Indices 0 to 4 take the steel factors by situation, 5 to 8 the four annex values; both tables
// stay zero until the first load.
static double material_values[EC2_MATERIAL_VALUE_COUNT];
// The annex variant of the last loaded EC2 block.
static int block_id = 0;

// The block lists the situations persistent and transient, fatigue,
// earthquake, accidental; the tables here count 0 persistent, 1 accidental,
// 2 earthquake, 3 fatigue and 4 accidental again.
static void Copy_By_Situation(double table[EC2_SITUATION_COUNT], const double block[NAD_EC2_SITUATIONS]) {
  table[0] = block[0];
  table[3] = block[1];
  table[2] = block[2];
  // Accidental fills both index 1 and index 4, so the two always agree.
  table[1] = table[4] = block[3];
}

const NadEC2Block* Load_EC2_Material_Values(void) {
  const NadEC2Block* block = Get_NAD_EC2_Block();
  block_id = block->naVariant;
  Copy_By_Situation(concrete_factors, block->gammaC);
  Copy_By_Situation(material_values, block->gammaS);
  material_values[5] = block->alphaCCPl;
  material_values[6] = block->alphaLCC;
  material_values[7] = block->asMinColumn;
  material_values[8] = block->redistK2;
  // The values are copies; a later change of the active annex shows only after the next call.
  return block;
}

double Get_EC2_Concrete_Factor(int index) {
  // Does not reload, so before any load it returns 0 for every situation.
  return index >= 0 && index < EC2_SITUATION_COUNT ? concrete_factors[index] : 0;
}

double Get_EC2_Material_Value(int index) {
  return index >= 0 && index < EC2_MATERIAL_VALUE_COUNT ? material_values[index] : 0;
}

const double* Get_EC2_Material_Values(void) {
  // Reloads on every call so the returned table follows the active annex.
  Load_EC2_Material_Values();
  return material_values;
}

int Get_EC2_Block_Id(void) {
  Load_EC2_Material_Values();
  return block_id;
}

double EC2_Design_Strength(double x, int situation) {
  Load_EC2_Material_Values();
  const double factor = Get_EC2_Concrete_Factor(situation);
  // An index outside 0 to 4 yields 0 from Get_EC2_Concrete_Factor and so lands here too.
  if (!(factor > 0)) return -1;
  // Uses value 7, the copy of asMinColumn; x 30000 with value 7 at 1.0 and a factor of 1.5 gives
  // 20000.
  return x * material_values[7] / factor;
}
