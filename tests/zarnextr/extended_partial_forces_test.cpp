// The extended partial-internal-forces method: without a registered
// extension it never applies and every run fails; with one, the request it
// receives, the line results it leaves and their account.
#include <cstring>
#include <string>

#include "dwqb_fixture.h"
#include "testutil.h"
#include "zarnextr/checkrec.h"
#include "zarnextr/dwqb_hooks.h"
#include "zarnextr/tsv_ex.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace extended_partial_forces_test {

namespace {

// What Evaluate copies out of its arguments, for the test to read back after Run_TSV_Ex: the
// configuration, eight forces and two material values. Evaluate's memcpy calls copy exactly sizeof
// these arrays.
struct Request {
  TSVExConfig config;
  double forces[8];
  double material[2];
};

// Every call writes key[0] into the same static double and returns its address, so all created
// objects share one address.
void* Create(const double* key, void* context) {
  static double object;
  object = key[0];
  (void)context;
  return &object;
}

// An evaluation that keeps its request and answers a load factor of 2.5
// with two lines: a plate and a weld line.
int Evaluate(void* a, void* b, void* c, void* d, void* e, void*, void* context) {
  // The last argument is the table's fourth entry, here the fixture's request, which this cast
  // relies on.
  Request* r = static_cast<Request*>(context);
  r->config = *static_cast<TSVExConfig*>(a);
  std::memcpy(r->forces, b, sizeof r->forces);
  std::memcpy(r->material, c, sizeof r->material);
  TSVExResult* result = static_cast<TSVExResult*>(d);
  // OR keeps any bits the caller already set. The test expects TSV_EX_EVALUATED as well, which
  // this code never sets.
  result->status |= TSV_EX_VALID;
  result->f_pl = 2.5;
  result->U_pl = 0.4;
  // The account prints this value divided by 100: 1234 shows as My = 12.34.
  result->My = 1234.0;
  result->Vz = 5.0;
  TSVExLineResults** slot = static_cast<TSVExLineResults**>(e);
  // The slot is null when the caller asks for no line results, and then no list is built.
  if (slot) {
    // The existing list in *slot (null in the test) is grown to hold two items, and the result is
    // stored back through the slot.
    TSVExLineResults* lines = Ensure_TSV_Ex_Line_Results(*slot, 2);
    lines->count = 2;
    lines->items[0] = TSVExLineResult{};
    lines->items[0].line = 3, lines->items[0].sub_index = -1;
    lines->items[0].N = -12.5, lines->items[0].My = 250, lines->items[0].Vz = 2.5;
    lines->items[0].U_sigma = 0.3, lines->items[0].U_tau = 0.1, lines->items[0].U = 0.35;
    lines->items[1] = TSVExLineResult{};
    lines->items[1].line = 7, lines->items[1].kind = 1, lines->items[1].sub_index = 1;
    lines->items[1].T = 150, lines->items[1].U = 0.2;
    *slot = lines;
  }
  // Run_TSV_Ex passes this success value on: the test expects 1 from it.
  return 1;
}

// Nothing to release, because Create hands out a static.
void Release(void*, void*) {}

class ExtendedPartialForces : public ThinWalled {
 protected:
  void SetUp() override {
    ThinWalled::SetUp();
    Build_Test_I();
    DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS;
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_OK);
    // Cleared after the model is calculated, so method_word starts at 0 and only Init can set it.
    std::memset(&records, 0, sizeof records);
    records.shape.shape_kind = CHECK_SHAPE_I;
  }
  void TearDown() override {
    // Unregisters the table so later tests run without an extension.
    Set_DWQB_Extension_Table(nullptr);
    ThinWalled::TearDown();
  }
  SectionCheckRecords records;
  Request request = {};
  DWQBExtensionTable table = {Create, Evaluate, Release, &request};
};

}  // namespace

TEST_F(ExtendedPartialForces, WithoutAnExtensionTheMethodNeverApplies) {
  EXPECT_EQ(Test_TSV_Ex_Applicable(&records.shape, 0, &records.name), 0);
  EXPECT_EQ(Init_TSV_Ex_Method(nullptr, &records.shape, &records.data, &records.name),
            TSV_EX_NOT_APPLICABLE);
  EXPECT_EQ(records.data.method_word, 0);
  const double forces[8] = {0, 0, 10, 0, 100, 0, 0, 0}, material[2] = {23.5, 23.5};
  TSVExResult r;
  // Preset to 5 so the test can see that a failing run still writes -1 and status 0.
  r.U_pl = 5;
  EXPECT_EQ(Run_TSV_Ex(forces, material, nullptr, &r, nullptr), 0);
  EXPECT_EQ(r.U_pl, -1.0);
  EXPECT_EQ(r.status, 0);
  // A null result pointer is accepted and still gives 0.
  EXPECT_EQ(Run_TSV_Ex(forces, material, nullptr, nullptr, nullptr), 0);
}

