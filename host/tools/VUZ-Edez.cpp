// Stand-in for the host's annex editor: it is started with the name of the
// active annex and ends.  When the environment value HOHLPROFIL_VUZ_MARKER
// names a file, the name it was given is appended to it as one line, so that
// tests can see that it ran and with what.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* marker = std::getenv("HOHLPROFIL_VUZ_MARKER");
  if (!marker || !*marker) return 0;
  FILE* file = std::fopen(marker, "a");
  if (!file) return 1;
  std::fprintf(file, "%s\n", argc > 1 ? argv[1] : "");
  return std::fclose(file) == 0 ? 0 : 1;
}
