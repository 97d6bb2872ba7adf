// The memory read that a target and its processes share.
#pragma once

#include <ole2.h>

#include <cstdint>

#include "boundary/method.h"

namespace qv {

// Reads `byte_count` bytes at `address` of the process (0 for the target itself), as the target sends them:
// compressed when `compression` is not 0. Into `buffer` as VT_ARRAY|VT_UI1. A null buffer gives E_POINTER; a failed
// request its code, without the server's text; asking for decompression (`decompress` exactly VARIANT_TRUE, with a
// compression) gives E_NOTIMPL once the memory has been read, and writes nothing. Sets no error information and throws
// nothing.
HRESULT ReadCompressedMemory(const Link& target, uint32_t process_id, uint64_t address, uint32_t byte_count,
                             uint32_t compression, VARIANT_BOOL decompress, VARIANT* buffer);

}  // namespace qv
