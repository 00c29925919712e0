// A data file opened in the window and saved without an edit, as a user
// meets it: an event script leaves with "Ende" and "speichern und
// beenden".  For each example, each data file of the fixtures and each
// garbled copy of the examples that the reader takes, the file saved holds
// the values read, the documented normalisations aside (partial factors
// that follow the annex take the annex's), and the print list written
// after the save is the one a batch run of the file writes; a file that
// the reader leaves as it is comes back byte for byte.  Then the changes
// that had slipped in, each with its numbers: the switches the page does
// not show, a channel's web, an I-section's bottom flange, and an annex
// that is not installed, whose warning took the script's clicks.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/shell_start.h"
#include "garbled_copies.h"
#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostreplace.h"
#include "nad/nad_active.h"
#include "shell_loop_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace window_save_round_trip_test {

using namespace shell_loop;

namespace {

// The disk's flush of every file written is no business of these runs.
int No_Sync(int) { return 0; }

// One file opened and saved: the batch run's print list of the file as
// written, and what the window's save left.
struct RoundTrip {
  int batch_status = -1, window_status = -1;
  std::string read_values;   // the joint block of the joint read, factors as the annex gives them
  std::string saved_values;  // the same of the file saved, read again
  std::string saved;         // the bytes saved
  bool as_read = false;      // the reader leaves the file as it is
  std::string batch_list, window_list;
};

// The first line in which two texts differ, both sides; empty when equal.
std::string First_Difference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "";
  const size_t start = a.rfind('\n', at == 0 ? 0 : at - 1) == std::string::npos ? 0 : a.rfind('\n', at - 1) + 1;
  const auto line = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
  return "line " + std::to_string(std::count(a.begin(), a.begin() + static_cast<long>(start), '\n') + 1) +
         ":\n  " + cp850::To_Utf8(line(a).c_str()) + "\n  " + cp850::To_Utf8(line(b).c_str());
}

class WindowSave : public ShellRun {
 protected:
  void SetUp() override {
    ShellRun::SetUp();
    Set_Replacing_File_Calls(nullptr, No_Sync, nullptr);
  }
  void TearDown() override {
    Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
    ShellRun::TearDown();
  }

  // The joint block of the text as read (the factors that follow the
  // annex taken from the active one); empty when it does not read.
  static std::string Values(const std::string& bytes, bool annex_factors) {
    JointRecord j{};
    FileWith file(bytes);
    std::string text;
    if (Read_Joint_Data(file.get(), &j) == 0) {
      if (annex_factors) Reload_Joint_Factors(&j);
      MemFile out;
      EXPECT_EQ(Write_Joint_Data(out.get(), &j), 0);
      text = out.Text();
    }
    Free_Joint_Data(&j);
    return text;
  }

  // The data file proved by a batch run, then opened in the window and
  // saved without an edit.
  RoundTrip Open_And_Save(const std::string& bytes) {
    RoundTrip r;
    Start_Component_Afresh();
    Write_File_Bytes(File("BAUT_03.INP"), bytes);
    const std::string base = File("BAUT");
    Batch_Mode_Flag = 1;
    const char* batch[] = {"hohlprofil", base.c_str(), "0", "3", "12", "-refresh", nullptr};
    EXPECT_EQ(Init_Module_File_Context(6, batch), MODULE_CONTEXT_READY);
    r.batch_status = Run_Batch_Proof();
    r.batch_list = Read_File_Bytes(File("BAUT_03.OLI"));
    r.read_values = Values(bytes, true);  // the annex the file names is the active one
    MemFile annex;
    EXPECT_EQ(Write_Active_NAD_Name(annex.get()), 0);
    r.as_read = bytes == r.read_values + annex.Text();
    std::filesystem::remove(File("BAUT_03.OLI"));

    Empty_Joint_Data();
    Restart_All();
    Restart_Active_NAD();  // the window is a run of its own, which knows nothing of the batch run's annex
    Message_Lines.clear();
    Batch_Mode_Flag = 0;
    const char* window[] = {"hohlprofil", base.c_str(), "0", "3", "12", nullptr};
    EXPECT_EQ(Init_Module_File_Context(5, window), MODULE_CONTEXT_READY);
    Leave(true);
    r.window_status = Run_Interactive_Shell();
    r.saved = Read_File_Bytes(File("BAUT_03.INP"));
    r.window_list = Read_File_Bytes(File("BAUT_03.OLI"));
    r.saved_values = Values(r.saved, false);
    return r;
  }

