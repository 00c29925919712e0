// The extension point of the thin-walled model: no table, a table whose
// object is kept per key, released for another key and when the model is
// emptied, a creation that fails, the line model; and the small queries on
// lines: segments of a centreline, chain codes and line types.
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_hooks.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dwqb_hooks_test {

namespace {

// A table that names every call in a log.
struct Recorder {
  std::string log;
  int made = 0;
  int fail = 0;  // the creation answers null
  double objects[8] = {};
};

void* Create(const double* key, void* context) {
  Recorder* r = static_cast<Recorder*>(context);
  r->log += "create " + std::to_string(key[0]).substr(0, 6) + ";";
  if (r->fail) return nullptr;
  double* o = &r->objects[r->made++ % 8];
  *o = key[0];
  return o;
}

int Evaluate(void* a, void*, void*, void*, void*, void* f, void* context) {
  Recorder* r = static_cast<Recorder*>(context);
  r->log += "evaluate;";
  return a == f ? 7 : 3;
}

void Release(void* object, void* context) {
  Recorder* r = static_cast<Recorder*>(context);
  r->log += "release " + std::to_string(*static_cast<double*>(object)).substr(0, 6) + ";";
}

class Hooks : public ThinWalled {
 protected:
  void TearDown() override {
    Set_DWQB_Extension_Table(nullptr);
    ThinWalled::TearDown();
  }
  Recorder rec;
  DWQBExtensionTable table = {Create, Evaluate, Release, &rec};

  void Calculate(uint32_t options) {
    Build_Test_I();
    DWQB_Model.options = options;
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_OK);
  }
};

TEST_F(Hooks, WithoutATableThereIsNoObjectAndNoEvaluation) {
  Calculate(DWQB_OPT_FULL_ANALYSIS);
  const double key[1] = {23.5};
  EXPECT_EQ(Get_DWQB_Extension_Table(), nullptr);
  EXPECT_EQ(Get_DWQB_Extension_Object(key), nullptr);
  EXPECT_EQ(DWQB_Model.extension.failed, 1);
  EXPECT_EQ(Get_DWQB_Current_Extension_Object(), nullptr);
  EXPECT_EQ(Call_DWQB_Extension(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Get_DWQB_Extension_Object(nullptr), nullptr);
}

TEST_F(Hooks, AnObjectIsKeptForItsKeyAndReleasedForAnother) {
  Calculate(DWQB_OPT_FULL_ANALYSIS);
  EXPECT_EQ(Set_DWQB_Extension_Table(&table), nullptr);
  EXPECT_EQ(Get_DWQB_Extension_Table(), &table);
  const double k1[1] = {23.5}, k2[1] = {23.500000001}, k3[1] = {23.6};
  void* first = Get_DWQB_Extension_Object(k1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Get_DWQB_Extension_Object(k2), first);  // within 1e-8
  EXPECT_EQ(Get_DWQB_Current_Extension_Object(), first);
  void* second = Get_DWQB_Extension_Object(k3);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(rec.log, "create 23.500;release 23.500;create 23.600;");
  int x = 0;
  EXPECT_EQ(Call_DWQB_Extension(&x, nullptr, nullptr, nullptr, nullptr, &x), 7);

  // Emptying the model releases the object; the key stays, and the table
  // survives a reset.
  rec.log.clear();
  Reset_DWQB();
  EXPECT_EQ(rec.log, "release 23.600;");
  EXPECT_EQ(Get_DWQB_Current_Extension_Object(), nullptr);
  EXPECT_EQ(Get_DWQB_Extension_Table(), &table);
}

TEST_F(Hooks, AFailedCreationIsNotRetriedForTheSameKey) {
  Calculate(DWQB_OPT_FULL_ANALYSIS);
  Set_DWQB_Extension_Table(&table);
  rec.fail = 1;
  const double k1[1] = {10.0}, k2[1] = {11.0};
  EXPECT_EQ(Get_DWQB_Extension_Object(k1), nullptr);
  EXPECT_EQ(Get_DWQB_Extension_Object(k1), nullptr);
  EXPECT_EQ(rec.log, "create 10.000;");
  rec.fail = 0;
  EXPECT_EQ(Get_DWQB_Extension_Object(k1), nullptr);  // still the failed key
  EXPECT_NE(Get_DWQB_Extension_Object(k2), nullptr);  // another key tries again
  EXPECT_EQ(rec.log, "create 10.000;create 11.000;");
}

TEST_F(Hooks, TheLineModelAsksNoTable) {
  Calculate(0);
  Set_DWQB_Extension_Table(&table);
  const double key[1] = {23.5};
  EXPECT_EQ(Get_DWQB_Extension_Object(key), nullptr);
  EXPECT_EQ(rec.log, "");
  // The switch alone turns the full analysis on.
  DWQB_Model.full_analysis_switch = 1;
  EXPECT_NE(Get_DWQB_Extension_Object(key), nullptr);
  DWQB_Model.full_analysis_switch = 0;
}

struct Segment {
  double y1, z1, y2, z2, xi1, xi2;
};

int Collect(double y1, double z1, double y2, double z2, double xi1, double xi2, void* user) {
  auto* v = static_cast<std::vector<Segment>*>(user);
  v->push_back({y1, z1, y2, z2, xi1, xi2});
  return v->size() < 3 ? 1 : 0;  // the third ends the walk
}

TEST_F(Hooks, ACentreLineIsWalkedInSegments) {
  DWQBLine* line = Add_Test_Line(0.0, 0.0, 10.0, 0.0, 1.0, 1.0);
  std::vector<Segment> s;
  EXPECT_EQ(Walk_DWQB_Line_Segments(&line->geometry, 2, Collect, &s), 1);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].y1, 0.0);
  EXPECT_NEAR(s[0].y2, 5.0, 1e-12);
  EXPECT_EQ(s[0].xi1, -1.0);
  EXPECT_EQ(s[0].xi2, 0.0);
  EXPECT_EQ(s[1].y2, 10.0);
  EXPECT_EQ(s[1].xi2, 1.0);
  s.clear();
  EXPECT_EQ(Walk_DWQB_Line_Segments(&line->geometry, 4, Collect, &s), 0);  // stopped at the third
  EXPECT_EQ(s.size(), 3u);
  s.clear();
  EXPECT_EQ(Walk_DWQB_Line_Segments(&line->geometry, -1, Collect, &s), 1);  // straight: one
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(Walk_DWQB_Line_Segments(nullptr, 2, Collect, &s), 0);
  EXPECT_EQ(Walk_DWQB_Line_Segments(&line->geometry, 2, nullptr, &s), 0);
}

TEST_F(Hooks, LineQueriesGiveChainCodesAndTypes) {
  // A plate alone is one chain of one entry begun at a free end: position
  // 1 + 1000 (begun at a free end) + 2000 (its last entry).
  Add_Test_Line(0.0, 0.0, 10.0, 0.0, 1.0, 1.0);
  DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS;
  ASSERT_EQ(Calc_DWQB_Model(), DWQB_OK);
  int direction = 5;
  int code = Get_DWQB_Line_Chain_Code(1, &direction);
  EXPECT_EQ(code * direction, 3001);
  EXPECT_EQ(Get_DWQB_Line_Chain_Code(9, &direction), 0);
  EXPECT_EQ(direction, 0);

  Reset_DWQB();
  Build_Test_Plate_With_Bare_Line();
  EXPECT_EQ(Get_DWQB_Line_Type(Find_DWQB_Line(1)), 0);
  EXPECT_EQ(Get_DWQB_Line_Type(Find_DWQB_Line(2)), 1);
  EXPECT_EQ(Get_DWQB_Line_Type(nullptr), 0);
}

}  // namespace

}  // namespace dwqb_hooks_test
