// The target's screenshots, discs and disc images, through the DLL.

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kTarget = 5;
constexpr uint32_t kCaptureScreenShot = 0x6247D257;
constexpr uint32_t kMountBluray = 0x0D46C987;
constexpr uint32_t kBlurayMountStatus = 0x7C26BA4B;
constexpr uint32_t kGetBlurayInfo = 0x0A174380;
constexpr uint32_t kGetDiscMap = 0x47479806;

class TargetMediaTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(kTarget);
};

// A true-colour image of 32 bits per pixel, uncompressed, its rows from the bottom up.
Bytes Targa(uint16_t width, uint16_t height, const Bytes& pixels) {
  return Bytes().U8(0).U8(0).U8(2).Zeros(9).U16(width).U16(height).U8(32).U8(8) + pixels;
}

// A position on a disc: length, physical, logical.
Bytes Position(int64_t length, int64_t physical, int64_t logical) {
  return Bytes().I64(length).I64(physical).I64(logical);
}

template <class I>
std::vector<INT64> PositionOf(I* position) {
  std::vector<INT64> values(3);
  EXPECT_EQ(S_OK, position->get_Length(&values[0]));
  EXPECT_EQ(S_OK, position->get_Physical(&values[1]));
  EXPECT_EQ(S_OK, position->get_Logical(&values[2]));
  return values;
}

TEST_F(TargetMediaTest, AScreenshotGivesItsSizeAndItsPixelsAsBlueGreenRedAlpha) {
  // Opaque red on the left, half-transparent blue on the right.
  server.Expect(kCaptureScreenShot, kTarget, Bytes().U32(SCREEN_SHOT_MODE_SYSTEM).U32(0))
      .Reply(Bytes().Blob(Targa(2, 1, Hex("0000FFFF FF000080"))));
  ScreenShotData data{};
  com::Variant buffer;
  ASSERT_EQ(S_OK, target->ScreenShot(SCREEN_SHOT_MODE_SYSTEM, &data, buffer.Receive()));
  EXPECT_EQ(2u, data.Width);
  EXPECT_EQ(1u, data.Height);
  EXPECT_EQ(A8R8G8B8, data.PixelFormat);
  EXPECT_EQ(Hex("0000FFFF FF000080"), BytesOf(buffer.get()));

  // The top row comes first.
  server.Expect(kCaptureScreenShot, kTarget, Bytes().U32(SCREEN_SHOT_MODE_AUTO).U32(0))
      .Reply(Bytes().Blob(Targa(1, 2, Hex("01020304 11121314"))));
  ASSERT_EQ(S_OK, target->ScreenShot(SCREEN_SHOT_MODE_AUTO, &data, buffer.Receive()));
  EXPECT_EQ(1u, data.Width);
  EXPECT_EQ(2u, data.Height);
  EXPECT_EQ(Hex("11121314 01020304"), BytesOf(buffer.get()));
}

TEST_F(TargetMediaTest, AScreenshotThatFailsLeavesItsOutputsAsTheyWere) {
  ScreenShotData data{7, 8, static_cast<ePixelFormat>(9)};
  VARIANT buffer{};  // Holds nothing to release.
  buffer.vt = VT_UI4;
  buffer.ulVal = 42;
  VARIANT* const out = &buffer;
  const auto untouched = [&] {
    EXPECT_EQ(7u, data.Width);
    EXPECT_EQ(8u, data.Height);
    EXPECT_EQ(VT_UI4, buffer.vt);
    EXPECT_EQ(42u, buffer.ulVal);
  };

  // An image cut short, and one that is not an image at all.
  for (const Bytes& image : {Targa(2, 2, Hex("01020304 11121314 21222324")), Hex("00")}) {
    server.Expect(kCaptureScreenShot, kTarget, Bytes().U32(SCREEN_SHOT_MODE_GAME).U32(0)).Reply(Bytes().Blob(image));
    EXPECT_EQ(E_UNEXPECTED, target->ScreenShot(SCREEN_SHOT_MODE_GAME, &data, out));
    EXPECT_FALSE(TakeErrorText().empty());
    untouched();
  }

  server.Expect(kCaptureScreenShot, kTarget).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"No display");
  EXPECT_THAT(target->ScreenShot(SCREEN_SHOT_MODE_GAME, &data, out), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No display", TakeErrorText());
  untouched();

  EXPECT_EQ(E_POINTER, target->ScreenShot(SCREEN_SHOT_MODE_GAME, nullptr, out));
  EXPECT_EQ(E_POINTER, target->ScreenShot(SCREEN_SHOT_MODE_GAME, &data, nullptr));
  EXPECT_EQ(3u, server.RequestCount(kCaptureScreenShot));
}

