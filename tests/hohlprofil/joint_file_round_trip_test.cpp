// The component data file written and read back: the newest block of the
// default joint, a joint that reads back equal, every number written back
// to the same value, braces beyond the joint type's count, the gap derived
// at the bounds of the sizes, load combination names, the two example
// components, the save that never leaves a half-written file, values
// derived only after the member kinds are normalised, and a reader that
// moves in the file no more often for many combinations.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "joint_file_fixture.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/profil_file.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_file_round_trip_test {

using namespace joint_file;

namespace {

const std::string kZeroRow = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                             " 0.000000 0.000000 0.000000 0.000000\n";

}  // namespace

TEST_F(JointFile, TheDefaultJointWritesTheNewestBlock) {
  Set_Default_Joint_Data(&a);
  const JointGeometryRecord& g = a.geometry;
  std::string braces;
  for (int k = 0; k < 2; ++k)
    braces += Block(Write_Profile, &g.braces[k].profile) + " 0 40.000000 0 0.000000 0.000000\n" +
              Block(Write_Weld_Record, &g.braces[k].weld);
  EXPECT_EQ(Written(&a), " 9\n 0 1 1 0 0 1 2 0 0 1 1\n" + Block(Write_Safety_Factor_Record, &a.factors) +
                             Block(Write_Material_Record, &a.commonMaterial) + Block(Write_Weld_Record, &a.weld) +
                             " 0 0 2\n" + braces + " 0 0\n" + Block(Write_Profile, &g.chord) +
                             " 2 62.268281 0\n" + Block(Write_Plate_Record, &g.chordPlateData) +
                             Block(Write_Plate_Record, &g.sidePlateData) +
                             " 0 0 0 1 0 90.000000 1.000000 0 1 90.000000\n" +
                             Block(Write_Weld_Record, &g.chordWeld) + " 1\n 0\n 1\n " + std::string(40, '~') +
                             "\n" + kZeroRow + Block(Write_Print_Control, &a.print) + " 0 0 0 0\n");
  EXPECT_EQ(Write_Joint_Data(nullptr, &a), 1);
  MemFile out;
  EXPECT_EQ(Write_Joint_Data(out.get(), nullptr), 1);
}

// What the data check derives for the proof, the reader keeps as the file
// holds it, so that a file saved of the joint read holds what was read: a
// brace weld's opening angle of 80° (the check takes θ = 45°), a plate
// brace not rolled (a flat counts as rolled), an I-section chord marked
// hot-finished (read for hollow sections only), stiffener welds of 7 mm
// beside uniform welds of 8 mm, the designations of the parts beside a
// uniform grade, a DK joint's avoidEccentricity 0 (its gap is always
// derived, for e = 0: 86.862915 mm as the K example's), the welds of the
// braces and of a frame corner beside uniform welds (the check takes the
// common weld for them; a fillet weld's throughWelded 1 was written as the
// common weld's 0), and a frame corner's stiffening plate of width and
// length 0 (only its thickness is input; they were written as 112 and
// 294.842712, the sizes the plate covers, b0 + t = 100 + 12 and
// t + h0/sin(θ/2) = 12 + 200/sin 45° = 12 + 282.842712).
TEST_F(JointFile, WhatTheCheckDerivesForTheProofIsWrittenBackAsRead) {
  for (const char* name : {"k-joint-brace-welds-of-their-own", "t-joint-plate-brace-not-rolled",
                           "t-joint-i-chord-hot-finished", "t-joint-i-chord-stiffeners-uniform-welds",
                           "k-joint-uniform-grade-parts-labelled", "dk-joint-rhs",
                           "k-joint-uniform-welds-brace-welds-of-their-own",
                           "re-frame-corner-stiffening-plate-by-its-thickness"}) {
    SCOPED_TRACE(name);
    const std::string text = Read_File_Bytes(std::string(HP_FIXTURES_DIR "/data-files/") + name + ".INP");
    const std::string block = text.substr(0, text.find("\n\n\nACTIV_NADNAME") + 1);
    ASSERT_EQ(Read(text, &a), 0);
    EXPECT_EQ(Written(&a), block);
  }
}

