// The component data file's test fixture: a joint record written to and
// read from memory (an empty text reads as no file at all), the place of
// the damage the last read found, the whole proof of a joint as a run of
// its own prints it, the example components as shipped, and a text with
// its line breaks written as CR LF or as CR alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "itools/oligraphic.h"
#include "joint_fixture.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/joint_file.h"

// The names of the fixture in a namespace of their own: the test programs
// compile their files together, in batches.
namespace joint_file {

inline std::string Example(const char* name) { return Read_File_Bytes(std::string(HP_SOURCE_DIR "/examples/") + name); }

class JointFile : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Write_File_Bytes(exec.File("Raridav"), "");  // the section manager, as installed
    Batch_Mode_Flag = 1;                          // messages go to standard error
    Import_File_Flag = 0;
  }
  void TearDown() override {
    Free_Joint_Data(&a);
    Free_Joint_Data(&b);
    Batch_Mode_Flag = 0;
    JointTest::TearDown();
  }
  static std::string Written(const JointRecord* r) {
    MemFile out;
    EXPECT_EQ(Write_Joint_Data(out.get(), r), 0);
    return out.Text();
  }
  template <class W, class R>
  static std::string Block(W writer, const R* record) {
    MemFile out;
    EXPECT_EQ(writer(out.get(), record), 0);
    return out.Text();
  }
  static int Read(const std::string& bytes, JointRecord* r) {
    if (bytes.empty()) return Read_Joint_Data(nullptr, r);
    FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    const int result = Read_Joint_Data(in, r);
    std::fclose(in);
    return result;
  }
  // Why the reader refuses bytes that it must refuse, neither as newer nor
  // for too many combinations, as the message says it.
  static std::string Refusal_Of(const std::string& bytes, JointRecord* r) {
    EXPECT_EQ(Read(bytes, r), 1);
    EXPECT_EQ(Joint_Data_Refused_As_Newer(), 0);
    char reason[200];
    Describe_Joint_Data_Refusal(reason, sizeof reason);
    return reason;
  }
  // The place of the damage that the last read found, as the message names it.
  static std::string Damage_Place() {
    char place[200];
    Describe_Joint_Data_Damage(place, sizeof place);
    return place;
  }
  // The print list of the whole proof of r, with its drawing, as a run of
  // its own writes it.
  static std::string Proved(JointRecord* r) {
    r->print.graphic = 1;
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    const std::string text = Printed([&](OLIFile* f) { Print_Joint_Proof(r, f); });
    Restart_OLI_Headings();
    Restart_OLI_Graphic();
    return text;
  }
  JointRecord a{}, b{};
};

// The text with every line break written as CR LF.
inline std::string With_Crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// The text with every line break written as a CR alone, as old Macintosh
// editors end lines.
inline std::string With_Cr(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\n') c = '\r';
  return out;
}

}  // namespace joint_file
