/* The interfaces that the generated proxy/stub serves. */
#pragma once

#include <objbase.h>

#ifdef __cplusplus
extern "C" {
#endif

void ForEachProxyInterface(void (*visit)(void* context, const IID* iid, const char* name, unsigned methods),
                           void* context);

#ifdef __cplusplus
}
#endif
