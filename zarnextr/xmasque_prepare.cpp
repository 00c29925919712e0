// Mask reference system, options and the lazy preparation of a mask: setters
// clear bits of the mask's flag word, and Prepare_XMasque rebuilds exactly the
// stages whose bits are clear (transformed coordinates, strain limits, curve
// tables, the scan of the groups' initial strain planes).
#include <cmath>
#include <cstring>

#include "zarnextr/xmasque.h"

// The system that undoes (y0, z0, a).  Negating only the angle when the
// origin is 0 keeps the origin free of negative zeros, which the preparation
// would see as a change.
static void Invert_System(double* s) {
  const double y0 = s[0], z0 = s[1], a = s[2];
  if (y0 != 0.0 || z0 != 0.0) {
    const double c = std::cos(a), sn = std::sin(a);
    s[0] = -(y0 * c + z0 * sn);
    s[1] = y0 * sn - z0 * c;
  }
  s[2] = -a;
}

int Set_XMasque_Reference(XMasque* mask, double y0, double z0, double angle, int flags) {
  if (!mask) return 0;
  mask->reference[0] = y0;
  mask->reference[1] = z0;
  mask->reference[2] = angle;
  if (flags & 1) Invert_System(mask->reference);
  return 1;
}

int Copy_XMasque_Reference(XMasque* mask, const double* block, int flags) {
  if (!mask || !block) return 0;
  if (block != mask->reference) std::memmove(mask->reference, block, sizeof mask->reference);
  if (flags & 1) Invert_System(mask->reference);
  return 1;
}

int Invert_XMasque_Reference(const double* source, double* target, int flags) {
  if (!source || !target) return 0;
  if (source != target) std::memmove(target, source, 3 * sizeof(double));
  if (flags & 1) Invert_System(target);
  return 1;
}

int Transform_Strain_Plane(const StrainPlane* plane, double y0, double z0, double angle,
                           StrainPlane* target) {
  if (!target) return 0;
  if (!plane) {
    std::memset(target, 0, sizeof *target);
    return 0;
  }
  const StrainPlane p = *plane;  // the target may be the plane itself
  const double c = std::cos(angle), s = std::sin(angle);
  *target = p;
  target->v[SP_EPS0] = p.v[SP_EPS0] + y0 * p.v[SP_KY] + z0 * p.v[SP_KZ];
  target->v[SP_KY] = c * p.v[SP_KY] + s * p.v[SP_KZ];
  target->v[SP_KZ] = c * p.v[SP_KZ] - s * p.v[SP_KY];
  return 1;
}

int Set_XMasque_Options(XMasque* mask, const XMasqueOptions* options) {
  if (!mask) return 0;
  XMasqueOptions block = {0, 0, 0.0};
  if (options) block = *options;
  if (std::memcmp(&block, &mask->options, sizeof block) == 0) return 1;
  mask->options = block;
  mask->flags &= ~XMASQUE_CURVES_READY;
  return 1;
}

int Get_XMasque_Options(const XMasque* mask, XMasqueOptions* options) {
  if (!mask || !options) return 0;
  *options = mask->options;
  return 1;
}

int Invalidate_XMasque(XMasque* mask, int bits) {
  if (!mask) return 0;
  mask->flags &= ~(bits & XMASQUE_PREPARATION_BITS);
  return 1;
}

int Set_XMasque_Use_Hull(XMasque* mask, int on) {
  if (!mask) return 0;
  const int previous = (mask->flags & XMASQUE_USE_HULL) ? 1 : 0;
  if (on)
    mask->flags |= XMASQUE_USE_HULL;
  else
    mask->flags &= ~XMASQUE_USE_HULL;
  mask->flags &= ~XMASQUE_HULL_VALID;
  return previous;
}

// ---------------------------------------------------------------------------
// Preparation stages

static void Transform_Nodes(XMasque* mask) {
  const double y0 = mask->reference[0], z0 = mask->reference[1];
  const double c = std::cos(mask->reference[2]), s = std::sin(mask->reference[2]);
  for (int i = 0; i < Count_XMasque_Nodes(mask); ++i) {
    XMasqueNode* n = Get_XMasque_Node(mask, i);
    if (!n) continue;
    const double dy = n->y - y0, dz = n->z - z0;
    n->ty = c * dy + s * dz;
    n->tz = c * dz - s * dy;
  }
  std::memcpy(mask->applied, mask->reference, sizeof mask->applied);
  mask->flags |= XMASQUE_TRANSFORMED;
}

int Scan_XMasque_Group_Prestrains(XMasque* mask) {
  if (!mask) return 0;
  mask->flags &= ~XMASQUE_HAS_INITIAL_PLANES;
  const int saved = Get_XMasque_Engine_Flags();
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);  // the scan must see the planes
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    const XMasqueGroup* g = Get_XMasque_Group(mask, i);
    if (g && Has_Initial_Strain_Plane(&g->initial)) {
      mask->flags |= XMASQUE_HAS_INITIAL_PLANES;
      break;
    }
  }
  Set_XMasque_Engine_Flags(saved);
  mask->flags |= XMASQUE_PRESTRAIN_SCANNED;
  return 1;
}

int Prepare_XMasque(XMasque* mask, int bits) {
  if (!mask) return 0;
  if (bits) Invalidate_XMasque(mask, bits);
  int ok = 1;
  if (!(mask->flags & XMASQUE_TRANSFORMED) ||
      std::memcmp(mask->reference, mask->applied, sizeof mask->applied) != 0)
    Transform_Nodes(mask);
  if (!(mask->flags & XMASQUE_LIMITS_READY) && !Calc_XMasque_Strain_Limits(mask)) ok = 0;
  if (!(mask->flags & XMASQUE_CURVES_READY)) {
    mask->flags &= ~XMASQUE_HULL_VALID;
    if (!Prepare_XMasque_Curves(mask)) ok = 0;
  }
  if (!(mask->flags & XMASQUE_PRESTRAIN_SCANNED)) Scan_XMasque_Group_Prestrains(mask);
  return ok;
}
