// Mask materials: the bilinear steel law, the built-in concrete and
// reinforcement materials, copies, clones and references, curve classes and
// the law accessors of groups.
#include <cmath>
#include <cstring>

#include "xmasque_fixture.h"

using MaskMaterials = MaskEngine;

// Each case passes E, f, eps_u and E_h and lists the expected betaD, epsZ, epsu and steigung. The
// strength enters scaled by 1000, so f 235 gives 235000, as the case comments show.
TEST_F(MaskMaterials, BilinearSteelLawFollowsItsConstruction) {
  struct Case {
    double E, f, eps_u, E_h;
    // The expected outputs. epsD and betaZ have no column, because they are checked against epsZ
    // and betaD.
    double betaD, epsZ, epsu, steigung;
  } cases[] = {
      // eps_u 0 becomes 150; E_h' = 0; eps_y = 235000 / 210000 = 1.119047619047619;
      // betaD = 210000 × eps_y = 235000.
      {210000, 235, 0, 0, 235000, 235000.0 / 210000, 150, 0},
      // A negative hardening modulus counts as 0.
      {210000, 235, 0, -5, 235000, 235000.0 / 210000, 150, 0},
      // f_s = 355000 exceeds E × eps_u = 200: E becomes 355000 / 2 = 177500 and
      // eps_y = 355000 / 177500 = 2, betaD = 177500 × 2 = 355000.
      {100, 355, 2, 0, 355000, 2, 2, 0},
      // E_h' = 1000: eps_y = (300000 - 20 × 1000) / (200000 - 1000) = 280000 / 199000
      // = 1.407035175879397; betaD = 200000 × eps_y = 281407.0351758794.
      {200000, 300, 20, 1000, 200000 * (280000.0 / 199000), 280000.0 / 199000, 20, 1000},
      // E_h = E is limited to 0.9999 E = 209979: eps_y = (235000 - 150 × 209979) / 21
      // = -31261850 / 21.
      {210000, 235, 150, 210000, 210000 * (-31261850.0 / 21), -31261850.0 / 21, 150, 209979},
  };
  // The case's E_h is put in the trace, which tells the five cases apart because they differ in
  // hardening.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.E_h);
    XMasqueMaterialLaw law;
    // The 0x7F byte pattern forms a large finite double, not 0. Any field the function leaves
    // unwritten then fails the zero checks below.
    std::memset(&law, 0x7F, sizeof law);  // every value must be written
    ASSERT_EQ(Init_Bilinear_Steel_Law(c.E, c.f, c.eps_u, c.E_h, &law), 1);
    // The tolerance is relative (1e-9 × |expected|) because the last case expects values near
    // -1.5e6 times 210000.
    EXPECT_NEAR(law.betaD, c.betaD, 1e-9 * std::fabs(c.betaD));
    EXPECT_EQ(law.betaZ, law.betaD);
    EXPECT_NEAR(law.epsZ, c.epsZ, 1e-9 * std::fabs(c.epsZ));
    // The compression strain must be the exact negation of epsZ, so the law is symmetric.
    EXPECT_EQ(law.epsD, -law.epsZ);
    EXPECT_EQ(law.epsu, c.epsu);
    // The tolerance is absolute. The expected steigung is 0, 1000 or the clamped 209979.
    EXPECT_NEAR(law.steigung, c.steigung, 1e-9);
    EXPECT_EQ(law.exponent, 1.0);
    EXPECT_EQ(law.epsV, 0.0);
    EXPECT_EQ(law.prestrain_curvature, 0.0);
    EXPECT_EQ(law.prestrain_angle, 0.0);
    EXPECT_EQ(law.hardening_ratio, 0.0);
    EXPECT_EQ(law.hardening_strain_ratio, 0.0);
    EXPECT_EQ(law.spare[0], 0.0);
    EXPECT_EQ(law.spare[1], 0.0);
  }
  // A null output law is refused with 0.
  EXPECT_EQ(Init_Bilinear_Steel_Law(210000, 235, 0, 0, nullptr), 0);
}

