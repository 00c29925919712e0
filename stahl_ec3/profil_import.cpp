// Reading the imported block of a profile from the transfer text of its
// imported section: the object head, the nodes and the lines of a
// thin-walled section or the polygon points of a thick-walled one, and the
// section values, all turned from the program's cm into mm.  Counts are
// checked before anything is allocated, every line is read from a bounded
// copy, and any failure leaves the block empty.
#include "stahl_ec3/profil_import.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "itools/numscan.h"
#include "itools/trackmem.h"
#include "stahl_ec3/ec3param_bounds.h"
#include "zarnextr/qimport.h"

static const double Degrees_per_Radian = 57.29577951308232;

enum { READ_OK = 0, READ_FAILED, READ_TOO_MANY_NODES, READ_TOO_MANY_LINES };
enum { TEXT_LINE_SIZE = 256 };

static void Empty_Imported_Block(ProfileRecord* p) {
  Tracked_Free(__FILE__, __LINE__, "null", p->imp_nodes);
  Tracked_Free(__FILE__, __LINE__, "null", p->imp_lines);
  p->imp_nodes = nullptr;
  p->imp_lines = nullptr;
  p->imp_node_count = p->imp_line_count = 0;
  p->imp_polygons = p->imp_head2 = p->imp_head3 = 0;
  for (double* v : {&p->imp_A, &p->imp_U, &p->imp_EY, &p->imp_EZ, &p->imp_YM, &p->imp_ZM,
                    &p->imp_I11, &p->imp_I22, &p->imp_ALF, &p->imp_IT, &p->imp_CM,
                    &p->imp_width, &p->imp_height, &p->imp_y_ref, &p->imp_z_ref})
    *v = 0.0;
}

static void* Allocate_Rows(int count, size_t size) {
  void* rows = Tracked_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(count), size);
  if (!rows) Abort_Out_Of_Memory();
  return rows;
}

// The next line of the text into buf; 0 at its end.
static int Next_Line(char buf[TEXT_LINE_SIZE]) {
  return Take_Imported_Section_Line(buf, TEXT_LINE_SIZE) != nullptr;
}

// Coordinates, thicknesses and radii in cm, whose mm lie within the size
// bound of every section (the numbers themselves were scanned finite).
static bool Are_Lengths(std::initializer_list<double> cm) {
  for (double v : cm)
    if (!(std::fabs(v) * 10 <= SIZE_LIMIT)) return false;
  return true;
}

static int Read_Nodes(const ImportedSection* s, ProfileRecord* p) {
  int count = 0;
  if (!Find_Imported_Section_Keyword(s, "NODES", &count) || count < 1) return READ_FAILED;
  if (count > IMPORTED_BLOCK_MAX) return READ_TOO_MANY_NODES;
  p->imp_nodes = static_cast<ImportedNode*>(Allocate_Rows(count, sizeof(ImportedNode)));
  p->imp_node_count = count;
  char buf[TEXT_LINE_SIZE];
  for (int i = 0; i < count; ++i) {
    ImportedNode* n = &p->imp_nodes[i];
    if (!Next_Line(buf) || Scan_Numbers(buf, {&n->id, &n->y, &n->z}) != 3 || !Are_Lengths({n->y, n->z}))
      return READ_FAILED;
    n->y *= 10;
    n->z *= 10;
  }
  return READ_OK;
}

// The NEWLINES records up to the one with a negative number; lines of a
// type other than 0 are skipped.
static int Read_Lines(const ImportedSection* s, ProfileRecord* p) {
  int count = 0;
  if (!Find_Imported_Section_Keyword(s, "LINES", &count) || count < 1) return READ_FAILED;
  if (count > IMPORTED_BLOCK_MAX) return READ_TOO_MANY_LINES;
  if (!Find_Imported_Section_Keyword(s, "NEWLINES", nullptr)) return READ_FAILED;
  p->imp_lines = static_cast<ImportedLine*>(Allocate_Rows(count, sizeof(ImportedLine)));
  char buf[TEXT_LINE_SIZE];
  for (;;) {
    int id = 0, start = 0, end = 0, type = 0;
    double v[9] = {};  // p0 p1 p2 p5 p6 p7 p8 p3 p4
    if (!Next_Line(buf)) return READ_FAILED;
    const int n = Scan_Numbers(buf, {&id, &start, &end, Skipped_Int(), Skipped_Int(), &v[0], &v[1], &v[2], &type,
                                     &v[3], &v[4], &v[5], &v[6], Skipped_Int(), &v[7], &v[8]});
    if (n >= 1 && id < 0) break;
    if (n < 16 || !Are_Lengths({v[0], v[1], v[2], v[3], v[4], v[5], v[6]})) return READ_FAILED;
    if (type != 0) continue;
    if (p->imp_line_count >= count) return READ_FAILED;  // more lines than announced
    ImportedLine* l = &p->imp_lines[p->imp_line_count++];
    l->number = id;
    l->start = start;
    l->end = end;
    l->t_start = v[0] * 10;
    l->t_end = v[1] * 10;
    for (int k = 0; k < 5; ++k) l->further[k] = v[2 + k] * 10;  // rise and the four radii
  }
  return READ_OK;
}

