// What the normalisation of the input (the data-file reader's and the
// window's) and the data check take otherwise than given is said in the
// data check of the print list, each with its reason and, where something
// helps, what; where it changes the joint proved, the final result lists
// it: a spatial flag that the chord or the joint type does not allow, φ
// of planes at right angles, reinforcing plates where none are taken, the
// moments of brace 1 of a spatial joint, the frame corner's angle, a
// nearly square plate brace, and the CIDECT switch of a joint without
// CIDECT formulas here (one line, and the echo and the literature without
// CIDECT).  A brace kind the joint type does not take, which the
// normalisation replaced, is refused with why and what helps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "input_taken_fixture.h"
#include "stahl_ec3/annexenv.h"

namespace input_taken_test {

using namespace input_taken;

const std::string kHollowChordsOnly =
    "Grund: EC 3-1-8 regelt r\x84umliche Knoten (Tabellen 7.7 und 7.15) nur auf Gurten aus Rund- oder "
    "Rechteckhohlprofil, nicht auf einem Gurt aus ";
const std::string kHollowChordRemedy = "Abhilfe: ein Gurt aus Rund- oder Rechteckhohlprofil\n";
const std::string kSpatialTypesOnly =
    "Grund: r\x84umliche Anschl\x81sse werden nur als T-, Y-, X-, K-, N- und KT-Knoten nachgewiesen\n";
const std::string kPlatesReason =
    "Grund: Gurt- und Seitenlamellen werden nur bei ebenen T-, Y-, X-, K- und N-Knoten auf einem Gurt aus "
    "Rechteckhohlprofil nachgewiesen (EC 3-1-8, Tabellen 7.17 und 7.18)\n";
const std::string kMomentsReason =
    "Grund: die Abminderungsfaktoren \xC6 r\x84umlicher Knoten (EC 3-1-8, Tabellen 7.7 und 7.15) gelten f\x81r "
    "Normalkr\x84" "fte in den Streben\n";

TEST_F(InputTaken, ASpatialFlagThatTheChordOrTheJointTypeDoesNotAllowIsSaidAndTheJointProvedPlane) {
  const struct {
    const char* what;
    int type;
    int chord;  // MemberKind
    std::string lines, summary;
  } cases[] = {
      {"K joint on an I chord", JOINT_KN, MEMBER_IH,
       Taken("r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als ebener K-/N-Knoten") + kHollowChordsOnly +
           "I-Profil\n" + kHollowChordRemedy,
       "ebener K-/N-Knoten (Eingabe r\x84umlich)"},
      {"T joint on an I chord", JOINT_TY, MEMBER_IH,
       Taken("r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als ebener T-/Y-Knoten") + kHollowChordsOnly +
           "I-Profil\n" + kHollowChordRemedy,
       "ebener T-/Y-Knoten (Eingabe r\x84umlich)"},
      {"K joint on a channel chord", JOINT_KN, MEMBER_CHANNEL,
       Taken("r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als ebener K-/N-Knoten") + kHollowChordsOnly +
           "U-Profil\n" + kHollowChordRemedy,
       "ebener K-/N-Knoten (Eingabe r\x84umlich)"},
      {"DY joint", JOINT_DY, MEMBER_RHS,
       Taken("r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als ebener DY-Knoten") + kSpatialTypesOnly,
       "ebener DY-Knoten (Eingabe r\x84umlich)"},
      {"DK joint", JOINT_DK, MEMBER_RHS,
       Taken("r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als ebener DK-Knoten") + kSpatialTypesOnly,
       "ebener DK-Knoten (Eingabe r\x84umlich)"},
      {"frame corner", JOINT_RE, MEMBER_RHS,
       Taken("r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als Rahmeneckknoten") + kSpatialTypesOnly,
       "Rahmeneckknoten (Eingabe r\x84umlich)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    if (c.type == JOINT_RE) {
      Frame_Corner(90);
    } else if (c.chord == MEMBER_CHANNEL) {
      Start_Channel_K_Gap(1);
      Loads(0, 0, -100e3, 100e3);
    } else {
      Boxes(c.type);
      if (c.chord == MEMBER_IH) On_I_Chord();
    }
    joint_.geometry.spatial = 1;
    const std::string p = Normalised_Proof();
    EXPECT_EQ(joint_.geometry.spatial, 0);
    EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
    EXPECT_EQ(Count_Lines(p, c.lines), 1);
    EXPECT_TRUE(Has_Lines(p, kSummaryHead + Summary_Item(c.summary))) << p;
    EXPECT_FALSE(Has(p, "Traglast-Abminderungsfaktor")) << p;  // no µ of a spatial joint
  }
}

// φ of planes at right angles, typed otherwise: on a box chord, whose
// planes stand on neighbouring faces, and of a spatial X joint; the echo
// gives φ taken and typed as the drawing does.  A spatial K joint on a
// tube chord keeps its 60°.
TEST_F(InputTaken, ASpatialAngleTakenAt90DegreesIsSaidWithItsReason) {
  const std::string box = "Grund: auf einem Gurt aus Rechteckhohlprofil stehen die Ebenen der Streben auf "
                          "benachbarten Seitenfl\x84" "chen\n";
  const std::string x = "Grund: im r\x84umlichen X-Knoten stehen die beiden Ebenen senkrecht zueinander\n";
  const struct {
    const char* what;
    int type;
    bool tubes;
    double phi;
    const char* typed;   // as the data check and the final result print it
    const char* typed2;  // as the echo prints it
    std::string reason;
  } cases[] = {
      {"T joint on a box", JOINT_TY, false, 60, "60.0", "60.00", box},
      {"X joint on a box", JOINT_X, false, 75, "75.0", "75.00", box},
      {"K joint on a box", JOINT_KN, false, 60, "60.0", "60.00", box},
      {"KT joint on a box", JOINT_KT, false, 72.5, "72.5", "72.50", box},
      {"X joint on a tube", JOINT_X, true, 60, "60.0", "60.00", x},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Boxes(c.type, true);
    if (c.tubes) {
      joint_.geometry.chordKind = joint_.geometry.braceKind = MEMBER_CHS;
      joint_.geometry.chord = Computed(Tube(219.1, 10, GRADE_S355));
      for (int k = 0; k < 2; ++k) Brace(k, Computed(Tube(88.9, 5, GRADE_S355)), 90);
    }
    joint_.geometry.spatialAngle = c.phi;
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, Taken("r\x84umlicher Anschluss: Winkel \xDA = " + std::string(c.typed) +
                                   "\xF8  \x88  90.0\xF8") + c.reason))
        << p;
    EXPECT_TRUE(Has_Lines(p, "r\x84umlicher Anschluss mit \xDA = 90.00\xF8 (Eingabe " + std::string(c.typed2) +
                                 "\xF8)\n"))
        << p;
    EXPECT_TRUE(Has_Lines(p, Summary_Item("r\x84umlicher Anschluss mit \xDA = 90.0\xF8 (Eingabe " +
                                          std::string(c.typed) + "\xF8)")))
        << p;
  }
  Restart();
  Boxes(JOINT_KN, true);
  joint_.geometry.chordKind = joint_.geometry.braceKind = MEMBER_CHS;
  joint_.geometry.chord = Computed(Tube(219.1, 10, GRADE_S355));
  for (int k = 0; k < 2; ++k) Brace(k, Computed(Tube(88.9, 5, GRADE_S355)), 45);
  joint_.geometry.gap = 60;
  joint_.geometry.spatialAngle = 60;
  const std::string p = Normalised_Proof();
  EXPECT_TRUE(Has_Lines(p, "r\x84umlicher Anschluss mit \xDA = 60.00\xF8\n")) << p;
  EXPECT_FALSE(Has(p, "Winkel \xDA")) << p;
  EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
}

