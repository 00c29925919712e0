// Questions without a window: the lines are shown, the default answer stands.
#include "host/hostask.h"

#include "host/hostmsg.h"

int Answer_is_Yes(int default_answer) {
  Draw_Message();
  return default_answer != 0;
}

void Set_Message_Symbol(int, int, int, int) {}
