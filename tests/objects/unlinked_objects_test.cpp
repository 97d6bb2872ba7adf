// Process and thread objects made without a link, which no client of the DLL can obtain: every member that would send
// refuses with E_UNEXPECTED and describes the refusal.

#include <gtest/gtest.h>

#include "objects/process/process.h"
#include "objects/thread/thread.h"
#include "support/library.h"

namespace {

TEST(UnlinkedObjectsTest, AProcessWithoutALinkRefusesItsSnapshots) {
  const Apartment apartment;
  const auto orphan = com::Make<CHXZVProcess>(qv::ProcessId{0x1234}, 5, nullptr);
  com::Variant array;
  EXPECT_EQ(E_UNEXPECTED, orphan->get_SyncPrimitives(array.Receive()));
  EXPECT_FALSE(TakeErrorText().empty());
  IAppObjectInfo* info = nullptr;
  EXPECT_EQ(E_UNEXPECTED, orphan->ApplicationObjects(1, &info));
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(E_UNEXPECTED, orphan->get_ApplicationObjectInfo(&info));
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(nullptr, info);
}

TEST(UnlinkedObjectsTest, AThreadWithoutALinkRefusesToDecodeItsReport) {
  const Apartment apartment;
  IASanErrorDescription* description = nullptr;
  EXPECT_EQ(E_UNEXPECTED,
            com::Make<CHXZVThread>(qv::ProcessId{0x20}, qv::ThreadId{0x10}, 5, nullptr)->DecodeASanError(&description));
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(nullptr, description);
}

}  // namespace
