// The extension point of the thin-walled model and small queries on lines.
//
// Another component may register a table of callbacks through which it
// attaches one evaluation object, keyed by a double, to the current
// section.  The model creates the object on demand while the full analysis
// is on, recreates it when the key changes, and releases it when the model
// is emptied (Free_DWQB_Model).  Without a table every request yields no
// object and every evaluation 0, which callers take as the method not being
// available.
#pragma once

#include "zarnextr/dwqb.h"

// Returns the previous table; the table survives Reset_DWQB.
DWQBExtensionTable* Set_DWQB_Extension_Table(DWQBExtensionTable* table);
DWQBExtensionTable* Get_DWQB_Extension_Table(void);
// The object for the key record's first double: kept while the key stays
// within 1e-8, released and made afresh for another key.  A creation that
// failed is not retried for the same key.  Null without the full analysis,
// without a table or when the creation fails.
void* Get_DWQB_Extension_Object(const double* key_record);
// The current object while the full analysis is on and its creation did
// not fail; otherwise null.
void* Get_DWQB_Current_Extension_Object(void);
// The evaluate slot's answer; 0 without a table or without the slot.
int Call_DWQB_Extension(void* a, void* b, void* c, void* d, void* e, void* f);

// The centreline of a line cut into n segments (n < 0: its arc pieces, at
// least 1); the callback gets each segment's ends with their natural
// coordinates.  The last callback result, 0 when one returned 0 (which ends
// the walk) or for a null geometry or callback.
typedef int (*DWQBSegmentCallback)(double y1, double z1, double y2, double z2, double xi1,
                                   double xi2, void* user);
int Walk_DWQB_Line_Segments(const DWQBLineGeometry* g, int n, DWQBSegmentCallback callback,
                            void* user);
// The position code of a line in the chains of the section (see
// Code_DWQB_Chain_Entry); 0 with direction 0 for a line the model lacks.
int Get_DWQB_Line_Chain_Code(int id, int* direction);
// The line's type; 0 for null.
int Get_DWQB_Line_Type(const DWQBLine* line);
