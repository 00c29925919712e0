// Export objects and blocks: the object file form with payloads and
// comments, whole blocks read back, section markers, result keys and records.
#include <gtest/gtest.h>

#include <string>

#include "host/hostsvc.h"
#include "jovlib/jovexport.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace jovexport_test {

namespace {

// Owns one export object and frees it when the test scope ends, on every exit path including an
// ASSERT return; a test that frees the object early sets o to nullptr first.
struct Object {
  JOVExportObject* o;
  explicit Object(JOVExportObject* object) : o(object) {}
  ~Object() { Free_JOVExportObject(o); }
};

// Writes the object into a memory file and returns the text. A failed write is reported but the
// partial text is still returned, so the comparison that follows fails as well.
std::string Written(const JOVExportObject* object) {
  MemFile out;
  EXPECT_EQ(Write_JOVExportObject(out.get(), object), 1);
  return out.Text();
}

// Casts without checking the payload type, so use it only on objects whose payload is a param
// payload.
JOVExportParamPayload* Payload(JOVExportObject* object) {
  return static_cast<JOVExportParamPayload*>(object->payload);
}

// Type 3, number 2, id 17, "Stab": doubles {1.5, -2}; a payload with flag 1
// and the list ints {4}, texts {"Profil"}.
JOVExportObject* Make_Member(void) {
  // EXPORT_PAYLOAD_PARAM gives the object a param payload, which Payload() may then cast.
  JOVExportObject* o = Create_JOVExportObject(3, 2, 17, "Stab", EXPORT_PAYLOAD_PARAM, nullptr);
  const double doubles[] = {1.5, -2};
  // The object's own list gets 0 ints, 2 doubles and 0 texts, which is the "0 2 0" counts line of
  // member_list.
  Set_JOVParamList_Mapped(&o->parameters, nullptr, nullptr, 0, nullptr, doubles, nullptr, 2,
                          nullptr, nullptr, nullptr, 0, nullptr);
  JOVExportParamPayload* p = Payload(o);
  p->flags = 1;
  const int ints[] = {4};
  const char* texts[] = {"Profil"};
  // The payload list gets 1 int, 0 doubles and 1 text, which member_payload writes as "1 0 1".
  Set_JOVParamList_Mapped(&p->parameters, ints, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr,
                          texts, nullptr, 1, nullptr);
  return o;
}

// The type is written in hex, followed by number 2, the marked name, id 17 and a 0.
const std::string member_head = "\n0x3 2 \xAEStab\xAF 17 0\n";
const std::string member_list = "0 2 0\n 1.500000e+00 -2.000000e+00\n";
// The payload's flag line, its list, a blank line, then the end line that closes a param payload.
const std::string member_payload = "1\n1 0 1\n 4\n\xAEProfil\xAF\n\n#DXP_OBJECT_EOD\n";

}  // namespace

TEST(ExportObjects, MemberWithPayloadWrittenAndReadBackEqual) {
  Object member(Make_Member());
  const std::string text = Written(member.o);
  // The "1" between head and list is the payload type. Other payload types write 5 or 0 in the
  // same place.
  EXPECT_EQ(text, member_head + "1\n" + member_list + member_payload);

  // The appended "rest" shows that the reader stops right after the end line and consumes nothing
  // more.
  FileWith f(text + "rest");
  Object back(Read_JOVExportObject(f.get()));
  ASSERT_NE(back.o, nullptr);
  // Writing the copy again compares every field of the read object with the original in one step.
  EXPECT_EQ(Written(back.o), text);
  EXPECT_EQ(Payload(back.o)->flags, 1);
  EXPECT_EQ(f.Rest(), "rest");
}

