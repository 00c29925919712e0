// Picture records, picture-information records and their probe, and graphic
// headers written by hand.
#include "itools/olipicture.h"

#include <cmath>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostproc.h"
#include "host/hostread.h"
#include "itools/textfile.h"
#include "jovlib/basepath.h"
#include "jovlib/olipara.h"

// With flags 0 the record is only "75 0 X Y «PATH»", so the integer and pairs here are written
// only when a caller sets their flags.
const OLIPictureRef OLI_Default_Picture_Ref = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
const OLI_GRAPHIC_Picture_Info OLI_Default_Picture_Info = {"???", {0, 0}, 300, {0.0, 0.0}};
const OLIGraphicHeader OLI_Default_Graphic_Header = {
    0, nullptr, nullptr, 1, 0.0, 10.0, 0.0, 5.0, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr};

static const char kInfoKeyword[] = "OLI_GRAPHIC_Picture_Info";

/* ---- picture records ---- */

// The extension of the path's file name, from its last point on ("" when
// the name has none).
static const char* Extension_Of(const char* path) {
  // The extension counts only when its point comes after the last '/'. "dir/pic.png" gives ".png",
  // while "a.b/c" gives "" because its point lies in a folder name.
  const char* dot = std::strrchr(path, '.');
  const char* slash = std::strrchr(path, '/');
  return dot && (!slash || dot > slash) ? dot : "";
}

// "{", the bytes as hex, a line end after every 64 bytes, "}" and a line end.
static int Embed_File(FILE* file, const char* path) {
  FILE* picture = Host_Open_Regular_File(path, nullptr);  // a pipe would hold up the proof
  if (!picture) return -1;
  static const char kHex[] = "0123456789abcdef";
  unsigned char bytes[OLI_PICTURE_HEX_PER_LINE];
  char line[2 * OLI_PICTURE_HEX_PER_LINE + 2];
  bool ok = OLI_Print(file, "{") >= 0;
  size_t n;
  // Each pass reads up to 64 bytes. line holds 2 hex digits a byte plus a line end and the
  // terminator, 130 characters. Only a full chunk gets a line end, so a 130-byte file gives two
  // lines of 128 digits, then "xxxx}".
  while (ok && (n = std::fread(bytes, 1, sizeof bytes, picture)) > 0) {
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
      line[k++] = kHex[bytes[i] >> 4];
      line[k++] = kHex[bytes[i] & 0xF];
    }
    if (n == sizeof bytes) line[k++] = '\n';
    line[k] = '\0';
    ok = OLI_Print(file, "%s", line) >= 0;
  }
  // Read errors end the loop like end of file. ferror is asked before fclose, because the stream
  // cannot be asked afterwards.
  const bool read_failed = std::ferror(picture) != 0;
  std::fclose(picture);
  // "}" is still written after a read error if writing works, so the frame is closed while the
  // result stays -1.
  if (ok) ok = OLI_Print(file, "}\n") >= 0;
  return ok && !read_failed ? 0 : -1;
}

int Write_OLI_Picture_Ref(FILE* file, double x, double y, const char* path,
                          const OLIPictureRef* options) {
  if (!file) return -1;
  const OLIPictureRef& o = options ? *options : OLI_Default_Picture_Ref;
  if (!path) path = "";
  const bool embed = (o.flags & OLI_PICTURE_EMBED) != 0;
  // OLI_PICTURE_INTEGER and OLI_PICTURE_SECOND_PAIR are masks, so either 0x10 or 0x20 writes INT,
  // and any of 0x2, 0x4, 0x8 writes pair B.
  bool ok = OLI_Print(file, "75 %d %.6g %.6g", o.flags, x, y) >= 0;
  if (o.flags & OLI_PICTURE_INTEGER) ok = ok && OLI_Print(file, " %d", o.integer) >= 0;
  if (o.flags & OLI_PICTURE_FIRST_PAIR)
    ok = ok && OLI_Print(file, " %.6g %.6g", o.first[0], o.first[1]) >= 0;
  if (o.flags & OLI_PICTURE_SECOND_PAIR)
    ok = ok && OLI_Print(file, " %.6g %.6g", o.second[0], o.second[1]) >= 0;
  ok = ok && OLI_Print(file, " ") >= 0;
  ok = ok && Write_Delimited_String(file, embed ? Extension_Of(path) : path,
                                    CP850_LEFT_GUILLEMET, CP850_RIGHT_GUILLEMET) == 0;
  ok = ok && OLI_Print(file, "\n") >= 0;
  if (!ok) return -1;
  // The record line is already in the file when Embed_File fails.
  return embed ? Embed_File(file, path) : 0;
}