// Reinforcing plates where the joint takes none: of a spatial joint, of a
// plane KT joint and on a tube chord.
TEST_F(InputTaken, ReinforcingPlatesThatTheJointDoesNotTakeAreSaidDropped) {
  const std::string chord_plate = Taken("Gurtlamelle entf\x84llt  \x88  Nachweis ohne Gurtlamelle");
  const std::string side_plates = Taken("Seitenlamellen entfallen  \x88  Nachweis ohne Seitenlamellen");
  const struct {
    const char* what;
    int type;
    bool spatial, tube, side;
    std::string lines;
  } cases[] = {
      {"spatial T joint", JOINT_TY, true, false, true, chord_plate + side_plates + kPlatesReason},
      {"plane KT joint", JOINT_KT, false, false, false, chord_plate + kPlatesReason},
      {"K joint on a tube", JOINT_KN, false, true, true, chord_plate + side_plates + kPlatesReason},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Boxes(c.type, c.spatial);
    if (c.tube) {
      joint_.geometry.chordKind = joint_.geometry.braceKind = MEMBER_CHS;
      joint_.geometry.chord = Computed(Tube(219.1, 10, GRADE_S355));
      for (int k = 0; k < 2; ++k) Brace(k, Computed(Tube(88.9, 5, GRADE_S355)), 45);
    }
    JointGeometryRecord& g = joint_.geometry;
    if (c.type == JOINT_KT) g.gap = 200;  // room for brace 3: 100/sin 90° + 2·6 = 112 mm
    g.chordPlate = 1, g.chordPlateData.t = 10, g.chordPlateData.b = 200, g.chordPlateData.l = 600;
    g.sidePlates = c.side, g.sidePlateData.t = 10, g.sidePlateData.l = 600;
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
    EXPECT_TRUE(Has_Lines(p, Summary_Item("ohne Gurtlamelle") + (c.side ? Summary_Item("ohne Seitenlamellen") : "")))
        << p;
    EXPECT_FALSE(Has(p, "Gurtlamelle:  ")) << p;  // the echo shows none
  }
}

