// File services of the host: copying a file and scanning a folder for the
// files that match a DOS wildcard pattern ('*' any run of characters, '?' one
// character, compared without regard to case).
#pragma once

// Copies source to destination.  A nonzero flag keeps an existing
// destination (the copy then fails); 0 replaces it.  Nonzero on success.
int JOVCopyFile(const char* source, const char* destination, int keep_existing);

// One folder scan.  The first field points at the name (without its folder)
// of the file found last; it stays valid until the next call on the record.
struct DOSFindRecord {
  const char* name;
  void* scan;  // the host's scan state
};

// pattern: a folder, "/" and a name with wildcards (no folder: the current
// one).  Only regular files are found.  Nonzero when a file was found.
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record);
int DOSFindNext(DOSFindRecord* record);
// Releases the scan; also after a find that found nothing.
void DOSFindClose(DOSFindRecord* record);
