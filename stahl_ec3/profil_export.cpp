// Section descriptor and thin-walled export of a profile: the module's one
// section descriptor, the registration of user-defined steels in the
// library's grade table, the standard shapes by their dimensions, and the
// export of every other parametric profile through the transfer file of
// the section import, whose text is kept as "<base>_NN.XPR".
//
// The export takes the nodes and lines of the profile's own line model, so
// that the library's stress model of a profile and the thin-walled section
// values of the same profile round the same corners; a rectangular tube's
// rounded corners, whose radii the import does not take, go as straight
// lines of the same area and stiffness (profil_facets.cpp), and a rolled
// channel, whose lines are its plates without its root fillets, goes with
// the section values of the whole section, which its stresses take.
#include "stahl_ec3/profil_export.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/hostread.h"
#include "host/hostreplace.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "jovlib/basepath.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/profil_model.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/qimport_files.h"
#include "zarnextr/secstress.h"
#include "zarnextr/stguete.h"
#include "zarnextr/stressmodel.h"

static const char* const Export_Object_Name = "DWQB_QImport";
static const int Export_Object_Number = 14;
static const int Descriptor_Code2 = 100;
static const double Record_Scale = 0.1;  // mm -> cm

static SectionDescriptor Section_Descriptor_of_Module;
static int Descriptor_Initialised = 0;

// Counts the descriptions of the module's descriptor (0 names none), so
// that a run's memo knows whether the descriptor still describes its
// profile: the same profile again then needs neither a new description
// (for a thin-walled one the export with its files) nor, unless another
// section was prepared meanwhile, a new stress model.
static unsigned Descriptor_Build = 0;

static void Next_Descriptor_Build(void) {
  if (++Descriptor_Build == 0) Descriptor_Build = 1;
}

static XPRTNodeRecord Export_Nodes[EXPORT_TABLE_ROWS];
static XPRTLineRecord Export_Lines[EXPORT_TABLE_ROWS];
static double Export_Scale = 1.0;

/* ---- user steels ---- */

// A user-defined steel becomes a user grade of the library with the
// material's current values; kind 1 under its own id, kind 0 (and a
// user-defined aluminium) under the kind-0 id.
static void Register_User_Steel(const MaterialRecord* m) {
  const int steel = m->kind == MATERIAL_KIND_GRADE_TABLE || m->kind == MATERIAL_KIND_CATALOGUE;
  if (!m->userDefined && !(steel && m->grade == GRADE_INDEX_USER_VALUES)) return;
  const int slot = m->kind == MATERIAL_KIND_CATALOGUE ? 1 : 0;
  const int number = slot ? USER_STEEL_ID_KIND_1 : USER_STEEL_ID_KIND_0;
  const int id = slot ? number | STEEL_GRADE_USER_FLAG : number + 0x18000;
  SteelGradeRecord row = {};
  const SteelGradeRecord* registered = Get_Steel_Grade_Record(id);
  if (Registered_User_Steel_Id[slot] >= 0 && (registered->id & STEEL_GRADE_USER_FLAG)) {
    row = *registered;
  } else {
    row.id = id;
    row.name = "frei";
    row.tlim = 40.0;
    row.tmax = 80.0;
  }
  row.fy1 = row.fy2 = m->fy;
  row.fu = m->fu;
  row.betaW = m->betaW;
  row.E = m->E;
  row.G = m->G;
  row.nu = m->nu;
  row.alphaT = m->alphaT * 1e-5;
  Add_User_Steel_Grade(&row);
  Registered_User_Steel_Id[slot] = number;
}

/* ---- the descriptor ---- */

