// The pictures of the loads page show the joint the program computes: the
// column titles and the sign convention the page shows for each joint type
// name exactly the values that type takes, braces on the other face of the
// chord stand as the joint's do, and each picture is placed at the size the
// bitmap generator draws it.  What a picture names is read from the
// generator's tables, from which it draws every label.
#include <cstdint>
#include <cstdlib>
#include <set>

#include "loads_page_fixture.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "tools/bitmaps_loads.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace loads_page_pictures_test {

namespace {

using namespace loads_page;

// How the braces of a joint stand on the chord's two faces.
enum Faces {
  UPPER_FACE,         // on the upper face only
  MIRROR_ABOUT_AXIS,  // DY and DK: the lower face mirrors the upper about the chord's axis
  MIRROR_THROUGH_JOINT,  // X: the lower brace is the upper turned about the joint's centre
};

const struct Case {
  const char* what;
  int type, spatial;
  Faces faces;
  std::set<std::string> second_plane;  // the braces drawn dashed, by index
} kCases[] = {
    {"T", JOINT_TY, 0, UPPER_FACE, {}},
    {"spatial T", JOINT_TY, 1, UPPER_FACE, {"1"}},  // brace 1 in both planes
    {"X", JOINT_X, 0, MIRROR_THROUGH_JOINT, {}},
    {"spatial X", JOINT_X, 1, MIRROR_THROUGH_JOINT, {"2"}},  // N1 in one plane, N2 in the other
    {"K", JOINT_KN, 0, UPPER_FACE, {}},
    {"spatial K", JOINT_KN, 1, UPPER_FACE, {}},
    {"KT", JOINT_KT, 0, UPPER_FACE, {}},
    {"spatial KT", JOINT_KT, 1, UPPER_FACE, {}},
    {"DY", JOINT_DY, 0, MIRROR_ABOUT_AXIS, {}},
    {"DK", JOINT_DK, 0, MIRROR_ABOUT_AXIS, {}},
    {"frame corner", JOINT_RE, 0, UPPER_FACE, {}},
};

// The pictures the page shows, in the order it puts them: column titles,
// units, sign convention.
struct PagePictures {
  const LoadTitlesPicture* titles = nullptr;
  const LoadConventionPicture* convention = nullptr;
  const ViewAreaItem* convention_item = nullptr;
};

class LoadsPagePictures : public LoadsPage {
 protected:
  PagePictures Pictures_Of(const Case& c) {
    Joint_Type(c.type, c.spatial);
    Clear_View_Area(area);
    Build();
    std::vector<const ViewAreaItem*> items;
    for (const ViewAreaItem* it = View_Area_Record(area)->first; it; it = it->next)
      if (it->type == VA_PICTURE) items.push_back(it);
    PagePictures p;
    if (items.size() != 3) {
      ADD_FAILURE() << items.size() << " pictures";
      return p;
    }
    for (const LoadTitlesPicture& t : Load_Titles_Pictures)
      if (std::string(items[0]->text) == t.name) p.titles = &t;
    for (const LoadConventionPicture& s : Load_Convention_Pictures)
      if (std::string(items[2]->text) == s.name) p.convention = &s, p.convention_item = items[2];
    EXPECT_NE(p.titles, nullptr) << items[0]->text;
    EXPECT_NE(p.convention, nullptr) << items[2]->text;
    return p;
  }
};

const std::set<std::string> kBraceOneBending = {"Mip,1", "Vip,1", "Mop,1", "Vop,1"};

// What the joint takes after the chord's six values, as the symbols name
// it ("N1", "Mip,1").
std::set<std::string> Taken(const JointGeometryRecord* g) {
  const int values = Get_Joint_Load_Values(g);
  std::set<std::string> taken;
  for (int k = 0; k < 3; ++k)
    if (values & (JOINT_LOAD_N1 << k)) taken.insert("N" + std::to_string(k + 1));
  if (values & JOINT_LOAD_BRACE1_BENDING) taken.insert(kBraceOneBending.begin(), kBraceOneBending.end());
  return taken;
}

bool Upper(const LoadBraceMark& b) { return b.angle > 0 && b.angle < 180; }

// The brace that b becomes on the other face.
LoadBraceMark Mirrored(const LoadBraceMark& b, Faces faces) {
  LoadBraceMark m = b;
  if (faces == MIRROR_ABOUT_AXIS) {
    m.angle = 360 - b.angle;
  } else {
    m.angle = b.angle + 180;
    m.dx = -b.dx;
  }
  return m;
}

bool Same_Place(const LoadBraceMark& a, const LoadBraceMark& b) {
  return std::fabs(a.angle - b.angle) < 1e-9 && std::fabs(a.dx - b.dx) < 1e-9 &&
         std::string(a.index) == b.index && a.dashed == b.dashed;
}

// Width and height of a BMP file from its header (a height below 0 is a
// picture stored top-down).
std::pair<int, int> BMP_Size(const std::string& path) {
  const std::string bytes = Read_File_Bytes(path);
  if (bytes.size() < 26) return {-1, -1};
  const auto at = [&bytes](size_t i) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[i + k]);
    return static_cast<int32_t>(v);
  };
  return {at(18), std::abs(at(22))};
}

}  // namespace

