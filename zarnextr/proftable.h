// The numbering of the section values of a rolled profile as the profile
// table and the library lookup carry them (cm, cm², cm³, cm⁴, cm⁶).  Kept
// apart so that the profile record's code can name them without the
// table's other declarations.
#pragma once

// The named entries of the 35 profile table values; the others are 0.
enum ProfileTableValueIndex {
  PTV_H = 0,
  PTV_B = 1,
  PTV_TW = 2,
  PTV_TF = 3,
  PTV_A = 4,
  PTV_ZS = 6,         // centroid distance from the bottom edge
  PTV_YS = 7,         // centroid distance from the web back or heel
  PTV_TAN_ALPHA = 8,  // tangent of the principal-axis angle
  PTV_IY = 9,
  PTV_IZ = 10,
  PTV_I_ETA = 13,      // principal second moments
  PTV_W_ETA_TOP = 14,  // elastic moduli about the major principal axis
  PTV_W_ETA_BOTTOM = 15,
  PTV_WPL_Y = 16,
  PTV_WPL_Y2 = 17,
  PTV_I_ZETA = 18,
  PTV_W_ZETA_TIP = 19,  // elastic moduli about the minor principal axis
  PTV_W_ZETA_BACK = 20,
  PTV_WPL_Z = 21,
  PTV_WPL_Z2 = 22,
  PTV_IT = 23,
  PTV_IW = 24,
  PTV_R = 25,   // root radius; outer corner radius of rectangular hollow sections
  PTV_R2 = 26,  // toe radius; inner corner radius of rectangular hollow sections
};
