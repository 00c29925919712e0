// Material print lines: a grade with its label, the characteristic values
// on request, user values, aluminium alloys, and the steel print of the
// joint's common material.
#include <gtest/gtest.h>

#include <string>

#include "annexenv.h"
#include "stahl_ec3/ec3param_print.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace print_test {

namespace {

class MaterialLines : public AnnexEnvironment {
 protected:
  void SetUp() override {
    AnnexEnvironment::SetUp();
    Activate_NAD_by_Name("EC-Standardparameter");
    Init_Material_Record(&m);
    m.grade = 2;
    std::snprintf(m.label, sizeof m.label, "ABCD");
    Update_Material_Record(&m, 10, nullptr, 0, nullptr);  // pads the label
  }
  std::string Printed(void (*print)(const MaterialRecord*, OLIFile*, int, int, const char*), int flags,
                      int withParams, const char* suffix) {
    Restart_OLI_Para_Writer();
    MemFile out;
    print(&m, out.get(), flags, withParams, suffix);
    End_OLI_Text(out.get());
    return out.Text();
  }
  MaterialRecord m;
};

const std::string kSquared = "N/mm\xFD";

}  // namespace

TEST_F(MaterialLines, GradeWithItsLabelOnOneLine) {
  EXPECT_EQ(Printed(Print_Material_Parameters, 6, 0, ""), Paragraph_Of({{0, "Stahlg\x81te S355  (ABCD)\n"}}));
  EXPECT_EQ(Printed(Print_Material_Record, 6, 0, ""), Paragraph_Of({{0, "Stahlg\x81te S355  (ABCD)\n"}}));
  std::snprintf(m.label, sizeof m.label, "X");  // one character is no label
  EXPECT_EQ(Printed(Print_Material_Parameters, 0, 0, ""), Paragraph_Of({{0, "Stahlg\x81te S355\n"}}));
}

TEST_F(MaterialLines, GradeWithItsValuesIndented) {
  EXPECT_EQ(Printed(Print_Material_Parameters, 0x86, 1, "1"),
            Paragraph_Of({{0, "Stahlg\x81te S355  (ABCD), Rechenparameter:\n"},
                          {0.3, "char. Streckgrenze f\xCE\\y1\xCEr = 355.0 " + kSquared + "\n"},
                          {0.3, "char. Zugfestigkeit f\xCE\\u1\xCEr = 490.0 " + kSquared + "\n"},
                          {0.3, "Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\w1\xCEr = 0.90\n"},
                          {0.3, "Elastizit\x84tsmodul E\xCE\\" "1\xCEr = 210000.0 " + kSquared + "\n"},
                          {0.3, "Temperaturausdehnungskoeffizient \xBA\xCE\\T1\xCEr = 1.20\xCE/.\xCEr" "10\xCE/-5\xCEr 1/K\n"}}));
  EXPECT_EQ(Get_OLI_Para_Indent(), 0.0);  // lowered again
}

TEST_F(MaterialLines, UserValuesAlwaysShowTheirValues) {
  m.userDefined = 1;
  const std::string values = "char. Streckgrenze f\xCE\\y\xCEr = 355.0 " + kSquared + "\n";
  const std::string tensile = "char. Zugfestigkeit f\xCE\\u\xCEr = 490.0 " + kSquared + "\n";
  EXPECT_EQ(Printed(Print_Material_Parameters, 0, 0, ""),
            Paragraph_Of({{0, "ABCD, Stahlparameter:\n"}, {0.3, values}, {0.3, tensile}}));
  std::snprintf(m.label, sizeof m.label, " ");
  EXPECT_EQ(Printed(Print_Material_Parameters, 0, 0, ""),
            Paragraph_Of({{0, "Stahlparameter:\n"}, {0.3, values}, {0.3, tensile}}));
  // The steel print writes the label and ", " in one piece, without alphaT.
  EXPECT_EQ(Printed(Print_Steel_Parameters, 0x80, 0, ""),
            Paragraph_Of({{0, ", Stahlparameter:\n"}, {0.3, values}, {0.3, tensile}}));
}

TEST_F(MaterialLines, AluminiumAlloyWithItsBucklingClass) {
  m.kind = 2;
  m.grade = 86;  // 6082 T6 > 20: f0 260, fu 310, class A
  Update_Material_Record(&m, 30, nullptr, 0, nullptr);
  EXPECT_EQ(Printed(Print_Material_Parameters, 4, 1, "p"),
            Paragraph_Of({{0, "Legierung 6082, T6, t > 20 mm  (ABCD), Rechenparameter:\n"},
                          {0.3, "char. Wert der 0,2%-Dehngrenze f\xCE\\o\xCEr = 260.0 " + kSquared + "\n"},
                          {0.3, "char. Zugfestigkeit f\xCE\\up\xCEr = 310.0 " + kSquared + "\n"},
                          {0.3, "Elastizit\x84tsmodul E\xCE\\p\xCEr = 70000.0 " + kSquared + "\n"},
                          {0.3, "Beulklasse A\n"}}));
  EXPECT_EQ(Printed(Print_Steel_Parameters, 0, 0, ""),
            Paragraph_Of({{0, "Legierung 6082, T6, t > 20 mm  (ABCD)\n"}}));
}

TEST_F(MaterialLines, OtherKindsPrintOnlyAsSteel) {
  m.kind = 3;
  EXPECT_EQ(Printed(Print_Material_Parameters, 0, 1, ""), "");
  EXPECT_EQ(Printed(Print_Steel_Parameters, 0, 0, ""), Paragraph_Of({{0, "Stahlg\x81te S355  (ABCD)\n"}}));
}

TEST_F(MaterialLines, EscapeByteInTheLabelIsNotPrinted) {
  std::snprintf(m.label, sizeof m.label, "A\xCE" "B");
  EXPECT_EQ(Printed(Print_Material_Parameters, 0, 0, ""), Paragraph_Of({{0, "Stahlg\x81te S355  (AB)\n"}}));
}

}  // namespace print_test
