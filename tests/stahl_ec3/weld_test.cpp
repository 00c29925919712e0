// The weld record: defaults, comparison, its data-file block with the
// older versions, and its description line in the print list.
#include <gtest/gtest.h>

#include <cstring>

#include "jovlib/modctx.h"
#include "profile_fixture.h"
#include "stahl_ec3/weld.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace weld_test {

namespace {

class Weld : public ProfileEnvironment {};

// A read stream over the bytes.
struct ReadStream {
  // The bytes are copied into text so the memory fmemopen reads from lives as long as the stream;
  // text is declared before file, so it is filled before the stream opens over it.
  explicit ReadStream(const std::string& bytes) : text(bytes) {
    file = fmemopen(text.data(), text.size(), "r");
  }
  // The destructor body runs before the members are destroyed, so the stream is closed while text
  // still holds its bytes.
  ~ReadStream() { std::fclose(file); }
  std::string text;
  FILE* file;
};

// Writes the record into a memory file and returns what was written; a nonzero result fails the
// test, but the text is still returned for the comparison.
std::string Written(const WeldRecord& w) {
  MemFile out;
  EXPECT_EQ(Write_Weld_Record(out.get(), &w), 0);
  return out.Text();
}

// Only the throat is set here; every other field keeps whatever Init_Weld_Record gives it.
WeldRecord Fillet(double a) {
  WeldRecord w;
  Init_Weld_Record(&w);
  w.throat = a;
  return w;
}

}  // namespace

TEST_F(Weld, DefaultWeldWritesItsBlockAndReadsBackEqual) {
  WeldRecord w;
  Init_Weld_Record_Default(&w);
  // The default block has three lines: the version 3, then ten values with throat 4 and opening
  // angle 90, then a line of four values that the version 0 to 2 blocks below do not have.
  EXPECT_EQ(Written(w), " 3\n 0 4.000000 0.000000 0.000000 0 0 90.000000 0.000000 1 0.000000\n 0 0 0 0.0\n");
  WeldRecord r;
  Init_Weld_Record(&r);
  // r is initialised first, so the comparison sees only what the read put into it.
  ReadStream in(Written(w));
  EXPECT_EQ(Read_Weld_Record(in.file, &r), 0);
  EXPECT_EQ(Equal_Weld_Records(&w, &r), 1);
  // Every field survives.
  WeldRecord b = {WELD_BUTT, 6.5, 1.5, 120, 60, 20, 40, 1, 1};
  // Reading into the same r again shows that each field of the new block overwrites what the
  // default left there.
  ReadStream in2(Written(b));
  EXPECT_EQ(Read_Weld_Record(in2.file, &r), 0);
  // Field by field: the padding after kind holds whatever the stack held.
  EXPECT_EQ(r.kind, b.kind);
  EXPECT_EQ(r.throat, b.throat);
  EXPECT_EQ(r.penetration, b.penetration);
  EXPECT_EQ(r.length, b.length);
  EXPECT_EQ(r.openingAngle, b.openingAngle);
  EXPECT_EQ(r.holeDiameter, b.holeDiameter);
  EXPECT_EQ(r.holeLength, b.holeLength);
  EXPECT_EQ(r.throughWelded, b.throughWelded);
  EXPECT_EQ(r.fullLength, b.fullLength);
}

TEST_F(Weld, OlderBlocksReadWithTheirLaterFieldsZeroAndNewerOnesFail) {
  struct Case {
    const char* what;
    std::string block;
    int result;
    double length, penetration;
    int full_length;
  } cases[] = {
      {"version 0", " 0\n 0 5.0 0 0 0 0 90\n", 0, 0, 0, 0},
      {"version 1", " 1\n 0 5.0 0 0 0 0 90 150 1\n", 0, 150, 0, 1},
      {"version 2", " 2\n 0 5.0 0 0 0 0 90 150 1 2.5\n", 0, 150, 2.5, 1},
      {"version 9999", " 9999\n 0 5.0 0 0 0 0 90 150 1 2.5\n 0 0 0 0.0\n", 0, 150, 2.5, 1},
      {"version 3 cut short", " 3\n 0 5.0 0 0 0 0 90 150 1 2.5\n 0 0\n", 1, 150, 2.5, 1},
      {"version 4", " 4\n 0 5.0 0 0 0 0 90 150 1 2.5\n 0 0 0 0.0\n", 1, 7, 7, 7},
  };
  // Each pass starts from throat 3 with length, penetration and fullLength at 7. A 7 that survives
  // marks a field the read left untouched: versions 0 to 2 zero the fields they lack, while the
  // version-4 row keeps all three at 7.
  for (const Case& c : cases) {
    WeldRecord w = Fillet(3);
    w.length = w.penetration = 7, w.fullLength = 7;
    // Cleared on every pass, so after the loop it holds only the last case's messages, those of
    // the version-4 block.
    Message_Lines.clear();
    ReadStream in(c.block);
    EXPECT_EQ(Read_Weld_Record(in.file, &w), c.result) << c.what;
    EXPECT_EQ(w.length, c.length) << c.what;
    EXPECT_EQ(w.penetration, c.penetration) << c.what;
    EXPECT_EQ(w.fullLength, c.full_length) << c.what;
    // The throat is checked only on success. The cut-short version-3 row still shows length 150
    // and penetration 2.5, so a failed read keeps the fields it got before the block ran out.
    if (c.result == 0) {
      EXPECT_EQ(w.throat, 5.0) << c.what;
    }
  }
  // The newer block was refused with the message.
  ASSERT_FALSE(Message_Lines.empty());
  EXPECT_EQ(Message_Lines[0],
            "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
            "Bitte aktualisieren Sie das Programm.");
  // Writing with neither stream nor record reports failure as 1.
  EXPECT_EQ(Write_Weld_Record(nullptr, nullptr), 1);
}

