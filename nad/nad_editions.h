// Module-wide switches that select older editions of German concrete
// documents.  Nothing in the program calls the setters.
#pragma once

// Non-zero (initially 1): DIN 1045-1 of July 2001 with corrigendum 2 of
// June 2005 and the DIN-Fachberichte of March 2003; 0: DIN 1045-1 of
// August 2008 and the DIN-Fachberichte of March 2009.
int Get_DIN1045_Edition_Flag(void);
int Set_DIN1045_Edition_Flag(int flag);

// Non-zero (initially 0): the literature lines of EN 1992-1-2 cite the
// pre-standard ENV 1992-1-2.
int Get_ENV1992_1_2_Flag(void);
int Set_ENV1992_1_2_Flag(int flag);