TEST(ExportObjects, ObjectCommentAddsItsBitToThePayloadWord) {
  Object member(Make_Member());
  // 268435457 is the former payload word 1 plus the comment bit 268435456 (2 to the 28th). "TXB22"
  // carries the text's length: 9 + 1 + 12 = 22, with the line break written as one byte.
  ASSERT_EQ(Set_JOVExportObject_Comment(member.o, "Kommentar\nzweite Zeile"), 1);
  const std::string text = Written(member.o);
  EXPECT_EQ(text, member_head + "268435457\n" + member_list +
                      "TXB22\n\xAEKommentar\x01zweite Zeile\xAF\n#DXP_OBJECT_EOC\n" +
                      member_payload);

  FileWith f(text);
  Object back(Read_JOVExportObject(f.get()));
  ASSERT_NE(back.o, nullptr);
  EXPECT_STREQ(Get_JOVExportObject_Comment(back.o), "Kommentar\nzweite Zeile");
  EXPECT_EQ(Written(back.o), text);

  Set_JOVExportObject_Comment(member.o, "");  // an empty text leaves none
  EXPECT_EQ(Get_JOVExportObject_Comment(member.o), nullptr);
  // With no object, the call reports failure.
  EXPECT_EQ(Set_JOVExportObject_Comment(nullptr, "x"), 0);
}

TEST(ExportObjects, PayloadsOfOtherTypesArePassedOver) {
  // type 5: whatever it holds, up to its end line, is skipped
  const std::string unknown =
      "\n0x3 1 \xAE" "A\xAF 1 0\n5\n1 0 0\n 7\nfremde Daten 1 2 3\n#DXP_OBJECT_EOC\n\n"
      "#DXP_OBJECT_EOD\n";
  Object member(Make_Member());
  // A known object follows the unknown one, to show that reading resumes at the right place after
  // the skip.
  FileWith f(unknown + Written(member.o));
  Object first(Read_JOVExportObject(f.get()));
  ASSERT_NE(first.o, nullptr);
  // A skipped payload leaves both the payload and its operations null.
  EXPECT_EQ(first.o->payload, nullptr);
  EXPECT_EQ(first.o->payload_ops, nullptr);
  // The object's own list, "1 0 0" with the int 7, is still read.
  EXPECT_EQ(Get_JOVParam_Int(&first.o->parameters, 0), 7);
  Object second(Read_JOVExportObject(f.get()));
  ASSERT_NE(second.o, nullptr);
  EXPECT_EQ(Written(second.o), Written(member.o));

  // payload type 0: no end line
  Object plain(Create_JOVExportObject(4, 1, 2, "Rahmen", EXPORT_PAYLOAD_NONE, nullptr));
  // With no payload there are no payload lines and no end line after the list.
  EXPECT_EQ(Written(plain.o), "\n0x4 1 \xAERahmen\xAF 2 0\n0\n0 0 0\n");
}

TEST(ExportObjects, ValuesAreReachedByTypeAndMemberData) {
  Object member(Make_Member());
  // Type 3 matches the object, so index 1 of its own doubles gives -2.
  EXPECT_EQ(Get_JOVExportObject_Double(member.o, 3, 1), -2);
  EXPECT_EQ(Get_JOVExportObject_Double(member.o, 4, 1), 0);  // another type
  // The own list has no texts, and the payload's "Profil" is not what comes back here.
  EXPECT_STREQ(Get_JOVExportObject_String(member.o, 3, 0), "");
  Object plain(Create_JOVExportObject(3, 1, 2, "ohne", EXPORT_PAYLOAD_NONE, nullptr));
  const int ints[] = {5, 6, 7};
  Set_JOVParamList_Mapped(&plain.o->parameters, ints, nullptr, 3, nullptr, nullptr, nullptr, 0,
                          nullptr, nullptr, nullptr, 0, nullptr);
  // Without a payload this returns 0, although the object's own list holds 5, 6 and 7.
  EXPECT_EQ(Get_JOVExportObject_Int(plain.o, 3, 0), 0);  // without a payload
  // Reads index 2 of the own ints, but only while the header type is 3, as the next check shows.
  EXPECT_EQ(Get_JOVExportObject_Third_Int(plain.o), 7);
  plain.o->header.type = 2;
  EXPECT_EQ(Get_JOVExportObject_Third_Int(plain.o), 0);

  JOVExportMemberData data = {{1, 2, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5, 6, 7.25}, "HEB 200"};
  Payload(member.o)->flags = 0;
  // Flags start at 0 here, so the set bit 1 afterwards comes from setting the member data.
  ASSERT_EQ(Set_Export_Member_Data(member.o, &data), 1);
  EXPECT_EQ(Payload(member.o)->flags & 1, 1);
  JOVExportMemberData back;
  ASSERT_EQ(Get_Export_Member_Data(member.o, &back), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.ints[i], data.ints[i]);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back.doubles[i], data.doubles[i]);
  EXPECT_STREQ(back.text, "HEB 200");

  // Null data resets the values and clears flag bit 1, yet still counts as success.
  ASSERT_EQ(Set_Export_Member_Data(member.o, nullptr), 1);  // clears values and flag
  EXPECT_EQ(Payload(member.o)->flags & 1, 0);
  ASSERT_EQ(Get_Export_Member_Data(member.o, &back), 1);
  EXPECT_EQ(back.ints[0], 0);
  EXPECT_STREQ(back.text, "");
  // An object without a param payload can neither give nor take member data.
  EXPECT_EQ(Get_Export_Member_Data(plain.o, &back), 0);
  EXPECT_EQ(Set_Export_Member_Data(plain.o, &data), 0);
}