/* ---- picture information ---- */

int Write_OLI_Picture_Info(FILE* file, const OLI_GRAPHIC_Picture_Info* info) {
  if (!file) return 0;
  const OLI_GRAPHIC_Picture_Info& i = info ? *info : OLI_Default_Picture_Info;
  // "%.*s" reads at most 20 characters of name, so even a name array without a terminator is not
  // read past its size.
  const int n = std::fprintf(file, "%s\n«%.*s»\n%d %d\n%d\n%.4f %.4f\n"_cp, kInfoKeyword,
                             OLI_PICTURE_NAME_SIZE - 1, i.name, i.pixels[0], i.pixels[1],
                             i.resolution, i.size[0], i.size[1]);
  return n > 0 ? 1 : 0;
}

static bool In_Range(long long v, long long low, long long high) { return v >= low && v <= high; }
static bool Is_Picture_Size(double cm) { return std::isfinite(cm) && cm >= 0.0; }

int Read_OLI_Picture_Info(FILE* file, OLI_GRAPHIC_Picture_Info* info) {
  if (!info) return 0;
  *info = OLI_Default_Picture_Info;
  if (!file) return 0;
  // kInfoKeyword has 24 characters, so the buffer holds 33 and "%31s" needs at most 32. A longer
  // word is cut and fails strcmp.
  char keyword[sizeof kInfoKeyword + 8];
  if (std::fscanf(file, " %31s", keyword) != 1 || std::strcmp(keyword, kInfoKeyword) != 0)
    return 0;
  // Values are parsed into r, so *info keeps the defaults unless the whole record passes.
  OLI_GRAPHIC_Picture_Info r = OLI_Default_Picture_Info;
  // fscanf with " " skips white space and gives a negative result only at end of file or on a read
  // error.
  if (std::fscanf(file, " ") < 0) return 0;
  const int c = std::getc(file);  // the name must be framed
  if (c != CP850_LEFT_GUILLEMET) return 0;
  // The guillemet is pushed back because Read_Delimited_String expects to read the opening frame
  // itself.
  std::ungetc(c, file);
  if (Read_Delimited_String(file, r.name, sizeof r.name, CP850_LEFT_GUILLEMET,
                            CP850_RIGHT_GUILLEMET) < 0)
    return 0;
  // Read wide, so that no value from the file wraps into the int fields.
  long long width, height, resolution;
  if (std::fscanf(file, " %lld%lld", &width, &height) != 2) return 0;
  if (std::fscanf(file, " %lld", &resolution) != 1) return 0;
  if (std::fscanf(file, " %lf%lf", &r.size[0], &r.size[1]) != 2) return 0;
  // Ranges are checked before narrowing. A width of 3000000000 fails here instead of wrapping in
  // the int cast. Negative, infinite or NaN sizes also fail.
  if (!In_Range(width, 0, OLI_PICTURE_PIXELS_MAX) || !In_Range(height, 0, OLI_PICTURE_PIXELS_MAX) ||
      !In_Range(resolution, 1, OLI_PICTURE_RESOLUTION_MAX) || !Is_Picture_Size(r.size[0]) ||
      !Is_Picture_Size(r.size[1]))
    return 0;
  r.pixels[0] = static_cast<int>(width);
  r.pixels[1] = static_cast<int>(height);
  r.resolution = static_cast<int>(resolution);
  *info = r;
  return 1;
}

