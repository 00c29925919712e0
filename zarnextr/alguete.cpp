// Aluminium alloy catalogue (keeps the EN 1999-1-1 rows and the user alloys).
#include "zarnextr/alguete.h"

#include <cctype>

#include "host/cp850.h"
#include "itools/trackmem.h"
#include "jovlib/olitext.h"
#include "zarnextr/stguete_table.h"

// The less-or-equal sign of the print-list font inside the row texts.
#define LE "\xF3"
// The byte spliced into the row texts must match the font's code; if they ever differ, the build
// fails.
static_assert(LE[0] == OLI_FONT_LESS_EQUAL);

// Free_Alloy_Text compares addresses, so the sentinel must be this array itself, not an equal
// string elsewhere.
static const char Unknown_Alloy_Text[] = "?????";  // shared, never freed
// User rows point their buckling class at one of these two, so class texts are never owned or
// freed.
static const char CLASS_A[] = "A";
static const char CLASS_B[] = "B";

// A, the heat-affected-zone values and np are carried but read by nobody;
// the catalogue rows leave them 0.
static constexpr AluAlloyRecord Alu_Row(int id, const char* name, const char* alloy,
                                        const char* temper, double tmin, double tmax,
                                        double f0, double fu, const char* bucklingClass) {
  // Each row gets the same E of 70000 and G of 27000, which Get_Alu_Alloy_E_G reads, plus the same
  // two values after them. Every field after fu is 0, apart from the buckling class.
  return AluAlloyRecord{id, name, alloy, temper, tmin, tmax, 70000.0, 27000.0, 0.3, 2.3e-5,
                        f0, fu, 0, 0, 0, 0, 0, bucklingClass, 0, 0};
}

