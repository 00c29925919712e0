// The JSON scene file: a scene written as the text the external 3D viewer
// reads, and read back into a scene.
//
// The file holds one array of up to four sections, in this order and each
// only when its list is not empty: {"type": "tools" | "objects" |
// "presentations", "parts": [...]} and {"type": "selections", "cases": [...]}.
// Every scene object is a JSON object: its head ("id", "type" and "prim" or
// "classid", "name", "description"), its class members, and for placed
// objects the trailer ("state", "scale", "transform", "cut", "appearance",
// "transparency").  An object of a class the library does not know is read
// and written again whole.  Numbers are written in the shortest form that
// reads back as the same double, unless the options ask to cut them after
// fewer decimal places, and read as the double nearest to their text; texts
// keep their bytes.  So a scene read and written again is the scene it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "JOVDraw3d/JOVDraw3dObject.h"

struct JOVDraw3dJsonOptions {
  int32_t pretty;            // lowest byte non-zero: indented, arrays on one line
  int32_t indent;            // blanks per level (indented output only)
  int32_t maxDecimalPlaces;  // at least 1; JOVDRAW3D_JSON_ALL_PLACES cuts nothing
  int32_t flags;             // JOVDRAW3D_JSON_CLASSID
};

// Objects are named by "classid" in place of "type" and "prim".
enum { JOVDRAW3D_JSON_CLASSID = 0x1 };

// The decimal places of the smallest double (5e-324 written out): numbers
// are never cut.
enum { JOVDRAW3D_JSON_ALL_PLACES = 324 };

// Scene objects nested deeper than this are refused by the reader.
enum { JOVDRAW3D_JSON_MAX_NESTING = 1000 };

// {1, 2, JOVDRAW3D_JSON_ALL_PLACES, 0}: indented by two blanks, numbers
// exact, "type" names.
extern const JOVDraw3dJsonOptions JOVDraw3d_Json_Options_Default;

// The scene's text, replacing *text.  A number that is not finite is written
// as 0.0 after a line on standard output.
void Serialize_JOVDraw3dScene_Json(const JOVDraw3dScene* scene, std::string* text,
                                   const JOVDraw3dJsonOptions& options);
// The scene's text written to the stream in one write; a failure shows only
// in the stream's state.
std::ostream& Write_JOVDraw3dScene_Json(const JOVDraw3dScene* scene, std::ostream& out,
                                        const JOVDraw3dJsonOptions& options);

// Clears the scene and loads the text into it: 1 on success, 0 when the text
// does not parse (a line "JSON parse error: ..." on standard output) or does
// not hold a scene; what was read before a failure stays in the scene.
// References by id are resolved against what was read before them.
int Load_JOVDraw3dScene_Json(JOVDraw3dScene* scene, const char* text, size_t length);
int Load_JOVDraw3dScene_Json(JOVDraw3dScene* scene, const char* text);
// Loads the rest of the stream; a failed load sets the stream's bad bit.
std::istream& Load_JOVDraw3dScene_Stream(JOVDraw3dScene* scene, std::istream& in);
