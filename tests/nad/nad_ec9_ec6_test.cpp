// The aluminium (EC9) and masonry (EC6) annex blocks: defaults, text form,
// older versions, equality (1 = the blocks are equal) and copy.
#include <gtest/gtest.h>

#include <cstdlib>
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

// Every aluminium resistance is divided by a partial factor: 0 made it
// infinite, a negative one negative, 1e-300 one of hundreds of digits (and
// the annex saved of it held 0.000000).  As for steel, a factor below 0.01
// or above 10, or one that is not finite, is refused: the section is
// damaged, the refused factor and every one after it keep the standard
// value, those before it are read.  The constant C is no partial factor.
TEST(EC9Block, APartialFactorOutsideItsRangeDamagesTheSectionAndLeavesTheStandardValue) {
  // Written order of version 5: gM0 gM2 gMp gMw gMsser gMsult gMa gMpser C gM1.
  const char* const written[] = {"1.21", "1.22", "1.23", "1.24", "1.26", "1.27", "1.28", "1.29", "0.5", "1.31"};
  double NadEC9Block::* const fields[] = {&NadEC9Block::gM0,    &NadEC9Block::gM2,    &NadEC9Block::gMp,
                                          &NadEC9Block::gMw,    &NadEC9Block::gMsser, &NadEC9Block::gMsult,
                                          &NadEC9Block::gMa,    &NadEC9Block::gMpser, &NadEC9Block::C,
                                          &NadEC9Block::gM1};
  const struct {
    const char* value;
    bool refused;
    double taken;
  } cases[] = {{"0", true, 0},        {"-1.1", true, 0},   {"1e-300", true, 0}, {"0.004", true, 0},
               {"0.009999", true, 0}, {"10.000001", true, 0}, {"nan", true, 0}, {"inf", true, 0},
               {"0.01", false, 0.01}, {"10", false, 10.0}, {"0.0100004", false, 0.01}, {"1.3500004", false, 1.35}};
  NadEC9Block standard;
  Init_NAD_EC9_Block(&standard);
  for (int k = 0; k < 10; ++k) {
    if (fields[k] == &NadEC9Block::C) continue;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(k) + " " + c.value);
      std::string body = " 5\n 0\n";
      for (int i = 0; i < 10; ++i) body += std::string(" ") + (i == k ? c.value : written[i]);
      FileWith f(body + "\n");
      NadEC9Block b;
      EXPECT_EQ(Read_NAD_EC9_Block(f.get(), &b), c.refused ? 1 : 0);
      for (int i = 0; i < 10; ++i) {
        const double expected = i == k && !c.refused      ? c.taken
                                : i < k || !c.refused     ? std::strtod(written[i], nullptr)
                                                          : standard.*fields[i];
        // gM1 follows gM0 until the last field gives its own.
        const double got = b.*fields[i];
        if (fields[i] == &NadEC9Block::gM1 && c.refused && k < 9)
          EXPECT_EQ(got, k == 0 ? standard.gM1 : 1.21) << i;
        else
          EXPECT_EQ(got, expected) << i;
      }
    }
  }
  // C takes any finite number, rounded as the file writes it.
  FileWith f(" 5\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 3.1 1.05 -0.0000004 1.15\n");
  NadEC9Block b;
  EXPECT_EQ(Read_NAD_EC9_Block(f.get(), &b), 0);
  EXPECT_EQ(b.C, 0.0);
  FileWith g(" 5\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 3.1 1.05 nan 1.15\n");
  EXPECT_EQ(Read_NAD_EC9_Block(g.get(), &b), 1);
  EXPECT_EQ(b.C, 1.2);  // the standard value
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
