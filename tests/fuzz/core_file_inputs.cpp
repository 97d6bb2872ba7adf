/*
 * Supplies MessagePack samples of core-file user data and two readers for them, one that asks for
 * values and one that asks for JSON. Both kinds of input use the same samples, so a new sample has
 * to be acceptable to both readers. The decoded result is dropped: the harness only needs to know
 * whether the bytes were taken.
 */
#include "boundary/core_file_data.h"
#include "com/error.h"
#include "fuzz/input_kinds.h"
#include "support/msgpack_bytes.h"

namespace fuzz {

std::vector<Input> CoreFileData() {
  // Among the values, fb is -5 and both floats are 1.5. In the record of another kind key 3
  // appears twice, and the trailing c1 is a code that MessagePack never uses.
  return {
      BeginRecord() + NamedRecord("int", Hex("05")) + NamedRecord("negative", Hex("fb")) +
          NamedRecord("u64", Hex("cf ff ff ff ff ff ff ff fe")) +
          NamedRecord("f64", Hex("cb 3f f8 00 00 00 00 00 00")) + NamedRecord("f32", Hex("ca 3f c0 00 00")) +
          NamedRecord("yes", Hex("c3")) + NamedRecord("nil", Hex("c0")) + EndRecord(),
      BeginRecord() + NamedRecord("text", Hex("a3 61 00 62")) + NamedRecord("bin", Hex("c4 03 01 02 03")) +
          NamedRecord("uuid", Hex("d8 00 00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff")) +
          NamedRecord("ext", Hex("d4 01 aa")) + NamedRecord("map", Hex("82 01 02 a1 6b 90")) + EndRecord(),
      BeginRecord() + NamedRecord("array", Hex("93 01 93 c3 c0 a1 61 cb 7f f0 00 00 00 00 00 00")) +
          NamedRecord("nested", Hex("91 91 91 92 01 dc 00 02 c2 c4 00")) + EndRecord(),
      // Another kind, a value given twice, other keys and a binary name, and bytes after the end.
      BeginRecord() + Hex("82 00 07 03 01") + Hex("84 00 02 02 a1 78 03 01 03 02") +
          Hex("84 05 c0 00 02 02 c4 01 79 03 da 00 03 61 62 63") + EndRecord() + Hex("c1 c1"),
      BeginRecord() + EndRecord(),
  };
}

bool ReadCoreFileValues(std::span<const uint8_t> bytes) {
  // Only com::Error counts as a refusal; any other exception passes through to the test.
  try {
    qv::CoreFileValues(bytes);
    return true;
  } catch (const com::Error&) {
    return false;
  }
}

bool ReadCoreFileJson(std::span<const uint8_t> bytes) {
  try {
    qv::CoreFileJson(bytes);
    return true;
  } catch (const com::Error&) {
    return false;
  }
}

}  // namespace fuzz
