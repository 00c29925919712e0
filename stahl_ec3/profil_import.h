// The imported block of a profile read from its imported section: the
// nodes and lines (or polygon points) and the section values of the
// cross-section program's text, in the record's mm.
#pragma once

#include "stahl_ec3/profil.h"

enum { IMPORTED_BLOCK_MAX = 10000 };  // nodes, lines or polygon points

// Empties the block, then fills it from the profile's imported section.
// 0 read; 1 failed, with the block empty and the section handle dropped
// (with show_messages the reason in a message box).
int Read_Imported_Profile_Block(ProfileRecord* profile, int show_messages);
// The index of the node with the id in the block, or -1.
int Find_Imported_Node(const ProfileRecord* profile, int id);