// The spatial T joint with its moments, by hand (chord RHS 200 × 200 × 8,
// brace RHS 100 × 100 × 6 at 90°, S355, γM5 = 1.0, the chord unloaded,
// k_n = 1): β = η = 0.5, f_y0·t0² = 355·64 = 22720 N/mm,
//   N1,Rd = 22720/0.5·(2·0.5 + 4·0.5^½) = 45440·3.828427 = 173963.7 N,
//   M_ip,1,Rd = 22720·100·(1/(2·0.5) + 2/0.5^½ + 0.5/0.5)
//             = 2272000·4.828427 = 10970186 Nmm (10.97 kNm);
// plane, N1 = -100 kN and M_ip,1 = 12 kNm: U = 100/173.96 + 12/10.97 =
// 0.574833 + 1.093874 = 1.669, not proved.  Spatial (a TT joint, µ = 0.9
// on a box chord) the moment is set to 0, which the data check says with
// its value and its reason, and the joint is proved for N1 alone: 0.574833
// /0.9 = 0.639.
TEST_F(InputTaken, ASpatialJointsBraceMomentsSetTo0AreSaidWithTheirValues) {
  Boxes(JOINT_TY);
  joint_.loads[0].Mip1 = 12e6;
  std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") + "+|M" +
                               Sub("ip,1,Ed") + "|/M" + Sub("ip,1,Rd") + " = 100.00/173.96+12.00/10.97 = 1.669  >  1  " +
                               kNotOk + "\n"))
      << p;
  EXPECT_NEAR(joint_.maxUtilisation, 100 / 173.9637 + 12 / 10.970186, 2e-6);

  joint_.geometry.spatial = 1;
  p = Normalised_Proof();
  EXPECT_EQ(joint_.loads[0].Mip1, 12e6);  // the proof sets it to 0 in its own copy
  EXPECT_TRUE(Has_Lines(p, "Bei r\x84umlichen Knoten werden keine Biegemomente durch die Streben \x81" "bertragen.\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, Taken("r\x84umlicher T-/Y-Knoten: Biegemomente und Querkr\x84" "fte der Strebe 1 werden "
                                 "zu 0 gesetzt (Lk 1: M" + Sub("ip,1,Ed") + " = 12.00 kNm)") +
                               kMomentsReason))
      << p;
  EXPECT_TRUE(Has_Lines(p, "U" + Sub("Lk1") + " = 0.575 / \xC6 = 0.639  <  1  " + kOk + "\n")) << p;
  EXPECT_NEAR(joint_.maxUtilisation, 100 / 173.9637 / 0.9, 2e-6);
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kPassedJointAlone + "\n" + kSummaryHead +
                               Summary_Item(kNoMoments)))
      << p;
}

