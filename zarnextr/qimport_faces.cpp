// Imported sections as geometry: the outline of a thin-walled section, the
// cached faces of its lines or of its polygons, the extruded body, and the
// name and print mark of a section.
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "itools/numscan.h"
#include "zarnextr/profoutline.h"
#include "zarnextr/qimport.h"
#include "zarnextr/qimport_views.h"
#include "zarnextr/secoutline.h"

enum {
  ROW_SIZE = 256,
  NEWLINES_FIELDS = 16,
  POLYGON_MAX = IMPORTED_PART_COUNT_MAX + 1,  // a count n names n + 1 polygons
};

static const double Half_Root_2 = 0.7071067811865475;

int Find_Imported_Section_Part(const ImportedSection* section, const char* keyword, int* count) {
  int n = 0;
  if (!Find_Imported_Section_Keyword(section, keyword, &n) || n < 0 || n > IMPORTED_PART_COUNT_MAX)
    return 0;
  if (count) *count = n;
  return 1;
}

static void Get_Centroid(const ImportedSection* section, double* ey, double* ez) {
  *ey = *ez = 0.0;
  Get_Imported_Section_Value(section, ".EY_", ey);
  Get_Imported_Section_Value(section, ".EZ_", ez);
}

/* ---- nodes and lines ---- */

struct ImportedNode {
  int id;
  double y, z;
};

// The NODES rows shifted by the centroid; -1 when the part is missing or
// out of bounds or a row does not scan.
static int Read_Nodes(const ImportedSection* section, double ey, double ez,
                      ImportedNode nodes[IMPORTED_PART_COUNT_MAX]) {
  int n;
  if (!Find_Imported_Section_Part(section, "NODES", &n)) return -1;
  char row[ROW_SIZE];
  for (int i = 0; i < n; ++i) {
    if (!Take_Imported_Section_Line(row, sizeof row) ||
        Scan_Numbers(row, {&nodes[i].id, &nodes[i].y, &nodes[i].z}) != 3)
      return -1;
    nodes[i].y -= ey;
    nodes[i].z -= ez;
  }
  return n;
}

static int Node_Index(const ImportedNode* nodes, int n, int id) {
  for (int i = 0; i < n; ++i)
    if (nodes[i].id == id) return i;
  return -1;
}

struct NewLineRow {
  int id, start, end, type;
  double p[XPRT_PARAMS];
};

// The next NEWLINES row: 1 read, 0 at the closing row (first number
// negative), -1 when the row is missing or does not scan.
static int Next_New_Line(NewLineRow* r) {
  char row[ROW_SIZE];
  if (!Take_Imported_Section_Line(row, sizeof row)) return -1;
  int first;
  if (Scan_Numbers(row, {&first}) == 1 && first < 0) return 0;
  const int fields = Scan_Numbers(row, {&r->id, &r->start, &r->end, Skipped_Int(), Skipped_Int(), &r->p[0], &r->p[1],
                                        &r->p[2], &r->type, &r->p[5], &r->p[6], &r->p[7], &r->p[8], Skipped_Int(),
                                        &r->p[3], &r->p[4]});
  return fields == NEWLINES_FIELDS ? 1 : -1;
}

// Lines of type 0 up to the closing row; -1 when the rows break off or
// more than the bound stand before it.
static int Count_New_Lines(const ImportedSection* section) {
  if (!Find_Imported_Section_Keyword(section, "NEWLINES", nullptr)) return -1;
  int count = 0;
  for (int rows = 0;; ++rows) {
    NewLineRow r;
    const int got = Next_New_Line(&r);
    if (got == 0) return count;
    if (got < 0 || rows == IMPORTED_PART_COUNT_MAX) return -1;
    if (r.type == 0) ++count;
  }
}

