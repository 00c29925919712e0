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

// The fixture annex "Meine" (γM0 1.10, γM2 1.30, German rules) with γM5
// 1.10, lacking the EC 3 sub-blocks of the NAD_EC3_*_DEFAULTED bits given.
inline std::string Meine_Annex_With_Joint_Factor_1_10(int lacking = 0) {
  std::string annex = Read_File(HP_FIXTURES_DIR "/nad/Meine.NAD");
  const std::string joints = " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n";
  const size_t at = annex.find(joints);
  if (at == std::string::npos) return "";
  annex.replace(at, joints.size(), " 4 1.250000 1.000000 1.100000 1.000000 1.100000 1.100000\n");
  const size_t ec3_1 = annex.find(" EC3-1 Parameter"), ec3_8 = annex.find(" EC3-8 Parameter"),
               ec5 = annex.find("\n\n#EC5");
  if (lacking & NAD_EC3_8_DEFAULTED) annex.erase(ec3_8, ec5 - ec3_8);
  if (lacking & NAD_EC3_1_DEFAULTED) annex.erase(ec3_1, ec3_8 - ec3_1);
  return annex;
}

// An application description "APPS/APPnnnn.DEF" in the program folder.
inline void Describe_Application(const TempDir& exec, int number, const std::string& text) {
  std::filesystem::create_directories(exec.File("APPS"));
  char name[32];
  std::snprintf(name, sizeof name, "APPS/APP%04d.DEF", number);
  Write_File(exec.File(name), text);
}
