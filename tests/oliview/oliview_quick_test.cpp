// The host's viewer and printer of print lists and the oliview tool: the
// PDF beside the print list, put in place whole and handed to the desktop's
// opener or the print command found on PATH (started without a shell), or
// its path said when there is none; a wait for them that an end asked
// cuts short; what could not be read or written named with the reason; the
// tool's outputs and exit statuses.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostproc.h"
#include "oliview/oliview_testutil.h"

namespace {

std::vector<std::string>& Messages() {
  static std::vector<std::string> lines;
  return lines;
}

void Message_Sink(const char* text) { Messages().push_back(text); }

class QuickView : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages().clear();
    Set_Host_Message_Sink(Message_Sink);
    Write_File_Bytes(dir.File("Bauteil_01.OLI"),
                "#CONTENTS\n POS. 1: A\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    mkdir(dir.File("bin").c_str(), 0700);
  }
  void TearDown() override { Set_Host_Message_Sink(nullptr); }
  // A stand-in for a system program: it notes its arguments in NAME.args.
  void Fake(const char* name) {
    const std::string path = dir.File("bin/") + name;
    Write_File_Bytes(path, "#!/bin/sh\necho \"$@\" > \"$0.args\"\n");
    chmod(path.c_str(), 0700);
  }
  TempDir dir;
};

}  // namespace

TEST_F(QuickView, TheOpenerGetsThePdfBesideThePrintList) {
  Fake("xdg-open");
  ScopedEnv path("PATH", dir.File("bin").c_str());
  EXPECT_EQ(Quick_OLI_View(dir.File("Bauteil").c_str(), dir.File("Bauteil_01.OLI").c_str()), 1);
  const std::string pdf = dir.File("Bauteil_01.pdf");
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("bin/xdg-open.args")), pdf + "\n");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(QuickView, ThePrinterGetsThePdf) {
  Fake("lp");
  ScopedEnv path("PATH", ("relative:" + dir.File("bin")).c_str());  // a relative folder is skipped
  EXPECT_EQ(Quick_OLI_Print(nullptr, dir.File("Bauteil_01.OLI").c_str()), 1);
  EXPECT_EQ(Read_File_Bytes(dir.File("bin/lp.args")), dir.File("Bauteil_01.pdf") + "\n");
}

// A relative base that begins with "-" made the PDF's path an option of
// the opener and the print command; "./" in front keeps it a path.
TEST_F(QuickView, APathThatBeginsWithAMinusIsHandedOverAsAPath) {
  Fake("xdg-open");
  Fake("lp");
  ScopedEnv path("PATH", dir.File("bin").c_str());
  Write_File_Bytes(dir.File("-x_01.OLI"), Read_File_Bytes(dir.File("Bauteil_01.OLI")));
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  EXPECT_EQ(Quick_OLI_View("-x", "-x_01.OLI"), 1);
  EXPECT_EQ(Quick_OLI_Print("-x", "-x_01.OLI"), 1);
  ASSERT_EQ(chdir(before), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("-x_01.pdf")).compare(0, 5, "%PDF-"), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("bin/xdg-open.args")), "./-x_01.pdf\n");
  EXPECT_EQ(Read_File_Bytes(dir.File("bin/lp.args")), "./-x_01.pdf\n");
  EXPECT_EQ(Host_Path_Argument("/abs/-x.pdf"), "/abs/-x.pdf");
  EXPECT_EQ(Host_Path_Argument("x-y.pdf"), "x-y.pdf");
  EXPECT_TRUE(Messages().empty());
}

// A window waiting for the opener or the print command ended on SIGTERM
// or SIGINT only once that program ended (13 to 18 seconds with a
// desktop's opener).  The wait ends on the signal now, nothing more is
// said, and the program is left to run.
TEST_F(QuickView, AnEndAskedWhileTheOpenerOrPrinterRunsEndsTheWait) {
  const struct {
    const char* program;
    int (*hand_over)(const char*, const char*);
    const char* signal;
  } cases[] = {{"xdg-open", Quick_OLI_View, "TERM"}, {"lp", Quick_OLI_Print, "INT"}};
  ScopedEnv path("PATH", dir.File("bin").c_str());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    // A stand-in that asks this program's end, then runs on.
    const std::string program = dir.File("bin/") + c.program;
    Write_File_Bytes(program, "#!/bin/sh\necho $$ > \"$0.pid\"\nkill -" + std::string(c.signal) +
                                  " $PPID\nexec /bin/sleep 60\n");
    chmod(program.c_str(), 0700);
    Host_Catch_End_Signals(true);
    EXPECT_EQ(c.hand_over(nullptr, dir.File("Bauteil_01.OLI").c_str()), 1);
    const bool asked = Host_End_Requested();
    Host_Catch_End_Signals(false);
    Host_Reset_Events();
    EXPECT_TRUE(asked);
    const pid_t running = std::atoi(Read_File_Bytes(program + ".pid").c_str());
    ASSERT_GT(running, 0);
    EXPECT_EQ(waitpid(running, nullptr, WNOHANG), 0);  // the wait ended before the program did
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(QuickView, WithoutTheProgramThePdfsPathIsSaid) {
  ScopedEnv path("PATH", dir.File("bin").c_str());
  EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("Bauteil_01.OLI").c_str()), 1);
  EXPECT_EQ(Quick_OLI_Print(nullptr, dir.File("Bauteil_01.OLI").c_str()), 1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], "Die Druckliste liegt als PDF vor: " + dir.File("Bauteil_01.pdf"));
  EXPECT_EQ(Messages()[1], "Kein Druckbefehl gefunden; die Druckliste liegt als PDF vor: " +
                               dir.File("Bauteil_01.pdf"));
}

