// Verdict markers, relation signs, result lines, the data-version check and
// the fixed-width text tools.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/modctx.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "testutil.h"

static const std::string kRed = "\xCE{C 1 230 0 0}";
static const std::string kBlue = "\xCE{C 1 40 140 255}";
static const std::string kPurple = "\xCE{C 1 165 75 165}";
static const std::string kGrey = "\xCE{C 1 110 110 110}";
static const std::string kOff = "\xCE{C 768}";

class VerdictMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    OLI_Markers_Off = 0;
    Restart_OLI_Para_Writer();
  }
  void TearDown() override { OLI_Markers_Off = 0; }
};

TEST_F(VerdictMarkers, ColourEscapes) {
  EXPECT_EQ(Get_OLI_Grey_On(), kGrey);
  EXPECT_EQ(Get_OLI_Purple_On(), kPurple);
  EXPECT_EQ(Get_OLI_Blue_On(), kBlue);
  EXPECT_EQ(Get_OLI_Red_On(), kRed);
  EXPECT_EQ(Get_OLI_Colour_Off(), kOff);
}

TEST_F(VerdictMarkers, EachMarkerWithItsColourAndNoneWhileTheMarkersAreOff) {
  const struct {
    const char* (*marker)(void);
    std::string text;
  } cases[] = {
      {Get_OK_Marker, kBlue + "\xCEHok" + kOff},
      {Get_Not_OK_Marker, kRed + "\xCEHnicht ok !!" + kOff},
      {Get_EC3_Condition_Marker, kPurple + "EC 3-Bedingung !!" + kOff},
      {Get_Failed_Marker, kRed + "\xCEH!!" + kOff},
      {Get_Advice_Marker, kPurple + "\xCEH!!" + kOff},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.marker(), c.text);
    Set_OLI_Markers_Off(1);
    EXPECT_STREQ(c.marker(), "");
    Set_OLI_Markers_Off(0);
  }
}

TEST_F(VerdictMarkers, CheckSignsHaveATolerance) {
  const std::string red_greater = kRed + "\xCEH>\xCEr" + kOff;
  const std::string red_less = kRed + "\xCEH<\xCEr" + kOff;
  const struct {
    double value, limit;
    std::string le, ge;
  } cases[] = {
      {0.998, 1.0, "<", red_less},
      {0.9995, 1.0, "=", "="},
      {1.0, 1.0, "=", "="},
      {1.0005, 1.0, "=", "="},
      {1.002, 1.0, red_greater, ">"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Get_LE_Check_Sign(c.value, c.limit), c.le) << c.value;
    EXPECT_EQ(Get_GE_Check_Sign(c.value, c.limit), c.ge) << c.value;
  }
}

TEST_F(VerdictMarkers, RelationSignsCompareExactlyAtFloatPrecision) {
  EXPECT_STREQ(Get_Less_Sign_LE(0.1f, 0.2f), "<");
  EXPECT_STREQ(Get_Less_Sign_LE(0.3f, 0.2f), ">");
  EXPECT_STREQ(Get_Less_Sign_LE(0.1f, static_cast<float>(0.1000000001)), "\xF3");
  EXPECT_STREQ(Get_Greater_Sign_GE(0.3f, 0.2f), ">");
  EXPECT_STREQ(Get_Greater_Sign_GE(0.1f, 0.2f), "<");
  EXPECT_STREQ(Get_Greater_Sign_GE(2.0f, 2.0f), "\xF2");
}

TEST_F(VerdictMarkers, UndeterminableOrInfiniteValuesGetTheRedFailedSign) {
  const std::string red_greater = kRed + "\xCEH>\xCEr" + kOff;
  const std::string red_less = kRed + "\xCEH<\xCEr" + kOff;
  const struct {
    double value, limit;
  } cases[] = {{NAN, 1.0}, {1.0, NAN}, {INFINITY, 1.0}, {1.0, INFINITY}, {-INFINITY, 1.0}};
  const struct {
    const char* (*sign)(double, double);
    std::string expected;
  } signs[] = {
      {Get_LE_Check_Sign, red_greater},
      {Get_GE_Check_Sign, red_less},
      {[](double v, double l) { return Get_Less_Sign_LE(static_cast<float>(v), static_cast<float>(l)); },
       red_greater},
      {[](double v, double l) { return Get_Greater_Sign_GE(static_cast<float>(v), static_cast<float>(l)); },
       red_less},
  };
  for (const auto& c : cases)
    for (const auto& s : signs) EXPECT_EQ(s.sign(c.value, c.limit), s.expected) << c.value << " " << c.limit;
  EXPECT_STREQ(Get_Less_Sign_LE(1.0f, 2.0f), "<");
}