SectionOutline* Build_Imported_Section_Outline(const ImportedSection* section) {
  double ey, ez;
  Get_Centroid(section, &ey, &ez);
  ImportedNode nodes[IMPORTED_PART_COUNT_MAX];
  const int n = Read_Nodes(section, ey, ez, nodes);
  const int m = n < 0 ? -1 : Count_New_Lines(section);
  if (m < 0) return nullptr;
  SectionOutline* outline = New_Section_Outline(n, m);
  for (int i = 0; i < n; ++i) Set_Section_Outline_Node(outline, i, nodes[i].y, nodes[i].z);
  Find_Imported_Section_Keyword(section, "NEWLINES", nullptr);
  for (int k = 0; k < m;) {
    NewLineRow r;
    if (Next_New_Line(&r) != 1) break;  // counted above: does not happen
    if (r.type != 0) continue;
    const int start = Node_Index(nodes, n, r.start), end = Node_Index(nodes, n, r.end);
    Set_Section_Outline_Line(outline, k++, start < 0 ? 0 : start, end < 0 ? 0 : end, r.p[2], r.p[0],
                             r.p[1], r.p[3], r.p[4], r.p[5], r.p[7], r.p[6], r.p[8]);
  }
  return outline;
}

/* ---- cached faces ---- */

struct PreparedLine {
  double ya, za, ye, ze, t;
};
struct PreparedPolygon {
  int count;
  double y[IMPORTED_PART_COUNT_MAX], z[IMPORTED_PART_COUNT_MAX], w[IMPORTED_PART_COUNT_MAX];
};

static const ImportedSection* Prepared_Section;
static int Prepared_Kind;  // 1 lines, 2 polygons
static PreparedLine Lines[IMPORTED_PART_COUNT_MAX];
static int Line_Count;
static PreparedPolygon Polygons[POLYGON_MAX];
static int Polygon_Count;

static void Forget_Prepared(void) {
  Prepared_Section = nullptr;
  Prepared_Kind = 0;
  Line_Count = Polygon_Count = 0;
}

void Forget_Imported_Section_Geometry(const ImportedSection* section) {
  if (section && section == Prepared_Section) Forget_Prepared();
}

int Prepare_Imported_Line_Geometry(const ImportedSection* section) {
  Forget_Prepared();
  double ey, ez;
  Get_Centroid(section, &ey, &ez);
  ImportedNode nodes[IMPORTED_PART_COUNT_MAX];
  const int n = Read_Nodes(section, ey, ez, nodes);
  int m;
  if (n < 0 || !Find_Imported_Section_Part(section, "LINES", &m)) return 0;
  char row[ROW_SIZE];
  for (int i = 0; i < m; ++i) {
    int id, start_id, end_id;
    double t;
    if (!Take_Imported_Section_Line(row, sizeof row) ||
        Scan_Numbers(row, {&id, &start_id, &end_id, &t}) != 4) {
      Line_Count = 0;
      return 0;
    }
    const int a = Node_Index(nodes, n, start_id), e = Node_Index(nodes, n, end_id);
    if (a < 0 || e < 0) continue;  // a line without its nodes is dropped
    Lines[Line_Count++] = PreparedLine{nodes[a].y, nodes[a].z, nodes[e].y, nodes[e].z, t};
  }
  Prepared_Section = section;
  Prepared_Kind = 1;
  return 1;
}

static const PreparedLine* Prepared_Line(const ImportedSection* section, int line) {
  if (!section || section != Prepared_Section || Prepared_Kind != 1 || line < 0 || line >= Line_Count)
    return nullptr;
  return &Lines[line];
}

int Get_Imported_Line_Face_Count(const ImportedSection* section, int line) {
  return Prepared_Line(section, line) ? 4 : 0;
}

// Unit direction of face f (0 right normal, 1 along, 2 left normal, 3 back).
static bool Face_Direction(const PreparedLine* l, int face, double out[2]) {
  const double dy = l->ye - l->ya, dz = l->ze - l->za, length = std::sqrt(dy * dy + dz * dz);
  if (!(length > 0.0) || face < 0 || face > 4) return false;
  const double uy = dy / length, uz = dz / length;
  const double d[4][2] = {{uz, -uy}, {uy, uz}, {-uz, uy}, {-uy, -uz}};
  out[0] = d[face % 4][0];
  out[1] = d[face % 4][1];
  return true;
}