// Zero inputs still succeed with 1, and epsu falls back to 150 just as eps_u 0 does in the first
// case of the test above.
TEST_F(MaskMaterials, BilinearSteelLawNeverHoldsANonFiniteValue) {
  XMasqueMaterialLaw law;
  // E = 0 without strength: E - E_h' = 0, no yield strain and no stress.
  ASSERT_EQ(Init_Bilinear_Steel_Law(0, 0, 0, 0, &law), 1);
  EXPECT_EQ(law.betaD, 0.0);
  EXPECT_EQ(law.epsZ, 0.0);
  EXPECT_EQ(law.epsu, 150.0);
  // Non-finite inputs give the zero law and 0.
  const double inf = INFINITY;
  // Each row puts one non-finite value in a different argument. The last is -inf for E_h, which
  // must fail instead of being treated like a finite negative modulus (counted as 0).
  const double bad[][4] = {{NAN, 235, 0, 0}, {210000, inf, 0, 0}, {210000, 235, NAN, 0},
                           {210000, 235, 0, -inf}};
  // The same law record is reused. After the first row it still holds epsu 150 from the successful
  // call, so each failure must overwrite every field.
  for (const auto& b : bad) {
    EXPECT_EQ(Init_Bilinear_Steel_Law(b[0], b[1], b[2], b[3], &law), 0);
    // The law is read as its first 14 raw doubles, and each of them must be 0 after a failed call.
    double v[14];
    std::memcpy(v, &law, sizeof v);
    for (double x : v) EXPECT_EQ(x, 0.0);
  }
}

// Each row gives the name, id, type and law values expected at that index of the built-in table.
TEST_F(MaskMaterials, BuiltinMaterialsInTheirOrder) {
  struct Row {
    const char* name;
    int id, type;
    double betaD, betaZ, epsD, epsZ, epsu, exponent;
  } rows[] = {
      {"B15", -15, 0x8001, 10500, 0, -2, 0, -3.5, 2},
      {"B25", -25, 0x8001, 17500, 0, -2, 0, -3.5, 2},
      {"B35", -35, 0x8001, 23000, 0, -2, 0, -3.5, 2},
      {"B45", -45, 0x8001, 27000, 0, -2, 0, -3.5, 2},
      {"B55", -55, 0x8001, 30000, 0, -2, 0, -3.5, 2},
      {"BSt 220/340", -220, 0x8002, 220000, 220000, -1.048, 1.048, 5, 1},
      {"BSt 420 S", -420, 0x8002, 420000, 420000, -2, 2, 5, 1},
      {"BSt 500 S", -500, 0x8002, 500000, 500000, -2.381, 2.381, 5, 1},
      {"C12/15", -1215, 0x8001, 12000, 0, -2, 0, -3.5, 2},
      {"C16/20", -1620, 0x8001, 16000, 0, -2, 0, -3.5, 2},
      {"C20/25", -2025, 0x8001, 20000, 0, -2, 0, -3.5, 2},
      {"C25/30", -2530, 0x8001, 25000, 0, -2, 0, -3.5, 2},
      {"C30/37", -3037, 0x8001, 30000, 0, -2, 0, -3.5, 2},
      {"C35/45", -3545, 0x8001, 35000, 0, -2, 0, -3.5, 2},
      {"C40/50", -4050, 0x8001, 40000, 0, -2, 0, -3.5, 2},
      {"C45/55", -4555, 0x8001, 45000, 0, -2, 0, -3.5, 2},
      {"C50/60", -5060, 0x8001, 50000, 0, -2, 0, -3.5, 2},
      {"C55/67", -5567, 0x8001, 55000, 0, -2.2, 0, -3.1, 1.75},
      {"C60/75", -6075, 0x8001, 60000, 0, -2.3, 0, -2.9, 1.6},
      {"C70/85", -7085, 0x8001, 70000, 0, -2.4, 0, -2.7, 1.45},
      {"C80/95", -8095, 0x8001, 80000, 0, -2.5, 0, -2.6, 1.4},
      {"C90/105", -90105, 0x8001, 90000, 0, -2.6, 0, -2.6, 1.4},
      {"C100/115", -100115, 0x8001, 100000, 0, -2.6, 0, -2.6, 1.4},
      {"BSt 500 SA", -5001, 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
      {"BSt 500 SB", -5002, 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
  };
  // The count fixes the loop bound, and index 25 must then be out of range.
  ASSERT_EQ(Count_Builtin_Materials(), 25);
  for (int i = 0; i < 25; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    const XMasqueMaterial* m = Get_Builtin_Material(i);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->name, r.name);
    // A name lookup returns the same record pointer as indexed access, not a copy.
    EXPECT_EQ(Find_Builtin_Material(r.name), m);
    EXPECT_EQ(m->header.kind, &XMasque_Material_Kind);
    EXPECT_EQ(m->header.id, r.id);
    // Built-ins carry number 0 and one reference. Materials from New_XMasque_Material start at 0
    // references instead.
    EXPECT_EQ(m->header.number, 0);
    EXPECT_EQ(m->header.refs, 1);
    EXPECT_EQ(m->type, r.type);
    EXPECT_EQ(m->law.betaD, r.betaD);
    EXPECT_EQ(m->law.betaZ, r.betaZ);
    EXPECT_EQ(m->law.epsD, r.epsD);
    EXPECT_EQ(m->law.epsZ, r.epsZ);
    EXPECT_EQ(m->law.epsu, r.epsu);
    EXPECT_EQ(m->law.exponent, r.exponent);
    // epsV and steigung are 0 for every built-in, concrete and steel alike.
    EXPECT_EQ(m->law.epsV, 0.0);
    EXPECT_EQ(m->law.steigung, 0.0);
    EXPECT_EQ(m->reference, nullptr);
    // -1 is the reference_value a material has without a reference, as New_XMasque_Material also
    // sets it.
    EXPECT_EQ(m->reference_value, -1.0);
    EXPECT_EQ(m->curve.count, 0);
  }
  // Indices on either side of the table give null.
  EXPECT_EQ(Get_Builtin_Material(25), nullptr);
  EXPECT_EQ(Get_Builtin_Material(-1), nullptr);
}

// Lookup matches the whole name exactly. A changed case, a trailing space or a prefix all fail,
// and a null name yields null.
TEST_F(MaskMaterials, BuiltinLookupIsExactAndCaseSensitive) {
  const XMasqueMaterial* c = Find_Builtin_Material("C30/37");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->law.betaD, 30000.0);
  EXPECT_EQ(Find_Builtin_Material("c30/37"), nullptr);
  EXPECT_EQ(Find_Builtin_Material("C30/37 "), nullptr);
  EXPECT_EQ(Find_Builtin_Material("C30"), nullptr);
  EXPECT_EQ(Find_Builtin_Material(nullptr), nullptr);
  // For steel rows betaZ equals betaD.
  const XMasqueMaterial* s = Find_Builtin_Material("BSt 500 S");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->header.id, -500);  // not "BSt 500 SA", which begins alike
  EXPECT_EQ(s->law.betaD, 500000.0);
  EXPECT_EQ(s->law.betaZ, 500000.0);
}

