// Questions and symbols of the host's message boxes.
//
// Without a window a question shows its lines like Draw_Message (standard
// error, or the message sink) and takes its default answer.
#pragma once

// Shows the lines filled since Init_Message as a yes/no question; nonzero
// means yes.  default_answer: the answer that stands without a user.
int Answer_is_Yes(int default_answer);
// The symbol of the next message box (question mark, notice, ...), its frame
// flag and its offset; a box without a window shows no symbol.
void Set_Message_Symbol(int symbol, int framed, int dx, int dy);
