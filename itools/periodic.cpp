// The stack of periodic functions, registered with the property sheets.
#include "itools/periodic.h"

#include "itools/countmem.h"

enum { STACK_GROWTH = 10 };

static PSCallSometimesFunc* Stack = nullptr;  // counted, grows by 10
static int Stack_Count = 0, Stack_Capacity = 0;
static int Callbacks_Active = 0;

// The sheets hold one function only, the top of the stack, or null when it is empty.
static void Register_Top(void) {
  Set_CallSometimesFunc_to_PS(Stack_Count ? Stack[Stack_Count - 1] : nullptr);
}

void Push_Periodic_Callback(PSCallSometimesFunc function) {
  if (Stack_Count == Stack_Capacity) {
    Stack_Capacity += STACK_GROWTH;
    Stack = static_cast<PSCallSometimesFunc*>(
        Realloc_Counted_Memory(Stack, Stack_Capacity * sizeof(PSCallSometimesFunc), 0));
  }
  Stack[Stack_Count++] = function;
  // Pushing and popping make callbacks active again, even after Suspend_Periodic_Callbacks.
  Callbacks_Active = 1;
  Register_Top();
}

void Pop_Periodic_Callback(void) {
  // Popping an empty stack changes no count but still registers null.
  if (Stack_Count > 0) --Stack_Count;
  Callbacks_Active = 1;
  Register_Top();
}

void Suspend_Periodic_Callbacks(void) {
  Callbacks_Active = 0;
  Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Periodic_Callbacks(void) {
  Callbacks_Active = 1;
  Register_Top();
}

void Clear_Periodic_Callbacks(void) {
  // The memory is kept for later pushes and the active flag is left as it was.
  Stack_Count = 0;
  Set_CallSometimesFunc_to_PS(nullptr);
}

int Are_Periodic_Callbacks_Active(void) { return Callbacks_Active; }
