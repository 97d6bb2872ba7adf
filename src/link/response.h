// The bases of every response, and the macros that declare one.
#pragma once

#include <memory>

#include "link/wire/field_list.h"

namespace qv {

// The envelope of an answer: result, error text and request id, in that order. The payload of a derived class follows
// it only when the result is 0. An object of this class itself reads the envelope alone, of any response.
class CResponse : public wire::Message {
 public:
  // Exchanges payloads with `received` without copying or allocating; both envelopes stay as they are.
  // Returns false, and changes nothing, if `received` is empty or of another class. This class accepts anything.
  virtual bool TakeFrom(std::shared_ptr<CResponse> received);

  virtual const wchar_t* GetName() const;
  // The payload only.
  virtual std::wstring ToText() const;

  // An envelope that is cut short leaves all three of its fields cleared. When only the payload is, they stay, so the
  // request that was answered is still known.
  virtual bool Read(CIPCChannel& channel);
  // With a nonzero result, a derived class writes the whole envelope and then returns false.
  virtual bool Write(CIPCChannel& channel) const;

  virtual void GetCommandId(uint32_t& id) const;

  uint32_t RequestId = 0;
  uint32_t Result = 0;  // The bits of an HRESULT.
  std::wstring ErrorText;
};

// The base of every response class: an envelope followed, when the result is 0, by the listed fields.
class PayloadResponse : public CResponse {
 public:
  bool TakeFrom(std::shared_ptr<CResponse> received) override;
  std::wstring ToText() const override;
  bool Read(CIPCChannel& channel) override;
  bool Write(CIPCChannel& channel) const override;

 protected:
  PayloadResponse() = default;
};

// The base of the answers to file-system operations, whose payload starts with a status that the log does not show.
class FileSystemResponse : public PayloadResponse {
 public:
  uint32_t FsStatus = 0;

 protected:
  FileSystemResponse() = default;
  void ListFields(wire::FieldList& fields) override;
};

// Ties the constants and the field list of the response class `Self` to its base.
template <class Self, class Base>
class Response : public Base {
 public:
  const wchar_t* GetName() const override { return Self::kName; }
  void GetCommandId(uint32_t& id) const override { id = Self::kId; }

 private:
  void ListFields(wire::FieldList& fields) override {
    Base::ListFields(fields);
    Self::VisitFields(static_cast<Self&>(*this), fields);
  }
};

template <class RequestClass>
struct AnswerTo;

// The class that answers a request. Its header, in messages/responses/, must have been included.
template <class RequestClass>
using ResponseOf = typename AnswerTo<std::remove_cvref_t<RequestClass>>::Type;

}  // namespace qv

// Declares, in namespace `qv`, the response to `RequestClass`, whose id and name it shares, with the field list of its
// payload (see wire/fields.h).
#define QV_RESPONSE(Class, RequestClass, ...) QV_DERIVED_RESPONSE(Class, PayloadResponse, RequestClass, __VA_ARGS__)

#define QV_DERIVED_RESPONSE(Class, Base, RequestClass, ...)      \
  struct Class : ::qv::Response<Class, Base> {                   \
    static constexpr uint32_t kId = RequestClass::kId;           \
    static constexpr const wchar_t* kName = RequestClass::kName; \
    QV_MESSAGE_FIELDS(Class, __VA_ARGS__)                        \
  };                                                             \
  template <>                                                    \
  struct AnswerTo<RequestClass> {                                \
    using Type = Class;                                          \
  };                                                             \
  QV_ENLIST(Class)

// Declares the response to a command that this library never sends. It is read, logged and dropped.
#define QV_RECEIVED_ONLY_RESPONSE(Class, Base, id, name, ...) \
  struct Class : ::qv::Response<Class, Base> {                \
    static constexpr uint32_t kId = id;                       \
    static constexpr wchar_t kName[] = name;                  \
    QV_MESSAGE_FIELDS(Class, __VA_ARGS__)                     \
  };                                                          \
  QV_ENLIST(Class)