// What the file keeps of its own the proof does not take: the proof of
// each file is the proof of the same file holding what the check derives.
// The K joint's brace welds of 4 mm (through-welded) and a 5 mm butt weld
// are proved as the common fillet weld of 6 mm, whose rotation throat
// says so for brace 1 of wall t1 = 5 mm at its heel, φ = θ = 45°, S355,
// βw = 0.9, γM2 = 1.25, γM0 = 1.0:
//   erf a = βw·(2 + cos φ)^½·fy/fu·γM2/γM0·t1
//         = 0.9·(2 + 0.70711)^½·355/490·1.25·5 = 1.34103·5 = 6.71 mm.
// The frame corner's weld of 4 mm is proved as the common one of 6 mm,
// its plate of 12 mm with the sizes it covers.
TEST_F(JointFile, TheProofTakesTheCommonWeldAndTheCornerPlateItCoversWhateverTheFileKeeps) {
  const std::string common = " 0 6.000000 0.000000 0.000000 0 0 ";
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> derived;
  } cases[] = {
      {"k-joint-uniform-welds-brace-welds-of-their-own",
       {{" 0 4.000000 0.000000 0.000000 1 0 ", common}, {" 2 5.000000 0.000000 0.000000 0 0 ", common}}},
      {"re-frame-corner-stiffening-plate-by-its-thickness",
       {{" 12.000000 0.000000 0.000000\n", " 12.000000 112.000000 294.842712\n"},
        {" 0 4.000000 0.000000 0.000000 1 0 ", common}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Read_File_Bytes(std::string(HP_FIXTURES_DIR "/data-files/") + c.name + ".INP");
    std::string derived = text;
    for (const auto& [own, as_checked] : c.derived) derived = Replaced(derived, own, as_checked);
    ASSERT_EQ(Read(text, &a), 0);
    ASSERT_EQ(Read(derived, &b), 0);
    const std::string proof = Proved(&a);
    EXPECT_EQ(proof, Proved(&b));
    if (c.name[0] == 'k')
      EXPECT_NE(proof.find("\n Strebe 1: a = 6.0 mm < erf a = 1.34103\xCE/.\xCErt\xCE\\1\xCEr = 6.71 mm an der Ferse"),
                std::string::npos);
    else
      EXPECT_NE(proof.find("\n Kehlnaht, Nahtdicke a = 6.0 mm\n"), std::string::npos);
  }
}

TEST_F(JointFile, AWrittenJointReadsBackEqual) {
  Set_Default_Joint_Data(&a);
  a.useCidect = 1, a.validityOnly = 1, a.validityEnforced = 1, a.view3D = 1;
  a.geometry.hiddenToeWelded = 0, a.geometry.userReduction = 1, a.geometry.reductionFactor = 0.8;
  a.geometry.chordDistortionPrevented = 1;
  Set_Print_Remark(&a.print, "zwei Worte");
  // The data check that every read ends with spreads the common grade and
  // weld; after it the joint is what a read gives back.
  ASSERT_EQ(Check_Joint_Input_Data(&a, nullptr, 0, 0), 0);
  const std::string text = Written(&a);
  ASSERT_EQ(Read(text, &b), 0);
  EXPECT_EQ(b.useCidect, 1);
  EXPECT_EQ(b.validityOnly, 1);
  EXPECT_EQ(b.validityEnforced, 1);
  EXPECT_EQ(b.view3D, 1);
  EXPECT_EQ(b.geometry.chordDistortionPrevented, 1);
  EXPECT_STREQ(b.print.remark, "zwei Worte");
  // Library names come back padded to their field; else the block is the same.
  const std::string again = Written(&b);
  EXPECT_EQ(std::regex_replace(again, std::regex("([^~ ])~+\n"), "$1\n"), text);
  JointRecord c{};
  ASSERT_EQ(Read(again, &c), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&b.geometry, &c.geometry));
  EXPECT_EQ(Written(&c), again);
  Free_Joint_Data(&c);
}

