// Appearances of scene objects: material, texture and colour, and the arrow
// colour and sizes of point loads.
//
// An appearance marked as a tool (state value 2; 0x10 for arrows) stands once
// in the scene's tools list and every object that uses it refers to it by
// id; any other appearance is private to one object.
#pragma once

#include "JOVDraw3d/JOVDraw3dBase.h"

// Flag values of an appearance: which items are set.
enum {
  JOVDRAW3D_SET_COLOR = 0x1,
  JOVDRAW3D_SET_TRANSPARENCY = 0x2,
  JOVDRAW3D_SET_SCALE = 0x4,
  JOVDRAW3D_SET_MATERIAL = 0x8,
  JOVDRAW3D_SET_TEXTURE = 0x10
};
enum { JOVDRAW3D_APPEARANCE_TOOL = 0x2, JOVDRAW3D_ARROW_TOOL = 0x10 };

// Materials and textures by index: null, "steel", "concrete", "wood"; an
// index is valid when it is 1, 2 or 3.
extern const char* const JOVDraw3d_Material_Names[4];

class JOVDraw3dObjectAppearance : public JOVDraw3dBaseObject {
 public:
  // Material and texture none, colour 1, 1, 1, state and flags 0.
  JOVDraw3dObjectAppearance(int32_t id, const char* name);

  bool isA(int32_t class_id) const override;
  int32_t category() const override;

  // A new appearance (count 0): each valid index is stored with its flag, an
  // invalid one as -1 without it; the colour is not set.
  static JOVDraw3dObjectAppearance* create(int32_t id, const char* name, int32_t material,
                                           int32_t texture);
  static JOVDraw3dObjectAppearance* createWithColor(int32_t id, const char* name,
                                                    int32_t material, int32_t texture,
                                                    double red, double green, double blue);
  // A private copy of source's items (the tool mark is not copied).
  static JOVDraw3dObjectAppearance* createCopy(int32_t id, const char* name,
                                               const JOVDraw3dObjectAppearance* source);

  void reset();
  // Material, texture, colour, state without the tool mark, and flags.
  void copyFrom(const JOVDraw3dObjectAppearance* source);
  // copyFrom the start-up appearance of index 1, 2 or 3; others change
  // nothing.
  void copyFromDefault(int32_t index);
  // Return the index kept (-1 for an invalid one).
  int32_t setMaterial(int32_t index);
  int32_t setTexture(int32_t index);
  void setColor(double red, double green, double blue);
  void resetColor();
  // Marks the appearance as a tool and appends it to the list (the scene's
  // tools) with a reference.
  void addToTools(JOVDraw3dObjectList* list);

  int32_t material;
  int32_t texture;
  double red, green, blue;
  int32_t state;  // value 2: tool; other bits pass to the viewer
  int32_t flags;  // JOVDRAW3D_SET_COLOR, _MATERIAL, _TEXTURE
};

// The arrow of point loads: a colour and three sizes.
class JOVDraw3dArrowAppearance : public JOVDraw3dBaseObject {
 public:
  // The defaults: colour 0, 0, 1, parameters 1/30, 0.1, 0.25, state 2.
  JOVDraw3dArrowAppearance(int32_t id, const char* name);

  bool isA(int32_t class_id) const override;
  int32_t category() const override;

  static JOVDraw3dArrowAppearance* create(int32_t id, const char* name, double red, double green,
                                          double blue);
  // The other's colour and state (tool mark cleared) with default sizes.
  static JOVDraw3dArrowAppearance* createCopy(int32_t id, const char* name,
                                              const JOVDraw3dArrowAppearance* other);
  void initDefaults();
  // Colour and state (tool mark cleared); the sizes stay.
  void copyFrom(const JOVDraw3dArrowAppearance* other);
  void setColor(double red, double green, double blue);
  // Indexes 0 to 2; others are ignored (and read as 0.0).
  void setParam(int index, double value);
  double getParam(int index) const;
  // Marks the arrow as a tool (0x10) and appends it with a reference.
  void addToTools(JOVDraw3dObjectList* list);

  double color[3];
  double param[3];
  int32_t state;
};

// The start-up appearances of the indexes 1 to 3 (index 0 is null), made
// before the program's main code runs and kept to its end.
extern const JOVDraw3dObjectAppearance* const JOVDraw3d_Default_Appearances[4];

// The start-up appearances: steel, concrete and wood (material and texture
// of that index) for the indexes 1 to 3, the neutral appearance for any
// other index.  A template to copy from, never to attach.
const JOVDraw3dObjectAppearance* Get_JOVDraw3dDefaultAppearance(int32_t index);
// Null for 0, negative indexes and indexes above 3.
const char* Get_JOVDraw3dMaterial_Name(int32_t index);
// 1 "steel", 2 "concrete", 3 "wood" (exact bytes); -1 for any other text and
// for null.
int32_t Find_JOVDraw3dMaterial_Index(const char* name);

// Material and texture none, colour 1, 1, 1: the values read from an object
// without an appearance.
extern const JOVDraw3dObjectAppearance JOVDraw3d_Neutral_Appearance;
