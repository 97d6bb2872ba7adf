// Requests for core dumps and core files. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// Goes to the target that was just added for the core file.
QV_REQUEST(CLoadCoreDumpRequest, 0x03A45184, L"LOAD_CORE_DUMP",
    (std::wstring, FileName));

QV_REQUEST(CTriggerCoredumpRequest, 0x35FA8038, L"TRIGGER_COREDUMP",
    (uint32_t, ProcessID),
    (std::wstring, OutputPath),  // As the target sees it.
    (eCoreDumpType, DumpType));

QV_REQUEST(CCancelCoredumpRequest, 0x4052764A, L"CANCEL_COREDUMP",
    (uint32_t, ProcessID));

QV_REQUEST(CGenerateSystemCoredumpRequest, 0x50E54FB4, L"GENERATE_SYSTEM_COREDUMP",
    (uint32_t, Reserved));

QV_REQUEST(CGetCoreDumpTypeRequest, 0x144461E6, L"GET_CORE_DUMP_TYPE");

QV_REQUEST(CGetCoredumpUserDataRequest, 0x26086EBD, L"GET_COREDUMP_USER_DATA",
    (bool, MustBeStructured));

QV_REQUEST(CGetCoredumpUserFileListRequest, 0x6C0BACBF, L"GET_COREDUMP_USER_FILE_LIST");

QV_REQUEST(CExtractUserFileRequest, 0x7F9FCA3F, L"EXTRACT_USER_FILE",
    (std::wstring, Path),
    (std::wstring, OutputPath));

QV_REQUEST(CGetCorefileAppInfoRequest, 0x3255257B, L"GET_COREFILE_APP_INFO");
QV_REQUEST(CMissingMemoryDumpsRequest, 0x4B10E3A1, L"MISSING_MEMORY_DUMPS");

// clang-format on
}  // namespace qv
