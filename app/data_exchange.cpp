// Export and import of the component's joint through the fixed exchange file
// in TEMP, which other programs of the user may share: it is opened only as
// itself, never through a symbolic link planted under its name.
#include "app/data_exchange.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "app/shell_files.h"
#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostread.h"
#include "nad/nad_active.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/profil_input.h"

static const char Exchange_File_Name[] = "9V-VO3RI#export.dat";

// The joint read from the export file; it replaces Joint_Data only when it
// was read whole.
static JointRecord Imported_Joint;

char* Make_Exchange_File_Path(char* path) {
  const char* temp = JOVGetEnv("TEMP");
  if (!path || !temp || !*temp) return nullptr;
  const int n = std::snprintf(path, EXCHANGE_PATH_SIZE, "%s/%s", temp, Exchange_File_Name);
  return n > 0 && n < EXCHANGE_PATH_SIZE ? path : nullptr;
}

// The exchange file for writing (created or emptied) or reading; null when
// it cannot be opened or is a symbolic link, and for reading when it is no
// regular file (*error then says what it is: a pipe would block the open).
static FILE* Open_Exchange_File(const char* path, bool writing, int* error = nullptr) {
  if (!writing) return Host_Open_Regular_File(path, error, nullptr, O_NOFOLLOW);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
  if (fd < 0) return nullptr;
  FILE* file = fdopen(fd, "w");
  if (!file) close(fd);
  return file;
}

void Export_Joint_Data(void) {
  Store_Page_State(&Joint_Data);
  char path[EXCHANGE_PATH_SIZE];
  FILE* file = nullptr;
  if (!Make_Exchange_File_Path(path)) {
    PrintMessage("Die Daten können nicht exportiert werden!"_cp);
  } else if (!(file = Open_Exchange_File(path, true))) {
    PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp);
  } else {
    bool written = Write_Joint_Data(file, &Joint_Data) == 0 && Write_Active_NAD_Name(file) == 0;
    if (std::fflush(file) != 0 || std::ferror(file)) written = false;
    if (std::fclose(file) != 0) written = false;
    if (written) {
      PrintMessage("Die Daten wurden erfolgreich exportiert.");
    } else {
      unlink(path);  // a half-written file must not be imported elsewhere
      PrintMessage("Die Daten können nicht exportiert werden!"_cp);
    }
  }
  Load_Page_State(&Joint_Data);
}

void Import_Joint_Data(void) {
  Store_Page_State(&Joint_Data);
  char path[EXCHANGE_PATH_SIZE];
  FILE* file = nullptr;
  int error = 0;
  if (!Make_Exchange_File_Path(path)) {
    PrintMessage("Die Daten können nicht importiert werden!"_cp);
  } else if (!(file = Open_Exchange_File(path, false, &error)) && error < 0) {
    char text[EXCHANGE_PATH_SIZE + 160];
    std::snprintf(text, sizeof text, "Die Datei %s %s.\nDie Daten können nicht importiert werden!"_cp, path,
                  Host_Read_Error_Text(error));
    PrintMessage(text);
  } else if (!file) {
    PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp);
  } else {
    Import_File_Flag = 1;
    if (Read_Joint_Data(file, &Imported_Joint) == 1) {
      // The engineer's joint stays: a damaged or too new exchange file
      // must not replace it with defaults.
      Init_Message();
      Set_Message_Title("Lesefehler");
      Fill_Message("Die Daten können nicht gelesen werden!"_cp);
      Fill_Message("Die Eingabedaten bleiben unverändert."_cp);
      Draw_Message();
    } else {
      Copy_Joint_Record(&Imported_Joint, &Joint_Data);
      Forget_Profile_Input_Blocks();  // the page shows the joint imported as it is
      Activate_File_Annex(file);
      Load_Page_State(&Joint_Data);
      Normalize_Page_Input(&Joint_Data);
      Store_Page_State(&Joint_Data);
      PrintMessage("Die Daten wurden erfolgreich importiert.");
    }
    Free_Joint_Data(&Imported_Joint);
    std::fclose(file);
  }
  Load_Page_State(&Joint_Data);
}