TEST_F(VerdictMarkers, ColouredTexts) {
  EXPECT_EQ(Mark_Text_Failed("Fehler"), kRed + "\xCEHFehler !!" + kOff);
  EXPECT_EQ(Mark_Text_Purple("Hinweis"), kPurple + "Hinweis" + kOff);
  EXPECT_EQ(Mark_Text_Grey("grau"), kGrey + "grau" + kOff);
  EXPECT_EQ(Get_Proof_Passed_Text(), kBlue + "Nachweis erbracht" + kOff);
  EXPECT_EQ(Get_Capacity_Failed_Text(),
            kRed + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + kOff);
}

TEST_F(VerdictMarkers, AFailedTextStaysRedWithMarkersOff) {
  Set_OLI_Markers_Off(1);
  EXPECT_EQ(Mark_Text_Failed("x"), kRed + "\xCEHx !!" + kOff);
}

TEST_F(VerdictMarkers, OverLongTextsGiveTheNotOkMarker) {
  const std::string fits(200, 'a');
  const std::string too_long(201, 'a');
  const std::string not_ok = kRed + "\xCEHnicht ok !!" + kOff;
  EXPECT_EQ(Mark_Text_Grey(fits.c_str()), kGrey + fits + kOff);
  EXPECT_EQ(Mark_Text_Grey(too_long.c_str()), not_ok);
  EXPECT_EQ(Mark_Text_Purple(too_long.c_str()), not_ok);
  EXPECT_EQ(Mark_Text_Failed(too_long.c_str()), not_ok);
}

static const std::string kBlockStart = "\n#SHOWPARA\n0x0\n4\n-1\n ";

TEST_F(VerdictMarkers, ResultLines) {
  const std::string failed = kRed + "\xCEH!!" + kOff;
  const std::string advice = kPurple + "\xCEH!!" + kOff;
  const struct {
    int (*print)(OLIFile*, const char*);
    const char* argument;
    std::string line;
  } cases[] = {
      {Print_OK_Line, "Text", "Text  " + kBlue + "\xCEHok" + kOff + "\n"},
      {Print_Failed_Line, "Text", kRed + "Text" + kOff + " " + failed + "\n"},
      {Print_Calc_Error_Line, "bei x",
       "\xCEH" + kRed + "Fehler bei der Berechnung bei x" + kOff + " " + failed + "\n"},
      {Print_Calc_Error_Line, "", "\xCEH" + kRed + "Fehler bei der Berechnung" + kOff + " " + failed + "\n"},
      {Print_Data_Check_Error_Line, "t",
       "\xCEH" + kRed + "Fehler beim Datencheck t" + kOff + " " + failed + "\n"},
      {Print_Proof_Not_Done_Line, "Tabelle 7.2",
       "\xCEHDer Nachweis konnte nicht erbracht werden, s. Tabelle 7.2 " + failed + "\n"},
      {Print_Proof_Not_Done_Line, "", "\xCEHDer Nachweis konnte nicht erbracht werden " + failed + "\n"},
      {Print_Not_Calculated_Line, "Gurt", "Gurt: Berechnung nicht durchgef\x81hrt " + advice + "\n"},
      {Print_Not_Calculated_Line, nullptr, "Berechnung nicht durchgef\x81hrt " + advice + "\n"},
      {Print_Advice_Line, "Spalt zu klein", kPurple + "Spalt zu klein !" + kOff + "\n"},
  };
  for (const auto& c : cases) {
    MemFile f;
    Restart_OLI_Para_Writer();
    EXPECT_EQ(c.print(f.get(), c.argument), 0);
    EXPECT_EQ(f.Text(), kBlockStart + c.line) << c.line;
  }
}

TEST_F(VerdictMarkers, ResultLinesWithMarkersOff) {
  Set_OLI_Markers_Off(1);
  MemFile ok, failed;
  Print_OK_Line(ok.get(), "Text");
  EXPECT_EQ(ok.Text(), kBlockStart + "Text  \n");
  Restart_OLI_Para_Writer();
  Print_Failed_Line(failed.get(), "Text");
  EXPECT_EQ(failed.Text(), kBlockStart + kRed + "Text" + kOff + " \n");
}

