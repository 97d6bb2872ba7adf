#pragma once

#include "link/wire/codec.h"
#include "link/wire/log_text.h"

namespace qv::wire {

// The fields of one message object in wire order, with their types erased. Code is thereby made once for each type of
// field and not once for each of the several hundred message classes. The list must not outlive its message.
class FieldList {
 public:
  // Appends a field. One without a name is left out of the log text.
  template <class T>
  bool operator()(const wchar_t* name, T& field) {
    Append({name, &field, &kOperations<T>});
    return true;
  }

  // These stop at the first field that fails.
  bool Read(CIPCChannel& channel);
  bool Write(CIPCChannel& channel) const;

  std::wstring ToText() const;

  // `other` must list a message of the same class. Nothing is copied or allocated.
  void SwapValues(FieldList&& other);

 private:
  struct Operations {
    bool (*read)(CIPCChannel&, void*);
    bool (*write)(CIPCChannel&, const void*);
    void (*format)(std::wstring&, const void*);
    void (*swap)(void*, void*);
  };

  struct Field {
    const wchar_t* name;
    void* value;
    const Operations* operations;
  };

  template <class T>
  static constexpr Operations kOperations = {
      [](CIPCChannel& channel, void* value) { return ReadField(channel, *static_cast<T*>(value)); },
      [](CIPCChannel& channel, const void* value) { return WriteField(channel, *static_cast<const T*>(value)); },
      [](std::wstring& out, const void* value) { FormatField(out, *static_cast<const T*>(value)); },
      [](void* one, void* other) { std::swap(*static_cast<T*>(one), *static_cast<T*>(other)); },
  };

  void Append(const Field& field);

  std::array<Field, 32> fields_;  // The longest field list that the macros take, and the fields of a base class.
  size_t count_ = 0;
};

// What requests, responses and notifications have in common.
class Message {
 public:
  virtual ~Message() = default;

 protected:
  // Appends the fields of the base class, then those of this one.
  virtual void ListFields(FieldList&) {}

  FieldList Fields();
  const FieldList Fields() const;
};

}  // namespace qv::wire
