// The scene classes: placed objects (parts, assemblies, references),
// presentations, selections, objects of unknown classes kept from a scene
// file, and the scene with its four lists.
//
// A placed object that is not shared belongs to at most one container, its
// owner: the assembly that took it with addObject or the reference that was
// constructed on it; a second container is refused with a message.  A shared
// object (state value 2, set by addToScene or markShared) has no owner and
// may be held by any number of containers: that is how one object is placed
// several times through references.  The owner pointer is not counted.
//
// Transform steps place an object; their angles are degrees.  The scene
// library runs on one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "JOVDraw3d/JOVDraw3dAppearance.h"
#include "JOVDraw3d/JOVDraw3dBase.h"
#include "JOVDraw3d/JOVDraw3dMath.h"
#include "JOVDraw3d/JOVDraw3dParams.h"

class JOVDraw3dScene;
struct JOVDraw3dObjectPath;

// Kinds of transform steps: a, b, c are the offset, the axis or the centre
// point; d is 0, the angle in degrees or the factor.  A step of another kind
// is kept and written but places nothing.
enum {
  JOVDRAW3D_STEP_TRANSLATION = 0,
  JOVDRAW3D_STEP_ROTATION = 1,
  JOVDRAW3D_STEP_SCALING = 2
};

struct JOVDraw3dTransformStep {
  double a, b, c, d;
  int32_t kind;
};

// State values of placed objects: 2 shared; a new half-space carries 1; the
// other bits pass to the viewer unchanged.
enum { JOVDRAW3D_STATE_SHARED = 0x2, JOVDRAW3D_STATE_HALFSPACE = 0x1 };

class JOVDraw3dObject : public JOVDraw3dBaseObject {
 public:
  JOVDraw3dObject();
  JOVDraw3dObject(int32_t id, const char* name, const JOVDraw3dClassInfo* info);
  ~JOVDraw3dObject() override;

  bool isA(int32_t class_id) const override;
  bool isShared() const override;
  int32_t category() const override;

  // Placement: each appends steps to the transform list.
  void addTranslation(double x, double y, double z);
  void addRotation(double ax, double ay, double az, double angle);
  // About a centre: one step when the centre is (0, 0, 0), otherwise the
  // move to the origin, the turn and the move back.
  void addRotation(const JOVDraw3dVector& axis, double angle, const JOVDraw3dVector& centre);
  void addRotation(const JOVDraw3dQuaternion& rotation);
  void addRotation(const JOVDraw3dQuaternion& rotation, const JOVDraw3dVector& centre);
  void addScaling(double factor, const JOVDraw3dVector& centre);
  void clearTransform();
  // The placement the steps describe, applied first step first, followed by
  // the object's own scale.
  JOVDraw3dTransform getTransform() const;
  void setTransparency(double value);
  // (The appearance's flags or 0, or the object's own) and mask.
  int32_t getSetFlags(int32_t mask) const;
  // Owner and appearance none, transparency and scale 1, state and flags 0,
  // releasing nothing.
  void resetAttributes();

  // Structure.
  JOVDraw3dObject* addCut(JOVDraw3dObject* tool);
  void clearCuts();
  void markShared();
  void setOwner(JOVDraw3dBaseObject* new_owner);
  // Marks the object shared and appends it to the scene's objects.
  void addToScene(JOVDraw3dScene* scene);

  // Appearance.  A tool is held by reference; any other appearance is copied
  // into the object's private one.  The setters never change a tool through
  // one object: an object holding a tool first gets a private copy of it.
  void setAppearance(JOVDraw3dObjectAppearance* given);
  // A private appearance without items when the object has none.
  void ensureOwnAppearance();
  void clearAppearance();
  void setMaterial(int32_t index);
  void setTexture(int32_t index);
  void setColor(double red, double green, double blue);
  void setDefaultAppearance(int32_t index);
  void copyAppearance(const JOVDraw3dObjectAppearance* source);
  // From the appearance, or the neutral values without one.
  int32_t getMaterial() const;
  int32_t getTexture() const;
  void getColor(double* red, double* green, double* blue) const;