// The advice names each condition not met as its check gave it, once,
// each on a line of its own under the advice, and is cleared once printed.
TEST_F(VerdictMarkers, AdviceIsPrintedOnceWhenPendingWithTheConditionsItNames) {
  MemFile f;
  EC3AdviceRecord pending{};
  EXPECT_EQ(Print_EC3_1_8_Advice(f.get(), &pending), 0);
  EXPECT_EQ(f.Text(), "");
  Request_EC3_1_8_Advice(&pending, "Strebe %d: a = %.1lf mm < erf a = %.2lf mm", 1, 4.0, 4.62);
  Request_EC3_1_8_Advice(&pending, "Gurtlamelle (Strebe 1): t = 10.0 mm < 12.0 mm");
  Request_EC3_1_8_Advice(&pending, "Strebe %d: a = %.1lf mm < erf a = %.2lf mm", 1, 4.0, 4.62);  // again: once
  EXPECT_EQ(pending.pending, 1);
  EXPECT_STREQ(pending.conditions, "Strebe 1: a = 4.0 mm < erf a = 4.62 mm\nGurtlamelle (Strebe 1): t = 10.0 mm < 12.0 mm\n");
  EXPECT_EQ(Print_EC3_1_8_Advice(f.get(), &pending), 0);
  EXPECT_EQ(pending.pending, 0);
  EXPECT_STREQ(pending.conditions, "");
  const std::string once = kBlockStart + kPurple + "Bedingung nach EC 3-1-8 sollte eingehalten werden:" + kOff + "\n " +
                           kPurple + "  Strebe 1: a = 4.0 mm < erf a = 4.62 mm" + kOff + "\n " + kPurple +
                           "  Gurtlamelle (Strebe 1): t = 10.0 mm < 12.0 mm" + kOff + "\n";
  EXPECT_EQ(f.Text(), once);
  EXPECT_EQ(Print_EC3_1_8_Advice(f.get(), &pending), 0);  // cleared: not again
  EXPECT_EQ(f.Text(), once);
}

// A condition is one line: a line feed in it becomes a blank.  Conditions
// the record has no room for are counted and said: ten of 99 characters
// take 10·100 = 1000 of the 1024 bytes, the eleventh and twelfth do not fit.
TEST_F(VerdictMarkers, AdviceKeepsEachConditionOnOneLineAndCountsThoseItHasNoRoomFor) {
  EC3AdviceRecord advice{};
  Request_EC3_1_8_Advice(&advice, "%s", "erste Zeile\nzweite Zeile");
  EXPECT_STREQ(advice.conditions, "erste Zeile zweite Zeile\n");
  advice = EC3AdviceRecord{};
  for (int i = 0; i < 12; ++i) Request_EC3_1_8_Advice(&advice, "%02d%s", i, std::string(97, 'x').c_str());
  EXPECT_EQ(std::strlen(advice.conditions), 1000u);
  EXPECT_EQ(advice.omitted, 2);
  MemFile f;
  Print_EC3_1_8_Advice(f.get(), &advice);
  const std::string text = f.Text();
  EXPECT_NE(text.find(kPurple + "  09" + std::string(97, 'x') + kOff + "\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("  10x"), std::string::npos) << text;
  EXPECT_NE(text.find(kPurple + "  und 2 weitere (s. oben)" + kOff + "\n"), std::string::npos) << text;
}

TEST_F(VerdictMarkers, AdviceWithoutRecordOrPrintListIsNeitherPrintedNorLost) {
  MemFile f;
  Request_EC3_1_8_Advice(nullptr, "a = 2.0 mm < 3 mm");  // nobody collects: harmless
  EXPECT_EQ(Print_EC3_1_8_Advice(f.get(), nullptr), 0);
  EXPECT_EQ(f.Text(), "");
  EC3AdviceRecord pending{};
  Request_EC3_1_8_Advice(&pending, "a = 2.0 mm < 3 mm");
  EXPECT_EQ(Print_EC3_1_8_Advice(nullptr, &pending), 0);
  EXPECT_EQ(pending.pending, 1);  // still pending for a print list that comes
  EXPECT_STREQ(pending.conditions, "a = 2.0 mm < 3 mm\n");
}

TEST_F(VerdictMarkers, NullFilePrintsNothing) {
  EXPECT_EQ(Print_OK_Line(nullptr, "x"), -1);
  EXPECT_EQ(Print_Failed_Line(nullptr, "x"), -1);
}

/* ---- data-version check ---- */

static std::string captured_messages;
static void Capture_Message(const char* text) { captured_messages += std::string(text) + "|"; }

class DataVersionCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    captured_messages.clear();
    Set_Host_Message_Sink(Capture_Message);
    Batch_Mode_Flag = 0;
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Batch_Mode_Flag = 0;
  }
};

TEST_F(DataVersionCheck, AcceptsOlderEqualAndVeryHighVersions) {
  EXPECT_EQ(Check_Data_Version(2, 2, 0), 1);
  EXPECT_EQ(Check_Data_Version(1, 2, 0), 1);
  EXPECT_EQ(Check_Data_Version(9999, 2, 0), 1);
  EXPECT_EQ(captured_messages, "");
}

TEST_F(DataVersionCheck, RefusesANewerBlockWithItsWarning) {
  EXPECT_EQ(Check_Data_Version(3, 2, 0), 0);
  EXPECT_EQ(captured_messages,
            "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
            "Bitte aktualisieren Sie das Programm.|");
  captured_messages.clear();
  EXPECT_EQ(Check_Data_Version(9998, 2, 1), 0);
  EXPECT_EQ(captured_messages,
            "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
            "Bitte fordern Sie eine neue Programmversion an.|");
}

