// The proof of a welded hollow-section joint: every load combination
// computed on the proof's working copy of the joint (joint, welds, member
// cross-sections, joint rotation) and, with a print list, the complete
// verifiable print-out from the title and the input echo to the result
// table, the final result, the annex values, the standards and the
// literature.  Only the results go back into the caller's record.
#pragma once

#include "jovlib/olipara.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Results of Print_Joint_Proof, as bits.
enum {
  JOINT_PROOF_DONE = 0,
  JOINT_PROOF_PLOT_FAILED = 1,  // the plot file of the drawing could not be written
};

// Computes the joint for every load combination; with a print list (file
// not null) also writes the proof into it, as the record's print control
// asks.  The caller's results, maxUtilisation (-1: not determinable or the
// input refused), governingCase (1-based) and failed are set afresh; its
// other fields stay as they were.  In batch mode no message box is shown.
int Print_Joint_Proof(JointRecord* joint, OLIFile* file);
// The same for a print list that is only looked at or printed: the
// drawing goes into the print list alone, the plot file is not touched.
int Print_Joint_Proof_Without_Plot_File(JointRecord* joint, OLIFile* file);

// --- Pieces of the proof ----------------------------------------------------------

// The governing combination of the working copy: the first one whose
// total utilisation is not determinable, else the largest total (1 when
// none is above 0); sets governingCase and maxUtilisation.
void Find_Governing_Load_Case(JointRecord* work);
// The combination with the largest utilisation computed (the first of
// equal ones), -1 when none is above 0: its total, or of a combination
// whose total could not be determined the largest of the checks it did
// compute.  The final result names it with that utilisation.
int Find_Largest_Computed_Load_Case(const JointRecord* work);
// The verdict of a whole proof, judged once from the record's result rows:
// the final result of the print list prints every line from it, and the
// results page shows it.
struct FinalVerdict {
  int largest;             // the combination of the largest utilisation computed, -1 none
  UtilisationVerdict max;  // that utilisation's verdict (0 when none)
  bool computed;           // that utilisation shows above 0.000: some check took a load
  bool incomplete;         // a combination could not be verified
  bool outside;            // a combination broke a range of validity
  bool unchecked;          // the joint's resistances were not checked: the joint check off, or
                           // its ranges of validity alone checked
  bool annexReplaced;      // the national annex the input names is not installed: the numbers
                           // are those of "Deutschland", which stands in for it
  bool rotation;           // the weld of a combination is weaker than its joint
  bool tolerated;          // the maximum lies above 1 within the user's tolerance
  bool exceeded;           // the maximum lies above 1 beyond it
  bool capacityFailed;     // "Tragfähigkeit nicht gewährleistet": one of the three above, a
                           // check the run reported failed, or no maximum to read
  bool passed;             // the proof is provided: none of that, no broken range, no
                           // resistance of the joint left unchecked, and the annex asked for
};
FinalVerdict Judge_Final_Result(const JointRecord* work);
// Whether the proof computes the joint's resistances: the joint checked,
// and more than its ranges of validity ("NUR Gültigkeitsbereich der
// Tabellen überprüfen" leaves every joint utilisation 0, not computed).
bool Checks_Joint_Resistances(const JointRecord* work);
// What the final result, the result table and the results page say of a
// proof whose joint's resistances were not checked (Checks_Joint_Resistances
// false): that its ranges alone were checked, that not even they were, or
// that the joint check was off.
const char* Get_Joint_Unchecked_Text(const JointRecord* work);
// What the final result and the results page say of a proof computed with
// "Deutschland" in place of an annex the input names that is not installed
// (Get_Replaced_NAD_Name): "Nachweis nach NA «NAME» nicht geführt (nicht
// gefunden; gerechnet mit NA «Deutschland»)".  Static buffer.
const char* Get_Annex_Replaced_Text(void);
// The verdict of a proof provided whose welds or cross sections were
// switched off, naming them: "Nachweis erbracht (ohne ...)", as the final
// result and the results page say it; null where both were checked.
const char* Get_Partial_Proof_Passed_Text(const JointRecord* work);
// The combination the verdict of the final result stands on, which the
// proof prints in detail and the results page offers: the largest
// utilisation computed when it lies above 1 beyond the tolerance, else the
// first combination whose joint rotation failed, else the largest
// utilisation computed; when none was computed the governing one
// (governingCase); -1 when there is none.
int Find_Verdict_Load_Case(const JointRecord* work);
// The same kept while the combinations are computed, in O(1) for each:
// Start_Governing_Load_Case before the first, Note_Governing_Load_Case
// after each computed combination i (rows not noted hold no utilisation).
void Start_Governing_Load_Case(JointRecord* work);
void Note_Governing_Load_Case(JointRecord* work, int i);

// The check that the weld of each brace is not weaker than the joint
// (EN 1993-1-8, 4.9(6)) for combination i of the working copy: its
// utilisation is held to the larger of the brace's joint and cross-section
// utilisations, of those checked (none checked: no check); of a spatial
// joint whose planes stand on unlike faces of a box chord, to each plane's
// joint utilisation, a line for each.  A weld within its joint while a
// utilisation above 1 fails the line says that the rotation condition holds
// and names what is above 1.  jointKnown is
// false when the combination's joint check could not form the joint's
// resistance: then, as for a brace whose joint utilisation is not
// determinable, the brace's line says so and blames no weld.  Sets the
// combination's rotation flag (1 passed, -1 failed; unchanged when a weld
// or cross-section utilisation is not determinable, which leaves the check
// out, and 0 when a brace's joint resistance is not known) and prints into
// target when given, under a heading of level headingLevel.  Returns 1
// when the check failed.
int Check_Joint_Rotation(JointRecord* work, int i, OLIFile* target, int headingLevel, bool jointKnown);

// "Ergebnistabelle" in the tabular result mode, then "Endergebnis" with the
// largest utilisation computed and its relation to 1, the combinations that
// could not be verified, the broken range of validity, the joint's
// resistances left unchecked, one verdict and the pending advice.  The
// verdict is "Nachweis erbracht" (with the tolerance that let a maximum
// above 1 pass), or "Tragfähigkeit nicht gewährleistet" with the
// combinations whose joint rotation failed, or, when a broken range of
// validity, the resistances left unchecked or an annex not installed are
// all that failed, their red lines alone; no line of a failed final result says "ok".  Its headings are of the proof's top
// level; answers the level of the headings that follow, headingLevel when
// it printed none.
int Print_Joint_Final_Result(JointRecord* work, OLIFile* file, int headingLevel);
// True when a combination of the working copy broke a range of validity.
bool Is_Any_Range_Violated(const JointRecord* work);

// The first field in which two result rows differ bit for bit (0 to 64 by
// their numbers, 65 the mark of a broken range of validity, 66 the node's
// statics, 67 each plane's brace utilisations); -1 when they are the same.  The printed pass of a combination and its silent pass
// must leave the same row.
int Find_Different_Result_Field(const JointResultRecord* a, const JointResultRecord* b);
// How many printed combinations the debug builds have held to their silent
// pass so far (the check of Find_Different_Result_Field; 0 in other builds).
int Count_Compared_Load_Case_Passes(void);

// The working copy's results into the caller's record (already holding
// loadCount zero-filled rows); rows the working copy shares with the
// caller are the caller's already and are not copied.  When the numbers
// of result rows or braces differ the rows are not copied and the caller
// gets maxUtilisation -1 and failed 1: a proof whose results are lost
// never reads as passed.
void Copy_Joint_Results_Back(const JointRecord* work, JointRecord* joint);
