// The failure modes of a result row by name, as the results page lists
// them and the total of a combination that could not be determined names
// them: each by what the joint's family checks under it.
#include "stahl_ec3/hohlprofil/result_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace result_modes_test {

// The chord-face field of an I-section chord holds its web yielding (the
// print list's "Fließen des Stegs des Gurtstabs"); every other chord's
// holds its face failure.  Brace 2's mode not determinable names it.
TEST(ResultModes, AnIChordsWebYieldingIsNamedByWhatWasChecked) {
  const struct {
    int chord_kind;
    const char* name;
  } cases[] = {
      {MEMBER_IH, "Strebe 2: Fließen des Gurtstegs"_cp},
      {MEMBER_CHS, "Strebe 2: Flanschversagen"},
      {MEMBER_RHS, "Strebe 2: Flanschversagen"},
  };
  for (const auto& c : cases) {
    JointGeometryRecord g{};
    g.chordKind = c.chord_kind;
    g.braceCount = 2;
    JointResultRecord row{};
    row.value[RESULT_U_CHORD_FACE + 1] = RESULT_NOT_DETERMINABLE;
    char text[64] = "";
    ASSERT_TRUE(Name_Not_Determinable_Mode(&g, &row, text, sizeof text)) << c.chord_kind;
    EXPECT_STREQ(text, c.name) << c.chord_kind;
    // The other modes keep their names whatever the chord.
    row.value[RESULT_U_CHORD_FACE + 1] = 0.5;
    row.value[RESULT_U_BRACE + 1] = RESULT_NOT_DETERMINABLE;
    ASSERT_TRUE(Name_Not_Determinable_Mode(&g, &row, text, sizeof text)) << c.chord_kind;
    EXPECT_STREQ(text, "Strebe 2: Strebenversagen") << c.chord_kind;
  }
}

}  // namespace result_modes_test
