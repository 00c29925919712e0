// A spatial K joint on a box chord, plane by plane: the braces of each
// plane, with the joint's one gap, meet at the eccentricity that the
// depth of that plane's face gives, which its range, its split into T
// joints and the data check take; each plane's eccentricity moment bends
// the chord about the axis along its own face, and the chord's stress is
// that of the corner both moments compress.  By EN 1993-1-8 and by the
// CIDECT formulas, the chord entered either way round and the braces in
// either order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

namespace spatial_plane_eccentricity_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line naming the face a computation stands on.
std::string Face_Line(const std::string& what, const std::string& b0, const std::string& h0) {
  return "r\x84umlicher K-/N-Knoten  " + kArrow + "  " + what + " auf der Gurtseite b" + Sub("0") + " = " + b0 +
         " mm, h" + Sub("0") + " = " + h0 + " mm\n";
}

// One combination of the joint, as entered: the chord's ends and the
// braces' forces (N).
struct Forces {
  double N0l, N0r, N1, N2;
};

class SpatialPlaneEccentricity : public ProofTest {
 protected:
  // A spatial K joint, φ = 90°, on the chord RHS h × b × 8 S355 with sharp
  // corners (h in the plane of braces 1 and 2), braces RHS 80 × 80 × 5
  // S355 at 45° with the gap between them; the forces f, or mirrored (the
  // braces entered the other way round: their forces and the chord's ends
  // change places).
  void Spatial_K(double h, double b, double gap, const Forces& f, bool mirrored, bool cidect, bool moment) {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(h, b, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, gap);
    joint_.geometry.avoidEccentricity = 0;
    joint_.geometry.spatial = 1;
    joint_.geometry.spatialAngle = 90;
    joint_.useCidect = cidect;
    joint_.noEccentricityMoment = moment ? 0 : 1;
    Loads(0, 0, mirrored ? f.N2 : f.N1, mirrored ? f.N1 : f.N2);
    Chord_Ends(0, mirrored ? f.N0r : f.N0l, mirrored ? f.N0l : f.N0r);
  }
};

}  // namespace

// Chord RHS 200 × 120 × 8, the 120 mm face under braces 1 and 2 (h0 = 200
// in their plane) or turned (the 200 mm face under them), gap 110 mm,
// eccentricity moments off, N0,l = -600, N0,r = -1165.69, N1 = -200, N2 =
// +200 kN.  The braces meet (110 + 2·40/sin 45°)·sin² 45° = 111.569 mm
// below the face of each plane:
//   on the 120 mm face (h0 = 200): e = 111.569 - 100 = 11.569 mm, e/h0 =
//   0.058;
//   on the 200 mm face (h0 = 120): e = 111.569 - 60 = 51.569 mm, e/h0 =
//   0.430 > 0.25: that plane's braces are verified as Y joints as well.
// The chord's stress at the right end σ0 = 1 165 690/4864 = 239.657
// N/mm², n = 0.675089 (A0 = 2·8·(200+120-16) = 4864 mm²).
//   EN, the Y joint on the 200 mm face (β = η = 0.4, Table 7.11): k_n = 1.3
//   - 0.4·0.675089/0.4 = 0.624911, N_Rd = 0.624911·355·64/(0.6·sin 45°)·
//   (2·0.4/sin 45° + 4·√0.6) = 141.549 kN, U = 200/141.549/0.9 = 1.569936;
//   CIDECT, the Y joint there: Q_u = 2·0.4/(0.6·sin 45°) + 4/√0.6 =
//   7.049596, n = -0.675089, Q_f = 0.324911^(0.6 - 0.5·0.4) = 0.637831,
//   N_Rd = 7.049596·0.637831·22720/sin 45° = 144.475 kN, U = 200/144.475 =
//   1.384321 (µ = 1).
// Before, the 200 mm face took the 120 mm face's e = 11.57 mm and stayed
// a K joint: 0.879 (CIDECT 0.730) "Nachweis erbracht", 1.570 turned.
TEST_F(SpatialPlaneEccentricity, EachPlaneOfASpatialKJointMeetsAtTheEccentricityOfItsOwnDepth) {
  const Forces f = {-600e3, -1165.69e3, -200e3, 200e3};
  const std::string wall_split = Purple_Line("e/h" + Sub("0") + " = 0.430 > 0.25  " + kArrow + "  Berechnung als T-Knoten");
  const std::string face_limits =
      "-0.55 \xF3 e/h" + Sub("0") + " = 11.57/200.0 = 0.058 \xF3 0.25  " + kOk + "\n";
  const std::string wall_limits = "e/h" + Sub("0") + " = 51.57/120.0 = 0.430 > 0.25  " + Get_EC3_Condition_Marker() + "\n";
  for (const bool cidect : {false, true}) {
    for (const bool turned : {false, true}) {
      for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(std::string(cidect ? "CIDECT" : "EN") + (turned ? ", turned" : "") +
                     (mirrored ? ", braces exchanged" : ""));
        Spatial_K(turned ? 120 : 200, turned ? 200 : 120, 110, f, mirrored, cidect, false);
        const std::string p = Detailed_Proof();
        EXPECT_NEAR(joint_.maxUtilisation, cidect ? 1.384321 : 1.569936, 2e-6);
        EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
        // The plane on the 200 mm face is split by its own e/h0.
        const std::string wall = Face_Line(turned ? "Ebene 1" : "Ebene 2", "200.0", "120.0");
        EXPECT_TRUE(Has_Lines(p, wall + wall_split)) << p;
        const std::string first = "K-/N-Knoten: ", second = "K-/N-Knoten, Ebene 2";
        if (turned) {
          EXPECT_TRUE(Has_Lines(p, first + "Knotenexzentrizit\x84t e = 51.57 mm\n" + first + wall_limits + second +
                                       " auf der Gurtseite b" + Sub("0") + " = 120.0 mm, h" + Sub("0") +
                                       " = 200.0 mm: Knotenexzentrizit\x84t e = 11.57 mm\n" + second + ": " +
                                       face_limits))
              << p;
        } else {
          EXPECT_TRUE(Has_Lines(p, first + "Knotenexzentrizit\x84t e = 11.57 mm\n" + first + face_limits + second +
                                       " auf der Gurtseite b" + Sub("0") + " = 200.0 mm, h" + Sub("0") +
                                       " = 120.0 mm: Knotenexzentrizit\x84t e = 51.57 mm\n" + second + ": " +
                                       wall_limits))
              << p;
        }
      }
    }
  }
}

