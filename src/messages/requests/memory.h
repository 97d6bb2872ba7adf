// Requests for the memory of a process. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"
#include "link/wire/memory_records.h"

namespace qv {
// clang-format off

QV_REQUEST(CGetMemoryRequest, 0x12FAF61E, L"GET_MEMORY",
    (uint32_t, ProcessID),
    (uint64_t, BaseAddress),
    (uint32_t, Size));

QV_REQUEST(CSetMemoryRequest, 0x08D0422A, L"SET_MEMORY",
    (uint32_t, ProcessID),
    (uint64_t, BaseAddress),
    (std::vector<uint8_t>, WriteData));

QV_REQUEST(CGetLargeMemoryRequest, 0x21215329, L"GET_LARGE_MEMORY",
    (uint32_t, ProcessID),
    (uint64_t, BaseAddress),
    (uint32_t, Size),
    (uint32_t, Compression));

QV_REQUEST(CGetScatteredMemoryRequest, 0x626CE67D, L"GET_SCATTERED_MEMORY",
    (uint32_t, ProcessID),
    (std::vector<ScatteredMemoryRange>, Regions));

QV_REQUEST(CSetScatteredMemoryRequest, 0x0B768009, L"SET_SCATTERED_MEMORY",
    (uint32_t, ProcessID),
    (std::vector<ScatteredMemoryWrite>, Regions));

QV_REQUEST(CAllocateDataPageRequest, 0x64C6C741, L"ALLOCATE_DATA_PAGE",
    (uint32_t, ProcessID),
    (uint32_t, PageSize),
    (eMemoryAllocFlags, Flags),
    (std::string, Name),
    (uint64_t, StartAddress),
    (uint64_t, EndAddress));

QV_REQUEST(CAllocateExecutablePageRequest, 0x48D27AC9, L"ALLOCATE_EXECUTABLE_PAGE",
    (uint32_t, ProcessID),
    (uint32_t, PageSize),
    (eMemoryAllocFlags, Flags),
    (std::string, Name),
    (uint64_t, StartAddress),
    (uint64_t, EndAddress));

QV_REQUEST(CDeallocateDataPageRequest, 0x3A1E93CA, L"DEALLOCATE_DATA_PAGE",
    (uint32_t, ProcessID),
    (uint64_t, Address),
    (uint32_t, Flags));

QV_REQUEST(CDeallocateExecutablePageRequest, 0x1DBDCA12, L"DEALLOCATE_EXECUTABLE_PAGE",
    (uint32_t, ProcessID),
    (uint64_t, Address),
    (uint32_t, Flags));

// clang-format on
}  // namespace qv
