// German reasons of failed file operations.
#include "host/hostfileerror.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "host/cp850.h"

struct ErrorText {
  int error;
  const char* text;
};

static const ErrorText Error_Texts[] = {
    {ENOENT, "Datei oder Ordner nicht vorhanden"},
    {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
    {EACCES, "keine Berechtigung"},
    {EPERM, "nicht erlaubt"},
    {EROFS, "der Datenträger ist schreibgeschützt"_cp},
    {ENOSPC, "kein Platz mehr auf dem Datenträger"_cp},
    {EDQUOT, "das Speicherkontingent ist erschöpft"_cp},
    {EFBIG, "die Datei wird zu groß"_cp},
    {EIO, "Ein-/Ausgabefehler"},
    {EISDIR, "ein Ordner trägt diesen Namen"_cp},
    {EEXIST, "eine Datei trägt diesen Namen schon"_cp},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien im System"},
    {ENAMETOOLONG, "der Name ist zu lang"},
    {ELOOP, "zu viele symbolische Verknüpfungen"_cp},
    {EBUSY, "die Datei ist belegt"},
    {ETXTBSY, "die Datei ist belegt"},
    {EWOULDBLOCK, "die Datei ist von einem anderen Programm gesperrt"},  // a lock held elsewhere
    {EXDEV, "anderer Datenträger"_cp},
    {ENXIO, "kein solches Gerät"_cp},
    {ENODEV, "kein solches Gerät"_cp},
    {ENOMEM, "kein Speicher mehr frei"},
    {EINTR, "unterbrochen"},
    {FILE_WRITE_PROTECTED, "die Datei ist schreibgeschützt"_cp},
    {FILE_IS_DEVICE, "unter dem Namen steht keine Datei, sondern ein Gerät"_cp},
    {FILE_IS_PIPE, "unter dem Namen steht keine Datei, sondern eine benannte Pipe (FIFO)"},
    {FILE_IS_SOCKET, "unter dem Namen steht keine Datei, sondern ein Socket"},
    {FILE_NOT_REGULAR, "unter dem Namen steht keine gewöhnliche Datei"_cp},
};

int Not_Regular_File_Error(unsigned mode) {
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FILE_IS_DEVICE;
  if (S_ISFIFO(mode)) return FILE_IS_PIPE;
  if (S_ISSOCK(mode)) return FILE_IS_SOCKET;
  return FILE_NOT_REGULAR;
}

const char* File_Error_Text(int error) {
  for (const ErrorText& e : Error_Texts)
    if (e.error == error) return e.text;
  static char other[32];
  std::snprintf(other, sizeof other, "Systemfehler %d", error);
  return other;
}
