#include "boundary/compressed_memory.h"
#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::GetCompressedMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int nCompression,
                                               VARIANT_BOOL bDecompress, VARIANT* pBuffer) {
  return qv::Guarded([&] {
    qv::RequirePointer(pBuffer);
    return qv::ReadCompressedMemory(Kit(), process_id_, nAddress, nByteCount, nCompression, bDecompress, pBuffer);
  });
}
