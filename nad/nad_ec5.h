// The EN 1995-1-1 (timber) block of a national annex: gamma_M per material,
// kmod, kdef, the deflection limits, kcr, the torsion shape factor and the
// switches of the German national annex, with their defaults and their text
// form in the "#EC5" section of annex files and in the old annex collection.
// No check of this module reads it.
//
// Compare_NAD_EC5_Blocks answers 1 when the blocks DIFFER.
#pragma once

#include <cstdio>

enum { NAD_EC5_DURATION_CLASSES = 5, NAD_EC5_SERVICE_CLASSES = 3 };

struct NadEC5Block {
  int naVariant;            // non-zero: the German rules apply
  int version;              // as read; 17 after initialisation
  int na1;                  // 2.3.1.2(2)P: load-duration classes by table NA.1
  int na11;                 // 8.3.1.2(2)P: nail penetration above 4 d
  double gMLvl;             // LVL, plywood, OSB (table 2.3)
  double gMParticleboard;
  double gMHardFibreboard;
  double gMMediumFibreboard;
  double gMMdfFibreboard;
  double gMSoftFibreboard;
  double gMConnections;
  double gMNailPlates;      // punched metal plate fasteners
  double gMSteel;           // steel in connections (German row)
  double gMPlasterboard;    // plasterboard and the like (German row)
  int na4;                  // 3.1.3: kmod by table NA.4
  int na15;                 // 8.3.2: profiled nails by table NA.15
  int threadedRods;         // 8.5.3(2)
  int lateralBuckling;      // 6.3.3(7)
  int simplifiedFasteners;  // 8.2.4(1)
  int na1b;                 // table NA.1, index (b)
  int fireFlag;             // kept with gMFire
  double gMSolid;
  double gMGlulam;
  double gMAccidental;
  double gMFire;            // EN 1995-1-2
  double kmod[NAD_EC5_DURATION_CLASSES][NAD_EC5_SERVICE_CLASSES];
  double kdef[NAD_EC5_SERVICE_CLASSES];
  double deflection[3][2];  // l/n of w_inst, w_fin, w_net,fin: [0] span, [1] cantilever
  int kcrOption;            // 1: the two values below; 2: the German rules
  int netDeflectionOption;  // 1: characteristic, 2: quasi-permanent combination
  double kcrSolid;          // solid timber and glulam, 6.1.7(2)
  double kcrOther;
  int na20;                 // 9.2.4.2: wall diaphragms, method A
  int na21;                 // 9.2.4.2: +20 % for sill compression
  int na816;                // 6.1: tension in symmetric joints
  int na7;                  // 8.6: hole diameter + 1 mm in steel parts
  double kshapeFactor;      // 6.1.8: kshape = 1 + factor * h / b
  double kshapeMax;
  double nciFactor;         // 6.3.3(2), glued laminated timber
  double gMClt;             // cross-laminated timber
};

NadEC5Block* Init_NAD_EC5_Block(NadEC5Block* block);
// The German set: the recommended values with the national variant and the
// rules that a German section of an older version derives from it.
NadEC5Block* Init_NAD_EC5_Block_DE(NadEC5Block* block);
void Set_NAD_EC5_Variant(NadEC5Block* block, int naVariant);
// 0 for a null file, the first negative print result, or the last one.
int Write_NAD_EC5_Block(FILE* file, const NadEC5Block* block);
// status 1: an annex file, positioned after the "#EC5" line; 0: a record of
// the old collection.  Starts from the defaults.  0 after a complete read
// (and for an old record without timber values), negative when a number
// failed: what was read stays, the rest keeps its defaults.
int Read_NAD_EC5_Block(FILE* file, NadEC5Block* block, int status);
int Compare_NAD_EC5_Blocks(const NadEC5Block* a, const NadEC5Block* b);
void Copy_NAD_EC5_Block(NadEC5Block* to, const NadEC5Block* from);
