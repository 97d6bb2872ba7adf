/*
 * Tests registry scripts and type library registration against the classes keys, by registering,
 * looking at the keys and undoing. Parse turns script text into keys, which RegisterKeys writes
 * and UnregisterKeys takes away in the hive of the given scope. The tests also remove what they
 * leave in the registry, since later rounds expect to find it absent.
 */
#include "com/registrar.h"

#include <gtest/gtest.h>

#include "com/error.h"
#include "com/registry_script.h"
#include "sample/sample.h"
#include "support/registry.h"

namespace com {
namespace {

// The path holds a percent sign, a space and an apostrophe, which mean something in a script: the
// replacement must come out whole.
std::vector<RegistryKey> Parse(std::string_view script) {
  return ParseRegistryScript(script, {{L"Module", L"C:\\100% it's\\a.dll"}});
}

constexpr char kScript[] = R"(
  Sample.Plain = 'Plain class' { Child }
  NoRemove Sample.Shared {
    ForceRemove Ours { Server = %MODULE% { val Model = Free } }
  })";

TEST(RegistrarTest, UndoingLeavesOnlyWhatIsShared) {
  for (const Scope scope : {Scope::kMachine, Scope::kUser}) {
    const HKEY hive = scope == Scope::kUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const HKEY other_hive = scope == Scope::kUser ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // Stale lies under the key that kScript marks ForceRemove, so registering kScript has to clear
    // it.
    ASSERT_EQ(S_OK, RegisterKeys(Parse("Sample.Shared { Ours { Stale } }"), scope));

    ASSERT_EQ(S_OK, RegisterKeys(Parse(kScript), scope));
    EXPECT_EQ(L"Plain class", ClassesValue(hive, L"Sample.Plain"));
    EXPECT_EQ(L"C:\\100% it's\\a.dll", ClassesValue(hive, L"Sample.Shared\\Ours\\Server"));
    EXPECT_EQ(L"Free", ClassesValue(hive, L"Sample.Shared\\Ours\\Server", L"Model"));
    EXPECT_FALSE(ClassesKeyExists(hive, L"Sample.Shared\\Ours\\Stale"));
    EXPECT_FALSE(ClassesKeyExists(other_hive, L"Sample.Plain"));

    // Added is not in kScript, yet must go with Ours when kScript is undone, while the NoRemove
    // key above stays.
    ASSERT_EQ(S_OK, RegisterKeys(Parse("Sample.Shared { Ours { Added } }"), scope));
    EXPECT_EQ(S_OK, UnregisterKeys(Parse(kScript), scope));
    EXPECT_FALSE(ClassesKeyExists(hive, L"Sample.Plain"));
    EXPECT_FALSE(ClassesKeyExists(hive, L"Sample.Shared\\Ours"));
    EXPECT_TRUE(ClassesKeyExists(hive, L"Sample.Shared"));
    // Undoing what is already gone succeeds.
    EXPECT_EQ(S_OK, UnregisterKeys(Parse(kScript), scope));
    EXPECT_EQ(S_OK, UnregisterKeys(Parse("Sample.Shared"), scope));
  }
}

TEST(RegistrarTest, UndoingSparesForeignSubkeysAndGoesOnAfterAFailure) {
  ASSERT_EQ(S_OK, RegisterKeys(Parse("Sample.A { Foreign } Sample.B"), Scope::kUser));
  EXPECT_EQ(E_INVALIDARG, UnregisterKeys(Parse("Sample.A '' Sample.B"), Scope::kUser));
  // Foreign is not named in the undone script, so it stays and keeps its parent; the ForceRemove
  // below takes both.
  EXPECT_TRUE(ClassesKeyExists(HKEY_CURRENT_USER, L"Sample.A\\Foreign"));
  EXPECT_FALSE(ClassesKeyExists(HKEY_CURRENT_USER, L"Sample.B"));
  EXPECT_EQ(S_OK, UnregisterKeys(Parse("ForceRemove Sample.A"), Scope::kUser));
}

TEST(RegistrarTest, RefusesMalformedScripts) {
  // In turn: an open brace, a missing value, a `val` without its equals sign, an unknown name and
  // a lone percent sign.
  for (const char* script : {"A {", "A =", "A { val B C }", "A = %Unknown%", "A = 50%"}) {
    EXPECT_EQ(DISP_E_EXCEPTION, Catch([&] { Parse(script); })) << script;
  }
}

TEST(RegistrarTest, TheTypeLibraryComesAndGoes) {
  const std::wstring library = L"TypeLib\\" + GuidText(LIBID_SampleLib);
  const std::wstring second = L"Interface\\" + GuidText(IID_ISecond);
  ASSERT_EQ(S_OK, RegisterTypeLibrary(Scope::kMachine));
  EXPECT_TRUE(ClassesKeyExists(HKEY_LOCAL_MACHINE, library));
  EXPECT_EQ(L"ISecond", ClassesValue(HKEY_LOCAL_MACHINE, second));

  EXPECT_EQ(S_OK, UnregisterTypeLibrary(Scope::kMachine));
  EXPECT_FALSE(ClassesKeyExists(HKEY_LOCAL_MACHINE, library));
  EXPECT_FALSE(ClassesKeyExists(HKEY_LOCAL_MACHINE, second));
  EXPECT_EQ(S_OK, UnregisterTypeLibrary(Scope::kMachine));
}

}  // namespace
}  // namespace com