// The library's parametric shape of a standard profile with its
// dimensions in cm; -1 for a type the library has no shape for.
static int Standard_Shape(const ProfileRecord* p, SectionDimensionSet* set) {
  double* v = set->value;
  for (double& x : set->value) x = 0.0;
  v[SDS_H] = p->h * Record_Scale;
  v[SDS_B] = p->b_fo * Record_Scale;
  v[SDS_TW] = p->t_w * Record_Scale;
  v[SDS_TF] = p->t_fo * Record_Scale;
  switch (p->type) {
    case PROFILE_L:
      return SECTION_TYPE_ANGLE;
    case PROFILE_C: case PROFILE_U:
      return SECTION_TYPE_CHANNEL;
    case PROFILE_T: case PROFILE_HALF_I:
      return SECTION_TYPE_T;
    case PROFILE_Z:
      v[SDS_B] = (p->t_w + p->b_fo) / 2 * Record_Scale;
      return SECTION_TYPE_Z;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      if (std::fabs(p->b_fo - p->b_fu) < 0.01 && std::fabs(p->t_fo - p->t_fu) < 0.01)
        return SECTION_TYPE_I;
      v[SDS_B] = v[SDS_TF] = 0.0;
      v[SDS_BO] = p->b_fo * Record_Scale;
      v[SDS_BU] = p->b_fu * Record_Scale;
      v[SDS_TO] = p->t_fo * Record_Scale;
      v[SDS_TU] = p->t_fu * Record_Scale;
      return SECTION_TYPE_UNEQUAL_I;
    default:
      return -1;
  }
}

static int Describe_Profile(SectionDescriptor* d, const ProfileRecord* p, int grade,
                            int force_thin_walled) {
  switch (p->source) {
    case PROFILE_SOURCE_LIBRARY:
      return Set_Descriptor_Library_Profile(d, grade, Descriptor_Code2, Trim_Blanks_Static(p->name));
    case PROFILE_SOURCE_IMPORTED:
      return Set_Descriptor_Imported_Section(d, grade, Descriptor_Code2, p->imported_section);
    default: {
      SectionDimensionSet set;
      const int type = force_thin_walled ? -1 : Standard_Shape(p, &set);
      if (type >= 0) return Set_Descriptor_Parametric(d, grade, Descriptor_Code2, type, 0, &set, &set);
      return Export_Profile_as_DWQB_QImport(d, grade, Descriptor_Code2, p) == 0;
    }
  }
}

SectionDescriptor* Build_DWQB_Section_of_Profile(const ProfileRecord* p, int force_thin_walled,
                                                 int force_thin_walled_2) {
  return Build_DWQB_Section_of_Profile_Kept(p, force_thin_walled, force_thin_walled_2, nullptr);
}

#ifdef HP_DEBUG_CHECKS
// Whether two descriptors describe alike, field by field, bit for bit.
static bool Same_Description(const SectionDescriptor* a, const SectionDescriptor* b) {
  auto same = [](const double* x, const double* y, int n) {
    for (int i = 0; i < n; ++i)
      if (!Same_Bits(x[i], y[i])) return false;
    return true;
  };
  return a->type == b->type && a->material == b->material && a->code2 == b->code2 &&
         a->parametric == b->parametric && a->series == b->series && a->series_entry == b->series_entry &&
         a->tapered == b->tapered && a->series_entry2 == b->series_entry2 && a->lookup_code == b->lookup_code &&
         a->reserved1 == b->reserved1 && a->turned == b->turned && a->reserved2 == b->reserved2 &&
         a->code3 == b->code3 && same(a->extra, b->extra, SECTION_EXTRA_SIZE) &&
         same(a->start, b->start, SECTION_GROUP_SIZE) && same(a->end, b->end, SECTION_GROUP_SIZE) &&
         std::strncmp(a->name, b->name, SECTION_NAME_SIZE) == 0 && a->imported == b->imported;
}

// The debug builds describe a profile whose description is kept anew, in
// a descriptor of their own, and hold the module's to it.  A thin-walled
// profile is described by an export, whose transfer file and imported
// section are not made twice.
static void Assert_Kept_Description(const ProfileRecord* p, int thin_walled) {
  SectionDimensionSet set;
  if (thin_walled || (p->source != PROFILE_SOURCE_LIBRARY && Standard_Shape(p, &set) < 0)) return;
  SectionDescriptor fresh;
  Init_Section_Descriptor(&fresh);
  Start_Fresh_Computation();
  [[maybe_unused]] const int described = Describe_Profile(&fresh, p, Get_Section_Grade_Code(&p->material), 0);
  End_Fresh_Computation();
  assert(described && Same_Description(&fresh, &Section_Descriptor_of_Module) &&
         "the kept section descriptor does not describe the profile");
  Release_Section_Descriptor(&fresh);
}
#endif

