#include "boundary/compressed_memory.h"

#include "messages/responses/memory.h"

namespace qv {

HRESULT ReadCompressedMemory(const Link& target, uint32_t process_id, uint64_t address, uint32_t byte_count,
                             uint32_t compression, VARIANT_BOOL decompress, VARIANT* buffer) {
  if (!buffer) return E_POINTER;
  return com::Catch([&] {
    CGetLargeMemoryResponse memory;
    const HRESULT read = target.api()->ExecuteRequest(
        target.target(), CGetLargeMemoryRequest{process_id, address, byte_count, compression}, memory);
    if (FAILED(read)) return read;
    // The library has no decompressor.
    if (compression != 0 && IsTrue(decompress)) return E_NOTIMPL;
    BytesToVariant(memory.ReadData, buffer);
    return S_OK;
  });
}

}  // namespace qv
