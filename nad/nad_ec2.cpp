// EN 1992 annex block (keeps the concrete values of an annex and reads every
// older version of its section).
//
// The section body is a run of whitespace-separated numbers.  One layout
// lists them in the order of the current version, each with the versions
// that hold it; the writer, the reader of every version and the comparison
// all walk that one list.
#include "nad/nad_ec2.h"

#include <cassert>
#include <cctype>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "host/cp850.h"
#include "itools/numscan.h"
#include "itools/textfile.h"
#include "nad/nad_editions.h"
#include "nad/nad_file.h"
#include "nad/nad_search.h"

// Keeps the EN 1992 values of an annex: the defaults, the DIN 1045-1 set and the German set fill a
// NadEC2Block, and a list of tokens that point into a block drives the writing, reading and
// comparing of the "#EC2" body. Build_Layout lists each value once, in the current order, with the
// range of body versions that hold it. The writer prints the tokens held by version 20. The reader
// walks the same list up to the version number and then reads only what that version holds, and
// the comparison walks two parallel lists. After a read, Bring_Up_To_Date fixes values whose
// meaning changed and fills those an old body lacked, and Check_NAD_EC2_Switches forces the fire
// values and counts bad switches.
enum { EC2_VERSION = 20, EC2_WORD_SIZE = 512, NORM_EN1992_1_1 = 4, NORM_EN1992_2 = 21 };

static const char* const Exposure_Names[NAD_EC2_EXPOSURE_CLASSES] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
static const char* const Interface_Names[NAD_EC2_INTERFACES] = {"verzahnt", "rau", "glatt",
                                                                "sehr glatt"};
static const char* const Situation_Names[NAD_EC2_SITUATIONS] = {
    "ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};

// Copies the listed values into the leading elements in order; values beyond N are dropped, and
// elements beyond the list keep what they held, so a short list changes only the front of the
// array.
template <std::size_t N>
static void Set_Doubles(double (&field)[N], std::initializer_list<double> values) {
  std::size_t i = 0;
  for (double v : values)
    if (i < N) field[i++] = v;
}

// snprintf bounds each copy by its field's size and always ends it with a terminator, so a longer
// name is cut rather than overflowing the fixed-size field.
static void Set_Names(NadEC2Block* b) {
  for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i)
    std::snprintf(b->exposureClass[i], sizeof b->exposureClass[i], "%s", Exposure_Names[i]);
  for (int i = 0; i < NAD_EC2_INTERFACES; ++i)
    std::snprintf(b->interfaceName[i], sizeof b->interfaceName[i], "%s", Interface_Names[i]);
  for (int i = 0; i < NAD_EC2_SITUATIONS; ++i)
    std::snprintf(b->situationName[i], sizeof b->situationName[i], "%s", Situation_Names[i]);
}

