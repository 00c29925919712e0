// The profile block of the component data file: the bytes of the current
// version, the round trip, the names of one word, every older version with
// its upgrades, the notices about the section manager, refused versions,
// and truncated and garbled blocks that must fail cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "host/cp850.h"
#include "jovlib/modctx.h"
#include "profile_fixture.h"
#include "stahl_ec3/profil_file.h"
#include "stahl_ec3/profil_library.h"
#include "stahl_ec3/profil_values.h"

namespace {

class ProfileBlock : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Reset_Profile_Block_Notices();
    Batch_Mode_Flag = 0;
  }
  void TearDown() override {
    Batch_Mode_Flag = 0;
    Reset_Profile_Block_Notices();
    ProfileEnvironment::TearDown();
  }
  void Install_Manager() { Write_File_Bytes(exec.File("Raridav"), ""); }

  static std::string Written(const ProfileRecord& p) {
    MemFile out;
    EXPECT_EQ(Write_Profile(out.get(), &p), 0);
    return out.Text();
  }
  static std::string Material_Block(const MaterialRecord& m) {
    MemFile out;
    EXPECT_EQ(Write_Material_Record(out.get(), &m), 0);
    return out.Text();
  }
  // Reads one block from the text; the result of the reader.
  static int Read(const std::string& text, ProfileRecord* p) {
    std::string copy = text;
    FILE* f = fmemopen(copy.data(), copy.size(), "r");
    EXPECT_NE(f, nullptr);
    const int result = Read_Profile(f, p);
    std::fclose(f);
    return result;
  }
  // Reads the blocks one after the other; the number read.
  static int Read_All(const std::string& text, ProfileRecord* out, int max) {
    std::string copy = text;
    FILE* f = fmemopen(copy.data(), copy.size(), "r");
    int n = 0;
    while (n < max && Read_Profile(f, &out[n]) == 0) ++n;
    std::fclose(f);
    return n;
  }

  static std::string Tildes(int n) { return std::string(n, '~'); }
  static std::string Padded(const std::string& name) { return name + std::string(39 - name.size(), ' '); }
};

}  // namespace

TEST_F(ProfileBlock, ParametricTubeIsWrittenInTheCurrentVersionAndReadsBackEqual) {
  ProfileRecord p = Tube_88_9();
  p.hot_finished = 1;
  ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, 0, ""), 0);
  const std::string L = std::to_string(p.library_available);
  EXPECT_EQ(Written(p), " 10\n 0 9 88.900000 5.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000\n " +
                            Tildes(39) + "\n" + Material_Block(p.material) + " 0.000000 " + L +
                            "\n 0.000000 0.000000 0 0\n 1\n");
  ProfileRecord q;
  ASSERT_EQ(Read(Written(p), &q), 0);
  EXPECT_EQ(Compare_Profiles(&p, &q), 1);
  EXPECT_EQ(q.hot_finished, 1);
  EXPECT_EQ(std::string(q.name), std::string(39, ' '));
  EXPECT_EQ(q.A, 0.0);  // derived values are not stored
}

TEST_F(ProfileBlock, EveryInputFieldTakesItsPlaceInTheBlock) {
  Install_Manager();
  ProfileRecord p = Parametric(PROFILE_BOX, GRADE_S355);
  p.h = 400, p.t_w = 10, p.b_fo = 300, p.t_fo = 20, p.b_fu = 320, p.t_fu = 25;
  p.overhang_o = 30, p.overhang_u = 40, p.rolled = 0, p.r = 1.5, p.r2 = 2.5, p.a_o = 4, p.a_u = 5;
  p.through_welded_o = 2, p.through_welded_u = 0;
  std::strcpy(p.name, "BOX");
  Pad_String(p.name, 40);
  const std::string text = Written(p);
  EXPECT_EQ(text.substr(0, text.find(" 3\n")),  // up to the material block
            " 10\n 0 16 400.000000 10.000000 300.000000 20.000000 320.000000 25.000000 0 1.500000 4.000000 5.000000\n BOX" +
                Tildes(36) + "\n");
  const std::string end = " 2.500000 1\n 30.000000 40.000000 2 0\n 0\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
  ProfileRecord q;
  ASSERT_EQ(Read(text, &q), 0);
  EXPECT_EQ(Compare_Profiles(&p, &q), 1);
  EXPECT_EQ(q.overhang_u, 40.0);
  EXPECT_EQ(q.through_welded_o, 2);
  EXPECT_EQ(std::string(q.name), Padded("BOX"));
}

