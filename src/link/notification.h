// The bases of every notification, and the macro that declares one.
#pragma once

#include "idl/error_codes.h"
#include "link/target_handle.h"
#include "link/wire/field_list.h"

namespace qv {

// A message that the server sends of its own accord. Nothing changes it once it has been read, so any number of threads
// may share it without a lock.
class CNotification : public wire::Message {
 public:
  virtual uint32_t GetTypeId() const = 0;
  virtual const wchar_t* GetName() const = 0;

  // The target handle, then the fields of the intermediate base if there is one, then those of the class.
  virtual bool Read(CIPCChannel& channel);
  virtual bool Write(CIPCChannel& channel) const;

  uint32_t TargetHandle = kNoTarget;

 protected:
  void ListFields(wire::FieldList& fields) override;
};

// The failure of a long operation.
class CErrorNotification : public CNotification {
 public:
  // clang-format off
  QV_FIELDS(
      (eErrorCode, Result),
      (uint32_t, RawResult),
      (bool, IsOriginator))
  // clang-format on

 protected:
  void ListFields(wire::FieldList& fields) override;
};

// The progress of a long operation.
class CGenericProgressNotification : public CNotification {
 public:
  // clang-format off
  QV_FIELDS(
      (std::wstring, Description),
      (uint32_t, Phase),
      (uint32_t, NumberOfPhases),
      (uint32_t, Percentage),
      (uint32_t, Flags),
      (uint32_t, EstimatedDuration))
  // clang-format on

 protected:
  void ListFields(wire::FieldList& fields) override;
};

// Ties the constants and the field list of the notification class `Self` to its base.
template <class Self, class Base>
class Notification : public Base {
 public:
  uint32_t GetTypeId() const override { return Self::kId; }
  const wchar_t* GetName() const override { return Self::kName; }

 private:
  void ListFields(wire::FieldList& fields) override {
    Base::ListFields(fields);
    Self::VisitFields(static_cast<Self&>(*this), fields);
  }
};

}  // namespace qv

// Declares a notification with its type id, its name and the fields that follow those of `Base` (see wire/fields.h).
#define QV_NOTIFICATION(Class, Base, id, name, ...) \
  struct Class : ::qv::Notification<Class, Base> {  \
    static constexpr uint32_t kId = id;             \
    static constexpr wchar_t kName[] = name;        \
    QV_MESSAGE_FIELDS(Class, __VA_ARGS__)           \
  };                                                \
  QV_ENLIST(Class)
