// Text blobs: the chunked file form, reading back, and headers that lie.
#include "itools/textblob.h"

#include <gtest/gtest.h>

#include <string>

#include "testutil.h"

static std::string Written(const char* blob) {
  MemFile out;
  EXPECT_EQ(Write_Text_Blob(out.get(), blob), 0);
  return out.Text();
}

static std::string Read_Back(const std::string& bytes) {
  FileWith f(bytes);
  TextBlob blob = Read_Text_Blob(f.get());
  std::string text = blob ? blob : "(null)";
  Free_Text_Blob(blob);
  return text;
}

TEST(TextBlobs, WrittenInQuotedChunksWithLineFeedsAsControlBytes) {
  EXPECT_EQ(Written("a\nb"),
            "TXB3\n\xAE"
            "a\x01"
            "b\xAF\n");
  EXPECT_EQ(Written(""), "TXB0\n");
  EXPECT_EQ(Written(nullptr), "TXB0\n");

  const std::string hundred(100, 'x');
  EXPECT_EQ(Written(hundred.c_str()), "TXB100\n\xAE" + hundred + "\xAF\n");
  const std::string hundred_one = hundred + "y";
  EXPECT_EQ(Written(hundred_one.c_str()), "TXB101\n\xAE" + hundred +
                                              "\xAF\n\xAE"
                                              "y\xAF\n");

  const std::string feeds(150, '\n');
  EXPECT_EQ(Written(feeds.c_str()), "TXB150\n\xAE" + std::string(100, '\x01') + "\xAF\n\xAE" +
                                        std::string(50, '\x01') + "\xAF\n");

  EXPECT_EQ(Write_Text_Blob(nullptr, "a"), 1);
}

TEST(TextBlobs, ReadBackAsWritten) {
  const std::string texts[] = {"a\nb", std::string(101, 'z'), std::string(150, '\n'),
                               "Zeile 1\nZeile 2\n\n" + std::string(250, 'q')};
  for (const auto& text : texts) EXPECT_EQ(Read_Back(Written(text.c_str())), text);
  EXPECT_EQ(Read_Back("TXB0\n"), "(null)");  // the empty text comes back absent
  EXPECT_EQ(Read_Back(" \n\r\nTXB3\r\n\xAE"
                      "a\x01"
                      "b\xAF\r\n"),
            "a\nb");  // CRLF file
}

TEST(TextBlobs, MissingOrBadHeadersGiveNull) {
  EXPECT_EQ(Read_Back("XB3\n\xAE"
                      "abc\xAF\n"),
            "(null)");
  EXPECT_EQ(Read_Back("TXB-3\n"), "(null)");
  EXPECT_EQ(Read_Back("TXBx\n"), "(null)");
  EXPECT_EQ(Read_Back(""), "(null)");
  // more than 100000 chunks of 255 bytes could hold: refused, nothing allocated
  EXPECT_EQ(Read_Back("TXB2000000000\n\xAE"
                      "ab\xAF\n"),
            "(null)");
  // nor is a length beyond int wrapped into one that fits: 4294967298 =
  // 2^32 + 2 was read as 2
  EXPECT_EQ(Read_Back("TXB4294967298\n\xAE"
                      "ab\xAF\n"),
            "(null)");
  EXPECT_EQ(Read_Text_Blob(nullptr), nullptr);

  FileWith f("  Q1");
  EXPECT_EQ(Read_Text_Blob(f.get()), nullptr);
  EXPECT_EQ(f.Rest(), "1");  // the first other character is consumed
}

TEST(TextBlobs, LyingLengthsCannotOverrunTheText) {
  EXPECT_EQ(Read_Back("TXB2\n\xAE"
                      "abcdef\xAF\n"),
            "ab");  // chunk cut at the declared length
  EXPECT_EQ(Read_Back("TXB500\n\xAE"
                      "ab\xAF\n\xAE\xAF\n"),
            "ab");  // chunks ended early
  EXPECT_EQ(Read_Back("TXB4\n\xAE"
                      "ab"),
            "ab");  // the file ended inside a chunk
  // a chunk longer than the chunk buffer: 255 bytes, then the rest is no chunk
  const std::string long_chunk(300, 'k');
  EXPECT_EQ(Read_Back("TXB300\n\xAE" + long_chunk + "\xAF\n"), long_chunk.substr(0, 255));
}

TEST(TextBlobs, CreateAndSize) {
  TextBlob empty = Create_Text_Blob(nullptr, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "\n");
  EXPECT_EQ(Get_Text_Blob_Size(empty), 2);
  Free_Text_Blob(empty);

  TextBlob cut = Create_Text_Blob("abcdef", 3);
  EXPECT_STREQ(cut, "abc");
  Free_Text_Blob(cut);

  TextBlob room = Create_Text_Blob("abc", 8);
  EXPECT_EQ(std::string(room, 9), std::string("abc\0\0\0\0\0\0", 9));  // zero-filled to n + 1
  EXPECT_EQ(Get_Text_Blob_Size(room), 4);
  Free_Text_Blob(room);

  EXPECT_EQ(Get_Text_Blob_Size(nullptr), 0);
  Free_Text_Blob(nullptr);
}