// The column titles and the sign convention the page shows name exactly
// the brace values the joint type takes: a DY joint's mirrored brace was
// labelled N2, a spatial X joint's picture showed no N2.
TEST_F(LoadsPagePictures, EveryPictureNamesExactlyTheValuesItsJointTypeTakes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const PagePictures p = Pictures_Of(c);
    if (!p.titles || !p.convention) continue;
    const std::set<std::string> taken = Taken(&joint.geometry);
    std::set<std::string> titled;
    for (int i = 0; i < p.titles->count; ++i)
      titled.insert(std::string(p.titles->columns[i].main) + p.titles->columns[i].index);
    EXPECT_EQ(titled, taken) << p.titles->name;
    std::set<std::string> drawn;
    for (int i = 0; i < p.convention->braces; ++i) drawn.insert(std::string("N") + p.convention->brace[i].index);
    if (p.convention->bending_dy > 0) drawn.insert(kBraceOneBending.begin(), kBraceOneBending.end());
    EXPECT_EQ(drawn, taken) << p.convention->name;
    EXPECT_EQ(p.convention->frame_corner, c.type == JOINT_RE);
  }
}

// The braces of DY and DK joints on the chord's lower face mirror those of
// the upper face about the chord's axis, with the same forces; an X
// joint's lower brace is its upper one turned about the joint's centre.
// The second plane of a spatial joint is dashed: brace 1 of a spatial T
// joint, the braces of N2 of a spatial X joint.  A DY joint showed brace 2
// dashed on the upper face, a DK joint a third brace on the upper face and
// none below, a spatial X joint its lower brace 1 dashed.  (The lengths
// are the picture's room, not the joint's.)
TEST_F(LoadsPagePictures, BracesOnTheOtherFaceStandAsTheJointsDoAndTheSecondPlaneIsDashed) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const PagePictures p = Pictures_Of(c);
    if (!p.convention) continue;
    std::vector<LoadBraceMark> upper, lower;
    std::set<std::string> dashed;
    for (int i = 0; i < p.convention->braces; ++i) {
      const LoadBraceMark& b = p.convention->brace[i];
      (Upper(b) ? upper : lower).push_back(b);
      if (b.dashed) dashed.insert(b.index);
    }
    EXPECT_EQ(dashed, c.second_plane);
    if (c.faces == UPPER_FACE) {
      EXPECT_TRUE(lower.empty());
      continue;
    }
    EXPECT_EQ(lower.size(), upper.size());
    for (const LoadBraceMark& b : upper) {
      const LoadBraceMark m = Mirrored(b, c.faces);
      int found = 0;
      for (const LoadBraceMark& l : lower) found += Same_Place(l, m);
      EXPECT_EQ(found, 1) << "N" << b.index << " at " << b.angle << "°";
    }
  }
}

// The page places each sign convention in a box of the size the generator
// draws it, and the drawn file has that size: a taller picture in a box
// of the old height lost its lower face.
TEST_F(LoadsPagePictures, EachSignConventionIsPlacedAtTheSizeItIsDrawn) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const PagePictures p = Pictures_Of(c);
    if (!p.convention) continue;
    const ViewAreaItem* it = p.convention_item;
    EXPECT_EQ(it->x1 - it->x0 + 1, p.convention->width);
    EXPECT_EQ(it->y1 - it->y0 + 1, p.convention->height);
    EXPECT_EQ(it->y1, 630);  // standing on the table's pictures' common foot
    EXPECT_EQ(BMP_Size(std::string(HP_EXEC_DIR "/") + p.convention->name),
              std::make_pair(p.convention->width, p.convention->height));
  }
}

}  // namespace loads_page_pictures_test
