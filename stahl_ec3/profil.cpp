// Profile record: type names and filters, the start-up of the section
// library, initialising, copying and comparing records, and the grade code
// of a profile's steel in the cross-section library.
#include "stahl_ec3/profil.h"

#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "itools/trackmem.h"
#include "jovlib/olitext.h"
#include "zarnextr/qimport.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profildb.h"

#define HALF_SIGN "\xAB"  // ½ of "½I-Profil"
static_assert("½"_cp[0] == HALF_SIGN[0]);

const char Profile_Type_Names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", HALF_SIGN "I-Profil ", "Hohlkasten", "Trapez    ",
};

const char* const Profile_Manager_Filters[PROFILE_TYPE_COUNT] = {
    "ZKULTDR", "", "", "L", "D", "D", "U", "D", "R", "K", "D", "T", "U", "D", "Z", "T", "", "",
};

int Registered_User_Steel_Id[2] = {-1, -1};

static const double Compare_Tolerance = 0.01;

static int Library_Started = 0;
static int Manager_Flag = 0;

/* ---- library start-up ---- */

int Init_Profile_Library(ProfileLibraryReference* reference) {
  if (!Library_Started) {
    Library_Started = 1;
    Enable_Profile_Manager();
    if (Is_Profile_Manager_Available()) Manager_Flag = 1;
    DWQB_Model.full_analysis_switch = 1;
    DWQB_Model.plate_stiffness_switch = 1;
    Enable_TAVO_Import();
  }
  if (reference) {
    reference->name[0] = '\0';
    reference->entry = nullptr;
    reference->record = nullptr;
  }
  return Manager_Flag;
}

void Reset_Profile_Library_State(void) {
  Library_Started = 0;
  Manager_Flag = 0;
}

/* ---- init, copy, compare ---- */

void Init_Profile(ProfileRecord* p) {
  if (!p) return;
  *p = ProfileRecord{};
  Init_Material_Record(&p->material);
  p->library_available = Init_Profile_Library(nullptr);
  Pad_String(p->name, PROFILE_NAME_SIZE);
}

void Clear_Profile_Section_Values(ProfileRecord* p) {
  if (!p) return;
  p->d_w = p->c_f = p->c_fu = p->A_vy = p->A_vz = p->A = p->U = 0.0;
  p->y_s = p->z_s = p->y_M = p->z_M = p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
  p->W_pl_y = p->W_pl_z = 0.0;
  p->symmetric = 0;
}

void Copy_Profile_Section_Values(const ProfileRecord* s, ProfileRecord* d) {
  if (!s || !d || s == d) return;
  d->d_w = s->d_w, d->c_f = s->c_f, d->c_fu = s->c_fu, d->A_vy = s->A_vy, d->A_vz = s->A_vz;
  d->A = s->A, d->U = s->U, d->y_s = s->y_s, d->z_s = s->z_s, d->y_M = s->y_M, d->z_M = s->z_M;
  d->I_y = s->I_y, d->I_z = s->I_z, d->I_yz = s->I_yz, d->I_T = s->I_T, d->I_w = s->I_w, d->alpha = s->alpha;
  d->W_pl_y = s->W_pl_y, d->W_pl_z = s->W_pl_z;
  d->symmetric = s->symmetric;
}

// A new array of count elements of size bytes copied from source; none for
// an empty or missing source.
static void* Copy_Array(const void* source, int count, size_t size) {
  if (count <= 0 || !source) return nullptr;
  void* copy = Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(count), size);
  if (!copy) Abort_Out_Of_Memory();
  std::memcpy(copy, source, static_cast<size_t>(count) * size);
  return copy;
}

void Copy_Profile(const ProfileRecord* s, ProfileRecord* d) {
  if (!d || s == d) return;  // a record copied onto itself stays as it is
  if (!s) {
    Init_Profile(d);
    return;
  }
  // Every field but library_available is overwritten: only that one is
  // taken as a new record would have it.
  const int available = Init_Profile_Library(nullptr);
  *d = *s;  // inputs, derived values, material and imported values
  d->library_available = available;
  d->imp_nodes = static_cast<ImportedNode*>(Copy_Array(s->imp_nodes, s->imp_node_count, sizeof *s->imp_nodes));
  d->imp_node_count = d->imp_nodes ? s->imp_node_count : 0;
  d->imp_lines = static_cast<ImportedLine*>(Copy_Array(s->imp_lines, s->imp_line_count, sizeof *s->imp_lines));
  d->imp_line_count = d->imp_lines ? s->imp_line_count : 0;
  for (int i = 0; i < d->imp_line_count; ++i) d->imp_lines[i].further[0] = 0;  // not carried
  if (d->imported_section) Add_Imported_Section_Reference(d->imported_section, +1);
}

void Release_Profile(ProfileRecord* p) {
  if (!p) return;
  if (!p->imp_nodes && !p->imp_lines && !p->imported_section) {
    p->imp_node_count = p->imp_line_count = 0;
    return;  // nothing held: the common case of a copy released again and again
  }
  Tracked_Free(__FILE__, __LINE__, "null", p->imp_nodes);
  Tracked_Free(__FILE__, __LINE__, "null", p->imp_lines);
  p->imp_nodes = nullptr;
  p->imp_lines = nullptr;
  p->imp_node_count = p->imp_line_count = 0;
  if (p->imported_section) Add_Imported_Section_Reference(p->imported_section, -1);
  p->imported_section = nullptr;
}

