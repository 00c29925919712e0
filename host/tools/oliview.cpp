// oliview: renders a print list into a PDF, into PNG pages or into its
// readable text, prints the viewer's rendering table, and turns text of the
// print list's bytes into UTF-8 for a terminal.
//   oliview FILE.OLI [-o FILE.pdf | --png DIR [--dpi N] | --text]
//   oliview --rules
//   oliview --terminal < TEXT
// Without an option the PDF is written beside the print list.  Warnings
// about the print list go to standard error.  Exit status 0 when the output
// was written, 1 when not, 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "host/oliview_table.h"

static int Usage(void) {
  std::fprintf(stderr,
               "usage: oliview FILE.OLI [-o FILE.pdf | --png DIR [--dpi N] | --text]\n"
               "       oliview --rules\n"
               "       oliview --terminal < TEXT\n");
  return 2;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--rules") == 0) {
    OLIV_Print_Table(stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--terminal") == 0) {
    // Text taken from a print list (code page 850 and the print font's
    // symbol bytes, its layout escapes taken out) as a terminal shows it.
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;) text.append(buf, n);
    if (std::ferror(stdin)) return 1;
    const std::string out = OLIV_Terminal_Utf8(text.c_str());
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc < 2 || argv[1][0] == '-') return Usage();
  const char* input = argv[1];
  std::string pdf, png;
  double dpi = 150;
  bool text = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
      pdf = argv[++i];
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      png = argv[++i];
    } else if (std::strcmp(argv[i], "--dpi") == 0 && i + 1 < argc) {
      char* end;
      dpi = std::strtod(argv[++i], &end);
      if (*end) return Usage();
    } else if (std::strcmp(argv[i], "--text") == 0) {
      text = true;
    } else {
      return Usage();
    }
  }
  if ((!pdf.empty()) + (!png.empty()) + text > 1) return Usage();
  OLIViewDoc doc;
  if (!OLIView_Read_File(input, &doc)) return 1;
  OLIViewResult result;
  if (text) {
    OLIView_Lay_Out(&doc, &result);
    const std::string pages = OLIView_Page_Text(result);
    std::fwrite(pages.data(), 1, pages.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  result.keep_texts = false;  // the pages are written, their text is not asked for
  if (!png.empty()) return OLIView_Write_PNG(&doc, png.c_str(), dpi, &result) ? 0 : 1;
  if (pdf.empty()) pdf = OLIView_Pdf_Path(input);
  return OLIView_Write_PDF(&doc, pdf.c_str(), &result) ? 0 : 1;
}
