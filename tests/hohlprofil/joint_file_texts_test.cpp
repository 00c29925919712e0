// The texts of the component data file and the layout of its values: a
// byte order mark passed over, a file saved in UTF-8 read as the same file
// in code page 850, two characters of code page 850 that stay two, a text
// in neither said with its place, and every layout of values that the
// reader took still read.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"
#include "joint_file_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_file_texts_test {

using namespace joint_file;

// An editor that saves the file as UTF-8 may put a byte order mark first:
// the file reads as without it, and a damaged one names the same place.
TEST_F(JointFile, AByteOrderMarkBeforeTheFileIsPassedOver) {
  const std::string khpt = Example("KHPT_01.INP"), mark = "\xEF\xBB\xBF";
  ASSERT_EQ(Read(khpt, &a), 0);
  ASSERT_EQ(Read(mark + khpt, &b), 0);
  EXPECT_EQ(Written(&b), Written(&a));
  EXPECT_EQ(Read(mark + Replaced(khpt, " 0 90.000000 0 0.000000 5.000000", " 0 90.000000 2 0.000000 5.000000"), &b),
            1);
  char place[200];
  Describe_Joint_Data_Damage(place, sizeof place);
  EXPECT_STREQ(place, "Zeile 24, Block 6 (Strebe 1), Feld stiffeners");
}

namespace {

// The example RHSK with letters of code page 850 in a word of every kind:
// the first combination's name "Lk ü", the common material's label
// "Stahl Ä", brace 1's profile name "RR Größe" and the remark "Prüfung
// über Knoten", each padded as the program pads it.
std::string Rhsk_With_Umlauts() {
  std::string text = Example("RHSK_01.INP");
  text = Replaced(text, " Lk~1" + std::string(36, '~') + "\n", " Lk~\x81" + std::string(36, '~') + "\n");
  text = Replaced_Nth(text, " " + std::string(25, '~') + "\n", " Stahl~\x8E" + std::string(18, '~') + "\n", 1);
  text = Replaced_Nth(text, " " + std::string(39, '~') + "\n", " RR~Gr\x94\xE1" "e" + std::string(31, '~') + "\n", 1);
  return Replaced(text, " 0 1 0.000000\n 0\n", " 0 1 0.000000\n 19 Pr\x81" "fung~\x81" "ber~Knoten\n");
}

}  // namespace

// An editor on Linux saves the data file in UTF-8, in which an umlaut takes
// two bytes: "Lk ü", padded to the 40 characters of a combination's name,
// grew beyond them, and the file was refused ("Datei beschädigt in Zeile
// 73, Block 11 (Lastkombinationen), Feld Name").  The file reads as the
// same file in code page 850, its name, label, profile name and remark
// (whose length counts characters) alike, with or without a byte order
// mark and with CR LF line ends; it is written back in code page 850 and
// proves the same.
TEST_F(JointFile, AFileSavedInUtf8ReadsAsTheSameFileInCodePage850) {
  const std::string in_cp850 = Rhsk_With_Umlauts();
  ASSERT_EQ(Read(in_cp850, &a), 0);
  EXPECT_STREQ(a.loads[0].name, "Lk \x81");
  EXPECT_STREQ(a.print.remark, "Pr\x81" "fung \x81" "ber Knoten");
  EXPECT_EQ(std::string(a.geometry.braces[0].profile.name), "RR Gr\x94\xE1" "e" + std::string(31, ' '));
  EXPECT_EQ(std::string(a.commonMaterial.label), "Stahl \x8E" + std::string(18, ' '));
  const std::string written = Written(&a);
  EXPECT_NE(written.find("\n Lk~\x81" + std::string(36, '~') + "\n"), std::string::npos);
  EXPECT_NE(written.find("\n 19 Pr\x81" "fung~\x81" "ber~Knoten\n"), std::string::npos);
  const std::string proof = Proved(&a);
  const std::string in_utf8 = cp850::To_Utf8(in_cp850.c_str());
  ASSERT_NE(in_utf8.find(" Lk~\xC3\xBC~~"), std::string::npos);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"UTF-8", in_utf8},
      {"UTF-8 after a byte order mark", "\xEF\xBB\xBF" + in_utf8},
      {"UTF-8 with CR LF", With_Crlf(in_utf8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.text, &b), 0) << Damage_Place();
    EXPECT_EQ(Written(&b), written);
    EXPECT_EQ(Proved(&b), proof);
  }
}