// The caller's name buffer and law are changed after the call to show that the material kept its
// own copies.
TEST_F(MaskMaterials, NewMaterialsOwnACopyOfTheirNameAndLaw) {
  XMasqueMaterialLaw law = {};
  law.betaD = 1.0;
  char name[] = "S 355";
  // For type 0x2000002 the Typ and Fkt accessors both yield 2, as checked below.
  XMasqueMaterial* m = New_XMasque_Material(3, 0x2000002, name, &law);
  ASSERT_NE(m, nullptr);
  name[0] = 'X';
  law.betaD = 2.0;
  EXPECT_STREQ(m->name, "S 355");
  EXPECT_EQ(m->law.betaD, 1.0);
  EXPECT_EQ(m->type, 0x2000002);
  EXPECT_EQ(XMasque_Type_Typ(m->type), 2);
  EXPECT_EQ(XMasque_Type_Fkt(m->type), 2);
  EXPECT_EQ(m->header.kind, &XMasque_Material_Kind);
  // A new material starts with no references, unlike the built-ins, which hold 1.
  EXPECT_EQ(m->header.refs, 0);
  EXPECT_EQ(m->reference_value, -1.0);
  EXPECT_EQ(m->curve.count, 0);
  Free_XMasque_Material(m);

  // A null name is allowed and stays null.
  XMasqueMaterial* unnamed = New_XMasque_Material(1, 2, nullptr, &law);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->name, nullptr);
  Free_XMasque_Material(unnamed);
  // A null law is refused with null.
  EXPECT_EQ(New_XMasque_Material(1, 2, "x", nullptr), nullptr);
  // Freeing null returns without effect.
  Free_XMasque_Material(nullptr);
}

