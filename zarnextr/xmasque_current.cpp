// The current mask: one mask named by the caller, on which numbered
// calculations run through one entry that converts their input (degrees to
// radians, forces to the concrete centroid, reinforcement ratios to factors)
// and hands it to the reinforced-concrete analysis records.
#include <cstring>

#include "zarnextr/xmasque_rc.h"

static constexpr double RADIANS = 0.017453292519943295;  // per degree

static XMasque* current_mask = nullptr;
static int current_set = 0;
static int current_mode = 1;  // 1: input forces about the concrete centroid

int Set_Current_XMasque(int, int, int, XMasque* mask, int mode, int reset) {
  if (!mask) return 0;
  if (current_set && reset) Clear_Current_XMasque();
  current_mask = mask;
  current_set = 1;
  current_mode = mode == 1 ? 1 : 0;
  return 1;
}

int Clear_Current_XMasque(void) {
  if (!current_set) return 0;
  current_mask = nullptr;
  current_set = 0;
  return 1;
}

// Area of the groups a section-value selection takes.
static double Selected_Area(XMasque* mask, int selection) {
  double sv[10];
  Calc_XMasque_Section_Values(mask, selection, 1, sv);
  return sv[SV_AREA];
}

static int Run(XMasque* mask, int calculation, const double* in, XMasqueStateRecord* result) {
  XMasqueForces forces = {in[0], in[1], in[2], 0.0};
  switch (calculation) {
    case XMASQUE_CALC_PLANE_STATE:
    case XMASQUE_CALC_LEVER_ARMS: {
      const double state[3] = {in[0] * RADIANS, in[1], in[2]};
      const int flags = in[3] == 1.0 ? 0x10 : 0x20;  // e2 at the concrete, else at the bars
      return calculation == XMASQUE_CALC_PLANE_STATE
                 ? Eval_XMasque_Plane_State(mask, state, flags, result)
                 : Calc_XMasque_Lever_Arms(mask, state, flags, result);
    }
    case XMASQUE_CALC_FORCE_STATE:
      return Eval_XMasque_Force_State(mask, &forces, result);
    case XMASQUE_CALC_ULTIMATE:
      return Eval_XMasque_Ultimate_State(mask, &forces, result);
    case XMASQUE_CALC_DESIGN: {
      const double A1 = Selected_Area(mask, XMASQUE_SELECT_CLASS1);
      const double A2 = Selected_Area(mask, XMASQUE_SELECT_DESIGNABLE);
      const double design[4] = {in[3], A2 > 0.0 ? in[4] * 0.01 * A1 / A2 : 0.0,
                                in[5] * 100.0 * A1, in[6]};
      return Design_XMasque_Reinforcement(mask, &forces, design, result);
    }
    default:
      return 0;
  }
}

int Calc_Current_XMasque(int calculation, const double* input, XMasqueStateRecord* result) {
  if (!result) return 1;
  std::memset(result, 0, sizeof *result);
  XMasque* mask = current_set ? current_mask : nullptr;
  if (!mask || !input) return 1;
  Invalidate_XMasque(mask, XMASQUE_PREPARATION_BITS);

  double in[XMASQUE_CALC_INPUTS];
  std::memcpy(in, input, sizeof in);
  const bool with_forces = calculation == XMASQUE_CALC_FORCE_STATE ||
                           calculation == XMASQUE_CALC_ULTIMATE ||
                           calculation == XMASQUE_CALC_DESIGN;
  if (current_mode == 0 && with_forces) {  // about the origin: to the concrete centroid
    double sv[10];
    Calc_XMasque_Section_Values(mask, XMASQUE_SELECT_CLASS1, 1, sv);
    in[1] -= sv[SV_ZC] * in[0];
    in[2] += sv[SV_YC] * in[0];
  }
  result->input[0] = in[0];
  result->input[1] = in[1];
  result->input[2] = in[2];
  if (!Run(mask, calculation, in, result)) std::memset(result, 0, sizeof *result);
  return 1;
}
