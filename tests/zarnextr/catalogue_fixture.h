// Section catalogue tests: a fresh folder as the program folder and the data
// folder, catalogue files written into it, and the catalogue caches reset
// before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testutil.h"
#include "zarnextr/profil.h"
#include "zarnextr/profildb.h"

// One database record to write: names, shape letter, code and a few values.
struct FixtureRecord {
  const char* name1;
  const char* name2;
  char shape = 'D';
  int code = 0;
  std::vector<std::pair<int, float>> values = {};
};

class CatalogueFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Section_Database_State();
    Reset_Profile_Table_State();
  }
  void TearDown() override {
    Reset_Section_Database_State();
    Reset_Profile_Table_State();
  }

  // The section manager counts as installed when EXEC/Raridav exists.
  void Install_Manager() { Write_File_Bytes(dir_.File("Raridav"), ""); }
  void Enable_Installed_Manager() {
    Install_Manager();
    Enable_Profile_Manager();
  }

  static std::string Record_Bytes(const FixtureRecord& f, int parameter = 0) {
    SectionDatabaseRecord r = {};
    r.name1 = const_cast<char*>(f.name1);
    r.name2 = const_cast<char*>(f.name2);
    r.shape = f.shape;
    r.code = f.code;
    for (const auto& [k, v] : f.values) r.values[k] = v;
    unsigned char out[SECTION_DB_RECORD_SIZE];
    EXPECT_EQ(Encode_Section_Database_Record(&r, parameter, out), 1);
    return std::string(reinterpret_cast<char*>(out), sizeof out);
  }

  void Write_Database(const std::vector<FixtureRecord>& records) {
    std::string bytes;
    for (const FixtureRecord& f : records) bytes += Record_Bytes(f);
    Write_File_Bytes(dir_.File("ProfilData.bin"), bytes);
  }

  // Table records {name, shape letter, value 4}; other values 0.
  struct TableRow {
    const char* name;
    char shape;
    float area;
  };
  static std::string Table_Bytes(const std::vector<TableRow>& rows) {
    std::string bytes;
    for (const TableRow& row : rows) {
      float values[PROFIL_VALUE_COUNT] = {};
      values[PTV_A] = row.area;
      const char type[PROFIL_TYPE_SIZE] = {' ', ' ', ' ', row.shape, '\0'};
      unsigned char out[PROFIL_RECORD_SIZE];
      Encode_PROFIL_Record(row.name, values, type, out);
      bytes.append(reinterpret_cast<char*>(out), sizeof out);
    }
    return bytes;
  }
  void Write_Table(const std::vector<TableRow>& rows) {
    Write_File_Bytes(dir_.File("PROFIL"), Table_Bytes(rows));
  }

  TempDir dir_;
  ScopedEnv exec_{"EXEC", dir_.path().c_str()};
  ScopedEnv data_{"DATA", dir_.path().c_str()};
};

// The generated catalogues of the program folder as the data folder; the
// program folder is the fresh folder, so the manager is installed only when
// a test says so.
class GeneratedCatalogues : public CatalogueFolder {
 protected:
  ScopedEnv generated_{"DATA", HP_EXEC_DIR};
};
