// Responses for the memory of a process.
#pragma once

#include "link/response.h"
#include "link/wire/memory_records.h"
#include "messages/requests/memory.h"

namespace qv {
// clang-format off

QV_RESPONSE(CGetMemoryResponse, CGetMemoryRequest,
    (std::vector<uint8_t>, ReadData),
    (uint32_t, BadBytes));  // How many bytes of the range could not be read.

QV_RESPONSE(CSetMemoryResponse, CSetMemoryRequest,
    (uint32_t, Written));

QV_RESPONSE(CGetLargeMemoryResponse, CGetLargeMemoryRequest,
    (std::vector<uint8_t>, ReadData));  // Compressed if the request's `Compression` was nonzero.

QV_RESPONSE(CGetScatteredMemoryResponse, CGetScatteredMemoryRequest,
    (std::vector<ScatteredMemoryResult>, Data));  // One for each region of the request, in its order.

QV_RESPONSE(CSetScatteredMemoryResponse, CSetScatteredMemoryRequest,
    (std::vector<uint32_t>, Results));

QV_RESPONSE(CAllocateDataPageResponse, CAllocateDataPageRequest,
    (uint64_t, Address));

QV_RESPONSE(CAllocateExecutablePageResponse, CAllocateExecutablePageRequest,
    (uint64_t, Address));

QV_RESPONSE(CDeallocateDataPageResponse, CDeallocateDataPageRequest);
QV_RESPONSE(CDeallocateExecutablePageResponse, CDeallocateExecutablePageRequest);

// clang-format on
}  // namespace qv