// The recommended values of EN 1992-1-1, EN 1992-1-2 and EN 1992-2.
void Init_NAD_EC2_Block(NadEC2Block* b) {
  // Null is ignored. The whole block is then zeroed, so the values set nowhere below (naVariant,
  // deltaCDurGamma, deltaCDurSt, deltaCDurAdd, extraA, extraB, extraSwitch) start at 0.
  if (!b) return;
  *b = NadEC2Block{};
  // Version 20 marks a block of current values; only a successful read replaces it with the
  // version found in the body.
  b->version = EC2_VERSION;
  Set_Names(b);
  Set_Doubles(b->cMinDur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});  // table 4.4N, S4
  Set_Doubles(b->gammaC, {1.5, 1.5, 1.5, 1.2});
  Set_Doubles(b->gammaS, {1.15, 1.15, 1.15, 1.0});
  b->gammaCSls = b->gammaSSls = 1.0;
  b->deltaCDev = 1.0;
  b->alphaCC = b->alphaCT = 1.0;
  b->alphaCCPl = b->alphaCTPl = 0.8;
  b->alphaLCC = b->alphaLCT = 0.85;
  b->gammaCE = 1.2;
  b->asMinBeam = 0.26;
  b->asMinColumn = 0.1;
  b->asVMinWall = 0.002;
  b->asMinBeamLower = 0.0013;
  b->asMinColumnLower = 0.002;
  b->redistK1 = 0.44;
  b->redistK2 = 1.25;
  b->redistK3 = 0.54;
  b->redistK4 = 1.25;
  b->redistK5 = 0.7;
  b->redistK6 = 0.8;
  b->redistExtra = 0.7;
  b->cRdC = 0.18;
  b->vMin = 0.0525;
  b->k1Shear = 0.15;
  b->nuV = b->nuT = 0.6;
  b->cLRdC = 0.15;
  b->vLMin = 0.042;
  b->kL1 = 0.15;
  b->nuL = b->nuLT = 0.5;
  b->cotThetaMin = 1.0;
  b->cotThetaMax = 2.5;
  b->nu1 = 0.6;
  b->nu1L = 0.5;
  b->alphaCw = 1.0;
  b->kFlange = 0.4;
  Set_Doubles(b->cInterface, {0.5, 0.4, 0.2, 0.05});
  Set_Doubles(b->muInterface, {0.9, 0.7, 0.6, 0.5});
  Set_Doubles(b->nuInterface, {0.6, 0.6, 0.6, 0.6});
  b->rhoWMin = 0.08;
  b->cotThetaFz = 1.0;
  b->cotThetaFd = 1.2;
  b->kP = 1.5;
  b->k3Crack = 3.4;
  b->k4Crack = 0.425;
  b->k1Fat = 0.85;
  b->gammaFFat = 1.0;
  Set_Doubles(b->kSystem, {1.0, 1.3, 1.5, 1.2, 0.4});  // table 7.4N
  b->k1Spacing = 1.0;
  b->beta1 = 0.15;
  b->beta2 = 0.25;
  b->theta0Inv = 200;
  b->gammaMFi = 1.0;
  b->lambdaCX = 0.5;
  b->kFireHsc = 1.1;
  b->kmFireHsc = 0.95;
  b->lambdaLim = 10.78;
  Set_Doubles(b->gammaCBridge, {1.5, 1.5, 1.5, 1.2});
  Set_Doubles(b->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
  b->alphaCCBridge = 0.85;
  b->alphaCTBridge = 1.0;
  b->cRdCBridge = 0.18;
  b->vMinBridge = 0.0525;
  b->k1ShearBridge = 0.15;
  b->cotThetaMinBridge = 1.0;
  b->cotThetaMaxBridge = 2.5;
  b->alphaCwBridge = 1.0;
  b->nu1Bridge = 0.6;
  b->k1FatBridge = 0.85;
  b->k1Stress = 0.6;
  b->k2Stress = 0.45;
  b->k3Stress = 0.8;
  b->k4Stress = 1.0;
  b->k5Stress = 0.65;
  b->asMinColumnBridge = 0.1;
  b->asMinColumnLowerBridge = 0.002;
  Set_Doubles(b->rSup, {1.05, 1.10});
  Set_Doubles(b->rInf, {0.95, 0.90});
  // Switch defaults; each lies inside the range Check_NAD_EC2_Switches accepts, so a fresh block
  // counts no bad switch.
  b->asMinBeamMode = b->asMinColumnMode = b->asVMinWallMode = 2;
  b->k2Mode = b->k4Mode = 2;
  b->vMinMode = b->nuVMode = b->vLMinMode = b->nuLMode = b->nu1Mode = b->nu1LMode = 2;
  b->rhoWMinMode = 2;
  b->lambdaCMode = 1;
  b->steelClassX = 0;
  b->hscClass = 1;
  b->lambdaLimMode = 2;
  b->asMinColumnModeBridge = b->vMinModeBridge = b->nu1ModeBridge = 2;
}