namespace {

// Every number of the data file that the record keeps, named, in file
// order (the reserved values are not kept).
using Numbers = std::vector<std::pair<std::string, double>>;

void Add_Material(Numbers& n, const std::string& at, const MaterialRecord& m) {
  const std::pair<const char*, double> fields[] = {
      {"grade", m.grade}, {"userDefined", m.userDefined}, {"betaW", m.betaW},       {"E", m.E},
      {"nu", m.nu},       {"G", m.G},                     {"alphaT", m.alphaT},     {"fy40", m.fy40},
      {"fu40", m.fu40},   {"fy80", m.fy80},               {"fu80", m.fu80},         {"fyOver80", m.fyOver80},
      {"fuOver80", m.fuOver80}, {"bucklingClass", m.bucklingClass}};
  for (const auto& [name, v] : fields) n.emplace_back(at + name, v);
}

void Add_Weld(Numbers& n, const std::string& at, const WeldRecord& w) {
  const std::pair<const char*, double> fields[] = {
      {"kind", w.kind},           {"throat", w.throat},         {"holeDiameter", w.holeDiameter},
      {"holeLength", w.holeLength}, {"throughWelded", w.throughWelded}, {"openingAngle", w.openingAngle},
      {"length", w.length},       {"fullLength", w.fullLength}, {"penetration", w.penetration}};
  for (const auto& [name, v] : fields) n.emplace_back(at + name, v);
}

void Add_Profile(Numbers& n, const std::string& at, const ProfileRecord& p) {
  const std::pair<const char*, double> fields[] = {
      {"source", p.source}, {"type", p.type}, {"h", p.h},       {"t_w", p.t_w}, {"b_fo", p.b_fo},
      {"t_fo", p.t_fo},     {"b_fu", p.b_fu}, {"t_fu", p.t_fu}, {"rolled", p.rolled}, {"r", p.r},
      {"a_o", p.a_o},       {"a_u", p.a_u}};
  for (const auto& [name, v] : fields) n.emplace_back(at + name, v);
  Add_Material(n, at + "material.", p.material);
  const std::pair<const char*, double> later[] = {
      {"r2", p.r2},         {"available", p.library_available}, {"overhang_o", p.overhang_o},
      {"overhang_u", p.overhang_u}, {"through_welded_o", p.through_welded_o},
      {"through_welded_u", p.through_welded_u}, {"hot_finished", p.hot_finished}};
  for (const auto& [name, v] : later) n.emplace_back(at + name, v);
}

void Add_Plate(Numbers& n, const std::string& at, const PlateRecord& p) {
  for (const auto& [name, v] : {std::pair{"t", p.t}, std::pair{"b", p.b}, std::pair{"l", p.l}}) n.emplace_back(at + name, v);
  Add_Material(n, at + "material.", p.material);
}

Numbers Numbers_Of(const JointRecord& r) {
  Numbers n;
  const std::pair<const char*, double> options[] = {
      {"uniformGrade", r.uniformGrade},   {"checkJoint", r.checkJoint},         {"validityNotChecked", r.validityNotChecked},
      {"noEccentricityMoment", r.noEccentricityMoment}, {"checkSections", r.checkSections},
      {"sectionMethod", r.sectionMethod}, {"checkWelds", r.checkWelds},         {"weldMethod", r.weldMethod},
      {"checkWeldThickness", r.checkWeldThickness},     {"uniformWelds", r.uniformWelds}};
  for (const auto& [name, v] : options) n.emplace_back(name, v);
  const SafetyFactorRecord& f = r.factors;
  const std::pair<const char*, double> factors[] = {
      {"fromCode", f.fromCode}, {"gM0", f.gM0}, {"gM1", f.gM1},       {"gM2", f.gM2},       {"gM3", f.gM3},
      {"gM4", f.gM4},           {"gM5", f.gM5}, {"gM6ser", f.gM6ser}, {"gM7", f.gM7},       {"gM3ser", f.gM3ser},
      {"gMser", f.gMser},       {"gMfi", f.gMfi}};
  for (const auto& [name, v] : factors) n.emplace_back(name, v);
  Add_Material(n, "commonMaterial.", r.commonMaterial);
  Add_Weld(n, "weld.", r.weld);
  const JointGeometryRecord& g = r.geometry;
  for (const auto& [name, v] : {std::pair{"braceKind", g.braceKind}, std::pair{"plateOrientation", g.plateOrientation},
                                std::pair{"braceCount", g.braceCount}})
    n.emplace_back(name, v);
  for (int k = 0; k < Get_Braces_In_Use(&g); ++k) {
    const MemberRecord& b = g.braces[k];
    const std::string at = "brace" + std::to_string(k + 1) + ".";
    Add_Profile(n, at, b.profile);
    const std::pair<const char*, double> line[] = {{"turned", b.turned},
                                                   {"angle", b.angle},
                                                   {"stiffeners", b.stiffeners},
                                                   {"stiffenerThickness", b.stiffenerThickness},
                                                   {"stiffenerWeld", b.stiffenerWeld}};
    for (const auto& [name, v] : line) n.emplace_back(at + name, v);
    Add_Weld(n, at + "weld.", b.weld);
  }
  n.emplace_back("chordKind", g.chordKind);
  n.emplace_back("chordTurned", g.chordTurned);
  Add_Profile(n, "chord.", g.chord);
  const std::pair<const char*, double> type[] = {{"jointType", g.jointType}, {"gap", g.gap},
                                                 {"overlappedBrace", g.overlappedBrace}};
  for (const auto& [name, v] : type) n.emplace_back(name, v);
  Add_Plate(n, "chordPlateData.", g.chordPlateData);
  Add_Plate(n, "sidePlateData.", g.sidePlateData);
  const std::pair<const char*, double> geometry[] = {
      {"chordPlate", g.chordPlate},           {"sidePlates", g.sidePlates},
      {"chordDistortionPrevented", g.chordDistortionPrevented}, {"avoidEccentricity", g.avoidEccentricity},
      {"spatial", g.spatial},                 {"spatialAngle", g.spatialAngle},
      {"reductionFactor", g.reductionFactor}, {"userReduction", g.userReduction},
      {"hiddenToeWelded", g.hiddenToeWelded}, {"chordAngle", g.chordAngle}};
  for (const auto& [name, v] : geometry) n.emplace_back(name, v);
  Add_Weld(n, "chordWeld.", g.chordWeld);
  n.emplace_back("loadUnit", r.loadUnit);
  n.emplace_back("loadCount", r.loadCount);
  for (int i = 0; i < r.loadCount; ++i) {
    const LoadCaseRow& l = r.loads[i];
    const std::pair<const char*, double> row[] = {
        {"N0,l", l.N0l}, {"M0,l", l.M0l}, {"V0,l", l.V0l}, {"N0,r", l.N0r},   {"M0,r", l.M0r},   {"V0,r", l.V0r},
        {"N1", l.N1},    {"N2", l.N2},    {"N3", l.N3},    {"Mip,1", l.Mip1}, {"Vip,1", l.Vip1}, {"Mop,1", l.Mop1},
        {"Vop,1", l.Vop1}};
    for (const auto& [name, v] : row) n.emplace_back("row" + std::to_string(i + 1) + "." + name, v);
  }
  const PrintControlRecord& p = r.print;
  const std::pair<const char*, double> print[] = {
      {"graphic", p.graphic},       {"additionalInfo", p.additionalInfo}, {"partialFactors", p.partialFactors},
      {"inputParameters", p.inputParameters}, {"resultMode", p.resultMode}, {"scale", p.scale},
      {"annexParameters", p.annexParameters}, {"rules", p.rules},       {"designValues", p.designValues},
      {"intermediateResults", p.intermediateResults}, {"sketches", p.sketches},
      {"detailedCase", p.detailedCase}, {"noNumbering", p.noNumbering}, {"photorealistic", p.photorealistic},
      {"tolerance", p.tolerance}};
  for (const auto& [name, v] : print) n.emplace_back(name, v);
  const std::pair<const char*, double> late[] = {{"view3D", r.view3D}, {"validityOnly", r.validityOnly},
                                                 {"validityEnforced", r.validityEnforced}, {"useCidect", r.useCidect}};
  for (const auto& [name, v] : late) n.emplace_back(name, v);
  return n;
}

// The text with a digit appended to every number that has decimals: each
// is then one that the file's six decimals cannot keep.
std::string With_Seventh_Decimal(const std::string& text, char digit) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    const bool in_number = std::isdigit(static_cast<unsigned char>(text[i]));
    const bool ends = i + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!in_number || !ends) continue;
    size_t start = i;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.')) --start;
    if (text.substr(start, i + 1 - start).find('.') != std::string::npos) out += digit;
  }
  return out;
}

}  // namespace

