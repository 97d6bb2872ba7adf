#include "link/host_address.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The test does not start Winsock: the function must.
TEST(HostAddressTest, GivesAddressAndPortInNetworkOrder) {
  sockaddr_in address{};
  std::error_code error;
  ASSERT_TRUE(qv::ResolveHostAddress(L"127.0.0.1", 8530, address, error)) << error;
  EXPECT_EQ(AF_INET, address.sin_family);
  EXPECT_EQ(0, std::memcmp("\x7F\x00\x00\x01", &address.sin_addr, 4));
  EXPECT_EQ(0, std::memcmp("\x21\x52", &address.sin_port, 2));
}

// An IPv6 literal has no IPv4 address, and finding that out needs no name server.
TEST(HostAddressTest, ReportsAWinsockErrorForAHostWithoutAnIpv4Address) {
  sockaddr_in address{};
  std::error_code error;
  EXPECT_FALSE(qv::ResolveHostAddress(L"2001:db8::1", 0, address, error));
  EXPECT_EQ(std::system_category(), error.category());
  EXPECT_NE(0, error.value());
}

}  // namespace
