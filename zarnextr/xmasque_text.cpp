// The text form of a mask (writers and readers) and its readable print for
// diagnosis.  Internal numbers are the references between objects; reading
// keeps them, so a mask read back refers as the written one did.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "zarnextr/xmasque_rc.h"
#include "zarnextr/xmasque_text.h"

enum { LAW_VALUES = 14, OLD_LAW_VALUES = 10, NUMBER_TOKEN = 64 };

// The cast requires that every object passed starts with an XMasqueHeader.
static const XMasqueHeader* Header_of(const void* object) {
  return static_cast<const XMasqueHeader*>(object);
}

// Formatted output; false at the first failed write.
__attribute__((format(printf, 2, 3))) static bool Out(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // vfprintf returns a negative value on an output error.
  const int n = std::vfprintf(stream, format, args);
  va_end(args);
  return n >= 0;
}

// ---------------------------------------------------------------------------
// Writers

int Write_XMasque_Header(FILE* stream, const void* object) {
  // A header without a kind is refused, because the kind's letter starts the line.
  if (!stream || !object || !Header_of(object)->kind) return 0;
  const XMasqueHeader* h = Header_of(object);
  // The reader checks the letter against the expected kind and then reads the id and the internal
  // number.
  return Out(stream, "%s %d %d\n", h->kind->letter, h->id, h->number);
}

int Write_XMasque_Node(FILE* stream, const XMasqueNode* node) {
  if (!stream || !node) return 0;
  return Write_XMasque_Header(stream, node) && Out(stream, "%.6g %.6g\n", node->y, node->z);
}

int Write_XMasque_Edge(FILE* stream, const XMasqueEdge* edge) {
  // Both end nodes are needed; they are written by internal number, which the reader resolves
  // against the nodes already read.
  if (!stream || !edge || !edge->anf || !edge->end) return 0;
  return Write_XMasque_Header(stream, edge) &&
         Out(stream, "%d %d %d %.6g\n", edge->type, edge->anf->header.number,
             edge->end->header.number, edge->stich);
}

int Write_XMasque_Material(FILE* stream, const XMasqueMaterial* material) {
  if (!stream || !material || !Write_XMasque_Header(stream, material)) return 0;
  // The count flag is always set on writing and the reference flag only when there is a reference;
  // the reader strips both before creating the material.
  int type = material->type | XMASQUE_TEXT_COUNT;
  if (material->reference) type |= XMASQUE_TEXT_REFERENCE;
  if (!Out(stream, "%d %c%s%c\n", type, CP850_LEFT_GUILLEMET,
           material->name ? material->name : "???", CP850_RIGHT_GUILLEMET))
    return 0;
  if (!(type & XMASQUE_EXTERN)) {  // extern materials take the built-in law
    double law[LAW_VALUES];
    // The first LAW_VALUES doubles of the law are written after their count.
    std::memcpy(law, &material->law, sizeof law);
    if (!Out(stream, " %d", LAW_VALUES)) return 0;
    for (double v : law)
      if (!Out(stream, " %.6g", v)) return 0;
    if (!Out(stream, "\n")) return 0;
  }
  // The referenced material is written by internal number; the reader looks it up among the
  // materials already added.
  if (material->reference &&
      !Out(stream, " %lf %d\n", material->reference_value, material->reference->header.number))
    return 0;
  return 1;
}

static bool Write_Item(FILE* stream, const void* object, double value) {
  // A null object writes nothing and fails the group.
  return object && Out(stream, "%d %.6g\n", Header_of(object)->number, value);
}

