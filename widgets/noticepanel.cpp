// The notice re-activation panel: the count of switched-off program
// notices in words and the button that switches them on again.
#include "widgets/noticepanel.h"

#include <cstdio>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/rounding.h"
#include "itools/texttools.h"
#include "widgets/form_intern.h"
#include "widgets/formdraw.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

enum { LINE_SIZE = 160, BUTTON_W = 212, BUTTON_H = 21, BOX_W = 365, HAND_CURSOR = 18 };

// The button writes into this flag through its pointer; the switches themselves are only changed
// on the next call to Add_Notice_Reactivation_Panel.
static int clicked = 0;  // set by the button, applied at the next build

void Restart_Notice_Reactivation_Panel(void) { clicked = 0; }

// A width of 212 in W 600 starts at x 194.
static int Centred_X(int W, int width) { return Round_To_Int((W - width) / 2.0); }

// A line of the base font centred in W, plain or with the soft shadow.
static void Centred_Line(int W, int y, const char* text, bool shadow) {
  const int font = Get_Form_Text_Font();
  const int x = Centred_X(W, Measure_Form_Label_Width(text, shadow ? font | FORM_SHADOW : font));
  if (shadow)
    Add_Form_Shadow_Text(x, y, text, nullptr);
  else
    Add_Form_Text(x, y, text, nullptr);
}

void Add_Notice_Reactivation_Panel(int area, int switches[PROGRAM_NOTICE_COUNT], int W) {
  Select_Form_Text_Area(area);
  // A pending click switches all four notices on before they are counted, so the words drawn below
  // already show zero.
  if (clicked) {
    for (int i = 0; i < PROGRAM_NOTICE_COUNT; ++i) switches[i] = 1;
    clicked = 0;
  }
  int k = 0;
  // k counts the switched-off notices. A value of 0 counts as off; any other value counts as on.
  for (int i = 0; i < PROGRAM_NOTICE_COUNT; ++i) k += switches[i] == 0;
  const int black = Nearest_RGB_Color(0, 0, 0), green = Nearest_RGB_Color(0, 95, 0);
  const int background = Nearest_RGB_Color(255, 251, 240);
  Set_Form_Text_Font(FORM_FONT);
  char line[LINE_SIZE];
  std::snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s"_cp,
                Get_Count_Word(PROGRAM_NOTICE_COUNT), k <= 1 ? "ist" : "sind");
  Set_Form_Text_Color(black);
  Centred_Line(W, 50, line, false);
  Set_Form_Text_Color(green);
  Centred_Line(W, 75, Get_Count_Word(k), true);
  Set_Form_Text_Color(black);
  Centred_Line(W, 100, "deaktiviert.", false);

  char tip[LINE_SIZE];
  std::snprintf(tip, sizeof tip, "%d %s wieder aktivieren", k, k <= 1 ? "Hinweis" : "Hinweise");
  // The button is only enabled while at least one notice is off.
  Add_Bitmap_Button_to_Area(area, Centred_X(W, BUTTON_W), 130, BUTTON_W, BUTTON_H,
                            "but_hinweise_reaktivieren.bmp", 0, background, HAND_CURSOR, tip, 1,
                            &clicked, Form_Enabled_Cell(k >= 1));

  const int bx = Centred_X(W, BOX_W);
  Set_Form_Background_Color(Nearest_RGB_Color(240, 240, 240));
  // The box spans bx-3 to bx+362, the 365 pixels of BOX_W.
  Add_Form_Filled_Box(bx - 3, 202, bx + 362, 262);
  Set_Form_Text_Color(green);
  Add_Form_Frame(bx - 3, 202, bx + 362, 262);
  Set_Form_Background_Color(background);
  const char title[] = "Programmhinweise";
  const int title_width = Measure_Form_Label_Width(title, FORM_FONT | FORM_SHADOW);
  // Filled in the panel background, this box covers the frame's top edge at y 202 behind the
  // title.
  Add_Form_Filled_Box(bx + 2, 210, bx + 8 + title_width, 193);  // the frame gives way to the title
  Add_Form_Shadow_Text(bx + 5, 205, title, nullptr);
  static const char* const kExplanation[] = {
      "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
      "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
      "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
      "führen."_cp,
  };
  // Four lines at 10-pixel steps, from y 221 to 251, stay inside the box bottom at 262.
  int y = 221;
  for (const char* text : kExplanation) {
    Add_Form_Index_Font_Text(bx + 5, y, text, nullptr);
    y += 10;
  }
  // Black is restored for whatever the caller builds next.
  Set_Form_Text_Color(black);
}
