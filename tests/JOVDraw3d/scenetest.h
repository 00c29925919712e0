// Helpers of the scene library's tests: a scene's text and the library's
// standard-output lines of one action.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "JOVDraw3d/jsonArchiver.h"

// The scene written on one line, without indentation, six decimal places.
inline std::string Compact_Json(const JOVDraw3dScene& scene, int32_t flags = 0) {
  const JOVDraw3dJsonOptions compact = {0, 0, 6, flags};
  std::string text;
  Serialize_JOVDraw3dScene_Json(&scene, &text, compact);
  return text;
}

// A scene holding one object in its objects list, written on one line.
inline std::string Object_Json(JOVDraw3dObject* object, int32_t flags = 0) {
  JOVDraw3dScene scene;
  Append_JOVDraw3dObject_Ref(&scene.objects, object);
  return Compact_Json(scene, flags);
}

// What an action printed on standard output.
template <typename F>
inline std::string Printed(F action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}
