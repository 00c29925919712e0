// Shared fixture of the mask engine tests: every test starts and ends with
// the engine's process-wide state at its start values.
#pragma once

#include <gtest/gtest.h>

#include "zarnextr/xmasque.h"

class MaskEngine : public ::testing::Test {
 protected:
  void SetUp() override { Reset_XMasque_Engine_State(); }
  void TearDown() override { Reset_XMasque_Engine_State(); }
};

// A material with a zero law of the given class.
inline XMasqueMaterial* New_Test_Material(int id, int type) {
  XMasqueMaterialLaw law = {};
  return New_XMasque_Material(id, type, nullptr, &law);
}

// One steel face (S 235, 210000 N/mm²) over the unit square, built as the
// thin-walled analysis builds its faces: nodes along the outline, straight
// edges between them, closed back to the first node.
inline XMasque* New_Square_Face_Mask() {
  XMasque* m = New_XMasque(1, 0);
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, 235, 0, 0, &law);
  XMasqueMaterial* material = New_XMasque_Material(4, 2, "S 235", &law);
  Add_Material_to_XMasque(m, material);
  XMasqueGroup* face = New_XMasque_Face(4, material);
  Add_Group_to_XMasque(m, face);
  const double yz[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  XMasqueNode* n[4];
  for (int i = 0; i < 4; ++i) {
    n[i] = New_XMasque_Node(i + 1, yz[i][0], yz[i][1]);
    Add_Node_to_XMasque(m, n[i]);
  }
  for (int i = 0; i < 4; ++i) {
    XMasqueEdge* e = New_XMasque_Edge(i + 1, n[i], n[(i + 1) % 4], 0.0);
    Add_Edge_to_XMasque(m, e);
    Add_Edge_to_XMasque_Face(face, e);
  }
  return m;
}