TEST_F(ProfileBlock, NamesAreOneWordOfTildes) {
  Install_Manager();
  struct Case {
    std::string name, line, read;
  } cases[] = {
      {Padded("R 88.9 x 5.0(w)"), " R~88.9~x~5.0(w)" + Tildes(24) + "\n", Padded("R 88.9 x 5.0(w)")},
      {"R 88.9 x 5.0(w)", " R~88.9~x~5.0(w)\n", Padded("R 88.9 x 5.0(w)")},
      // An empty name is one tilde, so that the material's version is not
      // taken for it; a tab is a blank.
      {"", " ~\n", std::string(39, ' ')},
      {"HE\t200A", " HE~200A\n", Padded("HE 200A")},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Rolled_I_300(GRADE_S355);
    p.source = PROFILE_SOURCE_LIBRARY;
    std::memset(p.name, 0, sizeof p.name);
    std::memcpy(p.name, c.name.data(), c.name.size());
    const std::string text = Written(p);
    const size_t at = text.find('\n', text.find('\n') + 1) + 1;
    EXPECT_EQ(text.substr(at, c.line.size()), c.line) << c.name;
    ProfileRecord q;
    ASSERT_EQ(Read(text, &q), 0) << c.name;
    EXPECT_EQ(std::string(q.name), c.read);
    EXPECT_EQ(q.material.grade, GRADE_S355) << c.name;  // the material block follows the name
    EXPECT_EQ(q.h, 300.0);
  }
  ProfileRecord brace;
  Set_Default_Brace_Profile(&brace);
  EXPECT_NE(Written(brace).find("\n R~88.9~x~5.0(w)\n"), std::string::npos);
}

