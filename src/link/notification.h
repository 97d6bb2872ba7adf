// The bases of every notification, and the macro that declares one.
#pragma once

#include "idl/error_codes.h"
#include "link/target_handle.h"
#include "link/wire/codec.h"

namespace qv {

// A message that the server sends of its own accord. Nothing changes it once it has been read, so any number of threads
// may share it without a lock.
class CNotification {
 public:
  virtual ~CNotification() = default;

  virtual uint32_t GetTypeId() const = 0;
  virtual const wchar_t* GetName() const = 0;

  // The target handle, then the fields of the intermediate base if there is one, then those of the class.
  virtual bool Read(CIPCChannel& channel) = 0;
  virtual bool Write(CIPCChannel& channel) const = 0;

  uint32_t TargetHandle = kNoTarget;
};

// The failure of a long operation.
class CErrorNotification : public CNotification {
 public:
  bool Read(CIPCChannel& channel) override;
  bool Write(CIPCChannel& channel) const override;

  // clang-format off
  QV_FIELDS(
      (eErrorCode, Result),
      (uint32_t, RawResult),
      (bool, IsOriginator))
  // clang-format on
};

// The progress of a long operation.
class CGenericProgressNotification : public CNotification {
 public:
  bool Read(CIPCChannel& channel) override;
  bool Write(CIPCChannel& channel) const override;

  // clang-format off
  QV_FIELDS(
      (std::wstring, Description),
      (uint32_t, Phase),
      (uint32_t, NumberOfPhases),
      (uint32_t, Percentage),
      (uint32_t, Flags),
      (uint32_t, EstimatedDuration))
  // clang-format on
};

// The operations of the notification class `Self`, made from its field list.
template <class Self, class Base>
class Notification : public Base {
 public:
  uint32_t GetTypeId() const override { return Self::kId; }
  const wchar_t* GetName() const override { return Self::kName; }
  bool Read(CIPCChannel& channel) override {
    return Base::Read(channel) && Self::VisitFields(static_cast<Self&>(*this), wire::FieldReader{channel});
  }
  bool Write(CIPCChannel& channel) const override {
    return Base::Write(channel) && Self::VisitFields(static_cast<const Self&>(*this), wire::FieldWriter{channel});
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