int Write_XMasque_Group(FILE* stream, const XMasqueGroup* group) {
  if (!stream || !group || !group->material || !Write_XMasque_Header(stream, group)) return 0;
  // The material number comes before the members, because the reader needs the material before it
  // creates the group.
  if (!Out(stream, "%d %d\n", group->subtype, group->material->header.number)) return 0;
  switch (group->subtype) {
    case XMASQUE_POINT_GROUP: {
      const int n = Count_XMasque_Point_Group_Items(group);
      if (!Out(stream, "%d\n", n)) return 0;
      for (int i = 0; i < n; ++i) {
        const XMasqueItem* item = Get_XMasque_Point_Group_Item(group, i);
        if (!item || !Write_Item(stream, item->node, item->value)) return 0;
      }
      return 1;
    }
    case XMASQUE_FACE: {
      // Faces list edge numbers only, with no value, as Read_Members expects.
      const int n = Count_XMasque_Face_Edges(group);
      if (!Out(stream, "%d\n", n)) return 0;
      for (int i = 0; i < n; ++i) {
        const XMasqueEdge* edge = Get_XMasque_Face_Edge(group, i);
        if (!edge || !Out(stream, "%d\n", edge->header.number)) return 0;
      }
      return 1;
    }
    case XMASQUE_CIRCLE:
      // A circle has no count: only its centre node's number and its radius.
      return Write_Item(stream, group->centre, group->radius);
    case XMASQUE_LINE_GROUP: {
      const int n = Count_XMasque_Thick_Line_Items(group);
      if (!Out(stream, "%d\n", n)) return 0;
      for (int i = 0; i < n; ++i) {
        const XMasqueItem* item = Get_XMasque_Thick_Line_Item(group, i);
        if (!item || !Write_Item(stream, item->edge, item->value)) return 0;
      }
      return 1;
    }
    default:
      return 0;  // nothing a reader could take back
  }
}

// Sections are written in the order nodes, edges, materials, groups, each after its count, so
// every reference points back to something written earlier. The first failed write stops with
// partial output.
int Write_XMasque(FILE* stream, const XMasque* mask) {
  if (!stream || !mask || !Write_XMasque_Header(stream, mask)) return 0;
  int n = Count_XMasque_Nodes(mask);
  if (!Out(stream, "%d\n", n)) return 0;
  for (int i = 0; i < n; ++i)
    if (!Write_XMasque_Node(stream, Get_XMasque_Node(mask, i))) return 0;
  n = Count_XMasque_Edges(mask);
  if (!Out(stream, "%d\n", n)) return 0;
  for (int i = 0; i < n; ++i)
    if (!Write_XMasque_Edge(stream, Get_XMasque_Edge(mask, i))) return 0;
  n = Count_XMasque_Materials(mask);
  if (!Out(stream, "%d\n", n)) return 0;
  for (int i = 0; i < n; ++i)
    if (!Write_XMasque_Material(stream, Get_XMasque_Material(mask, i))) return 0;
  n = Count_XMasque_Groups(mask);
  if (!Out(stream, "%d\n", n)) return 0;
  for (int i = 0; i < n; ++i)
    if (!Write_XMasque_Group(stream, Get_XMasque_Group(mask, i))) return 0;
  return 1;
}

// ---------------------------------------------------------------------------
// Reading items

// Skips white space, then one token of at most size - 1 characters; a longer
// token is refused.
static bool Read_Token(FILE* stream, char* buffer, int size) {
  // Leading white space is skipped; reaching the end before any token gives false.
  int c;
  do c = std::getc(stream);
  while (c != EOF && std::isspace(c));
  int n = 0;
  for (; c != EOF && !std::isspace(c); c = std::getc(stream)) {
    // With size 64 at most 63 characters fit; the refusal leaves the rest of the long token unread
    // in the stream.
    if (n >= size - 1) return false;
    buffer[n++] = static_cast<char>(c);
  }
  // The delimiter is pushed back so that the next read sees it.
  if (c != EOF) std::ungetc(c, stream);
  buffer[n] = '\0';
  return n > 0;
}

