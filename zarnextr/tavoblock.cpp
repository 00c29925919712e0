// The block reader of imported sections and the display names of the
// parametric shapes.
#include "zarnextr/tavoblock.h"

#include <cassert>
#include <cstring>

#include "itools/numscan.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "zarnextr/qimport.h"

enum {
  LINE_SIZE = 100,          // a line of the block
  EXTENDED_LINE_SIZE = 200, // an extended line row
  FEM_VALUES = 8,
};

static const char Too_Many_Nodes[] = "Es sind zuviele Knoten im 9V-TAVO-Profil vorhanden.";
static const char Too_Many_Lines[] = "Es sind zuviele Kanten im 9V-TAVO-Profil vorhanden.";

// One line into the buffer; false when the stream has ended, or a read of
// it failed: the line may then be cut, and the next be bytes read again.
static bool Read_Block_Line(FILE* block, char* buffer, int size) {
  return !(Read_Line_Bounded(block, buffer, size) == 1 && std::feof(block)) && !std::ferror(block);
}

// A count line: false when it does not scan, is negative or exceeds the
// flat tables (said on the message stream).
static bool Read_Count(FILE* block, FILE* messages, const char* too_many, int* count) {
  char line[LINE_SIZE];
  if (!Read_Block_Line(block, line, sizeof line) || Scan_Numbers(line, {count}) != 1) return false;
  if (*count > DWQB_FLAT_ROWS) {
    if (messages) std::fprintf(messages, " %s\n", too_many);
    return false;
  }
  return *count >= 0;
}

// The name between the first single quote and the next one (or the end).
static void Take_Block_Name(const char* line, char name[sizeof DWQB_Model.name]) {
  name[0] = '\0';
  const char* quote = std::strchr(line, '\'');
  if (!quote) return;
  const size_t n = std::strcspn(quote + 1, "'");
  const size_t kept = n < sizeof DWQB_Model.name - 1 ? n : sizeof DWQB_Model.name - 1;
  std::memcpy(name, quote + 1, kept);
  name[kept] = '\0';
}

static bool Read_Nodes(FILE* block, int n) {
  DWQBFlatTables& t = DWQB_Model.flat;
  char line[LINE_SIZE];
  for (int i = 0; i < n; ++i)
    if (!Read_Block_Line(block, line, sizeof line) ||
        Scan_Numbers(line, {&t.node_id[i], &t.node_y[i], &t.node_z[i]}) != 3)
      return false;
  return true;
}

// Lines of constant thickness between the node rows their ids name.
static bool Read_Lines(FILE* block, int nodes, int lines, int line_types[], DWQBLineParams params[]) {
  DWQBFlatTables& t = DWQB_Model.flat;
  char line[LINE_SIZE];
  for (int i = 0; i < lines; ++i) {
    int id, start_id, end_id;
    float thickness;
    if (!Read_Block_Line(block, line, sizeof line) ||
        Scan_Numbers(line, {&id, &start_id, &end_id, &thickness}) != 4)
      return false;
    int start = -1, end = -1;
    for (int k = 0; k < nodes && (start < 0 || end < 0); ++k) {
      if (start < 0 && t.node_id[k] == start_id) start = k;
      if (end < 0 && t.node_id[k] == end_id) end = k;
    }
    if (start < 0 || end < 0) return false;
    t.line_id[i] = id;
    t.start_index[i] = start;
    t.end_index[i] = end;
    t.thickness[i] = thickness;
    line_types[i] = 0;
    params[i] = DWQBLineParams{};
    params[i].ta = params[i].te = thickness;
  }
  return true;
}

