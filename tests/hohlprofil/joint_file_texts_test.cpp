// The texts of the component data file and the layout of its values: a
// byte order mark passed over, a file saved in UTF-8 read as the same file
// in code page 850, a file whose every byte beyond ASCII is UTF-8 read in
// UTF-8, a text in neither said with its place, a text in UTF-8 in a file
// of code page 850 refused with its place and that of the byte that is not
// UTF-8, and every layout of values that the reader took still read.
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

// "├╝" of code page 850 (C3 BC) has the bytes of "ü" in UTF-8.  Only a
// file whose every byte beyond ASCII belongs to a UTF-8 sequence is read in
// UTF-8: without the annex section (whose « of code page 850, 0xAE after a
// line break, begins no sequence) and without another such byte, the name
// has the very bytes of "Lk ü" in UTF-8, and is "Lk ü", written back in
// code page 850.
TEST_F(JointFile, AFileWhoseEveryByteBeyondAsciiIsUtf8IsReadInUtf8) {
  const std::string name = " Lk~1" + std::string(36, '~') + "\n", in_boxes = " Lk~\xC3\xBC" + std::string(35, '~') + "\n";
  const std::string boxes = Replaced(Example("RHSK_01.INP"), name, in_boxes);
  const std::string block = boxes.substr(0, boxes.find("\n\nACTIV"));
  ASSERT_EQ(Read(block, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "Lk \x81");
  EXPECT_EQ(Written(&b), Replaced(block, in_boxes, " Lk~\x81" + std::string(36, '~') + "\n"));
}

// A text that is neither code page 850 nor UTF-8 refuses the file as damage
// does, and the message says so with its place: in a file in UTF-8 a
// character that code page 850 lacks (an en dash, the euro sign), which
// the file could not keep, in any text.  A name too long either way is
// damage (lines of examples/RHSK_01.INP).
TEST_F(JointFile, ATextNeitherInCodePage850NorInUtf8IsSaidWithItsPlace) {
  const std::string in_utf8 = cp850::To_Utf8(Rhsk_With_Umlauts().c_str());
  const std::string en_dash = "\xE2\x80\x93", euro = "\xE2\x82\xAC", tildes = std::string(36, '~');
  const std::string name = " Lk~\xC3\xBC" + tildes + "\n";
  const std::string rhsk = Example("RHSK_01.INP");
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
      {"a name of 41 characters in code page 850", Replaced(rhsk, " Lk~1~", " Lk~1~~"),
       "Datei beschädigt in "_cp + at_name},
      {"a name of 41 characters in UTF-8", Replaced(in_utf8, name, " Lk~\xC3\xBC~" + tildes + "\n"),
       "Datei beschädigt in "_cp + at_name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Refusal_Of(c.text, &b), c.reason);
  }
}

