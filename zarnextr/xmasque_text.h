// The text form of a mask and its readable print.
//
// The text form is whitespace-separated, one object after the other in the
// order nodes, edges, materials, groups, every object opening with its
// header "letter id number"; objects refer to each other by internal number,
// always backwards.  Numbers are written with six significant digits.  Names
// stand between « and » (code page 850 bytes 0xAE and 0xAF).  Group factors,
// initial strain planes, the reference system and the options are not
// written: a mask read back has their defaults.
//
// Readers refuse anything they cannot read or resolve and free what they
// made: a kind token longer than 20 characters, a name longer than 99, a
// count outside 0 to 100000 (value counts 0 to 1000), a non-finite number.
#pragma once

#include <cstdio>

#include "zarnextr/xmasque.h"

enum {
  XMASQUE_TEXT_MAX_COUNT = 100000,
  XMASQUE_TEXT_MAX_VALUES = 1000,
  XMASQUE_TEXT_TOKEN = 20,  // characters of a kind token
  XMASQUE_TEXT_NAME = 99,   // characters of a material name
};

// Writers: 1, or 0 for a missing argument or list entry or a failed write.
int Write_XMasque_Header(FILE* stream, const void* object);
int Write_XMasque_Node(FILE* stream, const XMasqueNode* node);
int Write_XMasque_Edge(FILE* stream, const XMasqueEdge* edge);
int Write_XMasque_Material(FILE* stream, const XMasqueMaterial* material);
int Write_XMasque_Group(FILE* stream, const XMasqueGroup* group);
int Write_XMasque(FILE* stream, const XMasque* mask);

// Readers: the new object, added to the mask when one is given (edges,
// groups and materials with a reference need it), or null.  The objects keep
// their stored ids and numbers.
int Read_XMasque_Header(FILE* stream, const XMasqueKind* kind, XMasqueHeader* header);
XMasqueNode* Read_XMasque_Node(FILE* stream, XMasque* mask);
XMasqueEdge* Read_XMasque_Edge(FILE* stream, XMasque* mask);
XMasqueMaterial* Read_XMasque_Material(FILE* stream, XMasque* mask);
XMasqueGroup* Read_XMasque_Group(FILE* stream, XMasque* mask);
XMasque* Read_XMasque(FILE* stream);

// Prints for diagnosis: 1, or 0 for a missing argument or a failed write.
int Print_XMasque_Header(FILE* stream, const void* object);
int Print_XMasque_Node(FILE* stream, const XMasqueNode* node);
int Print_XMasque_Edge(FILE* stream, const XMasqueEdge* edge);
int Print_XMasque_Material(FILE* stream, const XMasqueMaterial* material);
int Print_XMasque_Group_Body(FILE* stream, const XMasqueGroup* group);
int Print_XMasque_Group(FILE* stream, const XMasqueGroup* group);
int Print_XMasque(FILE* stream, const XMasque* mask);
