// The types that a field of a message or record can have, and the macros that declare a record.
//
// A field list is a row of `(Type, Name)` pairs in wire order. It is all that is written for a message or a record: its
// members, reader, writer and log text follow from it. Fields are public and start as zero or empty.
//
//   Type                    On the wire (little-endian, nothing between fields)
//   integers, float         as wide as in memory
//   enumerations            4 bytes, never checked against the enumeration's range
//   bool                    4 bytes; written as 0 or 1, and any nonzero value reads as true
//   std::string, Secret     u32 count of UTF-8 bytes including a NUL, then those bytes
//   std::wstring            u32 count of UTF-16 units including a NUL, then those units
//   std::vector<T>          u32 count, then the elements
//   std::optional<T>        u32 presence flag, then the value if the flag is nonzero
//   SettingValue            u32 index of the alternative, then its value
//   record                  its fields
//   block record            its memory image
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// The value of a setting or of a name-value pair. The order of the alternatives is part of the protocol.
using SettingValue = std::variant<uint32_t, int32_t, uint64_t, int64_t, std::wstring, std::vector<uint8_t>>;

// A narrow string that the log shows as a fixed mask.
struct Secret : std::string {
  using std::string::string;
  Secret(std::string text) : std::string(std::move(text)) {}
};

// A gap in a block record. It is always zero, whatever the peer sent, and has no log text.
template <size_t Size>
class Padding {
  uint8_t zeros_[Size]{};
};

// A flag in a block record. The peer may send any byte for it, which a `bool` could not hold.
class ByteFlag {
 public:
  constexpr ByteFlag(bool value = false) : byte_(value) {}
  constexpr operator bool() const { return byte_ != 0; }

 private:
  uint8_t byte_;
};

namespace wire {

template <class T>
concept Record = requires {
  T::kMinWireSize;
};

template <class T>
concept BlockRecord = requires {
  T::kIsBlock;
};

// The fewest bytes that a value takes on the wire; it bounds the count that a vector may announce.
template <class T>
inline constexpr size_t kMinSize = sizeof(T);
template <Record T>
inline constexpr size_t kMinSize<T> = T::kMinWireSize;
template <>
inline constexpr size_t kMinSize<bool> = sizeof(uint32_t);
template <class Unit>
inline constexpr size_t kMinSize<std::basic_string<Unit>> = sizeof(uint32_t) + sizeof(Unit);
template <>
inline constexpr size_t kMinSize<Secret> = kMinSize<std::string>;
template <class T>
inline constexpr size_t kMinSize<std::vector<T>> = sizeof(uint32_t);
template <class T>
inline constexpr size_t kMinSize<std::optional<T>> = sizeof(uint32_t);
template <>
inline constexpr size_t kMinSize<SettingValue> = 2 * sizeof(uint32_t);

}  // namespace wire
}  // namespace qv

// Declares a record, an aggregate that travels field by field.
#define QV_RECORD(Name, ...)                                                              \
  struct Name {                                                                           \
    QV_FIELDS(__VA_ARGS__)                                                                \
    static constexpr size_t kMinWireSize = 0 QV_FOR_EACH(QV_FIELD_MIN_SIZE, __VA_ARGS__); \
  }

// Declares a record that travels as its memory image of `size` bytes. Every gap must be listed as a `Padding` field.
#define QV_BLOCK_RECORD(Name, size, ...)         \
  struct Name {                                  \
    QV_FIELDS(__VA_ARGS__)                       \
    static constexpr size_t kMinWireSize = size; \
    static constexpr bool kIsBlock = true;       \
  };                                             \
  static_assert(sizeof(Name) == size && std::has_unique_object_representations_v<Name>)

// The members of a field list, and `VisitFields(object, visit)`, which calls `visit(name, field)` in wire order until
// one call returns false. Being a template, it costs a source file nothing for the classes that the file does not use.
#define QV_FIELDS(...)                                                                     \
  QV_FOR_EACH(QV_FIELD_MEMBER, __VA_ARGS__)                                                \
  template <class Self, class Visitor>                                                     \
  static bool VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
    return true QV_FOR_EACH(QV_FIELD_VISIT, __VA_ARGS__);                                  \
  }

// The fields of a message and its constructors: one without arguments, and one that takes every field in wire order.
// Call that one with braces, which make a narrowing conversion an error.
#define QV_MESSAGE_FIELDS(Class, ...)                                                                            \
  QV_FIELDS(__VA_ARGS__)                                                                                         \
  Class() = default;                                                                                             \
  __VA_OPT__(template <class = void> explicit Class(QV_DROP_FIRST(QV_FOR_EACH(QV_FIELD_PARAMETER, __VA_ARGS__))) \
             : QV_DROP_FIRST(QV_FOR_EACH(QV_FIELD_INITIALIZER, __VA_ARGS__)){})

