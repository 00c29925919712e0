// Pointer arrays: growable arrays of borrowed item pointers.  An array never
// owns its items; freeing it frees only its slot buffer.
#pragma once

struct PtrArr {
  void** items;  // slots; every slot at or above count is null
  int count;
  int capacity;
};

// match(item, key): nonzero for the item sought.
typedef int (*PtrArrMatch)(const void* item, const void* key);
// Compares two items (not their addresses): negative, 0 or positive.
typedef int (*PtrArrItemCompare)(const void* a, const void* b);
// Compares through addresses, as the standard search functions do.
typedef int (*PtrArrAddressCompare)(const void* item_address, const void* key_address);

PtrArr* Create_PtrArr(int capacity);
int Init_PtrArr(PtrArr* array, int capacity);
void Free_PtrArr_Items(PtrArr* array);
void Free_PtrArr(PtrArr* array);
int Set_PtrArr_Capacity(PtrArr* array, int n);
int Get_PtrArr_Count(const PtrArr* array);
int Get_PtrArr_Capacity(const PtrArr* array);
void* Get_PtrArr_Item(const PtrArr* array, int index);
void* Set_PtrArr_Item(PtrArr* array, int index, void* item);
void* Insert_PtrArr_Item(PtrArr* array, int index, void* item);
void* Remove_PtrArr_Item(PtrArr* array, int index);
void Sort_PtrArr(PtrArr* array, PtrArrItemCompare compare);
void* Find_PtrArr_Item(const PtrArr* array, const void* key, PtrArrMatch match, int* index);
void* Find_PtrArr_Item_Va(const PtrArr* array, const void* key, PtrArrAddressCompare compare,
                          int* index);
void* Search_PtrArr_Sorted(const PtrArr* array, const void* key, PtrArrAddressCompare compare,
                           int* index);