TEST_F(Weld, SizesWithin001mmAreEqual) {
  const WeldRecord a = Fillet(5.0);
  // 5.01 against 5.0 differs by 0.01 and counts as equal, while 5.011 differs by 0.011 and does
  // not.
  WeldRecord b = Fillet(5.01);
  EXPECT_EQ(Equal_Weld_Records(&a, &b), 1);
  b.throat = 5.011;
  EXPECT_EQ(Equal_Weld_Records(&a, &b), 0);
  b = a;
  // fullLength is compared as well, so the flag alone makes two records of the same size differ.
  b.fullLength = 1;
  EXPECT_EQ(Equal_Weld_Records(&a, &b), 0);
  EXPECT_EQ(Equal_Weld_Records(&a, nullptr), 0);
  WeldRecord c;
  // Copying from a null source returns the destination. The next line shows it leaves c equal to a
  // freshly initialised record.
  EXPECT_EQ(Copy_Weld_Record(nullptr, &c), &c);
  EXPECT_EQ(Equal_Weld_Records(&c, Init_Weld_Record(&b)), 1);
}

TEST_F(Weld, DescriptionNamesKindThroatLengthAndAngle) {
  // This prefix of the angle part is shared by every case that prints an opening angle.
  const std::string angle = "\x99" "ffnungswinkel \xDA = ";
  struct Case {
    const char* what;
    WeldRecord weld;
    int side, mode;
    std::string printed;
  } cases[] = {
      {"through-welded butt weld at 0 degrees", {WELD_BUTT, 0, 0, 200, 0, 0, 0, 1, 0}, 0, 0,
       "Stumpfnaht (durchgeschwei\xE1t), Nahtl\x84nge l\xCE\\w\xCEr = 200.0 mm, Sto\xE1\n"},
      {"partial butt weld, one side", {WELD_BUTT, 6, 0, 150, 60, 0, 0, 0, 0}, 1, 0,
       "Stumpfnaht (nicht durchgeschwei\xE1t, einseitig), Nahtdicke a = 6.0 mm, Nahtl\x84nge l\xCE\\w\xCEr = 150.0 mm,\n" +
           angle + "60\xF8\n"},
      {"fillet both sides over the full length", {WELD_FILLET, 5, 0, 100, 60, 0, 0, 0, 1}, 0, 2,
       "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtl\x84nge l\xCE\\w\xCEr = 100.0 mm (voll ausgef\x81hrt),\n" +
           angle + "60\xF8 / 120\xF8\n"},
      {"fillet, sides left out", {WELD_FILLET, 5, 0, 0, 90, 0, 0, 0, 0}, 0, 3, "Kehlnaht, Nahtdicke a = 5.0 mm\n"},
      // a' = 5 - 2·cos 45° = 3.586
      {"penetrating fillet", {WELD_FILLET, 5, 2, 0, 90, 0, 0, 0, 0}, 1, 0,
       "Kehlnaht, einseitig, wirks. Nahtdicke a = 5.0 mm\n"
       "Einbrandtiefe e = 2.0 mm  \x88  Nahtdicke im Kontaktpunkt a' = 3.6 mm\n"},
      // a' = 5 - 2·cos 30° = 3.268, a'' = 5 - 2·cos 60° = 4.0
      {"penetrating fillet at 60 degrees", {WELD_FILLET, 5, 2, 0, 60, 0, 0, 0, 0}, 0, 0,
       "Kehlnaht, beidseitig, wirks. Nahtdicke a = 5.0 mm, " + angle + "60\xF8 / 120\xF8\n"
       "Einbrandtiefe e = 2.0 mm  \x88  Nahtdicke im Kontaktpunkt a' = 3.3 mm (links),  a'' = 4.0 mm (rechts)\n"},
      {"penetrating fillet at 60 degrees, right", {WELD_FILLET, 5, 2, 0, 60, 0, 0, 0, 0}, 2, 0,
       "Kehlnaht, einseitig, wirks. Nahtdicke a = 5.0 mm, " + angle + "60\xF8\n"
       "Einbrandtiefe e = 2.0 mm  \x88  Nahtdicke im Kontaktpunkt a'' = 4.0 mm\n"},
      {"slot weld", {WELD_SLOT, 6, 0, 0, 90, 20, 60, 0, 0}, 0, 0,
       "Schlitznaht, Schlitzdurchmesser d = 20.0 mm, Schlitzl\x84nge l = 60.0 mm, Nahtdicke a = 6.0 mm\n"},
      {"plug weld", {WELD_PLUG, 8, 0, 0, 90, 22, 0, 0, 0}, 0, 0,
       "Lochschwei\xE1ung, Lochdurchmesser d = 22.0 mm, Dicke der Lochschwei\xE1ung a = 8.0 mm\n"},
      {"short form", {WELD_FILLET, 4, 0, 80, 90, 0, 0, 0, 0}, 0, 1,
       "Nahtdicke a = 4.0 mm, Nahtl\x84nge l\xCE\\w\xCEr = 80.0 mm\n"},
      // A throat prints with the digits it has: 6.443 mm is not 6.4 mm.
      {"throat of three decimals", {WELD_FILLET, 6.443, 0, 80, 90, 0, 0, 0, 0}, 0, 1,
       "Nahtdicke a = 6.443 mm, Nahtl\x84nge l\xCE\\w\xCEr = 80.0 mm\n"},
      {"plug weld of two decimals", {WELD_PLUG, 8.25, 0, 0, 90, 22, 0, 0, 0}, 0, 0,
       "Lochschwei\xE1ung, Lochdurchmesser d = 22.0 mm, Dicke der Lochschwei\xE1ung a = 8.25 mm\n"},
      {"short form, through-welded", {WELD_BUTT, 0, 0, 80, 0, 0, 0, 1, 0}, 0, 4,
       "Nahtl\x84nge l\xCE\\w\xCEr = 80.0 mm, Sto\xE1\n"},
  };
  for (const Case& c : cases) {
    // Each case prints with its own side and mode and with the third argument 0, which keeps the
    // penetration line.
    EXPECT_EQ(Printed([&](OLIFile* f) { Print_Weld_Description(&c.weld, c.side, 0, f, c.mode); }),
              Lines_Of(c.printed))
        << c.what;
  }
  // The penetration line can be switched off.
  const WeldRecord p = {WELD_FILLET, 5, 2, 0, 90, 0, 0, 0, 0};
  // With the third argument 1 the penetration line is dropped. Side -1 adds no side word, so the
  // line runs straight from the kind to the throat.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Weld_Description(&p, -1, 1, f, 0); }),
            Lines_Of("Kehlnaht, wirks. Nahtdicke a = 5.0 mm\n"));
}

