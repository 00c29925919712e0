// The aluminium (EC9) and masonry (EC6) annex blocks: defaults, text form,
// older versions, equality (1 = the blocks are equal) and copy.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"
#include "nadtext.h"

static const char kEC9Defaults[] =
    " 5\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000 1.200000"
    " 1.100000\n";

TEST(EC9Block, DefaultBodyIsWrittenExactlyAndReadsBackEqual) {
  NadEC9Block b, read;
  EXPECT_EQ(Written(Write_NAD_EC9_Block, Init_NAD_EC9_Block(&b)), kEC9Defaults);
  EXPECT_EQ(b.version, 5);
  Init_NAD_EC9_Block_DE(&b);
  EXPECT_EQ(b.naVariant, 1);
  b.gM1 = 1.2;
  b.C = 1.0;
  FileWith f(Written(Write_NAD_EC9_Block, &b));
  EXPECT_EQ(Read_NAD_EC9_Block(f.get(), &read), 0);
  EXPECT_EQ(read.naVariant, 1);
  EXPECT_EQ(read.gM1, 1.2);
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&b, &read), 1);  // 1: equal
  EXPECT_EQ(Init_NAD_EC9_Block(nullptr), nullptr);
  EXPECT_EQ(Init_NAD_EC9_Block_DE(nullptr), nullptr);
}

TEST(EC9Block, EveryVersionReadsItsOwnFieldOrder) {
  const struct {
    const char* body;
    int result, version;
    double gM0, gM1, gM2, gMp, gMw, gMpser, C;
  } cases[] = {
      // version 1: gM0, gM2, gMp; gM1 follows gM0
      {" 1\n 0\n 1.2 1.3 1.4\n 9", 0, 1, 1.2, 1.2, 1.3, 1.4, 1.25, 1.0, 1.2},
      // version 2 adds the five connection factors
      {" 2\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 3.1 1.05\n 9", 0, 2, 1.2, 1.2, 1.3, 1.4, 1.5, 1.05, 1.2},
      // version 3 adds C
      {" 3\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 3.1 1.05 1.0\n 9", 0, 3, 1.2, 1.2, 1.3, 1.4, 1.5, 1.05,
       1.0},
      // version 4 stores gM1 right after gM0
      {" 4\n 0\n 1.2 1.15 1.3 1.4 1.5 1.6 1.7 3.1 1.05 1.0\n", 0, 4, 1.2, 1.15, 1.3, 1.4, 1.5, 1.05,
       1.0},
      // version 5 stores gM1 last
      {" 5\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 3.1 1.05 1.0 1.15\n", 0, 5, 1.2, 1.15, 1.3, 1.4, 1.5, 1.05,
       1.0},
      // version 0: every default stays
      {" 0\n 1\n 1.2 1.3 1.4\n", 1, 0, 1.1, 1.1, 1.25, 1.25, 1.25, 1.0, 1.2},
      // cut short: what was read stays, gM1 still follows gM0
      {" 5\n 0\n 1.2 1.3 1.4 1.5", 1, 5, 1.2, 1.2, 1.3, 1.4, 1.5, 1.0, 1.2},
      {"", 1, 5, 1.1, 1.1, 1.25, 1.25, 1.25, 1.0, 1.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    NadEC9Block b;
    FileWith f(c.body);
    EXPECT_EQ(Read_NAD_EC9_Block(f.get(), &b), c.result);
    EXPECT_EQ(b.version, c.version);
    EXPECT_EQ(b.naVariant, 0);
    EXPECT_EQ(b.gM0, c.gM0);
    EXPECT_EQ(b.gM1, c.gM1);
    EXPECT_EQ(b.gM2, c.gM2);
    EXPECT_EQ(b.gMp, c.gMp);
    EXPECT_EQ(b.gMw, c.gMw);
    EXPECT_EQ(b.gMpser, c.gMpser);
    EXPECT_EQ(b.C, c.C);
  }
}

// Equal_NAD_EC9_Blocks: 1 means equal, 0 different.
TEST(EC9Block, EqualAnswersOneWhenTheBlocksAreEqual) {
  NadEC9Block a, b;
  Init_NAD_EC9_Block(&a);
  Init_NAD_EC9_Block(&b);
  b.version = 2;  // not compared
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a, &b), 1);
  b.gMpser = 1.00009;
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a, &b), 1);
  b.gMpser = 1.0002;
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a, &b), 0);
  Set_NAD_EC9_Variant(&b, 1);
  b.gMpser = 1.0;
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a, &b), 0);
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a, nullptr), 0);

  Copy_NAD_EC9_Block(&a, &b);
  EXPECT_EQ(a.naVariant, 1);
  EXPECT_EQ(a.version, 5);  // not copied
  EXPECT_EQ(Equal_NAD_EC9_Blocks(&a, &b), 1);
  Copy_NAD_EC9_Block(nullptr, &b);
  Set_NAD_EC9_Variant(nullptr, 1);
}

