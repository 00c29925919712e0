// The section-force import through the host's tools: choosing the
// component, preparing its exchange file (unpacked from its archive when it
// is archived), running the section-force set selection and reading its
// result file with every count checked before anything is allocated.
#include "jovlib/beamcut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "itools/archive.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"
#include "jovlib/jovexport.h"
#include "jovlib/modctx.h"

enum {
  PATH_SIZE = 1024,
  COMPONENT_TOOL_MODE = 3,  // the component selection as the loads page asks for it
  SINGLE_SET_VALUES_MAX = BEAMCUT_VALUES_MAX,
};

static const char Result_Name[] = "Murtavex.res";
static const char Unpacked_Name[] = "AAAA.EX2";

// The import state of the run.
static BeamCutRecord* records = nullptr;
static int record_count = 0;
static int values_per_record = 0;
static int cut_points = 0;
static JOVExportObject* points[BEAMCUT_POINTS_MAX];
static int point_counts[BEAMCUT_POINTS_MAX];
static int valid = 0;
static ComponentSelection remembered;
static int has_remembered = 0;

static void Free_BeamCut_Records(void) {
  for (int r = 0; r < record_count && records; ++r) {
    Tracked_Free(__FILE__, __LINE__, "null", records[r].forces);
    for (char*& text : records[r].texts) {
      Tracked_Free(__FILE__, __LINE__, "null", text);
      text = nullptr;
    }
  }
  Tracked_Free(__FILE__, __LINE__, "null", records);
  records = nullptr;
  record_count = 0;
  values_per_record = 0;
  valid = 0;
}

void Free_BeamCut_Results(void) {
  Free_BeamCut_Records();
  for (int i = 0; i < BEAMCUT_POINTS_MAX; ++i) {
    Free_JOVExportObject(points[i]);
    points[i] = nullptr;
    point_counts[i] = 0;
  }
  cut_points = 0;
}

/* ---- the request ---- */

// The component of this request: the one given, or the one of the previous
// request when the user wants it again, or the one the user picks.
static bool Choose_Component(const ComponentSelection* given) {
  if (given) {
    remembered = *given;
    has_remembered = 1;
    return true;
  }
  if (has_remembered) {
    char line[sizeof remembered.name + 2];
    std::snprintf(line, sizeof line, "(%s)", remembered.name);
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    Fill_Message(line);
    Fill_Message("wie zuvor?");
    if (Answer_is_Yes(1)) return true;
  }
  const ComponentSelection* picked = Run_Pelkorin(COMPONENT_TOOL_MODE);
  if (!picked) return false;
  remembered = *picked;
  has_remembered = 1;
  return true;
}

// Unpacks the archived component's exchange file into TEMP; its path into
// out.  A link left in its place is removed before, and what the archiver
// leaves must be a plain file.
static bool Unpack_Exchange_File(const char* temp, char* out, int size) {
  const int n = std::snprintf(out, static_cast<size_t>(size), "%s/%s", temp, Unpacked_Name);
  if (n < 0 || n >= size) return false;
  unlink(out);
  if (Extract_From_7z_Archive(remembered.archive_path, Unpacked_Name, temp) != 0) return false;
  struct stat status;
  if (lstat(out, &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) {
    unlink(out);
    return false;
  }
  return true;
}

// Runs the section-force set selection for the chosen component and opens
// its result file; null when nothing is to be read.
static FILE* Request_Forces(const ComponentSelection* component, int a, int b, int c, int d, int n,
                            const char* const* names) {
  if (Batch_Mode_Flag) return nullptr;
  const char* temp_value = JOVGetEnv("TEMP");
  if (!temp_value) return nullptr;
  char temp[PATH_SIZE];
  std::snprintf(temp, sizeof temp, "%s", temp_value);
  if (!Choose_Component(component)) return nullptr;
  char exchange[PATH_SIZE];
  const bool unpack = remembered.archived != 0;
  if (unpack) {
    if (!Unpack_Exchange_File(temp, exchange, sizeof exchange)) return nullptr;
  } else {
    std::snprintf(exchange, sizeof exchange, "%s.EX2", remembered.path);
  }
  char result[PATH_SIZE];
  const bool prepared = Prepare_Tool_Result(Result_Name, result, sizeof result) != nullptr;
  const int ran = prepared ? Run_Murtavex(exchange, a, b, c, d, n, names) : 0;
  if (unpack) unlink(exchange);  // it lives only while the tool runs
  return ran ? Open_Tool_Result(result) : nullptr;
}

/* ---- reading the result file ---- */

static double* New_Values(int count) {
  auto* values = static_cast<double*>(Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(count), sizeof(double)));
  if (!values) Abort_Out_Of_Memory();
  return values;
}

static void New_Records(int count, int values) {
  records = static_cast<BeamCutRecord*>(
      Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(count), sizeof(BeamCutRecord)));
  if (!records) Abort_Out_Of_Memory();
  record_count = count;
  values_per_record = values;
}

// The next «»-framed text (at most 255 characters) into the record's text
// slot, none when empty; false when its opening « is missing.
static bool Read_Text(FILE* file, char** slot) {
  char text[QUOTED_TEXT_SIZE];
  if (Read_Quoted_Text(file, text) < 0) return false;
  if (text[0]) {
    *slot = Tracked_Strdup(__FILE__, __LINE__, "null", text);
    if (!*slot) Abort_Out_Of_Memory();
  }
  return true;
}

