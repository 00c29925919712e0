// The main of every test program: before each test, every layer's state is
// put back to its start values, so that no test depends on what an earlier
// one left behind and the tests pass in any order (ctest runs them
// shuffled).
#include <gtest/gtest.h>

#include "app/appreset.h"
#include "host/hostreset.h"
#include "host/hostsheet.h"
#include "jovlib/supportreset.h"
#include "nad/parametersreset.h"
#include "stahl_ec3/hohlprofil/jointsreset.h"
#include "stahl_ec3/steelreset.h"
#include "widgets/widgetsreset.h"
#include "zarnextr/sectionsreset.h"

namespace {

// A program end inside a test, such as a sheet whose scripted events ran
// out, would end the whole test program with status 0 and so hide the
// tests after it; the test that led there fails instead.
void Fail_Program_End(int status) { ADD_FAILURE() << "the program would end here with status " << status; }

class LayerReset : public ::testing::EmptyTestEventListener {
  // Before the fixture is made, so that its SetUp builds on the start state.
  void OnTestStart(const ::testing::TestInfo&) override {
    Reset_App_Layer();  // highest first: a layer's reset may free what a lower one keeps
    Reset_Joints_Layer();
    Reset_Steel_Layer();
    Reset_Sections_Layer();
    Reset_Parameters_Layer();
    Reset_Widgets_Layer();
    Reset_Support_Layer();
    Reset_Host_Layer();
    Host_Set_Exit_Function(Fail_Program_End);  // a fixture may put its own
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new LayerReset);
  return RUN_ALL_TESTS();
}