int Get_Imported_Line_Face_Normal(const ImportedSection* section, int line, int face, double out[2]) {
  const PreparedLine* l = Prepared_Line(section, line);
  double d[2];
  if (!l || !Face_Direction(l, face, d)) return 0;
  if (out) {
    out[0] = d[0];
    out[1] = d[1];
  }
  return 1;
}

int Get_Imported_Line_Face_Corner(const ImportedSection* section, int line, int face, int* flag,
                                  double point[2], double direction[2]) {
  const PreparedLine* l = Prepared_Line(section, line);
  double here[2], before[2];
  if (!l || !Face_Direction(l, face, here) || !Face_Direction(l, (face + 3) % 4, before)) return 0;
  // Faces 0 and 3 begin at the start of the line, 1 and 2 at its end; the
  // right side for faces 0 and 1, the left one for 2 and 3.
  const int f = face % 4;
  const bool at_end = f == 1 || f == 2;
  double side[2];
  Face_Direction(l, f <= 1 ? 0 : 2, side);
  if (point) {
    point[0] = (at_end ? l->ye : l->ya) + side[0] * l->t / 2;
    point[1] = (at_end ? l->ze : l->za) + side[1] * l->t / 2;
  }
  if (direction) {
    direction[0] = (here[0] + before[0]) * Half_Root_2;
    direction[1] = (here[1] + before[1]) * Half_Root_2;
  }
  if (flag) *flag = 1;
  return 1;
}

int Prepare_Imported_Polygon_Geometry(const ImportedSection* section) {
  Forget_Prepared();
  double ey, ez;
  Get_Centroid(section, &ey, &ez);
  int last;
  if (!Find_Imported_Section_Part(section, "POLYS", &last)) return 0;
  char row[ROW_SIZE];
  for (int k = 0; k <= last; ++k) {
    int q;
    if (!Take_Imported_Section_Line(row, sizeof row) || Scan_Numbers(row, {&q}) != 1 || q < 0 ||
        q > IMPORTED_PART_COUNT_MAX)
      return 0;
    PreparedPolygon* p = &Polygons[k];
    for (int i = 0; i < q; ++i) {
      int id;
      if (!Take_Imported_Section_Line(row, sizeof row) ||
          Scan_Numbers(row, {&id, &p->y[i], &p->z[i], &p->w[i]}) != 4)
        return 0;
      p->y[i] -= ey;
      p->z[i] -= ez;
    }
    p->count = q;
  }
  Polygon_Count = last + 1;
  Prepared_Section = section;
  Prepared_Kind = 2;
  return 1;
}

static const PreparedPolygon* Prepared_Polygon(const ImportedSection* section, int polygon) {
  if (!section || section != Prepared_Section || Prepared_Kind != 2 || polygon < 0 ||
      polygon >= Polygon_Count)
    return nullptr;
  return &Polygons[polygon];
}

int Get_Imported_Polygon_Count(const ImportedSection* section) {
  return section && section == Prepared_Section && Prepared_Kind == 2 ? Polygon_Count : 0;
}

int Get_Imported_Polygon_Point_Count(const ImportedSection* section, int polygon) {
  const PreparedPolygon* p = Prepared_Polygon(section, polygon);
  return p ? p->count : 0;
}

int Get_Imported_Polygon_Point(const ImportedSection* section, int polygon, int point, double* y,
                               double* z, double* w) {
  const PreparedPolygon* p = Prepared_Polygon(section, polygon);
  if (!p || point < 0 || point >= p->count) return 0;
  if (y) *y = p->y[point];
  if (z) *z = p->z[point];
  if (w) *w = p->w[point];
  return 1;
}

