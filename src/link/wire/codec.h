// Reads and writes fields in the forms that fields.h lists. `ReadField` and `WriteField` take a field of any type.
//
// A reader returns false as soon as the body is too short or a count is impossible; what it has read until then stays.
// It never allocates for a count that the rest of the body could not hold. A writer returns false only when a count,
// or the length of the body, does not fit in 32 bits.
#pragma once

#include "link/wire/fields.h"

namespace qv {

class CIPCChannel;

namespace wire {

// A type whose wire form is its memory image, so that a vector of it is copied in one piece.
template <class T>
concept Block = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ||
                (std::is_enum_v<T> && sizeof(T) == 4) || BlockRecord<T>;

bool ReadBlock(CIPCChannel& channel, void* data, size_t size);
bool WriteBlock(CIPCChannel& channel, const void* data, size_t size);

// Refuses a count of elements that could not fit in the rest of the body.
bool ReadCount(CIPCChannel& channel, size_t min_element_size, uint32_t& count);
bool WriteCount(CIPCChannel& channel, size_t count);

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace wire

template <class T>
bool ReadField(CIPCChannel& channel, T& value);
template <class T>
bool WriteField(CIPCChannel& channel, const T& value);

namespace wire {

struct FieldReader {
  CIPCChannel& channel;
  template <class T>
  bool operator()(const wchar_t*, T& field) const {
    return ReadField(channel, field);
  }
};

struct FieldWriter {
  CIPCChannel& channel;
  template <class T>
  bool operator()(const wchar_t*, const T& field) const {
    return WriteField(channel, field);
  }
};

// Makes a received block record fit to be sent again: padding zero, flags 0 or 1.
struct BlockCleaner {
  template <class T>
  bool operator()(const wchar_t*, T& field) const {
    if constexpr (BlockRecord<T>) T::VisitFields(field, *this);
    if constexpr (std::is_same_v<T, ByteFlag>) field = static_cast<bool>(field);
    return true;
  }
  template <size_t Size>
  bool operator()(const wchar_t*, Padding<Size>& padding) const {
    padding = {};
    return true;
  }
};

template <Block T>
bool ReadBlocks(CIPCChannel& channel, T* values, size_t count) {
  if (!ReadBlock(channel, values, count * sizeof(T))) return false;
  if constexpr (BlockRecord<T>) {
    for (size_t i = 0; i < count; ++i) T::VisitFields(values[i], BlockCleaner{});
  }
  return true;
}

}  // namespace wire

bool ReadBool32(CIPCChannel& channel, bool& value);
bool WriteBool32(CIPCChannel& channel, bool value);

// The last unit of a received string is dropped unseen; NULs before it are kept.
bool ReadString(CIPCChannel& channel, std::string& text);
bool WriteString(CIPCChannel& channel, const std::string& text);
bool ReadWString(CIPCChannel& channel, std::wstring& text);
bool WriteWString(CIPCChannel& channel, const std::wstring& text);

bool ReadSettingValue(CIPCChannel& channel, SettingValue& value);
bool WriteSettingValue(CIPCChannel& channel, const SettingValue& value);

// An absent value leaves `value` as it was.
template <class T>
bool ReadOptional(CIPCChannel& channel, std::optional<T>& value) {
  bool present = false;
  return ReadBool32(channel, present) && (!present || ReadField(channel, value.emplace()));
}

template <class T>
bool WriteOptional(CIPCChannel& channel, const std::optional<T>& value) {
  return WriteBool32(channel, value.has_value()) && (!value || WriteField(channel, *value));
}

template <class T>
bool ReadVector(CIPCChannel& channel, std::vector<T>& values) {
  uint32_t count = 0;
  if (!wire::ReadCount(channel, wire::kMinSize<T>, count)) return false;
  values = std::vector<T>(count);
  if constexpr (wire::Block<T>) {
    return wire::ReadBlocks(channel, values.data(), count);
  } else {
    for (uint32_t i = 0; i < count; ++i) {
      if (!ReadField(channel, values[i])) return false;
    }
    return true;
  }
}

template <class T>
bool WriteVector(CIPCChannel& channel, const std::vector<T>& values) {
  if (!wire::WriteCount(channel, values.size())) return false;
  if constexpr (wire::Block<T>) {
    return wire::WriteBlock(channel, values.data(), values.size() * sizeof(T));
  } else {
    for (size_t i = 0; i < values.size(); ++i) {
      if (!WriteField(channel, values[i])) return false;
    }
    return true;
  }
}

template <class T>
bool ReadField(CIPCChannel& channel, T& value) {
  if constexpr (wire::Block<T>) {
    return wire::ReadBlocks(channel, &value, 1);
  } else if constexpr (wire::Record<T>) {
    return T::VisitFields(value, wire::FieldReader{channel});
  } else if constexpr (std::is_same_v<T, bool>) {
    return ReadBool32(channel, value);
  } else if constexpr (std::is_base_of_v<std::string, T>) {
    return ReadString(channel, value);
  } else if constexpr (std::is_same_v<T, std::wstring>) {
    return ReadWString(channel, value);
  } else if constexpr (std::is_same_v<T, SettingValue>) {
    return ReadSettingValue(channel, value);
  } else if constexpr (wire::kIsOptional<T>) {
    return ReadOptional(channel, value);
  } else {
    return ReadVector(channel, value);
  }
}

template <class T>
bool WriteField(CIPCChannel& channel, const T& value) {
  if constexpr (wire::Block<T>) {
    return wire::WriteBlock(channel, &value, sizeof(T));
  } else if constexpr (wire::Record<T>) {
    return T::VisitFields(value, wire::FieldWriter{channel});
  } else if constexpr (std::is_same_v<T, bool>) {
    return WriteBool32(channel, value);
  } else if constexpr (std::is_base_of_v<std::string, T>) {
    return WriteString(channel, value);
  } else if constexpr (std::is_same_v<T, std::wstring>) {
    return WriteWString(channel, value);
  } else if constexpr (std::is_same_v<T, SettingValue>) {
    return WriteSettingValue(channel, value);
  } else if constexpr (wire::kIsOptional<T>) {
    return WriteOptional(channel, value);
  } else {
    return WriteVector(channel, value);
  }
}

}  // namespace qv