TEST(ExportBlocks, BlockWithSeveralPayloadTypesReadsBack) {
  MemFile out;
  FILE* f = out.get();
  Object member(Make_Member());
  Set_JOVExportObject_Comment(member.o, "mit Kommentar");
  Object plain(Create_JOVExportObject(4, 2, 9, "Rahmen", EXPORT_PAYLOAD_NONE, nullptr));
  Object empty_payload(Create_JOVExportObject(3, 3, 10, "leer", EXPORT_PAYLOAD_PARAM, nullptr));
  // Order of the block: header marker, header object, objects marker, the objects, then the end
  // object.
  ASSERT_EQ(Write_Export_Section_Marker(f, EXPORT_SECTION_HEADER), 1);
  ASSERT_EQ(Write_JOVExportObject_Header(f, nullptr), 1);
  ASSERT_EQ(Write_Export_Section_Marker(f, EXPORT_SECTION_OBJECTS), 1);
  for (const JOVExportObject* o : {member.o, plain.o, empty_payload.o})
    ASSERT_EQ(Write_JOVExportObject(f, o), 1);
  // The 4 becomes the end object's number, as the "0x1 4" in end_object shows.
  ASSERT_EQ(Write_End_Of_JOVExportBlock(f, 4), 1);
  const std::string text = out.Text();

  // then the texts of the host's current object: filer, basic, suffix and
  // program name, program string and version
  std::string expected_header =
      "\n#DXP_HEADER\n\n0x2 1 \xAEJOVExportObject_Header\xAF 0 0\n0\n3 0 6\n 1 170 0\n";
  for (const char* text : {CurOb_Filername(), CurOb_Basicname(), CurOb_Suffixname(),
                           CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()})
    expected_header += "\xAE" + std::string(text ? text : "") + "\xAF\n";
  EXPECT_STREQ(CurOb_Programname(), "hohlprofil");
  EXPECT_EQ(text.substr(0, expected_header.size()), expected_header);
  const std::string end_object = "\n0x1 4 \xAE" "End_Of_JOVExportBlock\xAF -1 0\n0\n0 0 0\n";
  ASSERT_GE(text.size(), end_object.size());
  EXPECT_EQ(text.substr(text.size() - end_object.size()), end_object);

  FileWith in(text);
  // The loop below reads every object up to the end object, whose type is EXPORT_TYPE_END.
  ASSERT_EQ(Seek_Export_Section(in.get(), EXPORT_SECTION_OBJECTS, 1), 1);
  std::string objects_read;
  int count = 0;
  for (;;) {
    Object o(Read_JOVExportObject(in.get()));
    ASSERT_NE(o.o, nullptr);
    if (o.o->header.type == EXPORT_TYPE_END) {
      EXPECT_EQ(o.o->header.number, 4);
      break;
    }
    objects_read += Written(o.o);
    ++count;
  }
  EXPECT_EQ(count, 3);
  EXPECT_EQ(objects_read, Written(member.o) + Written(plain.o) + Written(empty_payload.o));

  // The header marker lies before the current position and is still found.
  ASSERT_EQ(Seek_Export_Section(in.get(), EXPORT_SECTION_HEADER, 1), 1);
  Object header(Read_JOVExportObject_Header(in.get()));
  ASSERT_NE(header.o, nullptr);
  EXPECT_EQ(Get_JOVParam_Int(&header.o->parameters, 1), 170);
  EXPECT_EQ(header.o->parameters.text_count, 6);
  // an object of another type is no header
  ASSERT_EQ(Seek_Export_Section(in.get(), EXPORT_SECTION_OBJECTS, 1), 1);
  // Right after the objects marker the next object has type 3, so reading a header there fails and
  // returns null.
  EXPECT_EQ(Read_JOVExportObject_Header(in.get()), nullptr);
  // No parameter section was written, so the seek reports 0.
  EXPECT_EQ(Seek_Export_Section(in.get(), EXPORT_SECTION_PARAM, 1), 0);
}

