// Tests of the DLL through COM, against the stand-in server of the same process.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "idl/error_codes.h"
#include "support/library.h"
#include "support/results.h"
#include "support/stand_in_server.h"

inline constexpr uint32_t kGetDefaultTarget = 0x0A1ADDD1;  // No fields; answered with a u32 handle.

class ApiTest : public testing::Test {
 protected:
  ApiTest() : root(CreateRoot()) { EXPECT_EQ(S_OK, root->CheckCompatibility(21)); }

  // A new object for the target, as the server's default target.
  template <class I = ITarget>
  com::Ptr<I> Target(uint32_t handle) {
    server.Expect(kGetDefaultTarget, kNoTarget).Reply(Bytes().U32(handle));
    com::Ptr<ITarget> target;
    EXPECT_EQ(S_OK, root->get_DefaultTarget(target.GetAddressOf()));
    return com::Query<I>(target.Get());
  }

  template <class I>
  com::Ptr<I> Root() {
    return com::Query<I>(root.Get());
  }

  Apartment apartment;
  StandInServer server;
  com::Ptr<IZVHXAPI> root;
};

// The object's interface I, which it must answer.
template <class I, class T>
com::Ptr<I> As(const com::Ptr<T>& object) {
  return com::Query<I>(object.Get());
}

// A BSTR for an argument, owned by the test.
inline com::Bstr Text(std::wstring_view text) { return com::Bstr(text); }