// A name takes 39 letters, padded with tildes, as the material's
// designation takes 25.  One of more letters (tildes after them aside) was
// cut to 39 and the rest skipped: the file saved of it named another
// profile.  It is refused now, and the reader stops at the name; one of 39
// letters comes back whole, also with more tildes after it.
TEST_F(ProfileBlock, ANameLongerThanItsFieldIsRefusedAndOneOf39LettersComesBackWhole) {
  const MaterialRecord steel = Steel(GRADE_S355);
  const std::string head = " 10\n 0 1 100 10 0 0 0 0 1 0 0 0\n ";
  const std::string tail = "\n" + Material_Block(steel) + " 0 0\n 0 0 0 0\n 0\n";
  const std::string letters_39 = "RHS~80x5~Sonderprofil~mit~langem~Namen~";  // 38 and a blank
  ASSERT_EQ(letters_39.size(), 39u);
  const struct {
    const char* what;
    std::string word;
    int result;
  } cases[] = {
      {"42 letters", "RHS~80x5~Sonderprofil~mit~langem~Namen~XYZ", 1},
      {"40 letters", std::string(40, 'N'), 1},
      {"61 letters", std::string(60, 'N') + "X", 1},
      {"39 letters, two tildes and a letter", std::string(39, 'N') + "~~X", 1},
      {"39 letters and 300 tildes, then a letter", std::string(39, 'N') + Tildes(300) + "X", 1},
      {"39 letters", std::string(39, 'N'), 0},
      {"39 letters and 300 tildes", std::string(39, 'N') + Tildes(300), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileRecord p;
    ASSERT_EQ(Read(head + c.word + tail, &p), c.result);
    if (c.result == 0) {
      EXPECT_EQ(std::string(p.name), std::string(39, 'N'));
      EXPECT_EQ(p.material.grade, GRADE_S355);  // the material block follows the name
    }
  }
  // 39 letters, the last a blank: read, written and read again unchanged.
  ProfileRecord p, q;
  ASSERT_EQ(Read(head + letters_39 + tail, &p), 0);
  EXPECT_EQ(std::string(p.name), "RHS 80x5 Sonderprofil mit langem Namen ");
  const std::string text = Written(p);
  EXPECT_NE(text.find("\n " + letters_39 + "\n 3\n"), std::string::npos);
  ASSERT_EQ(Read(text, &q), 0);
  EXPECT_EQ(std::string(q.name), std::string(p.name));
  EXPECT_EQ(Written(q), text);
}

TEST_F(ProfileBlock, OlderVersionsAreBroughtUpToDate) {
  const std::string mat = Material_Block(Steel(GRADE_S355));
  const std::string line = " 100 10 80 8 80 8 1 12 4 4\n";
  struct Case {
    const char* what;
    std::string block;
    int type;
    double r2;
    int through_welded_o, hot_finished;
  } cases[] = {
      // Before "Rundstahl" came in, the types from 2 on were one lower.
      {"version 0, no name", " 0\n 0 4" + line + mat, PROFILE_H, 0, 0, 0},
      {"version 1, type 4", " 1\n 0 4" + line + " ~\n" + mat, PROFILE_H, 0, 0, 0},
      {"version 1, type 1", " 1\n 0 1" + line + " ~\n" + mat, PROFILE_FLAT, 0, 0, 0},
      {"version 1, type 16", " 1\n 0 16" + line + " ~\n" + mat, PROFILE_TRAPEZ, 0, 0, 0},
      {"version 2, no r2", " 2\n 0 4" + line + " ~\n" + mat, PROFILE_I, 0, 0, 0},
      {"version 3, r2", " 3\n 0 8" + line + " ~\n" + mat + " 6\n", PROFILE_RHS, 6, 0, 0},
      {"version 5, overhangs", " 5\n 0 8" + line + " ~\n" + mat + " 6 0\n 1 2\n", PROFILE_RHS, 6, 0, 0},
      {"version 9, no hot_finished", " 9\n 0 8" + line + " ~\n" + mat + " 6 0\n 1 2\n 2 0\n", PROFILE_RHS, 6, 2, 0},
      {"version 10000 reads as 10", " 10000\n 0 8" + line + " ~\n" + mat + " 6 0\n 1 2\n 2 0\n 1\n", PROFILE_RHS, 6, 2, 1},
  };
  for (const Case& c : cases) {
    ProfileRecord p;
    std::memset(&p, 0x5A, sizeof p);
    ASSERT_EQ(Read(c.block, &p), 0) << c.what;
    EXPECT_EQ(p.type, c.type) << c.what;
    EXPECT_EQ(p.h, 100.0) << c.what;
    EXPECT_EQ(p.r, 12.0) << c.what;
    EXPECT_EQ(p.r2, c.r2) << c.what;
    EXPECT_EQ(p.through_welded_o, c.through_welded_o) << c.what;
    EXPECT_EQ(p.hot_finished, c.hot_finished) << c.what;
    EXPECT_EQ(p.material.grade, GRADE_S355) << c.what;
    EXPECT_EQ(std::string(p.name), std::string(39, ' ')) << c.what;
  }
  EXPECT_TRUE(Message_Lines.empty());
}

TEST_F(ProfileBlock, OldLibraryProfilesAreLookedUpAgainByName) {
  Install_Manager();
  const std::string block = " 1\n 1 4 0 0 0 0 0 0 0 0 0 0\n HEA200\n" + Material_Block(Steel(GRADE_S355));
  ProfileRecord p;
  ASSERT_EQ(Read(block, &p), 0);
  EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
  EXPECT_EQ(p.type, PROFILE_H);
  EXPECT_NEAR(p.h, 190, 1e-4);
  EXPECT_NEAR(p.b_fo, 200, 1e-4);
  EXPECT_EQ(p.material.grade, GRADE_S355);
  EXPECT_EQ(p.library_available, 1);
  // Old library profiles are reported once per run where the manager is.
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0], "!! Der neue Vevevodaduzav ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile."_cp);
  ProfileRecord again;
  ASSERT_EQ(Read(block, &again), 0);
  EXPECT_EQ(Message_Lines.size(), 1u);
}