SectionDescriptor* Build_DWQB_Section_of_Profile_Kept(const ProfileRecord* p, int force_thin_walled,
                                                      int force_thin_walled_2, SectionDescriptorMemo* memo) {
  if (!p || (p->source == PROFILE_SOURCE_IMPORTED && p->imp_polygons)) return nullptr;
  Register_User_Steel(&p->material);
  Section_Value_Options = SECTION_VALUES_ALL;
  SectionDescriptor* d = &Section_Descriptor_of_Module;
  const int thin_walled = force_thin_walled || force_thin_walled_2;
  if (!Memos_Answer()) memo = nullptr;  // neither taken nor kept
  if (memo && memo->build == Descriptor_Build && Descriptor_Initialised &&
      memo->thinWalled == thin_walled && std::memcmp(&memo->profile, p, sizeof *p) == 0) {
#ifdef HP_DEBUG_CHECKS
    Assert_Kept_Description(p, thin_walled);
#endif
    return Calc_Descriptor_Section(d, 0.5, nullptr, 2) ? d : nullptr;
  }
  Next_Descriptor_Build();
  if (Descriptor_Initialised) {
    Invalidate_Section_Model_Cache();
  } else {
    Init_Section_Descriptor(d);
    Descriptor_Initialised = 1;
  }
  const int grade = Get_Section_Grade_Code(&p->material);
  if (!Describe_Profile(d, p, grade, thin_walled)) return nullptr;
  if (!Calc_Descriptor_Section(d, 0.5, nullptr, 2)) return nullptr;
  if (memo && p->source != PROFILE_SOURCE_IMPORTED) {
    std::memcpy(&memo->profile, p, sizeof *p);
    memo->thinWalled = thin_walled;
    memo->build = Descriptor_Build;
  }
  return d;
}

void Release_Profile_Section_Descriptor(void) {
  Next_Descriptor_Build();  // no memo describes what is released
  if (!Descriptor_Initialised) return;
  Release_Section_Descriptor(&Section_Descriptor_of_Module);
  Section_Descriptor_of_Module.imported = nullptr;
  Descriptor_Initialised = 0;
}

/* ---- the export tables ---- */

void Set_Export_Line(int id, int start, int end, const DWQBLineParams* mm) {
  if (id > EXPORT_TABLE_ROWS) return;
  if (id < 1) id = 1;
  XPRTLineRecord* l = &Export_Lines[id - 1];
  *l = XPRTLineRecord{};
  if (!mm) return;
  l->id = id;
  l->start = start;
  l->end = end;
  l->type = 0;
  const double p[XPRT_PARAMS] = {mm->ta,          mm->te,          mm->rise,
                                 mm->cut_start,   mm->cut_end,     mm->radius_start_2,
                                 mm->radius_start_1, mm->radius_end_2, mm->radius_end_1};
  for (int k = 0; k < XPRT_PARAMS; ++k) l->p[k] = p[k] * Export_Scale;
}

int Get_Export_Node(int index, XPRTNodeRecord* node, void* /*user*/) {
  if (index < 0 || index >= EXPORT_TABLE_ROWS || !node) return 0;
  *node = Export_Nodes[index];
  return 1;
}

int Get_Export_Line(int index, XPRTLineRecord* line, void* /*user*/) {
  if (index < 0 || index >= EXPORT_TABLE_ROWS || !line) return 0;
  *line = Export_Lines[index];
  return 1;
}