  // The round trip of a file that reads: the values and the print list
  // kept, and the bytes where the reader changes none.  The number of the
  // files that came back byte for byte is counted in as_read.
  void Expect_Kept(const std::string& bytes, int* as_read = nullptr) {
    const RoundTrip r = Open_And_Save(bytes);
    ASSERT_FALSE(r.read_values.empty()) << "the reader refuses it";
    EXPECT_EQ(r.window_status, r.batch_status);
    EXPECT_EQ(First_Difference(r.read_values, r.saved_values), "") << "values";
    EXPECT_EQ(First_Difference(r.batch_list, r.window_list), "") << "print list";
    if (r.as_read) {
      EXPECT_EQ(First_Difference(bytes, r.saved), "") << "bytes";
    }
    if (as_read && r.as_read) ++*as_read;
  }

  // The lines of the print list the window's save wrote.
  std::vector<std::string> Print_List_Lines() const {
    std::vector<std::string> lines;
    const std::string text = Read_File_Bytes(File("BAUT_03.OLI"));
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
  }
  bool Printed(const std::string& line) const {
    for (const std::string& l : Print_List_Lines())
      if (l == line) return true;
    return false;
  }
};

std::vector<std::filesystem::path> Data_Files_Of_The_Tests() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {HP_SOURCE_DIR "/examples", HP_FIXTURES_DIR "/data-files"})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".INP") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Fixture(const std::string& name) {
  return Read_File_Bytes(std::string(HP_FIXTURES_DIR "/data-files/") + name + ".INP");
}

}  // namespace

// Each example and each data file of the fixtures: those written as the
// program writes them come back byte for byte, all but one case written by
// hand, with a value that a documented normalisation replaces when it is
// read: UE_01 a channel's bottom flange, which its section does not use.
// IP_01's frame corner weld, which the common weld had replaced, comes
// back as it was read, and so do the welds of braces and of a frame
// corner beside uniform welds and a stiffening plate of no width and
// length.
TEST_F(WindowSave, EachExampleAndDataFileOfTheTestsComesBackAsItWasRead) {
  int as_read = 0, files = 0;
  for (const std::filesystem::path& path : Data_Files_Of_The_Tests()) {
    SCOPED_TRACE(path.filename().string());
    Expect_Kept(Read_File_Bytes(path.string()), &as_read);
    ++files;
  }
  EXPECT_EQ(files, 31);
  EXPECT_EQ(as_read, 30);
}

// Every garbled copy of the examples that the reader's tests take
// (EveryTruncationAndGarbledCopyIsReadOrRefused) and that reads.
TEST_F(WindowSave, EachGarbledCopyOfTheExamplesThatReadsComesBackAsItWasRead) {
  std::mt19937 random(kGarbledCopiesSeed);
  int read = 0;
  for (const char* name : {"KHPT_01.INP", "RHSK_01.INP"}) {
    const std::string text = Example_Bytes(name);
    for (int copy = 0; copy < kGarbledCopiesPerFile; ++copy) {
      const std::string bytes = Garbled_Copy(text, random);
      if (Values(bytes, false).empty()) continue;
      SCOPED_TRACE(std::string(name) + " copy " + std::to_string(copy));
      Expect_Kept(bytes);
      ++read;
      if (HasFailure()) return;  // one is enough to see
    }
  }
  EXPECT_GT(read, 500);
}

