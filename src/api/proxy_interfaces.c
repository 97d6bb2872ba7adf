/* The interfaces that the generated proxy/stub serves, as its registration must list them. Written in C, because the
   proxy/stub's tables are declared in C terms only. */

#include <rpcproxy.h>

#include "api/proxy_interfaces.h"

extern const ProxyFileInfo* aProxyFileList[];

/* Calls `visit` for each interface, in the order of the proxy files. */
void ForEachProxyInterface(void (*visit)(void* context, const IID* iid, const char* name, unsigned methods),
                           void* context) {
  for (const ProxyFileInfo* const* file = aProxyFileList; *file; ++file) {
    for (unsigned short i = 0; i < (*file)->TableSize; ++i) {
      const CInterfaceStubHeader* stub = &(*file)->pStubVtblList[i]->header;
      visit(context, stub->piid, (*file)->pNamesArray[i], stub->DispatchTableCount);
    }
  }
}