TEST_F(ProfileBlock, LibraryProfilesBecomeParametricWhereTheManagerIsMissing) {
  const std::string block = " 4\n 1 8 140 8 80 8 80 8 1 12 0 0\n RR~140~x~80~x~8.0(w)\n" +
                            Material_Block(Steel(GRADE_S235)) + " 8 1\n";
  ProfileRecord p[2];
  ASSERT_EQ(Read_All(block + block, p, 2), 2);
  for (const ProfileRecord& q : p) {
    EXPECT_EQ(q.source, PROFILE_SOURCE_PARAMETRIC);
    EXPECT_EQ(q.type, PROFILE_RHS);
    EXPECT_EQ(q.h, 140.0);  // the stored dimensions
    EXPECT_EQ(q.b_fo, 80.0);
    EXPECT_EQ(q.r2, 8.0);
    EXPECT_EQ(q.library_available, 0);
  }
  // One notice for the whole file.
  ASSERT_EQ(Message_Lines.size(), 1u);
  EXPECT_EQ(Message_Lines[0],
            "!! ACHTUNG !!\nDer neue Vevevodaduzav ist nicht verfügbar.\n"
            "Die betroffenen Profile werden parametrisiert angezeigt."_cp);

  // A batch run stays silent; a block stored without the manager stays a
  // library profile.
  Reset_Profile_Block_Notices();
  Message_Lines.clear();
  Batch_Mode_Flag = 1;
  ASSERT_EQ(Read(block, &p[0]), 0);
  EXPECT_EQ(p[0].source, PROFILE_SOURCE_PARAMETRIC);
  EXPECT_TRUE(Message_Lines.empty());
  std::string stored_without = block;
  stored_without[stored_without.size() - 2] = '0';
  ASSERT_EQ(Read(stored_without, &p[1]), 0);
  EXPECT_EQ(p[1].source, PROFILE_SOURCE_LIBRARY);
}

TEST_F(ProfileBlock, NewerVersionsAndImpossibleValuesAreRefused) {
  const std::string mat = Material_Block(Steel(GRADE_S235));
  const std::string tail = " ~\n" + mat + " 0 0\n 0 0 0 0\n 0\n";
  struct Case {
    const char* what;
    std::string block;
  } cases[] = {
      {"version 11", " 11\n 0 1 100 10 0 0 0 0 1 0 0 0\n" + tail},
      {"negative version", " -1\n 0 1 100 10 0 0 0 0 1 0 0 0\n" + tail},
      {"type 18", " 10\n 0 18 100 10 0 0 0 0 1 0 0 0\n" + tail},
      {"type -1", " 10\n 0 -1 100 10 0 0 0 0 1 0 0 0\n" + tail},
      {"source 3", " 10\n 3 1 100 10 0 0 0 0 1 0 0 0\n" + tail},
      {"height not a number", " 10\n 0 1 nan 10 0 0 0 0 1 0 0 0\n" + tail},
      {"infinite overhang", " 10\n 0 1 100 10 0 0 0 0 1 0 0 0\n ~\n" + mat + " 0 0\n inf 0 0 0\n 0\n"},
      {"a word for a number", " 10\n 0 1 100 zehn 0 0 0 0 1 0 0 0\n" + tail},
  };
  for (const Case& c : cases) {
    ProfileRecord p;
    EXPECT_EQ(Read(c.block, &p), 1) << c.what;
  }
  // The newer file is reported, except in a batch run.
  ASSERT_EQ(Message_Lines.size(), 1u);  // only the newer version is a message
  EXPECT_EQ(Message_Lines[0],
            "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\nBitte aktualisieren Sie das Programm.");
  Message_Lines.clear();
  Batch_Mode_Flag = 1;
  ProfileRecord p;
  EXPECT_EQ(Read(cases[0].block, &p), 1);
  EXPECT_TRUE(Message_Lines.empty());
}

