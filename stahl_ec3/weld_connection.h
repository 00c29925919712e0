// Weld connection record: one weld joining plate 2 (the part that carries
// the design actions) to plate 1, with an optional packing plate, the
// design actions in one of three forms, the partial factors, the switches
// of the check and the results the weld check leaves behind; its
// initialisation, copy and file block (version 7).
//
// Forces in N, moments in N·m (not N·mm), forces per unit length in N/m,
// stresses in N/mm², lengths in mm.
#pragma once

#include <cstdio>

#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/weld.h"

// Bits of checkFlags.
enum {
  WELD_CHECK_RULES_DONE = 4,        // the caller applied the constructive and plate rules
  WELD_CHECK_DIRECTIONAL = 8,       // directional method, else the simplified one
  WELD_CHECK_NO_CHECK = 16,         // only the input check and the closing verdict
  WELD_CHECK_ECCENTRIC_MOMENT = 32, // one-sided weld: the moment of N_Ed's eccentricity counts
};

// Forms of the design actions.
enum {
  WELD_FORCES_SECTION = 0,     // section forces of plate 2 at the weld
  WELD_FORCES_PER_LENGTH = 1,  // forces per unit length on the throat
  WELD_FORCES_STRESSES = 2,    // stresses on the throat
};

// Bits of status.
enum { WELD_STATUS_NOT_DETERMINABLE = 1, WELD_STATUS_RESISTANCE_ERROR = 2 };

struct WeldConnectionRecord {
  // Input.
  WeldRecord weld;
  int side;                 // WeldSide: 0 both faces, each weld taking half; 1 left, 2 right
  PlateRecord plate1;       // t_1
  PlateRecord plate2;       // t_2, carries the actions
  int hasPackingPlate;
  double packingThickness;  // t_p
  int checkFlags;           // WELD_CHECK_*
  int forceMode;            // WELD_FORCES_*
  double normalForce;       // N_Ed, normal to the weld plane
  double momentP;           // M_p,Ed about an axis parallel to the weld axis (N·m)
  double momentS;           // M_s,Ed about an axis perpendicular to it, in plate 2 (N·m)
  double shearP;            // V_p,Ed parallel to the weld axis
  double shearS;            // V_s,Ed perpendicular to the weld axis
  double forceSigmaS;       // N/m on the throat: normal to it
  double forceTauS;         // in it, perpendicular to the weld axis
  double forceTauP;         // in it, parallel to the weld axis
  double sigmaS, tauS, tauP;  // stresses on the throat
  double resultantForce;    // F_w,Ed, N/m
  double resultantStress;   // F_w,Ed / a
  int extraInt;             // carried and stored; no check reads them
  double extraValue;
  // Control, set by the caller.
  int commonMaterial;       // the print shows the material once, from plate 1
  int checkForces;          // actions given: utilisations and verdicts
  int printVerdict;
  int inputValidated;
  const SafetyFactorRecord* factors;  // not owned; gM2 is read
  double effectiveLength;   // l_eff, set by the input check
  // Results, written by the check.
  int status;               // WELD_STATUS_*
  double sigmaW;            // (σ_s² + 3(τ_s² + τ_p²))^½
  double sigma2;            // |σ_s|
  double f1wd;              // f_u / (β_w γ_M2)
  double f2wd;              // 0.9 f_u / γ_M2
  double actingForce;       // N/m
  double resistanceForce;   // N/m
  double fvwd;
  double plugArea;          // mm²
  double maxUtilisation;    // -1 not determinable; 1000 throat stresses not determinable
};

// Input and control fields to their initial values (a fillet weld with
// opening angle 90, plates with the steel defaults, factors null); the
// results stay as they are.
void Init_Weld_Connection_Record(WeldConnectionRecord* record);
// The results (status to maxUtilisation) to 0, as a check starts.
void Clear_Weld_Connection_Results(WeldConnectionRecord* record);
// Initialises the target and copies the source's input fields; the
// control fields stay 0.
void Copy_Weld_Connection_Record(const WeldConnectionRecord* source, WeldConnectionRecord* target);
// File block: 0 success, 1 error (null argument, write or read error,
// missing item, a block newer than the program).
int Write_Weld_Connection_Record(FILE* file, const WeldConnectionRecord* record);
int Read_Weld_Connection_Record(FILE* file, WeldConnectionRecord* record);
