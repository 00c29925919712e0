// Library profiles and the module's default profiles: a rolled section
// chosen by its name ("HE280A", "R 88.9 x 5.0(w)") resolved through the
// section catalogues and filled into a profile record (catalogue cm into
// record mm), the profile type that a name fits, the reload of an old
// library profile by its name, and the default profiles.
#pragma once

#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/profil.h"

// With *type 0: sets the profile type of the name's shape and returns 1.
// Otherwise 1 when the name's shape admits *type.  0 for a name without a
// known shape (or a null argument).
int Match_Profile_Type_of_Name(const char* name, int* type);

// Looks the trimmed name up in the catalogues and keeps entry and record;
// the reference takes the name only when an entry was found.  Its name is
// blank-padded to 39 characters in every case.
void Set_Profile_Library_Reference(ProfileLibraryReference* reference, const char* name);
// Dimensions and section values of the reference's entry in the record's
// units; an unresolvable reference gives a zeroed profile named "???".
// source and type stay as they are.
void Fill_Profile_from_Library(ProfileLibraryReference* reference, ProfileRecord* profile);
// A library profile whose faces taper (the catalogue's channels and
// T-sections) takes the area, centroid, second moments and, while the
// plastic-moduli switch is on, plastic moduli of its catalogue entry, and
// the shear areas of that area; torsion, warping and shear centre stay
// those of the thin-walled model.  1 when taken, 0 for any other profile
// or when the catalogue does not hold the profile's section.
int Take_Catalogue_Section_Values(ProfileRecord* profile);
// The same with the catalogue's plastic moduli taken when plastic is 1.
int Take_Catalogue_Section_Values_Moduli(ProfileRecord* profile, int plastic);
// Rebuilds a library profile from its name, keeping its material: 0 done,
// 1 for a null profile or a name without a known shape.
int Reload_Library_Profile(ProfileRecord* profile, const char* name);

// The catalogue's own name of a library profile named otherwise, as
// engineers write it: blanks anywhere, any case, a wide-flange section's
// series letter before or after its size ("HEA 300", "HE 300 A", "hea300"
// for "HE300A").  CATALOGUE_NAME_AS_WRITTEN where the catalogue (the
// section database, or the profile table without the section manager)
// finds the trimmed name itself; CATALOGUE_NAME_FOUND and the catalogue's
// name in found where exactly one of its sections goes by the name so
// read; CATALOGUE_NAME_UNKNOWN where none does (or more than one), and
// CATALOGUE_NOT_READ where the catalogue cannot be read (its lookup says
// why).
enum { CATALOGUE_NOT_READ = -2, CATALOGUE_NAME_UNKNOWN = -1, CATALOGUE_NAME_AS_WRITTEN = 0, CATALOGUE_NAME_FOUND = 1 };
int Find_Catalogue_Profile_Name(const char* name, char found[PROFILE_NAME_SIZE]);
// Whether two names stand for the same catalogue section read so.
bool Same_Catalogue_Profile_Name(const char* a, const char* b);

// A library profile of the type by its name (one name when the section
// manager is there, the other without it), computed, of the first steel
// grade, its name without trailing blanks.
void Set_Default_Library_Profile(ProfileRecord* profile, int type, const char* with_manager,
                                 const char* without_manager);
// The default library profiles, computed, of the first steel grade; their
// names carry no trailing blanks.  The brace default is the hot-finished
// tube "R 88.9 x 5.0(w)".
void Set_Default_Brace_Profile(ProfileRecord* profile);
void Set_Default_Profile_HE280A(ProfileRecord* profile);
void Set_Default_Profile_HE400A(ProfileRecord* profile);
void Set_Default_Profile_IPE200(ProfileRecord* profile);
void Set_Default_Profile_L150x100x10(ProfileRecord* profile);
void Set_Default_Profile_L120x10(ProfileRecord* profile);
void Set_Default_Profile_L100x10(ProfileRecord* profile);
void Set_Default_Profile_T100(ProfileRecord* profile);
// A parametric flat bar 100 × 10.
void Set_Default_Flat_Bar(ProfileRecord* profile);
// A parametric flat bar of the plate's width and thickness and material.
void Set_Flat_Profile_from_Plate(const PlateRecord* plate, ProfileRecord* profile);