TEST_F(TargetMediaTest, AnEncodedScreenshotAsksForItsTypeAndGivesTheServersBytes) {
  const auto v44 = com::Query<ITarget44>(target.Get());
  server.Expect(kCaptureScreenShot, kTarget, Bytes().U32(SCREEN_SHOT_MODE_SYSTEM).U32(SCREEN_SHOT_TYPE_LOSSY))
      .Reply(Bytes().Blob(Hex("49492ABC 00")));
  com::Variant image;
  ASSERT_EQ(S_OK, v44->ScreenShotJxr(SCREEN_SHOT_MODE_SYSTEM, SCREEN_SHOT_TYPE_LOSSY, image.Receive()));
  EXPECT_EQ(Hex("49492ABC 00"), BytesOf(image.get()));

  EXPECT_EQ(E_POINTER, v44->ScreenShotJxr(SCREEN_SHOT_MODE_SYSTEM, SCREEN_SHOT_TYPE_LOSSLESS, nullptr));
  EXPECT_EQ(1u, server.RequestCount(kCaptureScreenShot));
}

TEST_F(TargetMediaTest, MountingAndUnmountingSendTheirFieldsAsGiven) {
  const auto v41 = com::Query<ITarget41>(target.Get());
  const com::Bstr path = Text(L"C:\\discs\\game.iso"), title = Text(L"TITLE0007");
  server
      .Expect(kMountBluray, kTarget,
              Bytes().U32(BD_MOUNT_ISO).U32(3).WString(L"C:\\discs\\game.iso").WString(L"TITLE0007"))
      .Reply();
  EXPECT_EQ(S_OK, v41->MountBluray(BD_MOUNT_ISO, static_cast<eBlurayMountFlags>(3), path.get(), title.get()));
  // Null texts are empty ones.
  server.Expect(kMountBluray, kTarget, Bytes().U32(BD_MOUNT_REAL_BD_DRIVE).U32(4).WString(L"").WString(L"")).Reply();
  EXPECT_EQ(S_OK, v41->MountBluray(BD_MOUNT_REAL_BD_DRIVE, static_cast<eBlurayMountFlags>(4), nullptr, nullptr));
  server.Expect(0x1D8F466A, kTarget, Bytes().U32(6)).Reply();
  EXPECT_EQ(S_OK, v41->UnmountBluray(static_cast<eBlurayUnmountFlags>(6)));
}

TEST_F(TargetMediaTest, TheMountStatusGivesTheTypeStatusAndTitles) {
  const auto v41 = com::Query<ITarget41>(target.Get());
  server.Expect(kBlurayMountStatus, kTarget)
      .Reply(Bytes()
                 .U32(3)
                 .U32(BD_MOUNT_ISO)
                 .U32(2)
                 .WString(L"TITLE0008")
                 .WString(L"TITLE0009")
                 .U32(2)
                 .WString(L"Eight")
                 .WString(L"Nine"));
  eBlurayMountType type{};
  eBlurayMountStatus status{};
  com::Variant ids, names;
  ASSERT_EQ(S_OK, v41->BlurayMountStatus(&type, &status, ids.Receive(), names.Receive()));
  EXPECT_EQ(BD_MOUNT_ISO, type);
  EXPECT_EQ(static_cast<eBlurayMountStatus>(3), status);
  EXPECT_THAT(StringsOf(ids.get()), testing::ElementsAre(L"TITLE0008", L"TITLE0009"));
  EXPECT_THAT(StringsOf(names.get()), testing::ElementsAre(L"Eight", L"Nine"));

  // The type and status are written before a list is refused.
  server.Expect(kBlurayMountStatus, kTarget).Reply(Bytes().U32(2).U32(BD_MOUNT_REAL_BD_DRIVE).U32(0).U32(0));
  EXPECT_EQ(E_POINTER, v41->BlurayMountStatus(&type, &status, ids.Receive(), nullptr));
  EXPECT_EQ(BD_MOUNT_REAL_BD_DRIVE, type);
  EXPECT_EQ(static_cast<eBlurayMountStatus>(2), status);
  EXPECT_TRUE(StringsOf(ids.get()).empty());

  // A failure is described by its code alone.
  server.Expect(kBlurayMountStatus, kTarget).Fail(HXAPI_SERVER_INVALID_TARGET, L"No drive");
  EXPECT_THAT(v41->BlurayMountStatus(&type, &status, ids.Receive(), names.Receive()), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());

  EXPECT_EQ(E_POINTER, v41->BlurayMountStatus(nullptr, &status, ids.Receive(), names.Receive()));
  EXPECT_EQ(E_POINTER, v41->BlurayMountStatus(&type, nullptr, ids.Receive(), names.Receive()));
  EXPECT_EQ(3u, server.RequestCount(kBlurayMountStatus));
}

