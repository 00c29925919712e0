// Export and import of the component's joint through the fixed exchange file
// in TEMP, which other programs of the user may share: it is opened only as
// itself, never through a symbolic link planted under its name.
#include "app/data_exchange.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/shell_files.h"
#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostfileerror.h"
#include "host/hostmsg.h"
#include "host/hostread.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "nad/nad_active.h"
#include "nad/nad_legacy.h"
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

// Why the exchange file was not read whole, completing "Die Datei PATH
// ...", into why: a read that failed (with the line it began in), the
// joint block refused, or an annex section the file ends in or lacks (the
// export writes one with every joint); empty when it was read whole.
static void Describe_Import_Refusal(FILE* file, int joint_read, int section, long last_line, char* why, int size) {
  why[0] = '\0';
  if (const int error = Host_Read_File_Error(file)) {
    const long line = error == EINTR ? 0 : Host_Read_File_Error_Line(file);
    if (line > 0)
      std::snprintf(why, size, "kann nicht gelesen werden (%s in Zeile %ld)", File_Error_Text(error), line);
    else
      std::snprintf(why, size, "%s", Host_Read_Failure_Text(error));  // the end cut it short: said so
  } else if (joint_read != 0) {
    Describe_Refused_Joint_Data(why, size);
  } else if (section == NAD_SECTION_CUT) {
    std::snprintf(why, size, "kann nicht gelesen werden (Datei endet in Zeile %ld im Abschnitt des "
                             "Anwendungsdokuments ACTIV_NADNAME)", last_line);
  } else if (section == NAD_SECTION_NONE) {
    std::snprintf(why, size, "kann nicht gelesen werden (Datei endet in Zeile %ld vor dem Abschnitt des "
                             "Anwendungsdokuments ACTIV_NADNAME)", last_line);
  }
}

// Reads the exchange file whole, the joint and the name of its annex,
// before anything changes: a failed read, a damaged or too new joint
// block, or a file that ends in or before its annex section leaves the
// engineer's joint and annex as they were, and the box says why.
static void Import_From(FILE* file, const char* path) {
  Import_File_Flag = 1;
  const int joint_read = Read_Joint_Data(file, &Imported_Joint);
  char annex[QUOTED_STRING_SIZE] = "";
  int section = NAD_SECTION_NAMED;
  long last_line = 0;
  if (joint_read == 0 && !Host_Read_File_Error(file)) {
    if (Read_ACTIV_NAD_EC2(file))  // the old embedded annex block
      Copy_String_Bounded(annex, Get_Legacy_NAD_EC2_Name(), sizeof annex);
    else
      section = Read_NAD_Section(file, annex, &last_line);
  }
  char why[400];
  Describe_Import_Refusal(file, joint_read, section, last_line, why, sizeof why);
  if (why[0]) {
    std::strncat(why, ".", sizeof why - std::strlen(why) - 1);
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!"_cp);
    Fill_Message("Die Datei");
    Fill_Message(path);
    Fill_Message(why);
    Fill_Message("Die Eingabedaten bleiben unverändert."_cp);
    Draw_Message();
    return;
  }
  Copy_Joint_Record(&Imported_Joint, &Joint_Data);
  Forget_Profile_Input_Blocks();  // the page shows the joint imported as it is
  Activate_Data_File_NAD_Name(annex);
  Load_Page_State(&Joint_Data);
  Normalize_Page_Input(&Joint_Data);
  Store_Page_State(&Joint_Data);
  PrintMessage("Die Daten wurden erfolgreich importiert.");
}

// Why the exchange file at path was not opened for reading (error as
// Open_Exchange_File gave it), completing "Die Datei PATH ...": what
// stands there, that it is not there, or the reason of the open that
// failed; a symbolic link at its name, which the open does not follow, is
// named as such.
static const char* Exchange_Refusal_Text(const char* path, int error) {
  struct stat status;
  if (error == ELOOP && Host_Look_At_Path(path, false, &status) == 0 && S_ISLNK(status.st_mode))
    return "ist eine symbolische Verknüpfung und wird nicht gelesen"_cp;
  return Host_Read_Error_Text(error);
}

void Import_Joint_Data(void) {
  Store_Page_State(&Joint_Data);
  char path[EXCHANGE_PATH_SIZE];
  FILE* file = nullptr;
  int error = 0;
  if (!Make_Exchange_File_Path(path)) {
    PrintMessage("Die Daten können nicht importiert werden!"_cp);
  } else if (!(file = Open_Exchange_File(path, false, &error))) {
    char text[EXCHANGE_PATH_SIZE + 200];
    std::snprintf(text, sizeof text, "Die Datei %s %s.\nDie Daten können nicht importiert werden!"_cp, path,
                  Exchange_Refusal_Text(path, error));
    PrintMessage(text);
  } else {
    Import_From(file, path);
    Free_Joint_Data(&Imported_Joint);
    std::fclose(file);
  }
  Load_Page_State(&Joint_Data);
}
