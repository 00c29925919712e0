// Result buffer of the thin-walled calculation: the tree of result records
// and the chain entries of its lines live in two blocks that grow with the
// largest section seen and are never shrunk, so that a calculation allocates
// nothing per line.  Also the reference records and the working values that
// a calculation takes at its start.
//
// Layout of the record block: the root, the shear root, the part groups, the
// line records, then the member arrays: the root's parts, then the line
// records of all parts in part order.  Each part's members are its slice of
// that list and the shear root's members the whole list; the chain entries
// of a part are the same slice of the pair block.
#include <cassert>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/dwqb_analysis.h"

static unsigned char* record_block;  // records, then member arrays
static size_t record_capacity;       // bytes
static DWQBShearPair* pair_block;
static size_t pair_capacity;         // bytes

static DWQBResultNode* root;
static DWQBResultNode* shear_root;
static DWQBResultNode* next_part;    // the next free record of each kind
static DWQBResultNode* next_line;
static int parts_expected, lines_expected;

static DWQBWarpingRecord warping_record;
static DWQBCentroidRecord centroid_record;
static DWQBSectionValues section_values;

DWQBReferencePoints DWQB_Reference_Points;
DWQBWorkingValues DWQB_Working_Values;

void Reset_DWQB_Reference_Points(void) {
  warping_record = DWQBWarpingRecord{};
  centroid_record = DWQBCentroidRecord{};
  section_values = DWQBSectionValues{};
  DWQB_Reference_Points.warping = &warping_record;
  DWQB_Reference_Points.centroid = &centroid_record;
  DWQB_Reference_Points.values = &section_values;
}

void Clear_DWQB_Result_Tree(void) {
  root = shear_root = nullptr;
  next_part = next_line = nullptr;
  parts_expected = lines_expected = 0;
  DWQB_Reference_Points = DWQBReferencePoints{};
}

DWQBResultNode* Get_DWQB_Result_Root(void) { return root; }

DWQBResultNode* Get_DWQB_Shear_Root(void) { return shear_root; }

// The process ends when memory is out: a calculation without its working
// blocks would report wrong section values without a word.
void* Grow_DWQB_Block(void* block, size_t* capacity, size_t size) {
  if (size <= *capacity && block) return block;
  void* grown = Tracked_Realloc(__FILE__, __LINE__, "null", block, size);
  if (!grown) Abort_Out_Of_Memory();
  *capacity = size;
  return grown;
}

DWQBResultNode* Prepare_DWQB_Result_Buffer(int parts, int lines) {
  assert(parts >= 0 && lines >= 0);
  size_t records = 2 + size_t(parts) + size_t(lines);
  size_t members = size_t(parts) + size_t(lines);
  size_t bytes = records * sizeof(DWQBResultNode) + members * sizeof(DWQBResultNode*);
  static_assert(sizeof(DWQBResultNode) % alignof(DWQBResultNode*) == 0, "member arrays aligned");
  record_block = static_cast<unsigned char*>(Grow_DWQB_Block(record_block, &record_capacity, bytes));
  size_t pair_bytes = (lines > 0 ? size_t(lines) : 1) * sizeof(DWQBShearPair);
  pair_block = static_cast<DWQBShearPair*>(Grow_DWQB_Block(pair_block, &pair_capacity, pair_bytes));
  std::memset(record_block, 0, bytes);
  std::memset(pair_block, 0, pair_bytes);

  DWQBResultNode* node = reinterpret_cast<DWQBResultNode*>(record_block);
  DWQBResultNode** list = reinterpret_cast<DWQBResultNode**>(node + records);
  root = node;
  shear_root = node + 1;
  next_part = node + 2;
  next_line = node + 2 + parts;
  parts_expected = parts;
  lines_expected = lines;
  root->kind = DWQB_RECORD_GROUP;
  root->members = list;
  shear_root->kind = DWQB_RECORD_GROUP;
  shear_root->members = list + parts;
  shear_root->chain = pair_block;
  return root;
}

DWQBResultNode* Add_DWQB_Result_Part(void) {
  assert(root && root->count < parts_expected);
  DWQBResultNode* part = next_part++;
  part->kind = DWQB_RECORD_GROUP;
  part->members = shear_root->members + shear_root->count;
  part->chain = pair_block + shear_root->count;
  root->members[root->count++] = part;
  return part;
}

DWQBResultNode* Add_DWQB_Result_Line(DWQBResultNode* part, DWQBLine* line) {
  assert(root && part && root->count > 0 && part == root->members[root->count - 1]);
  assert(shear_root->count < lines_expected);
  DWQBResultNode* record = next_line++;
  record->kind = line && line->type == 1 ? DWQB_RECORD_BARE_LINE : DWQB_RECORD_LINE;
  record->count = 1;
  record->line = line;
  if (line) line->record = record;
  part->members[part->count++] = record;  // the same slot as the shear root's next
  shear_root->count += 1;
  return record;
}

void Take_DWQB_Working_Values(void) {
  DWQBWorkingValues* w = &DWQB_Working_Values;
  w->options = DWQB_Model.options;
  w->full = (w->options & DWQB_OPT_FULL_ANALYSIS) || DWQB_Model.full_analysis_switch;
  w->plate_stiffness =
      DWQB_Model.plate_stiffness_switch ? 1 : (w->options & DWQB_OPT_PLATE_STIFFNESS) != 0;
  w->presets = DWQB_Model.results;
}