// Clones, copies and references are followed through the reference count of one steel record.
TEST_F(MaskMaterials, ClonesCopiesAndReferencesKeepTheCounts) {
  const XMasqueMaterial* b25 = Find_Builtin_Material("B25");
  // Cloning a const built-in gives an owned record with its own name buffer.
  XMasqueMaterial* clone = Clone_XMasque_Material(b25);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone->name, b25->name);
  EXPECT_STREQ(clone->name, "B25");
  EXPECT_EQ(clone->header.refs, 1);  // a byte copy: the count comes along
  EXPECT_EQ(clone->type, 0x8001);
  EXPECT_EQ(clone->law.betaD, 17500.0);
  // Cloning leaves the source's count alone.
  EXPECT_EQ(b25->header.refs, 1);

  XMasqueMaterial* steel = Clone_XMasque_Material(Find_Builtin_Material("BSt 500 SA"));
  // The number is set before linking because the reference records the target's number at that
  // moment (6 below).
  Set_XMasque_Number(steel, 6);
  // steel starts at 1, copied from the built-in, and the link raises it to 2.
  ASSERT_EQ(Set_XMasque_Material_Reference(clone, steel, 0.25), 1);
  EXPECT_EQ(clone->reference, steel);
  EXPECT_EQ(clone->reference_number, 6);
  EXPECT_EQ(clone->reference_value, 0.25);
  EXPECT_EQ(steel->header.refs, 2);

  // A clone of a material with a reference counts the reference once more.
  XMasqueMaterial* second = Clone_XMasque_Material(clone);
  EXPECT_EQ(second->reference, steel);
  // The count rises from 2 to 3.
  EXPECT_EQ(steel->header.refs, 3);

  // A copy takes name, type, law and reference of the source, keeps its header.
  XMasqueMaterial* target = New_Test_Material(9, 1);
  Set_XMasque_Number(target, 4);
  // The copy also takes clone's reference, so steel rises from 3 to 4.
  ASSERT_EQ(Copy_XMasque_Material(target, clone), 1);
  EXPECT_STREQ(target->name, "B25");
  EXPECT_EQ(target->type, 0x8001);
  EXPECT_EQ(target->law.betaD, 17500.0);
  EXPECT_EQ(target->reference, steel);
  EXPECT_EQ(target->reference_value, 0.25);
  EXPECT_EQ(target->header.id, 9);
  EXPECT_EQ(target->header.number, 4);
  EXPECT_EQ(steel->header.refs, 4);

  // Clearing a reference releases it and stores the value.
  ASSERT_EQ(Set_XMasque_Material_Reference(target, nullptr, -1.0), 1);
  EXPECT_EQ(target->reference, nullptr);
  EXPECT_EQ(target->reference_number, 0);
  EXPECT_EQ(steel->header.refs, 3);
  // Freeing a material releases its reference, so steel falls from 3 to 2.
  Free_XMasque_Material(second);
  EXPECT_EQ(steel->header.refs, 2);

  EXPECT_EQ(Copy_XMasque_Material(nullptr, clone), 0);
  EXPECT_EQ(Copy_XMasque_Material(target, nullptr), 0);
  EXPECT_EQ(Set_XMasque_Material_Reference(nullptr, steel, 1.0), 0);
  EXPECT_EQ(Clone_XMasque_Material(nullptr), nullptr);
  // steel is freed last so that it still exists while clone, which refers to it, releases it.
  Free_XMasque_Material(target);
  Free_XMasque_Material(clone);
  Free_XMasque_Material(steel);
}

// A new law clears XMASQUE_CURVES_READY only on the mask passed in.
TEST_F(MaskMaterials, ANewLawMarksTheCurvesOutOfDate) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueMaterial* mat = New_Test_Material(1, 2);
  Add_Material_to_XMasque(m, mat);
  // Preparing sets the ready bit. The saved flags are the baseline for the checks below.
  ASSERT_EQ(Prepare_XMasque(m, 0), 1);
  const int prepared = m->flags;
  ASSERT_TRUE(prepared & XMASQUE_CURVES_READY);

  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, 235, 0, 0, &law);
  // Without a mask the law is still written into the material.
  ASSERT_EQ(Set_XMasque_Material_Law(nullptr, mat, &law), 1);
  EXPECT_EQ(mat->law.betaD, 235000.0);
  EXPECT_EQ(m->flags, prepared);  // without a mask no flag changes
  ASSERT_EQ(Set_XMasque_Material_Law(m, mat, &law), 1);
  // Only the ready bit is cleared, and every other flag is kept.
  EXPECT_EQ(m->flags, prepared & ~XMASQUE_CURVES_READY);
  // A null material or a null law is refused with 0 and nothing is set.
  EXPECT_EQ(Set_XMasque_Material_Law(m, nullptr, &law), 0);
  EXPECT_EQ(Set_XMasque_Material_Law(m, mat, nullptr), 0);
  Free_XMasque(m);
}

