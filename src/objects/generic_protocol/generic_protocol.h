// An open generic protocol channel of a target: raw bytes to and from the kit. The object keeps nothing but the
// protocol number; after Close it still sends its requests and returns what the server answers.
#pragma once

#include <cstdint>
#include <memory>

#include "boundary/linked.h"
#include "com/object.h"
#include "idl/generic_protocol.h"

class CHXZVGenericProtocol : public com::ReportingObject<IGenericProtocol>, public qv::Linked<qv::CHXPrivateAPI> {
 public:
  // The most bytes that one Write sends.
  static constexpr size_t kLargestWrite = 0x10000;

  CHXZVGenericProtocol(uint32_t protocol, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Linked(handle, std::move(api)), protocol_(protocol) {}

  STDMETHODIMP Close() override;
  // Sends the bytes of a one-dimensional VT_ARRAY|VT_UI1 from element uOffset on, at most kLargestWrite of them, and
  // gives the count that the kit took. An offset past the end, or a negative one, is E_INVALIDARG.
  STDMETHODIMP Write(VARIANT arrData, int uOffset, int* puWritten) override;
  STDMETHODIMP Read(int uBytes, VARIANT* parrData) override;
  STDMETHODIMP get_Status(VARIANT_BOOL* pStatus) override;

 private:
  const uint32_t protocol_;
};