TEST_F(TargetMediaTest, TheDiscInformationGivesOneObjectForEachLayer) {
  const auto v21 = com::Query<ITarget21>(target.Get());
  server.Expect(kGetBlurayInfo, kTarget).Reply(Position(1, 2, -3) + Position(0x400000000, 5, 6));
  com::Ptr<IBlurayDiscInfo> layer0, layer1;
  ASSERT_EQ(S_OK, v21->GetBlurayInfo(layer0.GetAddressOf(), layer1.GetAddressOf()));
  EXPECT_THAT(PositionOf(layer0.Get()), testing::ElementsAre(1, 2, -3));
  EXPECT_THAT(PositionOf(layer1.Get()), testing::ElementsAre(0x400000000, 5, 6));

  // The pointers are looked at once the answer has come; the first layer is handed out before the second is refused.
  server.Expect(kGetBlurayInfo, kTarget).Reply(Position(7, 8, 9) + Position(10, 11, 12));
  com::Ptr<IBlurayDiscInfo> first;
  EXPECT_EQ(E_POINTER, v21->GetBlurayInfo(first.GetAddressOf(), nullptr));
  EXPECT_THAT(PositionOf(first.Get()), testing::ElementsAre(7, 8, 9));
  server.Expect(kGetBlurayInfo, kTarget).Reply(Position(7, 8, 9) + Position(10, 11, 12));
  EXPECT_EQ(E_POINTER, v21->GetBlurayInfo(nullptr, first.GetAddressOf()));
}

TEST_F(TargetMediaTest, TheDiscMapGivesTheDataAndThePositionsOfMainAndPatch) {
  const auto v21 = com::Query<ITarget21>(target.Get());
  const Bytes answer = Bytes().Blob(Hex("0102")).Blob(Hex("030405")).U32(2) + Position(1, 2, 3) + Position(4, 5, 6) +
                       Bytes().U32(1) + Position(-7, 8, 9);
  server.Expect(kGetDiscMap, kTarget, Bytes().I32(-2)).Reply(answer);
  com::Variant main, patch, main_positions, patch_positions;
  ASSERT_EQ(S_OK,
            v21->GetDiscMap(-2, main.Receive(), patch.Receive(), main_positions.Receive(), patch_positions.Receive()));
  EXPECT_EQ(Hex("0102"), BytesOf(main.get()));
  EXPECT_EQ(Hex("030405"), BytesOf(patch.get()));
  const auto mains = ObjectsOf<IStoragePosition>(main_positions.get());
  ASSERT_EQ(2u, mains.size());
  EXPECT_THAT(PositionOf(mains[0].Get()), testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(PositionOf(mains[1].Get()), testing::ElementsAre(4, 5, 6));
  const auto patches = ObjectsOf<IStoragePosition>(patch_positions.get());
  ASSERT_EQ(1u, patches.size());
  EXPECT_THAT(PositionOf(patches[0].Get()), testing::ElementsAre(-7, 8, 9));

  // Each output is tested in its turn; those before a null one are written, those after it are not.
  const std::function<HRESULT(VARIANT*)> kNullAt[] = {
      [&](VARIANT* out) { return v21->GetDiscMap(1, nullptr, out, out, out); },
      [&](VARIANT* out) { return v21->GetDiscMap(1, out, nullptr, out, out); },
      [&](VARIANT* out) { return v21->GetDiscMap(1, out, out, nullptr, out); },
      [&](VARIANT* out) { return v21->GetDiscMap(1, out, out, out, nullptr); },
  };
  for (size_t i = 0; i < std::size(kNullAt); ++i) {
    server.Expect(kGetDiscMap, kTarget, Bytes().I32(1)).Reply(answer);
    com::Variant out;
    EXPECT_EQ(E_POINTER, kNullAt[i](out.Receive())) << i;
    EXPECT_FALSE(TakeErrorText().empty());
    EXPECT_EQ(i == 0 ? VT_EMPTY : i < 3 ? VT_ARRAY | VT_UI1 : VT_ARRAY | VT_VARIANT, out.get().vt) << i;
  }
}

}  // namespace
