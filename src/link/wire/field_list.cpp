#include "link/wire/field_list.h"

#include <span>

namespace qv::wire {

void FieldList::Append(const Field& field) { fields_.at(count_++) = field; }

bool FieldList::Read(CIPCChannel& channel) {
  for (const Field& field : std::span(fields_).first(count_)) {
    if (!field.operations->read(channel, field.value)) return false;
  }
  return true;
}

bool FieldList::Write(CIPCChannel& channel) const {
  for (const Field& field : std::span(fields_).first(count_)) {
    if (!field.operations->write(channel, field.value)) return false;
  }
  return true;
}

std::wstring FieldList::ToText() const {
  std::wstring text = L"{ ";
  for (const Field& field : std::span(fields_).first(count_)) {
    if (!field.name) continue;
    text.append(field.name).append(L":");
    field.operations->format(text, field.value);
    text += L' ';
  }
  return text + L'}';
}

void FieldList::SwapValues(FieldList&& other) {
  for (size_t i = 0; i < count_; ++i) fields_[i].operations->swap(fields_[i].value, other.fields_[i].value);
}

FieldList Message::Fields() {
  FieldList fields;
  ListFields(fields);
  return fields;
}

// Listing changes nothing, and a const list only looks at the values.
const FieldList Message::Fields() const { return const_cast<Message*>(this)->Fields(); }

}  // namespace qv::wire