// The extended rows of the first lines in row order (their ids are not
// used) and the FEM line with its preset section values.
static bool Read_Extended_Part(FILE* block, int lines, int line_types[], DWQBLineParams params[]) {
  char line[EXTENDED_LINE_SIZE];
  int k;
  if (!Read_Block_Line(block, line, sizeof line) || Scan_Numbers(line, {&k}) != 1) return false;
  if (k > lines) k = lines;
  for (int i = 0; i < k; ++i) {
    int type, id, start, end;
    double v[9];  // p0 p1 p2 p5 p6 p7 p8 p3 p4
    if (!Read_Block_Line(block, line, sizeof line) ||
        Scan_Numbers(line, {&type, &id, &start, &end, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]}) !=
            13)
      return false;
    line_types[i] = type;
    DWQBLineParams& p = params[i];
    p.ta = v[0];
    p.te = v[1];
    p.rise = v[2];
    p.radius_start_2 = v[3];  // side 1 of the transfer file is the model's side 2
    p.radius_start_1 = v[4];
    p.radius_end_2 = v[5];
    p.radius_end_1 = v[6];
    p.cut_start = v[7];
    p.cut_end = v[8];
  }
  int code;
  double f[FEM_VALUES];
  if (!Read_Block_Line(block, line, sizeof line)) return false;
  const int c = Scan_Numbers(line, {&code, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]});
  if (c < 1) return false;
  double* r = DWQB_Model.results.value;
  if ((code & DWQB_OPT_PRESET_IT) && c > 1) {
    DWQB_Model.options |= DWQB_OPT_PRESET_IT;
    r[DWQB_R_IT] = f[0];
  }
  if ((code & DWQB_OPT_PRESET_IW) && c > 2) {
    DWQB_Model.options |= DWQB_OPT_PRESET_IW;
    r[DWQB_R_IW] = f[1];
  }
  if ((code & DWQB_OPT_PRESET_SHEAR_CENTRE) && c > 8) {
    DWQB_Model.options |= DWQB_OPT_PRESET_SHEAR_CENTRE;
    r[DWQB_R_IW_S] = f[2];
    r[DWQB_R_YM] = f[3];
    r[DWQB_R_ZM] = f[4];
    r[DWQB_R_R_OMEGA] = f[5];
    r[DWQB_R_P_Z] = f[6];
    r[DWQB_R_P_Y] = f[7];
  }
  return true;
}

int Read_TAVO_EIN_Block(FILE* block, FILE* messages, int line_types[], DWQBLineParams params[],
                        int* option_bits) {
  if (option_bits) *option_bits = 0;
  DWQBModel& m = DWQB_Model;
  m.flat.node_count = m.flat.line_count = 0;
  m.section_number = 1;
  m.descriptor[0] = m.descriptor[1] = -1;
  m.options = 0;
  Copy_String_Bounded(m.name, " ?????", sizeof m.name);
  if (!block) return 1;
  assert(line_types && params);

  char line[LINE_SIZE];
  int type, flag = 0;
  if (!Read_Block_Line(block, line, sizeof line)) return 1;
  const int fields = Scan_Numbers(line, {&type, &flag});
  if (fields < 1) return 1;
  const bool with_tool = fields == 2 && flag > 0 && Get_TAVO_Model_Tool_Flag() == 1;
  m.section_number = type;
  m.descriptor[0] = m.descriptor[1] = 0;
  if (!Read_Block_Line(block, line, sizeof line)) return 1;
  Take_Block_Name(line, m.name);

  int nodes, lines;
  if (!Read_Count(block, messages, Too_Many_Nodes, &nodes) || !Read_Nodes(block, nodes) ||
      !Read_Count(block, messages, Too_Many_Lines, &lines) ||
      !Read_Lines(block, nodes, lines, line_types, params) ||
      (with_tool && !Read_Extended_Part(block, lines, line_types, params)))
    return 1;
  m.flat.node_count = nodes;
  m.flat.line_count = lines;
  return 0;
}

/* ---- shape names ---- */

static const char* Shape_Display_Name(int shape) {
  switch (shape) {
    case 1:
    case 14: return "I-Querschnitt";
    case 2: return "T-Querschnitt";
    case 3: return "U-Querschnitt";
    case 4: return "M-Querschnitt";
    case 5: return "L-Querschnitt";
    case 6: return "Z-Querschnitt";
    case 7: return "R-Querschnitt";
    case 8: return "Q31";
    case 9: return "Q23";
    case 10: return "Q24";
    case 13: return "Q22";
    default: return nullptr;
  }
}

int Get_Shape_Section_Name(int shape, float values[], const float d[], char name[SHAPE_NAME_SIZE]) {
  assert(values && d && name);
  int count = 4;
  if (shape == 8 || shape == 9 || shape == 10)
    count = 8;
  else if (shape == 13)
    count = 6;
  for (int i = 0; i < count; ++i) values[i] = d[i];
  if (shape == 6) values[1] = 2 * d[1] - d[2];  // the descriptor keeps (b + t_w)/2
  const char* display = Shape_Display_Name(shape);
  std::snprintf(name, SHAPE_NAME_SIZE, "%s", display ? display : "");
  if (display) std::strcat(name, "  ");
  return count;
}