// The set after DIN 1045-1 and the DIN-Fachberichte.
static void Set_DIN1045_Values(NadEC2Block* b) {
  // Only overwrites, so Init_NAD_EC2_Block must have run first; values not named here, such as
  // gammaS, redistK5 and every switch other than k2Mode and k4Mode, keep their defaults.
  Set_Doubles(b->cMinDur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
  Set_Doubles(b->deltaCDurGamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
  Set_Doubles(b->gammaC, {1.5, 1.5, 1.5, 1.3});
  b->deltaCDev = 1.5;
  b->alphaCC = b->alphaCCPl = 0.85;
  b->alphaCTPl = 1.0;
  b->alphaLCC = 0.75;
  b->alphaLCT = 1.0;
  b->gammaCE = 1.5;
  b->asMinBeam = 1.0;
  b->asMinColumn = 0.15;
  b->asVMinWall = 0.0015;
  b->asMinBeamLower = b->asMinColumnLower = 0;
  b->redistK1 = 0.64;
  b->redistK2 = 0.8;
  b->redistK3 = 0.72;
  b->redistK4 = 0.8;
  b->redistK6 = 0.85;
  b->redistExtra = 0.8;
  b->cRdC = 0.15;
  b->vMin = 0;
  b->k1Shear = 0.12;
  b->nuV = b->nuT = b->nuL = b->nuLT = b->nu1 = b->nu1L = 0.75;
  b->vLMin = 0;
  b->kL1 = 0.12;
  b->cotThetaMin = 0.5773503;
  b->cotThetaMax = 3.0;
  b->kFlange = 0;
  // The interface values depend on a global edition flag, so two calls can give two different
  // sets.
  if (Get_DIN1045_Edition_Flag()) {
    Set_Doubles(b->cInterface, {2.4, 2.0, 1.4, 0});
    Set_Doubles(b->muInterface, {1.0, 0.7, 0.6, 0.5});
    Set_Doubles(b->nuInterface, {0.75, 0.75, 0.75, 0.75});
  } else {
    Set_Doubles(b->cInterface, {0.5, 0.4, 0.2, 0});
    Set_Doubles(b->muInterface, {0.9, 0.7, 0.6, 0.5});
    Set_Doubles(b->nuInterface, {0.7, 0.5, 0.2, 0});
  }
  b->rhoWMin = 0.16;
  b->kP = 1.0;
  b->k3Crack = 0;
  b->k4Crack = 5.0 / 18.0;
  b->k1Fat = 1.0;
  Set_Doubles(b->kSystem, {1.0, 0.8, 0.6, 0.7, 2.4});
  b->beta1 = 0.25;
  b->lambdaCX = 0;
  b->kFireHsc = b->kmFireHsc = 1.0;
  b->lambdaLim = 16;
  Set_Doubles(b->gammaCBridge, {1.5, 1.5, 1.5, 1.3});
  Set_Doubles(b->gammaSBridge, {1.5, 1.5, 1.5, 1.3});
  b->cRdCBridge = 0.15;
  b->vMinBridge = 0;
  b->k1ShearBridge = 0.12;
  b->cotThetaMinBridge = 0.5773503;
  b->cotThetaMaxBridge = 3.0;
  b->nu1Bridge = 0.75;
  b->k1FatBridge = 1.0;
  b->asMinColumnBridge = 0.15;
  b->asMinColumnLowerBridge = 0;
  b->k2Mode = b->k4Mode = 1;
}

void Init_NAD_EC2_Block_For_Norm(int normCode, NadEC2Block* b) {
  if (!b) return;
  // Only the two EN codes give the plain defaults; every other code, an unknown one included,
  // gives the DIN set.
  if (normCode == NORM_EN1992_1_1 || normCode == NORM_EN1992_2) {
    Init_NAD_EC2_Block(b);
    return;
  }
  // The stress and scatter factors belong to no DIN 1045-1 value: they stay.
  double stress[5] = {b->k1Stress, b->k2Stress, b->k3Stress, b->k4Stress, b->k5Stress};
  // Saved here because Init_NAD_EC2_Block below resets the whole block; they are put back after
  // the DIN values are set.
  double rSup[2] = {b->rSup[0], b->rSup[1]}, rInf[2] = {b->rInf[0], b->rInf[1]};
  Init_NAD_EC2_Block(b);
  Set_DIN1045_Values(b);
  b->k1Stress = stress[0];
  b->k2Stress = stress[1];
  b->k3Stress = stress[2];
  b->k4Stress = stress[3];
  b->k5Stress = stress[4];
  std::memcpy(b->rSup, rSup, sizeof rSup);
  std::memcpy(b->rInf, rInf, sizeof rInf);
}

/* ---- German bridge values, in the three stages by which they came ---- */

static void Set_German_Bridge_Resistances(NadEC2Block* b) {  // DIN EN 1992-2/NA
  // Used by Init_NAD_EC2_Block_DE and, through Bring_Up_To_Date, for German bodies of version 14
  // or lower, since the bridge values entered with version 15.
  b->alphaCCBridge = 0.85;
  b->alphaCTBridge = 1.0;
  b->cRdCBridge = 0.15;
  b->vMinBridge = 0.0525;
  b->k1ShearBridge = 0.12;
  b->cotThetaMinBridge = 1.0;
  b->cotThetaMaxBridge = 1.75;
  b->alphaCwBridge = 1.0;
  b->nu1Bridge = 0.75;
  b->k1FatBridge = 1.0;
  b->asMinColumnBridge = 0.15;
  b->asMinColumnLowerBridge = 0.003;
  b->asMinColumnModeBridge = 2;
  b->vMinModeBridge = 2;
  b->nu1ModeBridge = 1;
}

static void Set_German_Bridge_Stresses(NadEC2Block* b) {
  // Used for German bodies of version 15 or lower; the stress factors entered with version 16.
  b->k1Stress = 0.6;
  b->k2Stress = 0.45;
  b->k3Stress = 0.8;
  b->k4Stress = 1.0;
  b->k5Stress = 0.65;
}

static void Set_German_Bridge_Factors(NadEC2Block* b) {
  // Used for every German body of version 16 or lower; the bridge partial factors and rSup and
  // rInf entered with version 17.
  Set_Doubles(b->gammaCBridge, {1.5, 1.5, 1.5, 1.3});
  Set_Doubles(b->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
  Set_Doubles(b->rSup, {1.05, 1.10});
  Set_Doubles(b->rInf, {0.95, 0.90});
}

void Init_NAD_EC2_Block_DE(NadEC2Block* b) {
  if (!b) return;
  Init_NAD_EC2_Block(b);
  // Set before the check below, which forces kFireHsc and kmFireHsc to 1.0 only for a non-zero
  // variant; the check's count is not used.
  b->naVariant = 1;
  Set_German_Bridge_Resistances(b);
  Set_German_Bridge_Stresses(b);
  Set_German_Bridge_Factors(b);
  Check_NAD_EC2_Switches(b, 0);  // the German variant's fire values
}

void Init_NAD_EC2_Block_German(NadEC2Block* b) {
  // Lives for the whole run: once a load succeeds, later calls only copy the stored block.
  static NadRecord german;
  static int called = 0, loaded = 0;
  if (!b) return;
  // Only the first call resets the caller's block. Copy_NAD_EC2_Block keeps the destination's
  // version and extra values, so the first time these become 20 and 0, while later calls keep
  // whatever the caller's block holds there.
  if (!called) Init_NAD_EC2_Block(b);
  called = 1;
  if (!loaded) {  // tried again on the next call
    Init_NAD_Record(&german);
    // Until a load succeeds, every call re-initialises the record and tries the file again.
    loaded = Load_NAD_File(0, "Deutschland", &german);
    if (!loaded) Init_NAD_EC2_Block_DE(&german.ec2);  // never a block of zeros
  }
  Copy_NAD_EC2_Block(b, &german.ec2);
}

/* ---- copy, compare, check ---- */

void Copy_NAD_EC2_Block(NadEC2Block* to, const NadEC2Block* from) {
  if (!to || !from) return;
  // The version, extraA and extraB belong to the destination and are put back after the
  // whole-struct copy; e.g. copying a block read as version 12 onto a fresh block leaves the
  // destination at version 20.
  const int version = to->version;
  const double extraA = to->extraA, extraB = to->extraB;
  *to = *from;
  to->version = version;
  to->extraA = extraA;
  to->extraB = extraB;
}

void Copy_NAD_EC2_Block_Guarded(NadEC2Block* to, const NadEC2Block* from) {
  if (to && from) Copy_NAD_EC2_Block(to, from);
}

void Set_NAD_EC2_Variant(NadEC2Block* b, int naVariant) {
  if (b) b->naVariant = naVariant;
}

// 1 when *value lies outside low to high, and with repair set it becomes repairValue; e.g. an
// hscClass of 4 against 1 to 3 gives 1 and, when repairing, becomes 1.
static int Out_Of_Range(int* value, int low, int high, int repairValue, int repair) {
  if (*value >= low && *value <= high) return 0;
  if (repair) *value = repairValue;
  return 1;
}

int Check_NAD_EC2_Switches(NadEC2Block* b, int repair) {
  if (!b) return 0;
  // These values are forced even with repair 0 and are never counted: gammaMFi is always 1.0, and
  // the two high-strength fire factors are 1.0 for any national variant.
  if (b->naVariant) b->kFireHsc = b->kmFireHsc = 1.0;
  b->gammaMFi = 1.0;
  int bad = 0;
  // Sixteen mode switches must be 1 or 2 and are repaired to 2; with the three checks below, at
  // most 19 can be counted.
  for (int* mode : {&b->asMinBeamMode, &b->asMinColumnMode, &b->asVMinWallMode, &b->k2Mode, &b->k4Mode,
                    &b->vMinMode, &b->nuVMode, &b->vLMinMode, &b->nuLMode, &b->nu1Mode, &b->nu1LMode,
                    &b->rhoWMinMode, &b->lambdaLimMode, &b->asMinColumnModeBridge, &b->vMinModeBridge,
                    &b->nu1ModeBridge})
    bad += Out_Of_Range(mode, 1, 2, 2, repair);
  bad += Out_Of_Range(&b->steelClassX, 0, 1, 0, repair);
  bad += Out_Of_Range(&b->hscClass, 1, 3, 1, repair);
  // extraSwitch is repaired to 1, not to its lower bound.
  bad += Out_Of_Range(&b->extraSwitch, 0, 2, 1, repair);
  return bad;
}

/* ---- the body layout ---- */

enum { TOKEN_INT, TOKEN_DOUBLE, TOKEN_VERSION };
// Bit flags that one token can combine, as extraA carries WORD_IN_12 | LINE_END. ANY_VERSION lies
// above any version Held_By sees, so it serves as an open upper bound.
enum {
  LINE_END = 1,       // the writer ends the line after this value
  WIDE = 2,           // the writer puts two blanks after this value
  WORD_IN_12 = 4,     // a word that version 12 holds in this place
  SAVED_WORD = 8,     // read as a word, converted once the version is known
  ANY_VERSION = 1000,
};

// kind selects how the value is printed and parsed: target points at an int for TOKEN_INT and
// TOKEN_VERSION and at a double for TOKEN_DOUBLE, inside the block the layout was built on.
struct Ec2Token {
  int kind, flags;
  int since, until;  // the body versions that hold the value
  void* target;
};

enum { EC2_MAX_TOKENS = 200 };

// since and until are stamped on each token Put adds; Versions changes them between groups.
struct Ec2Layout {
  Ec2Token token[EC2_MAX_TOKENS];
  int count;
  int since, until;  // of the values added next
};

static void Put(Ec2Layout* l, int kind, void* target, int flags = 0) {
  // At most 200 tokens fit; the assert stops a layout that outgrows the array.
  assert(l->count < EC2_MAX_TOKENS);
  l->token[l->count++] = Ec2Token{kind, flags, l->since, l->until, target};
}

static void Ints(Ec2Layout* l, std::initializer_list<int*> targets) {
  for (int* t : targets) Put(l, TOKEN_INT, t);
}

static void Doubles(Ec2Layout* l, std::initializer_list<double*> targets) {
  for (double* t : targets) Put(l, TOKEN_DOUBLE, t);
}

// One token per element, in index order.
template <std::size_t N>
static void Doubles(Ec2Layout* l, double (&field)[N]) {
  for (double& v : field) Put(l, TOKEN_DOUBLE, &v);
}

// Adds flags to the token added last; before the first token it does nothing.
static void Flag_Last(Ec2Layout* l, int flags) {
  if (l->count > 0) l->token[l->count - 1].flags |= flags;
}

static void End_Line(Ec2Layout* l) { Flag_Last(l, LINE_END); }

// until defaults to ANY_VERSION, so the values added next are held by that version and every later
// one.
static void Versions(Ec2Layout* l, int since, int until = ANY_VERSION) {
  l->since = since;
  l->until = until;
}

// Every value of the body in the order of the current version.  The values
// in front of the version token are held by every version; those behind it
// grew version by version.
static void Build_Layout(Ec2Layout* l, NadEC2Block* b) {
  // Rebuilt from scratch on each call; every target is an address inside b, so the layout is valid
  // only while b is.
  l->count = 0;
  Versions(l, 0);
  Ints(l, {&b->k2Mode, &b->k4Mode, &b->asMinBeamMode, &b->vMinMode, &b->nuVMode, &b->vLMinMode,
           &b->nuLMode, &b->nu1Mode, &b->rhoWMinMode});
  Doubles(l, {&b->deltaCDev, &b->deltaCDurSt, &b->deltaCDurAdd, &b->gammaFFat, &b->alphaCT});
  End_Line(l);
  Doubles(l, {&b->asMinBeam, &b->rhoWMin, &b->cotThetaFz, &b->cotThetaFd, &b->redistK1, &b->redistK2,
              &b->redistK3, &b->redistK4});
  End_Line(l);
  Doubles(l, {&b->redistK5, &b->redistK6, &b->nuT, &b->cRdC, &b->vMin, &b->k1Shear, &b->nuV, &b->cLRdC,
              &b->vLMin, &b->kL1});
  End_Line(l);
  Doubles(l, {&b->nuL, &b->cotThetaMin, &b->cotThetaMax});
  // Read as a word because its meaning is known only after the version: a version-12 body holds
  // something here that is never converted, while any other version holds a number.
  Put(l, TOKEN_DOUBLE, &b->extraB, SAVED_WORD);
  Doubles(l, {&b->nu1, &b->alphaCw, &b->kFlange, &b->k1Fat, &b->k3Crack, &b->k4Crack});
  End_Line(l);
  for (int i = 0; i < NAD_EC2_INTERFACES; ++i) Doubles(l, {&b->cInterface[i], &b->muInterface[i]});
  End_Line(l);
  Doubles(l, b->cMinDur);
  End_Line(l);
  Doubles(l, b->deltaCDurGamma);
  End_Line(l);
  // Separates the common part from the versioned part; Read_EC2_Body's first loop stops here, and
  // the writer prints EC2_VERSION in this place, not the block's version.
  Put(l, TOKEN_VERSION, &b->version, LINE_END);

  Versions(l, 1);
  Ints(l, {&b->nu1LMode});
  Doubles(l, {&b->nu1L});
  // In a version-12 body this place is read as a word and dropped, so extraA keeps 0.
  Put(l, TOKEN_DOUBLE, &b->extraA, WORD_IN_12 | LINE_END);
  Versions(l, 2);
  Ints(l, {&b->asMinColumnMode});
  Doubles(l, {&b->asMinColumn});
  Ints(l, {&b->asVMinWallMode});
  Doubles(l, {&b->asVMinWall});
  End_Line(l);
  Versions(l, 3);
  Ints(l, {&b->lambdaCMode});
  Doubles(l, {&b->lambdaCX});
  Ints(l, {&b->steelClassX});
  End_Line(l);
  // gammaMFi has two places: this one for version 19 only, and the last one from version 20 on. A
  // version-19 body is therefore read in its own order, while the writer uses the new place.
  Versions(l, 19, 19);  // version 19 alone held the fire factor here
  Doubles(l, {&b->gammaMFi});
  Versions(l, 4);
  Doubles(l, b->kSystem);
  End_Line(l);
  Versions(l, 5);
  Doubles(l, {&b->alphaCC, &b->alphaCCPl, &b->alphaCTPl});
  End_Line(l);
  Versions(l, 6);
  Doubles(l, {&b->kP});
  End_Line(l);
  Versions(l, 7);
  Doubles(l, {&b->beta1, &b->nuLT, &b->k1Spacing, &b->beta2});
  // For version 12 both are read as words and dropped; Bring_Up_To_Date sets them to 1.0 for every
  // version up to 13 in any case.
  Put(l, TOKEN_DOUBLE, &b->gammaCSls, WORD_IN_12);
  Put(l, TOKEN_DOUBLE, &b->gammaSSls, WORD_IN_12);
  Doubles(l, {&b->asMinColumnLower, &b->asMinBeamLower});
  End_Line(l);
  for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) Doubles(l, {&b->gammaC[i], &b->gammaS[i]});
  End_Line(l);
  // naVariant enters with version 7; older bodies leave it at 0, which sends Bring_Up_To_Date down
  // the non-German branch.
  Ints(l, {&b->extraSwitch, &b->naVariant});
  End_Line(l);
  Doubles(l, b->nuInterface);
  End_Line(l);
  Doubles(l, {&b->alphaLCC, &b->alphaLCT});
  End_Line(l);
  Versions(l, 8);
  Ints(l, {&b->hscClass});
  Doubles(l, {&b->kFireHsc});
  End_Line(l);
  Versions(l, 9);
  Doubles(l, {&b->gammaCE});
  End_Line(l);
  Versions(l, 10);
  Doubles(l, {&b->kmFireHsc});
  End_Line(l);
  Versions(l, 11);
  Ints(l, {&b->lambdaLimMode});
  Doubles(l, {&b->lambdaLim});
  End_Line(l);
  Versions(l, 12);
  Doubles(l, {&b->redistExtra});
  End_Line(l);
  // Versions 13 and 14 add no values: those bodies hold exactly what version 12 holds, and only
  // Bring_Up_To_Date treats them differently.
  Versions(l, 15);
  Doubles(l, {&b->alphaCCBridge, &b->alphaCTBridge, &b->cRdCBridge, &b->vMinBridge, &b->k1ShearBridge,
              &b->cotThetaMinBridge, &b->cotThetaMaxBridge, &b->alphaCwBridge, &b->nu1Bridge,
              &b->k1FatBridge, &b->asMinColumnBridge, &b->asMinColumnLowerBridge});
  End_Line(l);
  Ints(l, {&b->asMinColumnModeBridge, &b->vMinModeBridge, &b->nu1ModeBridge});
  End_Line(l);
  Versions(l, 16);
  for (double* k : {&b->k1Stress, &b->k2Stress, &b->k3Stress}) Put(l, TOKEN_DOUBLE, k, WIDE);
  Doubles(l, {&b->k4Stress, &b->k5Stress});
  End_Line(l);
  Versions(l, 17);
  for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) Doubles(l, {&b->gammaCBridge[i], &b->gammaSBridge[i]});
  End_Line(l);
  Doubles(l, {&b->rSup[0], &b->rInf[0], &b->rSup[1], &b->rInf[1]});
  End_Line(l);
  Versions(l, 18);
  // No line end follows theta0Inv, so the writer puts it and gammaMFi on one line; the reader does
  // not depend on line breaks.
  Doubles(l, {&b->theta0Inv});
  Versions(l, 20);
  Doubles(l, {&b->gammaMFi});
  End_Line(l);
}

// A version above 20 is read as 20, so such a body gives only the current values. Example: a token
// with since 7 and until 1000 is held by versions 7 to 20, and the version-19 gammaMFi token only
// by 19.
static int Held_By(const Ec2Token& t, int version) {
  const int v = version > EC2_VERSION ? EC2_VERSION : version;
  return t.since <= v && v <= t.until;
}

void Write_NAD_EC2_Block(FILE* file, const NadEC2Block* block) {
  if (!file || !block) return;
  static Ec2Layout layout;
  NadEC2Block copy = *block;  // the layout points into a block it may not change
  Build_Layout(&layout, &copy);
  for (int i = 0; i < layout.count; ++i) {
    const Ec2Token& t = layout.token[i];
    // Places held only by older versions, such as the version-19 gammaMFi, are skipped.
    if (!Held_By(t, EC2_VERSION)) continue;
    // Doubles go out through "%lf" with six digits after the point, so k4Crack = 5.0/18.0 is
    // written as 0.277778.
    if (t.kind == TOKEN_VERSION)
      std::fprintf(file, " %d", EC2_VERSION);
    else if (t.kind == TOKEN_INT)
      std::fprintf(file, " %d", *static_cast<int*>(t.target));
    else
      std::fprintf(file, " %lf", *static_cast<double*>(t.target));
    // WIDE adds one more blank after the value, in front of any line end.
    if (t.flags & WIDE) std::fputc(' ', file);
    if (t.flags & LINE_END) std::fputc('\n', file);
  }
}

// One whitespace-separated word of at most EC2_WORD_SIZE - 1 characters; a
// longer one is a failure.
static int Read_Word(FILE* file, char* word) {
  Note_NAD_Value(file, nullptr);
  // "%511s" skips leading whitespace and takes at most 511 characters, one less than
  // EC2_WORD_SIZE.
  if (std::fscanf(file, "%511s", word) != 1) return 0;
  // If the next character is neither whitespace nor end of file, the word was longer than 511
  // characters; the character is put back and the read fails.
  const int next = std::getc(file);
  if (next == EOF) return 1;
  std::ungetc(next, file);
  return std::isspace(next) ? 1 : 0;
}

// The word as one number, taken as the writer's "%lf" writes it back; a
// NaN or an infinity is none.
static int Convert_Word(const char* word, double* value) {
  const char* end = word;
  double v;
  // The whole word must be a single number: "1.5" passes, but "1.5x" fails because end does not
  // reach the terminator.
  if (!Scan_Double_Within(&end, &v, -DBL_MAX, DBL_MAX) || *end != '\0') return 0;
  *value = Written_Value("%lf", v);
  return 1;
}

static int Read_Token(FILE* file, const Ec2Token& t, int version) {
  char word[EC2_WORD_SIZE];
  // The word is read whatever it holds, so its target keeps its default. The common part is read
  // with version 0, so this branch applies only behind the version token.
  if (version == 12 && (t.flags & WORD_IN_12)) return Read_Word(file, word);  // dropped
  if (t.kind == TOKEN_DOUBLE) return Read_NAD_Doubles(file, {static_cast<double*>(t.target)});
  return Read_NAD_Ints(file, {static_cast<int*>(t.target)});
}

// Values whose meaning changed, and values older bodies did not hold.
static void Bring_Up_To_Date(NadEC2Block* b, int version) {
  // Example: a version-5 body with vMin 0.035 gives 0.0525. nuT and nuLT take the values of nuV
  // and nuL, whatever was read for them.
  if (version <= 6) {
    b->vMin *= 1.5;  // vmin was given without the factor 1.5 of gamma_c
    b->nuT = b->nuV;
    b->nuLT = b->nuL;
  }
  // Up to version 13 both SLS factors become 1.0 whatever the body held: versions 7 to 11 and 13
  // read a number here, and version 12 a dropped word.
  if (version <= 13) b->gammaCSls = b->gammaSSls = 1.0;
  // Versions 17 and later hold every bridge factor, so nothing more changes.
  if (version > 16) return;
  // Non-German bodies get the default bridge partial factors and scatter factors of 1.0, not the
  // defaults of 1.05/1.10 and 0.95/0.90.
  if (b->naVariant == 0) {
    Set_Doubles(b->gammaCBridge, {1.5, 1.5, 1.5, 1.2});
    Set_Doubles(b->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
    Set_Doubles(b->rSup, {1.0, 1.0});
    Set_Doubles(b->rInf, {1.0, 1.0});
    return;
  }
  // The German stages add up: a version-14 body gets all three sets, a version-15 body the
  // stresses and factors, and a version-16 body only the factors.
  if (version <= 14) Set_German_Bridge_Resistances(b);
  if (version <= 15) Set_German_Bridge_Stresses(b);
  Set_German_Bridge_Factors(b);
}

// 1 when every value the body's version holds was read; *version as read.
static int Read_EC2_Body(FILE* file, NadEC2Block* b, int* version) {
  // The layout points into b itself, so each value read lands directly in the block.
  static Ec2Layout layout;
  Build_Layout(&layout, b);
  char saved[EC2_WORD_SIZE] = "";
  double* savedTarget = nullptr;
  int i = 0;
  // The loop ends at the version token, which every layout holds.
  for (; layout.token[i].kind != TOKEN_VERSION; ++i) {
    const Ec2Token& t = layout.token[i];
    if (t.flags & SAVED_WORD) {
      // The word is kept until the version is known; savedTarget records where it belongs.
      if (!Read_Word(file, saved)) return 0;
      savedTarget = static_cast<double*>(t.target);
    } else if (!Read_Token(file, t, 0)) {
      return 0;
    }
  }
  // The version goes into the caller's variable and not through the token's target, so b->version
  // stays 20 until Read_NAD_EC2_Block sets it.
  if (!Read_NAD_Ints(file, {version})) return 0;
  // For version 12 the saved word is dropped and extraB keeps 0; for any other version, a word
  // that is not one whole number fails the read.
  if (*version != 12 && savedTarget && !Convert_Word(saved, savedTarget)) return 0;
  // A version of 0 or below reads nothing more, because every token behind the version token has
  // since 1 or later.
  for (++i; i < layout.count; ++i)
    if (Held_By(layout.token[i], *version) && !Read_Token(file, layout.token[i], *version)) return 0;
  return 1;
}

int Read_NAD_EC2_Block(FILE* file, NadEC2Block* b) {
  if (!file || !b) return -1;
  // Initialised first, so every value the body lacks, or did not reach before a failure, holds its
  // default.
  Init_NAD_EC2_Block(b);
  int version = 0;
  if (!Read_EC2_Body(file, b, &version)) {
    b->version = EC2_VERSION;
    if (NadTraceSwitch) std::printf(" EC2:              (failed)\n");
    return -1;
  }
  // Runs while b->version is still 20 and with naVariant as read; only afterwards does the block
  // take the body's version.
  Bring_Up_To_Date(b, version);
  b->version = version;
  // With repair 0 bad switches are only counted and stay as read, so a positive result reports
  // them.
  const int result = Check_NAD_EC2_Switches(b, 0);
  if (NadTraceSwitch) std::printf(" EC2: version=%2d  (ok)\n", version);
  return result;
}

int Compare_NAD_EC2_Blocks(const NadEC2Block* a, const NadEC2Block* b) {
  // A null block counts as different; a block below version 1 on either side counts as equal,
  // whatever its values.
  if (!a || !b) return 1;
  if (a->version < 1 || b->version < 1) return 0;  // too old to tell
  static Ec2Layout la, lb;
  // Copies, because the layouts need writable targets. Both layouts have the same shape, so token
  // i of one matches token i of the other.
  NadEC2Block ca = *a, cb = *b;
  Build_Layout(&la, &ca);
  Build_Layout(&lb, &cb);
  for (int i = 0; i < la.count; ++i) {
    const Ec2Token& t = la.token[i];
    const void* other = lb.token[i].target;
    // Only the values version 20 writes are compared, so the version token and the version-19
    // place of gammaMFi are skipped.
    if (!Held_By(t, EC2_VERSION) || t.kind == TOKEN_VERSION) continue;
    // extraA and extraB never make blocks differ; the name strings are not in the layout and are
    // not compared either.
    if (t.target == &ca.extraA || t.target == &ca.extraB) continue;
    // Ints must match exactly; doubles are judged by NAD_Values_Differ.
    if (t.kind == TOKEN_INT ? *static_cast<int*>(t.target) != *static_cast<const int*>(other)
                            : NAD_Values_Differ(*static_cast<double*>(t.target),
                                                *static_cast<const double*>(other)))
      return 1;
  }
  return 0;
}
