// The store in which a run keeps what it computed for the profiles it meets
// again and again: the section values with the plastic moduli of a profile
// of the same bytes are taken from it, a changed profile is computed afresh
// and a run without a store keeps nothing; the section descriptor is taken
// again only while no other profile was described in between.
#include <gtest/gtest.h>

#include <cmath>

#include "profile_files_fixture.h"
#include "stahl_ec3/kept_answers.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/member_section_store.h"

namespace member_section_store_test {

namespace {

class SectionStore : public ProfileFiles {
 protected:
  // A kept entry whose output a test marks, so that a profile taken from
  // the store shows where it came from.
  static constexpr double kMark = 12345.0;
  MemberSectionStore store_{};
};

}  // namespace

// The tube 88.9 × 5: W_pl = (88.9³ − 78.9³)/6 = (702595.37 − 491169.07)/6
// = 35237.7 mm³.
TEST_F(SectionStore, AProfileOfTheSameBytesTakesTheKeptValues) {
  ProfileRecord tube = Tube_88_9();
  ASSERT_EQ(Calc_Member_Plastic_Section_Values(&tube, &store_), 0);
  EXPECT_NEAR(tube.W_pl_y, 35237.7, 0.1);
  ASSERT_EQ(store_.count, 1);
  store_.kept[0].output.W_pl_y = kMark;

  ProfileRecord again = Tube_88_9();
#ifdef HP_DEBUG_CHECKS
  // The debug builds compute a kept entry anew beside it: a marked one
  // stops them.  Unmarked, it is taken and held to the fresh values.
  EXPECT_DEATH(Calc_Member_Plastic_Section_Values(&again, &store_), "kept section values are not the profile");
  store_.kept[0].output.W_pl_y = tube.W_pl_y;
  const int compared = Count_Compared_Kept_Answers();
  EXPECT_EQ(Calc_Member_Plastic_Section_Values(&again, &store_), 0);
  EXPECT_EQ(Count_Compared_Kept_Answers(), compared + 1);
  EXPECT_EQ(again.W_pl_y, tube.W_pl_y);
#else
  EXPECT_EQ(Calc_Member_Plastic_Section_Values(&again, &store_), 0);
  EXPECT_EQ(again.W_pl_y, kMark) << "taken from the store";
#endif
  EXPECT_EQ(store_.count, 1);

  // A wall of 5.6 mm is another profile: computed, and kept beside it.
  ProfileRecord thicker = Tube_88_9();
  thicker.t_w = 5.6;
  EXPECT_EQ(Calc_Member_Plastic_Section_Values(&thicker, &store_), 0);
  EXPECT_NE(thicker.W_pl_y, kMark);
  EXPECT_GT(thicker.W_pl_y, 35237.7);
  EXPECT_EQ(store_.count, 2);

  // Without a store every value is computed.
  ProfileRecord alone = Tube_88_9();
  EXPECT_EQ(Calc_Member_Plastic_Section_Values(&alone, nullptr), 0);
  EXPECT_NEAR(alone.W_pl_y, 35237.7, 0.1);
}

TEST_F(SectionStore, AFullStoreReplacesItsOldestEntry) {
  for (int k = 0; k <= KEPT_SECTION_PROFILES; ++k) {
    ProfileRecord tube = Tube_88_9();
    tube.t_w = 3 + 0.25 * k;
    ASSERT_EQ(Calc_Member_Plastic_Section_Values(&tube, &store_), 0) << k;
  }
  EXPECT_EQ(store_.count, KEPT_SECTION_PROFILES);
  EXPECT_EQ(store_.next, 1);
  EXPECT_EQ(store_.kept[0].input.t_w, 3 + 0.25 * int(KEPT_SECTION_PROFILES));  // the last, over the first
}

TEST_F(SectionStore, TheDescriptorIsTakenAgainOnlyWhileNoOtherProfileWasDescribed) {
  SectionDescriptorMemo& memo = store_.described;
  const ProfileRecord tube = Tube_88_9();
  ProfileRecord other = Tube_88_9();
  other.t_w = 4;
  ASSERT_NE(Build_DWQB_Section_of_Profile_Kept(&tube, 1, 0, &memo), nullptr);
  const unsigned first = memo.build;
  EXPECT_NE(first, 0u);
  ASSERT_NE(Build_DWQB_Section_of_Profile_Kept(&tube, 1, 0, &memo), nullptr);
  EXPECT_EQ(memo.build, first) << "taken again, not described anew";

  // Another profile described meanwhile, by a caller without a memo.
  ASSERT_NE(Build_DWQB_Section_of_Profile(&other, 1, 0), nullptr);
  ASSERT_NE(Build_DWQB_Section_of_Profile_Kept(&tube, 1, 0, &memo), nullptr);
  EXPECT_NE(memo.build, first) << "described anew";

  // Either switch asks for the thin-walled route: the same description.
  // Once the descriptor was given back the profile is described anew.
  const unsigned second = memo.build;
  ASSERT_NE(Build_DWQB_Section_of_Profile_Kept(&tube, 0, 1, &memo), nullptr);
  EXPECT_EQ(memo.build, second);
  Release_Profile_Section_Descriptor();
  ASSERT_NE(Build_DWQB_Section_of_Profile_Kept(&tube, 1, 0, &memo), nullptr);
  EXPECT_NE(memo.build, second);
}

}  // namespace member_section_store_test