char* Format_Picture_Tool_Path(char* target, const char* folder) {
  if (!target || !folder) return nullptr;
  const int n = std::snprintf(target, PICTURE_TOOL_PATH_SIZE, "%s/imgprobe", folder);
  // n >= size means snprintf cut the path. For example, a 292-character folder plus "/imgprobe"
  // needs 301 characters, so the target is emptied and null returned.
  if (n < 0 || n >= PICTURE_TOOL_PATH_SIZE) {
    target[0] = '\0';
    return nullptr;
  }
  return target;
}

int Probe_Picture_Info(const char* picture, OLI_GRAPHIC_Picture_Info* info) {
  if (!info) return 0;
  *info = OLI_Default_Picture_Info;
  if (!picture) return 0;
  char result[TEMP_NAME_SIZE];
  if (!Make_Temp_File_Name(result)) return 0;
  int got = 0;
  const char* exec = JOVGetEnv("EXEC");
  char tool[PICTURE_TOOL_PATH_SIZE];
  if (exec && Format_Picture_Tool_Path(tool, exec)) {
    std::string shown = Host_Path_Argument(picture);  // a base "-x" would be an option
    char* argv[] = {tool, shown.data(), result, nullptr};
    JOVSpawnv(0, tool, argv);  // its exit status says nothing the record does not
    // If the tool wrote no result file, fopen fails, got stays 0 and *info keeps the defaults set
    // above.
    if (FILE* file = std::fopen(result, "r")) {
      got = Read_OLI_Picture_Info(file, info);
      std::fclose(file);
    }
  }
  // The temporary name is removed whatever happened, including when EXEC was unset and no tool
  // ran.
  JOVRemoveFile(result);
  return got;
}

/* ---- graphic headers ---- */

static bool Write_Part(FILE* file, OLIGraphicPartWriter writer, void* data) {
  // A writer reports failure with 0, while OLI_Print reports it with a negative result. A null
  // writer stands in with the line "0 0 0".
  return writer ? writer(file, data) != 0 : OLI_Print(file, "0 0 0\n") >= 0;
}

int Write_OLI_Graphic_Header(FILE* file, const OLIGraphicHeader* header) {
  if (!file) return -1;
  const OLIGraphicHeader& h = header ? *header : OLI_Default_Graphic_Header;
  bool ok = OLI_Print(file, "\n\n#SHOWGRAFIC\n") >= 0;
  ok = ok && Write_Part(file, h.title_writer, h.data);
  ok = ok && Write_Part(file, h.footer_writer, h.data);
  // "-999 FLAGS " appears only for non-zero flags and shares the line with the mode.
  if (ok && h.flags != 0) ok = OLI_Print(file, "-999 %d ", h.flags) >= 0;
  ok = ok && OLI_Print(file, "%d\n", h.mode) >= 0;
  // The second window comes before the main window.
  if (ok && (h.flags & OLI_HEADER_SECOND_WINDOW))
    ok = OLI_Print(file, "%.6g %.6g %.6g %.6g\n", h.second_window[0], h.second_window[1],
                   h.second_window[2], h.second_window[3]) >= 0;
  ok = ok && OLI_Print(file, "%.6g %.6g %.6g %.6g\n", h.x1, h.x2, h.y1, h.y2) >= 0;
  // extra is written only in mode 3 and ignored otherwise.
  if (ok && h.mode == 3) ok = OLI_Print(file, "%.6g\n", h.extra) >= 0;
  return ok ? 0 : -1;
}

int Write_OLI_Graphic_Header_End(FILE* file) {
  if (!file) return -1;
  // Closes what Write_OLI_Graphic_Header began.
  return OLI_Print(file, "0\n\n") >= 0 ? 0 : -1;
}