int Get_Imported_Polygon_Face(const ImportedSection* section, int polygon, int point,
                              double normal[2], double* length) {
  const PreparedPolygon* p = Prepared_Polygon(section, polygon);
  if (!p || point < 0 || point >= p->count) return 0;
  const int next = (point + 1) % p->count;
  const double dy = p->y[next] - p->y[point], dz = p->z[next] - p->z[point];
  const double l = std::sqrt(dy * dy + dz * dz);
  if (normal) {
    normal[0] = l > 0.0 ? dz / l : 0.0;
    normal[1] = l > 0.0 ? -dy / l : 0.0;
  }
  if (length) *length = l;
  return 1;
}

/* ---- bodies ---- */

// The NEWPOLYS polygons as the current contour set; false when the part is
// missing, out of bounds or breaks off.
static bool Read_New_Polygons(const ImportedSection* section) {
  double ey, ez;
  Get_Centroid(section, &ey, &ez);
  int n;
  if (!Find_Imported_Section_Part(section, "NEWPOLYS", &n)) return false;
  Begin_Contour_Polygons(n, 0);
  char row[ROW_SIZE];
  int polygons = 0, points = 0;
  while (Take_Imported_Section_Line(row, sizeof row)) {
    int first, second, id;
    double y, z, rise;
    if (Scan_Numbers(row, {&id, &y, &z, &rise}) == 4) {
      if (polygons == 0 || ++points > IMPORTED_PART_COUNT_MAX) return false;
      Add_Contour_Point(y - ey, z - ez, rise);
    } else if (Scan_Numbers(row, {&first, &second}) == 2 && first < 0) {
      if (polygons > 0) Close_Contour_Polygon();
      if (++polygons > n) return false;
      Next_Contour_Polygon();
      points = 0;
    } else {
      break;  // the part ends
    }
  }
  if (polygons > 0) Close_Contour_Polygon();
  Finish_Contour_Set();
  return true;
}

int Write_Imported_Section_Body(FILE* body, const ImportedSection* section, int body_id, int mode,
                                const double start[3], const double end[3], const double axes[2][3]) {
  if (!body || !section) return 0;
  if (section->type == IMPORTED_THIN_WALLED) {
    SectionOutline* outline = Build_Imported_Section_Outline(section);
    if (!outline) return 0;
    const int faces = Write_Section_Body(outline, body, body_id, mode, start, end, axes);
    Free_Section_Outline(outline);
    return faces;
  }
  if (!Read_New_Polygons(section)) {
    Free_Contour_Set();
    return 0;
  }
  return Write_Section_Body(nullptr, body, body_id, mode, start, end, axes);
}

/* ---- name and mark ---- */

void Mark_Imported_Section(ImportedSection* section) {
  if (section) section->mark = 1;
}

void Clear_Imported_Section_Marks(void) {
  for (int k = 1; ImportedSection* s = Get_Imported_Section_by_Index(k); ++k) s->mark = 0;
}

int Rename_Imported_Section(ImportedSection* section, const char* name) {
  if (!section || !name) return 0;
  const size_t n = strnlen(name, IMPORTED_NAME_LENGTH);
  std::memset(section->name, ' ', IMPORTED_NAME_LENGTH);
  std::memcpy(section->name, name, n);
  section->name[IMPORTED_NAME_LENGTH] = '\0';
  if (!section->content || !Find_Imported_Section_Keyword(section, "OBJECT", nullptr)) return 0;
  const char* line = Next_Imported_Section_Line();
  if (!line) return 0;
  // The quotes of the name stand on one line after the OBJECT line.
  const char* open = std::strchr(line, CP850_LEFT_GUILLEMET);
  if (!open) return 0;
  const char* close = open + 1 + std::strcspn(open + 1, "\xAF\n");
  if (static_cast<unsigned char>(*close) != CP850_RIGHT_GUILLEMET) return 0;
  char* text = section->content + (open + 1 - section->content);
  const size_t room = close - open - 1;
  for (size_t i = 0; i < room; ++i) text[i] = i < IMPORTED_NAME_LENGTH ? section->name[i] : ' ';
  return 1;
}
