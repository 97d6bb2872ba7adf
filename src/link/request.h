// The base of every request, and the macro that declares one.
#pragma once

#include "link/wire/field_list.h"

namespace qv {

// A command for the server: a plain value that holds the fields of the body. The engine writes the header before them.
class CRequest : public wire::Message {
 public:
  uint32_t GetCommandId() const { return command().id; }
  const wchar_t* GetName() const { return command().name; }

  bool IsShortOperation() const { return *GetProgressText() == L'\0'; }
  // Empty for a short operation.
  const wchar_t* GetProgressText() const { return command().progress_text; }
  // +1 if the command takes a connection to its target, -1 if it gives one up, otherwise 0.
  int32_t GetConnectionDelta() const { return command().connection_delta; }

  virtual std::wstring ToText() const { return Fields().ToText(); }
  virtual bool Read(CIPCChannel& channel) { return Fields().Read(channel); }
  virtual bool Write(CIPCChannel& channel) const { return Fields().Write(channel); }

 protected:
  struct Command {
    uint32_t id;
    const wchar_t* name;
    const wchar_t* progress_text = L"";
    int32_t connection_delta = 0;
  };

  virtual Command command() const = 0;
};

// Specialised, right after their declarations, for the few requests that differ.
template <class Class>
inline constexpr const wchar_t* kProgressText = L"";
template <class Class>
inline constexpr int32_t kConnectionDelta = 0;

// Ties the constants and the field list of the request class `Self` to the base.
template <class Self>
class Request : public CRequest {
  void ListFields(wire::FieldList& fields) override { Self::VisitFields(static_cast<Self&>(*this), fields); }
  Command command() const override { return {Self::kId, Self::kName, kProgressText<Self>, kConnectionDelta<Self>}; }
};

}  // namespace qv

// Declares a request with its command id, its name for the log and its field list (see wire/fields.h).
// It is built as `CAddTargetRequest{L"ZV", host}`, or empty and then filled.
#define QV_REQUEST(Class, id, name, ...)     \
  struct Class : ::qv::Request<Class> {      \
    static constexpr uint32_t kId = id;      \
    static constexpr wchar_t kName[] = name; \
    QV_MESSAGE_FIELDS(Class, __VA_ARGS__)    \
  };                                         \
  QV_ENLIST(Class)