// A print list that could not be read was said without the reason; a pipe
// under its name held the window at the open.  The message names the file
// and why, and nothing is opened.
TEST_F(QuickView, APrintListThatCannotBeReadIsSaidWithTheReasonAndNothingIsOpened) {
  Fake("xdg-open");
  ScopedEnv path("PATH", dir.File("bin").c_str());
  Make_Named_Pipe(dir.File("Pipe_01.OLI"));
  ASSERT_TRUE(Ends_In_Child([&] { return Quick_OLI_View(nullptr, dir.File("Pipe_01.OLI").c_str()); }));
  EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("Fehlt_01.OLI").c_str()), 0);
  EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("Pipe_01.OLI").c_str()), 0);
  EXPECT_EQ(Quick_OLI_View(nullptr, nullptr), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Die Druckliste " + dir.File("Fehlt_01.OLI") + " ist nicht vorhanden.",
                            "Die Druckliste " + dir.File("Pipe_01.OLI") + " ist eine benannte Pipe (FIFO) und "
                                                                          "keine Datei.",
                        }));
  EXPECT_EQ(access(dir.File("bin/xdg-open.args").c_str(), F_OK), -1);
}

// The PDF was written by the drawing library at its name: a symbolic link
// there was written through, into whatever it pointed to.  It is put in
// place whole now, the link replaced and its target as it was.
TEST_F(QuickView, ALinkAtThePdfsNameIsReplacedNotWrittenThrough) {
  Fake("xdg-open");
  ScopedEnv path("PATH", dir.File("bin").c_str());
  const std::string pdf = dir.File("Bauteil_01.pdf"), target = dir.File("fremd.txt");
  Write_File_Bytes(target, "fremde Datei\n");
  ASSERT_EQ(symlink(target.c_str(), pdf.c_str()), 0);
  EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("Bauteil_01.OLI").c_str()), 1);
  EXPECT_EQ(Kind_At(pdf), std::filesystem::file_type::regular);
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  EXPECT_EQ(Read_File_Bytes(target), "fremde Datei\n");
}

// A PDF that could not be written whole was said without the reason, and
// what was written of it stayed.  The message names the file and why, an
// older PDF stays as it was, and nothing is opened.
TEST_F(QuickView, APdfThatCannotBeWrittenIsSaidWithTheReasonAndTheOldOneStays) {
  Fake("xdg-open");
  ScopedEnv path("PATH", dir.File("bin").c_str());
  const std::string pdf = dir.File("Bauteil_01.pdf");
  Write_File_Bytes(pdf, "%PDF von gestern");
  int viewed = -1;
  {
    FileSizeLimit full(1000);  // the PDF has several kB
    viewed = Quick_OLI_View(nullptr, dir.File("Bauteil_01.OLI").c_str());
  }
  EXPECT_EQ(viewed, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Das PDF " + pdf + " kann nicht geschrieben werden (die Datei "
                                                 "wird zu groß)."_cp});
  EXPECT_EQ(Read_File_Bytes(pdf), "%PDF von gestern");
  EXPECT_EQ(access(dir.File("bin/xdg-open.args").c_str(), F_OK), -1);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Bauteil_01.OLI", "Bauteil_01.pdf", "bin"}));
}

namespace {

std::vector<std::string>& Viewer_Warnings() {
  static std::vector<std::string> lines;
  return lines;
}

void Viewer_Warning_Sink(const char* text) { Viewer_Warnings().push_back(text); }

}  // namespace

