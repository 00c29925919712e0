// The reader side of the JSON scene archive's facade: a parsed document read
// value by value with the calls of an archiver (start and end an object or
// array, name a member, read a value).
//
// Every call checks that the current value is what the caller expects; the
// first mismatch sets a sticky error flag, after which every call does
// nothing and fails.  The text is parsed without recursion, so no nesting of
// arrays or objects can exhaust the stack, and every number is read as the
// double nearest to its text (jsonValue.h).
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class JOVDraw3dBaseObject;
class JOVDraw3dScene;

class JOVDraw3dJsonReader {
 public:
  // Parses the text; a parse error is printed ("JSON parse error: %s (%u)"
  // with rapidjson's English text and the byte offset) and sets the flag.
  JOVDraw3dJsonReader(const char* text, size_t length, JOVDraw3dScene* target);

  bool failed() const { return error_; }
  // Sets the flag; returns false.
  bool fail();

  bool startObject();
  // Makes the member's value the current one; fails when there is none.
  bool member(const char* key);
  // Whether the current value is a started object with that member; never
  // fails.
  bool hasMember(const char* key) const;
  bool endObject();
  // Ends the object as endObject does, whatever of it was read, and hands
  // out its whole text (compact, numbers exact).
  bool endObjectKept(std::string* text);
  // count receives the array's size; the first element becomes current.
  bool startArray(uint32_t* count);
  // Fails unless every element was read.
  bool endArray();
  bool readInt(int32_t* v);
  bool readUnsigned(uint32_t* v);
  bool readDouble(double* v);  // any number
  bool readBool(bool* v);
  bool readString(std::string* v);

  JOVDraw3dScene* scene;  // where ids are resolved
  // The scene objects being read, outermost first.
  std::vector<JOVDraw3dBaseObject*> open;

 private:
  // One open value: its state and, for an array, the element being read.
  struct Item {
    const rapidjson::Value* value;
    int state;
    rapidjson::SizeType index;
  };

  Item* top(int state);
  const rapidjson::Value* scalar();
  bool pop();

  rapidjson::Document document_;
  std::vector<Item> stack_;
  bool error_ = false;
};
