// The structured user data of a core file: the values that the crashed program attached to it.
//
// The data is a row of MessagePack maps with integer keys, one after another. Key 0 gives each map's kind: 0 begins
// the data, 1 ends it (nothing after it is read), 2 is a named value with its name in key 2 (a string or binary, UTF-8)
// and its value in key 3 (nil when absent); any other kind is skipped. Other keys are ignored; of a key given twice the
// later one counts.
//
// The data comes from a crashed program, so it is read with limits: no count may exceed the data's size and no value
// may nest deeper than 256. Data that breaks a limit, is cut short before its end map, is not MessagePack, or has a
// key, kind or name of the wrong type throws a com::Error of HXAPI_ERR_INVALID_FORMAT with the decoder's message.
// Other failures throw as in conversions.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "com/variant.h"

namespace qv {

struct CoreFileValue {
  std::wstring name;
  // nil, maps and extensions other than type 0 are VT_EMPTY; booleans VT_BOOL; integers VT_UI8 when positive and VT_I8
  // when negative; floats VT_R8; strings VT_BSTR up to a NUL; binaries and extensions of type 0 VT_ARRAY|VT_UI1 of
  // their bytes; arrays VT_ARRAY|VT_VARIANT of their elements.
  com::Variant value;
  // The value as compact JSON, or empty when JSON cannot show it (see CoreFileJson).
  std::wstring text;
};

// The named values in the order of the data.
std::vector<CoreFileValue> CoreFileValues(std::span<const uint8_t> data);

// The named values as one JSON object, in UTF-8: "{}" when there are none, otherwise
//
//   {
//       "name":value,
//       "other":value
//   }
//
// Values are compact JSON: integers and floats as numbers (not-a-number and the infinities as null), strings as
// strings, binaries as Base64 strings, extensions of type 0 with 16 bytes as 8-4-4-4-12 hex strings, arrays as arrays.
// Nil, maps and other extensions have no JSON: a named value of that kind is null, and such an element of an array is
// left out. Texts of the data that are not UTF-8 are passed on byte for byte.
std::string CoreFileJson(std::span<const uint8_t> data);

}  // namespace qv