// The values shown are those of the first combination that held any, in
// the table's unit (kNcm: 3 kNm is 300.00 kNcm), with the number of the
// others; a spatial X joint.
TEST_F(InputTaken, TheMomentsLineNamesTheFirstCombinationAndCountsTheOthers) {
  Boxes(JOINT_X, true);
  Resize_Load_Table(&joint_, 3);
  for (int i = 0; i < 3; ++i) Loads(i, 0, -100e3, -100e3);
  joint_.loadUnit = 1;
  joint_.loads[1].Mop1 = 3e6, joint_.loads[1].Vop1 = 5e3;
  joint_.loads[2].Mip1 = 1e6;
  const std::string p = Normalised_Proof();
  EXPECT_TRUE(Has_Lines(p, Taken("r\x84umlicher X-Knoten: Biegemomente und Querkr\x84" "fte der Strebe 1 werden zu 0 "
                                 "gesetzt (Lk 2: M" + Sub("op,1,Ed") + " = 300.00 kNcm, V" + Sub("op,1,Ed") +
                                 " = 5.00 kN; dazu 1 weitere Lastkombination)") +
                               kMomentsReason))
      << p;
  EXPECT_TRUE(Has_Lines(p, Summary_Item(kNoMoments))) << p;
}

// The frame corner's angle kept within 15° to 165°.
TEST_F(InputTaken, AFrameCornersAngleTakenWithinItsRangeIsSaid) {
  const struct {
    double given;
    const char *typed, *taken, *typed2, *taken2;
  } cases[] = {{170, "170.0", "165.0", "170.00", "165.00"}, {10, "10.0", "15.0", "10.00", "15.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Restart();
    Frame_Corner(c.given);
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, Taken("Rahmeneckknoten: Anschlusswinkel \xB0 = " + std::string(c.typed) + "\xF8  \x88  " +
                                   c.taken + "\xF8") +
                                 "Grund: der Rahmeneckknoten wird mit Anschlusswinkeln von 15\xF8 bis 165\xF8 "
                                 "nachgewiesen\n"))
        << p;
    EXPECT_TRUE(Has(p, " Anschlusswinkel \xB0 = " + std::string(c.taken2) + "\xF8 (Eingabe " + c.typed2 +
                           "\xF8),  "))
        << p;
    EXPECT_TRUE(Has_Lines(p, Summary_Item("Rahmeneckknoten mit \xB0 = " + std::string(c.taken) + "\xF8 (Eingabe " +
                                          c.typed + "\xF8)")))
        << p;
  }
}

