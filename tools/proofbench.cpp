// Benchmark of the batch proof:
//
//     proofbench [N]        N load combinations, 1 to 10000 (10000 unless given)
//
// Loads the RHS K example as a component in a new folder in TEMP, fills its
// load table with N combinations (row k: the example's forces times k/N),
// writes the full proof (print list and plot file) as a batch run does,
// with the example's tabular print list, then computes the same
// combinations once more without a print list, and at last writes the
// proof again with every combination printed in detail ("ausführlich").
// Then a tube K joint with its welds checked: the tube T example made a K
// joint (below, Make_Tube_K_Joint), its N combinations computed without a
// print list.  Prints N, the seconds, the milliseconds per combination and
// the size of the print list for each proof, the seconds of each
// computation alone and the peak memory of the run (resident set, MB).
//
// The instructions per combination of the computations alone and of the
// detailed proof are counted by scripts/proofbench-instructions, which runs
// this program under callgrind with the collection switched on inside
// Compute_Only alone, once more inside Detailed_Proof alone and once more
// inside Compute_Tube_K_Only alone.
// Fails unless the governing combination is the last, N, with the
// example's largest utilisation 0.6424 (chord face failure of both braces:
// 300 kN against 466.98 kN), and the tube K joint's 0.4909 (its welds,
// below), that
// is unless every row was computed from its own loads.  The folder is
// removed at the end.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell_files.h"
#include "app/shell_start.h"
#include "host/hostdraw.h"
#include "host/hostenv.h"
#include "host/hostsvc.h"
#include "itools/numscan.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/oliprops.h"

static const double Expected_Utilisation = 0.6424;

// The tube K joint: the tube T example's chord CHS 168.3 × 10 and brace
// CHS 88.9 × 5, S235, γM0 = γM5 = 1.0, γM2 = 1.25, fillet welds a = 5 mm,
// its sections checked, made a K joint of two such braces at 45° with the
// eccentricity avoided, the welds checked (directional method); its last
// combination N1 = -150 kN, N2 = +150 kN, N0,l = N0,r = +200 kN:
//   gap from e = 0: g = sin 90°·84.15/sin²45° − 2·88.9/(2·sin 45°)
//     = 168.30 − 125.72 = 42.58 mm
//   chord face (Table 7.2), the chord in tension: k_p = 1, γ = 8.415,
//     k_g = 8.415^0.2·(1 + 0.024·8.415^1.2/(1 + e^(0.5·4.2576 − 1.33)))
//         = 1.53113·(1 + 0.30923/3.22292) = 1.53113·1.09595 = 1.67803,
//     N1,Rd = 1.67803·1·235·10²/sin 45°·(1.8 + 10.2·0.52822) = 400.86 kN,
//     U = 150/400.86 = 0.3742
//   punching shear: 235/√3·10·π·88.9·(1 + sin 45°)/(2·sin²45°) = 646.87 kN,
//     U = 0.2319
//   sections: the compressed brace, N_pl,Rd = π/4·(88.9² − 78.9²)·235
//     = 1317.90·235 = 309.71 kN, U = 150/309.71 = 0.4843
//   welds: σ_w = 150 000/(2π·44.45·5) = 107.42 N/mm² at the heel's 45°:
//     U_w = (2 + cos 45°)^½·107.42/(360/(0.8·1.25)) = 1.645329·0.298378
//     = 0.4909, the largest (above the joint's 0.3742: the rotation
//     check fails, which the benchmark does not mind).
static const double Expected_Tube_K_Utilisation = 0.4909;