// An int written in decimal, or with base 0 also octal (leading 0) and
// hexadecimal (0x).
static bool Read_Int(FILE* stream, int* value, int base = 10) {
  char token[NUMBER_TOKEN];
  if (!Read_Token(stream, token, sizeof token)) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(token, &end, base);
  // Trailing characters, a range error and values that fit a long but not an int are all refused.
  if (errno || *end || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

static bool Read_Real(FILE* stream, double* value) {
  char token[NUMBER_TOKEN];
  if (!Read_Token(stream, token, sizeof token)) return false;
  char* end = nullptr;
  const double v = std::strtod(token, &end);
  // An overflow gives HUGE_VAL, which fails isfinite; infinities and NaN spelt out are refused as
  // well.
  if (*end || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

static bool Read_Count(FILE* stream, int* count, int highest) {
  // The count must lie in [0, highest].
  return Read_Int(stream, count) && *count >= 0 && *count <= highest;
}

// «name» with at most XMASQUE_TEXT_NAME characters into a buffer one longer.
static bool Read_Name(FILE* stream, char* buffer) {
  int c;
  do c = std::getc(stream);
  while (c != EOF && std::isspace(c));
  // The first non-space character must be the left guillemet, since a name is not a token.
  if (c != CP850_LEFT_GUILLEMET) return false;
  for (int n = 0;; ++n) {
    c = std::getc(stream);
    if (c == EOF) return false;
    if (c == CP850_RIGHT_GUILLEMET) {
      buffer[n] = '\0';
      return true;
    }
    // A name that reaches XMASQUE_TEXT_NAME characters without the closing guillemet is refused,
    // so the buffer needs one extra byte for the terminator.
    if (n >= XMASQUE_TEXT_NAME) return false;
    buffer[n] = static_cast<char>(c);
  }
}

int Read_XMasque_Header(FILE* stream, const XMasqueKind* kind, XMasqueHeader* header) {
  if (!stream || !kind || !header) return 0;
  char token[XMASQUE_TEXT_TOKEN + 1];
  int id = 0, number = 0;
  // The id and number are read before the letter is checked, so a mismatch still consumes three
  // tokens.
  if (!Read_Token(stream, token, sizeof token) || !Read_Int(stream, &id) ||
      !Read_Int(stream, &number))
    return 0;
  if (std::strcmp(token, kind->letter) != 0) return 0;
  *header = XMasqueHeader{kind, id, number, 0};
  return 1;
}

// ---------------------------------------------------------------------------
// Readers

// Gives the object its stored number and adds it; a failed add frees it.
template <typename T>
static T* Keep(XMasque* mask, T* object, int number, int (*add)(XMasque*, T*), void (*free)(T*)) {
  if (!object) return nullptr;
  // The stored number is set before the add, so the mask sees the number the writer used.
  Set_XMasque_Number(object, number);
  // With a null mask the object is returned unattached.
  if (mask && !add(mask, object)) {
    free(object);
    return nullptr;
  }
  return object;
}

XMasqueNode* Read_XMasque_Node(FILE* stream, XMasque* mask) {
  XMasqueHeader h;
  double y, z;
  if (!Read_XMasque_Header(stream, &XMasque_Node_Kind, &h) || !Read_Real(stream, &y) ||
      !Read_Real(stream, &z))
    return nullptr;
  return Keep(mask, New_XMasque_Node(h.id, y, z), h.number, Add_Node_to_XMasque,
              Free_XMasque_Node);
}

XMasqueEdge* Read_XMasque_Edge(FILE* stream, XMasque* mask) {
  XMasqueHeader h;
  int type, start, end;
  double rise;
  // The mask is required because the end nodes are looked up in it.
  if (!Read_XMasque_Header(stream, &XMasque_Edge_Kind, &h) || !Read_Int(stream, &type) ||
      !Read_Int(stream, &start) || !Read_Int(stream, &end) || !Read_Real(stream, &rise) || !mask)
    return nullptr;
  // The type follows from the rise.
  XMasqueEdge* edge = New_XMasque_Edge(h.id, Find_XMasque_Node_by_Number(mask, start),
                                       Find_XMasque_Node_by_Number(mask, end), rise);
  return Keep(mask, edge, h.number, Add_Edge_to_XMasque, Free_XMasque_Edge);
}

static bool Read_Law(FILE* stream, int type, const char* name, XMasqueMaterialLaw* law) {
  *law = XMasqueMaterialLaw{};
  // For extern materials the stream holds no values; the law comes from the built-in material of
  // that name.
  if (type & XMASQUE_EXTERN) {
    const XMasqueMaterial* builtin = Lookup_Builtin_Material(name);
    if (!builtin) return false;
    *law = builtin->law;
    return true;
  }
  int count = OLD_LAW_VALUES;  // the older form has no count
  // Values beyond LAW_VALUES are read and dropped, and missing ones stay zero; the older form with
  // 10 values leaves the last four at zero.
  if ((type & XMASQUE_TEXT_COUNT) && !Read_Count(stream, &count, XMASQUE_TEXT_MAX_VALUES))
    return false;
  double values[LAW_VALUES] = {};
  for (int i = 0; i < count; ++i) {
    double v;
    if (!Read_Real(stream, &v)) return false;
    if (i < LAW_VALUES) values[i] = v;
  }
  std::memcpy(law, values, sizeof values);
  return true;
}

XMasqueMaterial* Read_XMasque_Material(FILE* stream, XMasque* mask) {
  XMasqueHeader h;
  int type;
  char name[XMASQUE_TEXT_NAME + 1];
  XMasqueMaterialLaw law;
  // The type is read with base 0.
  if (!Read_XMasque_Header(stream, &XMasque_Material_Kind, &h) || !Read_Int(stream, &type, 0) ||
      !Read_Name(stream, name) || !Read_Law(stream, type, name, &law))
    return nullptr;
  XMasqueMaterial* material = New_XMasque_Material(
      h.id, type & ~(XMASQUE_TEXT_COUNT | XMASQUE_TEXT_REFERENCE), name, &law);
  if (!material) return nullptr;
  if (type & XMASQUE_TEXT_REFERENCE) {
    double value;
    int number;
    bool ok = Read_Real(stream, &value) && Read_Int(stream, &number);
    // A number below 1 means no reference; the value and number are still consumed.
    if (ok && number >= 1) {
      XMasqueMaterial* reference = Find_XMasque_Material_by_Number(mask, number);
      ok = reference && Set_XMasque_Material_Reference(material, reference, value);
    }
    // The new material is freed here because it has not yet been added to the mask.
    if (!ok) {
      Free_XMasque_Material(material);
      return nullptr;
    }
  }
  return Keep(mask, material, h.number, Add_Material_to_XMasque, Free_XMasque_Material);
}

// The members of a point, face or line group: count, then per member the
// number of its node or edge and, except for faces, a value.
static bool Read_Members(FILE* stream, XMasque* mask, XMasqueGroup* g) {
  int count;
  if (!Read_Count(stream, &count, XMASQUE_TEXT_MAX_COUNT)) return false;
  for (int i = 0; i < count; ++i) {
    int number;
    double value = 0.0;
    if (!Read_Int(stream, &number)) return false;
    // Face members carry no value.
    if (g->subtype != XMASQUE_FACE && !Read_Real(stream, &value)) return false;
    bool added;
    if (g->subtype == XMASQUE_POINT_GROUP)
      added = Add_Node_to_XMasque_Point_Group(g, Find_XMasque_Node_by_Number(mask, number),
                                              value) != nullptr;
    else if (g->subtype == XMASQUE_FACE)
      added = Add_Edge_to_XMasque_Face(g, Find_XMasque_Edge_by_Number(mask, number)) != 0;
    else
      added = Add_Edge_to_XMasque_Thick_Line_Group(g, Find_XMasque_Edge_by_Number(mask, number),
                                                   value) != nullptr;
    // The first member that cannot be added stops the read; the caller frees the group.
    if (!added) return false;
  }
  return true;
}

XMasqueGroup* Read_XMasque_Group(FILE* stream, XMasque* mask) {
  XMasqueHeader h;
  int subtype, material_number;
  if (!Read_XMasque_Header(stream, &XMasque_Group_Kind, &h) || !Read_Int(stream, &subtype) ||
      !Read_Int(stream, &material_number) || !mask)
    return nullptr;
  XMasqueMaterial* material = Find_XMasque_Material_by_Number(mask, material_number);
  if (!material) return nullptr;
  XMasqueGroup* g = nullptr;
  switch (subtype) {
    case XMASQUE_POINT_GROUP:
      // Groups are created with id 0, and the stored id is set only after the members have been
      // read.
      g = New_XMasque_Point_Group(0, material);
      break;
    case XMASQUE_FACE:
      g = New_XMasque_Face(0, material);
      break;
    case XMASQUE_LINE_GROUP:
      g = New_XMasque_Thick_Line_Group(0, material);
      break;
    case XMASQUE_CIRCLE: {
      int centre;
      double radius;
      // A circle reads its centre and radius directly instead of a member list.
      if (!Read_Int(stream, &centre) || !Read_Real(stream, &radius)) return nullptr;
      g = New_XMasque_Circle(0, material, Find_XMasque_Node_by_Number(mask, centre), radius);
      break;
    }
    default:
      return nullptr;
  }
  if (!g) return nullptr;
  if (subtype != XMASQUE_CIRCLE && !Read_Members(stream, mask, g)) {
    Free_XMasque_Group(g);
    return nullptr;
  }
  g->header.id = h.id;
  return Keep(mask, g, h.number, Add_Group_to_XMasque, Free_XMasque_Group);
}

// count objects of one kind, each read and added by its reader.
template <typename T>
static bool Read_List(FILE* stream, XMasque* mask, T* (*read)(FILE*, XMasque*)) {
  int count;
  if (!Read_Count(stream, &count, XMASQUE_TEXT_MAX_COUNT)) return false;
  // The first object that fails stops the list.
  for (int i = 0; i < count; ++i)
    if (!read(stream, mask)) return false;
  return true;
}

XMasque* Read_XMasque(FILE* stream) {
  XMasqueHeader h;
  if (!Read_XMasque_Header(stream, &XMasque_Mask_Kind, &h)) return nullptr;
  // The mask is created empty, and the id and number from the header are copied onto it.
  XMasque* mask = New_XMasque(0, 0);
  if (!mask) return nullptr;
  mask->header.id = h.id;
  mask->header.number = h.number;
  // The lists are read in the writer's order, so edges can find nodes, materials can find earlier
  // materials, and groups can find all three.
  if (!Read_List(stream, mask, Read_XMasque_Node) || !Read_List(stream, mask, Read_XMasque_Edge) ||
      !Read_List(stream, mask, Read_XMasque_Material) ||
      !Read_List(stream, mask, Read_XMasque_Group)) {
    // A partly read mask is freed and nothing is returned.
    Free_XMasque(mask);
    return nullptr;
  }
  return mask;
}

// ---------------------------------------------------------------------------
// Prints

int Print_XMasque_Header(FILE* stream, const void* object) {
  if (!stream || !object || !Header_of(object)->kind) return 0;
  const XMasqueHeader* h = Header_of(object);
  // The printed header shows the kind's name, the id, and in brackets the internal number and the
  // reference count.
  return Out(stream, " %s %d (%d, R%d)\n", h->kind->name, h->id, h->number, h->refs);
}

int Print_XMasque_Node(FILE* stream, const XMasqueNode* node) {
  if (!stream || !node) return 0;
  return Print_XMasque_Header(stream, node) &&
         Out(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

int Print_XMasque_Edge(FILE* stream, const XMasqueEdge* edge) {
  if (!stream || !edge) return 0;
  return Print_XMasque_Header(stream, edge) &&
         Out(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type,
             Get_XMasque_Id(edge->anf), Get_XMasque_Id(edge->end), edge->stich);
}

int Print_XMasque_Material(FILE* stream, const XMasqueMaterial* material) {
  if (!stream || !material) return 0;
  const XMasqueMaterialLaw& L = material->law;
  return Print_XMasque_Header(stream, material) &&
         Out(stream, "     typ = %d, fkt = %d (%s)\n", XMasque_Type_Typ(material->type),
             XMasque_Type_Fkt(material->type),
             material->type & XMASQUE_EXTERN ? "extern" : "intern") &&
         Out(stream, "     name = %s\n", material->name ? material->name : "???") &&
         Out(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", L.betaD) &&
         Out(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", L.betaZ) &&
         Out(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
             L.epsD) &&
         Out(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
             L.epsZ) &&
         Out(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", L.epsu) &&
         Out(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", L.epsV) &&
         Out(stream,
             "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
             L.exponent) &&
         Out(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", L.steigung);
}

int Print_XMasque_Group_Body(FILE* stream, const XMasqueGroup* group) {
  if (!stream || !group) return 0;
  switch (group->subtype) {
    case XMASQUE_POINT_GROUP: {
      const int n = Count_XMasque_Point_Group_Items(group);
      // A null item is skipped when printing, whereas the writer fails on one.
      if (!Out(stream, " Querschnittspunktgruppe mit %d Punkten:\n", n)) return 0;
      for (int i = 0; i < n; ++i) {
        const XMasqueItem* item = Get_XMasque_Point_Group_Item(group, i);
        if (item && !(Out(stream, " Flaeche %.6g bei ", item->value) &&
                      Print_XMasque_Header(stream, item->node)))
          return 0;
      }
      return 1;
    }
    case XMASQUE_FACE: {
      const int n = Count_XMasque_Face_Edges(group);
      if (!Out(stream, " Querschnittsflaeche mit %d Kanten:\n", n)) return 0;
      for (int i = 0; i < n; ++i) {
        const XMasqueEdge* edge = Get_XMasque_Face_Edge(group, i);
        if (edge && !Print_XMasque_Header(stream, edge)) return 0;
      }
      return 1;
    }
    case XMASQUE_CIRCLE:
      return Out(stream, " Querschnittskreis mit Radius %.6g und ", group->radius) &&
             Print_XMasque_Header(stream, group->centre);
    case XMASQUE_LINE_GROUP: {
      const int n = Count_XMasque_Thick_Line_Items(group);
      if (!Out(stream, " Querschnittsliniengruppe mit %d Linien:\n", n)) return 0;
      for (int i = 0; i < n; ++i) {
        const XMasqueItem* item = Get_XMasque_Thick_Line_Item(group, i);
        if (item && !(Out(stream, " Dicke %.6g bei ", item->value) &&
                      Print_XMasque_Header(stream, item->edge)))
          return 0;
      }
      return 1;
    }
    default:
      // An unknown subtype prints nothing and still counts as success, unlike the writer.
      return 1;
  }
}

int Print_XMasque_Group(FILE* stream, const XMasqueGroup* group) {
  if (!stream || !group || !Print_XMasque_Header(stream, group)) return 0;
  // The material is shown by its header only; its law is printed in the material section.
  if (group->material && !Print_XMasque_Header(stream, group->material)) return 0;
  return Print_XMasque_Group_Body(stream, group);
}

int Print_XMasque(FILE* stream, const XMasque* mask) {
  if (!stream || !mask || !Print_XMasque_Header(stream, mask)) return 0;
  // The mask's highest_number is printed before the object sections.
  if (!Out(stream, " Groesste interne Elementnummer: %d\n", mask->highest_number)) return 0;
  int n = Count_XMasque_Nodes(mask);
  if (!Out(stream, " *** %d Querschnittsknoten ***\n", n)) return 0;
  for (int i = 0; i < n; ++i) {
    const XMasqueNode* node = Get_XMasque_Node(mask, i);
    if (node && !Print_XMasque_Node(stream, node)) return 0;
  }
  n = Count_XMasque_Edges(mask);
  if (!Out(stream, " *** %d Querschnittskanten ***\n", n)) return 0;
  for (int i = 0; i < n; ++i) {
    const XMasqueEdge* edge = Get_XMasque_Edge(mask, i);
    if (edge && !Print_XMasque_Edge(stream, edge)) return 0;
  }
  n = Count_XMasque_Materials(mask);
  if (!Out(stream, " *** %d Spannungsdehnungslinien ***\n", n)) return 0;
  for (int i = 0; i < n; ++i) {
    const XMasqueMaterial* material = Get_XMasque_Material(mask, i);
    if (material && !Print_XMasque_Material(stream, material)) return 0;
  }
  n = Count_XMasque_Groups(mask);
  if (!Out(stream, " *** %d Querschnittsgruppen ***\n", n)) return 0;
  for (int i = 0; i < n; ++i) {
    const XMasqueGroup* group = Get_XMasque_Group(mask, i);
    if (group && !Print_XMasque_Group(stream, group)) return 0;
  }
  return 1;
}