// A nearly square plate brace made a plate: its height 15 mm below 1.5·12
// = 18 mm raised to 18 mm; its thickness 110 mm below 1.5·100 = 150 mm
// raised to 150 mm.  A T joint on a tube chord 168.3 × 10.
TEST_F(InputTaken, ANearlySquarePlateBraceMadeAPlateIsSaid) {
  const std::string reason =
      "Grund: ein Blech wird mindestens 1,5-mal so hoch wie dick oder so dick wie hoch angesetzt; ein fast "
      "quadratischer Stab ist weder quer noch l\x84ngs angeschwei\xE1tes Blech\n";
  const struct {
    double h, t;
    std::string line, item;
  } cases[] = {
      {15, 12, "Strebe 1: H\x94he des Blechs h" + Sub("1") + " = 15.0 mm  \x88  18.0 mm",
       "Strebe 1 mit h" + Sub("1") + " = 18.0 mm (Eingabe 15.0 mm)"},
      {100, 110, "Strebe 1: Dicke des Blechs t" + Sub("1") + " = 110.0 mm  \x88  150.0 mm",
       "Strebe 1 mit t" + Sub("1") + " = 150.0 mm (Eingabe 110.0 mm)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, Computed(Tube(168.3, 10, GRADE_S355)), 1);
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
    plate.h = c.h, plate.t_w = c.t;
    Brace(0, Computed(plate), 90);
    Loads(0, 0, 10e3);
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, Taken(c.line) + reason)) << p;
    EXPECT_TRUE(Has_Lines(p, Summary_Item(c.item))) << p;
  }
}

