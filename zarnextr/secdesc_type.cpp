// Turning a section descriptor into another type, and the name series of
// the rolled-profile families from which a rolled descriptor takes its new
// name.
//
// The thirteen series are read from the program's own profile table
// (PROFIL), each in the table's order (ascending by name): a series holds
// the table's names of its family and letters, as many as the table has.
//   1 halved I-sections   T-shapes named "1/2..."   2 "C" channels
//   3 "DIL"                4 wide flanges "H..."      5 "I..." (I, IPE, IPN)
//   6 angles               7 "M" I-shapes             8 rectangular hollow
//   9 "S" I-shapes        10 "T" tees                11 "U" channels
//  12 "W" I-shapes        13 Z-shapes
// The table's rectangular hollow sections form series 8 whatever their
// names' letters.  Where the table holds no name for the new type (an
// empty series, a tube it lacks), the descriptor keeps its name.
#include <cstring>
#include <initializer_list>

#include "itools/strops.h"
#include "zarnextr/profil.h"
#include "zarnextr/qimport.h"
#include "zarnextr/secdesc.h"

enum { SERIES_COUNT = 13, SERIES_TUBE_BY_DIMENSIONS = 4096, SERIES_FLAT_BY_DIMENSIONS = 4097 };

static bool Starts_With(const char* name, const char* head) {
  return std::strncmp(name, head, std::strlen(head)) == 0;
}

static bool Follows_Digit(const char* name, int k) { return name[k] >= '0' && name[k] <= '9'; }

// 1 when the table's name with its shape letter belongs to the series.
static int In_Series(int series, const char* name, int shape) {
  switch (series) {
    case 1: return shape == 'T' && Starts_With(name, "1/2");
    case 2: return shape == 'U' && name[0] == 'C';
    case 3: return Starts_With(name, "DIL");
    case 4: return shape == 'D' && name[0] == 'H';
    case 5: return shape == 'D' && name[0] == 'I';
    case 6: return shape == 'L';
    case 7: return shape == 'D' && name[0] == 'M' && Follows_Digit(name, 1);
    case 8: return shape == 'R';
    case 9: return shape == 'D' && name[0] == 'S';
    case 10: return shape == 'T' && name[0] == 'T';
    case 11: return shape == 'U' && name[0] == 'U';
    case 12: return shape == 'D' && name[0] == 'W';
    case 13: return shape == 'Z';
    default: return 0;
  }
}

int Get_Section_Series_Name(int series, int index, char* name) {
  if (name) name[0] = '\0';
  if (series < 1 || series > SERIES_COUNT) return 0;
  FILE* file = Open_PROFIL_File();
  if (!file) return 0;
  const int records = Count_PROFIL_Records(file);
  int count = 0;
  char wanted[PROFIL_NAME_MAX + 1] = "", last[PROFIL_NAME_MAX + 1] = "";
  for (int k = 1; k <= records; ++k) {
    char stored[PROFIL_NAME_MAX + 1];
    int shape = 0;
    if (!Read_PROFIL_Record_Name(file, k, stored, &shape) || !In_Series(series, stored, shape))
      continue;
    if (count == (index < 0 ? 0 : index)) std::memcpy(wanted, stored, sizeof wanted);
    std::memcpy(last, stored, sizeof last);
    ++count;
  }
  std::fclose(file);
  if (name && count > 0) Copy_String_Bounded(name, index < count ? wanted : last, SECTION_NAME_SIZE);
  return count;
}

// The series a rolled descriptor of the current series takes for type t;
// 0 for the types that are not named from a series.
static int Series_for_Type(int t, int current) {
  switch (t) {
    case SECTION_TYPE_I:
      for (int s : {3, 4, 5, 7, 9, 12})
        if (current == s) return s;
      return 5;
    case SECTION_TYPE_RHS: return 8;
    case SECTION_TYPE_CHANNEL: return current == 2 || current == 11 ? current : 2;
    case SECTION_TYPE_T: return current == 1 ? 1 : 10;
    case SECTION_TYPE_ANGLE: return 6;
    case SECTION_TYPE_Z: return 13;
    default: return 0;
  }
}

static int Clamp_Index(int index, int count) {
  if (index < 0) return 0;
  return index < count ? index : count - 1;
}

// A rolled descriptor takes its new type: a name of the family's series, a
// round tube of its indexes, or it becomes parametric.
static void Change_Rolled_Type(int t, SectionDescriptor* d) {
  const int series = Series_for_Type(t, d->series);
  if (series) {
    if (d->series_entry != SECTION_NO_SERIES_ENTRY) {
      char name[SECTION_NAME_SIZE];
      const int count = Get_Section_Series_Name(series, d->series_entry, name);
      if (count > 0) {
        Copy_String_Bounded(d->name, name, sizeof d->name);
        d->series_entry = Clamp_Index(d->series_entry, count);
      }
    }
    d->series = series;
    d->tapered = 0;
    d->type = t;
    return;
  }
  if (t == SECTION_TYPE_CHS || t == SECTION_TYPE_FLAT) {
    if (d->series_entry == SECTION_NO_SERIES_ENTRY) {
      d->series = t == SECTION_TYPE_CHS ? SERIES_TUBE_BY_DIMENSIONS : SERIES_FLAT_BY_DIMENSIONS;
      d->tapered = 0;
    } else if (t == SECTION_TYPE_CHS) {
      int diameter = d->series_entry, wall = d->series_entry2;
      Clamp_Round_Tube_Indexes(&diameter, &wall, nullptr);  // a wall the diameter is made with
      char name[PROFIL_NAME_BYTES + 8];
      Get_Round_Tube_Name(diameter, wall, name);
      if (name[0] == 'R')  // else the table has no such tube
        Copy_String_Bounded(d->name, Trim_Blanks_Static(name), sizeof d->name);
    } else {
      d->parametric = 1;
    }
    d->type = t;
    return;
  }
  d->parametric = 1;
  d->type = t;
}

int Change_Descriptor_Type(int t, SectionDescriptor* d) {
  if (!d) return 0;
  const bool known = (t >= SECTION_TYPE_I && t <= SECTION_TYPE_UNEQUAL_I) || t == SECTION_TYPE_IMPORTED;
  if (!known) return 0;
  // The groups as they read before the change, to be carried into the new type.
  SectionDimensionSet start, end;
  Get_Descriptor_Dimension_Sets(d, &start, &end);
  if (!d->tapered) end = start;
  if (t == SECTION_TYPE_IMPORTED) {
    d->type = t;
  } else {
    if (d->type == SECTION_TYPE_IMPORTED) {  // the section is no longer described by it
      Release_Section_Descriptor(d);
      d->imported = nullptr;
    }
    if (!d->parametric) {
      Change_Rolled_Type(t, d);
    } else {
      d->type = t;
      if (t == SECTION_TYPE_CHS) d->tapered = 0;
    }
  }
  if (d->parametric || d->type == SECTION_TYPE_IMPORTED)
    Set_Descriptor_Dimension_Sets(d, &start, &end);
  else
    Update_Descriptor_Dimensions(d);  // the new name's lookup code and dimensions
  return 1;
}