  JOVDraw3dBaseObject* owner;  // not counted
  std::vector<JOVDraw3dTransformStep> steps;
  JOVDraw3dObjectList cuts;  // objects subtracted from this one
  double transparency;       // written when flag value 2 is set
  double scale;              // applied after the steps; written when flag value 4 is set
  JOVDraw3dObjectAppearance* appearance;
  int32_t state;
  int32_t flags;  // JOVDRAW3D_SET_TRANSPARENCY, JOVDRAW3D_SET_SCALE

 private:
  JOVDraw3dObjectAppearance* privateAppearance();
};

class JOVDraw3dPart : public JOVDraw3dObject {
 public:
  JOVDraw3dPart(int32_t id, const char* name, const JOVDraw3dClassInfo* info);
  bool isA(int32_t class_id) const override;

  JOVDraw3dVector origin;
};

// Places an existing object once more; the reference owns an object that is
// not shared.
class JOVDraw3dObjectReference : public JOVDraw3dObject {
 public:
  // Refuses (and prints) an object that another container owns.
  JOVDraw3dObjectReference(int32_t id, const char* name, JOVDraw3dObject* target);
  // A reference without a target yet, without a message.
  JOVDraw3dObjectReference(int32_t id, const char* name);
  ~JOVDraw3dObjectReference() override;
  bool isA(int32_t class_id) const override;
  bool hasContent() const override;

  JOVDraw3dObject* object;  // counted; null allowed
};

class JOVDraw3dFileInclude : public JOVDraw3dObject {
 public:
  JOVDraw3dFileInclude(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  std::string file;
};

class JOVDraw3dBox : public JOVDraw3dPart {
 public:
  JOVDraw3dBox(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  double geometry[3];  // the edge lengths
};

class JOVDraw3dCylinder : public JOVDraw3dPart {
 public:
  JOVDraw3dCylinder(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  double geometry[2];
  JOVDraw3dVector dir;  // (0, 0, 1)
};

class JOVDraw3dExtrusion : public JOVDraw3dPart {
 public:
  JOVDraw3dExtrusion(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  JOVDraw3dPolygon outline;
  JOVDraw3dVector vector;  // the extrusion

 protected:
  JOVDraw3dExtrusion(int32_t id, const char* name, const JOVDraw3dClassInfo* info);
};

class JOVDraw3dMounting : public JOVDraw3dPart {
 public:
  JOVDraw3dMounting(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  double spring[7];
  int32_t mountingFlags;
};

class JOVDraw3dAssembly : public JOVDraw3dObject {
 public:
  JOVDraw3dAssembly(int32_t id, const char* name);
  ~JOVDraw3dAssembly() override;
  bool isA(int32_t class_id) const override;
  bool hasContent() const override;

  // Appends the child with a reference and owns it unless it is shared;
  // refuses (null, with a message) a child that another container owns.
  JOVDraw3dObject* addObject(JOVDraw3dObject* child);

  JOVDraw3dObjectList parts;