// The test I (flanges 10 × 1 at z ±10, web 0.5) has I_T ≈ (2·10·1³ +
// 20·0.5³)/3 = 7.5 cm⁴ and I_ω ≈ (10³/12)·20²/2 = 16 667 cm⁶: 7.5·100²/
// 2400000 = 0.031 < I_ω, so the core keeps warping (option bit 0x1 clear).
TEST_F(ExtendedPartialForces, AnExtensionReceivesTheRequestAndLeavesItsLines) {
  Set_DWQB_Extension_Table(&table);
  EXPECT_EQ(Test_TSV_Ex_Applicable(&records.shape, 0, &records.name), 1);
  // A copy with only the shape kind changed shows that a flat shape is refused even with a table
  // registered.
  SectionCheckRecords flat = records;
  flat.shape.shape_kind = CHECK_SHAPE_FLAT;
  EXPECT_EQ(Test_TSV_Ex_Applicable(&flat.shape, 0, &flat.name), 0);
  // Option word 0x123456 and scale 100. Init turns the word into 0x1023456: bit 0x100000 is
  // cleared and 0x1000000 is set.
  const TSVExConfig given = {0x123456, 0, 0, 0, 0, 0, 0, 100, 0};
  EXPECT_EQ(Init_TSV_Ex_Method(&given, &records.shape, &records.data, &records.name),
            TSV_EX_PREPARED);
  EXPECT_EQ(records.data.method_word, 0x1023456);
  EXPECT_EQ(records.data.method_block[0], 1.0f);
  EXPECT_EQ(records.data.method_block[1], 1.0f);

  // The last force and the second material value differ from the others, so the checks below show
  // they reach the extension unchanged.
  const double forces[8] = {-20, 0, 10, 0, 100, 0, 0, 40}, material[2] = {23.5, 21.4};
  TSVExResult r;
  TSVExLineResults* lines = nullptr;
  ASSERT_EQ(Run_TSV_Ex(forces, material, nullptr, &r, &lines), 1);
  EXPECT_EQ(r.status, TSV_EX_EVALUATED | TSV_EX_VALID);
  EXPECT_EQ(request.forces[7], 40.0);
  EXPECT_EQ(request.material[1], 21.4);
  EXPECT_EQ(request.config.scale, 100.0);
  EXPECT_EQ(request.config.option & TSV_EX_NO_WARPING, 0);
  ASSERT_NE(lines, nullptr);
  int index = -1;
  EXPECT_EQ(Find_TSV_Ex_Line_Result(lines, 7, &index), &lines->items[1]);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Find_TSV_Ex_Line_Result(lines, 9, &index), nullptr);
  EXPECT_EQ(index, 2);

  MemFile out;
  Print_TSV_Ex_Results(out.get(), 0, "  ", forces, &r, lines);
  // The byte that opens and closes markup such as subscripts in the account text.
  const std::string e = "\xCE";
  EXPECT_EQ(out.Text(),
            "  Schnittgr\x94\xE1" "en bzgl. yz-Richtung in kN, m:  My = 12.34,  Mz = 0.00,  "
            "Vy = 0.00,  Vz = 5.00\n"
            "  Teilschnittgr\x94\xE1" "en der Linien des Querschnitts in kN, m:\n"
            "    3:   N = -12.50,  My = 2.50,  Mz = 0.00,  Vy = 0.00,  Vz = 2.50,  T = 0.00\n"
            "    7b:  Schweissnaht:  Vy = 0.00,  Vz = 0.00,  T = 1.50\n"
            "  Ausnutzungen der Linien des Querschnitts\n"
            "    3:   U" + e + "\\\xCC" + e + "r = 0.300,  U" + e + "\\\xD6" + e +
                "r = 0.100,  U = 0.350\n"
            "    7b:  Schweissnaht:  U" + e + "\\\xD6" + e + "r = U = 0.200\n"
            "  max. Lastfaktor (plast.): f" + e + "\\pl" + e + "r = 2.500\n"
            "  Ausnutzung:  U" + e + "\\pl" + e + "r = 0.400\n");
  // Frees the list that Ensure_TSV_Ex_Line_Results allocated inside Evaluate.
  Free_TSV_Ex_Line_Results(lines);
}

}  // namespace extended_partial_forces_test
