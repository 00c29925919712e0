// Writes the section catalogues of the program folder, the rolled-section
// database ProfilData.bin and the profile table PROFIL, from the table of
// published section dimensions.  The section values are computed here from
// the dimensions; nothing is copied from a catalogue.
//
//     profgen TABLE FOLDER
#include "tools/profgen.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "zarnextr/profil.h"
#include "zarnextr/profildb.h"

static bool Read_Table(const char* path, std::vector<CatalogueEntry>* entries) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "profgen: cannot read %s\n", path);
    return false;
  }
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const size_t hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    if (!fields.empty() && !Add_Catalogue_Row(fields, line, entries)) return false;
  }
  return true;
}

static std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every name once, without regard to case; names that fit their records.
static bool Check_Names(const std::vector<CatalogueEntry>& entries) {
  std::set<std::string> names, table_names;
  for (const CatalogueEntry& e : entries) {
    const std::string& t = e.table_name;
    if (e.name1.size() + e.name2.size() > SECTION_DB_NAME_BYTES || t.size() > PROFIL_NAME_MAX ||
        t.find(' ') != std::string::npos || !names.insert(Lower(e.name1)).second ||
        !names.insert(Lower(e.name2)).second || (!t.empty() && !table_names.insert(t).second)) {
      std::fprintf(stderr, "profgen: the names of %s are too long or not unique\n",
                   e.name1.c_str());
      return false;
    }
  }
  if (table_names.size() > PROFIL_SEARCH_LIMIT) {
    std::fprintf(stderr, "profgen: more table records than a search covers\n");
    return false;
  }
  return true;
}

static SectionDatabaseRecord Database_Record(const CatalogueEntry& e) {
  SectionDatabaseRecord r = {};
  r.name1 = const_cast<char*>(e.name1.c_str());
  r.name2 = const_cast<char*>(e.name2.c_str());
  r.shape = e.shape;
  r.code = e.code;
  std::memcpy(r.values, e.values, sizeof r.values);
  return r;
}

// Written under a temporary name and renamed, so that a failed run leaves no
// catalogue that looks complete.
static bool Write_File(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::string part = path + ".part";
  FILE* f = std::fopen(part.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok || std::rename(part.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "profgen: cannot write %s\n", path.c_str());
    std::remove(part.c_str());
    return false;
  }
  return true;
}

static bool Write_Database(const std::string& path, std::vector<CatalogueEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
    return strcasecmp(a.name1.c_str(), b.name1.c_str()) < 0;
  });
  std::vector<unsigned char> bytes(entries.size() * SECTION_DB_RECORD_SIZE);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SectionDatabaseRecord r = Database_Record(entries[i]);
    if (!Encode_Section_Database_Record(&r, 0, &bytes[i * SECTION_DB_RECORD_SIZE])) return false;
  }
  return Write_File(path, bytes);
}

static bool Write_Table(const std::string& path, std::vector<CatalogueEntry> entries) {
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const CatalogueEntry& e) { return e.table_name.empty(); }),
                entries.end());
  std::sort(entries.begin(), entries.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
    return a.table_name < b.table_name;
  });
  std::vector<unsigned char> bytes(entries.size() * PROFIL_RECORD_SIZE);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SectionDatabaseRecord r = Database_Record(entries[i]);
    float values[PROFIL_VALUE_COUNT];
    Fill_Profile_Table_Values_from_Record(&r, values);
    const char type[PROFIL_TYPE_SIZE] = {' ', ' ', ' ', entries[i].shape, '\0'};
    Encode_PROFIL_Record(entries[i].table_name.c_str(), values, type,
                         &bytes[i * PROFIL_RECORD_SIZE]);
  }
  return Write_File(path, bytes);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: profgen TABLE FOLDER\n");
    return 2;
  }
  std::vector<CatalogueEntry> entries;
  const std::string folder(argv[2]);
  const bool ok = Read_Table(argv[1], &entries) && Check_Names(entries) &&
                  Write_Database(folder + "/ProfilData.bin", entries) &&
                  Write_Table(folder + "/PROFIL", entries);
  return ok ? 0 : 1;
}
