#include "boundary/core_file_data.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <msgpack.hpp>

#include <cmath>
#include <map>
#include <string_view>

#include "boundary/conversions.h"
#include "com/error.h"
#include "idl/error_codes.h"
#include "link/text.h"

namespace qv {
namespace {

// Deep enough for any data a program means to attach, and shallow enough for the conversions below, which recurse.
constexpr size_t kMaxDepth = 256;

constexpr int32_t kKindKey = 0;
constexpr int32_t kNameKey = 2;
constexpr int32_t kValueKey = 3;

constexpr int32_t kEndKind = 1;
constexpr int32_t kNamedValueKind = 2;

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;
using Record = std::map<int32_t, msgpack::object>;

// Texts, binaries and extensions are read where they lie: the data outlives every object made from it.
bool ReadInPlace(msgpack::type::object_type, std::size_t, void*) { return true; }

Record RecordOf(const msgpack::object& object) {
  if (object.type != msgpack::type::MAP) throw msgpack::type_error();
  Record record;
  for (const msgpack::object_kv& entry : std::span(object.via.map.ptr, object.via.map.size)) {
    record[entry.key.as<int32_t>()] = entry.val;
  }
  return record;
}

// A key that is missing is nil.
const msgpack::object& At(const Record& record, int32_t key) {
  static const msgpack::object nil;
  const auto found = record.find(key);
  return found == record.end() ? nil : found->second;
}

std::string_view BytesOf(const msgpack::object& object) {
  switch (object.type) {
    case msgpack::type::STR:
      return {object.via.str.ptr, object.via.str.size};
    case msgpack::type::BIN:
      return {object.via.bin.ptr, object.via.bin.size};
    default:
      throw msgpack::type_error();
  }
}

std::vector<uint8_t> ByteVector(const char* bytes, size_t size) {
  const auto* first = reinterpret_cast<const uint8_t*>(bytes);
  return std::vector<uint8_t>(first, first + size);
}

// Calls `take(name, value)` for each named value, up to the end record.
template <class Take>
void ForEachNamedValue(std::span<const uint8_t> data, Take&& take) {
  try {
    const char* bytes = data.empty() ? "" : reinterpret_cast<const char*>(data.data());
    const size_t most = data.size();
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    size_t offset = 0;
    while (true) {
      const msgpack::object_handle handle = msgpack::unpack(bytes, data.size(), offset, ReadInPlace, nullptr, limit);
      const Record record = RecordOf(handle.get());
      const int32_t kind = At(record, kKindKey).as<int32_t>();
      if (kind == kEndKind) return;
      if (kind == kNamedValueKind) take(BytesOf(At(record, kNameKey)), At(record, kValueKey));
    }
  } catch (const com::Error&) {
    throw;
  } catch (const std::exception& error) {
    throw com::Error(HXAPI_ERR_INVALID_FORMAT, Utf8ToWide(error.what()));
  }
}

com::Variant ToVariant(const msgpack::object& object) {
  switch (object.type) {
    case msgpack::type::BOOLEAN:
      return com::Variant(object.via.boolean);
    case msgpack::type::POSITIVE_INTEGER:
      return com::Variant(uint64_t{object.via.u64});
    case msgpack::type::NEGATIVE_INTEGER:
      return com::Variant(int64_t{object.via.i64});
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return com::Variant(object.via.f64);
    case msgpack::type::STR: {
      const std::string_view text(object.via.str.ptr, object.via.str.size);
      return com::Variant(com::Bstr(Utf8ToWide(std::string(text.substr(0, text.find('\0'))))));
    }
    case msgpack::type::BIN: {
      com::Variant bytes;
      BytesToVariant(ByteVector(object.via.bin.ptr, object.via.bin.size), bytes.Receive());
      return bytes;
    }
    case msgpack::type::ARRAY: {
      com::SafeArray array(VT_VARIANT, object.via.array.size);
      const std::span<VARIANT> elements = array.elements<VARIANT>();
      for (size_t i = 0; i < elements.size(); ++i) elements[i] = ToVariant(object.via.array.ptr[i]).Detach();
      return com::Variant(std::move(array));
    }
    case msgpack::type::EXT: {
      if (object.via.ext.type() != 0) return {};
      com::Variant bytes;
      BytesToVariant(ByteVector(object.via.ext.data(), object.via.ext.size), bytes.Receive());
      return bytes;
    }
    default:
      return {};
  }
}

void WriteString(JsonWriter& out, std::string_view bytes) {
  out.String(bytes.data() ? bytes.data() : "", static_cast<rapidjson::SizeType>(bytes.size()));
}

// The 16 bytes as 8-4-4-4-12 lower-case hex digits.
std::string UuidText(const char* bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    const auto byte = static_cast<uint8_t>(bytes[i]);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

// Writes the object, or nothing and false when JSON has no form for it.
bool WriteJson(JsonWriter& out, const msgpack::object& object) {
  switch (object.type) {
    case msgpack::type::BOOLEAN:
      return out.Bool(object.via.boolean);
    case msgpack::type::POSITIVE_INTEGER:
      return out.Uint64(object.via.u64);
    case msgpack::type::NEGATIVE_INTEGER:
      return out.Int64(object.via.i64);
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      // JSON has no number for these; the writer would leave a separator without a value.
      return std::isfinite(object.via.f64) ? out.Double(object.via.f64) : out.Null();
    case msgpack::type::STR:
      WriteString(out, {object.via.str.ptr, object.via.str.size});
      return true;
    case msgpack::type::BIN:
      WriteString(out, Base64Encode(ByteVector(object.via.bin.ptr, object.via.bin.size)));
      return true;
    case msgpack::type::ARRAY:
      out.StartArray();
      for (const msgpack::object& element : std::span(object.via.array.ptr, object.via.array.size)) {
        WriteJson(out, element);
      }
      return out.EndArray();
    case msgpack::type::EXT:
      if (object.via.ext.type() != 0 || object.via.ext.size != 16) return false;
      WriteString(out, UuidText(object.via.ext.data()));
      return true;
    default:
      return false;
  }
}

// Empty for an object without JSON.
std::string JsonOf(const msgpack::object& object) {
  rapidjson::StringBuffer buffer(nullptr, 256);
  JsonWriter out(buffer);
  WriteJson(out, object);
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::string JsonString(std::string_view bytes) {
  rapidjson::StringBuffer buffer;
  JsonWriter out(buffer);
  WriteString(out, bytes);
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

std::vector<CoreFileValue> CoreFileValues(std::span<const uint8_t> data) {
  std::vector<CoreFileValue> values;
  ForEachNamedValue(data, [&](std::string_view name, const msgpack::object& value) {
    values.push_back({Utf8ToWide(std::string(name)), ToVariant(value), Utf8ToWide(JsonOf(value))});
  });
  return values;
}

std::string CoreFileJson(std::span<const uint8_t> data) {
  std::string json = "{";
  bool first = true;
  ForEachNamedValue(data, [&](std::string_view name, const msgpack::object& value) {
    json += first ? "\n    " : ",\n    ";
    first = false;
    json += JsonString(name);
    json += ':';
    const std::string text = JsonOf(value);
    json += text.empty() ? "null" : text;
  });
  json += first ? "}" : "\n}";
  return json;
}

}  // namespace qv
