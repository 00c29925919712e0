// The application registry: the descriptions "APPnnnn.DEF" in the subfolders
// of the program folder say, per Eurocode part, which national annex rules
// each application of the host's program family uses.  The annex print-outs
// and editors ask here which rules the running application shows; without a
// description of it every rule is shown.
#pragma once

enum { NAD_APPLICATIONS_MAX = 300, NAD_EUROCODE_PARTS = 10 };

struct ApplicationEntry {
  char* name;     // "#NAME" text or the folder name, in upper case
  char* service;  // "#GROUP" text, else "#SERVICE" text, else "Bauteil"
  char* rules[NAD_EUROCODE_PARTS];  // '0'/'1' per rule of Eurocode parts 0 to 9, or null
  int nadsValue;  // the positive "#NADS" number, or the bits of the parts with rules
  int applicationNumber;
  int rulesGiven;  // 1 when "#NADS" was negative
};

// 1 when no application was found or the user chose to show all rules.
extern int NadShowAllRules;

// Scans the descriptions once per run (tried again while the host has no
// program folder) and looks up the running application.
void Scan_Application_Registry(void);
// The application number in use, 0 when none was found.
int Find_Current_Application(void);
int Is_NAD_Rule_Visible(int eurocodePart, int rule);
int Has_NAD_Rule_Strings(void);

int Get_Application_Entry_Count(void);
const ApplicationEntry* Get_Application_Entry(int index);
// What the display options ask: all rules (optimise 0), or the rules of the
// entry of the given index.  An index outside the table shows all rules.
void Set_NAD_Display_Options(int optimise, int entryIndex);
// What the display options are now: 1 (rules of the entry stored through
// entryIndex) or 0 (all rules, entryIndex 0).
int Get_NAD_Display_Options(int* entryIndex);
// Forgets the scan and its entries; the next scan reads the folder anew.
void Reset_Application_Registry(void);