TEST(ExportBlocks, SectionMarkers) {
  const struct {
    int section;
    const char* name;
  } cases[] = {{0, "#DXP_??????"},       {1, "#DXP_HEADER"}, {2, "#DXP_EINWNCHW"},
               {3, "#DXP_OBJECTS"},      {4, "#DXP_PARAM"},  {5, "#DXP_??????"},
               {-1, "#DXP_??????"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(Get_Export_Section_Name(c.section), c.name);
    MemFile out;
    ASSERT_EQ(Write_Export_Section_Marker(out.get(), c.section), 1);
    // Each marker is written as its name between two line breaks.
    EXPECT_EQ(out.Text(), std::string("\n") + c.name + "\n");
  }
  EXPECT_EQ(Write_Export_Section_Marker(nullptr, 1), 0);
}

TEST(ExportBlocks, FindingObjectsByIdAndType) {
  // Both objects have id 9 and differ only in type, so a lookup must match both values.
  Object a(Create_JOVExportObject(3, 1, 9, "a", 0, nullptr));
  Object b(Create_JOVExportObject(4, 2, 9, "b", 0, nullptr));
  JOVExportBlock block{};
  Init_PtrArr(&block.objects, 0);
  Set_PtrArr_Item(&block.objects, 0, a.o);
  Set_PtrArr_Item(&block.objects, 1, b.o);

  // The key is ordered as id, then type.
  const int key_b[2] = {9, 4};
  EXPECT_EQ(Find_JOVExportParam_Obj(key_b, &block), b.o);
  EXPECT_EQ(Find_JOVExportObject(3, 9, &block), a.o);
  EXPECT_EQ(Match_JOVExportObject_Key(a.o, key_b), 0);

  // The object is freed and cleared both in its wrapper and in its array slot, so the lookup below
  // meets an empty slot.
  Free_JOVExportObject(a.o);
  a.o = nullptr;
  Set_PtrArr_Item(&block.objects, 0, nullptr);
  const int key_a[2] = {9, 3};
  // A failed key lookup prints a message to stdout, which is captured here to check it.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Find_JOVExportParam_Obj(key_a, &block), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Find_JOVExportParam_Obj: (type=3, ID=9) nicht gefunden\n");
  EXPECT_EQ(Find_JOVExportObject(3, 9, nullptr), nullptr);
  EXPECT_EQ(Find_JOVExportParam_Obj(nullptr, &block), nullptr);
  Free_PtrArr_Items(&block.objects);
}

TEST(ExportKeys, KeyLinesReadUpToSevenIntegers) {
  const struct {
    const char* line;
    int result;
    int key[7];
    const char* rest;
  } cases[] = {
      {"1|2|3\nx", 1, {1, 2, 3, -1, -1, -1, -1}, "x"},
      {"1|2|3|4|5|6|7|8|9\nx", 1, {1, 2, 3, 4, 5, 6, 7}, "x"},
      {"1|2|3|4|5|6|7\nx", 1, {1, 2, 3, 4, 5, 6, 7}, "x"},
      {"-1|0|2\r\nx", 1, {-1, 0, 2, -1, -1, -1, -1}, "x"},
      {"1|2 3\nx", 0, {1, 2, -1, -1, -1, -1, -1}, "3\nx"},
      {"1|a\n", 0, {1, -1, -1, -1, -1, -1, -1}, "a\n"},
      {"1|2", 0, {1, -1, -1, -1, -1, -1, -1}, ""},
      {"99999999999|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, "1\n"},
  };
  for (const auto& c : cases) {
    FileWith f(c.line);
    JOVExportResultKey key;
    EXPECT_EQ(Read_Export_Key_Line(f.get(), &key), c.result) << c.line;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key.values[i], c.key[i]) << c.line << " " << i;
    EXPECT_EQ(f.Rest(), c.rest) << c.line;
  }
  const JOVExportResultKey key = {{1, 2, 3, 4, 5, 6, 7}};
  MemFile out;
  ASSERT_EQ(Write_Export_Key_Line(out.get(), &key), 1);
  EXPECT_EQ(out.Text(), "1|2|3|4|5|6|7\n");
  EXPECT_EQ(Get_Export_Key_Value(&key, 6), 7);
  // Index 7 lies outside the seven values and gives 0, as a null key does.
  EXPECT_EQ(Get_Export_Key_Value(&key, 7), 0);
  EXPECT_EQ(Get_Export_Key_Value(nullptr, 0), 0);

  const JOVExportResultKey any = {{-1, -1, -1, -1, -1, -1, -1}};
  const JOVExportResultKey third = {{-1, -1, 3, -1, -1, -1, -1}};
  const JOVExportResultKey other = {{-1, -1, 4, -1, -1, -1, -1}};
  // A null filter matches any key, and -1 in a filter matches any value in its place.
  EXPECT_EQ(Match_Export_Key(&key, nullptr), 1);
  EXPECT_EQ(Match_Export_Key(&key, &any), 1);
  EXPECT_EQ(Match_Export_Key(&key, &third), 1);
  EXPECT_EQ(Match_Export_Key(&key, &other), 0);
}

TEST(ExportKeys, KeyRecordsAreFoundByTheirFilter) {
  JOVExportKeyRecord first, second;
  Init_JOVExportKeyRecord(&first);
  Init_JOVExportKeyRecord(&second);
  first.key = {{1, 0, 0, 0, 0, 0, 0}};
  second.key = {{2, 0, 0, 0, 0, 0, 1}};
  // The arguments after the record are counts of ints, doubles and texts; they appear as the "1 0
  // 0" and "0 1 0" lines.
  Resize_JOVExportKeyRecord(&first, 1, 0, 0);
  Resize_JOVExportKeyRecord(&second, 0, 1, 0);
  first.parameters.ints[0] = 11;
  second.parameters.doubles[0] = 2.5;
  MemFile out;
  ASSERT_EQ(Write_JOVExportKeyRecord(out.get(), &first), 1);
  ASSERT_EQ(Write_JOVExportKeyRecord(out.get(), &second), 1);
  // Each record is written as a blank line, the "<DXP" marker line, the key line and then the
  // list.
  EXPECT_EQ(out.Text(), "\n<DXP\n1|0|0|0|0|0|0\n1 0 0\n 11\n\n<DXP\n2|0|0|0|0|0|1\n0 1 0\n"
                        " 2.500000e+00\n");

  FileWith in(out.Text());
  const JOVExportResultKey kind_1 = {{-1, -1, -1, -1, -1, -1, 1}};
  JOVExportKeyRecord found;
  Init_JOVExportKeyRecord(&found);
  // The filter needs 1 as the seventh value, so the first record (0 there) is passed over and the
  // second is returned.
  ASSERT_EQ(Read_JOVExportKeyRecord(in.get(), &kind_1, &found), 1);
  EXPECT_EQ(found.key.values[0], 2);
  EXPECT_EQ(Get_JOVParam_Double(&found.parameters, 0), 2.5);
  EXPECT_EQ(Read_JOVExportKeyRecord(in.get(), nullptr, &found), 0);  // no further marker
  std::rewind(in.get());
  // After a rewind, a null filter takes the first record.
  ASSERT_EQ(Read_JOVExportKeyRecord(in.get(), nullptr, &found), 1);
  EXPECT_EQ(Get_JOVParam_Int(&found.parameters, 0), 11);
  for (JOVExportKeyRecord* r : {&first, &second, &found}) Free_JOVExportKeyRecord_List(r);
}

TEST(ExportResults, ValuesAreNamedByTheTableOfTheRecordsKind) {
  JOVExportResultRecord* record = Create_JOVExportResultRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->key.values[6], -1);
  EXPECT_EQ(record->table, nullptr);
  ASSERT_EQ(Resize_JOVExportResultRecord(record, 1, 13, 0), 1);
  for (int i = 0; i < 13; ++i) record->parameters.doubles[i] = 100 + i;
  record->parameters.ints[0] = 77;
  // The seventh key value is the record's kind, and the kind chooses the table that names the
  // values.
  record->key.values[6] = 1;

  // ids 24 ("kmod", the last row) and 12 ("ur", the first row of kind 1)
  const int ids[] = {24, 12, 6};
  double values[3];
  // Each id maps through the kind 1 table to a double index: 24 to 12 (value 112) and 12 to 0
  // (value 100).
  ASSERT_EQ(Get_Export_Result_Values(record, ids, 3, values), 1);
  EXPECT_EQ(values[0], 112);
  EXPECT_EQ(values[1], 100);
  EXPECT_EQ(values[2], 0);  // "N" belongs to the other table
  // Null ids take the first values in order, so values[1] is doubles[1] = 101.
  ASSERT_EQ(Get_Export_Result_Values(record, nullptr, 2, values), 1);
  EXPECT_EQ(values[1], 101);
  EXPECT_EQ(Get_Export_Result_Kmod(record), 0);  // only kinds 2 and 3 carry it
  EXPECT_EQ(Get_Export_Result_First_Int(record), 0);
  record->key.values[6] = 3;
  // Under kind 3 the kmod value is doubles[12] = 112, and the first int 77 can be read.
  EXPECT_EQ(Get_Export_Result_Kmod(record), 112);
  EXPECT_EQ(Get_Export_Result_First_Int(record), 77);
  record->key.values[6] = 7;  // a kind without a table
  // With no table for the kind, the call fails and writes zeros, while reading a value directly by
  // index still works.
  EXPECT_EQ(Get_Export_Result_Values(record, ids, 3, values), 0);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(Get_Export_Result_Double(record, 2), 102);
  EXPECT_STREQ(Get_Export_Result_String(record, 0), "");
  EXPECT_EQ(Get_Export_Result_Values(nullptr, ids, 3, values), 0);
  Free_JOVExportResultRecord(record);

  const JOVExportValueTable* left = Get_Export_Value_Table(2);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->count, 13);
  // Kind 0 shares the table of kind 2, and kind 4 has none.
  EXPECT_EQ(Get_Export_Value_Table(0), left);
  EXPECT_EQ(Get_Export_Value_Table(4), nullptr);
  const JOVExportValueEntry* vy = Find_Export_Value_Entry(left, 7);
  ASSERT_NE(vy, nullptr);
  EXPECT_STREQ(vy->name, "V\xC1");
  EXPECT_STREQ(vy->unit, "kN");
  EXPECT_STREQ(Find_Export_Value_Entry(left, 11)->name, "M\xD3");
  EXPECT_STREQ(Find_Export_Value_Entry(left, 11)->unit, "kN/m");
  EXPECT_STREQ(Find_Export_Value_Entry(left, 3)->unit, "\x89");
  // Id 12 has no row in the kind 2 table, so its index is -1.
  EXPECT_EQ(Find_Export_Value_Index(left, 12), -1);
  EXPECT_EQ(Find_Export_Value_Index(nullptr, 0), -1);
  // Id 23 sits at index 11 of table 1, just before id 24 at index 12.
  EXPECT_EQ(Find_Export_Value_Index(Get_Export_Value_Table(1), 23), 11);
  EXPECT_STREQ(Find_Export_Value_Entry(Get_Export_Value_Table(1), 20)->name, "APt");
}

}  // namespace jovexport_test
