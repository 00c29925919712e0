// The reader side of the JSON scene archive's facade: a stack of the open
// values of a parsed rapidjson document, each before its start, started, or
// closed (an array whose elements were all read).
#include "JOVDraw3d/jsonReaderFacade.h"

#include <rapidjson/error/en.h>

#include "JOVDraw3d/JOVDraw3dBase.h"
#include "JOVDraw3d/jsonValue.h"

// Item states: BEFORE_START waits for a start or a scalar read, STARTED is an open object or an
// array being walked, and CLOSED is an array whose elements have all been read and which waits for
// endArray.
enum { BEFORE_START = 0, STARTED = 1, CLOSED = 2 };

// rapidjson's English text of the error ("Unknown error." beyond its table)
// and the byte offset at which it was found.
static void Print_JOVDraw3d_Json_Parse_Error(const rapidjson::ParseResult& result) {
  Print_JOVDraw3d_Message("JSON parse error: %s (%u)", rapidjson::GetParseError_En(result.Code()),
                          static_cast<unsigned>(result.Offset()));
}

JOVDraw3dJsonReader::JOVDraw3dJsonReader(const char* text, size_t length, JOVDraw3dScene* target)
    : scene(target) {
  const rapidjson::ParseResult parsed = Parse_JOVDraw3d_Json_Exact(&document_, text, length);
  // On a parse error the stack stays empty, so every later call finds no item and fails.
  if (parsed.IsError()) {
    Print_JOVDraw3d_Json_Parse_Error(parsed);
    error_ = true;
    return;
  }
  stack_.push_back({&document_, BEFORE_START, 0});
}

bool JOVDraw3dJsonReader::fail() {
  // Returning false lets callers write `return fail();`. The flag is never cleared.
  error_ = true;
  return false;
}

// The current item when it is in the given state.
JOVDraw3dJsonReader::Item* JOVDraw3dJsonReader::top(int state) {
  // Each operation checks the state here, so a call out of order sets the sticky error instead of
  // reading.
  if (error_ || stack_.empty() || stack_.back().state != state) return nullptr;
  return &stack_.back();
}

const rapidjson::Value* JOVDraw3dJsonReader::scalar() {
  Item* t = top(BEFORE_START);
  return t ? t->value : nullptr;
}

// Drops the current item; an array around it moves on to its next element.
bool JOVDraw3dJsonReader::pop() {
  stack_.pop_back();
  // When the value was a member of an object, popping returns control to that object, which is
  // still STARTED. Only an enclosing array advances.
  if (stack_.empty() || !stack_.back().value->IsArray()) return true;
  Item& parent = stack_.back();
  if (parent.state != STARTED) return fail();
  // For a two-element array, startArray pushes [0]. The first read pops it, index 1 < 2 pushes
  // [1]. The second read pops it, index 2 closes the array.
  if (++parent.index < parent.value->Size()) {
    const rapidjson::Value* next = &(*parent.value)[parent.index];
    stack_.push_back({next, BEFORE_START, 0});
  } else {
    parent.state = CLOSED;
  }
  return true;
}

bool JOVDraw3dJsonReader::startObject() {
  Item* t = top(BEFORE_START);
  if (!t || !t->value->IsObject()) return fail();
  t->state = STARTED;
  return true;
}

bool JOVDraw3dJsonReader::member(const char* key) {
  Item* t = top(STARTED);
  if (!t || !t->value->IsObject()) return fail();
  auto m = t->value->FindMember(key);
  // A missing key is a hard failure, so optional members must be probed with hasMember first.
  if (m == t->value->MemberEnd()) return fail();
  stack_.push_back({&m->value, BEFORE_START, 0});
  return true;
}

// This is only a probe: it never sets the error flag and leaves the stack unchanged.
bool JOVDraw3dJsonReader::hasMember(const char* key) const {
  if (error_ || stack_.empty()) return false;
  const Item& t = stack_.back();
  return t.state == STARTED && t.value->IsObject() && t.value->HasMember(key);
}

bool JOVDraw3dJsonReader::endObject() {
  Item* t = top(STARTED);
  if (!t || !t->value->IsObject()) return fail();
  return pop();
}

bool JOVDraw3dJsonReader::endObjectKept(std::string* text) {
  Item* t = top(STARTED);
  if (!t || !t->value->IsObject()) return fail();
  *text = Compact_JOVDraw3d_Json_Text(*t->value);
  return pop();
}

bool JOVDraw3dJsonReader::startArray(uint32_t* count) {
  Item* t = top(BEFORE_START);
  if (!t || !t->value->IsArray()) return fail();
  *count = t->value->Size();
  // An empty array is closed at once and pushes no element, so endArray may follow directly.
  if (*count == 0) {
    t->state = CLOSED;
    return true;
  }
  t->state = STARTED;
  const rapidjson::Value* first = &(*t->value)[0];
  stack_.push_back({first, BEFORE_START, 0});
  return true;
}

bool JOVDraw3dJsonReader::endArray() {
  Item* t = top(CLOSED);
  if (!t || !t->value->IsArray()) return fail();
  return pop();
}

bool JOVDraw3dJsonReader::readInt(int32_t* v) {
  const rapidjson::Value* x = scalar();
  // Only values rapidjson holds as int32 pass, so 1.0 or a number beyond the int32 range fails.
  if (!x || !x->IsInt()) return fail();
  *v = x->GetInt();
  return pop();
}

bool JOVDraw3dJsonReader::readUnsigned(uint32_t* v) {
  const rapidjson::Value* x = scalar();
  if (!x || !x->IsUint()) return fail();
  *v = x->GetUint();
  return pop();
}

bool JOVDraw3dJsonReader::readDouble(double* v) {
  const rapidjson::Value* x = scalar();
  // Any number passes, and integers are converted to double.
  if (!x || !x->IsNumber()) return fail();
  *v = x->GetDouble();
  return pop();
}

bool JOVDraw3dJsonReader::readBool(bool* v) {
  const rapidjson::Value* x = scalar();
  if (!x || !x->IsBool()) return fail();
  *v = x->GetBool();
  return pop();
}

bool JOVDraw3dJsonReader::readString(std::string* v) {
  const rapidjson::Value* x = scalar();
  if (!x || !x->IsString()) return fail();
  // Copying by length keeps zero bytes that are embedded in the string.
  v->assign(x->GetString(), x->GetStringLength());
  return pop();
}
