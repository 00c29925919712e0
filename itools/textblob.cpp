// Text blobs and their chunked file form.
#include "itools/textblob.h"

#include <climits>
#include <cstring>

#include "host/cp850.h"
#include "itools/textfile.h"
#include "itools/trackmem.h"

enum { CHUNKS_READ_MAX = 100000 };

// The reader takes in at most this many bytes; a header that declares more
// cannot be read and is refused before anything is allocated.
static const long TEXT_BLOB_LENGTH_MAX = long(CHUNKS_READ_MAX) * (QUOTED_TEXT_SIZE - 1);

TextBlob Create_Text_Blob(const char* source, int n) {
  if (n < 0) n = 0;
  const size_t size = size_t(n < 1 ? 1 : n) + 1;  // room for the line feed of a null source
  // Calloc zero-fills, so the copy stays terminated even when source holds n or more bytes: n 3
  // and source "abcdef" give "abc" in 4 bytes.
  char* blob = static_cast<char*>(Tracked_Calloc(__FILE__, __LINE__, "null", size, 1));
  if (!blob) return nullptr;
  if (source)
    std::strncpy(blob, source, n);
  else
    blob[0] = '\n';
  return blob;
}

int Write_Text_Blob(FILE* file, const char* blob) {
  if (!file) return 1;
  const size_t length = blob ? std::strlen(blob) : 0;
  // The header counts bytes, line feeds included; an empty or null blob writes only the header
  // "TXB0".
  int failed = std::fprintf(file, "TXB%d\n", int(length)) < 0;
  // Example: 250 bytes give three chunk lines of 100, 100 and 50 bytes.
  for (size_t start = 0; start < length; start += TEXT_BLOB_CHUNK) {
    std::putc(CP850_LEFT_GUILLEMET, file);
    for (size_t i = start; i < length && i < start + TEXT_BLOB_CHUNK; ++i)
      std::putc(blob[i] == '\n' ? TEXT_BLOB_LINE_FEED : blob[i], file);
    std::putc(CP850_RIGHT_GUILLEMET, file);
    // Only the line end's putc is checked here; the ferror test at the end catches a failure of
    // the other writes.
    if (std::putc('\n', file) == EOF) failed = 1;
  }
  return failed || std::ferror(file) ? 1 : 0;
}

TextBlob Read_Text_Blob(FILE* file) {
  if (!file) return nullptr;
  int c;
  do c = std::getc(file);
  while (c == ' ' || c == '\n' || c == '\r');
  if (c != 'T') return nullptr;
  int length = 0;
  // The 'T' was read above, so the scan expects "XB" and the length. A length of 0, as written for
  // an empty blob, reads back as no blob.
  if (Scan_Text_Blob_Header(file, "XB", &length) != 1 || length <= 0) return nullptr;
  if (length > TEXT_BLOB_LENGTH_MAX) return nullptr;
  char* blob = static_cast<char*>(Tracked_Malloc(__FILE__, __LINE__, "null", size_t(length) + 1));
  if (!blob) return nullptr;
  int used = 0;
  // A file with no chunk after the header gives an empty text.
  blob[0] = '\0';
  char chunk[QUOTED_TEXT_SIZE];
  for (int pass = 0; pass < CHUNKS_READ_MAX && used < length; ++pass) {
    const int n = Read_Quoted_Text(file, chunk);
    // A missing chunk ends the read; the blob then holds fewer bytes than the header declares,
    // still terminated.
    if (n < 0) break;
    const int take = n < length - used ? n : length - used;  // a chunk beyond the header is cut
    for (int i = 0; i < take; ++i)
      blob[used + i] = chunk[i] == TEXT_BLOB_LINE_FEED ? '\n' : chunk[i];
    used += take;
    blob[used] = '\0';
  }
  return blob;
}

// Counts the terminator; 0 for a null blob.
int Get_Text_Blob_Size(const char* blob) { return blob ? int(std::strlen(blob)) + 1 : 0; }

void Free_Text_Blob(TextBlob blob) { Tracked_Free(__FILE__, __LINE__, "null", blob); }

int Scan_Text_Blob_Header(FILE* file, const char* head, int* length) {
  if (!file || !head || !length) return 0;
  for (const char* p = head; *p; ++p) {
    const int c = std::getc(file);
    if (c != static_cast<unsigned char>(*p)) {
      // Only the mismatching byte goes back; bytes of head already matched stay read.
      if (c != EOF) std::ungetc(c, file);
      return 0;
    }
  }
  return Read_Int_Within(file, length, INT_MIN, INT_MAX);
}
