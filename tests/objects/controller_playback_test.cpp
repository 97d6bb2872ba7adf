// How long playback waits for the server, with a wait short enough for a test.

#include <chrono>

#include "com/object.h"
#include "com/safe_array.h"
#include "object_fixture.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_values.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kPlaybackData = 0x09493E66;
constexpr uint32_t kStopPlayback = 0x15C012D2;

TEST_F(LinkedObjectTest, PlaybackGivesUpAtItsDeadlineAndLeavesTheLinkAsItWas) {
  const auto controller = com::Make<CHXZVController>(5, link, 50ms);
  com::SafeArray states(VT_DISPATCH, 1);
  states.elements<IDispatch*>()[0] = com::Make<CControllerState>(std::vector<uint8_t>{1, 2, 3}).Detach();
  const com::Variant array(std::move(states));

  auto& late = server.Expect(kPlaybackData, 5, Bytes().U32(8).U32(1).Blob(Hex("010203")));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT(controller->PlaybackData(8, array.get()), Is(HXAPI_WAIT_ERROR));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kTestPatience);

  // The late answer finds nobody waiting, and the next call gets its own.
  late.Reply(Bytes().U32(0));
  server.Expect(kStopPlayback, 5).Reply();
  EXPECT_EQ(S_OK, controller->StopPlayback());
  EXPECT_EQ(1u, link->ConnectionNumber());
}

}  // namespace