static int Near(double a, double b) { return std::fabs(a - b) < Compare_Tolerance; }

static int Compare_Parametric_Inputs(const ProfileRecord* a, const ProfileRecord* b) {
  if (a->type != b->type || std::strncmp(a->name, b->name, PROFILE_NAME_SIZE) != 0) return 0;
  if (!Near(a->h, b->h) || !Near(a->t_w, b->t_w) || !Near(a->b_fo, b->b_fo) ||
      !Near(a->t_fo, b->t_fo) || !Near(a->b_fu, b->b_fu) || !Near(a->t_fu, b->t_fu) ||
      !Near(a->overhang_o, b->overhang_o) || !Near(a->overhang_u, b->overhang_u))
    return 0;
  if (a->rolled != b->rolled) return 0;
  if (a->rolled) {
    if (!Near(a->r, b->r) || !Near(a->r2, b->r2)) return 0;
  } else if (!Near(a->a_o, b->a_o) || !Near(a->a_u, b->a_u) ||
             a->through_welded_o != b->through_welded_o ||
             a->through_welded_u != b->through_welded_u) {
    return 0;
  }
  return a->hot_finished == b->hot_finished;
}

static int Compare_Imported_Blocks(const ProfileRecord* a, const ProfileRecord* b) {
  if (a->imp_polygons != b->imp_polygons || a->imp_node_count != b->imp_node_count ||
      a->imp_line_count != b->imp_line_count || a->imp_head2 != b->imp_head2 ||
      a->imp_head3 != b->imp_head3)
    return 0;
  for (int i = 0; i < a->imp_node_count && a->imp_nodes && b->imp_nodes; ++i) {
    const ImportedNode &p = a->imp_nodes[i], &q = b->imp_nodes[i];
    if (p.id != q.id || p.polygon != q.polygon || !Near(p.y, q.y) || !Near(p.z, q.z)) return 0;
  }
  for (int i = 0; i < a->imp_line_count && a->imp_lines && b->imp_lines; ++i) {
    const ImportedLine &p = a->imp_lines[i], &q = b->imp_lines[i];
    if (p.number != q.number || p.start != q.start || p.end != q.end ||
        !Near(p.t_start, q.t_start) || !Near(p.t_end, q.t_end))
      return 0;
    for (int k = 1; k < 5; ++k)
      if (!Near(p.further[k], q.further[k])) return 0;
  }
  const double ValuesA[] = {a->imp_A,  a->imp_U,  a->imp_EY,    a->imp_EZ,     a->imp_YM,
                            a->imp_ZM, a->imp_I11, a->imp_I22,  a->imp_ALF,    a->imp_IT,
                            a->imp_CM, a->imp_width, a->imp_height, a->imp_y_ref, a->imp_z_ref};
  const double ValuesB[] = {b->imp_A,  b->imp_U,  b->imp_EY,    b->imp_EZ,     b->imp_YM,
                            b->imp_ZM, b->imp_I11, b->imp_I22,  b->imp_ALF,    b->imp_IT,
                            b->imp_CM, b->imp_width, b->imp_height, b->imp_y_ref, b->imp_z_ref};
  static_assert(sizeof ValuesA / sizeof ValuesA[0] == 15);
  for (size_t i = 0; i < sizeof ValuesA / sizeof ValuesA[0]; ++i)
    if (!Near(ValuesA[i], ValuesB[i])) return 0;
  return 1;
}

int Compare_Profiles(const ProfileRecord* a, const ProfileRecord* b) {
  if (!a || !b || a->source != b->source) return 0;
  if (a->source == PROFILE_SOURCE_PARAMETRIC || a->source == PROFILE_SOURCE_LIBRARY) {
    if (!Compare_Parametric_Inputs(a, b)) return 0;
  }
  if (!Compare_Material_Records(&a->material, &b->material)) return 0;
  if (a->source == PROFILE_SOURCE_IMPORTED) return Compare_Imported_Blocks(a, b);
  return 1;
}

/* ---- grade code ---- */

int Get_Section_Grade_Code(const MaterialRecord* m) {
  if (!m) return -1;
  if (m->kind == MATERIAL_KIND_GRADE_TABLE) {
    if (m->userDefined || m->grade == GRADE_INDEX_USER_VALUES) {
      const int id = Registered_User_Steel_Id[0];
      return id < 0 ? -1 : (id & 0xFFFF) + 0x18000;  // unregistered: unknown to the library
    }
    const int row = Map_Material_Grade_to_Catalogue_Index(m->grade);
    return row < 0 ? -1 : row + 0x10000;
  }
  if (m->kind == MATERIAL_KIND_CATALOGUE) {
    if (m->userDefined) {
      const int id = Registered_User_Steel_Id[1];
      return id < 0 ? -1 : id | 0x8000;
    }
    return Map_Material_Grade_to_Catalogue_Index(m->grade);
  }
  return -1;
}
