// Numbers and values of the scene file: the text of a number, the parser
// that reads every number as the double nearest to its text, and the
// compact text of a parsed value.
#include "JOVDraw3d/jsonValue.h"

#include <locale.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "JOVDraw3d/JOVDraw3dBase.h"
#include "JOVDraw3d/jsonArchiver.h"

// Numbers in files are written with a decimal point whatever the user's
// locale says.
static locale_t C_Numbers() {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  assert(c);
  return c;
}

/*
** Numbers
*/

// The digits of the shortest decimal that reads back as v, without sign and
// trailing zeros, and the power of ten of the first digit.  Of a normal
// double, a decimal of 15 digits or fewer that reads back as v is the
// nearest one of 15 digits (they lie at least 1e-15 v apart, v's neighbours
// 2.2e-16 v), so the first of 15, 16 and 17 digits that reads back,
// stripped, is the shortest; 17 digits always read back.  A subnormal
// double has fewer digits of its own: all precisions are tried.
static void Shortest_Digits(double v, std::string* digits, int* exponent) {
  char text[40];
  for (int precision = std::isnormal(v) ? 15 : 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, v);  // d.ddde[+-]xx
    if (precision == 17 || strtod_l(text, nullptr, C_Numbers()) == v) break;
  }
  const char* p = text + (text[0] == '-');
  digits->assign(1, p[0]);
  for (p += 1; *p != 'e'; ++p)
    if (*p != '.') digits->push_back(*p);
  *exponent = std::atoi(p + 1);
  while (digits->size() > 1 && digits->back() == '0') digits->pop_back();
}

// Decimals cut after max_places, trailing zeros dropped, at least one kept.
static std::string Cut_Decimals(const std::string& decimals, int max_places) {
  if (static_cast<int>(decimals.size()) <= max_places) return decimals;
  std::string kept = decimals.substr(0, static_cast<size_t>(max_places));
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  return kept;
}

std::string Format_JOVDraw3d_Json_Number(double value, int max_places) {
  assert(std::isfinite(value) && max_places >= 1);
  std::string d;
  int exponent = 0;
  Shortest_Digits(value, &d, &exponent);
  const std::string sign = std::signbit(value) ? "-" : "";
  // value = d * 10^k, the decimal point after the first kk digits
  const int n = static_cast<int>(d.size());
  const int kk = exponent + 1;
  const int k = kk - n;
  if (k >= 0 && kk <= 21) return sign + d + std::string(static_cast<size_t>(k), '0') + ".0";
  if (kk > 0 && kk <= 21)
    return sign + d.substr(0, static_cast<size_t>(kk)) + "." +
           Cut_Decimals(d.substr(static_cast<size_t>(kk)), max_places);
  if (kk > -6 && kk <= 0)
    return sign + "0." + Cut_Decimals(std::string(static_cast<size_t>(-kk), '0') + d, max_places);
  if (kk < -max_places) return sign + "0.0";
  const std::string e = "e" + std::to_string(kk - 1);
  if (n == 1) return sign + d + e;
  return sign + d.substr(0, 1) + "." + d.substr(1) + e;
}

/*
** Values
*/

namespace {

// rapidjson's document builder, handed every number as its text
// (kParseNumbersAsStringsFlag) and converting it here.
class Exact_Number_Builder {
 public:
  explicit Exact_Number_Builder(rapidjson::Document* d) : doc(d) {}

  bool RawNumber(const char* s, rapidjson::SizeType length, bool /*copy*/) {
    const std::string text(s, length);
    if (text.find_first_of(".eE") == std::string::npos) {  // an integer
      errno = 0;
      if (text[0] == '-') {
        const long long i = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == 0) return doc->Int64(static_cast<int64_t>(i));
      } else {
        const unsigned long long u = std::strtoull(text.c_str(), nullptr, 10);
        if (errno == 0) return doc->Uint64(static_cast<uint64_t>(u));
      }
    }
    const double d = strtod_l(text.c_str(), nullptr, C_Numbers());
    if (!std::isfinite(d)) {  // no double has this value
      Print_JOVDraw3d_Message("JSON number %s is beyond the largest double", text.c_str());
      return false;
    }
    return doc->Double(d);
  }

  // The rest as rapidjson's own builder; the numbers' own calls only stand
  // here because the parser's code names them.
  bool Null() { return doc->Null(); }
  bool Bool(bool b) { return doc->Bool(b); }
  bool Int(int i) { return doc->Int(i); }
  bool Uint(unsigned u) { return doc->Uint(u); }
  bool Int64(int64_t i) { return doc->Int64(i); }
  bool Uint64(uint64_t u) { return doc->Uint64(u); }
  bool Double(double d) { return doc->Double(d); }
  bool String(const char* s, rapidjson::SizeType length, bool copy) {
    return doc->String(s, length, copy);
  }
  bool StartObject() { return doc->StartObject(); }
  bool Key(const char* s, rapidjson::SizeType length, bool copy) {
    return doc->Key(s, length, copy);
  }
  bool EndObject(rapidjson::SizeType count) { return doc->EndObject(count); }
  bool StartArray() { return doc->StartArray(); }
  bool EndArray(rapidjson::SizeType count) { return doc->EndArray(count); }

 private:
  rapidjson::Document* doc;
};

}  // namespace

rapidjson::ParseResult Parse_JOVDraw3d_Json_Exact(rapidjson::Document* document, const char* text,
                                                  size_t length) {
  rapidjson::MemoryStream memory(text, length);
  rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(memory);
  rapidjson::Reader reader;
  rapidjson::ParseResult result;
  auto parse = [&](rapidjson::Document& d) {
    Exact_Number_Builder builder(&d);
    result = reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(
        in, builder);
    return !result.IsError();
  };
  document->Populate(parse);
  return result;
}

std::string Compact_JOVDraw3d_Json_Text(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  Emit_JOVDraw3d_Json_Value(value, writer, JOVDRAW3D_JSON_ALL_PLACES);
  return std::string(buffer.GetString(), buffer.GetSize());
}
