// Section keys: comparing, copying and freeing the description of a section
// built into the thin-walled model, and the key of the section whose stress
// model was prepared last.
#include <cstddef>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/dwqb.h"

static_assert(offsetof(DWQBSectionKey, buffer_length) + sizeof(int32_t) == DWQB_KEY_BLOCK,
              "kind, description and buffer length form one block without padding");

DWQBSectionKey Section_Model_Cache_Key = {DWQB_KEY_NO_SECTION, {}, 0, 0, nullptr};

void Invalidate_Section_Model_Cache(void) { Section_Model_Cache_Key.kind = DWQB_KEY_NO_SECTION; }

static int Sign_Of(int d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

int Compare_DWQB_Section_Key(const DWQBSectionKey* a, const DWQBSectionKey* b) {
  if (!a || !b) return a ? 1 : b ? -1 : 0;
  int d = std::memcmp(a, b, DWQB_KEY_BLOCK);
  if (d != 0 || a->buffer_length <= 0) return Sign_Of(d);
  if (!a->buffer) return b->buffer ? -1 : 0;
  if (!b->buffer) return 1;
  return Sign_Of(std::memcmp(a->buffer, b->buffer, size_t(a->buffer_length)));
}

int Copy_DWQB_Section_Key(DWQBSectionKey* destination, const DWQBSectionKey* source) {
  if (!destination || !source) return 0;
  if (destination == source) return 1;
  std::memcpy(destination, source, DWQB_KEY_BLOCK);
  int length = source->buffer_length;
  if (length <= 0) return 1;
  if (!source->buffer) {  // a length without bytes: nothing that could match
    destination->buffer_length = 0;
    return 0;
  }
  if (destination->buffer_capacity < length || !destination->buffer) {
    void* grown =
        Tracked_Realloc(__FILE__, __LINE__, "null", destination->buffer, size_t(length));
    if (!grown) {
      destination->buffer_length = 0;
      return 0;
    }
    destination->buffer = static_cast<unsigned char*>(grown);
    destination->buffer_capacity = length;
  }
  std::memcpy(destination->buffer, source->buffer, size_t(length));
  return 1;
}

// The key keeps no pointer to the freed bytes: a later copy into it must
// allocate afresh instead of writing into them.
void Free_DWQB_Section_Key(DWQBSectionKey* key) {
  if (!key) return;
  Tracked_Free(__FILE__, __LINE__, "null", key->buffer);
  key->buffer = nullptr;
  key->buffer_capacity = 0;
  key->buffer_length = 0;
}