// The page does not show checkJoint and noEccentricityMoment; it set them
// to 1 and 0 on every build, so that a K joint saved without an edit was
// proved with the eccentricity moment, and one without its joint check
// with it.  The K joint of the example with a gap of 40 mm: e = (h1/(2
// sin θ1) + h2/(2 sin θ2) + g) · sin θ1 sin θ2 / sin(θ1 + θ2) − h0/2 =
// (56.569 + 56.569 + 40) · 0.5 − 100 = −23.43 mm, its moment left out.
TEST_F(WindowSave, TheSwitchesThePageDoesNotShowAreSavedAsRead) {
  const std::string without_moment = Fixture("k-joint-without-eccentricity-moment");
  Expect_Kept(without_moment);
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 9\n 0 1 1 0 1 1 2 0 0 1 1\n"), std::string::npos);
  EXPECT_TRUE(Printed(" K-/N-Knoten: Knotenexzentrizität e = -23.43 mm"_cp));
  EXPECT_TRUE(Printed(" Die Exzentrizitätsmomente werden nicht berücksichtigt  ╬{C 1 165 75 165}╬H!!╬{C 768}"_cp));

  Expect_Kept(Fixture("k-joint-without-joint-check"));
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 9\n 0 1 0 0 0 1 2 0 0 1 1\n"), std::string::npos);
  EXPECT_TRUE(Printed(" Der Hohlprofilknoten wird nicht nachgewiesen  ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp));
}

// The page shows one "Blechdicke t" for a channel's web and flanges and one
// flange for an I-section's two: it wrote the flanges' into the web and
// the top flange into the bottom one.
// Channel 300 × 160, web 10, flanges 20, S355, γM5 = 1.0, g = 40 mm:
//   A_vy = 2·160·20 = 6400 mm², A_vz = (300 − 2·20)·10 = 2600 mm²
//   (with a web of 20 mm A_vz would be 52.00 cm²);
//   chord shear: α = [1/(1 + 4·40²/(3·10²))]^½ = (1/22.333)^½ = 0.2116,
//   A_v = A0 − (1 − α)·2600 = 9000 − 0.7884·2600 = 6950.2 mm²,
//   V_pl,Rd = 6950.2·355/(√3·1.0) = 1424.5 kN.
// I-section 400 × 5 with flanges 200 × 12 on top and 300 × 20 below:
//   A = 2400 + 6000 + (400 − 32)·5 = 10240 mm²,
//   z_s = (2400·6 + 1840·196 + 6000·390)/10240 = 2715040/10240 = 265.1 mm
//   from the top (equal flanges of 200 × 12 would put it at 200 mm),
//   A_vy = 2400 + 6000 = 8400 mm², A_vz = 1840 mm².
TEST_F(WindowSave, AChannelKeepsItsWebAndAnISectionItsBottomFlange) {
  Expect_Kept(Fixture("k-joint-channel-chord-web-thinner-than-flanges"));
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 0 12 300.000000 10.000000 160.000000 20.000000 "),
            std::string::npos);
  EXPECT_TRUE(Printed(" wirksame Schubflächen A╬\\vy╬r = 64.00 cm², A╬\\vz╬r = 26.00 cm²"_cp));
  EXPECT_TRUE(Printed(" plastische Schubtragfähigkeit V╬\\pl,Rd╬r = A╬\\v╬r╬/.╬rf╬\\y0╬r/(3╬/1/2╬r╬/.╬r└╬\\M5╬r) "
                      "= 1424.5 kN"_cp));

  Expect_Kept(Fixture("t-joint-i-chord-unequal-flanges"));
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP"))
                .find(" 0 4 400.000000 5.000000 200.000000 12.000000 300.000000 20.000000 "),
            std::string::npos);
  EXPECT_TRUE(Printed(" Schwerpunktabstand von oben z╬\\s╬r = 265.1 mm"_cp));
  EXPECT_TRUE(Printed(" wirksame Schubflächen A╬\\vy╬r = 84.00 cm², A╬\\vz╬r = 18.40 cm²"_cp));
}

