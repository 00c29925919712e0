// The EC2 rule groups: which groups of the many EN 1992 parameters of an
// annex the running application shows on the EC2 editor page and in the EC2
// print-outs.  Taken from the application's EC2 rule string when its
// description gives rule strings, otherwise from a table by application
// number; without a description of the running application every group
// is shown.
#pragma once

// The groups, one per position of the EC2 rule string.
enum {
  NAD_EC2_FACTORS = 0,             // gamma_c, gamma_s (2.4.2.4); bridges: scatter of prestress
  NAD_EC2_SITUATIONS_MORE = 1,     // fatigue, seismic and accidental rows
  NAD_EC2_ALPHA_CC = 2,            // 3.1.6(1)P; bridges also the stress limits of 7.2
  NAD_EC2_ALPHA_CT = 3,            // 3.1.6(2)P
  NAD_EC2_LIGHTWEIGHT = 4,         // 11.3.5
  NAD_EC2_PLAIN = 5,               // 12.3.1
  NAD_EC2_COVER = 6,               // 4.4.1.2, 4.4.1.3
  NAD_EC2_REDISTRIBUTION = 7,      // 5.5
  NAD_EC2_SLENDERNESS = 8,         // 5.8.3.1
  NAD_EC2_GENERAL_METHOD = 9,      // 5.8.6
  NAD_EC2_SHEAR = 10,              // 6.2.2, 6.2.3 and the shear groups 11 to 16
  NAD_EC2_TORSION = 11,            // 6.3.2(4)
  NAD_EC2_LIGHTWEIGHT_TORSION = 12,
  NAD_EC2_PLAIN_SHEAR = 13,        // 12.6.3
  NAD_EC2_LIGHTWEIGHT_SHEAR = 14,  // 11.6.1, 11.6.2
  NAD_EC2_FLANGE_SHEAR = 15,       // 6.2.4
  NAD_EC2_INTERFACE_SHEAR = 16,    // 6.2.5
  NAD_EC2_FATIGUE = 17,            // 6.8.4, 6.8.7
  NAD_EC2_CRACKS = 18,             // 7.3.4
  NAD_EC2_DEFLECTION = 19,         // 7.4.2
  NAD_EC2_BAR_SPACING = 20,        // 8.2
  NAD_EC2_BEAM_MINIMUM = 21,       // 9.2.1.1
  NAD_EC2_SUPPORT_MOMENTS = 22,    // 9.2.1.2
  NAD_EC2_ANCHORAGE = 23,          // 9.2.1.4
  NAD_EC2_SHEAR_MINIMUM = 24,      // 9.2.2
  NAD_EC2_COLUMN_MINIMUM = 25,     // 9.5.2
  NAD_EC2_WALL_MINIMUM = 26,       // 9.6.2
  NAD_EC2_FIRE = 27,               // the whole EN 1992-1-2
  NAD_EC2_FIRE_COLUMNS = 28,       // EN 1992-1-2, 6.4.2.1
  NAD_EC2_FIRE_BEAMS = 29,         // EN 1992-1-2, 6.4.2.2
  NAD_EC2_BUILDINGS = 30,          // the values of EN 1992-1-1 for buildings only
  NAD_EC2_BRIDGES = 31,            // the whole EN 1992-2
  NAD_EC2_IMPERFECTIONS = 32,      // 5.2
  NAD_EC2_RULE_GROUPS = 33,
};

// Rewrites the groups from the running application's rules.
void Select_NAD_EC2_Rule_Groups(void);
// Whether group k is shown (after the last selection); 0 outside the groups.
int Get_NAD_EC2_Rule_Group(int k);