TEST_F(ProfileBlock, NullArgumentsAndFailedWritesGiveOne) {
  ProfileRecord p = Tube_88_9();
  MemFile out;
  EXPECT_EQ(Write_Profile(nullptr, &p), 1);
  EXPECT_EQ(Write_Profile(out.get(), nullptr), 1);
  EXPECT_EQ(Read_Profile(nullptr, &p), 1);
  EXPECT_EQ(out.Text(), "");
  TempDir dir;
  Write_File_Bytes(dir.File("ro"), "");
  FILE* read_only = std::fopen(dir.File("ro").c_str(), "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Profile(read_only, &p), 1);
  EXPECT_EQ(Read_Profile(read_only, nullptr), 1);
  std::fclose(read_only);
}

TEST_F(ProfileBlock, EveryTruncatedBlockFails) {
  ProfileRecord p = Rolled_I_300();
  const std::string text = Written(p);
  const size_t end = text.find_last_not_of(" \n") + 1;  // the last field's end
  for (size_t n = 1; n < end; ++n) {
    ProfileRecord q;
    EXPECT_EQ(Read(text.substr(0, n), &q), 1) << n;
  }
  ProfileRecord q;
  EXPECT_EQ(Read(text.substr(0, end), &q), 0);
}

TEST_F(ProfileBlock, GarbledBlocksReadOrFailCleanly) {
  Install_Manager();
  Batch_Mode_Flag = 1;  // no notices for the thousands of blocks
  ProfileRecord a = Rolled_I_300(), b = Tube_88_9();
  b.source = PROFILE_SOURCE_LIBRARY;
  std::strcpy(b.name, "R 88.9 x 5.0(w)");
  const std::string text = Written(a) + Written(b);
  std::mt19937 rng(20240533);
  const char alphabet[] = "0123456789-+.e ~\n\tnainfNAX";
  int read = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string garbled = text;
    const int changes = 1 + static_cast<int>(rng() % 6);
    for (int k = 0; k < changes; ++k) {
      const size_t at = rng() % garbled.size();
      switch (rng() % 4) {
        case 0: garbled[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
        case 1: garbled[at] = static_cast<char>(rng() % 256); break;
        case 2: garbled.erase(at, 1 + rng() % 8); break;
        default: garbled.insert(at, std::string(1 + rng() % 50, alphabet[rng() % (sizeof alphabet - 1)]));
      }
      if (garbled.empty()) garbled = " ";
    }
    ProfileRecord out[2];
    const int n = Read_All(garbled, out, 2);
    for (int i = 0; i < n; ++i) {
      read += 1;
      EXPECT_GE(out[i].type, 0);
      EXPECT_LT(out[i].type, PROFILE_TYPE_COUNT);
      EXPECT_GE(out[i].source, 0);
      EXPECT_LE(out[i].source, 2);
      EXPECT_TRUE(std::isfinite(out[i].h));
      EXPECT_LT(std::strlen(out[i].name), sizeof out[i].name);
      Calc_Profile_Section_Values(&out[i], nullptr, 0, "");
    }
  }
  EXPECT_GT(read, 0);  // some changes leave a readable block
}
