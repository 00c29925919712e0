// Typed parameter lists and named headers: the text form, reading back,
// resizing, mapped copies and the getters.
#include <gtest/gtest.h>

#include <string>

#include "jovlib/jovparam.h"
#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace jovparam_test {

namespace {

// A list owned by the test.
struct List {
  JOVParamList l{};
  ~List() { Free_JOVParamList(&l); }
};

struct Header {
  JOVParamHeader h{};
  ~Header() { Free_JOVParamHeader_Parts(&h); }
};

std::string Written(const JOVParamList& list) {
  MemFile out;
  EXPECT_EQ(Write_JOVParamList(out.get(), &list), 1);
  return out.Text();
}

std::string Written(const JOVParamHeader& header) {
  MemFile out;
  EXPECT_EQ(Write_JOVParamHeader(out.get(), &header), 1);
  return out.Text();
}

// ints {1, 5}, doubles {2.5}, texts {"abc"}.
void Fill_Example(JOVParamList* list) {
  const int ints[] = {1, 5};
  const double doubles[] = {2.5};
  const char* texts[] = {"abc"};
  ASSERT_EQ(Set_JOVParamList_Mapped(list, ints, nullptr, 2, nullptr, doubles, nullptr, 1,
                                    nullptr, texts, nullptr, 1, nullptr),
            1);
}

}  // namespace

TEST(ParameterHeaders, WrittenOnOneLineAndReadBack) {
  Header h;
  ASSERT_EQ(Set_JOVParamHeader(3, 7, 42, "Stab 1", &h.h), 1);
  EXPECT_EQ(Written(h.h), "0x3 7 \xAEStab 1\xAF 42 0\n");

  FileWith f(Written(h.h) + "next");
  Header back;
  ASSERT_EQ(Read_JOVParamHeader(f.get(), &back.h), 1);
  EXPECT_EQ(back.h.type, 3);
  EXPECT_EQ(back.h.number, 7);
  EXPECT_EQ(back.h.id, 42);
  EXPECT_STREQ(back.h.name, "Stab 1");
  EXPECT_EQ(back.h.comment, nullptr);
  EXPECT_EQ(f.Rest(), "next");
}

TEST(ParameterHeaders, TypeMayBeDecimalOrHexadecimal) {
  const struct {
    const char* line;
    int type;
  } cases[] = {
      {"0x1f 2 \xAEn\xAF 3 0\n", 31},
      {"31 2 \xAEn\xAF 3 0\n", 31},
      {"0xffffffff 2 \xAEn\xAF 3 0\n", -1},  // how a negative type is written
  };
  for (const auto& c : cases) {
    FileWith f(c.line);
    Header h;
    ASSERT_EQ(Read_JOVParamHeader(f.get(), &h.h), 1) << c.line;
    EXPECT_EQ(h.h.type, c.type) << c.line;
    EXPECT_EQ(h.h.number, 2);
    EXPECT_EQ(h.h.id, 3);
  }
  Header negative;
  Set_JOVParamHeader(-1, 0, 0, nullptr, &negative.h);
  EXPECT_EQ(Written(negative.h), "0xffffffff 0 \xAE\xAF 0 0\n");  // no name: empty
}

TEST(ParameterHeaders, CommentFollowsAndIsPassedUpToItsEndLine) {
  Header h;
  Set_JOVParamHeader(2, 1, 0, "K", &h.h);
  Set_JOVParamHeader_Comment(Create_Text_Blob("Zeile 1\nZeile 2", 15), &h.h);
  const std::string text = Written(h.h);
  EXPECT_EQ(text, "0x2 1 \xAEK\xAF 0 1\nTXB15\n\xAEZeile 1\x01Zeile 2\xAF\n#EOC\n");

  FileWith f(text + "after\n");
  Header back;
  ASSERT_EQ(Read_JOVParamHeader(f.get(), &back.h), 1);
  ASSERT_NE(back.h.comment, nullptr);
  EXPECT_STREQ(back.h.comment, "Zeile 1\nZeile 2");
  EXPECT_EQ(f.Rest(), "after\n");

  // the comment is replaced, the old one released
  Set_JOVParamHeader_Comment(nullptr, &h.h);
  EXPECT_EQ(h.h.comment, nullptr);
}

