// Gathers the message classes that a source file declares, so that no list of them is kept by hand.
//
// Include this header before any header of messages/, and use `Catalogue` after the last of them. It is meant for the
// factories and for tests that go through every class. It cannot see what a precompiled header has declared.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>
#include <utility>

#include "com/recycled.h"
#include "link/wire/fields.h"

#undef QV_ENLIST
#define QV_ENLIST(Class) \
  template <>            \
  struct Enlisted<__COUNTER__> : std::type_identity<Class> {}

namespace qv {
inline namespace {  // The numbering differs from one source file to the next.

// The class that was declared when the preprocessor's counter stood at `Index`, or void.
template <int Index>
struct Enlisted : std::type_identity<void> {};

// The declared classes that derive from `Base`. Pass `__COUNTER__` as `End`.
template <class Base, int End>
class Catalogue {
 public:
  // Calls `visit(std::type_identity<Class>{})` for each of them.
  template <class Visitor>
  static constexpr void ForEach(Visitor visit) {
    [&]<int... Index>(std::integer_sequence<int, Index...>) {
      (VisitIfDerived<typename Enlisted<Index>::type>(visit), ...);
    }
    (std::make_integer_sequence<int, End>{});
  }

  // A new message of the class with this id, or an empty pointer. With `kOneBlock` the message and the count of its
  // shared pointers are one recycled block (com::RecycledBlocks), for classes that one thread makes often and another
  // drops; that costs a control block class for each message class to compile.
  template <bool kOneBlock = false>
  static std::shared_ptr<Base> Create(uint32_t id) {
    static constexpr auto kRows = SortedRows<kOneBlock>();
    static_assert(std::ranges::adjacent_find(kRows, {}, &Row::id) == kRows.end(), "two classes have one id");
    const auto row = std::ranges::lower_bound(kRows, id, {}, &Row::id);
    return row != kRows.end() && row->id == id ? row->create() : nullptr;
  }

 private:
  struct Row {
    uint32_t id;
    std::shared_ptr<Base> (*create)();
  };

  template <class Class, class Visitor>
  static constexpr void VisitIfDerived(Visitor& visit) {
    if constexpr (std::is_base_of_v<Base, Class>) visit(std::type_identity<Class>{});
  }

  template <class Class, bool kOneBlock>
  static std::shared_ptr<Base> Make() {
    if constexpr (kOneBlock) {
      return std::allocate_shared<Class>(com::RecycledAllocator<Class>());
    } else {
      return std::unique_ptr<Base>(new Class);
    }
  }

  static constexpr size_t Count() {
    size_t count = 0;
    ForEach([&](auto) { ++count; });
    return count;
  }

  template <bool kOneBlock>
  static constexpr auto SortedRows() {
    std::array<Row, Count()> rows{};
    size_t next = 0;
    ForEach([&]<class Class>(std::type_identity<Class>) { rows[next++] = {Class::kId, &Make<Class, kOneBlock>}; });
    std::ranges::sort(rows, {}, &Row::id);
    return rows;
  }
};

}  // namespace
}  // namespace qv
