// Versioned data files: exact field forms, version rules, bounded texts and
// long texts.
#include "itools/versfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "itools/countmem.h"
#include "itools/toolsmsg.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace versfile_test {

// Same sink as in the backup tests: each host message line is appended here so tests can check
// which messages appeared.
static std::vector<std::string> Host_Lines;
static void Catch_Host_Line(const char* text) { Host_Lines.emplace_back(text); }

// The exact bytes an empty 't' field is written as; the test compares them opaquely.
static const std::string EMPTY_MARK = "!\xA7$%&/()=?";

class VersionedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Lines.clear();
    Set_Host_Message_Sink(Catch_Host_Line);
    Set_Message_Mode(0);
    Set_Message_Output_On();
    Set_Message_Console(0);
  }
  // Opening with null closes both files, so no test inherits another test's open file or version
  // stack.
  void TearDown() override {
    Open_Versioned_Input(nullptr, 0);
    Open_Versioned_Output(nullptr, 0);
    Set_Host_Message_Sink(nullptr);
  }
};

// Each field is written as a blank, the value and a blank, so neighbouring fields are separated by
// two blanks. A 'd' field uses the "%e" form, and blanks inside a 't' text become 0x8C. The
// placeholders are '*', -1.0, 0 and "***" for both 's' and 't'. An unknown type like 'x' answers 1
// and writes nothing.
TEST_F(VersionedFile, FieldsAreWrittenInTheirExactForms) {
  MemFile out;
  EXPECT_EQ(Open_Versioned_Output(out.get(), 1.0), 0);
  EXPECT_EQ(Write_Structure_Version(1.5), 0);
  EXPECT_EQ(Write_Comment_Line("Werkstoff"), 0);
  const double tenth = 0.1;
  const int seven = 7;
  const char letter = 'x';
  EXPECT_EQ(Write_Data_Field(&tenth, 'd'), 0);
  EXPECT_EQ(Write_Data_Field(&seven, 'i'), 0);
  EXPECT_EQ(Write_Data_Field(&letter, 'c'), 0);
  EXPECT_EQ(Write_Data_Field("S235", 's'), 0);
  EXPECT_EQ(Write_Data_Field("Stahl S 235", 't'), 0);
  EXPECT_EQ(Write_Data_Field("", 't'), 0);
  EXPECT_EQ(Write_Data_Line_End(), 0);
  for (int type : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(Write_Placeholder_Field(type), 0);
  EXPECT_EQ(Write_Data_Field(&seven, 'x'), 1);
  EXPECT_EQ(Write_Placeholder_Field('x'), 1);
  Versioned_Output_Hook();
  EXPECT_EQ(out.Text(),
            " 1.000000  # Datenversionsnummer\n"
            " 1.500000 # Strukturversionsnummer\n"
            "# Werkstoff\n"
            " 1.000000e-01  7  x  S235  Stahl\x8CS\x8C" "235  " + EMPTY_MARK + " \n"
            " *  -1.000000e+00  0  ***  *** ");
}

// With no output open, every writer answers 1.
TEST_F(VersionedFile, WritersWithoutOutputFail) {
  Open_Versioned_Output(nullptr, 1);
  const int one = 1;
  const char* text = "a";
  EXPECT_EQ(Write_Structure_Version(1), 1);
  EXPECT_EQ(Write_Comment_Line("x"), 1);
  EXPECT_EQ(Write_Data_Field(&one, 'i'), 1);
  EXPECT_EQ(Write_Data_Line_End(), 1);
  EXPECT_EQ(Write_Long_Text(&text), 1);
}

// Read_Versioned_Field takes the destination, the type, the version the field was added in, and a
// default. The 300-character text was already cut to 254 characters when written, so that is all
// that comes back.
TEST_F(VersionedFile, TextsComeBackWithBlanksAndEmptyTextsEmpty) {
  MemFile out;
  Open_Versioned_Output(out.get(), 1);
  const std::string long_text(300, 'L');
  Write_Data_Field("Stahl S 235", 't');
  Write_Data_Field("", 't');
  Write_Data_Field(long_text.c_str(), 't');
  FileWith in(out.Text());
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  char text[VERSIONED_TEXT_SIZE];
  ASSERT_EQ(Read_Versioned_Field(text, 't', 1, 0), 0);
  EXPECT_STREQ(text, "Stahl S 235");
  ASSERT_EQ(Read_Versioned_Field(text, 't', 1, 0), 0);
  EXPECT_STREQ(text, "");
  ASSERT_EQ(Read_Versioned_Field(text, 't', 1, 0), 0);
  EXPECT_EQ(std::string(text), std::string(254, 'L'));  // cut when written
}

TEST_F(VersionedFile, BlankMarkersConvertBothWays) {
  char text[8] = "";
  // The returned value is the new length: an empty text becomes one marker, so the answer is 1;
  // converting a lone marker back gives the empty text and the answer 0.
  EXPECT_EQ(Blank_To_Blank_Marker(text), 1);  // empty: one blank, then its marker
  EXPECT_STREQ(text, "\x8C");
  EXPECT_EQ(Blank_Marker_To_Blank(text), 0);
  EXPECT_STREQ(text, "");
  char words[] = "a b";
  EXPECT_EQ(Blank_To_Blank_Marker(words), 3);
  EXPECT_STREQ(words, "a\x8C" "b");
  EXPECT_EQ(Blank_Marker_To_Blank(words), 3);
  EXPECT_STREQ(words, "a b");
}

// A field read from a file of structure version `file`, added in version
// `field`: read when not newer, else the default.
TEST_F(VersionedFile, FieldsNewerThanTheRecordTakeTheirDefault) {
  // file is the structure version written in the record, field is the version that added the
  // field, and fallback is used when file < field. An 'i' default is rounded half away from zero:
  // 2.5 gives 3, -2.5 gives -3, 2.4 gives 2. Text types default to the empty text.
  struct Case {
    double file, field;
    int type;
    double fallback;
    const char* expected;
  } cases[] = {
      {1.5, 2.0, 'd', 4.5, "4.5"},   // added after the file was written
      {2.0, 2.0, 'd', 4.5, "0.25"},  // same version: read
      {1.5, 1.0, 'd', 4.5, "0.25"},
      {1.5, 2.0, 'i', 2.5, "3"},  // half away from zero
      {1.5, 2.0, 'i', -2.5, "-3"},
      {1.5, 2.0, 'i', 2.4, "2"},
      {2.0, 2.0, 'i', 2.5, "9"},
      {1.5, 2.0, 'c', 0, ""},
      {1.5, 1.5, 'c', 0, "q"},
      {1.5, 2.0, 's', 0, ""},
      {1.5, 2.0, 't', 0, ""},
  };
  for (const Case& c : cases) {
    const std::string value = c.type == 'd' ? "0.25" : c.type == 'i' ? "9" : "q";
    // The record holds the data version 1, the structure version c.file, one value, and then 77 as
    // a marker for where reading should continue.
    FileWith in(" 1.000000  # Datenversionsnummer\n " + std::to_string(c.file) +
                " # Strukturversionsnummer\n " + value + " \n 77 ");
    ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
    // Program version 3 is not older than any c.file, so the structure version is pushed without a
    // message.
    ASSERT_EQ(Read_Structure_Version(3), 0);
    // Starting from "stale" shows that both a default and a value read from the file overwrite the
    // buffer.
    char text[VERSIONED_TEXT_SIZE] = "stale";
    double d = -7;
    int i = -7;
    std::string got;
    if (c.type == 'd') {
      ASSERT_EQ(Read_Versioned_Field(&d, 'd', c.field, c.fallback), 0);
      got = testing::PrintToString(d);
    } else if (c.type == 'i') {
      ASSERT_EQ(Read_Versioned_Field(&i, 'i', c.field, c.fallback), 0);
      got = std::to_string(i);
    } else if (c.type == 'c') {
      // Terminates after the first character so a one-character 'c' read shows as a string. A
      // default of 0 stores '\0' at text[0], which gives "".
      text[1] = '\0';
      ASSERT_EQ(Read_Versioned_Field(text, 'c', c.field, c.fallback), 0);
    } else {
      ASSERT_EQ(Read_Versioned_Field(text, c.type, c.field, c.fallback), 0);
    }
    if (c.type == 'c' || c.type == 's' || c.type == 't') got = text;
    EXPECT_EQ(got, c.expected) << "file " << c.file << " field " << c.field << " type "
                               << char(c.type);
    // A field that is not in the file leaves the next item where it was.
    if (c.file < c.field) {
      // The value is still in the file after a default was taken, so it must be skipped before the
      // 77 can be read.
      EXPECT_EQ(Skip_Current_Field(c.type), 0);
    }
    EXPECT_EQ(Read_Current_Int_Field(), 77);
  }
}

TEST_F(VersionedFile, IntFieldsAnswerTheValueOrTheRoundedDefault) {
  // Data version 1.0, structure version 2.0, and then the field 41.
  FileWith in(" 1.0 2.0 41 ");
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  ASSERT_EQ(Read_Structure_Version(2), 0);
  // Field version 3.0 is newer than the record's 2.0, so the default -2.5 is rounded to -3 and
  // nothing is read.
  EXPECT_EQ(Read_Int_Field(3.0, -2.5), -3);  // not in the file
  EXPECT_EQ(Read_Int_Field(2.0, 0), 41);
  EXPECT_EQ(Read_Current_Int_Field(), 1);  // end of file: the error answer
}

// An integer beyond int is a read error, not the int "%d" wrapped it into
// (4294967337 = 2^32 + 41 was 41); a number that is not finite is one too;
// a double is taken as its "%e" writes it back, a version as its "%lf".
TEST_F(VersionedFile, NumbersAreTakenAsTheirWriterWritesThemBackOrNotAtAll) {
  const struct {
    const char* field;
    int type;
    int result;
    double value;  // read, or as it was (7) after an error
  } cases[] = {
      {"4294967337", 'i', 1, 7},
      {"-4294967255", 'i', 1, 7},
      {"2147483647", 'i', 0, 2147483647.0},
      {"nan", 'd', 1, 7},
      {"-inf", 'd', 1, 7},
      {"1e999", 'd', 1, 7},
      {"0.123456789", 'd', 0, 0.1234568},  // 1.234568e-01
      {"123456789", 'd', 0, 123456800},     // 1.234568e+08
      {"1e300", 'd', 0, 1e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    FileWith in(std::string(" 1.000000 ") + c.field + " ");
    ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
    int i = 7;
    double d = 7;
    // i and d start at 7 so a failed read can be seen to leave the destination untouched.
    EXPECT_EQ(Read_Versioned_Field(c.type == 'i' ? static_cast<void*>(&i) : &d, c.type, 1, 0), c.result);
    EXPECT_EQ(c.type == 'i' ? i : d, c.value);
    // A double read from the file must survive a write and a second read unchanged, so repeated
    // saves never drift.
    if (c.type == 'd' && c.result == 0) {  // written back as read
      MemFile out;
      ASSERT_EQ(Open_Versioned_Output(out.get(), 1), 0);
      ASSERT_EQ(Write_Data_Field(&d, 'd'), 0);
      Open_Versioned_Output(nullptr, 0);
      FileWith again(out.Text());
      double back = 0;
      ASSERT_EQ(Open_Versioned_Input(again.get(), 1), 0);
      ASSERT_EQ(Read_Versioned_Field(&back, 'd', 1, 0), 0);
      EXPECT_EQ(back, d);
    }
  }
  // A version that is not finite, and a long text's length beyond int.
  FileWith nan_version(" nan ");
  // A data version of nan is refused with 1.
  EXPECT_EQ(Open_Versioned_Input(nan_version.get(), 1), 1);
  FileWith inf_structure(" 1.0 inf ");
  ASSERT_EQ(Open_Versioned_Input(inf_structure.get(), 1), 0);
  // An infinite structure version is a read error.
  EXPECT_EQ(Read_Structure_Version(1), 1);
  FileWith version(" 1.0000004 ");
  ASSERT_EQ(Open_Versioned_Input(version.get(), 1), 0);  // 1.000000, not newer than 1
  EXPECT_EQ(Get_Structure_Version(), 1.0);
  // Long texts use the same integer range check as 'i' fields, so a length of 2^32+2 fails and the
  // pointer stays null.
  FileWith long_text(" 1.0 4294967298 ab\n");  // 2^32 + 2
  ASSERT_EQ(Open_Versioned_Input(long_text.get(), 1), 0);
  char* text = nullptr;
  EXPECT_EQ(Read_Versioned_Long_Text(&text, 1, nullptr), 1);
  EXPECT_EQ(text, nullptr);
}

TEST_F(VersionedFile, CommentsAndLabelsAreSkipped) {
  // The 99 inside this comment must never be read as a field: everything from '#' to the end of
  // the line is skipped, however long the line is.
  const std::string long_comment = "#" + std::string(400, 'k') + " 99\n";
  FileWith in(" 1.000000  # Datenversionsnummer\n"
              " 3 \n# zwischen zwei Feldern\n\t 4 " + long_comment + " 5 ");
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  EXPECT_EQ(Read_Current_Int_Field(), 3);
  EXPECT_EQ(Read_Current_Int_Field(), 4);
  EXPECT_EQ(Read_Current_Int_Field(), 5);  // the long comment is skipped whole
}

// Data version 1.0 opens with 0, and -1.0 is passed back as -1. A version newer than the program's
// 2.0 answers 2 with a message. An empty file, a file holding only a comment, or a non-number
// answers 1 without a message. A null file also answers 1.
TEST_F(VersionedFile, DataVersionDecidesWhetherTheFileIsRead) {
  struct Case {
    std::string bytes;
    int expected;
    bool message;
  } cases[] = {
      {" 1.000000  # Datenversionsnummer\n", 0, false},
      {" -1.000000  # Datenversionsnummer\n", -1, false},
      {" 2.500000  # Datenversionsnummer\n", 2, true},
      {"", 1, false},
      {" # nur ein Kommentar\n", 1, false},
      {" abc ", 1, false},
  };
  for (const Case& c : cases) {
    Host_Lines.clear();
    FileWith in(c.bytes);
    EXPECT_EQ(Open_Versioned_Input(in.get(), 2.0), c.expected) << c.bytes;
    EXPECT_EQ(Host_Lines, c.message ? std::vector<std::string>{"Alte Programmversion -> kann "
                                                               "Daten nicht lesen!"}
                                    : std::vector<std::string>{})
        << c.bytes;
  }
  EXPECT_EQ(Open_Versioned_Input(nullptr, 2.0), 1);
}

// The data version sits at the bottom of the stack, Read_Structure_Version pushes, Set replaces
// the top entry and Pop removes it. A version newer than the program is still pushed (3.0 remains
// on top) but answers 2 with one message. Popping more often than was pushed stops at the data
// version.
TEST_F(VersionedFile, StructureVersionsNestAndPop) {
  FileWith in(" 1.0 1.2 # Strukturversionsnummer\n 0.5 3.0 x");
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  EXPECT_EQ(Get_Structure_Version(), 1.0);
  ASSERT_EQ(Read_Structure_Version(1.2), 0);
  ASSERT_EQ(Read_Structure_Version(1.0), 0);
  EXPECT_EQ(Get_Structure_Version(), 0.5);
  Set_Structure_Version(0.7);
  EXPECT_EQ(Get_Structure_Version(), 0.7);
  Pop_Structure_Version();
  EXPECT_EQ(Get_Structure_Version(), 1.2);
  EXPECT_EQ(Read_Structure_Version(2.0), 2);  // newer than the program
  EXPECT_EQ(Host_Lines.size(), 1u);
  EXPECT_EQ(Read_Structure_Version(9), 1);  // "x": read error, stack unchanged
  EXPECT_EQ(Get_Structure_Version(), 3.0);
  for (int i = 0; i < 5; ++i) Pop_Structure_Version();
  EXPECT_EQ(Get_Structure_Version(), 1.0);  // the data version stays
}

// The data version takes one slot, so only VERSIONED_STACK_SIZE-1 structure versions can be
// pushed; the next push is refused with 1.
TEST_F(VersionedFile, NestingDeeperThanTheStackIsRefused) {
  std::string bytes = " 1.0";
  for (int i = 0; i < VERSIONED_STACK_SIZE; ++i) bytes += " 1.0";
  FileWith in(bytes);
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  for (int i = 1; i < VERSIONED_STACK_SIZE; ++i) ASSERT_EQ(Read_Structure_Version(1), 0) << i;
  EXPECT_EQ(Read_Structure_Version(1), 1);
}

// An over-long word never overruns the destination; its rest is skipped, so
// the next field is read from the right place.
TEST_F(VersionedFile, WordsAndTextsAreReadBoundedByTheirBuffers) {
  // A 400-character word keeps 254 characters in a VERSIONED_TEXT_SIZE buffer. The sized form
  // keeps sizeof-1 characters, "ABCD" in 5 bytes. Each following int proves that the rest of the
  // word was skipped. The unknown type 'z' answers 1.
  const std::string huge(400, 'W');
  FileWith in(" 1.0 " + huge + " 11 " + huge + " 12 ABCDEFGHIJ 13 ");
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  char text[VERSIONED_TEXT_SIZE];
  ASSERT_EQ(Read_Versioned_Field(text, 's', 1, 0), 0);
  EXPECT_EQ(std::string(text), std::string(254, 'W'));
  EXPECT_EQ(Read_Current_Int_Field(), 11);
  ASSERT_EQ(Read_Versioned_Field(text, 't', 1, 0), 0);
  EXPECT_EQ(std::string(text), std::string(254, 'W'));
  EXPECT_EQ(Read_Current_Int_Field(), 12);
  char small[5];
  ASSERT_EQ(Read_Versioned_Field_Sized(small, sizeof small, 't', 1, 0), 0);
  EXPECT_STREQ(small, "ABCD");
  EXPECT_EQ(Read_Current_Int_Field(), 13);
  EXPECT_EQ(Read_Versioned_Field(text, 'z', 1, 0), 1);
}

TEST_F(VersionedFile, VersionedTextsUseTheRoundedVersionRule) {
  FileWith in(" 1.0 1.0 Stahl\x8C" "S\x8C" "235 ");
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  ASSERT_EQ(Read_Structure_Version(1), 0);
  char text[VERSIONED_TEXT_SIZE] = "stale";
  // 1.0 - 1.01 = -0.01: newer, the default
  EXPECT_EQ(Read_Versioned_Text(text, 1.01, "Vorgabe"), 0);
  EXPECT_STREQ(text, "Vorgabe");
  EXPECT_EQ(Read_Versioned_Text(text, 1.01, nullptr), 0);
  EXPECT_STREQ(text, "");
  // 1.0 - 1.004 = -0.004 rounds to 0: read
  EXPECT_EQ(Read_Versioned_Text(text, 1.004, "Vorgabe"), 0);
  EXPECT_STREQ(text, "Stahl S 235");
  EXPECT_EQ(Read_Versioned_Text(text, 1.0, nullptr), 1);  // nothing left
}

// A long text is written as its length followed by the raw text, so newlines and double blanks
// survive; a null text is written as length 0. The texts that are read come from counted memory.
// Reading into the same pointer releases the old text. A newer field gives a copy of its default,
// or null when there is no default. The live block count ends where it started.
TEST_F(VersionedFile, LongTextsTravelWithTheirLength) {
  MemFile out;
  Open_Versioned_Output(out.get(), 1);
  const char* text = "zwei\nZeilen  mit Blanks";
  const char* none = nullptr;
  EXPECT_EQ(Write_Long_Text(&text), 0);
  EXPECT_EQ(Write_Long_Text(&none), 0);
  EXPECT_EQ(out.Text(), " 1.000000  # Datenversionsnummer\n 23 zwei\nZeilen  mit Blanks\n 0 \n");

  const int blocks = Get_Live_Block_Count();
  FileWith in(out.Text());
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  char* read = nullptr;
  ASSERT_EQ(Read_Versioned_Long_Text(&read, 1, nullptr), 0);
  EXPECT_STREQ(read, text);
  ASSERT_EQ(Read_Versioned_Long_Text(&read, 1, nullptr), 0);  // the old text is released
  EXPECT_STREQ(read, "");
  ASSERT_EQ(Read_Versioned_Long_Text(&read, 2, "Vorgabe"), 0);  // newer: a copy of the default
  EXPECT_STREQ(read, "Vorgabe");
  ASSERT_EQ(Read_Versioned_Long_Text(&read, 2, nullptr), 0);
  EXPECT_EQ(read, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), blocks);
}

TEST_F(VersionedFile, LongTextsWithImpossibleLengthsAreRefused) {
  const int blocks = Get_Live_Block_Count();
  // The cases are a length above 1048576, a negative length, a length longer than the text that
  // follows, and a non-number. Each is refused with 1, the previous text is released and the
  // pointer set to null; the unchanged block count confirms the release.
  for (const char* bytes : {" 1.0 1048577 x", " 1.0 -1 x", " 1.0 10 kurz", " 1.0 abc"}) {
    FileWith in(bytes);
    ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
    char* read = Dup_Counted_String("alt");
    EXPECT_EQ(Read_Versioned_Long_Text(&read, 1, nullptr), 1) << bytes;
    EXPECT_EQ(read, nullptr);
  }
  EXPECT_EQ(Get_Live_Block_Count(), blocks);
}

TEST_F(VersionedFile, PositionCanBeToldAndSetAgain) {
  FileWith in(" 1.0 S235 7 ");
  ASSERT_EQ(Open_Versioned_Input(in.get(), 1), 0);
  EXPECT_EQ(Get_Versioned_Input(), in.get());
  // Tell gives the position, and seeking back to it lets the same word be skipped instead of read.
  // With no input open, Tell answers -1 and Seek answers 1.
  const long start = Tell_Data_File_Position();
  char word[VERSIONED_TEXT_SIZE];
  ASSERT_EQ(Read_Versioned_Field(word, 's', 1, 0), 0);
  EXPECT_EQ(Seek_Data_File_Position(start), 0);
  EXPECT_EQ(Skip_Current_Field('s'), 0);
  EXPECT_EQ(Read_Current_Int_Field(), 7);
  Open_Versioned_Input(nullptr, 1);
  EXPECT_EQ(Tell_Data_File_Position(), -1);
  EXPECT_EQ(Seek_Data_File_Position(0), 1);
}

}  // namespace versfile_test
