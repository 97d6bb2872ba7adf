#include "link/response_store.h"

#include <gtest/gtest.h>

#include "link/response.h"

namespace qv {
namespace {

TEST(ResponseStoreTest, AnAbortWinsOverAResponseThatIsAlreadyThere) {
  CResponseStore store;
  store.Await(1);
  store.Deliver(1, std::make_shared<CResponse>());
  store.Abort();

  std::shared_ptr<CResponse> response;
  std::error_code error;
  EXPECT_FALSE(store.WaitUntil(1, response, kNoDeadline, error));
  EXPECT_EQ("WaitAbort", error.message());
}

TEST(ResponseStoreTest, AWaitThatGaveUpLeavesNothingBehind) {
  CResponseStore store;
  store.Await(1);
  std::shared_ptr<CResponse> response;
  std::error_code error;
  EXPECT_FALSE(store.WaitUntil(1, response, DeadlineAfter({}), error));
  EXPECT_EQ("WaitAbandoned", error.message());
  EXPECT_FALSE(store.IsAwaiting());

  const auto late = std::make_shared<CResponse>();
  store.Deliver(1, late);
  EXPECT_EQ(1, late.use_count());
}

}  // namespace
}  // namespace qv