TEST_F(DataVersionCheck, BatchModeRefusesWithoutAMessage) {
  Batch_Mode_Flag = 1;
  EXPECT_EQ(Check_Data_Version(3, 2, 0), 0);
  EXPECT_EQ(captured_messages, "");
}

/* ---- fixed-width texts ---- */

TEST(FixedWidthTexts, BlanksAreWrittenAsTildesAndReadBack) {
  char name[] = "Knoten A 1";
  EXPECT_EQ(Blank_To_Tilde(name), 1);
  EXPECT_STREQ(name, "Knoten~A~1");
  EXPECT_EQ(Tilde_To_Blank(name), 1);
  EXPECT_STREQ(name, "Knoten A 1");

  char only_tildes[] = "~~~";
  EXPECT_EQ(Tilde_To_Blank(only_tildes), 0);
  EXPECT_STREQ(only_tildes, "   ");
  char empty[] = "";
  EXPECT_EQ(Tilde_To_Blank(empty), 0);
}

TEST(FixedWidthTexts, TrimPadAndRemove) {
  const struct {
    const char* in;
    const char* trimmed;
    int trim_result;
    const char* no_blanks;
    int remove_result;
  } cases[] = {
      {"  ab c  ", "ab c", 1, "abc", 1},
      {"  ", "", 1, "", 0},
      {"", "", 0, "", 0},
      {"x", "x", 1, "x", 1},
  };
  for (const auto& c : cases) {
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%s", c.in);
    std::snprintf(b, sizeof b, "%s", c.in);
    EXPECT_EQ(Trim_String(a), c.trim_result) << c.in;
    EXPECT_STREQ(a, c.trimmed);
    EXPECT_EQ(Remove_Blanks(b), c.remove_result) << c.in;
    EXPECT_STREQ(b, c.no_blanks);
  }
  char pad[6] = "ab";
  EXPECT_EQ(Pad_String(pad, 6), 1);
  EXPECT_STREQ(pad, "ab   ");
  char cut[9] = "abcdefgh";
  Pad_String(cut, 6);
  EXPECT_STREQ(cut, "abcde");
  EXPECT_EQ(Pad_String(nullptr, 6), 0);
}

TEST(FixedWidthTexts, UpperCaseLeavesUmlauts) {
  std::string text = "größe s355"_cp;
  Upper_String(text.data());
  EXPECT_EQ(text, std::string("GR\x94\xE1" "E S355"));
  Upper_String(nullptr);
}

TEST(FixedWidthTexts, ReplaceFieldTextOnlyWithBothTexts) {
  char target[8] = "alt";
  Replace_Field_Text(target, "neuer Text", 8);
  EXPECT_STREQ(target, "neuer T");
  Replace_Field_Text(target, "", 8);
  EXPECT_STREQ(target, "neuer T");
  Replace_Field_Text(target, "x", 1);
  EXPECT_STREQ(target, "neuer T");
}

/* ---- escapes ---- */

TEST(EscapeStripping, RemovesAttributesAndColours) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"f\xCE\\y\xCEr", "fy"},
      {"a" + kRed + "rot" + kOff + "b", "arotb"},
      {"ende\xCE", "ende"},
      {"x\xCE{C 1 2\nweiter", "x\nweiter"},  // an unclosed command ends at the line feed
      {"\xCE{\xCEL 1 2}Linie", "Linie"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    Strip_OLI_Escapes(text.data(), 1, 0);
    EXPECT_EQ(std::string(text.c_str()), c.out) << c.in;
  }
}

TEST(EscapeStripping, ConvertsToCodePage1252) {
  const struct {
    unsigned char in, out;
  } cases[] = {
      {0x81, 0xFC}, {0x84, 0xE4}, {0xE1, 0xDF}, {0x9F, 0x83}, {0xF5, 0xA7}, {0xFD, 0xB2},
      {0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7}, {0xB0, '_'},  {0xFE, '_'},  {0xB3, 0xA6},
      {0xCE, '+'},  {0xC4, '-'},  {0xD5, 'i'},  {0xDF, 0xB7}, {0xFF, ' '},  {'A', 'A'},
  };
  for (const auto& c : cases) {
    char text[2] = {static_cast<char>(c.in), '\0'};
    Strip_OLI_Escapes(text, 0, 1);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), c.out) << int(c.in);
  }
}

TEST(EscapeStripping, FixedValues) {
  double a = 0, b = 0;
  Get_Values_18_24(7, &a, &b);
  EXPECT_EQ(a, 18.0);
  EXPECT_EQ(b, 24.0);
}
