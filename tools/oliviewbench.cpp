// oliviewbench: how fast the viewer renders a long proof.  Writes a print
// list of about PAGES pages (100 unless given) of paragraphs with escapes
// and verdicts, column tables and hatched figures into a new folder of its
// own in the temporary folder, renders it into a PDF there and says the
// time taken and where the PDF is.  A
// benchmark, not a test: it judges nothing.
//   oliviewbench [PAGES]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/oliview_read.h"
#include "host/oliview_render.h"

// One page's worth: a heading, 30 lines, a table of 12 rows and a figure.
static std::string Page_Part(int n) {
  char text[256];
  std::string s;
  std::snprintf(text, sizeof text, "#OLI_setBookmark 16 \xAE" "%d. Abschnitt\xAF\n", n);
  s += text;
  s += "#SHOWPARA\n0x0\n5\n-1\n";
  std::snprintf(text, sizeof text, " \xCE@%d.\xCEt%d. Abschnitt\n", n, n);
  s += text;
  s += "#END_OF_TEXT\n0x4\n0x40\n7\n0x0 2\n2 4\n2 9\n-1\n";
  for (int i = 0; i < 30; ++i) {
    std::snprintf(text, sizeof text,
                  " N\xCE\\%d,Rd\xCEr = %d.%02d kN \xCEt\xF3 %d kN\xCEt\xCE{C 1 40 140 255}\xCEHok"
                  "\xCE{C 768}\n",
                  i, 100 + i, i, 200 + i);
    s += text;
  }
  s += "#END_OF_TEXT\n0x0\n-1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 14.000000\n"
       "   Nr      N [kN]   Name\n          kN\n";
  for (int i = 1; i <= 12; ++i) {
    std::snprintf(text, sizeof text, "    %2d   %8.2f   Stab %d\n", i, i * 12.5, i);
    s += text;
  }
  s += "#END_OF_TEXT\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 12 0 6\n 4 2\n 20  1\n"
       " 18 4 1 1 5 1 5 4 1 4\n 20  11\n 18 3 6 1 10 1 8 5\n";
  for (int i = 0; i < 40; ++i) {
    std::snprintf(text, sizeof text, " 1  %d.%d 0.5 %d.%d 5.5\n", i / 4, (i % 4) * 25, i / 4,
                  (i % 4) * 25);
    s += text;
  }
  s += " 13 0.25\n 9 6 5.8 6 5.8 210 \xAEMa\xE1" "stab 1:10\xAF\n -1\n#OLI_setBookmark 17\n";
  return s;
}

int main(int argc, char** argv) {
  char* end = nullptr;
  const long pages = argc > 1 ? std::strtol(argv[1], &end, 10) : 100;  // 2^32 + 100 is no 100
  if (pages < 1 || pages > 10000 || (end && *end)) {
    std::fprintf(stderr, "usage: oliviewbench [PAGES]\n");
    return 2;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/oliviewbench.XXXXXX";
  if (!mkdtemp(folder.data())) {  // a folder of our own: no name in TEMP is trusted
    std::fprintf(stderr, "oliviewbench: cannot make a folder in %s\n", tmp && *tmp ? tmp : "/tmp");
    return 1;
  }
  const std::string list = folder + "/oliviewbench.OLI", pdf = folder + "/oliviewbench.pdf";
  std::string text = "#CONTENTS\n POS. 1: Messung\n";
  for (int i = 1; i <= pages; ++i) text += Page_Part(i);
  FILE* f = std::fopen(list.c_str(), "wb");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "oliviewbench: cannot write %s\n", list.c_str());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  OLIViewDoc doc;
  OLIViewResult result;
  result.keep_texts = false;  // as the viewer writes a PDF
  const int ok = OLIView_Read_File(list.c_str(), &doc) &&
                 OLIView_Write_PDF(&doc, pdf.c_str(), &result);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d pages rendered in %.3f s (%s)\n", result.pages, seconds, pdf.c_str());
  unlink(list.c_str());
  return ok ? 0 : 1;
}
