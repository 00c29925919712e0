// Damaged export and parameter files: truncated and garbled copies of a
// well-formed block are fed to every reader.  Under the sanitizers a read
// past a buffer, a leak or an unbounded allocation fails the run; the
// readers must answer with their error results and stop.
//
// The mutations come from a fixed seed, so every run sees the same files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "jovlib/jovexport.h"
#include "testutil.h"

namespace {

// A small deterministic generator (xorshift), independent of the library.
struct Random {
  uint64_t state;
  explicit Random(uint64_t seed) : state(seed) {}
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return uint32_t(state >> 16);
  }
  size_t Below(size_t n) { return n ? Next() % n : 0; }
};

// A block with a header object, objects with and without payloads and
// comments, and result records.
std::string Sample_Block(void) {
  MemFile out;
  FILE* f = out.get();
  Write_Export_Section_Marker(f, EXPORT_SECTION_HEADER);
  Write_JOVExportObject_Header(f, nullptr);
  Write_Export_Section_Marker(f, EXPORT_SECTION_OBJECTS);

  JOVExportObject* member = Create_JOVExportObject(3, 2, 17, "Stab 1", EXPORT_PAYLOAD_PARAM,
                                                   nullptr);
  const double d[16] = {0, 100, 200, 300, 0, 1, 0, -1, 0, 0, 0, 0, 1, 0.5, 0, 1000};
  const int ints[3] = {1, 2, 3};
  const char* texts[2] = {"HEB 200", "S355"};
  Set_JOVParamList_Mapped(&member->parameters, ints, nullptr, 3, nullptr, d, nullptr, 16, nullptr,
                          texts, nullptr, 2, nullptr);
  JOVExportMemberData data = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8}, "Gurt"};
  Set_Export_Member_Data(member, &data);
  JOVParamHeader* h = &member->header;
  Set_JOVParamHeader_Comment(Create_Text_Blob("Kopf\nkommentar", 14), h);
  Set_JOVExportObject_Comment(member, "Objekt\nkommentar");
  Write_JOVExportObject(f, member);
  Free_JOVExportObject(member);

  JOVExportObject* frame = Create_JOVExportObject(4, 3, 18, "Rahmen", EXPORT_PAYLOAD_NONE, nullptr);
  Set_JOVParamList_Mapped(&frame->parameters, nullptr, nullptr, 0, nullptr, d, nullptr, 12,
                          nullptr, nullptr, nullptr, 0, nullptr);
  Write_JOVExportObject(f, frame);
  Free_JOVExportObject(frame);
  std::fputs("\n0x3 9 \xAE" "fremd\xAF 1 0\n7\n0 0 0\nirgendwas 1 2\n\n#DXP_OBJECT_EOD\n", f);
  Write_End_Of_JOVExportBlock(f, 1);

  Write_Export_Section_Marker(f, EXPORT_SECTION_PARAM);
  JOVExportKeyRecord record;
  Init_JOVExportKeyRecord(&record);
  record.key = {{1, 2, 3, 4, 5, 6, 0}};
  Resize_JOVExportKeyRecord(&record, 1, 13, 1);
  Write_JOVExportKeyRecord(f, &record);
  record.key.values[6] = 1;
  Write_JOVExportKeyRecord(f, &record);
  Free_JOVExportKeyRecord_List(&record);
  return out.Text();
}

struct Outcome {
  int objects = 0;    // objects read from the objects section
  int header = 0;     // 1 when the header object was read
  int records = 0;    // result records read
};

// Runs every reader over the bytes; whatever is read is written again, so
// that the writers see damaged records too.
Outcome Read_All(const std::string& bytes) {
  Outcome outcome;
  FileWith file(bytes);
  FILE* f = file.get();
  MemFile sink;
  if (Seek_Export_Section(f, EXPORT_SECTION_HEADER, 1)) {
    JOVExportObject* header = Read_JOVExportObject_Header(f);
    outcome.header = header != nullptr;
    Write_JOVExportObject(sink.get(), header);
    Free_JOVExportObject(header);
  }
  if (Seek_Export_Section(f, EXPORT_SECTION_OBJECTS, 1)) {
    for (int guard = 0; guard < 50; ++guard) {
      JOVExportObject* o = Read_JOVExportObject(f);
      if (!o) break;
      const bool end = o->header.type == EXPORT_TYPE_END;
      JOVExportMemberData data;
      Get_Export_Member_Data(o, &data);
      Write_JOVExportObject(sink.get(), o);
      Free_JOVExportObject(o);
      if (end) break;
      ++outcome.objects;
    }
  }
  std::rewind(f);
  JOVExportKeyRecord record;
  Init_JOVExportKeyRecord(&record);
  for (int guard = 0; guard < 50 && Read_JOVExportKeyRecord(f, nullptr, &record); ++guard) {
    ++outcome.records;
    Write_JOVExportKeyRecord(sink.get(), &record);
  }
  Free_JOVExportKeyRecord_List(&record);

  // the same bytes as one bare header and list
  std::rewind(f);
  JOVParamHeader h{};
  Read_JOVParamHeader(f, &h);
  Free_JOVParamHeader_Parts(&h);
  JOVParamList list{};
  Read_JOVParamList(f, 0, 0, 0, &list, JOVPARAM_SIZE_FROM_FILE);
  Write_JOVParamList(sink.get(), &list);
  Free_JOVParamList(&list);
  return outcome;
}