// The values, the integer, the real and the first two texts of record r.
// Every count and integer of the file is read within its range: one beyond
// int is refused, never wrapped into one that fits.  The values are read in
// double precision: a force that a single float cannot hold (7e201) stays
// what it is, for its reader to judge.
static bool Read_Record(FILE* file, int r) {
  BeamCutRecord& record = records[r];
  record.forces = New_Values(values_per_record);
  for (int v = 0; v < values_per_record; ++v)
    if (std::fscanf(file, "%lf", &record.forces[v]) != 1) return false;
  if (!Read_Int_Within(file, &record.number, INT_MIN, INT_MAX) || std::fscanf(file, "%lf", &record.value) != 1)
    return false;
  return Read_Text(file, &record.texts[0]) && Read_Text(file, &record.texts[1]);
}

static void Read_Multi_Cut(FILE* file, int n) {
  int count = 0;
  if (!Seek_Keyword_Line(file, "MULTICUT", 1)) return;
  if (!Read_Int_Within(file, &count, n, n)) return;
  for (int i = 0; i < n; ++i)
    if (!(points[i] = Read_JOVExportObject(file))) return;
  cut_points = n;
  if (!Seek_Keyword_Line(file, "RESULTS", 1)) return;
  int total = 0;
  for (int i = 0; i < n; ++i) {
    int records_here = 0;
    if (!Read_Int_Within(file, &records_here, 0, BEAMCUT_RECORDS_MAX)) return;
    point_counts[i] = records_here;
    total += records_here;
  }
  if (total < 1 || total > BEAMCUT_RECORDS_MAX) return;
  New_Records(total, 6 * n);
  for (int r = 0; r < total; ++r)
    if (!Read_Record(file, r)) return;
  valid = 1;
}

static void Read_Single_Set(FILE* file) {
  int version = 0, count = 0, values = 0, after_tag = -1;
  std::fscanf(file, " V:%n", &after_tag);
  if (after_tag < 0 || !Read_Int_Within(file, &version, INT_MIN, INT_MAX)) return;
  if (!Read_Int_Within(file, &count, 1, BEAMCUT_RECORDS_MAX) ||
      !Read_Int_Within(file, &values, 1, SINGLE_SET_VALUES_MAX))
    return;
  New_Records(count, values);
  for (int r = 0; r < count; ++r)
    if (!Read_Record(file, r)) return;
  valid = 1;
  int info = 0;
  if (!Read_Int_Within(file, &info, count, count)) return;
  std::fscanf(file, " Info");
  for (int r = 0; r < count; ++r)
    for (int t = 2; t < BEAMCUT_TEXTS; ++t)
      if (!Read_Text(file, &records[r].texts[t])) return;
}

int Import_BeamCutMultiResults0(const ComponentSelection* component, int a, int b, int c, int d, int n,
                                const char* const* names) {
  Free_BeamCut_Results();
  if (n > BEAMCUT_POINTS_MAX) {  // the tables hold 10 cut points: refused
    std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    return 0;
  }
  if (n < 0) return 0;
  FILE* file = Request_Forces(component, a, b, c, d, n, names);
  if (!file) return 0;
  Read_Multi_Cut(file, n);
  std::fclose(file);
  return valid ? record_count : 0;
}

int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char* const* names) {
  return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, names);
}

int Import_BeamCutResults(const ComponentSelection* component, int a, int b, int c, int d) {
  Free_BeamCut_Results();
  FILE* file = Request_Forces(component, a, b, c, d, 0, nullptr);
  if (!file) return 0;
  Read_Single_Set(file);
  std::fclose(file);
  return valid ? record_count : 0;
}

int Import_BeamCutResults_Ask(int a, int b, int c, int d) { return Import_BeamCutResults(nullptr, a, b, c, d); }

/* ---- accessors ---- */

static const BeamCutRecord* Record(int k) { return valid && k >= 0 && k < record_count ? &records[k] : nullptr; }

int Get_BeamCut_Values(int k, double* out) {
  const BeamCutRecord* record = Record(k);
  if (!record || !out) return 0;
  std::memcpy(out, record->forces, sizeof(double) * static_cast<size_t>(values_per_record));
  return 1;
}

JOVExportObject* Get_BeamCut_Point(int k) { return valid && k >= 0 && k < cut_points ? points[k] : nullptr; }
int Get_BeamCut_Point_Count(int k) { return valid && k >= 0 && k < cut_points ? point_counts[k] : 0; }

int Get_BeamCut_Int(int k) {
  const BeamCutRecord* record = Record(k);
  return record ? record->number : 0;
}

double Get_BeamCut_Real(int k) {
  const BeamCutRecord* record = Record(k);
  return record ? record->value : 0.0;
}

static const char* Text(int k, int t) {
  const BeamCutRecord* record = Record(k);
  return record ? record->texts[t] : nullptr;
}

const char* Get_BeamCut_Text1(int k) { return Text(k, 0); }
const char* Get_BeamCut_Text2(int k) { return Text(k, 1); }
const char* Get_BeamCut_Text3(int k) { return Text(k, 2); }
const char* Get_BeamCut_Text4(int k) { return Text(k, 3); }
const char* Get_BeamCut_Text5(int k) { return Text(k, 4); }
const char* Get_BeamCut_Text6(int k) { return Text(k, 5); }
const char* Get_BeamCut_Text7(int k) { return Text(k, 6); }

const char* Get_BeamCut_Component_Path(void) { return has_remembered ? remembered.path : nullptr; }

void Restart_BeamCut_Import(void) {
  Free_BeamCut_Results();
  remembered = ComponentSelection();
  has_remembered = 0;
}
