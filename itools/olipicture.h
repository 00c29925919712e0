// Pictures in the print list: the picture record of a graphic block (the
// file referenced by its path or embedded as hexadecimal lines), the
// picture-information record with its reader, the probe that asks the
// picture-information tool for a picture's size and resolution, and the
// header of a graphic block written by hand.
//
// Picture record, one line inside a "#SHOWGRAFIC" block:
//   75 FLAGS X Y [INT] [A1 A2] [B1 B2] «PATH»
//     FLAGS   0x1000 the file is embedded (the frame then holds only its
//             extension, ".png"); 0x10 or 0x20: INT follows (the joint
//             print-out passes the picture's resolution in dots per inch);
//             0x1: the pair A follows; any of 0x2, 0x4, 0x8: the pair B
//     X Y     where the picture goes, cm on paper ("%.6g")
// With 0x1000 the file's bytes follow: "{", then two lower-case hex digits
// a byte with a line end after every 64 bytes, then "}" and a line end.
//
// Picture-information record (what the tool answers), five lines:
//   OLI_GRAPHIC_Picture_Info
//   «NAME»            at most 20 characters
//   W H               width and height in pixels, 0 to 2147483647 each
//   DPI               resolution, dots per inch (300 when unknown), 1 to
//                     999999
//   WCM HCM           width and height in cm at that resolution ("%.4f"),
//                     0 or more
#pragma once

#include <cstdio>

enum {
  OLI_PICTURE_EMBED = 0x1000,
  OLI_PICTURE_INTEGER = 0x30,
  OLI_PICTURE_FIRST_PAIR = 0x1,
  OLI_PICTURE_SECOND_PAIR = 0xE,
  OLI_PICTURE_NAME_SIZE = 21,    // 20 characters
  OLI_PICTURE_HEX_PER_LINE = 64, // bytes per hex line
  PICTURE_TOOL_PATH_SIZE = 300,
  OLI_PICTURE_PIXELS_MAX = 2147483647,  // 2^31 - 1, the largest side a PNG may have
  OLI_PICTURE_RESOLUTION_MAX = 999999,
};

struct OLIPictureRef {
  int flags;
  int integer;
  double first[2];
  double second[2];
};
extern const OLIPictureRef OLI_Default_Picture_Ref;  // 0, 300, (1, 1), (10, 10)

struct OLI_GRAPHIC_Picture_Info {
  char name[OLI_PICTURE_NAME_SIZE];
  int pixels[2];     // width, height
  int resolution;    // dots per inch; passed on as the picture record's integer
  double size[2];    // width, height in cm
};
extern const OLI_GRAPHIC_Picture_Info OLI_Default_Picture_Info;  // "???", 0 0, 300, 0 0

// 0 written; -1 for a null file, a failed write, or an embedded picture
// that cannot be read (the record line stands, the hex data is missing).
int Write_OLI_Picture_Ref(FILE* file, double x, double y, const char* path,
                          const OLIPictureRef* options);
// 1 written, 0 error.
int Write_OLI_Picture_Info(FILE* file, const OLI_GRAPHIC_Picture_Info* info);
// Defaults first; 1 when a whole record was read with every value in its
// range (then it is the output).
int Read_OLI_Picture_Info(FILE* file, OLI_GRAPHIC_Picture_Info* info);
// Starts the tool "imgprobe" of the program folder (host value "EXEC") with
// the picture and a temporary result file, waits for it and reads its
// record.  1 got it; 0 otherwise, with the defaults in the output.
int Probe_Picture_Info(const char* picture, OLI_GRAPHIC_Picture_Info* info);
// "FOLDER/imgprobe" into target (PICTURE_TOOL_PATH_SIZE characters); null
// when it does not fit.
char* Format_Picture_Tool_Path(char* target, const char* folder);

// A graphic block's header written by hand:
//   (two empty lines) #SHOWGRAFIC
//   title part        its writer's lines, or "0 0 0"
//   footer part       likewise
//   [-999 FLAGS ]MODE
//   [X1 X2 Y1 Y2]     the second window, with flag 0x10000
//   X1 X2 Y1 Y2       the window
//   [EXTRA]           in mode 3
// Write_OLI_Graphic_Header_End writes "0" and an empty line.
typedef int (*OLIGraphicPartWriter)(FILE* file, void* data);  // 0: failed
enum { OLI_HEADER_SECOND_WINDOW = 0x10000 };
struct OLIGraphicHeader {
  int flags;
  OLIGraphicPartWriter title_writer;  // null: "0 0 0"
  OLIGraphicPartWriter footer_writer;
  int mode;
  double x1, x2, y1, y2;
  double extra;             // written in mode 3
  double second_window[4];  // written with flag 0x10000
  void* data;               // handed to the writers
};
extern const OLIGraphicHeader OLI_Default_Graphic_Header;  // 0, none, none, 1, 0 10 0 5, 50

// 0 written, -1 for a null file, a failed write or a part writer that
// returned 0.
int Write_OLI_Graphic_Header(FILE* file, const OLIGraphicHeader* header);
int Write_OLI_Graphic_Header_End(FILE* file);