// A pipe at the PDF's name was warned of as "Unknown error 65537": the
// host's own number for what stands there, handed to strerror, which
// knows it not.  The preview's message and the viewer's warning name what
// stands there, a pipe or a socket, and nothing is opened.
TEST_F(QuickView, APipeOrASocketAtThePdfsNameIsSaidAsWhatItIs) {
  Fake("xdg-open");
  ScopedEnv path("PATH", dir.File("bin").c_str());
  const std::string pdf = dir.File("Bauteil_01.pdf");
  const struct {
    void (*make)(const std::string& path);
    std::string why;
  } cases[] = {
      {Make_Named_Pipe, "unter dem Namen steht keine Datei, sondern eine benannte Pipe (FIFO)"},
      {Make_Socket, "unter dem Namen steht keine Datei, sondern ein Socket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove(pdf);
    c.make(pdf);
    Messages().clear();
    Viewer_Warnings().clear();
    OLIView_Set_Warning_Sink(Viewer_Warning_Sink);
    EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("Bauteil_01.OLI").c_str()), 0);
    OLIView_Set_Warning_Sink(nullptr);
    const std::string said = "Das PDF " + pdf + " kann nicht geschrieben werden (" + c.why + ").";
    EXPECT_EQ(Messages(), std::vector<std::string>{said});
    EXPECT_EQ(Viewer_Warnings(), std::vector<std::string>{"oliview: " + dir.File("Bauteil_01.OLI") + ": " + said});
    EXPECT_NE(Kind_At(pdf), std::filesystem::file_type::regular);
    EXPECT_EQ(access(dir.File("bin/xdg-open.args").c_str(), F_OK), -1);
  }
}

TEST_F(QuickView, ThePdfNameReplacesOnlyTheFilesExtension) {
  ScopedEnv path("PATH", dir.File("bin").c_str());
  mkdir(dir.File("a.b").c_str(), 0700);
  Write_File_Bytes(dir.File("a.b/Liste"), Read_File_Bytes(dir.File("Bauteil_01.OLI")));
  Write_File_Bytes(dir.File("Bauteil.TMP"), Read_File_Bytes(dir.File("Bauteil_01.OLI")));
  EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("a.b/Liste").c_str()), 1);
  EXPECT_EQ(Quick_OLI_View(nullptr, dir.File("Bauteil.TMP").c_str()), 1);
  EXPECT_EQ(access(dir.File("a.b/Liste.pdf").c_str(), F_OK), 0);
  EXPECT_EQ(access(dir.File("Bauteil.pdf").c_str(), F_OK), 0);
}

namespace {

// Runs the program folder's oliview; its exit status, output in out.
int Oliview(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv = {const_cast<char*>("oliview")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return Host_Run_Program(HP_EXEC_DIR "/oliview", argv.data(), out.c_str());
}

}  // namespace

TEST_F(QuickView, TheToolWritesPdfPngOrText) {
  const std::string list = dir.File("Bauteil_01.OLI"), out = dir.File("out.txt");
  EXPECT_EQ(Oliview({list, "--text"}, out), 0);
  EXPECT_NE(Read_File_Bytes(out).find("POS. 1: A"), std::string::npos);
  EXPECT_NE(Read_File_Bytes(out).find("\nText\n"), std::string::npos);
  EXPECT_EQ(Oliview({list, "-o", dir.File("x.pdf")}, out), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("x.pdf")).compare(0, 5, "%PDF-"), 0);
  EXPECT_EQ(Oliview({list}, out), 0);  // beside the print list
  EXPECT_EQ(access(dir.File("Bauteil_01.pdf").c_str(), F_OK), 0);
  EXPECT_EQ(Oliview({list, "--png", dir.File("png"), "--dpi", "30"}, out), 0);
  Png page(dir.File("png/page-001.png"));
  ASSERT_TRUE(page.ok());
  EXPECT_EQ(page.width(), 248);  // 21 cm at 30 dpi: 21 / 2.54 x 30 = 248.03
  EXPECT_EQ(Oliview({"--rules"}, out), 0);
  EXPECT_NE(Read_File_Bytes(out).find("Graphic records"), std::string::npos);
  EXPECT_EQ(Oliview({}, out), 2);
  EXPECT_EQ(Oliview({list, "--text", "-o", "x.pdf"}, out), 2);
  EXPECT_EQ(Oliview({list, "--bunt"}, out), 2);
  EXPECT_EQ(Oliview({dir.File("fehlt.OLI"), "--text"}, out), 1);
  EXPECT_NE(Read_File_Bytes(out).find("cannot read the file"), std::string::npos);
}

// The drawing libraries are loaded when the tool first draws.  When cairo
// cannot be loaded, what needs no drawing still works, and drawing ends the
// tool as the dynamic loader ends a program whose library is missing: its
// message and status 127, and no PDF.
TEST_F(QuickView, WithoutItsDrawingLibraryTheToolEndsAsTheLoaderWould) {
  const std::string list = dir.File("Bauteil_01.OLI"), out = dir.File("out.txt");
  mkdir(dir.File("lib").c_str(), 0700);
  Write_File_Bytes(dir.File("lib/libcairo.so.2"), "no library");  // found first, loads not
  ScopedEnv libraries("LD_LIBRARY_PATH", dir.File("lib").c_str());
  EXPECT_EQ(Oliview({"--rules"}, out), 0);
  EXPECT_EQ(Oliview({list, "-o", dir.File("x.pdf")}, out), 127);
  const std::string said = Read_File_Bytes(out);
  EXPECT_EQ(said.rfind("oliview: error while loading shared libraries: ", 0), 0u) << said;
  EXPECT_NE(said.find("libcairo.so.2"), std::string::npos) << said;
  EXPECT_NE(access(dir.File("x.pdf").c_str(), F_OK), 0);
}