 protected:
  JOVDraw3dAssembly(int32_t id, const char* name, const JOVDraw3dClassInfo* info);
};

class JOVDraw3dUnion : public JOVDraw3dAssembly {
 public:
  JOVDraw3dUnion(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;
};

class JOVDraw3dCompound : public JOVDraw3dAssembly {
 public:
  JOVDraw3dCompound(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;
};

class JOVDraw3dNULL : public JOVDraw3dObject {
 public:
  JOVDraw3dNULL(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;
};

class JOVDraw3dHaunchedBeam : public JOVDraw3dPart {
 public:
  JOVDraw3dHaunchedBeam(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  JOVDraw3dPolygon outline0, outline1;
  JOVDraw3dVector vector;
};

class JOVDraw3dHalfspace : public JOVDraw3dPart {
 public:
  // State value JOVDRAW3D_STATE_HALFSPACE is set.
  JOVDraw3dHalfspace(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  JOVDraw3dVector dir;  // (1, 0, 0)
};

// The type and parameter arrays of a weld, bolt or mat; for type 1 the arrays
// hold the type's counts, for type 0 they are empty.
struct JOVDraw3dPartParams {
  int32_t type;
  std::vector<int32_t> iparam;
  std::vector<double> rparam;
};

class JOVDraw3dBolt : public JOVDraw3dPart {
 public:
  // Type 1 with the default parameters.
  JOVDraw3dBolt(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  // Type 1 gets the default parameters, any other type becomes 0 without any.
  void setBoltType(int32_t type);
  // Switches to type 1 first when needed; 1, or 0 when an array is missing.
  int setParams(const JOVDraw3dBoltParameters& record);
  // 1 and the record filled for type 1, else 0 and the record untouched.
  int getParams(JOVDraw3dBoltParameters* record) const;
  void freeParams();

  JOVDraw3dPartParams params;
  JOVDraw3dVector dir;  // (1, 0, 0)
};

class JOVDraw3dWeld : public JOVDraw3dPart {
 public:
  JOVDraw3dWeld(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  void setWeldType(int32_t type);
  int setParams(const JOVDraw3dWeldParameters& record);
  int getParams(JOVDraw3dWeldParameters* record) const;
  void freeParams();
  // Places the weld at origin, its X axis along direction and its Y axis
  // along reference x direction (one turn about the origin), then sets the
  // record.
  int setGeometry(const JOVDraw3dWeldParameters& record, const JOVDraw3dVector& origin,
                  const JOVDraw3dVector& direction, const JOVDraw3dVector& reference);
  // The weld between two faces of normals a and b: X along b x a, Z along
  // their mean; the record's w3 becomes the angle between them in degrees.
  int setGeometryBetween(const JOVDraw3dWeldParameters& record, const JOVDraw3dVector& origin,
                         const JOVDraw3dVector& a, const JOVDraw3dVector& b);

  JOVDraw3dPartParams params;
};

class JOVDraw3dReinforcingMat : public JOVDraw3dPart {
 public:
  JOVDraw3dReinforcingMat(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  void setMatType(int32_t type);
  int setParams(const JOVDraw3dMatParameters& record);
  int getParams(JOVDraw3dMatParameters* record) const;
  void freeParams();

  JOVDraw3dPartParams params;

 protected:
  JOVDraw3dReinforcingMat(int32_t id, const char* name, const JOVDraw3dClassInfo* info);
};

class JOVDraw3dReinforcingMatPolygon : public JOVDraw3dReinforcingMat {
 public:
  JOVDraw3dReinforcingMatPolygon(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  JOVDraw3dPolygon outline;
};

class JOVDraw3dPlate : public JOVDraw3dExtrusion {
 public:
  JOVDraw3dPlate(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  // Points (0, 0, 0), (1, 0, 0), (0, 1, 0); first values 1.0, second 0.5.
  void initThickness();
  void setThicknessRows(const JOVDraw3dPlateThicknessRow& row0,
                        const JOVDraw3dPlateThicknessRow& row1,
                        const JOVDraw3dPlateThicknessRow& row2);
  void getThicknessRows(JOVDraw3dPlateThicknessRow rows[3]) const;
  // Row 0 as given, rows 1 and 2 at its point plus X and plus Y, all with
  // its two values.
  void setThicknessFromPoint(const JOVDraw3dPlateThicknessRow& row);

  // The points of rows 0 to 2, then the first values of the rows (x, y, z
  // for rows 0, 1, 2), then the second values likewise.
  JOVDraw3dVector thickness[5];
};

class JOVDraw3dSphere : public JOVDraw3dPart {
 public:
  JOVDraw3dSphere(int32_t id, const char* name);
  bool isA(int32_t class_id) const override;

  double radius;
};

// Presentations show something about an object (a dimension, a load).
class JOVDraw3dPresentation : public JOVDraw3dBaseObject {
 public:
  // Holds the object with a reference; an object with id 0 is taken after a
  // message.
  JOVDraw3dPresentation(int32_t id, const char* name, JOVDraw3dBaseObject* presented,
                        const JOVDraw3dClassInfo* info);
  ~JOVDraw3dPresentation() override;
  bool isA(int32_t class_id) const override;
  int32_t category() const override;

  JOVDraw3dBaseObject* object;  // counted; null allowed
};

class JOVDraw3dDimension : public JOVDraw3dPresentation {
 public:
  JOVDraw3dDimension(int32_t id, const char* name, JOVDraw3dBaseObject* presented);
  bool isA(int32_t class_id) const override;