TEST(EC6Block, DefaultBodyIsWrittenExactly) {
  NadEC6Block b;
  EXPECT_EQ(Written(Write_NAD_EC6_Block, Init_NAD_EC6_Block(&b)),
            " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
  EXPECT_EQ(Written(Write_NAD_EC6_Block, Init_NAD_EC6_Block_DE(&b)),
            " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
  MemFile out;
  EXPECT_GT(Write_NAD_EC6_Block(out.get(), &b), 0);
  EXPECT_EQ(Write_NAD_EC6_Block(nullptr, &b), 0);
  EXPECT_EQ(Write_NAD_EC6_Block(out.get(), nullptr), 0);
  EXPECT_EQ(Init_NAD_EC6_Block(nullptr), nullptr);
}

TEST(EC6Block, ReadingStartsFromZerosNotFromTheDefaults) {
  const struct {
    const char* body;
    int result, naVariant;
    double persistent, accidental, seismic, serviceability;
  } cases[] = {
      {" 1\n 1\n 1.5 1.3 1.2 1.0\n", 0, 1, 1.5, 1.3, 1.2, 1.0},
      {" 0\n 1\n 1.5 1.3 1.2 1.0\n", 1, 0, 0, 0, 0, 0},  // version 0 reads nothing more
      {" 1\n 1\n 1.5 1.3", 1, 1, 1.5, 1.3, 0, 0},
      {" 1\n x", 1, 0, 0, 0, 0, 0},
      {"", 1, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    NadEC6Block b;
    Init_NAD_EC6_Block_DE(&b);
    FileWith f(c.body);
    EXPECT_EQ(Read_NAD_EC6_Block(f.get(), &b), c.result);
    EXPECT_EQ(b.naVariant, c.naVariant);
    EXPECT_EQ(b.gMpersistent, c.persistent);
    EXPECT_EQ(b.gMaccidental, c.accidental);
    EXPECT_EQ(b.gMseismic, c.seismic);
    EXPECT_EQ(b.gMserviceability, c.serviceability);
  }
}

// Equal_NAD_EC6_Blocks: 1 means equal, 0 different.
TEST(EC6Block, EqualAnswersOneWhenTheBlocksAreEqualAndCopyTakesAll) {
  NadEC6Block a, b;
  Init_NAD_EC6_Block(&a);
  Init_NAD_EC6_Block(&b);
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&a, &b), 1);
  b.gMseismic = 1.50009;
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&a, &b), 1);
  b.gMseismic = 1.2;
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&a, &b), 0);
  Init_NAD_EC6_Block(&b);
  Set_NAD_EC6_Variant(&b, 1);
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&a, &b), 0);
  EXPECT_EQ(Equal_NAD_EC6_Blocks(nullptr, &b), 0);
  Init_NAD_EC6_Block_DE(&b);
  Copy_NAD_EC6_Block(&a, &b);
  EXPECT_EQ(a.naVariant, 1);
  EXPECT_EQ(Equal_NAD_EC6_Blocks(&a, &b), 1);
  Copy_NAD_EC6_Block(&a, nullptr);
}
