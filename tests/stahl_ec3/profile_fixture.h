// Profiles for the tests of the profile record and the width-to-thickness
// checks: the annex environment with a fresh section library start-up, steel
// grades by name, and sections whose values are worked out by hand in the
// comments.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "annexenv.h"
#include "stahl_ec3/profil.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profildb.h"

// Rows of the grade table the tests take: f_y up to 40 mm 235, 355, 420
// ("S420 N/NL") and 460 N/mm² ("S460 N/NL").
enum { GRADE_S235 = 0, GRADE_S355 = 2, GRADE_S420 = 6, GRADE_S460 = 7 };

class ProfileEnvironment : public AnnexEnvironment {
 protected:
  void SetUp() override {
    AnnexEnvironment::SetUp();
    Reset_Section_Database_State();
    Reset_Profile_Library_State();
    saved_full_ = DWQB_Model.full_analysis_switch;
    saved_plate_ = DWQB_Model.plate_stiffness_switch;
  }
  void TearDown() override {
    DWQB_Model.full_analysis_switch = saved_full_;
    DWQB_Model.plate_stiffness_switch = saved_plate_;
    Reset_Profile_Library_State();
    Reset_Section_Database_State();
    AnnexEnvironment::TearDown();
  }

  // A steel of the grade table for plates up to 40 mm.
  static MaterialRecord Steel(int grade) {
    MaterialRecord m;
    Init_Material_Record(&m);
    m.grade = grade;
    Update_Material_Record(&m, 10, nullptr, 0, nullptr);
    return m;
  }

  // A parametric profile of the type, of the grade table's steel.
  static ProfileRecord Parametric(int type, int grade = GRADE_S235) {
    ProfileRecord p;
    Init_Profile(&p);
    p.type = type;
    p.material = Steel(grade);
    return p;
  }

  // Rolled I 300 × 150 × 10 × 15, r 15 (no toe radius).
  //   A   = 2·150·15 + 270·10 + 4·(1 − π/4)·15² = 4500 + 2700 + 193.1 = 7393.1
  //   z_s = 150, y_s = -75 (doubly symmetric)
  //   d_w = 300 − 2·(15 + 15) = 240, c_f = c_fu = (150 − 10)/2 − 15 = 55
  //   I_y ≈ 150·300³/12 − 140·270³/12 = 337.5e6 − 229.6e6 = 107.9e6 (roundings left out)
  //   I_z ≈ 2·15·150³/12 + 270·10³/12 = 8.4375e6 + 0.0225e6 = 8.46e6
  static ProfileRecord Rolled_I_300(int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_I, grade);
    p.rolled = 1;
    p.h = 300, p.t_w = 10, p.b_fo = p.b_fu = 150, p.t_fo = p.t_fu = 15, p.r = 15;
    p.A = 7393.1, p.z_s = 150, p.y_s = -75;
    p.d_w = 240, p.c_f = p.c_fu = 55;
    p.I_y = 107.9e6, p.I_z = 8.46e6, p.I_yz = 0;
    return p;
  }

  // IPE 140: 140 × 73 × 4.7 × 6.9, r 7 (values not yet computed).
  static ProfileRecord Ipe_140() {
    ProfileRecord p = Parametric(PROFILE_I);
    p.rolled = 1;
    p.h = 140, p.b_fo = p.b_fu = 73, p.t_w = 4.7, p.t_fo = p.t_fu = 6.9, p.r = 7;
    return p;
  }

  // The profile with its section values computed.
  static ProfileRecord Computed(ProfileRecord p) {
    EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, nullptr), 0);
    return p;
  }

  // A section of the catalogue by its name, of the grade table's steel,
  // with the section manager's database in the program folder.
  ProfileRecord Catalogue(const char* name, int grade) {
    Write_File_Bytes(exec.File("Raridav"), "");
    ProfileRecord p;
    Init_Profile(&p);
    p.material = Steel(grade);
    EXPECT_EQ(Reload_Library_Profile(&p, name), 0) << name;
    return p;
  }

  // An I of equal flanges b × t_f, h deep with a web t_w, its section
  // values computed: welded with welds a, or rolled with roots r.
  static ProfileRecord Welded_I(double h, double t_w, double b, double t_f, double a, int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_I, grade);
    p.h = h, p.t_w = t_w, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = t_f, p.a_o = p.a_u = a;
    return Computed(p);
  }
  static ProfileRecord Rolled_I(double h, double t_w, double b, double t_f, double r, int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_I, grade);
    p.rolled = 1, p.h = h, p.t_w = t_w, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = t_f, p.r = r;
    return Computed(p);
  }

  // CHS 88.9 × 5: A = π/4·(88.9² − 78.9²) = π/4·1678 = 1317.898 mm²,
  //   I = π/64·(88.9⁴ − 78.9⁴) = 1 163 739 mm⁴.
  static ProfileRecord Tube_88_9(int grade = GRADE_S235) {
    ProfileRecord p = Parametric(PROFILE_CHS, grade);
    p.rolled = 1;
    p.h = 88.9, p.t_w = 5;
    p.A = M_PI / 4 * (88.9 * 88.9 - 78.9 * 78.9);
    p.I_y = p.I_z = M_PI / 64 * (std::pow(88.9, 4) - std::pow(78.9, 4));
    p.d_w = 78.9, p.z_s = 44.45, p.y_s = -44.45;
    return p;
  }

  // The print-list bytes of what print wrote, its paragraph closed.
  template <class F>
  static std::string Printed(F print) {
    Restart_OLI_Para_Writer();
    MemFile out;
    print(out.get());
    End_OLI_Text(out.get());
    Restart_OLI_Para_Writer();
    return out.Text();
  }

 private:
  int saved_full_ = 0, saved_plate_ = 0;
};

// The print-list bytes of text, a run of whole lines at indent 0.
inline std::string Lines_Of(const std::string& text) {
  std::vector<std::pair<double, std::string>> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines.push_back({0.0, text.substr(start, stop - start)});
    start = stop;
  }
  return Paragraph_Of(lines);
}

// The print-list font's multiplication dot, a raised full stop.
inline const std::string kDot = "\xCE/.\xCEr";
// The markers as the print list carries them.
inline const std::string kRedOn = "\xCE{C 1 230 0 0}";
inline const std::string kColourOff = "\xCE{C 768}";
inline const std::string kOk = "\xCE{C 1 40 140 255}\xCEHok" + kColourOff;
inline const std::string kNotOk = kRedOn + "\xCEHnicht ok !!" + kColourOff;
inline const std::string kFailed = kRedOn + "\xCEH!!" + kColourOff;
inline const std::string kRedGreater = " " + kRedOn + "\xCEH>\xCEr" + kColourOff + " ";
