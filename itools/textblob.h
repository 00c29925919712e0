// Text blobs: free multi-line texts (remarks, comments, text parameters) kept
// on the heap as one string and stored in text files so that line-oriented
// readers pass over them: a header line "TXB<length>" followed by the text in
// quoted chunks of at most 100 bytes, each line feed written as the byte 0x01.
//
// A null pointer is an absent blob.  Whoever creates or reads a blob owns it
// and frees it with Free_Text_Blob.
#pragma once

#include <cstdio>

typedef char* TextBlob;

// A zero-filled copy of at most n bytes of source; a null source gives a
// single line feed.  Null when the allocation fails.
TextBlob Create_Text_Blob(const char* source, int n);
// 0 when written, 1 for a null file or a write error.
int Write_Text_Blob(FILE* file, const char* blob);
// Null for a missing header, a length of 0 or a failed allocation.
TextBlob Read_Text_Blob(FILE* file);
int Get_Text_Blob_Size(const char* blob);
void Free_Text_Blob(TextBlob blob);
// The header's fixed text head, then its length "%d" into *length: 1 when
// both were there and the length lies within int (one beyond is not
// wrapped into a length that fits), else 0.
int Scan_Text_Blob_Header(FILE* file, const char* head, int* length);

// Bytes of the file form.
inline constexpr char TEXT_BLOB_LINE_FEED = '\x01';
enum { TEXT_BLOB_CHUNK = 100 };
