// Every other test relies on the stand-in to fail when the library says the wrong thing.

#include <gtest/gtest-spi.h>

#include "link_fixture.h"

namespace qv {
namespace {

TEST_F(LinkTest, TheStandInFailsARequestWithTheWrongTargetFieldsOrTurn) {
  server.Expect(kPowerStatus, 1).Reply(Bytes().U32(1));
  auto& with_fields = server.Expect(kPowerStatus, 2, Hex("05000000")).Reply(Bytes().U32(1));
  server.Expect(kPowerStatus, 3).Reply(Bytes().U32(1));

  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(EXPECT_EQ(E_UNEXPECTED, link->Call(9)), "command 0x463E6016, target 0x9");
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(link->Call(3), "Unexpected request");
  EXPECT_EQ(S_OK, link->Call(1));
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(link->Call(2), "fields [05000000]");
  with_fields.AnyFields();
  EXPECT_EQ(S_OK, link->Call(2));
  EXPECT_EQ(S_OK, link->Call(3));
}

TEST(StandInServerTest, AnUnmetExpectationFailsAtTheEnd) {
  EXPECT_NONFATAL_FAILURE(StandInServer().Expect(kPowerStatus, 5), "never came");
}

TEST_F(LinkTest, TheLinkFollowsTheStandInThroughARestart) {
  ExpectWorkingConnection(1);
  std::promise<void> lost;
  link->on_lost = [&] { lost.set_value(); };
  server.Stop();
  lost.get_future().wait();
  server.Start();
  ExpectWorkingConnection(2);
}

}  // namespace
}  // namespace qv