TEST_F(Weld, FilteredDescriptionPrintsOnlyTheKindsOfItsMode) {
  const WeldRecord plug = {WELD_PLUG, 8, 0, 0, 90, 22, 0, 0, 0};
  const WeldRecord butt = {WELD_BUTT, 0, 0, 0, 90, 0, 0, 1, 0};
  const WeldRecord fillet = Fillet(4);
  // In the rows that check it, the return equals the last argument, whether a line is printed or
  // not. With mode 3, filter 2 prints nothing for a plug weld and filter 1 prints nothing for a
  // butt weld.
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Weld_Description_Filtered(&plug, 0, 0, 0, f, 3, 2), 2); }), "");
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Print_Weld_Description_Filtered(&butt, 0, 0, 0, f, 3, 1), 1); }), "");
  // Filter 3 prints a through-welded butt weld by its kind alone, without the length or joint
  // parts of the full description.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Weld_Description_Filtered(&butt, 0, 0, 0, f, 3, 3); }),
            Lines_Of("Stumpfnaht (durchgeschwei\xE1t)\n"));
  // Filter 1 gives a fillet weld only its throat.
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Weld_Description_Filtered(&fillet, 0, 0, 0, f, 3, 1); }),
            Lines_Of("Nahtdicke a = 4.0 mm\n"));
  // Even with no file the call still returns 1 for this fillet weld.
  EXPECT_EQ(Print_Weld_Description_Filtered(&fillet, 0, 0, 0, nullptr, 3, 1), 1);
}

}  // namespace weld_test
