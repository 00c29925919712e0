// Decorations drawn into property sheets: boxes, engraved areas and lines,
// aligned texts.
#include <cstdlib>

#include "host/hostsheet_intern.h"

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  // Saves and restores colour, operation, viewport and font, and opens the viewport to the whole
  // screen for the fill and the raised frame.
  SheetDrawState keep;
  PS_Fill(x0, y0, x1, y1, BUTTON_CI);
  Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag) {
  SheetDrawState keep;
  // Flag 1 fills first. Styles 1 to 4 draw one frame, or two nested inward, and 5 draws a black
  // rectangle; any other style leaves at most the fill.
  if (flag == 1) PS_Fill(x0, y0, x1, y1, GetJOVColor(-1));
  switch (style) {
    case 1: Host_Draw_3D_Frame(x0, y0, x1, y1, 1); break;
    case 2: Host_Draw_3D_Frame(x0, y0, x1, y1, 0); break;
    case 3:
      Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
      Host_Draw_3D_Frame(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 1);
      break;
    case 4:
      Host_Draw_3D_Frame(x0, y0, x1, y1, 0);
      Host_Draw_3D_Frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 0);
      break;
    case 5:
      pxFgc(BLACK_CI);
      pxLine(x0, y0, x1, y0);
      pxLine(x0, y1, x1, y1);
      pxLine(x0, y0, x0, y1);
      pxLine(x1, y0, x1, y1);
      break;
    default:
      break;
  }
}

void Draw_Funny_Line_to_PS(int x0, int y0, int x1, int y1, int width) {
  SheetDrawState keep;
  // A width below 1 draws as 1. The line counts as horizontal when |dx| >= |dy|, and the light
  // line is offset below it or to its right by width/2+1; for example, width 3 gives 2.
  if (width < 1) width = 1;
  pxFgc(GetJOVColor(-4));
  pxTkLn(x0, y0, x1, y1, width);
  pxFgc(GetJOVColor(-3));  // the light edge below makes it look engraved
  const bool horizontal = std::abs(x1 - x0) >= std::abs(y1 - y0);
  const int off = width / 2 + 1;
  if (horizontal) pxLine(x0, y0 + off, x1, y1 + off);
  else pxLine(x0 + off, y0, x1 + off, y1);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int alignment) {
  if (!text) return;
  // Only the lock and the font are taken here, so the caller's viewport and colour apply.
  Host_Draw_Lock();
  Pop_RFont(font);
  int a = 0, b = 0;
  pxQTxX(text, -1, &a, &b);
  // Alignment 1 centres and 3 right-aligns at x; anything else starts at x. Example: an extent of
  // 40 centred at x=100 starts at 80.
  const int start = alignment == 1 ? x - (b - a) / 2 : alignment == 3 ? x - (b - a) : x;
  pxText(start, y, text, -1);
  Push_RFont();
  Host_Draw_Unlock();
}