TEST(ParameterHeaders, BadLinesAndLongNames) {
  const char* bad[] = {"", "x 1 \xAEn\xAF 1 0\n", "0x3\n", "0x3 q\n", "3 4 \xAEname 5 0\n",
                       "0x100000000 1 \xAEn\xAF 1 0\n", "3 99999999999 \xAEn\xAF 1 0\n"};
  for (const char* text : bad) {
    FileWith f(text);
    Header h;
    EXPECT_EQ(Read_JOVParamHeader(f.get(), &h.h), 0) << text;
    EXPECT_EQ(h.h.name, nullptr);
  }
  {  // without numbers behind the name, id and comment flag are 0
    FileWith f("3 4 \xAEn\xAF\n");
    Header h;
    ASSERT_EQ(Read_JOVParamHeader(f.get(), &h.h), 1);
    EXPECT_EQ(h.h.id, 0);
    EXPECT_EQ(h.h.comment, nullptr);
  }
  {  // a name of 300 characters is cut at 199
    FileWith f("3 4 \xAE" + std::string(300, 'n') + "\xAF 5 0\n");
    Header h;
    ASSERT_EQ(Read_JOVParamHeader(f.get(), &h.h), 1);
    EXPECT_EQ(std::string(h.h.name), std::string(199, 'n'));
    EXPECT_EQ(h.h.id, 5);
  }
  Header h;
  EXPECT_EQ(Read_JOVParamHeader(nullptr, &h.h), 0);
  EXPECT_EQ(Write_JOVParamHeader(nullptr, &h.h), 0);
  EXPECT_EQ(Init_JOVParamHeader(nullptr), 0);
  EXPECT_EQ(Set_JOVParamHeader(1, 2, 3, "x", nullptr), 0);
}

TEST(ParameterLists, WrittenKindByKindAndReadBackEqual) {
  List list;
  Fill_Example(&list.l);
  const std::string text = Written(list.l);
  EXPECT_EQ(text, "2 1 1\n 1 5\n 2.500000e+00\n\xAE" "abc\xAF\n");

  FileWith f(text);
  List back;
  ASSERT_EQ(Read_JOVParamList(f.get(), 0, 0, 0, &back.l, JOVPARAM_SIZE_FROM_FILE), 1);
  ASSERT_EQ(back.l.int_count, 2);
  ASSERT_EQ(back.l.double_count, 1);
  ASSERT_EQ(back.l.text_count, 1);
  EXPECT_EQ(back.l.ints[0], 1);
  EXPECT_EQ(back.l.ints[1], 5);
  EXPECT_EQ(back.l.doubles[0], 2.5);
  EXPECT_STREQ(back.l.texts[0], "abc");
  EXPECT_EQ(Written(back.l), text);

  List doubles;
  Resize_JOVParamList(&doubles.l, 0, 2, 0);
  doubles.l.doubles[0] = -1;
  doubles.l.doubles[1] = 1234.5;
  EXPECT_EQ(Written(doubles.l), "0 2 0\n -1.000000e+00 1.234500e+03\n");

  List absent_text;
  Resize_JOVParamList(&absent_text.l, 0, 0, 1);
  EXPECT_EQ(Written(absent_text.l), "0 0 1\n\xAE\xAF\n");
  List empty;
  EXPECT_EQ(Written(empty.l), "0 0 0\n");
}

TEST(ParameterLists, CallerCountsSizeTheListUnlessTheFileShould) {
  {  // no integer count in the file; the values are read and dropped
    FileWith f("2 1\n 1.5 2.5\n\xAEx\xAF\nnext");
    List list;
    ASSERT_EQ(Read_JOVParamList(f.get(), -1, 0, 0, &list.l, 0), 1);
    EXPECT_EQ(list.l.int_count + list.l.double_count + list.l.text_count, 0);
    EXPECT_EQ(f.Rest(), "\nnext");
  }
  {  // entries beyond the file's count keep 0
    FileWith f("2 1 0\n 7 8\n 1.0\n");
    List list;
    ASSERT_EQ(Read_JOVParamList(f.get(), 3, 1, 0, &list.l, 0), 1);
    ASSERT_EQ(list.l.int_count, 3);
    EXPECT_EQ(list.l.ints[0], 7);
    EXPECT_EQ(list.l.ints[1], 8);
    EXPECT_EQ(list.l.ints[2], 0);
    EXPECT_EQ(list.l.doubles[0], 1.0);
  }
  {  // a text without its opening guillemet reads as the empty text
    FileWith f("0 0 2\n\xAEok\xAF\nplain\n");
    List list;
    ASSERT_EQ(Read_JOVParamList(f.get(), 0, 0, 0, &list.l, JOVPARAM_SIZE_FROM_FILE), 1);
    EXPECT_STREQ(Get_JOVParam_String(&list.l, 0), "ok");
    EXPECT_STREQ(Get_JOVParam_String(&list.l, 1), "");
  }
  {  // a text over 99 characters is cut
    FileWith f("0 0 1\n\xAE" + std::string(150, 't') + "\xAF\n");
    List list;
    ASSERT_EQ(Read_JOVParamList(f.get(), 0, 0, 0, &list.l, JOVPARAM_SIZE_FROM_FILE), 1);
    EXPECT_EQ(std::string(list.l.texts[0]), std::string(99, 't'));
  }
}

