#include "api_fixture.h"

namespace {

TEST_F(ApiTest, ReportsItsOwnVersionAndTheServers) {
  unsigned int version[4] = {};
  EXPECT_EQ(S_OK, root->Version(&version[0], &version[1], &version[2], &version[3]));
  EXPECT_THAT(version, testing::ElementsAre(5, 0, 0, 10));

  server.Expect(0x2B2F8B22, kNoTarget).Reply(Bytes().U32(5).U32(0).U32(10).U32(0));
  EXPECT_EQ(S_OK, root->ServerVersion(&version[0], &version[1], &version[2], &version[3]));
  EXPECT_THAT(version, testing::ElementsAre(5, 0, 10, 0));
}

}  // namespace