// Each row's id equals its index, and Get_Alu_Alloy_Record indexes by the id's number. Adjoining
// thickness ranges start just above the previous maximum: a 50 mm plate falls in row 30 (0 to 50),
// and 50.001 begins row 31.
static constexpr AluAlloyRecord Alu_Alloy_Table[ALU_ALLOY_ROW_COUNT] = {
    Alu_Row(0, "3004 H14", "3004", "H14", 0, 6, 180, 220, CLASS_B),
    Alu_Row(1, "3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, CLASS_B),
    Alu_Row(2, "3004 H16", "3004", "H16", 0, 4, 200, 240, CLASS_B),
    Alu_Row(3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, CLASS_B),
    Alu_Row(4, "3005 H14", "3005", "H14", 0, 6, 150, 170, CLASS_B),
    Alu_Row(5, "3005 H24", "3005", "H24", 0, 3, 130, 170, CLASS_B),
    Alu_Row(6, "3005 H16", "3005", "H16", 0, 4, 175, 195, CLASS_B),
    Alu_Row(7, "3005 H26", "3005", "H26", 0, 3, 160, 195, CLASS_B),
    Alu_Row(8, "3103 H14", "3103", "H14", 0, 25, 120, 140, CLASS_B),
    Alu_Row(9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, CLASS_B),
    Alu_Row(10, "3103 H16", "3103", "H16", 0, 4, 145, 160, CLASS_B),
    Alu_Row(11, "3103 H26", "3103", "H26", 0, 4, 135, 160, CLASS_B),
    Alu_Row(12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, CLASS_B),
    Alu_Row(13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, CLASS_B),
    Alu_Row(14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, CLASS_B),
    Alu_Row(15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, CLASS_B),
    Alu_Row(16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, CLASS_B),
    Alu_Row(17, "5052 H12", "5052", "H12", 0, 40, 160, 210, CLASS_B),
    Alu_Row(18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, CLASS_B),
    Alu_Row(19, "5052 H14", "5052", "H14", 0, 25, 180, 230, CLASS_B),
    Alu_Row(20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, CLASS_B),
    Alu_Row(21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, CLASS_B),
    Alu_Row(22, "5049 H14", "5049", "H14", 0, 25, 190, 240, CLASS_B),
    Alu_Row(23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, CLASS_B),
    Alu_Row(24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, CLASS_B),
    Alu_Row(25, "5454 H14", "5454", "H14", 0, 25, 220, 270, CLASS_B),
    Alu_Row(26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, CLASS_B),
    Alu_Row(27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, CLASS_B),
    Alu_Row(28, "5754 H14", "5754", "H14", 0, 25, 190, 240, CLASS_B),
    Alu_Row(29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, CLASS_B),
    Alu_Row(30, "5083 O/H111 " LE " 50", "5083", "O/H111, t " LE " 50 mm", 0, 50, 125, 275, CLASS_B),
    Alu_Row(31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, CLASS_B),
    Alu_Row(32, "5083 H12", "5083", "H12", 0, 40, 250, 305, CLASS_B),
    Alu_Row(33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, CLASS_B),
    Alu_Row(34, "5083 H14", "5083", "H14", 0, 25, 280, 340, CLASS_A),
    Alu_Row(35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, CLASS_A),
    Alu_Row(36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, CLASS_B),
    Alu_Row(37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, CLASS_A),
    Alu_Row(38, "6061 T651", "6061", "T651", 12.501, 80, 240, 290, CLASS_A),
    Alu_Row(39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, CLASS_B),
    Alu_Row(40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, CLASS_A),
    Alu_Row(41, "6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, CLASS_A),
    Alu_Row(42, "6082 T6/T651 " LE " 6", "6082", "T6/T651, t " LE " 6 mm", 0, 6, 260, 310, CLASS_A),
    Alu_Row(43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, CLASS_A),
    Alu_Row(44, "6082 T651", "6082", "T651", 12.501, 100, 240, 295, CLASS_A),
    Alu_Row(45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, CLASS_A),
    Alu_Row(46, "7020 T651", "7020", "T651", 0, 40, 280, 350, CLASS_A),
    Alu_Row(47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, CLASS_B),
    Alu_Row(48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, CLASS_B),
    Alu_Row(49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, CLASS_B),
    Alu_Row(50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, CLASS_B),
    Alu_Row(51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, CLASS_B),
    Alu_Row(52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, CLASS_B),
    Alu_Row(53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, CLASS_A),
    Alu_Row(54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, CLASS_B),
    Alu_Row(55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, CLASS_B),
    Alu_Row(56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, CLASS_B),
    Alu_Row(57, "6060 T5 " LE " 5", "6060", "T5, t " LE " 5 mm", 0, 5, 120, 160, CLASS_B),
    Alu_Row(58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, CLASS_B),
    Alu_Row(59, "6060 T6 " LE " 15", "6060", "T6, t " LE " 15 mm", 0, 15, 140, 170, CLASS_A),
    Alu_Row(60, "6060 T6 " LE " 20", "6060", "T6, t " LE " 20 mm", 0, 20, 160, 215, CLASS_A),
    Alu_Row(61, "6060 T64", "6060", "T64", 0, 15, 120, 180, CLASS_A),
    Alu_Row(62, "6060 T66 " LE " 3", "6060", "T66, t " LE " 3 mm", 0, 3, 160, 215, CLASS_A),
    Alu_Row(63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, CLASS_A),
    Alu_Row(64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, CLASS_B),
    Alu_Row(65, "6061 T4 " LE " 20", "6061", "T4, t " LE " 20 mm", 0, 20, 110, 205, CLASS_B),
    Alu_Row(66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, CLASS_A),
    Alu_Row(67, "6061 T6 " LE " 20", "6061", "T6, t " LE " 20 mm", 0, 20, 240, 290, CLASS_A),
    Alu_Row(68, "6063 T5 " LE " 3", "6063", "T5, t " LE " 3 mm", 0, 3, 130, 175, CLASS_B),
    Alu_Row(69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, CLASS_B),
    Alu_Row(70, "6063 T6 " LE " 25", "6063", "T6, t " LE " 25 mm", 0, 25, 160, 195, CLASS_A),
    Alu_Row(71, "6063 T6 " LE " 20", "6063", "T6, t " LE " 20 mm", 0, 20, 190, 220, CLASS_A),
    Alu_Row(72, "6063 T66 " LE " 10", "6063", "T66, t " LE " 10 mm", 0, 10, 200, 245, CLASS_A),
    Alu_Row(73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, CLASS_A),
    Alu_Row(74, "6063 T66 " LE " 20", "6063", "T66, t " LE " 20 mm", 0, 20, 195, 230, CLASS_A),
    Alu_Row(75, "6005A T6 " LE " 5", "6000A", "T6, t " LE " 5 mm", 0, 5, 225, 270, CLASS_A),
    Alu_Row(76, "6005A T6 " LE " 10", "6000A", "T6, t " LE " 10 mm", 5.001, 10, 215, 260, CLASS_A),
    Alu_Row(77, "6005A T6 > 10", "6000A", "T6, t > 10 mm", 10.001, 25, 200, 250, CLASS_A),
    Alu_Row(78, "6005A T6 " LE " 5", "6000A", "T6, t " LE " 5 mm", 0, 5, 215, 255, CLASS_A),
    Alu_Row(79, "6005A T6 > 5", "6000A", "T6, t > 5 mm", 5.001, 10, 200, 250, CLASS_A),
    Alu_Row(80, "6106 T6", "6106", "T6", 0, 10, 200, 250, CLASS_A),
    Alu_Row(81, "6082 T4", "6082", "T4", 0, 25, 110, 205, CLASS_B),
    Alu_Row(82, "6082 T5", "6082", "T5", 0, 5, 230, 270, CLASS_B),
    Alu_Row(83, "6082 T6 " LE " 5 (EP,ET)", "6082", "T6, t " LE " 5 mm (EP,ET)", 0, 5, 250, 290, CLASS_A),
    Alu_Row(84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, CLASS_A),
    Alu_Row(85, "6082 T6 " LE " 20", "6082", "T6, t " LE " 20 mm", 0, 20, 250, 295, CLASS_A),
    Alu_Row(86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, CLASS_A),
    Alu_Row(87, "6082 T6 " LE " 5 (DT)", "6082", "T6, t " LE " 5 mm (DT)", 0, 5, 255, 310, CLASS_A),
    Alu_Row(88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, CLASS_A),
    Alu_Row(89, "7020 T6 " LE " 15", "7020", "T6, t " LE " 15 mm", 0, 15, 290, 350, CLASS_A),
    Alu_Row(90, "7020 T6 " LE " 40", "7020", "T6, t " LE " 40 mm", 15.001, 40, 275, 350, CLASS_A),
    Alu_Row(91, "7020 T6 " LE " 20", "7020", "T6, t " LE " 20 mm", 0, 20, 280, 350, CLASS_A),
    Alu_Row(92, "5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, CLASS_B),
    Alu_Row(93, "5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, 120, 270, CLASS_B),
    Alu_Row(94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, CLASS_B),
    Alu_Row(95, "6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, 260, 310, CLASS_A),
    Alu_Row(96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, CLASS_A),
};

static constexpr AluAlloyRecord Default_Alloy = [] {
  // Its id is ALU_ALLOY_ROW_COUNT, one past the last catalogue id, and all three texts are the
  // shared sentinel.
  AluAlloyRecord r = Alu_Row(ALU_ALLOY_ROW_COUNT, Unknown_Alloy_Text, Unknown_Alloy_Text,
                             Unknown_Alloy_Text, 0, 10, 180, 220, CLASS_A);
  // np is the only field set apart from the row values.
  r.np = 23;
  return r;
}();

// The user alloys; each row owns its three texts unless they are
// Unknown_Alloy_Text.  The buckling class always points to CLASS_A or CLASS_B.
static UserRowTable<AluAlloyRecord> User_Alu_Alloy_Table;

static AluAlloyRecord* Find_User_Alu_Alloy(AluAlloyId id, int* position) {
  // The key always has the user flag set, so an id with or without the flag finds the same user
  // row.
  const int key = (id & ALU_ALLOY_NUMBER_MASK) | ALU_ALLOY_USER_FLAG;
  return Find_User_Row(&User_Alu_Alloy_Table, key, position);
}

static const char* Copy_Alloy_Text(const char* text) {
  // A null text becomes a copy of the sentinel text. A failed copy returns the sentinel itself,
  // never null, which Free_Alloy_Text then skips.
  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", text ? text : Unknown_Alloy_Text);
  return copy ? copy : Unknown_Alloy_Text;
}

static void Free_Alloy_Text(const char** text) {
  if (*text != Unknown_Alloy_Text) Tracked_Free(__FILE__, __LINE__, "null", const_cast<char*>(*text));
  *text = Unknown_Alloy_Text;
}

static void Free_Alloy_Texts(AluAlloyRecord* row) {
  Free_Alloy_Text(&row->name);
  Free_Alloy_Text(&row->alloy);
  Free_Alloy_Text(&row->temper);
}

const AluAlloyRecord* Get_Default_Alu_Alloy_Record(void) { return &Default_Alloy; }

// The result is never null: an unknown user id, or a catalogue number at or beyond the row count,
// gets Default_Alloy.
const AluAlloyRecord* Get_Alu_Alloy_Record(AluAlloyId id) {
  const int number = id & ALU_ALLOY_NUMBER_MASK;
  if (id & ALU_ALLOY_USER_FLAG) {
    const AluAlloyRecord* row = Find_User_Alu_Alloy(id, nullptr);
    if (row) return row;
  } else if (number < ALU_ALLOY_ROW_COUNT) {
    return &Alu_Alloy_Table[number];
  }
  return &Default_Alloy;
}

// These getters read fields straight from Get_Alu_Alloy_Record, so unknown ids give the default
// values.
double Get_Alu_Alloy_f0(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->f0; }
double Get_Alu_Alloy_fu(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->fu; }
double Get_Alu_Alloy_tmin(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->tmin; }
double Get_Alu_Alloy_tmax(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->tmax; }

// G is optional; a null pointer skips it.
double Get_Alu_Alloy_E_G(AluAlloyId id, double* G) {
  const AluAlloyRecord* row = Get_Alu_Alloy_Record(id);
  if (G) *G = row->G;
  return row->E;
}

// The texts are borrowed. A user row's texts are freed when that row is replaced, removed or
// cleared.
const char* Get_Alu_Alloy_Name(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->name; }
const char* Get_Alu_Alloy_Designation(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->alloy; }
const char* Get_Alu_Alloy_Temper(AluAlloyId id) { return Get_Alu_Alloy_Record(id)->temper; }

// Only the first character counts, case-folded. A null class yields 0.
int Is_Alu_Buckling_Class_B(AluAlloyId id) {
  const char* cls = Get_Alu_Alloy_Record(id)->bucklingClass;
  return cls && std::toupper(static_cast<unsigned char>(cls[0])) == 'B';
}

AluAlloyId Add_User_Alu_Alloy(const AluAlloyRecord* src) {
  if (!src) return 0;
  // src may point into the user table itself: take its values and texts
  // before a row is freed or the table moves.
  AluAlloyRecord row = *src;
  row.name = Copy_Alloy_Text(src->name);
  row.alloy = Copy_Alloy_Text(src->alloy);
  row.temper = Copy_Alloy_Text(src->temper);
  const char* cls = src->bucklingClass;
  // Only exactly "B" or "b" gives CLASS_B. "B2", "A" and null all give CLASS_A.
  row.bucklingClass = cls && (cls[0] == 'B' || cls[0] == 'b') && cls[1] == '\0' ? CLASS_B : CLASS_A;
  row.id = (src->id & ALU_ALLOY_NUMBER_MASK) | ALU_ALLOY_USER_FLAG;

  // An existing row with the id is overwritten after its old texts are freed. Otherwise a row is
  // appended.
  AluAlloyRecord* slot = Find_User_Alu_Alloy(row.id, nullptr);
  if (slot) {
    Free_Alloy_Texts(slot);
  } else if (!(slot = Append_User_Row(&User_Alu_Alloy_Table))) {
    // If appending fails, the fresh copies are released and 0 is returned.
    Free_Alloy_Texts(&row);
    return 0;
  }
  *slot = row;
  return row.id;
}

int Remove_User_Alu_Alloy(AluAlloyId id) {
  int position = 0;
  // Find_User_Alu_Alloy fills position, which Remove_User_Row needs.
  AluAlloyRecord* row = Find_User_Alu_Alloy(id, &position);
  if (!row) return 0;
  // The texts are freed before the row goes, while the row is still reachable.
  Free_Alloy_Texts(row);
  Remove_User_Row(&User_Alu_Alloy_Table, position);
  return 1;
}

void Clear_User_Alu_Alloys(void) {
  // Only the texts are freed; the table's rows keep their storage while the count drops to zero.
  for (int i = 0; i < User_Alu_Alloy_Table.count; ++i) Free_Alloy_Texts(&User_Alu_Alloy_Table.rows[i]);
  User_Alu_Alloy_Table.count = 0;
}

int Get_User_Alu_Alloy_Count(void) { return User_Alu_Alloy_Table.count; }

const AluAlloyRecord* Get_User_Alu_Alloy_at(int position) {
  // An out-of-range position gives Default_Alloy, never null.
  if (position < 0 || position >= User_Alu_Alloy_Table.count) return &Default_Alloy;
  return &User_Alu_Alloy_Table.rows[position];
}
