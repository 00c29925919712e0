// The print-list tables that every annex print-out is built of: the title
// table naming the annex, the heading table of a standard, the value table
// with its columns "Kapitel", "Wert" and "Bedeutung", and the factor row
// (gamma with its index, the value and its meaning).  They write raw
// "#SHOWTABLE" blocks into the open print list.
#pragma once

#include "jovlib/olipara.h"
#include "nad/nad_norms.h"

// "#SHOWTABLE\n1 1 0\n", the title line (with its line end), the name of
// the annex in use, "0 0 -1 -1\n", "#END_OF_TEXT\n".
void Print_NAD_Title_Table(OLIFile* file, const char* title);
// The title table " Ausgewählte Bemessungsparameter des nationalen Anhangs"
// that opens the tables of a Eurocode part.
void Print_NAD_Parameters_Title(OLIFile* file);
// The heading table of a standard: its designation, with withAnnex
// ", NA " and the annex in use followed by the row that says when its file
// could not be read, then note as a row of its own when it is not empty;
// then the writing position moves up by 0.5 cm.
void Print_NAD_Norm_Table(OLIFile* file, NormCode code, int withAnnex, const char* note = nullptr);
// "#SHOWTABLE" with the column layout and the column titles; the rows and
// "#END_OF_TEXT" follow.
void Begin_NAD_Value_Table(OLIFile* file);
// The result of writing "#END_OF_TEXT\n".
int End_NAD_Table(OLIFile* file);
// "              %-11.11s = %-5.2lf               %-40s\n" with gamma and
// the index as its subscript, the value and the meaning.
void Print_NAD_Factor_Row(OLIFile* file, const char* index, double value, const char* meaning);
// The index "M%d" of a numbered factor (static text, valid until the next
// call).
const char* Numbered_NAD_Factor_Index(int n);
