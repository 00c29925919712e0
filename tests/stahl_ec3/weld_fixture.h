// Weld connections for the tests of the weld checks: plates of the grade
// table's steels, a factor record with γM2 = 1.25 that the fixture owns,
// and the print-list bytes the weld lines are made of.
#pragma once

#include <string>

#include "nad/nad_active.h"
#include "profile_fixture.h"
#include "stahl_ec3/ec3param_factors.h"
#include "stahl_ec3/weld_connection.h"

// Grade-table rows beside those of the profile fixture.
enum {
  GRADE_S355_H = 17,  // S355 H: f_y 355, f_u 510 N/mm², β_w 0.9
};
// S235: f_y 235, f_u 360 N/mm², β_w 0.8 (up to 80 mm);
// S460 (GRADE_S460): f_y 460, f_u 540 N/mm², β_w 1.0;
// S355: f_u 490 up to 40 mm, 470 above, β_w 0.9.

class WeldEnvironment : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Init_Safety_Factor_Record(&factors);
    factors.gM2 = 1.25;
    advice = EC3AdviceRecord{};
  }

  // A plate of the grade whose strengths are those of its thickness.
  static PlateRecord Plate(int grade, double t) {
    PlateRecord p;
    Init_Plate_Record(&p);
    p.t = t;
    p.material.grade = grade;
    Update_Material_Record(&p.material, t, nullptr, 0, nullptr);
    return p;
  }

  // A fillet weld of throat a over the full length l_w between two plates,
  // checked with the fixture's factors.
  WeldConnectionRecord Connection(double a, double length, const PlateRecord& p1, const PlateRecord& p2) {
    WeldConnectionRecord c{};  // results 0 as the driver leaves them
    Init_Weld_Connection_Record(&c);
    c.weld.throat = a;
    c.weld.length = length;
    c.weld.fullLength = 1;
    c.plate1 = p1;
    c.plate2 = p2;
    c.factors = &factors;
    return c;
  }
  WeldConnectionRecord Connection(double a, double length = 0.0) {
    return Connection(a, length, Plate(GRADE_S235, 10), Plate(GRADE_S235, 10));
  }

  static void Set_German_Rules(int on) { Get_NAD_EC3_Block()->naVariant = on; }

  SafetyFactorRecord factors;
  EC3AdviceRecord advice{};  // where the checks make the EC 3-1-8 advice pending
};

// Building blocks of the print-list lines.
inline std::string Sub(const std::string& s) { return "\xCE\\" + s + "\xCEr"; }
inline const std::string kBold = "\xCE" "H";
inline const std::string kSigma = "\xCC", kTau = "\xD6", kArrow = "\x88", kLE = "\xF3", kGE = "\xF2";
inline const std::string kSquared = "\xFD", kRoot = "\xCE/1/2\xCEr", kBeta = "\xBB", kGamma = "\xC0";
inline const std::string kDelta = "\xA3", kPi = "\xC9", kAngle = "\xDA", kDegree = "\xF8";
inline const std::string kPurple = "\xCE{C 1 165 75 165}";
inline const std::string kAdvice = kPurple + "\xCEH!!" + kColourOff;
inline const std::string kEc3 = kPurple + "EC 3-Bedingung !!" + kColourOff;
// "%s  ⇒  U = %.3lf  %s  1  %s" of the weld verdicts, U without subscript.
inline std::string U_Tail(const std::string& U, const std::string& sign, const std::string& marker) {
  return "  " + kArrow + "  U" + Sub("") + " = " + U + "  " + sign + "  1  " + marker + "\n";
}
