// Mask materials: records with their law blocks, references between
// materials, the table of built-in concrete and reinforcement materials, the
// bilinear steel law and the law accessors of groups.
#include <array>
#include <cmath>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/xmasque.h"

// Allocates a zeroed record and copies in the name and the law. Returns null when there is no law
// or when an allocation fails. If the name copy fails, the record is freed again before returning.
XMasqueMaterial* New_XMasque_Material(int id, int type, const char* name,
                                      const XMasqueMaterialLaw* law) {
  if (!law) return nullptr;
  XMasqueMaterial* m = static_cast<XMasqueMaterial*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(XMasqueMaterial)));
  if (!m) return nullptr;
  if (name) {
    m->name = Tracked_Strdup(__FILE__, __LINE__, "null", name);
    if (!m->name) {
      Tracked_Free(__FILE__, __LINE__, "null", m);
      return nullptr;
    }
  }
  // Built-in records pass 1 as the last argument here instead of 0.
  Init_XMasque_Header(m, &XMasque_Material_Kind, id, 0);
  m->type = type;
  m->law = *law;
  // Uses the same -1 that the built-in records hold.
  m->reference_value = -1.0;
  return m;
}

// Releases the owned name and drops this material's count on its reference before freeing the
// record itself. A null material is ignored.
void Free_XMasque_Material(XMasqueMaterial* material) {
  if (!material) return;
  Tracked_Free(__FILE__, __LINE__, "null", material->name);
  Unref_XMasque_Object(material->reference);
  Tracked_Free(__FILE__, __LINE__, "null", material);
}

// Replaces the law in place. When a mask is given, its XMASQUE_CURVES_READY flag is cleared so
// that curves built from the old law are no longer counted as ready.
int Set_XMasque_Material_Law(XMasque* mask, XMasqueMaterial* material,
                             const XMasqueMaterialLaw* law) {
  if (!material || !law) return 0;
  material->law = *law;
  if (mask) mask->flags &= ~XMASQUE_CURVES_READY;
  return 1;
}

// The name is duplicated before anything in the target changes. If that copy fails, the call
// returns 0 and leaves the target untouched.
int Copy_XMasque_Material(XMasqueMaterial* target, const XMasqueMaterial* source) {
  if (!target || !source) return 0;
  char* name = nullptr;
  if (source->name) {
    name = Tracked_Strdup(__FILE__, __LINE__, "null", source->name);
    if (!name) return 0;
  }
  Tracked_Free(__FILE__, __LINE__, "null", target->name);
  target->name = name;
  target->type = source->type;
  target->law = source->law;
  // Taking the new count before dropping the old one keeps a reference shared by source and target
  // from falling to zero in between.
  Ref_XMasque_Object(source->reference);
  Unref_XMasque_Object(target->reference);
  target->reference = source->reference;
  target->reference_value = source->reference_value;
  target->reference_number = source->reference_number;
  return 1;
}

// Drops any old reference and sets the value, which is stored even when no reference is given.
// With a reference, it keeps the pointer and its header number and takes one count on it.
int Set_XMasque_Material_Reference(XMasqueMaterial* material, XMasqueMaterial* reference,
                                   double value) {
  if (!material) return 0;
  Unref_XMasque_Object(material->reference);
  material->reference = nullptr;
  material->reference_number = 0;
  material->reference_value = value;
  if (reference) {
    material->reference = reference;
    material->reference_number = reference->header.number;
    Ref_XMasque_Object(reference);
  }
  return 1;
}

// Copies every field, then gives the clone its own name and one more count on the shared
// reference. Freeing the clone and the source therefore drop one count each.
XMasqueMaterial* Clone_XMasque_Material(const XMasqueMaterial* source) {
  if (!source) return nullptr;
  XMasqueMaterial* m = static_cast<XMasqueMaterial*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(XMasqueMaterial)));
  if (!m) return nullptr;
  *m = *source;
  // Clearing the name first stops the clone from holding the source's name pointer.
  m->name = nullptr;
  if (source->name) {
    m->name = Tracked_Strdup(__FILE__, __LINE__, "null", source->name);
    if (!m->name) {
      Tracked_Free(__FILE__, __LINE__, "null", m);
      return nullptr;
    }
  }
  // The count is taken only after the name copy succeeds, so the failure path above has nothing to
  // release.
  Ref_XMasque_Object(m->reference);
  return m;
}

