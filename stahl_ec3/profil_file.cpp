// Profile block of the component data file: writing the current version,
// reading every older one, and the upgrades applied while reading.
//
// What each version adds to the one before: 1 the name line (version 0 has
// none); 2 types from 2 upward numbered as now ("Rundstahl" came in), and
// library profiles with their own dimensions instead of a lookup by name;
// 3 r2; 4 the stored availability of the section manager; 5 the overhangs;
// 6 the through-welded flags; 10 hot_finished.
#include "stahl_ec3/profil_file.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "stahl_ec3/profil_library.h"

static int Manager_Missing_Shown = 0;
static int Manager_New_Shown = 0;

void Reset_Profile_Block_Notices(void) {
  Manager_Missing_Shown = 0;
  Manager_New_Shown = 0;
}

// A notice shown once per run, never in batch mode.
static void Show_Once(int* shown, const char* text) {
  if (*shown || Batch_Mode_Flag) return;
  *shown = 1;
  PrintMessage(text);
}

/* ---- writing ---- */

// The name as one word of the file: every white-space byte (a blank, but
// also a tab or line end that would split the word) as '~'; an empty name
// as one '~', so that the reader does not take the next word for it.
static void Encode_Name(const char* name, char word[PROFILE_NAME_SIZE]) {
  Copy_String_Bounded(word, name, PROFILE_NAME_SIZE);
  for (char* c = word; *c; ++c)
    if (std::isspace(static_cast<unsigned char>(*c))) *c = '~';
  if (!word[0]) std::strcpy(word, "~");
}

int Write_Profile(FILE* file, const ProfileRecord* p) {
  if (!file || !p) return 1;
  char name[PROFILE_NAME_SIZE];
  Encode_Name(p->name, name);
  if (std::fprintf(file, " %d\n", PROFILE_BLOCK_VERSION) < 0) return 1;
  if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source, p->type, p->h,
                   p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->rolled, p->r, p->a_o, p->a_u) < 0)
    return 1;
  if (std::fprintf(file, " %s\n", name) < 0) return 1;
  if (Write_Material_Record(file, &p->material)) return 1;
  if (std::fprintf(file, " %lf %d\n", p->r2, p->library_available) < 0) return 1;
  if (std::fprintf(file, " %lf %lf %d %d\n", p->overhang_o, p->overhang_u, p->through_welded_o,
                   p->through_welded_u) < 0)
    return 1;
  return std::fprintf(file, " %d\n", p->hot_finished) < 0 ? 1 : 0;
}

/* ---- reading ---- */

// Whether what was read can be a profile: a known source and type, and
// sizes within the size bound (no NaN, infinity or overflow reaches the
// section values).  A size of 0 or below is left to the data check, which
// refuses the member and says which size it is.
static int Is_Plausible(const ProfileRecord* p) {
  if (p->source < PROFILE_SOURCE_PARAMETRIC || p->source > PROFILE_SOURCE_IMPORTED) return 0;
  if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT) return 0;
  // The switches as the profile fields set them: rolled and hot-finished
  // 0 or 1, a flange weld 0 fillet, 1 or 2 through-welded.
  if (p->rolled < 0 || p->rolled > 1 || p->hot_finished < 0 || p->hot_finished > 1) return 0;
  if (p->through_welded_o < 0 || p->through_welded_o > 2 || p->through_welded_u < 0 || p->through_welded_u > 2)
    return 0;
  const double values[] = {p->h,   p->t_w, p->b_fo, p->t_fo, p->b_fu,       p->t_fu,
                           p->r,   p->r2,  p->a_o,  p->a_u,  p->overhang_o, p->overhang_u};
  for (double v : values)
    if (!(std::fabs(v) <= SIZE_LIMIT)) return 0;
  return 1;
}