// "├╝" of code page 850 (C3 BC) is "ü" in UTF-8: in a file of code page
// 850 the two stay two.  Every file the program saves ends with the annex
// name between « and » of code page 850, and 0xAE after a line break
// begins no UTF-8 sequence, so its words are read in code page 850 and
// written back unchanged; so is a file with any other byte beyond ASCII
// that no UTF-8 sequence holds.  Only a file whose every byte beyond ASCII
// belongs to a UTF-8 sequence is read in UTF-8: without the annex section
// and without another such byte, the name has the very bytes of "Lk ü" in
// UTF-8, and is "Lk ü".
TEST_F(JointFile, TwoCharactersOfCodePage850StayTwoInAFileOfCodePage850) {
  const std::string name = " Lk~1" + std::string(36, '~') + "\n", in_boxes = " Lk~\xC3\xBC" + std::string(35, '~') + "\n";
  const std::string boxes = Replaced(Example("RHSK_01.INP"), name, in_boxes);
  const std::string block = boxes.substr(0, boxes.find("\n\nACTIV"));
  const std::string remark = Replaced(block, " 0 1 0.000000\n 0\n", " 0 1 0.000000\n 1 \x81\n");
  const struct {
    const char* what;
    std::string text, name, written;
  } cases[] = {
      {"saved by the program", boxes, "Lk \xC3\xBC", block},
      {"a u umlaut of code page 850 in the remark", remark, "Lk \xC3\xBC", remark},
      {"nothing else beyond ASCII", block, "Lk \x81", Replaced(block, in_boxes, " Lk~\x81" + std::string(36, '~') + "\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.text, &b), 0);
    EXPECT_STREQ(b.loads[0].name, c.name.c_str());
    EXPECT_EQ(Written(&b), c.written);
  }
}

// A text that is neither code page 850 nor UTF-8 refuses the file as damage
// does, and the message says so with its place: in a file in UTF-8 a
// character that code page 850 lacks (an en dash, the euro sign), which
// the file could not keep, in any text; in a file of code page 850 (one of
// its bytes belongs to no UTF-8 sequence) a word that fits its field only
// as UTF-8.  A name too long either way is damage (lines of
// examples/RHSK_01.INP).
TEST_F(JointFile, ATextNeitherInCodePage850NorInUtf8IsSaidWithItsPlace) {
  const std::string in_utf8 = cp850::To_Utf8(Rhsk_With_Umlauts().c_str());
  const std::string en_dash = "\xE2\x80\x93", euro = "\xE2\x82\xAC", tildes = std::string(36, '~');
  const std::string name = " Lk~\xC3\xBC" + tildes + "\n";
  // The example with only the name "Lk ü" in UTF-8, its remark "ü" in
  // code page 850.
  const std::string rhsk = Example("RHSK_01.INP");
  const std::string mixed = Replaced(Replaced(rhsk, " Lk~1" + std::string(36, '~') + "\n", name),
                                     " 0 1 0.000000\n 0\n", " 0 1 0.000000\n 1 \x81\n");
  const auto neither = [](const std::string& place) {
    return "Text in " + place + " nicht in Codepage 850 und nicht UTF-8";
  };
  const std::string at_name = "Zeile 73, Block 11 (Lastkombinationen), Feld Name";
  const struct {
    const char* what;
    std::string text, reason;
  } cases[] = {
      {"an en dash in a name", Replaced(in_utf8, name, " Lk~" + en_dash + tildes + "\n"), neither(at_name)},
      {"the euro sign in a label", Replaced(in_utf8, " Stahl~\xC3\x84", " Stahl~" + euro),
       neither("Zeile 8, Block 3 (Material), Feld label")},
      {"an en dash in a profile name", Replaced(in_utf8, " RR~Gr", " RR~" + en_dash),
       neither("Zeile 16, Block 6 (Strebe 1, Profil), Feld name")},
      {"an en dash in the remark", Replaced(in_utf8, "Pr\xC3\xBC" "fung~", "Pr\xC3\xBC" "fung" + en_dash),
       neither("Zeile 77, Block 12 (Druckeinstellungen), Feld remark")},
      {"a name in UTF-8 in a file of code page 850", mixed, neither(at_name)},
      {"a name of 41 characters in code page 850", Replaced(rhsk, " Lk~1~", " Lk~1~~"),
       "Datei beschädigt in "_cp + at_name},
      {"a name of 41 characters in UTF-8", Replaced(in_utf8, name, " Lk~\xC3\xBC~" + tildes + "\n"),
       "Datei beschädigt in "_cp + at_name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Read(c.text, &b), 1);
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
    char reason[200];
    Describe_Joint_Data_Refusal(reason, sizeof reason);
    EXPECT_EQ(std::string(reason), c.reason);
  }
}

// What the writer writes reads, and so does what the reader took before:
// CR LF line ends, blanks and tabs at the ends of lines or between the
// values, a byte order mark, no blank at a line's start, a value moved to
// the line after it, integers for decimal numbers and numbers with an
// exponent.  Each is the joint of the example, written back the same.
TEST_F(JointFile, EveryLayoutOfValuesThatTheReaderTookStillReads) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string block = khpt.substr(0, khpt.find("\n\nACTIV"));
  std::string blanks_at_ends, tabs, spaced;
  for (char c : khpt) {
    blanks_at_ends += c == '\n' ? std::string(" \t \n") : std::string(1, c);
    tabs += c == ' ' ? std::string("\t") : std::string(1, c);
  }
  for (char c : block) spaced += c == '\n' ? std::string("\n\n") : std::string(1, c);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"as written", khpt},
      {"CR LF", With_Crlf(khpt)},
      {"blanks at the ends of lines", blanks_at_ends},
      {"tabs", tabs},
      {"byte order mark", "\xEF\xBB\xBF" + khpt},
      {"byte order mark and CR LF", "\xEF\xBB\xBF" + With_Crlf(khpt)},
      {"no blank before the version", khpt.substr(1)},
      {"values moved to the next line", Replaced(khpt, " 0 1 1 0 0 1 2 0 0 1 1\n", " 0 1 1 0 0\n 1 2 0 0\n1 1\n")},
      // An empty line is white space: one between two numbers was taken
      // for a missing value, and the window then saved the default joint
      // over the file.
      {"an empty first line", "\n" + khpt},
      {"empty lines between two numbers", Replaced(khpt, " 0 1 1 0 0 1 2 0 0 1 1\n", " 0 1 1 0 0\n\n \t\n 1 2 0 0 1 1\n")},
      {"an empty line after every line of the joint block, CR LF", With_Crlf(spaced + khpt.substr(block.size()))},
      {"the writer's numbers in other forms",
       Replaced(khpt, " 0 90.000000 0 0.000000 5.000000\n", " 0 90 0 0e0 5.0\n")},
      {"the block ending at the end of the file", block},
  };
  ASSERT_EQ(Read(khpt, &a), 0);
  const std::string written = Written(&a);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.text, &b), 0);
    EXPECT_EQ(Written(&b), written);
  }
}

}  // namespace joint_file_texts_test