TEST(ParameterLists, MissingValuesAndBadCountsFailTheRead) {
  const char* bad[] = {
      "",                  // no counts
      "2 0 0\n 1\n",       // one integer short
      "0 2 0\n 1.0 x\n",   // a double that is not one
      "1 0 0\n 4000000000\n",  // does not fit 32 bits
      "-1 0 0\n",          // negative count
      "100001 0 0\n",      // more than a list may hold: nothing is allocated
      "0 2000000000 0\n",
      "0 0 2\n\xAEok\xAF\n",    // the second text is missing
      "0 0 1\n\xAE" "abc",        // cut off before its closing guillemet
      "0 2 0\n 1.0 nan\n",      // a double that is not finite
      "0 1 0\n -inf\n",
  };
  for (const char* text : bad) {
    FileWith f(text);
    List list;
    EXPECT_EQ(Read_JOVParamList(f.get(), 0, 0, 0, &list.l, JOVPARAM_SIZE_FROM_FILE), 0) << text;
  }
  List list;
  EXPECT_EQ(Read_JOVParamList(nullptr, 0, 0, 0, &list.l, 0), 0);
  EXPECT_EQ(Write_JOVParamList(nullptr, &list.l), 0);
}

// A double is taken as the list's " %.6e" writes it back: seven digits.
TEST(ParameterLists, ADoubleIsTakenAsTheListWritesItBack) {
  FileWith f("0 2 0\n 1.23456789 -2.0000004e-3\n");
  List list;
  ASSERT_EQ(Read_JOVParamList(f.get(), 0, 0, 0, &list.l, JOVPARAM_SIZE_FROM_FILE), 1);
  ASSERT_EQ(list.l.double_count, 2);
  EXPECT_EQ(list.l.doubles[0], 1.234568);
  EXPECT_EQ(list.l.doubles[1], -2.0e-3);
}

TEST(ParameterLists, ResizeKeepsValuesAndReleasesCutTexts) {
  List list;
  const char* texts[] = {"a", "b", "c"};
  Set_JOVParamList_Mapped(&list.l, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                          texts, nullptr, 3, nullptr);
  ASSERT_EQ(list.l.text_count, 3);
  // the second and third texts are released (the leak check would see them)
  ASSERT_EQ(Resize_JOVParamList(&list.l, 2, -4, 1), 1);
  EXPECT_EQ(list.l.text_count, 1);
  EXPECT_STREQ(list.l.texts[0], "a");
  EXPECT_EQ(list.l.double_count, 0);  // negative counts as 0
  EXPECT_EQ(list.l.doubles, nullptr);
  list.l.ints[0] = 9;
  ASSERT_EQ(Resize_JOVParamList(&list.l, 4, 0, 3), 1);
  EXPECT_EQ(list.l.ints[0], 9);
  EXPECT_EQ(list.l.ints[3], 0);
  EXPECT_EQ(list.l.texts[1], nullptr);
  EXPECT_EQ(Resize_JOVParamList(nullptr, 1, 1, 1), 0);

  EXPECT_EQ(Is_JOVParamList_Set(&list.l), 1);
  Clear_JOVParamList(&list.l);
  EXPECT_EQ(list.l.int_count, 4);  // counts are kept
  EXPECT_EQ(list.l.texts[0], nullptr);
  EXPECT_EQ(Is_JOVParamList_Set(&list.l), 0);
  EXPECT_EQ(Is_JOVParamList_Set(nullptr), 0);
  Free_JOVParamList(nullptr);
  Clear_JOVParamList(nullptr);
}

