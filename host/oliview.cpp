// The host's viewer and printer of print lists: the print list is rendered
// into a PDF beside it, which the desktop's opener shows or the system's
// print command prints.  Those two are system programs, looked up on PATH
// (the only programs not taken from the program folder) and started
// through posix_spawn with an argument vector, never through a shell.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostproc.h"
#include "host/hostread.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"

// A system program on PATH, or empty.
static std::string Find_On_Path(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::string();
  const std::string dirs(path);
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    if (dir.empty() || dir[0] != '/') continue;  // the current folder is never searched
    const std::string candidate = dir + "/" + program;
    struct stat st;
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::string();
}

static void Say(const char* format, const std::string& path) {
  char text[1200];
  std::snprintf(text, sizeof text, format, path.c_str());
  PrintMessage(text);
}

// Renders the print list; the PDF's path, or empty after a message that
// names the file and the reason.
static std::string Render(const char* path) {
  if (!path || !*path) return std::string();
  OLIViewDoc doc;
  char text[1200];
  if (!OLIView_Read_File(path, &doc)) {
    std::snprintf(text, sizeof text, "Die Druckliste %s %s.", path, Host_Read_Error_Text(doc.read_error));
    PrintMessage(text);
    return std::string();
  }
  const std::string pdf = OLIView_Pdf_Path(path);
  OLIViewResult result;
  result.keep_texts = false;
  if (!OLIView_Write_PDF(&doc, pdf.c_str(), &result)) {
    std::snprintf(text, sizeof text, "Das PDF %s kann nicht geschrieben werden (%s).", pdf.c_str(),
                  File_Error_Text(errno));
    PrintMessage(text);
    return std::string();
  }
  return pdf;
}

static int Render_And_Hand_Over(const char* path, const char* program, const char* without,
                                const char* failed) {
  const std::string pdf = Render(path);
  if (pdf.empty()) return 0;
  if (Host_End_Requested()) return 1;  // the program ends: nothing more is opened
  const std::string found = Find_On_Path(program);
  std::string argument = Host_Path_Argument(pdf.c_str());  // a base "-x" would be an option
  char* argv[] = {const_cast<char*>(program), argument.data(), nullptr};
  if (found.empty())
    Say(without, pdf);
  else if (JOVSpawnv(0, found.c_str(), argv) != 0 && !Host_End_Requested())  // waits for it, unless the end is asked
    Say(failed, pdf);
  return 1;
}

int Quick_OLI_View(const char*, const char* path) {
  return Render_And_Hand_Over(path, "xdg-open", "Die Druckliste liegt als PDF vor: %s",
                              "Das PDF %s konnte nicht angezeigt werden.");
}

int Quick_OLI_Print(const char*, const char* path) {
  return Render_And_Hand_Over(path, "lp",
                              "Kein Druckbefehl gefunden; die Druckliste liegt als PDF vor: %s",
                              "Das PDF %s konnte nicht gedruckt werden.");
}