// The CIDECT switch of a joint that has no CIDECT formulas here says so in
// one line; the echo and the literature then name no CIDECT guide.  On a
// box chord the guide is taken and nothing is said.
TEST_F(InputTaken, TheCIDECTSwitchOfAJointWithoutCIDECTFormulasIsSaidInOneLine) {
  const struct {
    const char* what;
    const char* chord;  // "" for none said
  } cases[] = {
      {"I chord", "einen Gurt aus I-Profil"},
      {"channel chord", "einen Gurt aus U-Profil"},
      {"frame corner", "den Rahmeneckknoten"},
      {"box chord", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    const std::string what = c.what;
    if (what == "frame corner") {
      Frame_Corner(90);
    } else if (what == "channel chord") {
      Start_Channel_K_Gap(1);
      Loads(0, 0, -100e3, 100e3);
    } else {
      Boxes(JOINT_TY);
      if (what == "I chord") On_I_Chord();
    }
    joint_.useCidect = 1;
    joint_.print.rules = 1;
    const std::string p = Normalised_Proof();
    const std::string line = "CIDECT-Handbuch: keine Formeln f\x81r ";
    if (c.chord[0]) {
      EXPECT_TRUE(Has_Lines(p, Taken(line + c.chord + "  \x88  Nachweis nach EC 3-1-8"))) << p;
      EXPECT_EQ(Count_Lines(p, Taken(line + c.chord + "  \x88  Nachweis nach EC 3-1-8")), 1);
      EXPECT_FALSE(Has(p, "n. CIDECT-Handbuch")) << p;
      EXPECT_FALSE(Has(p, "CIDECT 3")) << p;
    } else {
      EXPECT_FALSE(Has(p, line)) << p;
      EXPECT_TRUE(Has(p, "Nachweis des Hohlprofilknotens (Gurtstab und Strebe) n. CIDECT-Handbuch\n")) << p;
      EXPECT_TRUE(Has(p, "CIDECT 3")) << p;
    }
  }
}

// A brace kind that the joint type does not take on its chord, which the
// normalisation replaced, is refused with why and what helps: the print
// list's lines and the message, one box of three lines.  An X joint of
// transverse plates on a box chord (the module proves plates on a box
// chord as T joints only, by Table 7.13, and X joints of plates on a tube
// chord by Table 7.3), one of I-sections, a K joint of box braces on a tube
// chord, a T joint on a channel chord and a frame corner of a tube.
TEST_F(InputTaken, ABraceKindTheJointTypeDoesNotTakeIsRefusedWithWhyAndWhatHelps) {
  const struct {
    const char* what;
    int type, chord, brace;
    std::string refusal, why, help;
  } cases[] = {
      {"X joint of plates on a box", JOINT_X, MEMBER_RHS, MEMBER_PLATE,
       "Strebe 1: Fehler: Profil passt nicht zum Streben-Typ",
       "Grund: Streben aus Blech werden auf einem Gurt aus Rechteckhohlprofil nur im T-/Y-Knoten nachgewiesen "
       "(EC 3-1-8, Tabelle 7.13), nicht im X-Knoten",
       "Abhilfe: Streben aus Hohlprofil, oder ein Gurt aus Rundhohlprofil (EC 3-1-8, Tabelle 7.3)"},
      {"X joint of I-sections on a box", JOINT_X, MEMBER_RHS, MEMBER_IH,
       "Strebe 1: Fehler: Profil passt nicht zum Streben-Typ",
       "Grund: Streben aus I-Profil werden auf einem Gurt aus Rechteckhohlprofil nur im T-/Y-Knoten nachgewiesen "
       "(EC 3-1-8, Tabelle 7.13), nicht im X-Knoten",
       "Abhilfe: Streben aus Hohlprofil, oder ein Gurt aus Rundhohlprofil (EC 3-1-8, Tabelle 7.4)"},
      {"K joint of boxes on a tube", JOINT_KN, MEMBER_CHS, MEMBER_RHS,
       "Strebe 1: Fehler: Profil passt nicht zum Streben-Typ",
       "Grund: Streben aus Rechteckhohlprofil werden auf einem Gurt aus Rundhohlprofil nur im T-/Y- oder "
       "X-Knoten nachgewiesen (EC 3-1-8, Tabelle 7.4), nicht im K-/N-Knoten",
       "Abhilfe: Streben aus Rundhohlprofil, oder ein Gurt aus Rechteckhohlprofil, I-Profil oder U-Profil"},
      {"T joint on a channel", JOINT_TY, MEMBER_CHANNEL, MEMBER_RHS, "Gurt: Fehler: Profil passt nicht zum Gurt-Typ",
       "Grund: ein Gurt aus U-Profil wird nur im K-/N-Knoten nachgewiesen, nicht im T-/Y-Knoten",
       "Abhilfe: ein Gurt aus Hohlprofil oder I-Profil"},
      {"frame corner of a tube", JOINT_RE, MEMBER_CHS, MEMBER_RHS, "Gurt: Fehler: Profil passt nicht zum Gurt-Typ",
       "Grund: ein Rahmeneckknoten wird nur aus Rechteckhohlprofil nachgewiesen (EC 3-1-8, Tabelle 7.16), nicht aus "
       "Rundhohlprofil",
       "Abhilfe: ein Rechteckhohlprofil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Boxes_Or_Frame_Corner(c.type);
    JointGeometryRecord& g = joint_.geometry;
    if (c.brace == MEMBER_PLATE) {
      ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
      plate.h = 150, plate.t_w = 10;
      g.braceKind = MEMBER_PLATE;
      g.plateOrientation = 1;
      Brace(0, Computed(plate), 90);
    } else if (c.brace == MEMBER_IH) {
      g.braceKind = MEMBER_IH;
      Brace(0, Welded_Unequal_I(100, 6, 100, 8, 100, 8, GRADE_S355), 90);
    }
    if (c.chord == MEMBER_CHS) {
      g.chordKind = MEMBER_CHS;
      g.chord = Computed(Tube(219.1, 10, GRADE_S355));
    } else if (c.chord == MEMBER_CHANNEL) {
      ProfileRecord channel = Parametric(PROFILE_U, GRADE_S355);
      channel.h = 400, channel.t_w = 10, channel.b_fo = channel.b_fu = 100, channel.t_fo = channel.t_fu = 14;
      g.chordKind = MEMBER_CHANNEL;
      g.chord = Computed(channel);
    }
    Message_Lines.clear();
    const std::string p = Normalised_Proof();
    EXPECT_TRUE(Has_Lines(p, c.refusal + "  " + kFailed + "\n" + c.why + "\n" + c.help + "\n")) << p;
    std::vector<std::string> boxes = {c.refusal + "\n" + c.why + "\n" + c.help};
    if (c.type == JOINT_KN) {  // brace 2 alike
      std::string second = boxes[0];
      second[7] = '2';
      boxes.push_back(second);
      EXPECT_TRUE(Has_Lines(p, second.substr(0, second.find('\n')) + "  " + kFailed + "\n")) << p;
    }
    EXPECT_EQ(Message_Lines, boxes);
    EXPECT_TRUE(Has(p, "Fehler in den Eingabedaten")) << p;
  }
  // The X joint of plates on a tube chord is proved.
  Restart();
  Start(JOINT_X, MEMBER_PLATE, 1, MEMBER_CHS, Computed(Tube(219.1, 10, GRADE_S355)), 1);
  ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
  plate.h = 150, plate.t_w = 10;
  joint_.geometry.plateOrientation = 1;
  Brace(0, Computed(plate), 90);
  Loads(0, 0, -100e3);
  const std::string p = Normalised_Proof();
  EXPECT_FALSE(Has(p, "Fehler")) << p;
  EXPECT_TRUE(Has(p, "Endergebnis")) << p;
}

}  // namespace input_taken_test

// The joints above as their data files hold them, read and proved as a
// batch run proves them: what the reader changed is said, and the file
// keeps what it held until it is saved.
namespace input_taken_file_test {

using namespace input_taken;

// A spatial T joint whose file keeps M_ip,1 = 12 kNm of the plane joint:
// the data check says it set the moment to 0, the joint is proved for N1
// with µ = 0.9 (0.574833/0.9 = 0.639), and the final result says it was
// proved without the moment.
TEST_F(InputTakenFile, ASpatialTJointsMomentFromTheFileIsSaidSetTo0) {
  Boxes(JOINT_TY, 1);
  a.geometry.spatial = 1;
  a.loads[0].Mip1 = 12e6;
  const std::string p = Read_And_Proved();
  EXPECT_TRUE(Has(p, " r\x84umlicher T-/Y-Knoten: Biegemomente und Querkr\x84" "fte der Strebe 1 werden zu 0 "
                     "gesetzt (Lk 1: M\xCE\\ip,1,Ed\xCEr = 12.00 kNm)  "))
      << p;
  EXPECT_TRUE(Has(p, "0.575 / \xC6 = 0.639  <  1")) << p;
  EXPECT_TRUE(Has(p, "  ohne die Biegemomente und Querkr\x84" "fte der Strebe 1")) << p;
}

// A spatial KT joint on a box chord whose file gives brace 3 at 60°, φ =
// 60° and a chord plate: each is said, and the final result lists them.
TEST_F(InputTakenFile, ASpatialKTJointsAnglesAndPlateFromTheFileAreSaid) {
  Spatial_KT_With_Plate();
  const std::string p = Read_And_Proved();
  EXPECT_TRUE(Has(p, " Strebe 3:  Anschlusswinkel \xB0 = 90.00\xF8 (Eingabe 60.00\xF8),  ")) << p;
  EXPECT_TRUE(Has(p, " r\x84umlicher Anschluss mit \xDA = 90.00\xF8 (Eingabe 60.00\xF8)\n")) << p;
  EXPECT_TRUE(Has(p, " r\x84umlicher Anschluss: Winkel \xDA = 60.0\xF8  \x88  90.0\xF8  ")) << p;
  EXPECT_TRUE(Has(p, " Gurtlamelle entf\x84llt  \x88  Nachweis ohne Gurtlamelle  ")) << p;
  EXPECT_TRUE(Has(p, " Strebe 3: Winkel \xB0\xCE\\3\xCEr = 60.0\xF8  \x88  90.0\xF8  ")) << p;
  EXPECT_TRUE(Has(p, "  Strebe 3 mit \xB0\xCE\\3\xCEr = 90.0\xF8 (Eingabe 60.0\xF8)")) << p;
  EXPECT_TRUE(Has(p, "  r\x84umlicher Anschluss mit \xDA = 90.0\xF8 (Eingabe 60.0\xF8)")) << p;
  EXPECT_TRUE(Has(p, "  ohne Gurtlamelle")) << p;
}

// A K joint on an I chord whose file keeps the spatial flag and the CIDECT
// switch: proved plane by EN 1993-1-8, each said.
TEST_F(InputTakenFile, AnIChordsSpatialFlagAndCIDECTSwitchFromTheFileAreSaid) {
  Boxes(JOINT_KN, 2);
  JointGeometryRecord& g = a.geometry;
  g.chordKind = MEMBER_IH;
  ProfileRecord i = Parametric(PROFILE_I, GRADE_S355);
  i.h = 300, i.t_w = 11, i.b_fo = i.b_fu = 300, i.t_fo = i.t_fu = 19;
  g.chord = i;
  g.braces[0].angle = g.braces[1].angle = 45;
  g.gap = 50, g.avoidEccentricity = 0;
  g.spatial = 1;
  a.useCidect = 1;
  a.loads[0].N2 = 100e3;
  const std::string p = Read_And_Proved();
  EXPECT_EQ(b.geometry.spatial, 0);
  EXPECT_TRUE(Has(p, " r\x84umlicher Anschluss entf\x84llt  \x88  Nachweis als ebener K-/N-Knoten  ")) << p;
  EXPECT_TRUE(Has(p, " CIDECT-Handbuch: keine Formeln f\x81r einen Gurt aus I-Profil  \x88  Nachweis nach EC 3-1-8  "))
      << p;
  EXPECT_TRUE(Has(p, "  ebener K-/N-Knoten (Eingabe r\x84umlich)")) << p;
  EXPECT_TRUE(Has(p, "Nachweis erbracht")) << p;
}

// What the reader took is said of the file read; the file saved of that
// joint holds what was taken and, read again, proves with nothing said:
// the spatial KT joint above, and a plate brace 12 × 10.0004 on a tube
// raised to 1.5·10.0004 = 15.0006 mm, which the file keeps as 15.000600,
// a last bit below 1.5·t as the reader computes it: raised again by that
// bit, which is no change.
TEST_F(InputTakenFile, TheFileSavedOfAJointReadSaysNothingTaken) {
  Spatial_KT_With_Plate();
  EXPECT_TRUE(Has(Read_And_Proved(), "Nachgewiesen abweichend"));
  std::string p = Saved_And_Proved();
  EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
  EXPECT_FALSE(Has(p, "(Eingabe")) << p;
  EXPECT_FALSE(Has(p, "\x88  90.0\xF8")) << p;

  Free_Joint_Data(&b);
  Boxes(JOINT_TY, 1);
  JointGeometryRecord& g = a.geometry;
  g.braceKind = MEMBER_PLATE, g.plateOrientation = 1;
  g.chordKind = MEMBER_CHS, g.chord = Tube(168.3, 10, GRADE_S355);
  g.braces[0].profile = Parametric(PROFILE_FLAT, GRADE_S355);
  g.braces[0].profile.h = 12, g.braces[0].profile.t_w = 10.0004;
  p = Read_And_Proved();
  EXPECT_TRUE(Has(p, " Strebe 1: H\x94he des Blechs h\xCE\\1\xCEr = 12.0 mm  \x88  15.0 mm  ")) << p;
  p = Saved_And_Proved();
  EXPECT_FALSE(Has(p, "des Blechs")) << p;
  EXPECT_FALSE(Has(p, "Nachgewiesen abweichend")) << p;
}

}  // namespace input_taken_file_test