// The profile's line model into the tables; the trapezoid keeps only the
// nodes of its foot and no line, so that it gets no section.  The import
// takes no corner radii: a tube with rounded corners goes with its corners
// as straight lines of their area and stiffness, since its walls meeting at
// sharp corners would give the library's checks the larger area and second
// moments of a box welded from plates.
static void Fill_Export_Tables(const ProfileRecord* p, int* node_count, int* line_count) {
  Export_Scale = Record_Scale;
  std::memset(Export_Nodes, 0, sizeof Export_Nodes);
  std::memset(Export_Lines, 0, sizeof Export_Lines);
  ProfileLineModel m;
  if (!Describe_Faceted_Tube_Model(p, &m)) Describe_Profile_Line_Model(p, 0, &m);
  if (p->type == PROFILE_TRAPEZ) {
    m.node_count = m.node_count < 2 ? m.node_count : 2;
    m.line_count = 0;
  }
  static_assert(static_cast<int>(PROFILE_MODEL_ROWS) <= static_cast<int>(EXPORT_TABLE_ROWS));
  for (int i = 0; i < m.node_count; ++i)
    Export_Nodes[i] = XPRTNodeRecord{m.nodes[i].id, m.nodes[i].y * Export_Scale,
                                     m.nodes[i].z * Export_Scale};
  for (int i = 0; i < m.line_count; ++i)
    Set_Export_Line(m.lines[i].id, m.lines[i].start, m.lines[i].end, &m.lines[i].params);
  *node_count = m.node_count;
  *line_count = m.line_count;
}

/* ---- the keep-file ---- */

// The principal second moments in cm⁴ and their angle in radians: about
// y and z when the profile's principal angle is (nearly) 0.
static void Principal_Values(const ProfileRecord* p, double* I11, double* I22, double* angle) {
  const double alpha = p->alpha * M_PI / 180;
  const double mean = (p->I_y + p->I_z) / 2, half = (p->I_y - p->I_z) / 2;
  *I11 = p->I_y;
  *I22 = p->I_z;
  *angle = alpha;
  if (std::fabs(alpha) > 0.001) {
    const double phi = half != 0.0 ? std::atan(-p->I_yz / half) / 2
                                   : (p->I_yz > 0.0 ? -M_PI / 4 : M_PI / 4);
    *I11 = mean + half * std::cos(2 * phi) - p->I_yz * std::sin(2 * phi);
    *I22 = mean - half * std::cos(2 * phi) + p->I_yz * std::sin(2 * phi);
    *angle = phi;
  }
  *I11 *= 1e-4;
  *I22 *= 1e-4;
}

// The transfer file becomes the keep-file, which gets the profile's
// principal values unless it carries values already.  The transfer file is
// read as a regular file and the keep-file put in place whole (a link at
// its name replaced, not written through), so that no keep-file is left
// cut short; the transfer file goes either way, as the rename took it.  A
// keep-file that cannot be made is left out: the section is made, and the
// kept text is only a record of it.
static void Keep_Transfer_File(const char* keep, const ProfileRecord* p) {
  char transfer[BASE_PATH_MAX + 1];
  if (!Get_XPRT_File_Path(transfer, sizeof transfer)) return;
  FILE* in = Host_Open_Regular_File(transfer, nullptr);
  FILE* out = in ? Open_Replacing_File(keep) : nullptr;
  if (out) {
    const int values = Find_Keyword_Line_Value("VALUES", in, nullptr);
    std::rewind(in);
    char bytes[4096];
    for (size_t n; (n = std::fread(bytes, 1, sizeof bytes, in)) > 0;) std::fwrite(bytes, 1, n, out);
    if (!values) {
      double I11, I22, angle;
      Principal_Values(p, &I11, &I22, &angle);
      std::fprintf(out, "\nVALUES\n.EY_ %lf\n.EZ_ %lf\n.I11 %lf\n.I22 %lf\n.ALF %lf\n\n", 0.0, 0.0, I11, I22,
                   angle);
    }
    if (Host_Read_File_Error(in))
      Abandon_Replacing_File(out);
    else
      Finish_Replacing_File(out);
  }
  if (in) std::fclose(in);
  std::remove(transfer);
}

