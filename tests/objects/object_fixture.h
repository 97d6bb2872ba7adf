// Objects made in the test's own process, over a link to the stand-in server.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "link/link_fixture.h"
#include "support/library.h"
#include "support/stand_in_server.h"

class LinkedObjectTest : public testing::Test {
 protected:
  Apartment apartment;
  StandInServer server;
  std::shared_ptr<qv::TestLink> link = std::make_shared<qv::TestLink>();
};
