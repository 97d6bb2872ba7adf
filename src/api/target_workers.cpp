#include "api/target_workers.h"

#include <system_error>
#include <thread>

#include "boundary/error_info.h"
#include "com/error.h"
#include "idl/error_codes.h"

namespace qv {

HRESULT RunOnThreads(size_t count, const std::function<HRESULT(size_t)>& work) {
  // Declared before the threads, which write into it until they are joined.
  std::vector<HRESULT> results(count, S_OK);
  HRESULT started = S_OK;
  {
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (size_t index = 0; index < count; ++index) {
      try {
        threads.emplace_back([&work, &results, index] { results[index] = com::Catch([&] { return work(index); }); });
      } catch (const std::system_error& error) {
        started = SystemErrorToHResult(error.code(), HXAPI_SYSTEM_ERRNO_UNKNOWN);
        break;
      }
    }
    // Leaving the block joins every thread that was started.
  }
  if (FAILED(started)) return started;
  for (const HRESULT result : results) {
    if (FAILED(result)) return result;
  }
  return S_OK;
}

}  // namespace qv
