// Stable membership on the stable buffer.
#include <numeric>

#include "core/stables.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_stables {
namespace {

// Tests set and read stb_rec's slots directly to check where each call writes.
class StableMembers : public DataFolderTest {
 protected:
  // Numbers every slot in turn from first_id, so fill(101) puts 103 at index 2 and leaves no zero
  // slot, making the stable full.
  void fill(int16_t first_id) {
    std::iota(stb_rec.members.begin(), stb_rec.members.end(), first_id);
  }
};

TEST_F(StableMembers, AddFillsTheLowestFreeSlot) {
  stb_rec.members[0] = 5;
  stb_rec.members[2] = 6;
  // Slots 1 and 3 are the zero ones, so the two additions land there in order.
  EXPECT_TRUE(add_to_stb(7));
  EXPECT_TRUE(add_to_stb(8));
  EXPECT_EQ(stb_rec.members[1], 7);
  EXPECT_EQ(stb_rec.members[3], 8);
  EXPECT_TRUE(stb_member_exists(8));
  EXPECT_FALSE(stb_member_exists(9));
}

TEST_F(StableMembers, AFullStableRefusesAndStaysTheSame) {
  fill(101);
  const StableRecord before = stb_rec;
  EXPECT_FALSE(add_to_stb(500));
  EXPECT_EQ(stb_rec, before);
  EXPECT_FALSE(stb_member_exists(500));
  EXPECT_FALSE(stb_member_exists(0));
  // With no slot at 0, id 0 finds neither a match to remove nor a free slot to take.
  EXPECT_FALSE(add_to_stb(0));
  EXPECT_FALSE(remove_from_stb(0));
}

TEST_F(StableMembers, ARemovalLeavesAHoleTheNextAdditionFills) {
  fill(101);
  EXPECT_TRUE(remove_from_stb(103));
  EXPECT_EQ(stb_rec.members[2], 0);
  EXPECT_EQ(stb_rec.members[3], 104);  // later members do not move up
  EXPECT_FALSE(stb_member_exists(103));
  EXPECT_TRUE(add_to_stb(500));
  EXPECT_EQ(stb_rec.members[2], 500);
  // 120 sits at index 19, past the hole, so the search covers at least twenty slots.
  EXPECT_TRUE(stb_member_exists(120));
  EXPECT_FALSE(remove_from_stb(103));
}

TEST_F(StableMembers, TwoCopiesNeedTwoRemovals) {
  EXPECT_TRUE(add_to_stb(9));
  EXPECT_TRUE(add_to_stb(9));  // no check for a member already there
  EXPECT_EQ(stb_rec.members[1], 9);
  // Only the first slot holding the id, index 0, is zeroed, so index 1 keeps its copy.
  EXPECT_TRUE(remove_from_stb(9));
  EXPECT_TRUE(stb_member_exists(9));
  EXPECT_EQ(stb_rec.members[1], 9);
  EXPECT_TRUE(remove_from_stb(9));
  EXPECT_FALSE(stb_member_exists(9));
}

TEST_F(StableMembers, IdZeroIsAFreeSlot) {
  stb_rec.members[0] = 4;
  const StableRecord before = stb_rec;
  EXPECT_TRUE(stb_member_exists(0));
  // Free slots hold 0, so removing 0 rewrites a zero at index 1 and adding 0 writes zero there
  // again.
  EXPECT_TRUE(remove_from_stb(0));
  EXPECT_TRUE(add_to_stb(0));
  EXPECT_EQ(stb_rec, before);
}

TEST_F(StableMembers, ALeaderOutsideTheSlotsIsNoMember) {
  stb_rec.leader = 42;
  // Membership looks only at the slots, never at leader.
  EXPECT_FALSE(stb_member_exists(42));
  EXPECT_FALSE(remove_from_stb(42));
  EXPECT_EQ(stb_rec.leader, 42);
  EXPECT_TRUE(add_to_stb(42));
  EXPECT_TRUE(stb_member_exists(42));
}

}  // namespace
}  // namespace test_stables
}  // namespace common_routines_test