// Ends the declaration of every message. It does nothing but in the files that include messages/catalogue.h.
#define QV_ENLIST(Class) static_assert(true)

#define QV_FIELD_MEMBER(Type, Name) Type Name{};
#define QV_FIELD_VISIT(Type, Name) &&visit(L"" #Name, self.Name)
#define QV_FIELD_MIN_SIZE(Type, Name) +::qv::wire::kMinSize<Type>
#define QV_FIELD_PARAMETER(Type, Name) , Type Name##Value
#define QV_FIELD_INITIALIZER(Type, Name) , Name(static_cast<Type&&>(Name##Value))

#define QV_DROP_FIRST(...) QV_DROP_FIRST_EXPANDED(__VA_ARGS__)
#define QV_DROP_FIRST_EXPANDED(first, ...) __VA_ARGS__

// Applies the macro `m` to each of up to 24 pairs. It is unrolled because a recursive form, which has to rescan its
// result many times, is slow over hundreds of messages.
#define QV_FOR_EACH(m, ...) __VA_OPT__(QV_EACH_1(m, __VA_ARGS__))
#define QV_EACH_1(m, pair, ...) m pair __VA_OPT__(QV_EACH_2(m, __VA_ARGS__))
#define QV_EACH_2(m, pair, ...) m pair __VA_OPT__(QV_EACH_3(m, __VA_ARGS__))
#define QV_EACH_3(m, pair, ...) m pair __VA_OPT__(QV_EACH_4(m, __VA_ARGS__))
#define QV_EACH_4(m, pair, ...) m pair __VA_OPT__(QV_EACH_5(m, __VA_ARGS__))
#define QV_EACH_5(m, pair, ...) m pair __VA_OPT__(QV_EACH_6(m, __VA_ARGS__))
#define QV_EACH_6(m, pair, ...) m pair __VA_OPT__(QV_EACH_7(m, __VA_ARGS__))
#define QV_EACH_7(m, pair, ...) m pair __VA_OPT__(QV_EACH_8(m, __VA_ARGS__))
#define QV_EACH_8(m, pair, ...) m pair __VA_OPT__(QV_EACH_9(m, __VA_ARGS__))
#define QV_EACH_9(m, pair, ...) m pair __VA_OPT__(QV_EACH_10(m, __VA_ARGS__))
#define QV_EACH_10(m, pair, ...) m pair __VA_OPT__(QV_EACH_11(m, __VA_ARGS__))
#define QV_EACH_11(m, pair, ...) m pair __VA_OPT__(QV_EACH_12(m, __VA_ARGS__))
#define QV_EACH_12(m, pair, ...) m pair __VA_OPT__(QV_EACH_13(m, __VA_ARGS__))
#define QV_EACH_13(m, pair, ...) m pair __VA_OPT__(QV_EACH_14(m, __VA_ARGS__))
#define QV_EACH_14(m, pair, ...) m pair __VA_OPT__(QV_EACH_15(m, __VA_ARGS__))
#define QV_EACH_15(m, pair, ...) m pair __VA_OPT__(QV_EACH_16(m, __VA_ARGS__))
#define QV_EACH_16(m, pair, ...) m pair __VA_OPT__(QV_EACH_17(m, __VA_ARGS__))
#define QV_EACH_17(m, pair, ...) m pair __VA_OPT__(QV_EACH_18(m, __VA_ARGS__))
#define QV_EACH_18(m, pair, ...) m pair __VA_OPT__(QV_EACH_19(m, __VA_ARGS__))
#define QV_EACH_19(m, pair, ...) m pair __VA_OPT__(QV_EACH_20(m, __VA_ARGS__))
#define QV_EACH_20(m, pair, ...) m pair __VA_OPT__(QV_EACH_21(m, __VA_ARGS__))
#define QV_EACH_21(m, pair, ...) m pair __VA_OPT__(QV_EACH_22(m, __VA_ARGS__))
#define QV_EACH_22(m, pair, ...) m pair __VA_OPT__(QV_EACH_23(m, __VA_ARGS__))
#define QV_EACH_23(m, pair, ...) m pair __VA_OPT__(QV_EACH_24(m, __VA_ARGS__))
#define QV_EACH_24(m, pair) m pair