// Replacements that hit the readers' limits and separators.
const char* const garbage[] = {"\xAE", "\xAF", "|", "#", "\n", "-1", "0x", "99999999999",
                               "100001", "TXB", "TXB999999999", "#DXP_OBJECT_EOD\n", "<DXP\n",
                               "268435457", " ", "\r\n", "nan", "1e400"};

}  // namespace

TEST(DamagedExportFiles, TheWellFormedBlockReadsCompletely) {
  const Outcome full = Read_All(Sample_Block());
  EXPECT_EQ(full.header, 1);
  EXPECT_EQ(full.objects, 3);
  EXPECT_EQ(full.records, 2);
}

TEST(DamagedExportFiles, TruncatedCopiesNeverReadMoreThanTheWhole) {
  const std::string block = Sample_Block();
  const Outcome full = Read_All(block);
  for (size_t length = 0; length < block.size(); ++length) {
    const Outcome cut = Read_All(block.substr(0, length));
    EXPECT_LE(cut.objects, full.objects) << length;
    EXPECT_LE(cut.records, full.records) << length;
  }
  // cut inside the last record's values: that record is not read
  EXPECT_EQ(Read_All(block.substr(0, block.size() - 5)).records, 1);
  EXPECT_EQ(Read_All("").objects, 0);
}

TEST(DamagedExportFiles, GarbledCopiesAreReadWithoutHarm) {
  const std::string block = Sample_Block();
  Random random(0x5eed1234u);
  const size_t kinds = sizeof garbage / sizeof garbage[0];
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = block;
    const int edits = 1 + int(random.Below(4));
    for (int e = 0; e < edits; ++e) {
      const size_t at = random.Below(bytes.size());
      switch (random.Below(4)) {
        case 0:  // one byte changed to anything
          bytes[at] = char(random.Next() & 0xFF);
          break;
        case 1:  // a run deleted
          bytes.erase(at, 1 + random.Below(20));
          break;
        case 2:  // a piece of the file's own syntax put in
          bytes.insert(at, garbage[random.Below(kinds)]);
          break;
        default:  // a piece of the file repeated elsewhere
          bytes.insert(at, block.substr(random.Below(block.size()), random.Below(40)));
          break;
      }
    }
    Read_All(bytes);
    if (HasFailure()) {
      ADD_FAILURE() << "round " << round;
      break;
    }
  }
}

TEST(DamagedExportFiles, LyingCountsAndOversizedNumbersAreRefused) {
  const struct {
    const char* text;
    int objects;
  } cases[] = {
      // a list that announces more values than a list may hold
      {"\n#DXP_OBJECTS\n\n0x3 1 \xAEs\xAF 1 0\n0\n0 2000000000 0\n 1.0\n", 0},
      // a payload list with a negative count
      {"\n#DXP_OBJECTS\n\n0x3 1 \xAEs\xAF 1 0\n1\n0 0 0\n1\n-5 0 0\n\n#DXP_OBJECT_EOD\n", 1},
      // a payload-type word that does not fit 32 bits
      {"\n#DXP_OBJECTS\n\n0x3 1 \xAEs\xAF 1 0\n4294967297\n0 0 0\n", 0},
      // a name without its end swallows the file: the object is refused
      {"\n#DXP_OBJECTS\n\n0x3 1 \xAEs 1 0\n0\n0 0 0\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Read_All(c.text).objects, c.objects) << c.text;

  // the payload that could not be read leaves the object without one
  FileWith f("0x3 1 \xAEs\xAF 1 0\n1\n0 0 0\n1\n-5 0 0\n\n#DXP_OBJECT_EOD\nnext");
  JOVExportObject* o = Read_JOVExportObject(f.get());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->payload, nullptr);
  Free_JOVExportObject(o);
  EXPECT_EQ(f.Rest(), "next");
}
