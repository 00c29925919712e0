// Powers in the readable text of a print list (oliview --text): a
// superscript after its base reads as "^" and its exponent, in parentheses
// unless it is one number or one name that the text after it does not run
// on; the raised full stop, the writers' multiplication sign, reads as the
// multiplication dot; a raised mark after a blank stays as it is.  Tested
// on small print lists written by hand and on the lines of real proofs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "jovlib/olipara.h"
#include "oliview/oliview_testutil.h"
#include "stahl_ec3/ct_checks.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/profile_fixture.h"

namespace oliview_powers_test {

namespace {

// The lines of the readable text of every page of the print list.
std::vector<std::string> Text_Lines(const std::string& list) {
  OLIViewDoc doc;
  EXPECT_EQ(OLIView_Read_Buffer(list.data(), list.size(), "liste.OLI", &doc), 1);
  OLIViewResult result;
  OLIView_Lay_Out(&doc, &result);
  std::vector<std::string> lines(1);
  for (char c : OLIView_Page_Text(result)) {
    if (c == '\n' || c == '\f') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

std::string All(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A paragraph of body text with the line as written (code page 850).
std::string Para(const std::string& line) {
  return "#SHOWPARA\n0x0\n4\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
}

const std::string kSup = "\xCE/", kSub = "\xCE\\", kEnd = "\xCEr";

}  // namespace

TEST(ViewerPowers, ASuperscriptReadsAsAPowerOfItsBase) {
  const struct {
    const char* what;
    std::string line;   // as written
    const char* text;   // as read, UTF-8
  } cases[] = {
      {"a number", "(1-0.3690)" + kSup + "0.225" + kEnd + " = 0.902", "(1-0.3690)^0.225 = 0.902"},
      {"a name with its index", "Q" + kSub + "f" + kEnd + " = (1-|n|)" + kSup + "C" + kSub + "1" + kEnd,
       "Qf = (1-|n|)^C1"},
      {"a fraction", "V" + kSub + "pl,Rd" + kEnd + " = A" + kSub + "v" + kEnd + kSup + "." + kEnd + "f" + kSub +
                         "y0" + kEnd + "/3" + kSup + "1/2" + kEnd,
       "Vpl,Rd = Av\u00B7fy0/3^(1/2)"},
      {"between raised dots", "max c/t = F" + kSup + "0.5" + kEnd + kSup + "." + kEnd + "49.61" + kSup + "." +
                                  kEnd + "\xBE",  // ε of the print-list font
       "max c/t = F^0.5\u00B749.61\u00B7\u03B5"},
      {"a sign", "1.2" + kSup + "." + kEnd + "10" + kSup + "-5" + kEnd + " 1/K", "1.2\u00B710^(-5) 1/K"},
      {"Greek names", "(a)" + kSup + "\xBA" + kEnd + " + (b)" + kSup + "\xBB" + kEnd, "(a)^\u03B1 + (b)^\u03B2"},
      {"a name the index after it would run on", "N" + kSup + "I" + kEnd + kSub + "0,Ed" + kEnd + " = 312.13 kN",
       "N^(I)0,Ed = 312.13 kN"},
      {"a unit", "A = 12.5 cm" + kSup + "2" + kEnd + ", U = 32.00 cm", "A = 12.5 cm^2, U = 32.00 cm"},
      {"a bullet after a blank", " " + kSup + "o" + kEnd + " Hinweis", " o Hinweis"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = Text_Lines(Para(c.line));
    ASSERT_GE(lines.size(), 2u) << c.what;
    EXPECT_EQ(lines[1], c.text) << c.what;  // below the page head
  }
}

// A figure's texts join the page text with their powers marked alike; the
// figure's left edge stands at the left margin, the text 1 cm right of it:
// 1 / 0.2 cm a character = 5 blanks.
TEST(ViewerPowers, AFigureTextReadsItsPowersAlike) {
  const std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 2 1 1 \xAEW = 5 cm" + kSup + "3" + kEnd +
                           "\xAF\n -1\n";
  const std::vector<std::string> lines = Text_Lines(list);
  EXPECT_TRUE(Has_Line(lines, "     W = 5 cm^3")) << All(lines);
}

// The T joint example's proof as the module wrote it: CHS 168.3 x 10 chord
// of S235, brace d1 = 88.9 at 90°, γM5 = 1.00, punching shear
// 235/3^(1/2)·10·π·88.9·(1 + 1)/(2·1) = 135.677·2792.876 = 378 930 N.
TEST(ViewerPowers, TheExampleProofsPunchingShearReadsAsAPower) {
  TempDir dir;
  Make_Program_Folder(dir);
  ScopedEnv exec("EXEC", dir.path().c_str());
  const std::vector<std::string> proof = Text_Lines(Read_File_Bytes(HP_FIXTURES_DIR "/oliview/KHPT_01.OLI"));
  EXPECT_TRUE(Has_Line(proof, "Tragf\u00E4higkeit: N1,Rd = fy0/3^(1/2)\u00B7t0\u00B7\u03C0\u00B7d1\u00B7(1+sin(\u03B81))/"
                              "(2\u00B7sin\u00B2(\u03B81)) / \u03B3M5 = 378.93 kN"))
      << All(proof);
}

class ProofPowers : public ProfileEnvironment {};

// The lines of the proof that read as products before: Q_f and the raised
// class limit of a c/t account.
TEST_F(ProofPowers, TheProofsPowersReadAsPowers) {
  // Q_f = (1 - 0.369)^0.225 = 0.631^0.225 = 0.901585: 0.902.
  const std::string stress = Printed([](OLIFile* f) {
    Write_OLI_Text(f, "Beiwert");
    const StressFunctionLine line = Format_Chord_Stress_Function(-0.369, 0.225);
    Print_Chord_Stress_Function(f, "C\xCE\\1", nullptr, &line);
  });
  EXPECT_TRUE(Has_Line(Text_Lines(stress), "Beiwert, Qf = (1-|n|)^C1 = (1-0.369)^0.225 = 0.902, C1 = 0.225"))
      << All(Text_Lines(stress));

  // RHS 80 x 80 x 5 without radii, S355, N = 300 kN in compression:
  // A = 2·5·(80 + 80 - 2·5) = 1500 mm², σ = 200 N/mm², F = 355/200 = 1.775,
  // F^0.5 = 1.332291: 1.3323; 1.3323·42.00 = 55.96;
  // ε = (235/355)^0.5 = 0.813617, 1.332291·42·0.813617 = 45.527: 45.53.
  ProfileRecord rhs = Parametric(PROFILE_RHS, GRADE_S355);
  rhs.h = rhs.b_fo = rhs.b_fu = 80, rhs.t_w = rhs.t_fo = rhs.t_fu = 5, rhs.rolled = 0;
  rhs = Computed(rhs);
  const std::string ct = Printed([&](OLIFile* f) { Calc_Section_ct_Utilisation(&rhs, 0, 300000, 0, 0, 1.0, 0, 0, f, 2); });
  EXPECT_TRUE(Has_Line(Text_Lines(ct), " max c/t = F^0.5\u00B742.00\u00B7\u03B5 = 1.3323\u00B742.00\u00B7\u03B5 = "
                                       "55.96\u00B7\u03B5 = 45.53"))
      << All(Text_Lines(ct));
}

}  // namespace oliview_powers_test