// The availability of the section manager now, and the notices it gives
// for a library profile stored with another availability.
static void Take_Manager_Availability(ProfileRecord* p, int version, int stored) {
  const int available = Init_Profile_Library(nullptr);
  if (version >= 4) {
    if (!available && stored == 1 && p->source == PROFILE_SOURCE_LIBRARY) {
      p->source = PROFILE_SOURCE_PARAMETRIC;  // its stored dimensions stay
      Show_Once(&Manager_Missing_Shown,
                "!! ACHTUNG !!\nDer neue Vevevodaduzav ist nicht verfügbar.\n"
                "Die betroffenen Profile werden parametrisiert angezeigt."_cp);
    }
  } else if (available == 1 && p->source == PROFILE_SOURCE_LIBRARY) {
    Show_Once(&Manager_New_Shown,
              "!! Der neue Vevevodaduzav ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile."_cp);
  }
  p->library_available = available;
}

// One size of the profile, within the size bound by magnitude.
static int Read_Size(FILE* file, const char* name, double* size) {
  return Read_Double_Field(file, name, size, -SIZE_LIMIT, SIZE_LIMIT);
}

int Read_Profile(FILE* file, ProfileRecord* p) {
  if (!file || !p) return 1;
  Init_Profile(p);
  int version;
  if (!Read_Int_Field(file, "Version", &version, 0, INT_MAX)) return 1;
  if (!Check_Data_Version(version, PROFILE_BLOCK_VERSION, 0)) return 1;
  if (version > PROFILE_BLOCK_VERSION) version = PROFILE_BLOCK_VERSION;  // 9999 and above
  // Each field within what Is_Plausible takes, refused where the file
  // says it.
  if (!Read_Int_Field(file, "source", &p->source, PROFILE_SOURCE_PARAMETRIC, PROFILE_SOURCE_IMPORTED) ||
      !Read_Int_Field(file, "type", &p->type, 0, PROFILE_TYPE_COUNT - 1) || !Read_Size(file, "h", &p->h) ||
      !Read_Size(file, "t_w", &p->t_w) || !Read_Size(file, "b_fo", &p->b_fo) || !Read_Size(file, "t_fo", &p->t_fo) ||
      !Read_Size(file, "b_fu", &p->b_fu) || !Read_Size(file, "t_fu", &p->t_fu) ||
      !Read_Int_Field(file, "rolled", &p->rolled, 0, 1) || !Read_Size(file, "r", &p->r) ||
      !Read_Size(file, "a_o", &p->a_o) || !Read_Size(file, "a_u", &p->a_u))
    return 1;
  if (version >= 1) {
    // A name of more letters than its 39 (blanks after it aside) is
    // refused: cut to them, the file saved of it would name another profile.
    Note_Read_Field("name");
    if (Read_Padded_Word(file, p->name, PROFILE_NAME_SIZE - 1) != TEXT_READ) return 1;
    Pad_String(p->name, PROFILE_NAME_SIZE);
  }
  if (Read_Material_Record(file, &p->material)) return 1;
  int stored_available = 0;
  if (version <= 1) {
    if (p->source == PROFILE_SOURCE_LIBRARY) {
      char name[PROFILE_NAME_SIZE];
      std::memcpy(name, p->name, sizeof name);
      Reload_Library_Profile(p, name);  // a name no catalogue knows stays "???"
    } else if (p->type >= PROFILE_ROUND_BAR) {
      ++p->type;
    }
  } else {
    if (version >= 3 && !Read_Size(file, "r2", &p->r2)) return 1;
    if (version >= 4 && !Read_Int_Field(file, "available", &stored_available, 0, 1)) return 1;
    // The two lines that later versions lengthen end where the block's
    // version ends them: a value left over is damage, never the next
    // line's value.
    if (version >= 3 && !Read_Line_End(file)) return 1;
  }
  Take_Manager_Availability(p, version, stored_available);
  if (version >= 5 && (!Read_Size(file, "overhang_o", &p->overhang_o) || !Read_Size(file, "overhang_u", &p->overhang_u)))
    return 1;
  if (version >= 6 && (!Read_Int_Field(file, "through_welded_o", &p->through_welded_o, 0, 2) ||
                       !Read_Int_Field(file, "through_welded_u", &p->through_welded_u, 0, 2)))
    return 1;
  if (version >= 5 && !Read_Line_End(file)) return 1;
  if (version >= 10 && !Read_Int_Field(file, "hot_finished", &p->hot_finished, 0, 1)) return 1;
  Note_Read_Field(nullptr);  // what follows is no field of the file
  return Is_Plausible(p) ? 0 : 1;
}
