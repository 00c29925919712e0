// Walks over the section tree: the shear-flow, warping, plastic and
// partial-section code visit the root, each part with its line records and
// chain entries, through one record of callbacks.  An empty slot is skipped;
// the first slot that returns 0 ends the walk.
#include "zarnextr/dwqb_analysis.h"

int Walk_DWQB_Part(DWQBResultNode* part, const DWQBWalker* walker) {
  if (!part || !walker || part->kind != DWQB_RECORD_GROUP) return 0;
  if (walker->part_enter && !walker->part_enter(part, walker->part_data)) return 0;
  if (walker->line_record) {
    for (int i = 0; i < part->count; ++i) {
      DWQBResultNode* record = part->members[i];
      if (!record) continue;
      if (!walker->line_record(record->line, record->kind, walker->line_data)) return 0;
    }
  }
  if (walker->chain_entry) {
    for (int i = 0; i < part->chain_count; ++i)
      if (!walker->chain_entry(&part->chain[i], walker->entry_data)) return 0;
  }
  if (walker->part_leave) return walker->part_leave(part, walker->part_data) != 0;
  return 1;
}

int Walk_DWQB_Sections(const DWQBWalker* walker) {
  DWQBResultNode* root = Get_DWQB_Result_Root();
  if (!walker || !root || root->kind != DWQB_RECORD_GROUP) return 0;
  if (walker->root_enter && !walker->root_enter(root, walker->root_data)) return 0;
  int part_level =
      walker->part_enter || walker->line_record || walker->chain_entry || walker->part_leave;
  if (part_level) {
    for (int i = 0; i < root->count; ++i)
      if (!Walk_DWQB_Part(root->members[i], walker)) return 0;
  }
  if (walker->root_leave) return walker->root_leave(root, walker->root_data) != 0;
  return 1;
}
