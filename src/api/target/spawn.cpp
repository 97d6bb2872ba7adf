#include "api/target/spawn.h"

#include <shellapi.h>

#include <memory>

#include "boundary/conversions.h"
#include "boundary/host_paths.h"
#include "messages/responses/applications.h"

namespace qv {
namespace {

struct LocalFreeDeleter {
  void operator()(LPWSTR* arguments) const { LocalFree(arguments); }
};

}  // namespace

std::vector<std::wstring> SplitArguments(BSTR text) {
  // The shell's rules for the first word, the program, differ from those for the others: a dummy takes its place.
  const std::wstring line = L"fake.exe " + Text(text);
  int count = 0;
  const std::unique_ptr<LPWSTR, LocalFreeDeleter> arguments(CommandLineToArgvW(line.c_str(), &count));
  if (!arguments) com::ThrowLastError();
  return std::vector<std::wstring>(arguments.get() + (count > 0 ? 1 : 0), arguments.get() + count);
}

std::vector<std::wstring> ArgvArguments(const VARIANT& arguments) {
  std::vector<std::wstring> list;
  VariantToStringVector(arguments, list);
  return list;
}

void Spawn(const Link& kit, BSTR bstrTitleId, unsigned int uFlags, std::vector<std::wstring> arguments,
           BSTR bstrMainElf, eDevice efs, unsigned int uMountFlags, unsigned int* pContextId) {
  RequirePointer(pContextId);
  *pContextId = kit.Call(CAppSpawnRequest{Text(bstrTitleId), uFlags, DevicePathPrefix(efs), Text(bstrMainElf),
                                          std::move(arguments), uMountFlags})
                    .ContextId;
}

}  // namespace qv