// The same chord with a gap of 60 mm, the eccentricity moments on, N0,l =
// -600 kN, N0,r = -600 - 4·210·cos 45° = -1193.970 kN (in equilibrium),
// N1 = -210, N2 = +210 kN.  The braces meet (60 + 113.137)·0.5 = 86.569
// mm below each face: on the 120 mm face e1 = 86.569 - 100 = -13.431 mm,
// on the 200 mm face e2 = 86.569 - 60 = 26.569 mm; each plane's H =
// 2·210·cos 45° = 296.985 kN.  The plane of braces 1 and 2 bends the chord
// about y, the other about z, each end taking half of each jump: the right
// end M_y = -H·e1/2 = 1.994470 kNm, M_z = -H·e2/2 = -3.945227 kNm (the
// left end the same of the other signs, the gap between balanced braces
// none).  The corner both compress carries (W_el,y = (120·200³ - 104·184³)/
// (12·100) = 260 109.7 mm³, W_el,z = (200·120³ - 184·104³)/(12·60) =
// 192 534.8 mm³)
//   σ0 = 1 193 970/4864 + 1.994470·10⁶/260 109.7 + 3.945227·10⁶/192 534.8
//      = 245.471 + 7.668 + 20.491 = 273.630 N/mm², n = 0.770787;
//   EN (Table 7.12, K joint of each plane, µ = 0.9):
//     the 200 mm face (β = 0.4, γ = 12.5): k_n = 1.3 - 0.4·0.770787/0.4 =
//     0.529213, N_Rd = 8.9·0.529213·22 720·√12.5/sin 45°·0.4 = 214.022
//     kN, U = 210/214.022/0.9 = 1.090230;
//     the 120 mm face (β = 0.666667, γ = 7.5): k_n = 0.837528, N_Rd =
//     437.272 kN, U = 0.533611;
//   CIDECT (µ = 1), with the plastic moduli the chord's section values
//   give, W_pl,y = 319.68 and W_pl,z = 222.43 cm³ (M_pl,y = 113.486, M_pl,z
//   = 78.963 kNm): n = -(1193.970/1726.72 + 1.994470/113.486 + 3.945227/
//   78.963) = -(0.691466 + 0.017575 + 0.049963) = -0.759005:
//     the 200 mm face: Q_u = 14·0.4·12.5^0.3 = 11.947060, Q_f = 0.240995^0.3
//     = 0.652533, N_Rd = 11.947060·0.652533·22 720/sin 45° = 250.488 kN, U
//     = 210/250.488 = 0.838363;
//     the 120 mm face: Q_u = 17.082647, Q_f = 0.240995^0.166667 =
//     0.788863, N_Rd = 432.992 kN, U = 0.484997.
// Before, one moment H·e1·cos(φ/2)/2 of both planes' H about y with the
// first face's e: ΔM = 2.82 kNm, σ0 = 256.31, U = 0.998230 "Nachweis
// erbracht" (CIDECT without the moment about z 0.798); turned, the other
// face's e in its place.
TEST_F(SpatialPlaneEccentricity, EachPlanesEccentricityMomentBendsTheChordAboutItsOwnAxis) {
  const Forces f = {-600e3, -600e3 - 840e3 * std::sqrt(0.5), -210e3, 210e3};
  // Each plane's share at the right end with its own e (m), the 120 mm
  // face's and the 200 mm face's, and the sum the first makes with M0,r.
  const std::string narrow = "-H" + kDot + "e/2 = -296.98" + kDot + "(-0.0134)/2 = 1.99 kNm";
  const std::string wide = "-H" + kDot + "e/2 = -296.98" + kDot + "0.0266/2 = -3.95 kNm";
  const std::string H = "Exzentrizit\x84tsmoment: H = -(N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")-N" +
                        Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")) = -(-210.00" + kDot + "0.7071-210.00" + kDot +
                        "0.7071) = 296.98 kN,  Anteil Gurtende rechts: \xA3M = ";
  const std::string M0 = "  " + kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0r,Ed") + "+\xA3M = ";
  for (const bool cidect : {false, true}) {
    for (const bool turned : {false, true}) {
      for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(std::string(cidect ? "CIDECT" : "EN") + (turned ? ", turned" : "") +
                     (mirrored ? ", braces exchanged" : ""));
        Spatial_K(turned ? 120 : 200, turned ? 200 : 120, 60, f, mirrored, cidect, true);
        const std::string p = Detailed_Proof();
        const double* v = joint_.results[0].value;
        EXPECT_NEAR(v[RESULT_U_CHORD_FACE], cidect ? 0.838363 : 1.090230, 2e-6);
        EXPECT_NEAR(v[RESULT_U_CHORD_FACE + 1], cidect ? 0.838363 : 1.090230, 2e-6);
        EXPECT_EQ(Has(p, "Nachweis erbracht"), cidect) << p;
        if (cidect || mirrored) continue;
        // The block of the plane on the other face prints both planes'
        // shares, each with its own e, as the first plane's does.
        const size_t other = p.find(Face_Line("Ebene 2", turned ? "120.0" : "200.0", turned ? "200.0" : "120.0"));
        ASSERT_NE(other, std::string::npos) << p;
        const std::string shares =
            turned ? H + wide + M0 + "0.00-3.95 = -3.95 kNm\nEbene 2: \xA3M" + Sub("z") + " = " + narrow + "\n"
                   : H + narrow + M0 + "0.00+1.99 = 1.99 kNm\nEbene 2: \xA3M" + Sub("z") + " = " + wide + "\n";
        EXPECT_TRUE(Has_Lines(p.substr(0, other), shares)) << p;
        EXPECT_TRUE(Has_Lines(p.substr(other), shares)) << p;
        // The k_n of the 200 mm face of the corner's stress.
        EXPECT_TRUE(Has(p, "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                               "0.7708/0.400 = 0.5292  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                               Sub("M5") + ") = 273.63/(355.0/1.00) = 0.7708,  \xCC" + Sub("0,Ed") + " = -N/A" +
                               Sub("0") + "+|M|/W" + Sub("el,0") + "+|M" + Sub("z") + "|/W" + Sub("el,z,0") + " = " +
                               (turned ? "245.47+20.49+7.67" : "245.47+7.67+20.49") +
                               " = 273.63 N/mm\xFD  (Gurtende rechts: N = -1193.97 kN, M = " +
                               (turned ? "-3.95" : "1.99") + " kNm, M" + Sub("z") + " = " + (turned ? "1.99" : "-3.95") +
                               " kNm)\n"))
            << p;
      }
    }
  }
}