TEST(ParameterLists, MappedCopyGrowsToTheLargestTarget) {
  List list;
  const int ints[] = {10, 20, 30};
  const int targets[] = {4, -1, 2};
  ASSERT_EQ(Set_JOVParamList_Mapped(&list.l, ints, nullptr, 3, targets, nullptr, nullptr, 0,
                                    nullptr, nullptr, nullptr, 0, nullptr),
            1);
  ASSERT_EQ(list.l.int_count, 5);
  const int expected[] = {0, 0, 30, 0, 10};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.l.ints[i], expected[i]) << i;

  // source maps pick the values; the list never shrinks; texts are replaced
  const double doubles[] = {1.5, 2.5, 3.5};
  const int sources[] = {2, 0};
  const char* texts[] = {"neu", nullptr};
  const int text_targets[] = {1, 0};
  Resize_JOVParamList(&list.l, 5, 0, 2);
  const char* old_texts[] = {"alt", "alt"};
  Set_JOVParamList_Mapped(&list.l, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                          old_texts, nullptr, 2, nullptr);
  ASSERT_EQ(Set_JOVParamList_Mapped(&list.l, nullptr, nullptr, 0, nullptr, doubles, sources, 2,
                                    nullptr, texts, nullptr, 2, text_targets),
            1);
  EXPECT_EQ(list.l.int_count, 5);
  ASSERT_EQ(list.l.double_count, 2);
  EXPECT_EQ(list.l.doubles[0], 3.5);
  EXPECT_EQ(list.l.doubles[1], 1.5);
  EXPECT_STREQ(list.l.texts[1], "neu");
  EXPECT_EQ(list.l.texts[0], nullptr);  // a null source text empties the slot
  EXPECT_EQ(Set_JOVParamList_Mapped(nullptr, ints, nullptr, 3, nullptr, nullptr, nullptr, 0,
                                    nullptr, nullptr, nullptr, 0, nullptr),
            0);
}

TEST(ParameterLists, GettersAnswerZeroOutsideTheList) {
  List list;
  Fill_Example(&list.l);
  EXPECT_EQ(Get_JOVParam_Int(&list.l, 1), 5);
  EXPECT_EQ(Get_JOVParam_Double(&list.l, 0), 2.5);
  EXPECT_STREQ(Get_JOVParam_String(&list.l, 0), "abc");
  for (int index : {-1, 1, 2}) {
    EXPECT_EQ(Get_JOVParam_Double(&list.l, index), 0) << index;
    EXPECT_STREQ(Get_JOVParam_String(&list.l, index), "") << index;
  }
  EXPECT_EQ(Get_JOVParam_Int(&list.l, 2), 0);
  EXPECT_EQ(Get_JOVParam_Int(nullptr, 0), 0);
  EXPECT_STREQ(Get_JOVParam_String(nullptr, 0), "");

  int ints[4];
  const int int_defaults[] = {-1, -2, -3, -4};
  double doubles[2];
  const char* texts[3];
  const char* text_defaults[] = {"d0", "d1", "d2"};
  ASSERT_EQ(Get_JOVParamList_Values(&list.l, ints, int_defaults, 4, doubles, nullptr, 2, texts,
                                    text_defaults, 3),
            1);
  EXPECT_EQ(ints[0], 1);
  EXPECT_EQ(ints[1], 5);
  EXPECT_EQ(ints[2], -3);
  EXPECT_EQ(ints[3], -4);
  EXPECT_EQ(doubles[0], 2.5);
  EXPECT_EQ(doubles[1], 0);
  EXPECT_EQ(texts[0], list.l.texts[0]);  // handed over, not copied
  EXPECT_STREQ(texts[2], "d2");
  EXPECT_EQ(Get_JOVParamList_Values(nullptr, ints, nullptr, 1, nullptr, nullptr, 0, nullptr,
                                    nullptr, 0),
            0);
}

TEST(ParameterLists, CopyIsDeep) {
  List source, copy;
  Fill_Example(&source.l);
  Resize_JOVParamList(&copy.l, 9, 9, 9);
  ASSERT_EQ(Copy_JOVParamList(&copy.l, &source.l), 1);
  EXPECT_EQ(Written(copy.l), Written(source.l));
  EXPECT_NE(copy.l.texts[0], source.l.texts[0]);
  ASSERT_EQ(Copy_JOVParamList(&copy.l, nullptr), 1);  // a null source empties
  EXPECT_EQ(Written(copy.l), "0 0 0\n");
  EXPECT_EQ(Copy_JOVParamList(nullptr, &source.l), 0);
}

}  // namespace jovparam_test
