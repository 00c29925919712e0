// Headless file-name prompt and file chooser, answered from a script.
#include "host/hostfiledlg.h"

#include <cstring>
#include <deque>
#include <string>

struct SheetAnswer {
  int button;
  bool has_text;
  std::string text;
};

struct ChooserAnswer {
  bool chosen;
  std::string name;
};

static std::deque<SheetAnswer> sheet_answers;
static std::deque<ChooserAnswer> chooser_answers;
static char* chooser_name = nullptr;
static int chooser_size = 0;
static std::string chooser_folder;
static int chooser_mode = 0;

static void Copy_Bounded(char* to, const std::string& from, int size) {
  if (!to || size < 1) return;
  const size_t n = from.size() < size_t(size - 1) ? from.size() : size_t(size - 1);
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

int Ask_File_Name_Sheet(const char*, const char*, char* name, int size, int*, int*) {
  if (sheet_answers.empty()) return FILE_PROMPT_CANCEL;
  const SheetAnswer answer = sheet_answers.front();
  sheet_answers.pop_front();
  if (answer.has_text) Copy_Bounded(name, answer.text, size);
  return answer.button;
}

void InitJOVGetFileNameEx(const char*, const char*, char* name, int size) {
  chooser_name = name;
  chooser_size = size;
}

int JOVGetFileNameEx(const char* folder, int mode) {
  chooser_folder = folder ? folder : "";
  chooser_mode = mode;
  if (chooser_answers.empty()) return 0;
  const ChooserAnswer answer = chooser_answers.front();
  chooser_answers.pop_front();
  if (!answer.chosen || !chooser_name) return 0;
  Copy_Bounded(chooser_name, answer.name, chooser_size);
  return 1;
}

void Script_File_Name_Sheet(int button, const char* text) {
  sheet_answers.push_back({button, text != nullptr, text ? text : ""});
}

void Script_JOVGetFileNameEx(const char* chosen) {
  chooser_answers.push_back({chosen != nullptr, chosen ? chosen : ""});
}

void Clear_File_Dialog_Script(void) {
  sheet_answers.clear();
  chooser_answers.clear();
  chooser_folder.clear();
  chooser_mode = 0;
}

const char* Last_JOVGetFileNameEx_Folder(void) { return chooser_folder.c_str(); }
int Last_JOVGetFileNameEx_Mode(void) { return chooser_mode; }