// In a file of code page 850 (one of its bytes belongs to no UTF-8
// sequence) a text in UTF-8 was taken byte by byte wherever it fit its
// field so: "Lk Größe" in UTF-8 beside a name "Lk März" with a Latin-1
// "ä" (E4) was proved and saved as "Lk Gr├Â├ƒe".  A remark in UTF-8,
// whose count counts its letters, left bytes for the field after it and
// was refused as "Zeile 77, Block 13 (letzte Optionen), Feld view3D"; a
// file in UTF-8 with one sequence ill-formed in its remark (line 77) was
// refused for the name in line 73, well-formed UTF-8.  Letters of code
// page 850 almost never form a UTF-8 sequence (box drawings before
// accented letters, "├╝"): a text that holds one is refused as a text in
// UTF-8 in a file that is not, with its place and the line of the first
// byte that is not UTF-8 (the annex name's « of code page 850 in line 82
// of examples/RHSK_01.INP, the Latin-1 "ä" in line 75, the remark in line
// 77, or the last line, whose sequence the end of the file cuts).
TEST_F(JointFile, ATextInUtf8InAFileOfCodePage850IsRefusedWithBothPlaces) {
  const std::string rhsk = Example("RHSK_01.INP"), tildes = std::string(36, '~');
  const std::string name = " Lk~1" + tildes + "\n", no_remark = " 0 1 0.000000\n 0\n";
  const std::string utf8_name = " Lk~\xC3\xBC" + tildes + "\n";
  // The Latin-1 name in a second combination, lines 75 and 76.
  const std::string values = " 524264.069000 0.000000 0.000000 100000.000000 0.000000 0.000000 -300000.000000 "
                             "300000.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
  const std::string two_names = Replaced(rhsk, " 1\n" + name + values,
                                         " 2\n Lk~Gr\xC3\xB6\xC3\x9F" "e" + std::string(30, '~') + "\n" + values +
                                             " Lk~M\xE4rz" + std::string(33, '~') + "\n" + values);
  // The example in UTF-8 (its annex between guillemets of UTF-8) with the
  // name "Lk ü" and the remark "Prüfung über Knoten", its "ü" of "über"
  // replaced by bytes that are not UTF-8.
  const std::string remark = " 19 Pr\xC3\xBC" "fung~\xC3\xBC" "ber~Knoten\n";
  const std::string in_utf8 = cp850::To_Utf8(Replaced(rhsk, name, " Lk~\x81" + tildes + "\n").c_str());
  const std::string utf8_remarked = Replaced(in_utf8, no_remark, " 0 1 0.000000\n" + remark);
  const auto ill_formed = [&](const std::string& bytes) {
    return Replaced(utf8_remarked, "fung~\xC3\xBC" "ber", "fung~" + bytes + "ber");
  };
  const auto mixed = [](const std::string& place, int line) {
    return "Zeichenkodierung gemischt: Text in " + place + " in UTF-8, Zeile " + std::to_string(line) +
           " nicht in UTF-8";
  };
  const std::string at_name = "Zeile 73, Block 11 (Lastkombinationen), Feld Name";
  const std::string at_remark = "Zeile 77, Block 12 (Druckeinstellungen), Feld remark";
  const struct {
    const char* what;
    std::string text, reason;
  } cases[] = {
      {"a name in UTF-8 that fits as bytes, a name in Latin-1", two_names, mixed(at_name, 75)},
      {"a name in UTF-8 too long as bytes", Replaced(Replaced(rhsk, name, utf8_name), no_remark,
                                                     " 0 1 0.000000\n 1 \x81\n"),
       mixed(at_name, 77)},
      {"box drawings that form a u umlaut, saved by the program", Replaced(rhsk, name, " Lk~\xC3\xBC" + std::string(35, '~') + "\n"),
       mixed(at_name, 82)},
      {"the remark in UTF-8", Replaced(rhsk, no_remark, " 0 1 0.000000\n" + remark), mixed(at_remark, 82)},
      {"the remark \"ö\" in UTF-8, its second byte after the count", Replaced(rhsk, no_remark,
                                                                              " 0 1 0.000000\n 1 \xC3\xB6\n"),
       mixed(at_remark, 82)},
      {"the euro sign in the remark in UTF-8, cut by its count", Replaced(rhsk, no_remark,
                                                                       " 0 1 0.000000\n 1 \xE2\x82\xAC\n"),
       mixed(at_remark, 82)},
      {"an overlong C0 AF in the remark of a file in UTF-8", ill_formed("\xC0\xAF"), mixed(at_name, 77)},
      {"an overlong E0 80 AF", ill_formed("\xE0\x80\xAF"), mixed(at_name, 77)},
      {"a surrogate ED A0 80", ill_formed("\xED\xA0\x80"), mixed(at_name, 77)},
      {"beyond U+10FFFF, F4 90 80 80", ill_formed("\xF4\x90\x80\x80"), mixed(at_name, 77)},
      {"a continuation byte alone", ill_formed("\x80"), mixed(at_name, 77)},
      {"C2 before ASCII", ill_formed("\xC2"), mixed(at_name, 77)},
      // Without the rule that a sequence cut by the end of the file is no
      // UTF-8 the file would be read in UTF-8, its name "Lk ü".
      {"a sequence the end of the file cuts", utf8_remarked.substr(0, utf8_remarked.size() - 1) + "\xE2\x82",
       mixed(at_name, 82)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Refusal_Of(c.text, &b), c.reason);
  }
  // The same file in UTF-8 whole reads, and so does its copy in code page
  // 850 with a Latin-1 name beside "Lk Größe" of code page 850.
  EXPECT_EQ(Read(utf8_remarked, &b), 0) << Damage_Place();
  EXPECT_STREQ(b.loads[0].name, "Lk \x81");
  EXPECT_EQ(Read(Replaced(two_names, "Gr\xC3\xB6\xC3\x9F" "e~~", "Gr\x94\xE1" "e~~~~"), &b), 0) << Damage_Place();
  EXPECT_STREQ(b.loads[0].name, "Lk Gr\x94\xE1" "e");
  EXPECT_STREQ(b.loads[1].name, "Lk M\xE4rz");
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
      // Read before the line ends of the blocks' versions were checked,
      // then refused at its first line end.
      {"CR alone", With_Cr(khpt)},
      {"blanks at the ends of lines", blanks_at_ends},
      {"tabs", tabs},
      {"byte order mark", "\xEF\xBB\xBF" + khpt},
      {"byte order mark and CR LF", "\xEF\xBB\xBF" + With_Crlf(khpt)},
      {"byte order mark and CR alone", "\xEF\xBB\xBF" + With_Cr(khpt)},
      {"blanks before each CR alone", With_Cr(blanks_at_ends)},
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