static double Seconds_Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The example's one row scaled to rows 1 to n.
static void Fill_Load_Table(int n) {
  const LoadCaseRow example = Joint_Data.loads[0];
  Resize_Load_Table(&Joint_Data, n);
  double LoadCaseRow::*const forces[] = {&LoadCaseRow::N1,  &LoadCaseRow::N2,  &LoadCaseRow::N3,
                                         &LoadCaseRow::Mip1, &LoadCaseRow::Vip1, &LoadCaseRow::Mop1,
                                         &LoadCaseRow::Vop1, &LoadCaseRow::N0l, &LoadCaseRow::M0l,
                                         &LoadCaseRow::V0l, &LoadCaseRow::N0r, &LoadCaseRow::M0r,
                                         &LoadCaseRow::V0r};
  for (int k = 1; k <= n; ++k) {
    LoadCaseRow& row = Joint_Data.loads[k - 1];
    std::snprintf(row.name, sizeof row.name, "Lk %d", k);
    for (double LoadCaseRow::*force : forces) row.*force = example.*force * k / n;
  }
}

static bool Governed_By_Last_Row(int n, const char* run, double expected = Expected_Utilisation) {
  if (Joint_Data.governingCase == n && std::fabs(Joint_Data.maxUtilisation - expected) <= 1e-4) return true;
  std::fprintf(stderr, "proofbench: %s: governing combination %d with max U %.4f, expected %d with %.4f\n", run,
               Joint_Data.governingCase, Joint_Data.maxUtilisation, n, expected);
  return false;
}

// The tube T example made the tube K joint above: a second brace like the
// first, both at 45°, the eccentricity avoided, the welds checked, and its
// one row of loads the K joint's.  False when the example is not a tube
// joint.
static bool Make_Tube_K_Joint(void) {
  JointGeometryRecord& g = Joint_Data.geometry;
  if (g.chordKind != MEMBER_CHS || g.braceKind != MEMBER_CHS || Joint_Data.loadCount < 1) return false;
  g.jointType = JOINT_KN;
  g.braceCount = 2;
  MemberRecord& second = g.braces[1];
  const int position = second.position;
  Release_Profile(&second.profile);
  second = g.braces[0];
  Copy_Profile(&g.braces[0].profile, &second.profile);
  second.position = position;
  g.braces[0].angle = g.braces[1].angle = 45.0;
  g.avoidEccentricity = 1;
  Joint_Data.checkWelds = 1;
  Joint_Data.weldMethod = 0;
  Resize_Load_Table(&Joint_Data, 1);
  LoadCaseRow& row = Joint_Data.loads[0];
  row = LoadCaseRow{};
  row.N1 = -150e3, row.N2 = 150e3;
  row.N0l = row.N0r = 200e3;
  return true;
}

// The tube K joint computed without a print list.  Out of line under this
// name, never folded into Compute_Only, whose body is the same: the
// instruction count of its computation collects inside it alone.
__attribute__((noipa)) static void Compute_Tube_K_Only(void) { Print_Joint_Proof(&Joint_Data, nullptr); }

// The proof without a print list.  Kept out of line under this name: the
// instruction count collects inside it alone.
__attribute__((noipa)) static void Compute_Only(void) { Print_Joint_Proof(&Joint_Data, nullptr); }

// The proof with every combination printed in detail.  Out of line under
// this name for the same reason: the instruction count of the detailed
// proof collects inside it alone.
__attribute__((noinline)) static int Detailed_Proof(void) { return Write_Print_List(); }

// The proof with its print list (detailed: by Detailed_Proof); false
// (after a line on standard error) when it was not written or not governed
// by the last row.
static bool Timed_Proof(int n, const std::string& base, const char* run, bool detailed) {
  const auto start = std::chrono::steady_clock::now();
  const int written = detailed ? Detailed_Proof() : Write_Print_List();
  const double seconds = Seconds_Since(start);
  if (written != PRINT_LIST_WRITTEN) return false;  // the line on standard error says why
  if (!Governed_By_Last_Row(n, run)) return false;
  std::error_code error;
  const auto list_bytes = std::filesystem::file_size(base + "_01.OLI", error);
  const std::string label = std::string(run) + ":";
  std::printf("%-13s N %d  %.3f s  %.4f ms per combination  print list %llu bytes\n", label.c_str(), n, seconds,
              1000.0 * seconds / n, static_cast<unsigned long long>(error ? 0 : list_bytes));
  return true;
}

