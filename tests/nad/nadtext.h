// Texts of the annex tests: what a block writer produced, and whole files.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "nad/nad_file.h"
#include "testutil.h"

template <typename Block>
std::string Written(int (*writer)(FILE*, const Block*), const Block* block) {
  MemFile out;
  writer(out.get(), block);
  return out.Text();
}

template <typename Block>
std::string Written(void (*writer)(FILE*, const Block*), const Block* block) {
  MemFile out;
  writer(out.get(), block);
  return out.Text();
}

// The bytes the annex file's writer gives for a record.
inline std::string Text_Of(const NadRecord& r) { return Written(Write_NAD_Record, &r); }

inline void Write_File(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An application description "APPS/APPnnnn.DEF" in the program folder.
inline void Describe_Application(const TempDir& exec, int number, const std::string& text) {
  std::filesystem::create_directories(exec.File("APPS"));
  char name[32];
  std::snprintf(name, sizeof name, "APPS/APP%04d.DEF", number);
  Write_File(exec.File(name), text);
}
