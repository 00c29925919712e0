// Numbers and values of the scene file: every number read as the double
// nearest to its text and written in the shortest text that reads back as
// the same double; values parsed into rapidjson documents and written again
// without recursion.
//
// rapidjson's own conversion of numbers may miss the last bit, its
// full-precision conversion goes far wrong on long fractions, and its
// writer's digits, though they read back, are not always the shortest (0.1 +
// 0.2 as 0.30000000000000007).  So numbers go through the C library's
// correctly rounded conversions both ways, and only their layout is
// rapidjson's ("2.0", "0.001", "1e-7", "1.5e22").  The scene reader
// parses the file with it and keeps the objects of classes it does not know
// as their text; the writer parses such a text again and writes its value
// into the file.  Neither parsing nor writing recurses, so no nesting of a
// value can exhaust the stack.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <vector>

// Parses the text into the document: integers that fit 64 bits as integers,
// every other number as the double nearest to its text.  A number beyond
// the largest double ends the parse with a line on standard output (rapidjson
// then reports kParseErrorTermination at the number).
rapidjson::ParseResult Parse_JOVDraw3d_Json_Exact(rapidjson::Document* document, const char* text,
                                                  size_t length);

// The JSON text of a finite number: the shortest decimal that reads back as
// the same double, laid out as rapidjson lays out numbers, and cut (not
// rounded) after max_places decimal places as rapidjson cuts them (0.1234567
// as 0.123456 and 1e-9 as 0.0 for six places); JOVDRAW3D_JSON_ALL_PLACES
// cuts nothing.
std::string Format_JOVDraw3d_Json_Number(double value, int max_places);

// The value as compact JSON text, numbers exact.
std::string Compact_JOVDraw3d_Json_Text(const rapidjson::Value& value);

// Hands the value to a rapidjson writer (Writer or PrettyWriter), member by
// member in their order, depth first, through a stack of its own; doubles
// as Format_JOVDraw3d_Json_Number writes them.
template <typename Handler>
void Emit_JOVDraw3d_Json_Value(const rapidjson::Value& root, Handler& out, int max_places) {
  struct Open {
    const rapidjson::Value* value;
    rapidjson::SizeType next;  // the member or element to write next
  };
  std::vector<Open> open;
  const rapidjson::Value* v = &root;
  while (v) {
    if (v->IsObject()) {
      out.StartObject();
      open.push_back({v, 0});
    } else if (v->IsArray()) {
      out.StartArray();
      open.push_back({v, 0});
    } else if (v->IsString()) {
      out.String(v->GetString(), v->GetStringLength(), true);
    } else if (v->IsUint64()) {
      out.Uint64(v->GetUint64());
    } else if (v->IsInt64()) {
      out.Int64(v->GetInt64());
    } else if (v->IsNumber()) {
      const std::string number = Format_JOVDraw3d_Json_Number(v->GetDouble(), max_places);
      out.RawValue(number.data(), number.size(), rapidjson::kNumberType);
    } else if (v->IsBool()) {
      out.Bool(v->GetBool());
    } else {
      out.Null();
    }
    // The next value: the next member or element of the innermost open
    // value that has one, closing those that have none left.
    v = nullptr;
    while (!v && !open.empty()) {
      Open& o = open.back();
      if (o.value->IsObject() && o.next < o.value->MemberCount()) {
        const auto member = o.value->MemberBegin() + o.next++;
        out.Key(member->name.GetString(), member->name.GetStringLength(), true);
        v = &member->value;
      } else if (o.value->IsArray() && o.next < o.value->Size()) {
        v = &(*o.value)[o.next++];
      } else {
        if (o.value->IsObject())
          out.EndObject(o.value->MemberCount());
        else
          out.EndArray(o.value->Size());
        open.pop_back();
      }
    }
  }
}