// ---------------------------------------------------------------------------
// Built-in materials

namespace {

// Each field is copied into the law field of the same name.
struct BuiltinRow {
  const char* name;
  int id;
  int type;
  double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

constexpr int kConcrete = 0x8001;  // class 1, extern
constexpr int kSteel = 0x8002;     // class 2, extern

// Searched in this order.
constexpr BuiltinRow kBuiltinRows[] = {
    {"B15", -15, kConcrete, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, kConcrete, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, kConcrete, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, kConcrete, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, kConcrete, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, kSteel, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, kSteel, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, kSteel, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, kConcrete, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, kConcrete, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, kConcrete, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, kConcrete, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, kConcrete, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, kConcrete, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, kConcrete, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, kConcrete, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, kConcrete, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, kConcrete, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, kConcrete, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, kConcrete, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, kConcrete, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, kConcrete, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, kConcrete, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, kSteel, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, kSteel, 500000, 500000, -2.5, 2.5, 25, 1},
};
// The row count is derived from the array, so a new row also updates the table size and
// Count_Builtin_Materials.
constexpr int kBuiltinCount = sizeof kBuiltinRows / sizeof kBuiltinRows[0];

using BuiltinTable = std::array<XMasqueMaterial, kBuiltinCount>;

// Builds one record per row in the same order, so index i of Get_Builtin_Material is row i. The
// names point at the string literals.
BuiltinTable Make_Builtin_Table() {
  BuiltinTable table{};
  for (int i = 0; i < kBuiltinCount; ++i) {
    const BuiltinRow& r = kBuiltinRows[i];
    XMasqueMaterial& m = table[static_cast<size_t>(i)];
    Init_XMasque_Header(&m, &XMasque_Material_Kind, r.id, 1);
    m.type = r.type;
    m.name = const_cast<char*>(r.name);  // never written: the records are constant
    m.law.betaD = r.betaD;
    m.law.betaZ = r.betaZ;
    m.law.epsD = r.epsD;
    m.law.epsZ = r.epsZ;
    m.law.epsu = r.epsu;
    m.law.exponent = r.exponent;
    m.reference_value = -1.0;
  }
  return table;
}

const BuiltinTable& Builtin_Table() {
  // The table is built once, on the first call. It lives for the rest of the program, so pointers
  // handed out stay valid.
  static const BuiltinTable table = Make_Builtin_Table();
  return table;
}

}  // namespace

int Count_Builtin_Materials(void) { return kBuiltinCount; }

const XMasqueMaterial* Get_Builtin_Material(int index) {
  // An out-of-range index gives null.
  if (index < 0 || index >= kBuiltinCount) return nullptr;
  return &Builtin_Table()[static_cast<size_t>(index)];
}

// Compares names exactly, in row order, and returns the first match; for example, "B35" finds
// index 2. A null name or no match gives null.
const XMasqueMaterial* Find_Builtin_Material(const char* name) {
  if (!name) return nullptr;
  for (const XMasqueMaterial& m : Builtin_Table())
    if (std::strcmp(m.name, name) == 0) return &m;
  return nullptr;
}

// The law of the default material where a group is missing.
static const XMasqueMaterialLaw& Default_Law() { return Find_Builtin_Material("B35")->law; }

// ---------------------------------------------------------------------------
// Laws

int Init_Bilinear_Steel_Law(double E, double strength, double ultimate_strain,
                            double hardening, XMasqueMaterialLaw* law) {
  if (!law) return 0;
  // The law is zeroed before the checks, so every return of 0 below leaves the zero law.
  std::memset(law, 0, sizeof *law);
  if (!std::isfinite(E) || !std::isfinite(strength) || !std::isfinite(ultimate_strain) ||
      !std::isfinite(hardening))
    return 0;  // the zero law: nothing non-finite enters a mask
  // A non-positive ultimate strain is replaced by 150.
  const double eps_u = ultimate_strain <= 0.0 ? 150.0 : ultimate_strain;
  const double f_s = strength * 1000.0;
  // Example: with strength 500 the stress f_s is 500000. With E 200000 and eps_u 2, E * eps_u is
  // only 400000, so E is raised to 250000.
  if (f_s > E * eps_u) E = f_s / eps_u;  // the strength must be reachable by eps_u
  // The hardening slope is clamped to [0, 0.9999 E], which keeps E - E_h positive for a positive
  // E.
  double E_h = hardening;
  if (E_h >= 0.9999 * E)
    E_h = 0.9999 * E;
  else if (E_h < 0.0)
    E_h = 0.0;
  // The kink where the elastic line meets the hardening line through
  // (eps_u, f_s).  E - E_h is 0 only for E = 0 without strength: no stress.
  const double eps_y = E - E_h != 0.0 ? (f_s - eps_u * E_h) / (E - E_h) : 0.0;
  // Example: with E 200000, E_h 0, f_s 500000 and eps_u 5, eps_y is 2.5. The result is betaD =
  // betaZ = 500000 with a strain range of ±2.5, the values of the BSt 500 SA row.
  law->betaD = law->betaZ = E * eps_y;
  law->epsD = -eps_y;
  law->epsZ = eps_y;
  law->epsu = eps_u;
  law->exponent = 1.0;
  law->steigung = E_h;
  return 1;
}

// Uses XMasque_Type_Typ when it gives 1 or 2. Otherwise a negative epsu means class 1 and any
// other epsu means class 2. A null material gives 0.
int Get_XMasque_Material_Class(const XMasqueMaterial* material) {
  if (!material) return 0;
  const int typ = XMasque_Type_Typ(material->type);
  if (typ == 1 || typ == 2) return typ;
  return material->law.epsu < 0.0 ? 1 : 2;
}

// The lower limit is always -|epsu|. Only class 2 gets the matching upper limit; other classes get
// XMASQUE_FLOAT_MAX. For example, steel with epsu 5 gets [-5, 5]. Returns the class, or 0 when any
// argument is null.
int Get_Material_Strain_Limits(const XMasqueMaterial* material, double* lower, double* upper) {
  if (!material || !lower || !upper) return 0;
  const int cls = Get_XMasque_Material_Class(material);
  const double limit = std::fabs(material->law.epsu);
  *lower = -limit;
  *upper = cls == 2 ? limit : XMASQUE_FLOAT_MAX;
  return cls;
}

// ---------------------------------------------------------------------------
// Law accessors of groups

XMasqueMaterialLaw* Get_XMasque_Group_Law(XMasqueMaterialLaw* law, const XMasqueGroup* group) {
  if (!law) return nullptr;
  // A null group gets the B35 law, a group without a material gets the zero law, and otherwise the
  // material's own law is copied.
  if (!group)
    *law = Default_Law();
  else if (!group->material)
    std::memset(law, 0, sizeof *law);
  else
    *law = group->material->law;
  return law;
}

// Fills law with the law in force before the change, using the same defaults as
// Get_XMasque_Group_Law. The new law is installed only when the group has a material and new_law
// is given. Returns law, which may be null.
XMasqueMaterialLaw* Swap_XMasque_Group_Law(XMasqueMaterialLaw* law, XMasqueGroup* group,
                                           const XMasqueMaterialLaw* new_law) {
  XMasqueMaterialLaw current;
  Get_XMasque_Group_Law(&current, group);
  if (group && group->material && new_law) group->material->law = *new_law;
  if (law) *law = current;
  return law;
}