// Loads the example named as the component base in folder: false (after a
// line on standard error) when it cannot be.
static bool Load_Example(const char* name, const std::string& base) {
  const std::string example = std::string(HP_EXAMPLES_DIR "/") + name + "_01.INP";
  std::error_code error;
  if (!std::filesystem::copy_file(example, base + "_01.INP", error)) {
    std::fprintf(stderr, "proofbench: %s cannot be copied: %s\n", example.c_str(), error.message().c_str());
    return false;
  }
  const char* argv[] = {"proofbench", base.c_str(), "0", "1", "200", "-refresh"};
  Set_CurOb_Component(base.c_str());
  if (Init_Module_File_Context(6, argv) != MODULE_CONTEXT_READY) {
    std::fprintf(stderr, "proofbench: the component %s cannot be named\n", base.c_str());
    return false;
  }
  Register_Host_Stdio();
  if (Load_Input() != LOAD_INPUT_READ || Joint_Data.loadCount < 1) {
    std::fprintf(stderr, "proofbench: the example %s cannot be read\n", example.c_str());
    return false;
  }
  return true;
}

static int Run_Tube_K(int n, const std::string& folder) {
  if (!Load_Example("KHPT", folder + "/KHPT")) return 1;
  if (!Make_Tube_K_Joint()) {
    std::fprintf(stderr, "proofbench: the example KHPT is no tube joint\n");
    return 1;
  }
  Fill_Load_Table(n);
  const auto start = std::chrono::steady_clock::now();
  Compute_Tube_K_Only();
  const double seconds = Seconds_Since(start);
  if (!Governed_By_Last_Row(n, "tube K joint", Expected_Tube_K_Utilisation)) return 1;
  std::printf("tube K welds: N %d  %.3f s  %.4f ms per combination\n", n, seconds, 1000.0 * seconds / n);
  Remove_Work_Files();
  return 0;
}

static int Run(int n, const std::string& folder) {
  const std::string base = folder + "/RHSK";
  if (!Load_Example("RHSK", base)) return 1;
  Fill_Load_Table(n);

  if (!Timed_Proof(n, base, "proof", false)) return 1;

  const auto start = std::chrono::steady_clock::now();
  Compute_Only();
  const double compute_seconds = Seconds_Since(start);
  if (!Governed_By_Last_Row(n, "compute only")) return 1;
  std::printf("compute only: N %d  %.3f s  %.4f ms per combination\n", n, compute_seconds,
              1000.0 * compute_seconds / n);

  Joint_Data.print.resultMode = PRINT_RESULTS_DETAILED;
  if (!Timed_Proof(n, base, "detailed", true)) return 1;
  Remove_Work_Files();
  if (Run_Tube_K(n, folder)) return 1;

  struct rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) == 0)
    std::printf("peak memory:  %.1f MB\n", usage.ru_maxrss / 1024.0);  // ru_maxrss is in kB
  return 0;
}

int main(int argc, char* argv[]) {
  int n = LOAD_CASE_MAX_ROWS;
  const char* count = argc == 2 ? argv[1] : nullptr;  // beyond int: no count, never wrapped into one
  if (argc > 2 || (count && !Scan_Int_Within(&count, &n, 1, LOAD_CASE_MAX_ROWS))) {
    std::fprintf(stderr, "usage: proofbench [N]   (N load combinations, 1 to %d; %d unless given)\n",
                 LOAD_CASE_MAX_ROWS, LOAD_CASE_MAX_ROWS);
    return 2;
  }
  const char* temp = JOVGetEnv("TEMP");
  std::string folder = std::string(temp ? temp : "/tmp") + "/proofbench.XXXXXX";
  if (!mkdtemp(folder.data())) {
    std::perror("proofbench: no folder in TEMP");
    return 1;
  }
  const int status = Run(n, folder);
  Free_Joint_Data(&Joint_Data);
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return status;
}
