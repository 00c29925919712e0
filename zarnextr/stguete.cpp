// Steel grade catalogue (keeps the EN and DIN 18800 rows and the user grades).
#include "zarnextr/stguete.h"

#include <array>
#include <cmath>

#include "host/hostdraw.h"
#include "host/hostsheet.h"
#include "itools/trackmem.h"
#include "zarnextr/stguete_table.h"

// Free_Grade_Name compares by address, so only this exact array is spared; a duplicated copy of
// the same text is still freed.
static const char Unknown_Grade_Name[] = "?????";  // shared, never freed

// Every built-in row shares E = 210000 and G = 81000 and the two further constants. fy1 applies up
// to the thickness tlim and fy2 above it.
static constexpr SteelGradeRecord Steel_Row(int id, const char* name, double fy1, double fy2,
                                            double tlim, double tmax, double fu, double betaW) {
  return SteelGradeRecord{id, name, 210000.0, 81000.0, 0.3, 1.2e-5,
                          fy1, fy2, tlim, tmax, fu, betaW};
}

typedef std::array<SteelGradeRecord, STEEL_GRADE_ROW_COUNT> SteelGradeTable;

// The row index must equal the id number, because lookups index the table by the number bits.
static constexpr SteelGradeTable Steel_Grade_Table_EN = {{
    Steel_Row(0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95),
    Steel_Row(1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95),
    Steel_Row(2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95),
    Steel_Row(3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95),
    Steel_Row(4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8),
    Steel_Row(5, "S235", 235, 215, 40, 100, 360, 0.95),
    Steel_Row(6, "S275", 275, 255, 40, 80, 410, 0.95),
    Steel_Row(7, "S355", 355, 335, 40, 80, 490, 0.8),
    Steel_Row(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    Steel_Row(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    Steel_Row(10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8),
    Steel_Row(11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8),
    Steel_Row(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    Steel_Row(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    Steel_Row(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    Steel_Row(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    Steel_Row(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    Steel_Row(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    Steel_Row(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    Steel_Row(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    Steel_Row(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    Steel_Row(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    Steel_Row(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    Steel_Row(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    Steel_Row(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    Steel_Row(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    Steel_Row(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    Steel_Row(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    Steel_Row(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    Steel_Row(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    Steel_Row(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    Steel_Row(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    Steel_Row(32, "S450", 440, 410, 40, 80, 550, 0.6),
    Steel_Row(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    Steel_Row(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    Steel_Row(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    Steel_Row(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    Steel_Row(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    Steel_Row(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    Steel_Row(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    Steel_Row(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    Steel_Row(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    Steel_Row(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    Steel_Row(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
}};

// DIN 18800 takes the EN rows with the older yield strengths of the mild
// steels and the old designations of the three base grades.
static constexpr SteelGradeTable Make_DIN_Table(void) {
  // A constexpr copy of the EN table, patched at compile time.
  SteelGradeTable t = Steel_Grade_Table_EN;
  for (int row : {0, 1, 2, 3, 5}) t[row].fy1 = 240;
  for (int row : {4, 7, 10, 11}) t[row].fy1 = 360;
  t[5].name = "S235 (St37)";
  t[6].name = "S275 (St44)";
  t[7].name = "S355 (St52)";
  return t;
}

static constexpr SteelGradeTable Steel_Grade_Table_DIN = Make_DIN_Table();

// The fallback rows carry the id STEEL_GRADE_ROW_COUNT, one past the last table row.
static constexpr SteelGradeRecord Default_Grade_EN =
    Steel_Row(STEEL_GRADE_ROW_COUNT, Unknown_Grade_Name, 235, 215, 40, 100, 360, 0.95);
static constexpr SteelGradeRecord Default_Grade_DIN =
    Steel_Row(STEEL_GRADE_ROW_COUNT, Unknown_Grade_Name, 240, 215, 40, 100, 360, 0.95);

// The user grades; each row owns its name unless it is Unknown_Grade_Name.
static UserRowTable<SteelGradeRecord> User_Steel_Grade_Table;

static int Is_EN_Value_Set(SteelGradeId id) {
  // The value set lives in the high 16 bits; anything other than EN reads DIN.
  return (static_cast<unsigned>(id) >> 16) == STEEL_GRADE_VALUE_SET_EN;
}

static SteelGradeRecord* Find_User_Steel_Grade(SteelGradeId id, int* position) {
  // The key drops the value-set bits, so one user number finds the same row under EN and DIN.
  const int key = (id & STEEL_GRADE_NUMBER_MASK) | STEEL_GRADE_USER_FLAG;
  return Find_User_Row(&User_Steel_Grade_Table, key, position);
}

static void Free_Grade_Name(SteelGradeRecord* row) {
  if (row->name != Unknown_Grade_Name)
    Tracked_Free(__FILE__, __LINE__, "null", const_cast<char*>(row->name));
  // The name is reset, so a second call on the same row frees nothing.
  row->name = Unknown_Grade_Name;
}

const SteelGradeRecord* Get_Default_Steel_Grade_Record(int value_set) {
  return value_set == STEEL_GRADE_VALUE_SET_EN ? &Default_Grade_EN : &Default_Grade_DIN;
}

// Never returns null: an unknown user number or a row number past the table falls back to the
// default of the id's value set. Example: row 7 under DIN gives "S355 (St52)" with fy1 = 360.
const SteelGradeRecord* Get_Steel_Grade_Record(SteelGradeId id) {
  const int en = Is_EN_Value_Set(id);
  if (id & STEEL_GRADE_USER_FLAG) {
    const SteelGradeRecord* row = Find_User_Steel_Grade(id, nullptr);
    if (row) return row;
  } else {
    const int row = id & STEEL_GRADE_NUMBER_MASK;
    if (row < STEEL_GRADE_ROW_COUNT)
      return en ? &Steel_Grade_Table_EN[row] : &Steel_Grade_Table_DIN[row];
  }
  return en ? &Default_Grade_EN : &Default_Grade_DIN;
}

double Get_Steel_Grade_fy(SteelGradeId id, double t) {
  const SteelGradeRecord* row = Get_Steel_Grade_Record(id);
  // The comparison is strict: for S235 EN, t = 40 gives 235 and t = 41 gives 215.
  return t > row->tlim ? row->fy2 : row->fy1;
}

double Get_Steel_Grade_E_G(SteelGradeId id, double* G) {
  const SteelGradeRecord* row = Get_Steel_Grade_Record(id);
  if (G) *G = row->G;
  return row->E;
}

const char* Get_Steel_Grade_Name(SteelGradeId id) { return Get_Steel_Grade_Record(id)->name; }

int Calc_Steel_Design_Strengths(SteelGradeId id, double t, double gamma,
                                SteelDesignStrengths* out) {
  if (!out) return 0;
  const double fy = Get_Steel_Grade_fy(id, t);
  // A zero gamma zeroes all four strengths instead of dividing. Example: fy = 235 and γ = 1.1 give
  // 213.6, with 123.3 for the shear value f[2].
  if (gamma == 0.0) {
    for (double& f : out->f) f = 0.0;
  } else {
    out->f[0] = fy / gamma;
    out->f[1] = fy / gamma;
    out->f[2] = fy / (gamma * std::sqrt(3.0));
    out->f[3] = fy / gamma;
  }
  // Any user-flag id counts as valid here, even when it matched no row and the default values were
  // used.
  if (id & STEEL_GRADE_USER_FLAG) return 1;
  return (id & STEEL_GRADE_NUMBER_MASK) < STEEL_GRADE_ROW_COUNT;
}

SteelGradeId Add_User_Steel_Grade(const SteelGradeRecord* src) {
  if (!src) return 0;
  // src may point into the user table itself: take its values and its name
  // before a row is freed or the table moves.
  SteelGradeRecord row = *src;
  const int number = src->id & STEEL_GRADE_NUMBER_MASK;
  // If the copy fails the row keeps the shared name, so a grade is still added.
  char* name = Tracked_Strdup(__FILE__, __LINE__, "null", src->name ? src->name : Unknown_Grade_Name);
  row.name = name ? name : Unknown_Grade_Name;
  row.id = number | STEEL_GRADE_USER_FLAG;

  // A row with the same number is overwritten after its old name is freed. If appending fails, the
  // copied name is freed and 0 is returned. The returned id has the user flag but no value-set
  // bits.
  SteelGradeRecord* slot = Find_User_Steel_Grade(row.id, nullptr);
  if (slot) {
    Free_Grade_Name(slot);
  } else if (!(slot = Append_User_Row(&User_Steel_Grade_Table))) {
    Free_Grade_Name(&row);
    return 0;
  }
  *slot = row;
  return row.id;
}

int Remove_User_Steel_Grade(SteelGradeId id) {
  int position = 0;
  SteelGradeRecord* row = Find_User_Steel_Grade(id, &position);
  if (!row) return 0;
  // The name is freed before the row is removed, while position still points at it.
  Free_Grade_Name(row);
  Remove_User_Row(&User_Steel_Grade_Table, position);
  return 1;
}

void Clear_User_Steel_Grades(void) {
  for (int i = 0; i < User_Steel_Grade_Table.count; ++i)
    Free_Grade_Name(&User_Steel_Grade_Table.rows[i]);
  // Only the count is reset; the row storage is left as it is.
  User_Steel_Grade_Table.count = 0;
}

int Get_User_Steel_Grade_Count(void) { return User_Steel_Grade_Table.count; }

const SteelGradeRecord* Get_User_Steel_Grade_at(int position) {
  // Out of range answers the EN default, never null.
  if (position < 0 || position >= User_Steel_Grade_Table.count) return &Default_Grade_EN;
  return &User_Steel_Grade_Table.rows[position];
}

SteelGradeId Get_Steel_Grade_Id_at(int position, const SteelGradeId* ids, int n) {
  // Null ids or an out-of-range position fall back to id 5, the S235 row of the tables.
  if (!ids || position < 0 || position >= n) return 5;
  return ids[position];
}

int Fill_Steel_Grade_Choice_List(JOVStringList* list, const SteelGradeId* ids, int n,
                                 SteelGradeId key) {
  // Null ids or n < 1 leave the list untouched and answer 0.
  if (!ids || n < 1) return 0;
  int chosen = 0;
  for (int i = 0; i < n; ++i) {
    Fill_Stringlist_of_PS(list, Get_Steel_Grade_Name(ids[i]), BLACK_CI);
    // The last matching position wins, and 0 is also the answer when no id equals key.
    if (ids[i] == key) chosen = i;
  }
  return chosen;
}