// Polygons: a head "kind points" and its points "id y z w ..." each; the
// first pass counts the points, the second stores them.
static int Read_Polygons(const ImportedSection* s, ProfileRecord* p) {
  char buf[TEXT_LINE_SIZE];
  int total = 0;
  for (int pass = 0; pass < 2; ++pass) {
    if (!Find_Imported_Section_Keyword(s, "NEWPOLYS", nullptr)) return READ_FAILED;
    int outer = 0, inner = 0, stored = 0;
    int kind = 0, points = 0;
    while (Next_Line(buf) && Scan_Numbers(buf, {&kind, &points}) == 2) {
      if (points < 0) return READ_FAILED;
      if (pass == 0) {
        if (points > IMPORTED_BLOCK_MAX - total) return READ_TOO_MANY_NODES;
        total += points;
      }
      const int number = kind == 1 ? -++inner : ++outer;
      for (int i = 0; i < points; ++i) {
        int id = 0;
        double y = 0, z = 0;
        if (!Next_Line(buf) || Scan_Numbers(buf, {&id, &y, &z}) != 3 || !Are_Lengths({y, z})) return READ_FAILED;
        if (pass == 0) continue;
        if (stored >= p->imp_node_count) return READ_FAILED;
        p->imp_nodes[stored++] = ImportedNode{id, y * 10, z * 10, number};
      }
    }
    if (total < 1) return READ_FAILED;
    if (pass == 0) {
      p->imp_nodes = static_cast<ImportedNode*>(Allocate_Rows(total, sizeof(ImportedNode)));
      p->imp_node_count = total;
    }
  }
  return READ_OK;
}

static double Value(const ImportedSection* s, const char* key, double factor) {
  double v = 0.0;
  return Get_Imported_Section_Value(s, key, &v) ? v * factor : 0.0;
}

// The section values, and every coordinate moved so that the largest y
// and z of the section are 0; READ_FAILED when a value turned into mm is
// no finite number.
static int Read_Values(const ImportedSection* s, ProfileRecord* p) {
  p->imp_A = Value(s, ".A__", 100);
  p->imp_U = Value(s, ".U__", 10);
  p->imp_EY = Value(s, ".EY_", 10);
  p->imp_EZ = Value(s, ".EZ_", 10);
  p->imp_I11 = Value(s, ".I11", 1e4);
  p->imp_I22 = Value(s, ".I22", 1e4);
  p->imp_ALF = Value(s, ".ALF", Degrees_per_Radian);
  p->imp_IT = Value(s, ".IT_", 1e4);
  p->imp_CM = Value(s, ".CM_", 1e6);
  p->imp_YM = Value(s, ".YM_", 10);
  p->imp_ZM = Value(s, ".ZM_", 10);
  p->imp_y_ref = Value(s, ".YMX", 10);
  p->imp_z_ref = Value(s, ".ZMX", 10);
  p->imp_width = p->imp_y_ref - Value(s, ".YMN", 10);
  p->imp_height = p->imp_z_ref - Value(s, ".ZMN", 10);
  for (int i = 0; i < p->imp_node_count; ++i) {
    p->imp_nodes[i].y -= p->imp_y_ref;
    p->imp_nodes[i].z -= p->imp_z_ref;
  }
  p->imp_EY -= p->imp_y_ref;
  p->imp_EZ -= p->imp_z_ref;
  if (p->imp_IT > 0.001) {
    p->imp_YM -= p->imp_y_ref;
    p->imp_ZM -= p->imp_z_ref;
  }
  for (double v : {p->imp_A, p->imp_U, p->imp_EY, p->imp_EZ, p->imp_YM, p->imp_ZM, p->imp_I11, p->imp_I22,
                   p->imp_ALF, p->imp_IT, p->imp_CM, p->imp_width, p->imp_height, p->imp_y_ref, p->imp_z_ref})
    if (!std::isfinite(v)) return READ_FAILED;
  return READ_OK;
}

static int Read_Block(ProfileRecord* p) {
  const ImportedSection* s = p->imported_section;
  char buf[TEXT_LINE_SIZE];
  int kind = 0;
  if (!s || !Find_Imported_Section_Keyword(s, "OBJECT", nullptr) || !Next_Line(buf) ||
      Scan_Numbers(buf, {&kind, &p->imp_head2, &p->imp_head3}) != 3)
    return READ_FAILED;
  int r = READ_FAILED;
  if (kind == IMPORTED_THIN_WALLED) {
    r = Read_Nodes(s, p);
    if (r == READ_OK) r = Read_Lines(s, p);
  } else if (kind == IMPORTED_THICK_WALLED) {
    p->imp_polygons = 1;
    r = Read_Polygons(s, p);
  }
  if (r == READ_OK) r = Read_Values(s, p);
  return r;
}

int Read_Imported_Profile_Block(ProfileRecord* p, int show_messages) {
  if (!p) return 1;
  Empty_Imported_Block(p);
  const int r = Read_Block(p);
  if (r == READ_OK) return 0;
  if (show_messages) {
    char text[200];
    if (r == READ_TOO_MANY_NODES)
      std::snprintf(text, sizeof text, "9V-TAVO: Querschnitte mit mehr als %d Knoten können nicht importiert werden"_cp, IMPORTED_BLOCK_MAX);
    else if (r == READ_TOO_MANY_LINES)
      std::snprintf(text, sizeof text, "9V-TAVO: Querschnitte mit mehr als %d Linien können nicht importiert werden"_cp, IMPORTED_BLOCK_MAX);
    else
      std::snprintf(text, sizeof text, "%s", "9V-TAVO - allgemeiner Fehler: Querschnitt kann nicht importiert werden");
    PrintMessage(text);
  }
  Empty_Imported_Block(p);
  Add_Imported_Section_Reference(p->imported_section, -1);
  p->imported_section = nullptr;
  return 1;
}

int Find_Imported_Node(const ProfileRecord* p, int id) {
  if (!p || !p->imp_nodes) return -1;
  for (int i = 0; i < p->imp_node_count; ++i)
    if (p->imp_nodes[i].id == id) return i;
  return -1;
}
