// Objects that a client makes and hands to the library.
#pragma once

#include <ole2.h>

#include <functional>
#include <vector>

#include "com/ptr.h"

namespace careless {

// A new object that implements IDispatch and, when given, one more interface, each of whose methods does nothing and
// succeeds, whatever its arguments. A sink of any kind, or an object of a kind that the library does not know. It may
// be used on any thread.
com::Ptr<IUnknown> MakeClientObject(const IID& iid = IID_IDispatch);

// A new sink of every one of `interfaces`, each of whose methods past those of IDispatch takes one interface pointer,
// the event: it hands the event to `keep`, on the thread of the call, and succeeds. It may be used on any thread.
com::Ptr<IUnknown> MakeKeepingSink(std::vector<IID> interfaces, std::function<void(IUnknown* event)> keep);

}  // namespace careless