// A square chord's planes stand alike, and the corner takes both planes'
// moments, each H·e/2 at an end.  RHS 200 × 200 × 8 S355 (A0 = 6144 mm²,
// W_el = (200⁴ - 184⁴)/(12·100) = 378 142.7 mm³), the braces and forces of
// the joint above: e = -13.431 mm in both planes, the right end M_y = M_z
// = 296.985·0.013431/2 = 1.994470 kNm:
//   σ0 = 1 193 970/6144 + 2·1.994470·10⁶/378 142.7 = 194.331 + 5.274 +
//   5.274 = 204.880 N/mm², n = 0.577126, k_n = 1.3 - 0.4·0.577126/0.4 =
//   0.722874 (β = 0.4, γ = 12.5), N_Rd = 8.9·0.722874·22 720·√12.5/sin 45°
//   ·0.4 = 292.342 kN, U = 210/292.342/0.9 = 0.798153.
// Before, √2·H·e/2 about y alone: σ0 = 201.79, U = 0.788657.
TEST_F(SpatialPlaneEccentricity, ASquareChordsCornerTakesTheMomentsOfBothPlanes) {
  const Forces f = {-600e3, -600e3 - 840e3 * std::sqrt(0.5), -210e3, 210e3};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "braces exchanged" : "as entered");
    Spatial_K(200, 200, 60, f, mirrored, false, true);
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.798153, 2e-6);
    EXPECT_NEAR(joint_.maxUtilisation, 0.798153, 2e-6);
    if (mirrored) continue;
    EXPECT_TRUE(Has(p, "\xCC" + Sub("0,Ed") + " = -N/A" + Sub("0") + "+|M|/W" + Sub("el,0") + "+|M" + Sub("z") + "|/W" +
                           Sub("el,z,0") + " = 194.331+5.274+5.274 = 204.88 N/mm\xFD  (Gurtende rechts: N = -1193.97 kN, "
                           "M = 1.99 kNm, M" + Sub("z") + " = 1.99 kNm)\n"))
        << p;
  }
}

}  // namespace spatial_plane_eccentricity_test