// KT, DY and DK joints whose chord the file names an I-section or a
// channel of an RHS profile are taken on an RHS chord with their tube
// braces; the page's next pass made the braces RHS braces of no width,
// which the data check refused.  The brace of a joint whose member does
// not allow its profile, a round bar as a plate brace, stays as it is too
// (it became a flat of no thickness), and so does an H-section chord of a
// KT joint (it became an RHS of a web as thick as the flanges).
TEST_F(WindowSave, MembersKeepTheirKindsAndProfilesAsRead) {
  for (const char* name : {"kt-joint-tube-braces-on-a-chord-named-i-section", "dy-joint-tube-brace-on-a-chord-named-i-section",
                           "dk-joint-tube-braces-on-a-chord-named-i-section"}) {
    SCOPED_TRACE(name);
    Expect_Kept(Fixture(name));
    const std::string saved = Read_File_Bytes(File("BAUT_03.INP"));
    EXPECT_NE(saved.find("\n 0 9 88.900000 5.000000 0.000000 "), std::string::npos);
    EXPECT_EQ(saved.find("\n 0 8 88.900000"), std::string::npos);
    EXPECT_FALSE(Printed(" ╬{C 1 230 0 0}Fehler in den Eingabedaten╬{C 768} ╬{C 1 230 0 0}╬H!!╬{C 768}"_cp));
  }
  Expect_Kept(Fixture("t-joint-round-bar-as-plate-brace"));
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 2 0 1\n 10\n 0 2 30.000000 "), std::string::npos);
  Expect_Kept(Fixture("kt-joint-h-section-chord"));
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 0 5 200.000000 10.000000 200.000000 17.000000 "),
            std::string::npos);
}

