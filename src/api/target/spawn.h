// The starting of applications that the target's spawn methods and its mount-and-spawn methods share.
#pragma once

#include <oaidl.h>

#include <string>
#include <vector>

#include "boundary/method.h"
#include "idl/enums_process.h"

namespace qv {

// The arguments of a command line as the Windows shell splits them: blanks and tabs separate, double quotes group,
// backslashes before a quote escape it. Throws the system's failure, so that nothing is sent in its place.
std::vector<std::wstring> SplitArguments(BSTR text);

// The strings of a one-dimensional array of BSTR; anything else is refused with E_INVALIDARG.
std::vector<std::wstring> ArgvArguments(const VARIANT& arguments);

// Starts an application; its context id goes to `pContextId`, which is refused with E_POINTER when null before anything
// is sent. A null title or main executable is the empty text.
void Spawn(const Link& kit, BSTR bstrTitleId, unsigned int uFlags, std::vector<std::wstring> arguments,
           BSTR bstrMainElf, eDevice efs, unsigned int uMountFlags, unsigned int* pContextId);

}  // namespace qv