// What the reader takes, the writer writes back to the same value: every
// number of the file is taken as its six decimals keep it, so that a
// joint read, written and read again is the same record to the last bit,
// and written again the same bytes.  The numbers here have a seventh
// decimal, 4, which six decimals round off; a brace angle of 1e-9° is
// written as 0.000000 and is read as that 0 (which the data check then
// refuses, in the file read first and in the one saved alike): taken as
// 1e-9, the proof raised it to 15° and took the weld's opening angle from
// it, the file saved of it read 0 and an opening angle of 90°.
TEST_F(JointFile, EveryNumberReadIsWrittenBackToTheSameValue) {
  const std::string khpt = Example("KHPT_01.INP"), rhsk = Example("RHSK_01.INP");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"T joint, seventh decimals", With_Seventh_Decimal(khpt, '4')},
      {"K joint, seventh decimals", With_Seventh_Decimal(rhsk, '4')},
      {"brace angle 1e-9", Replaced(khpt, " 0 90.000000 0 0.000000 5.000000", " 0 1e-9 0 0.000000 5.000000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.text, khpt);
    ASSERT_EQ(Read(c.text, &a), 0);
    const std::string written = Written(&a);
    ASSERT_EQ(Read(written, &b), 0);
    const Numbers first = Numbers_Of(a), again = Numbers_Of(b);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i].first, again[i].first);
      EXPECT_EQ(std::bit_cast<uint64_t>(first[i].second), std::bit_cast<uint64_t>(again[i].second))
          << first[i].first << ": " << first[i].second << " read back as " << again[i].second;
    }
    EXPECT_EQ(Written(&b), written);
  }
  // The written file of the 1e-9° brace: the angle as the 0 it was read
  // as, the weld's opening angle as before.
  ASSERT_EQ(Read(cases[2].text, &a), 0);
  EXPECT_EQ(a.geometry.braces[0].angle, 0.0);
  EXPECT_EQ(Written(&a), Replaced(khpt.substr(0, khpt.find("\n\nACTIV")), " 0 90.000000 0 0.000000 5.000000",
                                  " 0 0.000000 0 0.000000 5.000000"));
}