// A profile under a member that does not take its type keeps the
// dimensions its type does not use, as the reader keeps them: an H chord's
// toe radius, which the print list's drawing shows, an RHS tube brace's
// bottom flange and weld, a round bar's wall and weld.  The page had put
// them to those of the type, and the print list of the file it saved drew
// the H chord without its toe radii.
TEST_F(WindowSave, AProfileUnderAMemberOfAnotherTypeKeepsTheDimensionsItsTypeDoesNotUse) {
  const struct Case {
    const char* fixture;
    void (*set)(ProfileRecord*);
  } cases[] = {
      {"kt-joint-h-section-chord", [](ProfileRecord* p) { p->r2 = 7; }},
      {"k-joint-tube-braces-of-a-rectangular-tube-joint",
       [](ProfileRecord* p) { p->b_fu = p->b_fo + 10, p->t_fu = p->t_fo + 1, p->a_u = 1.5; }},
      {"t-joint-round-bar-as-plate-brace", [](ProfileRecord* p) { p->t_w = 1, p->r2 = 7, p->a_u = 1.5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    JointRecord j{};
    FileWith file(Fixture(c.fixture));
    ASSERT_EQ(Read_Joint_Data(file.get(), &j), 0);
    c.set(&j.geometry.chord);
    for (MemberRecord& brace : j.geometry.braces) c.set(&brace.profile);
    MemFile out, annex;
    EXPECT_EQ(Write_Joint_Data(out.get(), &j), 0);
    Free_Joint_Data(&j);
    EXPECT_EQ(Write_Active_NAD_Name(annex.get()), 0);
    const std::string bytes = out.Text() + annex.Text();
    EXPECT_NE(Values(bytes, false), Values(Fixture(c.fixture), false));  // the reader keeps them
    Expect_Kept(bytes);
  }
}

// A brace weld of its own keeps its opening angle of 80° in the file; the
// proof takes θ = 45°, and its input echo says so.
TEST_F(WindowSave, AValueTheCheckDerivesIsKeptInTheFileAndEchoedAsTheCheckTakesIt) {
  Expect_Kept(Fixture("k-joint-brace-welds-of-their-own"));
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 0 6.000000 0.000000 0.000000 0 0 80.000000 120.000000 0 "),
            std::string::npos);
  EXPECT_TRUE(Printed(" Schweißnaht:  Kehlnaht, Nahtdicke a = 6.0 mm, Nahtlänge l╬\\w╬r = 120.0 mm, "
                      "Öffnungswinkel ┌ = 45°"_cp));
}

// A frame corner whose stiffening plate of 12 mm has width and length 0,
// beside uniform welds its own weld of 4 mm, a fillet weld marked
// throughWelded 1: the plate was saved 112 × 294.842712 mm and the weld as
// the common one.  Both come back byte for byte, and the proof takes the
// common weld of 6 mm and the plate's thickness, which meets its minimum
// for the leg RHS 200 × 100 × 8: max(1.5·t0, 10) = max(1.5·8, 10) = 12 mm.
TEST_F(WindowSave, AFrameCornersPlateAndOwnWeldAreSavedAsRead) {
  const std::string corner = Fixture("re-frame-corner-stiffening-plate-by-its-thickness");
  Expect_Kept(corner);
  EXPECT_EQ(First_Difference(Read_File_Bytes(File("BAUT_03.INP")), corner), "");
  EXPECT_TRUE(Printed(" Aussteifung:  Dicke t╬\\p╬r = 12.0 mm"_cp));
  EXPECT_TRUE(Printed(" Kehlnaht, Nahtdicke a = 6.0 mm"));
  EXPECT_TRUE(Printed(" Verstärkung: t╬\\p╬r = 12.0 mm ‗ max(1.5╬/.╬rt╬\\0╬r,10) = 12.0 mm  ╬{C 1 40 140 255}╬Hok╬{C 768}"_cp));
}

// A data file that names an annex not installed: the window switches to
// "Deutschland" and says so, with where it looked, and an event script
// saves it as it saves any other.  Its warning waited in a sheet for a
// click, took the script's, and only the window's close button ended the
// run, with nothing saved.  The file saved keeps the annex it asks for
// (the save wrote "Deutschland", and the file then passed for one proved
// to the German annex), the file read again after the save says nothing
// twice, and its print list, the batch run's, names the annex asked for.
TEST_F(WindowSave, AnAnnexThatIsNotInstalledIsSaidAndTheScriptSavesItAsAsked) {
  const std::string german = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
  const std::string example = Example_Bytes("RHSK_01.INP");
  ASSERT_NE(example.find(german), std::string::npos);
  const std::string named = Replaced(example, german, "ACTIV_NADNAME\n\xAE" "Atlantis\xAF\n");
  Expect_Kept(named);
  const std::string dram = JOVGetEnv("DRAM");
  EXPECT_TRUE(Said("Das mit dem Programm verknüpfte NAD «Atlantis» kann nicht gefunden werden (weder eingebaut "
                   "noch im Ordner "_cp +
                   dram + "/NADS/); es wird auf das NAD «Deutschland» umgeschaltet."_cp));
  EXPECT_EQ(Said_Count("Das mit dem Programm verknüpfte NAD"_cp), 1);
  EXPECT_FALSE(Said("Aktuelle Bearbeitung abbrechen?"));
  EXPECT_EQ(Read_File_Bytes(File("BAUT_03.INP")), named);
  EXPECT_TRUE(Printed(" Nachweis eines geschweißten Hohlprofilknotens  ╬SEC 3-1-8 (12.10), NA: Deutschland "
                      "(Eingabe «Atlantis», nicht gefunden)"_cp));
}

// The text after the annex section of a data file (a note of the user's,
// a second annex section, which the reader passes over as it takes the
// first) was dropped by a save without an edit.  It is written back as it
// was, byte for byte, and the proof is the batch run's of the file; a text
// of more than 1 MiB is not kept (the reference says so).
TEST_F(WindowSave, TheTextAfterTheAnnexSectionIsWrittenBackAsItWas) {
  const std::string example = Example_Bytes("RHSK_01.INP");
  ASSERT_EQ(example.substr(example.size() - 14), "\xAE" "Deutschland\xAF\n");
  const struct {
    const char* what;
    std::string tail;
    bool kept;
  } cases[] = {
      {"a note", "Notiz: geprüft am 12.3.\n\n  eingerückt\r\nohne Zeilenende"_cp, true},
      {"a second annex section", "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n", true},
      {"more than 1 MiB", std::string(1 << 20, 'x') + "\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RoundTrip r = Open_And_Save(example + c.tail);
    EXPECT_EQ(r.batch_status, 1);
    EXPECT_EQ(r.window_status, 1);
    EXPECT_EQ(r.saved, c.kept ? example + c.tail : example);
    EXPECT_EQ(r.window_list, r.batch_list);
  }
}

// A data file of CR LF line ends, as a Windows editor saves it, or of a CR
// alone, as old Macintosh editors did (refused at its first line end for
// a while), reads as the file of LF line ends and is saved in the
// program's own line ends, LF: the example comes back byte for byte, and
// its print list is the batch run's.  A note after the annex section is
// written back as it was, its line ends too.
TEST_F(WindowSave, AFileOfOtherLineEndsIsSavedInTheProgramsOwn) {
  const std::string example = Example_Bytes("RHSK_01.INP");
  const auto ends = [](const std::string& text, const char* end) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string(end) : std::string(1, c);
    return out;
  };
  const std::string note = "Notiz\rzweite Zeile\r";
  const struct {
    const char* what;
    std::string text, saved;
  } cases[] = {
      {"CR LF", ends(example, "\r\n"), example},
      {"CR alone", ends(example, "\r"), example},
      {"CR alone and a note", ends(example, "\r") + note, example + note},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RoundTrip r = Open_And_Save(c.text);
    EXPECT_EQ(r.batch_status, 1);
    EXPECT_EQ(r.window_status, 1);
    EXPECT_EQ(First_Difference(r.saved, c.saved), "");
    EXPECT_EQ(First_Difference(r.batch_list, r.window_list), "");
  }
}

// A catalogue section named as engineers write it, "HEA 300" for HE300A,
// is saved under the catalogue's name, which the data check of the print
// list written after the save no longer says; the values are those read.
TEST_F(WindowSave, ACatalogueSectionNamedAsEngineersWriteItIsSavedUnderTheCatalogueName) {
  const std::string welded = " 0 4 400.000000 5.000000 200.000000 12.000000 200.000000 12.000000 0 0.000000 4.000000 "
                             "4.000000\n " + std::string(39, '~') + "\n";
  const std::string catalogue = " 1 5 290.000000 8.500000 300.000000 14.000000 300.000000 14.000000 1 27.000000 "
                                "0.000000 0.000000\n ";
  const std::string fixture = Fixture("t-joint-i-chord-hot-finished");
  ASSERT_NE(fixture.find(welded), std::string::npos);
  const std::string named = Replaced(fixture, welded, catalogue + "HEA~300" + std::string(32, '~') + "\n");
  const RoundTrip r = Open_And_Save(named);
  EXPECT_EQ(r.window_status, r.batch_status);
  EXPECT_EQ(First_Difference(r.read_values, r.saved_values), "");
  EXPECT_EQ(r.saved, Replaced(fixture, welded, catalogue + "HE300A" + std::string(33, '~') + "\n"));
  EXPECT_NE(r.batch_list.find(" Gurt: Profil HEA 300  \x88  HE300A  "), std::string::npos);
  EXPECT_EQ(r.window_list.find(" Gurt: Profil HEA 300"), std::string::npos);
}

// A joint imported through the page's button ("Daten importieren") is
// shown as it is imported, as one read from the data file: the page had
// taken its members for members whose kind the user changed, and made
// the RHS chord of this K joint on a tube chord a tube of the rectangular
// tube's height and no wall.  Saved, the file holds the joint imported.
TEST_F(WindowSave, AJointImportedIsShownAndSavedAsItWasImported) {
  const std::string imported = Replaced(Example_Bytes("RHSK_01.INP"), " 1 0\n 10\n 0 8 200.000000", " 0 0\n 10\n 0 8 200.000000");
  Start_Component();
  Write_File_Bytes(File("9V-VO3RI#export.dat"), imported);
  At_Tick([] { Joint_Page_Requests.importData = 1; });  // what the button's click leaves
  Click(kInputTab);  // the next pass of the page runs it
  Click(kInputTab);  // and the one after shows the joint imported
  Leave(true);
  EXPECT_EQ(Run_Interactive_Shell(), 1);
  EXPECT_TRUE(Said("Die Daten wurden erfolgreich importiert."));
  EXPECT_EQ(First_Difference(Values(Read_File_Bytes(File("BAUT_03.INP")), false), Values(imported, true)), "");
  EXPECT_NE(Read_File_Bytes(File("BAUT_03.INP")).find(" 0 0\n 10\n 0 8 200.000000 8.000000 150.000000 "),
            std::string::npos);
}

}  // namespace window_save_round_trip_test