// Each case gives type and epsu, then the expected class and strain limits.
TEST_F(MaskMaterials, ClassAndStrainLimitsFollowTypAndEpsu) {
  struct Case {
    int type;
    double epsu;
    int cls;
    double lower, upper;
  } cases[] = {
      {0, 5, 2, -5, 5},
      {0, -3.5, 1, -3.5, XMASQUE_FLOAT_MAX},
      {3, 5, 2, -5, 5},                      // an unknown class is read from epsu
      {0x01000001, 5, 1, -5, XMASQUE_FLOAT_MAX},  // typ 1 wins over the sign of epsu
      {0x8002, -25, 2, -25, 25},
  };
  // A fresh zero law with only epsu set isolates the choice to type and epsu. For example, type 0
  // with epsu -3.5 gives class 1, lower -3.5 and upper XMASQUE_FLOAT_MAX.
  for (const Case& c : cases) {
    XMasqueMaterialLaw law = {};
    law.epsu = c.epsu;
    XMasqueMaterial* m = New_XMasque_Material(0, c.type, nullptr, &law);
    double lower = 0, upper = 0;
    // The limits use |epsu|: epsu -25 on type 0x8002 gives -25 and 25.
    EXPECT_EQ(Get_Material_Strain_Limits(m, &lower, &upper), c.cls);
    EXPECT_EQ(Get_XMasque_Material_Class(m), c.cls);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    // A null bound pointer makes the call fail with 0.
    EXPECT_EQ(Get_Material_Strain_Limits(m, nullptr, &upper), 0);
    Free_XMasque_Material(m);
  }
  double lower, upper;
  // A null material gives 0 from both functions.
  EXPECT_EQ(Get_Material_Strain_Limits(nullptr, &lower, &upper), 0);
  EXPECT_EQ(Get_XMasque_Material_Class(nullptr), 0);
}

// Group laws are read and swapped through a material's law.
TEST_F(MaskMaterials, GroupLawsAreReadAndSwapped) {
  XMasqueMaterialLaw law;
  // The function returns its output pointer. Here it is filled from the "B35" row: betaD 23000 and
  // epsu -3.5.
  ASSERT_EQ(Get_XMasque_Group_Law(&law, nullptr), &law);  // no group: the "B35" law
  EXPECT_EQ(law.betaD, 23000.0);
  EXPECT_EQ(law.epsu, -3.5);

  XMasqueMaterialLaw steel;
  Init_Bilinear_Steel_Law(210000, 235, 0, 0, &steel);
  XMasqueMaterial* mat = New_XMasque_Material(1, 2, nullptr, &steel);
  // The face group takes its law from mat.
  XMasqueGroup* g = New_XMasque_Face(1, mat);
  Get_XMasque_Group_Law(&law, g);
  EXPECT_EQ(law.betaD, 235000.0);

  XMasqueMaterialLaw weaker;
  Init_Bilinear_Steel_Law(210000, 100, 0, 0, &weaker);
  // The swap writes mat's previous law into law and installs weaker in mat. weaker has betaD 100 ×
  // 1000 = 100000.
  ASSERT_EQ(Swap_XMasque_Group_Law(&law, g, &weaker), &law);
  EXPECT_EQ(law.betaD, 235000.0);  // the previous law comes back
  EXPECT_EQ(mat->law.betaD, 100000.0);
  // With no group, the swap still hands back the "B35" law (23000).
  Swap_XMasque_Group_Law(&law, nullptr, &steel);
  EXPECT_EQ(law.betaD, 23000.0);
  // A null output gives null.
  EXPECT_EQ(Get_XMasque_Group_Law(nullptr, g), nullptr);
  // The group is freed before the material it uses.
  Free_XMasque_Group(g);
  Free_XMasque_Material(mat);
}