// The section values the library's model of a section that leaves part
// of the profile out takes in place of its lines' (Is_Profile_Model_Section_
// Whole): those of the closed forms, which its echo prints, in the frame of
// the export (y to the left from the middle of the width, so that a
// channel's web's back lies at b/2 and its flange tips at -b/2; z down from
// the top edge).  A channel is symmetric about its axis y, which is
// therefore a principal axis.
static void Give_Whole_Section_Values(ImportedSection* section, const ProfileRecord* p) {
  if (!Is_Profile_Model_Section_Whole(p)) return;
  ProfileRecord c = *p;
  Set_Profile_Closed_Forms(&c);
  assert(std::fabs(c.I_yz) <= 1e-9 * (c.I_y + c.I_z));
  const double k = Record_Scale, half = p->b_fo / 2;
  const double y_s = half + c.y_s, z_s = c.z_s;  // the record's y_s is minus the distance from the back
  ImportedSectionValues* v = &section->values;
  v->given = 1;
  v->A = c.A * k * k;
  v->y_s = y_s * k;
  v->z_s = z_s * k;
  v->alpha = 0.0;
  v->I_1 = c.I_y * k * k * k * k;
  v->I_2 = c.I_z * k * k * k * k;
  v->W1_max = v->I_1 / ((p->h - z_s) * k);
  v->W1_min = -v->I_1 / (z_s * k);
  v->W2_max = v->I_2 / ((half - y_s) * k);
  v->W2_min = -v->I_2 / ((half + y_s) * k);
}

int Export_Profile_as_DWQB_QImport(SectionDescriptor* descriptor, int grade_code, int code2,
                                   const ProfileRecord* p) {
  if (!p || p->source != PROFILE_SOURCE_PARAMETRIC) return 1;
  char suffix[16], keep[BASE_PATH_MAX + 1];
  std::snprintf(suffix, sizeof suffix, "%s.XPR", Get_File_Suffix());
  if (!Compose_Base_Path(keep, suffix, sizeof keep)) return 1;
  Remove_Base_File(suffix);  // refused without a base, like the transfer file
  int nodes = 0, lines = 0;
  Fill_Export_Tables(p, &nodes, &lines);
  const XPRTObjectSource source = {Export_Object_Name, Export_Object_Number, nodes, lines,
                                   Get_Export_Node,    Get_Export_Line,      nullptr, nullptr};
  ImportedSection* section = Write_XPRT_Object(&source);
  if (!section) return 1;
  Give_Whole_Section_Values(section, p);
  if (descriptor) {
    if (!Set_Descriptor_Imported_Section(descriptor, grade_code, code2, section)) return 1;
    Update_Imported_Section_Files();
  } else {
    SectionDescriptor local;
    Init_Section_Descriptor(&local);
    if (!Set_Descriptor_Imported_Section(&local, grade_code, code2, section)) return 1;
    Add_Imported_Section_Reference(section, -1);
    Free_Unused_Imported_Sections();
  }
  Keep_Transfer_File(keep, p);
  return 0;
}

/* ---- stresses ---- */

int Calc_Profile_Stresses(const ProfileRecord* p, const double f[8], double out[4]) {
  if (out)
    for (int k = 0; k < 4; ++k) out[k] = 0.0;
  if (!f) return 0;
  int loaded = 0;
  for (int k = 0; k < 8; ++k) loaded |= std::fabs(f[k]) >= 0.001;
  if (!loaded) return 0;
  if (!Build_DWQB_Section_of_Profile(p, 0, 0)) return 1;
  // kN and kNm to kN and kNcm, into the order N, V_y, V_z, T, M_y, M_z, T_w, B.
  Calc_Section_Point_Stresses(f[0], f[3], f[4], f[5] * 100, f[1] * 100, f[2] * 100, f[6] * 100,
                              f[7] * 1e4);
  if (out) {
    for (int k = 0; k < 3; ++k) out[k] = Section_Stress_Points.extremes[k].abs_max * 10;
    out[3] = Section_Stress_Points.mode;
  }
  return 0;
}
