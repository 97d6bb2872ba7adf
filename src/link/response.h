// The bases of every response, and the macros that declare one.
#pragma once

#include <memory>

#include "link/wire/codec.h"
#include "link/wire/log_text.h"

namespace qv {

// The envelope of an answer: result, error text and request id, in that order. The payload of a derived class follows
// it only when the result is 0. An object of this class itself reads the envelope alone, of any response.
class CResponse {
 public:
  CResponse() = default;
  CResponse(const CResponse&) = default;
  CResponse(CResponse&&) = default;
  CResponse& operator=(const CResponse&) = default;
  CResponse& operator=(CResponse&&) = default;
  virtual ~CResponse() = default;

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

 protected:
  void SwapEnvelope(CResponse& other) noexcept;
};

// The base of the answers to file-system operations, whose payload starts with a status that the log does not show.
class FileSystemResponse : public CResponse {
 public:
  bool Read(CIPCChannel& channel) override;
  bool Write(CIPCChannel& channel) const override;

  uint32_t FsStatus = 0;

 protected:
  FileSystemResponse() = default;
};

// The operations of the response class `Self`, made from its field list.
template <class Self, class Base>
class Response : public Base {
 public:
  bool TakeFrom(std::shared_ptr<CResponse> received) override {
    auto* other = dynamic_cast<Self*>(received.get());
    if (other && other != this) {
      std::swap(static_cast<Self&>(*this), *other);
      this->SwapEnvelope(*other);
    }
    return other != nullptr;
  }
  const wchar_t* GetName() const override { return Self::kName; }
  std::wstring ToText() const override {
    std::wstring text;
    FormatFields(text, static_cast<const Self&>(*this));
    return text;
  }
  bool Read(CIPCChannel& channel) override {
    return Base::Read(channel) &&
           (this->Result != 0 || Self::VisitFields(static_cast<Self&>(*this), wire::FieldReader{channel}));
  }
  bool Write(CIPCChannel& channel) const override {
    return Base::Write(channel) && this->Result == 0 &&
           Self::VisitFields(static_cast<const Self&>(*this), wire::FieldWriter{channel});
  }
  void GetCommandId(uint32_t& id) const override { id = Self::kId; }
};

template <class RequestClass>
struct AnswerTo;

// The class that answers a request. Its header, in messages/responses/, must have been included.
template <class RequestClass>
using ResponseOf = typename AnswerTo<std::remove_cvref_t<RequestClass>>::Type;

}  // namespace qv

// Declares, in namespace `qv`, the response to `RequestClass`, whose id and name it shares, with the field list of its
// payload (see wire/fields.h).
#define QV_RESPONSE(Class, RequestClass, ...) QV_DERIVED_RESPONSE(Class, CResponse, RequestClass, __VA_ARGS__)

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
