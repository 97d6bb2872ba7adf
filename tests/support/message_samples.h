// Every message class as a value: an empty object of it, and one whose every field has a value of its own.
//
// Include this header before any other header of the library's messages, in a source file that is compiled without a
// precompiled header: it gathers the classes that it sees declared (see messages/catalogue.h).
#pragma once

#include "messages/catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "link/ipc_channel.h"
#include "link/message_factories.h"
#include "messages/all_notifications.h"
#include "messages/all_responses.h"

namespace qv {
namespace {

// Gives every field, however deeply nested, a value that is not its default and differs from its neighbours'. Each list
// gets two elements and each optional value is present.
class Filler {
 public:
  template <class T>
  bool operator()(const wchar_t*, T& field) {
    Fill(field);
    return true;
  }

 private:
  template <class T>
  void Fill(T& value) {
    if constexpr (wire::Record<T>) {
      T::VisitFields(value, *this);
    } else if constexpr (std::is_base_of_v<std::string, T> || std::is_same_v<T, std::wstring>) {
      for (char digit : std::to_string(++next_)) value.push_back(digit);
    } else {
      value = static_cast<T>(++next_);
    }
  }
  template <class T>
  void Fill(std::vector<T>& values) {
    // A bound that is too high would refuse a list of empty elements; one that is too low would allocate too much.
    CIPCChannel channel;
    WriteField(channel, T{});
    EXPECT_EQ(channel.BuiltBody().size(), wire::kMinSize<T>) << typeid(T).name();

    values.resize(2);
    for (T& value : values) Fill(value);
  }
  template <class T>
  void Fill(std::optional<T>& value) {
    Fill(value.emplace());
  }
  void Fill(SettingValue& value) { Fill(value.emplace<std::wstring>()); }
  void Fill(TitleIdChars& text) { text.fill('T'); }
  template <size_t Size>
  void Fill(Padding<Size>&) {}

  uint32_t next_ = 0;
};

// A new, empty message of the class with this id, or an empty pointer. Base is CRequest, CResponse or CNotification.
template <class Base>
std::shared_ptr<Base> Create(uint32_t id) {
  if constexpr (std::is_same_v<Base, CResponse>) {
    return CreateResponse(id);
  } else if constexpr (std::is_same_v<Base, CNotification>) {
    return CreateNotification(id);
  } else {
    return Catalogue<Base, __COUNTER__>::Create(id);
  }
}

// One class, without its type.
template <class Base>
struct Sample {
  uint32_t id;
  const std::type_info* type;
  void (*fill)(Base&);

  std::shared_ptr<Base> Empty() const {
    auto message = Create<Base>(id);
    if (!message || typeid(*message) != *type) throw std::logic_error("the factory does not make " + Stem());
    return message;
  }
  std::shared_ptr<Base> Filled() const {
    auto message = Empty();
    fill(*message);
    return message;
  }

  // "AddTarget" for CAddTargetRequest, whose mangled name is "N2qv17CAddTargetRequestE".
  std::string Stem() const {
    const std::string name = type->name();
    const size_t first = name.find('C') + 1;
    return name.substr(first, name.find_last_of("RN") - first);
  }
};

// Every class that derives from Base.
template <class Base>
std::vector<Sample<Base>> Samples() {
  std::vector<Sample<Base>> samples;
  Catalogue<Base, __COUNTER__>::ForEach([&]<class Class>(std::type_identity<Class>) {
    samples.push_back({Class::kId, &typeid(Class),
                       [](Base& message) { Class::VisitFields(static_cast<Class&>(message), Filler{}); }});
  });
  return samples;
}

}  // namespace
}  // namespace qv
