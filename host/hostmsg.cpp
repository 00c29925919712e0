// Message boxes without a window: the lines of a box are collected and written
// to standard error when the box is shown.
#include "host/hostmsg.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/cp850.h"

static std::vector<std::string> msg_lines;
static HostMessageSink msg_sink = nullptr;

static void Emit(const char* text) {
  if (msg_sink) {
    msg_sink(text);
    return;
  }
  const std::string utf8 = cp850::To_Utf8(text);
  std::fprintf(stderr, "%s\n", utf8.c_str());
  std::fflush(stderr);
}

void Set_Host_Message_Sink(HostMessageSink sink) { msg_sink = sink; }

void Init_Message(void) { msg_lines.clear(); }

void Fill_Message(const char* line) { msg_lines.emplace_back(line ? line : ""); }

void Draw_Message(void) {
  for (const std::string& line : msg_lines) Emit(line.c_str());
  msg_lines.clear();
}

void PrintMessage(const char* text) { Emit(text ? text : ""); }
