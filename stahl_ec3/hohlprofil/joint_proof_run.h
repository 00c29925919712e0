// The record of one proof run: the joint read, the working copy every
// check of the proof reads, and the copy of one partial computation of the
// current load combination with the one load row and the one result row
// it owns.  The proof driver creates it and passes it, or its parts, to
// every function of the joints layer that needs them; nothing of a proof
// lives in globals.
#pragma once

#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/member_sections.h"
#include "stahl_ec3/hohlprofil/rhs_kept_values.h"
#include "stahl_ec3/hohlprofil/validity_memo.h"
#include "stahl_ec3/member_section_store.h"

struct JointProofRun {
  JointRecord* joint;         // the joint read: the caller's record, which gets the results
  JointRecord work;           // the working copy: every combination computed on it
  bool ownLoads;              // the working copy's load rows are its own, not the caller's
  bool ownResults;            // and so its result rows
  JointRecord caseCopy;       // one partial computation of the current combination
  bool fixedGeometry;         // set by the proof: the working joint's geometry stays as it is
                              // over the combinations, so the case copy takes it once
  bool caseGeometry;          // the case copy holds the working joint's geometry and settings
  bool caseBraceTaken;        // a partial computation put another brace into position 1
  bool casePartnerTaken;      // and the other brace of a K joint's pair into position 2
  bool otherFace;             // the partial computations stand on the other face of a
                              // rectangular chord (a plane of a spatial joint): each fill of
                              // the case copy sees the chord from there (chordWall)
  bool caseChordTurned;       // the case copy's chord is seen from its other face
  bool nodeFrameFormed;       // over a fixed geometry, the working joint's frame of its node's
  ChordNodeFrame nodeFrame;   // statics, which every combination's design forces take
  signed char wideKJoint;     // over a fixed geometry, whether its K joint is also verified as
                              // T joints: 0 not known yet, 1 no, 2 yes
  LoadCaseRow caseLoad;       // the case copy's only load row
  JointResultRecord caseResult;  // and its only result row
  ValidityMemo validityMemo;  // the case copy's range-of-validity verdicts
  RhsValuesMemo rhsValues;    // the case copy's RHS widths and areas
  MemberSectionValues sectionValues;  // the working copy's members with their plastic section values
  MemberSectionStore sectionStore;    // the section values and descriptor the checks of the run keep
  double jointTotal;          // the current combination's total as its joint checks left it,
  double jointTotalDivided;   // and divided by µ, which its total line shows while the total
  bool jointDivided;          // is the joint's (jointDivided: µ is not 1)
  double jointMu;             // the µ it is divided by
  int headingLevel;           // the level of the proof's next numbered heading in the print list
  EC3AdviceRecord advicePending;  // the EC 3-1-8 advice the checks asked for, which the final result prints once
  bool collectBetaUses;       // the checks note their lines that take β or η in betaUses
  BetaUses betaUses;          // the lines the β and η lines are printed for
  bool ratiosShown;           // β and η are printed, as shownRatios holds them
  ShownRatios shownRatios;
};
