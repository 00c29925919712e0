// Section descriptor and thin-walled export of a profile: the cross-section
// library reads a section descriptor, not a profile record.  A library
// profile is described by its name, a standard parametric shape by its
// dimensions, an imported section by its handle, and every other
// parametric profile as a thin-walled section of nodes and lines that the
// export hands to the section import as the object "DWQB_QImport".
//
// Record units mm; the descriptor and the exported model in cm.
#pragma once

#include "stahl_ec3/profil.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/qimport.h"
#include "zarnextr/secdesc.h"

enum {
  EXPORT_TABLE_ROWS = 100,      // nodes and lines of the export, ids 1 to 100
  USER_STEEL_ID_KIND_0 = 101,   // the module's user steels in the library's
  USER_STEEL_ID_KIND_1 = 100,   // table of user grades
};

// Registers a user-defined steel, prepares the module's one descriptor of
// the profile and computes the section at mid-length.  The descriptor, or
// null when the section cannot be described or computed.  With both
// switches 0 the standard shapes use the library's parametric shapes;
// either switch sends them through the thin-walled export.
SectionDescriptor* Build_DWQB_Section_of_Profile(const ProfileRecord* profile,
                                                 int force_thin_walled, int force_thin_walled_2);

// What a run keeps of the descriptor it had built: the profile (not an
// imported one) byte for byte, its thin-walled switch and the build of the
// module's descriptor that describes it.  Zeroed, it names no build.
struct SectionDescriptorMemo {
  ProfileRecord profile;
  int thinWalled;
  unsigned build;
};
// The same, but a profile of the same bytes as the one the memo names
// takes the descriptor again instead of being described anew, as long as
// no other profile was described in between; the memo then names the
// profile described.  Only for a run in which the grade tables, the
// catalogue and the imported sections stay as they are.
SectionDescriptor* Build_DWQB_Section_of_Profile_Kept(const ProfileRecord* profile, int force_thin_walled,
                                                      int force_thin_walled_2, SectionDescriptorMemo* memo);
// Drops the section the module's descriptor holds, as at the end of a run.
void Release_Profile_Section_Descriptor(void);

// Writes the thin-walled model of a parametric profile as the transfer
// object, sets it into the descriptor (a local one when null) and keeps
// the transfer file as "<base>_NN.XPR" with the principal second moments
// appended.  0 success, 1 failure.
int Export_Profile_as_DWQB_QImport(SectionDescriptor* descriptor, int grade_code, int code2,
                                   const ProfileRecord* profile);
// Line id of the export table (1 to 100; 0 counts as 1, larger ids do
// nothing) from start to end with the nine line parameters in mm, scaled
// by the export's scale; without parameters the entry is cleared.
void Set_Export_Line(int id, int start, int end, const DWQBLineParams* params_mm);
// The entries 0 to 99 of the export tables: 1 copied, 0 outside.  They
// serve as the node and line callbacks of the transfer writer.
int Get_Export_Node(int index, XPRTNodeRecord* node, void* user);
int Get_Export_Line(int index, XPRTLineRecord* line, void* user);

// The extreme stresses of the profile under eight section forces {N, M_y,
// M_z, V_y, V_z, T, T_w in kN and kNm, B in kNm²}: out {|σ|, |τ|, |σ_v|
// in N/mm², the stress model's mode}.  0 computed or all forces zero, 1
// when the section cannot be described.
int Calc_Profile_Stresses(const ProfileRecord* profile, const double forces[8], double out[4]);