// A file may hold more braces than its joint type has; the writer writes
// the type's count.  The braces beyond it are not kept, so that the joint
// read is the joint read back from the file written of it, byte for byte.
TEST_F(JointFile, BracesBeyondTheJointTypesCountAreNotKeptSoThatWriteAndReadAgree) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string block = khpt.substr(0, khpt.find("\n\nACTIV"));
  // The T joint's brace (its profile, its line and its weld), and two more
  // of 60.3 × 4.0 at 45° after it.
  const size_t from = khpt.find(" 0 0 1\n") + 7;
  const size_t to = khpt.find(" 0 0 0 0.0\n", from) + 11;
  const std::string brace = khpt.substr(from, to - from);
  const std::string other = Replaced(Replaced(brace, " 0 9 88.900000 5.000000", " 0 9 60.300000 4.000000"),
                                     " 0 90.000000 0 0.000000", " 0 45.000000 0 0.000000");
  const std::string three = khpt.substr(0, from - 7) + " 0 0 3\n" + brace + other + other + khpt.substr(to);
  ASSERT_EQ(Read(three, &a), 0);
  EXPECT_EQ(a.geometry.braceCount, 1);
  EXPECT_EQ(a.geometry.braces[0].profile.h, 88.9);
  JointGeometryRecord initial;
  Init_Joint_Geometry(&initial);
  for (int k = 1; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a.geometry.braces[k].profile.type, PROFILE_DEFAULT);
    EXPECT_EQ(a.geometry.braces[k].profile.h, 0.0);
    EXPECT_EQ(a.geometry.braces[k].angle, initial.braces[k].angle);
  }
  const std::string written = Written(&a);
  EXPECT_EQ(written, block);
  ASSERT_EQ(Read(written, &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(Written(&b), written);
  // A K joint written with three braces keeps its two.
  const std::string k_joint = Replaced(three, " 0 0.000000 0\n", " 2 50.000000 0\n");
  ASSERT_EQ(Read(k_joint, &a), 0);
  EXPECT_EQ(a.geometry.braceCount, 2);
  EXPECT_EQ(a.geometry.braces[1].profile.h, 60.3);
  EXPECT_EQ(a.geometry.braces[2].profile.h, 0.0);
  const std::string k_written = Written(&a);
  ASSERT_EQ(Read(k_written, &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(Written(&b), k_written);
}

// The gap the program derives for a K joint without eccentricity grows
// with the chord and the flatness of the braces: for the largest chord the
// sizes take (100 m) at the flattest angle the check takes (15°) it lies
// far above the size bound, and the file written of the joint reads back.
TEST_F(JointFile, TheGapDerivedForTheLargestChordAtTheFlattestAnglesReadsBack) {
  Set_Default_Joint_Data(&a);
  JointGeometryRecord& g = a.geometry;
  const auto tube = [](ProfileRecord* p, double d, double t) {
    Init_Profile(p);
    p->source = PROFILE_SOURCE_PARAMETRIC, p->type = PROFILE_CHS, p->h = d, p->t_w = t;
  };
  tube(&g.chord, 1e5, 1e3);
  for (int k = 0; k < 2; ++k) {
    tube(&g.braces[k].profile, 100, 5);
    g.braces[k].angle = 15.0;
  }
  Normalize_Joint_Record(&a, nullptr);
  ASSERT_EQ(Check_Joint_Input_Data(&a, nullptr, 0, 0), 0);
  // g = sin 30°·(d0/2)/sin² 15° − 2·d1/(2 sin 15°) > 100 m
  EXPECT_GT(g.gap, 1e5);
  const std::string written = Written(&a);
  ASSERT_EQ(Read(written, &b), 0);
  EXPECT_EQ(Written(&b), written);
}

// Blanks are written as '~'.  A name with a '~' of its own puts the table
// into version 2, where '\' escapes the byte after it; a table of version 1
// reads as it always did, a '\' in it as itself.
TEST_F(JointFile, LoadCombinationNamesComeBackExactlyAndOldTablesReadAsBefore) {
  Set_Default_Joint_Data(&a);
  Resize_Load_Table(&a, 3);
  std::snprintf(a.loads[0].name, LOAD_CASE_NAME_SIZE, "%s", "LK~1 a\\b");
  std::snprintf(a.loads[1].name, LOAD_CASE_NAME_SIZE, "%s", "Wind \\~");
  std::snprintf(a.loads[2].name, LOAD_CASE_NAME_SIZE, "%s", std::string(40, '~').c_str());
  const std::string text = Written(&a);
  const std::string table = text.substr(text.find(" 2\n 0\n 3\n"));
  EXPECT_EQ(table.substr(0, table.find(kZeroRow)), " 2\n 0\n 3\n LK\\~1~a\\\\b" + std::string(32, '~') + "\n");
  EXPECT_NE(table.find(" Wind~\\\\\\~" + std::string(33, '~') + "\n"), std::string::npos);
  std::string tildes;
  for (int i = 0; i < 40; ++i) tildes += "\\~";
  EXPECT_NE(table.find(" " + tildes + "\n"), std::string::npos);
  ASSERT_EQ(Read(text, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "LK~1 a\\b");
  EXPECT_STREQ(b.loads[1].name, "Wind \\~");
  EXPECT_EQ(std::string(b.loads[2].name), std::string(40, '~'));

  // Without a '~' in any name: version 1, a '\' as it stands.
  std::snprintf(a.loads[0].name, LOAD_CASE_NAME_SIZE, "%s", "a\\b");
  std::snprintf(a.loads[1].name, LOAD_CASE_NAME_SIZE, "%s", "c");
  std::snprintf(a.loads[2].name, LOAD_CASE_NAME_SIZE, "%s", "d e");
  const std::string plain = Written(&a);
  EXPECT_NE(plain.find(" 1\n 0\n 3\n a\\b" + std::string(37, '~') + "\n"), std::string::npos);
  ASSERT_EQ(Read(plain, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "a\\b");
  EXPECT_STREQ(b.loads[2].name, "d e");

  // An old table: every '~' a blank, a '\' itself, also before a '~'.
  const std::string khpt = Example("KHPT_01.INP");
  ASSERT_EQ(Read(Replaced(khpt, " Druck~~~~~~~", " Dr\\~ck\\\\~~~~"), &b), 0);
  EXPECT_STREQ(b.loads[0].name, "Dr\\ ck\\\\");
  // Version 2: more than 40 characters once unescaped, or an escape at the
  // end of the word, is damage.
  const std::string two = Replaced(khpt, " 1\n 0\n 2\n Druck", " 2\n 0\n 2\n Druck");
  EXPECT_EQ(Read(two, &b), 0);
  EXPECT_STREQ(b.loads[0].name, "Druck");
  EXPECT_EQ(Read(Replaced(two, " Druck~", " Druck~~"), &b), 1);
  EXPECT_EQ(Read(Replaced(two, " Druck~~~~~~~", " Druck~~~~~\\\\"), &b), 0);
  EXPECT_EQ(std::string(b.loads[0].name).back(), '\\');
  EXPECT_EQ(Read(Replaced(two, " Druck" + std::string(35, '~') + "\n", " Druck\\\n"), &b), 1);
}

TEST_F(JointFile, TheTubeExampleIsATJointUnderCompressionAndTension) {
  const std::string text = Example("KHPT_01.INP");
  ASSERT_EQ(Read(text, &a), 0);
  const JointGeometryRecord& g = a.geometry;
  EXPECT_EQ(g.jointType, JOINT_TY);
  EXPECT_EQ(g.braceCount, 1);
  EXPECT_EQ(g.braceKind, MEMBER_CHS);
  EXPECT_EQ(g.chordKind, MEMBER_CHS);
  EXPECT_EQ(g.chord.source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_EQ(g.chord.type, PROFILE_CHS);
  EXPECT_EQ(g.chord.h, 168.3);
  EXPECT_EQ(g.chord.t_w, 10.0);
  EXPECT_EQ(g.braces[0].profile.h, 88.9);
  EXPECT_EQ(g.braces[0].profile.t_w, 5.0);
  EXPECT_EQ(g.braces[0].angle, 90.0);
  EXPECT_EQ(g.chord.material.fy, 235.0);
  EXPECT_EQ(g.braces[0].profile.material.fu, 360.0);
  EXPECT_EQ(a.weld.throat, 5.0);
  EXPECT_EQ(g.braces[0].weld.throat, 5.0);
  EXPECT_EQ(a.uniformGrade, 1);
  EXPECT_EQ(a.uniformWelds, 1);
  EXPECT_EQ(a.checkJoint, 1);
  EXPECT_EQ(a.checkSections, 1);
  EXPECT_EQ(a.sectionMethod, 2);
  EXPECT_EQ(a.checkWelds, 0);
  EXPECT_EQ(a.factors.gM5, 1.0);
  ASSERT_EQ(a.loadCount, 2);
  EXPECT_STREQ(a.loads[0].name, "Druck");
  EXPECT_EQ(a.loads[0].N0l, -300e3);
  EXPECT_EQ(a.loads[0].N0r, -300e3);
  EXPECT_EQ(a.loads[0].N1, -150e3);
  EXPECT_STREQ(a.loads[1].name, "Zug");
  EXPECT_EQ(a.loads[1].N0l, 200e3);
  EXPECT_EQ(a.loads[1].N0r, 200e3);
  EXPECT_EQ(a.loads[1].N1, 100e3);
  PrintControlRecord defaults{};
  Init_Print_Control(&defaults);
  EXPECT_EQ(std::memcmp(&a.print, &defaults, sizeof defaults), 0);
  // The annex name follows the block.
  FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  ASSERT_EQ(Read_Joint_Data(in, &b), 0);
  Read_ACTIV_NADNAME(in);
  std::fclose(in);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  // Written and read again, the joint is the same.
  Free_Joint_Data(&b);
  b = JointRecord{};
  ASSERT_EQ(Read(Written(&a), &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(std::memcmp(a.loads, b.loads, 2 * sizeof *a.loads), 0);
  EXPECT_EQ(Written(&b), Written(&a));
  EXPECT_EQ(Written(&a), text.substr(0, text.find("\n\nACTIV")));
}

TEST_F(JointFile, TheRectangularExampleIsAKJointWithoutEccentricity) {
  const std::string text = Example("RHSK_01.INP");
  ASSERT_EQ(Read(text, &a), 0);
  const JointGeometryRecord& g = a.geometry;
  EXPECT_EQ(g.jointType, JOINT_KN);
  EXPECT_EQ(g.braceCount, 2);
  EXPECT_EQ(g.braceKind, MEMBER_RHS);
  EXPECT_EQ(g.chordKind, MEMBER_RHS);
  EXPECT_EQ(g.chord.h, 200.0);
  EXPECT_EQ(g.chord.b_fo, 150.0);
  EXPECT_EQ(g.chord.t_w, 8.0);
  EXPECT_EQ(g.chord.r, 0.0);
  for (const MemberRecord& brace : {g.braces[0], g.braces[1]}) {
    EXPECT_EQ(brace.profile.h, 80.0);
    EXPECT_EQ(brace.profile.b_fo, 80.0);
    EXPECT_EQ(brace.profile.t_w, 5.0);
    EXPECT_EQ(brace.angle, 45.0);
    EXPECT_EQ(brace.weld.throat, 6.0);
    EXPECT_EQ(brace.profile.material.fy, 355.0);
  }
  EXPECT_EQ(g.chord.material.fy, 355.0);
  EXPECT_EQ(g.avoidEccentricity, 1);
  // e = 0 at 45°/45°: g = sin 90°·100/(sin² 45°) − 2·80/(2 sin 45°) = 200 − 113.137085 = 86.862915
  EXPECT_NEAR(g.gap, 86.862915, 1e-6);
  EXPECT_EQ(g.eccentricity, 0.0);
  ASSERT_EQ(a.loadCount, 1);
  EXPECT_EQ(a.loads[0].N1, -300e3);
  EXPECT_EQ(a.loads[0].N2, 300e3);
  EXPECT_EQ(a.loads[0].N0r, 100e3);
  // Chord equilibrium, brace 1 leaning towards the left end: N0r = N0l + (N1 − N2)·cos 45°,
  // so N0l = N0r + (N2 − N1)·cos 45° = 100 + 600·0.70710678 = 524.264069 kN
  EXPECT_NEAR(a.loads[0].N0l, 524264.069, 1e-6);
  ASSERT_EQ(Read(Written(&a), &b), 0);
  EXPECT_TRUE(Compare_Joint_Geometry(&a.geometry, &b.geometry));
  EXPECT_EQ(std::memcmp(a.loads, b.loads, sizeof *a.loads), 0);
  EXPECT_EQ(Written(&b), Written(&a));
  EXPECT_EQ(Written(&a), text.substr(0, text.find("\n\nACTIV")));
}

TEST_F(JointFile, ASaveReplacesTheFileOnlyWhenEverythingWasWritten) {
  TempDir dir;
  const std::string path = dir.File("Bauteil_01.INP");
  Set_Default_Joint_Data(&a);
  ASSERT_EQ(Save_Joint_Data_File(path.c_str(), &a), 0);
  const std::string saved = Read_File_Bytes(path);
  EXPECT_EQ(saved, Written(&a) + "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
  // A remark too long for any reader makes the write fail: the old file stays.
  std::string remark(0x100001, 'x');
  Set_Print_Remark(&a.print, remark.c_str());
  EXPECT_EQ(Save_Joint_Data_File(path.c_str(), &a), 1);
  EXPECT_EQ(Read_File_Bytes(path), saved);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary left behind
  EXPECT_EQ(Save_Joint_Data_File(dir.File("fehlt/Bauteil_01.INP").c_str(), &a), 1);
  EXPECT_EQ(Save_Joint_Data_File(nullptr, &a), 1);
  EXPECT_EQ(Save_Joint_Data_File(path.c_str(), nullptr), 1);
}

// A joint whose profiles fit no member kind after the reader normalised
// the kinds, so that its proof ends in "Fehler in den Eingabedaten": no
// value may stay in it that was derived before, or the file saved of it
// (which brings the normalised kinds, the common weld's opening angle 90°
// in place of the 45° derived from the brace angle, and a profile block of
// the newest version) reads as another joint and draws its braces
// elsewhere.  The rectangular K joint of the examples, its brace kind 1:
// - on a round chord of d = 200 mm: a K joint takes round braces on a
//   round chord, so the kind becomes 0; section values worked out for
//   rectangular braces put the braces' centroids elsewhere in the drawing
//   than the saved file does;
// - brace 1 a library RHS 80 × 80 × 5 of a profile block of version 1,
//   which the reader loads from the catalogue with its section values,
//   and the brace kind 0 (round), which it does not fit.
TEST_F(JointFile, AJointReadDerivesItsValuesOnlyAfterItsMemberKindsAreNormalised) {
  const std::string rhsk = Example("RHSK_01.INP");
  const std::string round_chord =
      Replaced(rhsk, " 1 0\n 10\n 0 8 200.000000 8.000000 150.000000 8.000000 150.000000 8.000000",
               " 0 0\n 10\n 0 9 200.000000 8.000000 0.000000 0.000000 0.000000 0.000000");
  const std::string sizes = " 8 80.000000 5.000000 80.000000 5.000000 80.000000 5.000000 0 0.000000 0.000000 0.000000\n";
  const std::string newest_rest = " 0.000000 1\n 0.000000 0.000000 0 0\n 0\n 0 45.000000";
  std::string old_library = Replaced_Nth(rhsk, " 10\n 0" + sizes + " " + std::string(39, '~') + "\n",
                                         " 1\n 1" + sizes + " RR~80~x~80~x~5.0(w)\n", 1);
  old_library = Replaced(Replaced_Nth(old_library, newest_rest, " 0 45.000000", 1), " 1 0 2\n", " 0 0 2\n");
  const struct {
    const char* what;
    std::string given, by_hand;  // by_hand: the given file normalised by hand, or empty
  } cases[] = {
      {"round chord", round_chord, Replaced(round_chord, " 1 0 2\n", " 0 0 2\n")},
      {"library brace of version 1", old_library, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Read(c.given, &a), 0);
    EXPECT_EQ(a.geometry.braceKind, MEMBER_CHS);
    const std::string saved = Written(&a);
    ASSERT_EQ(Read(saved, &b), 0);
    EXPECT_EQ(Written(&b), saved);
    const std::string proof = Proved(&a);
    ASSERT_NE(proof.find("Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(proof, Proved(&b));
    if (c.by_hand.empty()) continue;
    JointRecord normalised{};
    ASSERT_EQ(Read(c.by_hand, &normalised), 0);
    EXPECT_EQ(proof, Proved(&normalised));
    Free_Joint_Data(&normalised);
  }
}

namespace {

int Seeks = 0, Counted_Fd = -1;  // of the data file only: the annex read meanwhile has its own
off_t Counted_Seek(int fd, off_t offset, int whence) {
  Seeks += fd == Counted_Fd;
  return lseek(fd, offset, whence);
}

// The example KHPT with its two combinations written count / 2 times over.
std::string With_Combinations(int count) {
  const std::string khpt = Example("KHPT_01.INP");
  const std::string table = " 1\n 0\n 2\n";
  const size_t rows = khpt.find(table) + table.size(), end = khpt.find(" 7\n", rows);
  std::string text = khpt.substr(0, rows - 2) + std::to_string(count) + "\n";
  for (int k = 0; k < count / 2; ++k) text += khpt.substr(rows, end - rows);
  return text + khpt.substr(end);
}

}  // namespace

// The reader asked the file for its position before every field: a data
// file of 10 000 combinations made 130 336 lseek calls, and its batch run
// took 60 % longer.  The file's position is asked and moved as often for
// 2000 combinations as for 2.
TEST_F(JointFile, TheReaderMovesInTheFileNoMoreOftenForAFileOfManyCombinations) {
  TempDir folder;
  int seeks[2] = {};
  const int counts[2] = {2, 2000};
  for (int k = 0; k < 2; ++k) {
    const std::string path = folder.File("VIEL_01.INP");
    Write_File_Bytes(path, With_Combinations(counts[k]));
    int error = 0;
    FILE* file = Host_Open_Regular_File(path.c_str(), &error);
    ASSERT_NE(file, nullptr);
    Seeks = 0;
    Counted_Fd = Host_Read_File_Descriptor(file);
    Set_Regular_File_Seek_Call(Counted_Seek);
    EXPECT_EQ(Read_Joint_Data(file, &b), 0);
    Set_Regular_File_Seek_Call(nullptr);
    seeks[k] = Seeks;
    EXPECT_EQ(b.loadCount, counts[k]);
    std::fclose(file);
  }
  EXPECT_EQ(seeks[1], seeks[0]);
  EXPECT_LE(seeks[0], 2);  // the look for a byte order mark at the start
}

}  // namespace joint_file_round_trip_test
