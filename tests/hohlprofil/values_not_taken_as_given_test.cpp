// Values of the component data file that the joint takes otherwise than
// given, or nowhere, said where the checking engineer reads them: the
// values of the load table that the joint type takes nowhere (the forces
// of braces it does not have, the moments and shears of brace 1 of a
// joint that proves none), a turned flag of a section that is no library
// RHS, and a catalogue section named as engineers write it, which is
// taken under the catalogue's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "input_taken_fixture.h"
#include "itools/strops.h"
#include "stahl_ec3/profil_library.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace values_not_taken_as_given_test {

using namespace input_taken;

// Values of the load table that the joint type takes nowhere, which the
// record keeps as given (a data file written by hand, or kept from another
// joint type), change no check: the data check says each with its first
// combination and why, and the final result that the joint was proved
// without it.  The joint's utilisation is that of the joint without them.
// A K joint's brace 3 and moments of brace 1 (EN 1993-1-8 gives moment
// resistances of the braces for T, Y and X joints alone), brace 2 of T and
// plane X joints, the moments of DY, KT and DK joints, brace 3 of DK and
// spatial K joints, and a frame corner's brace forces and moments.
TEST_F(InputTaken, LoadValuesTheJointTypeTakesNowhereAreSaidAndTheJointProvedWithoutThem) {
  const std::string no_force = "Normalkraft der Strebe ", no_bending = "Biegemomente und Querkr\x84" "fte der Strebe 1";
  const auto unused = [](const std::string& joint, const std::string& what, const std::string& shown) {
    return Taken(joint + ": " + what + " nicht angesetzt (Lk 1: " + shown + ")");
  };
  const auto bending_reason = [](const std::string& joint) {
    return "Grund: EC 3-1-8 gibt Biegetragf\x84higkeiten der Streben nur f\x81r ebene T-, Y- und X-Knoten an; der " +
           joint + " wird f\x81r die Normalkr\x84" "fte seiner Streben nachgewiesen\n";
  };
  const std::string N3 = "N" + Sub("3,Ed") + " = -150.00 kN", Mip = "M" + Sub("ip,1,Ed") + " = 12.00 kNm";
  const struct {
    const char* what;
    int type;
    bool spatial;
    double N2, N3, Mip1, Vop1, Mop1;
    std::string lines;
    std::vector<std::string> summary;
  } cases[] = {
      {"K joint: brace 3 and M_ip,1", JOINT_KN, false, 100e3, -150e3, 12e6, 0, 0,
       unused("K-/N-Knoten", no_force + "3 wird", N3) + "Grund: der K-/N-Knoten hat keine Strebe 3\n" +
           unused("K-/N-Knoten", no_bending + " werden", Mip) + bending_reason("K-/N-Knoten"),
       {"ohne die Normalkraft der Strebe 3", kNoMoments}},
      {"T joint: brace 2", JOINT_TY, false, 50e3, 0, 0, 0, 0,
       unused("T-/Y-Knoten", no_force + "2 wird", "N" + Sub("2,Ed") + " = 50.00 kN") +
           "Grund: der T-/Y-Knoten hat keine Strebe 2\n",
       {"ohne die Normalkraft der Strebe 2"}},
      {"plane X joint: brace 2", JOINT_X, false, -100e3, 0, 0, 0, 0,
       unused("ebener X-Knoten", no_force + "2 wird", "N" + Sub("2,Ed") + " = -100.00 kN") +
           "Grund: der ebene X-Knoten hat keine Strebe 2\n",
       {"ohne die Normalkraft der Strebe 2"}},
      {"DY joint: V_op,1", JOINT_DY, false, 0, 0, 0, 5e3, 0,
       unused("DY-Knoten", no_bending + " werden", "V" + Sub("op,1,Ed") + " = 5.00 kN") + bending_reason("DY-Knoten"),
       {kNoMoments}},
      {"plane KT joint: M_op,1", JOINT_KT, false, 100e3, 0, 0, 0, 3e6,
       unused("KT-Knoten", no_bending + " werden", "M" + Sub("op,1,Ed") + " = 3.00 kNm") + bending_reason("KT-Knoten"),
       {kNoMoments}},
      {"DK joint: brace 3", JOINT_DK, false, 100e3, -150e3, 0, 0, 0,
       unused("DK-Knoten", no_force + "3 wird", N3) + "Grund: der DK-Knoten hat keine Strebe 3\n",
       {"ohne die Normalkraft der Strebe 3"}},
      {"spatial K joint: brace 3", JOINT_KN, true, 100e3, -150e3, 0, 0, 0,
       unused("K-/N-Knoten", no_force + "3 wird", N3) + "Grund: der K-/N-Knoten hat keine Strebe 3\n",
       {"ohne die Normalkraft der Strebe 3"}},
      {"frame corner: brace 1 and M_ip,1", JOINT_RE, false, 0, 0, 12e6, 0, 0,
       unused("Rahmeneckknoten", no_force + "1 wird", "N" + Sub("1,Ed") + " = -100.00 kN") +
           "Grund: der Rahmeneckknoten hat keine Streben\n" + unused("Rahmeneckknoten", no_bending + " werden", Mip) +
           "Grund: der Rahmeneckknoten hat keine Streben\n",
       {"ohne die Normalkraft der Strebe 1", kNoMoments}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Boxes_Or_Frame_Corner(c.type, c.spatial);
    if (c.type == JOINT_KT) joint_.geometry.gap = 200;  // room for brace 3: 100/sin 90° + 2·6 = 112 mm
    LoadCaseRow& row = joint_.loads[0];
    row.N1 = -100e3, row.N2 = c.N2;
    Normalised_Proof();
    const double U = joint_.maxUtilisation;
    ASSERT_GT(U, 0.0);
    row.N3 = c.N3, row.Mip1 = c.Mip1, row.Vop1 = c.Vop1, row.Mop1 = c.Mop1;
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
    std::string summary = kSummaryHead;
    for (const std::string& item : c.summary) summary += Summary_Item(item);
    EXPECT_TRUE(Has_Lines(p, summary)) << p;
    EXPECT_EQ(Count_Lines(p, kSummaryHead), 1);
    EXPECT_EQ(joint_.maxUtilisation, U);
    EXPECT_EQ(joint_.loads[0].N3, c.N3);  // kept as given
  }
  // Values the type takes say nothing: a plane T joint's moment, a spatial
  // X joint's brace 2, a KT joint's brace 3.
  const struct {
    const char* what;
    int type;
    bool spatial;
  } taken[] = {{"plane T joint", JOINT_TY, false}, {"spatial X joint", JOINT_X, true}, {"KT joint", JOINT_KT, false}};
  for (const auto& c : taken) {
    SCOPED_TRACE(c.what);
    Restart();
    Boxes(c.type, c.spatial);
    if (c.type == JOINT_KT) joint_.geometry.gap = 200;
    joint_.loads[0].N2 = c.type == JOINT_TY ? 0.0 : -100e3;
    joint_.loads[0].N3 = c.type == JOINT_KT ? -50e3 : 0.0;
    joint_.loads[0].Mip1 = c.type == JOINT_TY ? 2e6 : 0.0;
    const std::string p = Normalised_Proof();
    EXPECT_FALSE(Has(p, "nicht angesetzt")) << p;
    EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
  }
}

// The line names the first combination in which a value shows in the
// table's unit (kNcm: 3 kNm is 300.00 kNcm) and counts the others; a
// value that shows as 0.00 (4 N in kN) is none.  A K joint.
TEST_F(InputTaken, AValueTakenNowhereIsSaidWithItsFirstCombinationAndTheOthersCounted) {
  Boxes(JOINT_KN);
  Resize_Load_Table(&joint_, 4);
  for (int i = 0; i < 4; ++i) Loads(i, 0, -100e3, 100e3);
  joint_.loadUnit = 1;
  joint_.loads[0].N3 = 4;
  joint_.loads[1].Mop1 = 3e6, joint_.loads[1].Vop1 = 5e3;
  joint_.loads[2].Mip1 = 1e6;
  joint_.loads[3].Vip1 = 2e3;
  const std::string p = Normalised_Proof();
  EXPECT_TRUE(Has_Lines(p, Taken("K-/N-Knoten: Biegemomente und Querkr\x84" "fte der Strebe 1 werden nicht angesetzt "
                                 "(Lk 2: M" + Sub("op,1,Ed") + " = 300.00 kNcm, V" + Sub("op,1,Ed") +
                                 " = 5.00 kN; dazu 2 weitere Lastkombinationen)")))
      << p;
  EXPECT_FALSE(Has(p, "Strebe 3")) << p;
  EXPECT_TRUE(Has_Lines(p, kSummaryHead + Summary_Item(kNoMoments))) << p;
}

// A turned flag that the joint cannot take, of a section that is no
// library RHS (the input page offers "um 90° gedreht" for those alone,
// data-file.md says so), is said with the sizes the joint is proved with
// and, for an RHS given by its dimensions, what turns it.  The T joint of
// an RHS 100 × 100 × 6 brace on a chord given 120 high and 200 wide, 8
// thick, turned (S355, γM5 = 1.0, the chord unloaded, k_n = 1): proved as
// given, b0 = 200 mm, β = η = 100/200 = 0.5,
//   N1,Rd = 355·8²/((1 - 0.5)·sin 90°)·(2·0.5 + 4·(1 - 0.5)^½)
//         = 45440·3.828427 = 173963.7 N,  U = 100/173.96 = 0.575;
// turned, b0 = 120 mm would give β = η = 100/120 = 0.833 and
//   N1,Rd = 22720/0.166667·(2·0.833333 + 4·0.408248) = 449 809 N.
// A library RHS turned, a square box of equal walls and a tube say
// nothing.
TEST_F(InputTaken, ATurnedFlagOfASectionThatIsNoLibraryRHSIsSaidWithTheSizesProved) {
  const std::string reason = "Grund: um 90\xF8 gedreht wird nur ein Rechteckhohlprofil der Profiltabelle; jedes andere "
                             "Profil steht so, wie seine Abmessungen eingegeben sind\n";
  const auto dropped = [](const std::string& member, const std::string& sizes) {
    return Taken(member + ": um 90\xF8 gedreht entf\x84llt  \x88  Nachweis mit " + sizes + " wie eingegeben");
  };
  const std::string chord_sizes = "b" + Sub("0") + " = 200.0 mm, h" + Sub("0") + " = 120.0 mm";
  const std::string brace_sizes = "b" + Sub("1") + " = 60.0 mm, h" + Sub("1") + " = 100.0 mm";
  const struct {
    const char* what;
    int member;  // 0 the chord, 1 the brace
    ProfileRecord section;
    std::string lines, item;
  } cases[] = {
      {"chord 120 high, 200 wide", 0, Box(120, 200, 8, GRADE_S355),
       dropped("Gurt", chord_sizes) + reason + "Abhilfe: H\x94he und Breite vertauscht eingeben: H\x94he 200.0 mm, "
                                               "Breite 120.0 mm\n",
       "Gurt nicht gedreht mit " + chord_sizes + " (Eingabe um 90\xF8 gedreht)"},
      {"brace 100 high, 60 wide", 1, Box(100, 60, 6, GRADE_S355),
       dropped("Strebe 1", brace_sizes) + reason + "Abhilfe: H\x94he und Breite vertauscht eingeben: H\x94he 60.0 mm, "
                                                   "Breite 100.0 mm\n",
       "Strebe 1 nicht gedreht mit " + brace_sizes + " (Eingabe um 90\xF8 gedreht)"},
      {"chord of webs 8 and flanges 10", 0, [] {
         ProfileRecord p = Box(120, 200, 8, GRADE_S355);
         p.t_fo = p.t_fu = 10;
         return p;
       }(),
       dropped("Gurt", chord_sizes) + reason + "Abhilfe: H\x94he und Breite vertauscht eingeben: H\x94he 200.0 mm, "
                                               "Breite 120.0 mm, Stegdicke 10.0 mm, Flanschdicke 8.0 mm\n",
       "Gurt nicht gedreht mit " + chord_sizes + " (Eingabe um 90\xF8 gedreht)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Boxes(JOINT_TY);
    if (c.member == 0) {
      joint_.geometry.chord = Computed(c.section);
      joint_.geometry.chordTurned = 1;
    } else {
      Brace(0, Computed(c.section), 90);
      joint_.geometry.braces[0].turned = 1;
    }
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
    EXPECT_TRUE(Has_Lines(p, kSummaryHead + Summary_Item(c.item))) << p;
    if (c.member == 0 && c.section.t_fo == 8) {
      EXPECT_TRUE(Has(p, "Beiwert \xBB = b" + Sub("1") + "/b" + Sub("0") + " = 0.500\n")) << p;
      EXPECT_NEAR(joint_.maxUtilisation, 100 / 173.9637, 2e-6);
    }
  }
  // Said nowhere: a library RHS 200 × 120 × 8 turned, its height of 200
  // across the joint (β = 100/200 = 0.500), a square box of equal walls, a
  // tube.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Restart();
    Boxes(JOINT_TY);
    JointGeometryRecord& g = joint_.geometry;
    if (k == 0) {
      Set_Default_Library_Profile(&g.chord, PROFILE_RHS, "RR 200 x 120 x 8.0(w)", "RR200X120X8.0");
      g.chord.material = Box(200, 200, 8, GRADE_S355).material;
    } else if (k == 2) {
      g.chordKind = g.braceKind = MEMBER_CHS;
      g.chord = Computed(Tube(219.1, 10, GRADE_S355));
      Brace(0, Computed(Tube(88.9, 5, GRADE_S355)), 90);
    }
    g.chordTurned = 1;
    const std::string p = Normalised_Proof();
    EXPECT_FALSE(Has(p, "gedreht entf")) << p;
    EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
    if (k == 0) {
      EXPECT_TRUE(Has(p, "Beiwert \xBB = b" + Sub("1") + "/b" + Sub("0") + " = 0.500\n")) << p;
    }
  }
}


// A K joint whose file gives brace 3 a force and brace 1 a moment, and a
// T joint whose chord, given by its dimensions, the file says turned: the
// proof of the file says each.  The file saved of the joint read keeps the
// load values as given, and its proof says them again; it holds the chord
// not turned, as proved, and its proof says nothing of it.
TEST_F(InputTakenFile, LoadValuesTakenNowhereAndATurnedFlagDroppedFromTheFileAreSaid) {
  Boxes(JOINT_KN, 2);
  JointGeometryRecord& g = a.geometry;
  g.braces[0].angle = g.braces[1].angle = 45;
  g.gap = 50, g.avoidEccentricity = 0;
  a.loads[0].N2 = 100e3, a.loads[0].N3 = -150e3, a.loads[0].Mip1 = 12e6;
  std::string p = Read_And_Proved();
  const std::string force = " K-/N-Knoten: Normalkraft der Strebe 3 wird nicht angesetzt (Lk 1: N\xCE\\3,Ed\xCEr = -150.00 kN)  ";
  const std::string moment = " K-/N-Knoten: Biegemomente und Querkr\x84" "fte der Strebe 1 werden nicht angesetzt (Lk 1: "
                             "M\xCE\\ip,1,Ed\xCEr = 12.00 kNm)  ";
  EXPECT_TRUE(Has(p, force)) << p;
  EXPECT_TRUE(Has(p, moment)) << p;
  EXPECT_TRUE(Has(p, "  ohne die Normalkraft der Strebe 3")) << p;
  const std::string saved = Written(&b);
  EXPECT_NE(saved.find(" -150000.000000 12000000.000000 "), std::string::npos) << saved;
  p = Saved_And_Proved();
  EXPECT_TRUE(Has(p, force)) << p;
  EXPECT_TRUE(Has(p, moment)) << p;

  Free_Joint_Data(&b);
  Boxes(JOINT_TY, 1);
  a.geometry.chord = Box(120, 200, 8, GRADE_S355);
  a.geometry.chordTurned = 1;
  p = Read_And_Proved();
  EXPECT_EQ(b.geometry.chordTurned, 0);
  EXPECT_TRUE(Has(p, " Gurt: um 90\xF8 gedreht entf\x84llt  \x88  Nachweis mit b\xCE\\0\xCEr = 200.0 mm, h\xCE\\0\xCEr = "
                     "120.0 mm wie eingegeben  "))
      << p;
  EXPECT_TRUE(Has(p, "  Gurt nicht gedreht mit ")) << p;
  p = Saved_And_Proved();
  EXPECT_FALSE(Has(p, "gedreht")) << p;
  EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
}

// A catalogue section named as engineers write it ("HEA 300", "HE 300 A",
// and "HE 300A" as the name's series letter was moved behind the size)
// was read and echoed "HE 300A", which no catalogue lookup found: each
// cross-section check of the chord said "Der Nachweis kann nicht geführt
// werden" and the proof ended without a utilisation.  It is taken under
// the catalogue's name, said in the data check, echoed and saved so; the
// file saved of it says nothing.  The chord's cross-section check by
// hand: HE 300 A of S355 (h = 290, b = 300, t_w = 8.5, t_f = 14, r = 27
// mm), its flanges of class 3 in compression (c/t = (150 - 4.25 - 27)/14
// = 8.482 > 10·ε = 8.136), so elastic (γM0 = 1.0):
//   A = 2·300·14 + (290 - 2·14)·8.5 + (4 - π)·27² = 11252.8 mm²,
//   N0 = -3500 kN: σ = 3 500 000/11252.8 = 311.03 N/mm²,
//   U = 311.03/355 = 0.876,
// which governs the T joint of an RHS 100 × 100 × 6.3 brace (N1 = -100
// kN; web yielding 355·8.5·(100 + 5·(14 + 27)) = 920.3 kN, brace failure
// 2·355·6.3·(8.5 + 2·27 + 7·14) = 717.9 kN).  A brace named without the
// catalogue's blanks, "rr 100x100x6.3(w)", is taken as "RR 100 x 100 x
// 6.3(w)" alike.  A name no catalogue section goes by is said with why
// and what helps.
TEST_F(InputTakenFile, ACatalogueSectionNamedAsEngineersWriteItIsTakenUnderTheCatalogueName) {
  const auto joint = [&](const char* chord, const char* brace) {
    Boxes(JOINT_TY, 1);
    a.checkSections = 1, a.checkWelds = 0;
    JointGeometryRecord& g = a.geometry;
    g.chordKind = MEMBER_IH;
    ProfileRecord c = Parametric(PROFILE_H, GRADE_S355);
    c.source = PROFILE_SOURCE_LIBRARY, c.rolled = 1;
    c.h = 290, c.t_w = 8.5, c.b_fo = c.b_fu = 300, c.t_fo = c.t_fu = 14, c.r = 27;
    Copy_String_Bounded(c.name, chord, sizeof c.name);
    g.chord = c;
    ProfileRecord& p = g.braces[0].profile;
    p = Box(100, 100, 6.3, GRADE_S355);
    p.source = PROFILE_SOURCE_LIBRARY, p.rolled = 1, p.r = 9.45, p.r2 = 6.3, p.hot_finished = 1;
    Copy_String_Bounded(p.name, brace, sizeof p.name);
    a.loads[0].N0l = a.loads[0].N0r = -3500e3;
  };
  const std::string brace_line = " Strebe 1: Profil rr 100x100x6.3(w)  \x88  RR 100 x 100 x 6.3(w)  ";
  for (const char* name : {"HEA 300", "HE 300 A", "HE 300A", "hea 300", "HE300A"}) {
    SCOPED_TRACE(name);
    Free_Joint_Data(&b);
    joint(name, "rr 100x100x6.3(w)");
    const std::string p = Read_And_Proved();
    const bool as_written = std::string(name) == "HE300A";
    EXPECT_EQ(Has(p, " Gurt: Profil " + std::string(name) + "  \x88  HE300A  "), !as_written) << p;
    if (!as_written) {
      EXPECT_TRUE(Has(p, " Grund: die Profiltabelle f\x81hrt den Querschnitt unter dem Namen HE300A, unter dem ihn "
                         "der Querschnittsnachweis sucht\n"))
          << p;
    }
    EXPECT_TRUE(Has(p, brace_line)) << p;
    EXPECT_TRUE(Has(p, " Gurt:  Profil  HE300A\n")) << p;
    EXPECT_FALSE(Has(p, "nicht gef\x81hrt werden")) << p;
    EXPECT_FALSE(Has(p, "nicht ermittelbar")) << p;
    EXPECT_TRUE(Has(p, "max U = 0.876  <  1")) << p;
    EXPECT_NEAR(b.maxUtilisation, 3500e3 / 11252.78 / 355, 2e-4);
    const std::string saved = Written(&b);
    EXPECT_TRUE(Has(saved, " HE300A~~~")) << saved;
    EXPECT_TRUE(Has(saved, " RR~100~x~100~x~6.3(w)~~~")) << saved;
    double U = 0.0;
    const std::string q = Saved_And_Proved(&U);
    EXPECT_FALSE(Has(q, ": Profil ")) << q;
    EXPECT_EQ(U, b.maxUtilisation);
  }
  Free_Joint_Data(&b);
  joint("HE 333 A", "RR 100 x 100 x 6.3(w)");
  const std::string p = Read_And_Proved();
  EXPECT_TRUE(Has(p, " Gurt: Profil HE 333 A steht nicht in der Profiltabelle  \x88  kein Querschnittsnachweis  " +
                         kPurpleOn + "\xCEH!!" + kColourOff + "\n Grund: der Querschnittsnachweis rechnet ein Profil "
                         "der Profiltabelle mit deren Querschnitt\n Abhilfe: ein Profil der Profiltabelle w\x84hlen, "
                         "oder das Profil nach seinen Abmessungen eingeben\n"))
      << p;
  EXPECT_TRUE(Has(Written(&b), " HE~333~A~~~"));
}

}  // namespace values_not_taken_as_given_test