  int32_t flags;
  JOVDraw3dVector pnt1;  // (0, 0, 0)
  JOVDraw3dVector pnt2;  // (1, 0, 0)
  JOVDraw3dVector dir;   // (0, 0, 1)
  double flyout;         // 0
};

class JOVDraw3dPointLoad : public JOVDraw3dPresentation {
 public:
  JOVDraw3dPointLoad(int32_t id, const char* name, JOVDraw3dBaseObject* presented);
  ~JOVDraw3dPointLoad() override;
  bool isA(int32_t class_id) const override;

  // A default arrow held with a reference when the load has none.
  void ensureArrowAppearance();
  void releaseArrowAppearance();
  // Ensures an arrow and copies the other's colour and state into it.
  void copyArrowAppearance(const JOVDraw3dArrowAppearance* other);
  // A tool (or null) replaces the held arrow; any other arrow is copied into
  // the held one.
  void setArrowAppearance(JOVDraw3dArrowAppearance* given);

  int32_t loadType;
  int32_t flags;
  JOVDraw3dVector pnt;  // (0, 0, 0)
  JOVDraw3dVector dir;  // (0, 0, 1)
  double load;
  double scale;
  JOVDraw3dArrowAppearance* arrow;  // counted; null allowed
};

class JOVDraw3dSelection : public JOVDraw3dBaseObject {
 public:
  JOVDraw3dSelection(int32_t id, const char* name, JOVDraw3dBaseObject* selected,
                     const JOVDraw3dClassInfo* info);
  ~JOVDraw3dSelection() override;
  bool isA(int32_t class_id) const override;

  JOVDraw3dBaseObject* object;  // counted; null allowed
};

class JOVDraw3dSelectionTree : public JOVDraw3dSelection {
 public:
  JOVDraw3dSelectionTree(int32_t id, const char* name, JOVDraw3dBaseObject* selected);
  ~JOVDraw3dSelectionTree() override;
  bool isA(int32_t class_id) const override;
  bool hasContent() const override;

  // The selection of that id among the cases and their cases.
  JOVDraw3dBaseObject* findCase(int32_t id, JOVDraw3dObjectPath* path);

  JOVDraw3dObjectList cases;
  int32_t flags;
};

// An object of a class the library does not know, read from a scene file and
// kept whole as its JSON text, so that the scene is written again with the
// object as it was.  Its id, name and description are those of the text; it
// places, presents and selects nothing.
class JOVDraw3dUnknownObject : public JOVDraw3dBaseObject {
 public:
  JOVDraw3dUnknownObject(int32_t id, const char* name, std::string json_text);

  std::string json;  // the object's JSON value, compact
};

// A scene: the shared appearances (tools), the shared top-level objects, the
// presentations and the selections; a plain value that belongs to whoever
// declares it.
class JOVDraw3dScene {
 public:
  JOVDraw3dScene() = default;
  ~JOVDraw3dScene();
  JOVDraw3dScene(const JOVDraw3dScene&) = delete;
  JOVDraw3dScene& operator=(const JOVDraw3dScene&) = delete;

  // Releases every entry of the four lists in that order and empties them.
  void clear();

  // Lookups by id (JOVDraw3dWalk.cpp); path may be null.
  JOVDraw3dBaseObject* findTool(int32_t id, JOVDraw3dObjectPath* path);
  JOVDraw3dObjectAppearance* findToolAppearance(int32_t id, JOVDraw3dObjectPath* path);
  // Searches assemblies and follows references.
  JOVDraw3dBaseObject* findObject(int32_t id, JOVDraw3dObjectPath* path);
  JOVDraw3dBaseObject* findPresentation(int32_t id, JOVDraw3dObjectPath* path);

  JOVDraw3dObjectList tools;
  JOVDraw3dObjectList objects;
  JOVDraw3dObjectList presentations;
  JOVDraw3dObjectList selections;
};

// The object as a placed object, or null when it is none.
JOVDraw3dObject* As_JOVDraw3dObject(JOVDraw3dBaseObject* object);

// Places the object once more inside a list (an assembly's parts): a new
// reference without id and name, moved by the position unless that is
// exactly (0, 0, 0), appended with a reference.  Null for a null object.
JOVDraw3dObjectReference* Add_JOVDraw3dObject_Instance(JOVDraw3dObjectList* list,
                                                       JOVDraw3dObject* object,
                                                       const JOVDraw3dVector& position);
