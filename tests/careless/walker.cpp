/*
 * Calls the members of a COM library's objects, soundly and then carelessly, and counts the result
 * codes. Call goes through the vtable and Invoke through IDispatch; objects they hand out come
 * back to Found, which sorts an object by the set of library interfaces it answers to and keeps
 * one per set. ForEachMember walks those lists while they grow, so a walk feeds itself until
 * nothing new turns up. CallCarelessly and AdviseEverySink start from objects_, so Reach has to
 * fill it first. Events arrive through a sink whose handler shares deliveries_ with the walker,
 * and a watchdog thread follows the call under way through mutex_.
 */
#include "careless/walker.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "careless/client_object.h"
#include "support/crash_note.h"

namespace careless {

Walker::Walker(ITypeLib* library) : interfaces_(InterfacesOf(library)) {
  for (const Interface& in : interfaces_) {
    if (in.sink) sink_interfaces_.push_back(in.iid);
  }
  // The handler holds the shared state and not `this`, so a sink that the library still holds
  // after the walk finds a null walker instead of a dangling one.
  sink_ = MakeKeepingSink(sink_interfaces_, [deliveries = deliveries_](IUnknown* event) {
    if (!event) return;
    // Held through CallInDelivery as well. The mutex is recursive, so an event delivered on the
    // same thread during those calls gets in again, while one from another thread waits.
    std::lock_guard lock(deliveries->mutex);
    deliveries->events.emplace_back(event);
    if (deliveries->walker) deliveries->walker->CallInDelivery(event);
  });
  watchdog_ = std::thread([this] { Watch(); });
  DescribeCrashesWith([this] { return current_; });
}

Walker::~Walker() {
  {
    // Waits for a delivery under way on another thread, which may still be using this walker.
    std::lock_guard lock(deliveries_->mutex);
    deliveries_->walker = nullptr;
  }
  DescribeCrashesWith(nullptr);
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex: otherwise the notice could fall between the watchdog's test and its
    // wait, and the join would last up to 100 ms longer.
    stopping_ = true;
  }
  changed_.notify_all();
  watchdog_.join();
}

namespace {

// A member may open a modal dialog, which waits for its user: the careless user cancels it.
void CancelDialogs() {
  EnumWindows(
      [](HWND window, LPARAM) -> BOOL {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // A longer class name is cut to 15 characters, so it cannot pass for the six of the
        // standard dialog class compared below.
        wchar_t kind[16] = {};
        GetClassNameW(window, kind, std::size(kind));
        if (process == GetCurrentProcessId() && std::wstring_view(kind) == L"#32770") {
          // Posted, not sent, so that the watchdog does not wait for the dialog's thread.
          PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        }
        return TRUE;
      },
      0);
}

}  // namespace

// Names the call that has not returned in time, since a test that runs out of time says nothing of where it was.
void Walker::Watch() {
  constexpr auto kLongestCall = std::chrono::seconds(20);
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // The lock is let go only in wait_for, so the call cannot change between this test and the
    // message. With a look about every 100 ms, a stuck call is named shortly after its 20 seconds.
    if (started_ && std::chrono::steady_clock::now() - *started_ > kLongestCall) {
      std::fprintf(stderr, "This call has not returned: %s\n", current_.c_str());
      std::abort();
    }
    if (started_) CancelDialogs();
    changed_.wait_for(lock, std::chrono::milliseconds(100));
  }
}

void Walker::ForEachMember(const std::vector<Reached>& objects, size_t first,
                           const std::function<void(IUnknown*, const Interface&, const Member&)>& call) {
  // Goes by index and reads the size anew on each turn, because `call` may append to this very
  // list and move its elements.
  for (size_t next = first; next < objects.size(); ++next) {
    // A copy: the list grows while the object is walked.
    const Reached reached = objects[next];
    for (const size_t index : reached.interfaces) {
      for (const Member& member : interfaces_[index].members) {
        if (member.name != "Dispose") call(reached.object.Get(), interfaces_[index], member);
      }
    }
  }
}

void Walker::Reach(IUnknown* root) { ReachFrom({com::Ptr<IUnknown>(root)}); }

void Walker::ReachFrom(const std::vector<com::Ptr<IUnknown>>& roots) {
  // A fresh round has seen no kind, so Found lists kinds again that an earlier walk already put in
  // kinds_.
  round_.emplace();
  for (const auto& root : roots) Found(root.Get());
  ForEachMember(round_->objects, 0, [&](IUnknown* object, const Interface& in, const Member& member) {
    // SIZE_MAX matches no parameter's index, so each parameter gets value 0, the sound one.
    Call(object, in, member, SIZE_MAX, 0);
  });
  round_.reset();
}

void Walker::CallCarelessly() {
  const auto every_way = [&](IUnknown* object, const Interface& in, const Member& member) {
    CallEveryWay(object, in, member);
  };
  // With 5 objects here and 2 more found on the way, the first walk calls all 7 carelessly, and
  // the second starts at index 5 with sound calls.
  const size_t reached = objects_.size();
  ForEachMember(objects_, 0, every_way);
  // What only careless calls handed out has yet to be reached.
  ForEachMember(objects_, reached, [&](IUnknown* object, const Interface& in, const Member& member) {
    Call(object, in, member, SIZE_MAX, 0);
  });
  for (const Reached& object : objects_) {
    for (const size_t index : object.interfaces) {
      for (const Member& member : interfaces_[index].members) {
        if (member.name == "Dispose") CallEveryWay(object.object.Get(), interfaces_[index], member);
      }
    }
  }
}

bool Walker::IsSink(const IID& iid) const {
  return std::find(sink_interfaces_.begin(), sink_interfaces_.end(), iid) != sink_interfaces_.end();
}

void Walker::AdviseEverySink() {
  ForEachMember(objects_, 0, [&](IUnknown* object, const Interface& in, const Member& member) {
    const bool takes_sink = std::any_of(member.parameters.begin(), member.parameters.end(), [&](const auto& parameter) {
      return parameter->Given() && IsSink(*parameter->Given());
    });
    // The Unadvise... members take a sink too, but would end the registration that the events
    // depend on.
    if (takes_sink && !member.name.starts_with("Unadvise")) Call(object, in, member, SIZE_MAX, 0);
  });
}

std::vector<com::Ptr<IUnknown>> Walker::DeliveredEvents() {
  std::vector<com::Ptr<IUnknown>> events;
  std::lock_guard lock(deliveries_->mutex);
  // Cleared along with the swap, so both ReachEvents and TakeEvents end the calls in deliveries.
  // The swap leaves the shared list empty, and the next taking gives later events alone.
  deliveries_->walker = nullptr;
  events.swap(deliveries_->events);
  return events;
}

void Walker::ReachEvents() { ReachFrom(DeliveredEvents()); }

void Walker::CallInDeliveries() {
  std::lock_guard lock(deliveries_->mutex);
  deliveries_->walker = this;
}

void Walker::CallInDelivery(IUnknown* event) {
  Found(event);
  std::vector<size_t> kind = KindOf(event);
  // An event without any of the library's interfaces is left alone, and a kind is entered before
  // its calls, so the same kind delivered during them is not called again.
  if (kind.empty() || !called_in_delivery_.insert(kind).second) return;
  // This list of one does not grow: what the calls hand out goes to objects_ through Found, for
  // CallCarelessly to walk later.
  ForEachMember({{event, std::move(kind)}}, 0,
                [&](IUnknown* object, const Interface& in, const Member& member) { CallEveryWay(object, in, member); });
}

size_t Walker::TakeEvents() {
  const auto events = DeliveredEvents();
  for (const auto& event : events) Found(event.Get());
  // Counts events, not kinds: three events of one kind give 3 but add at most one object.
  return events.size();
}

void Walker::CallEveryWay(IUnknown* object, const Interface& in, const Member& member) {
  Call(object, in, member, SIZE_MAX, 0);
  // One parameter is careless at a time while the others stay sound. Parameters with 3 and 2
  // values make 1 + 2 + 1 = 4 calls through the vtable.
  for (size_t careless = 0; careless < member.parameters.size(); ++careless) {
    for (size_t value = 1; value < member.parameters[careless]->ValueCount(); ++value) {
      Call(object, in, member, careless, value);
    }
  }
  InvokeEveryWay(object, in, member);
}

void Walker::Call(IUnknown* object, const Interface& in, const Member& member, size_t careless, size_t value) {
  com::Ptr<IUnknown> typed;
  // The offset counts from the vtable of this interface, so the call needs the interface's own
  // pointer and not the object's IUnknown.
  ASSERT_EQ(S_OK, object->QueryInterface(in.iid, reinterpret_cast<void**>(typed.GetAddressOf())));

  std::vector<std::unique_ptr<Argument>> arguments;
  std::vector<VARTYPE> types;
  std::vector<VARIANT*> values;
  for (size_t i = 0; i < member.parameters.size(); ++i) {
    // Each argument has its own allocation, since `values` keeps pointers into it that must hold
    // while the vector grows.
    arguments.push_back(std::make_unique<Argument>());
    member.parameters[i]->Prepare(i == careless ? value : 0, *arguments.back(), *this);
    types.push_back(arguments.back()->type);
    values.push_back(&arguments.back()->value);
  }
  std::string description = in.name + "." + member.name;
  if (careless != SIZE_MAX) {
    description +=
        " with parameter " + std::to_string(careless + 1) + " " + member.parameters[careless]->Describe(value);
  }
  Starting(description);
  VARIANT result = {};
  // `dispatched` tells only whether the call could be made. The member's own HRESULT comes back in
  // result.scode, because VT_ERROR is asked for as the return type.
  const HRESULT dispatched = DispCallFunc(typed.Get(), member.vtable_offset, CC_STDCALL, VT_ERROR,
                                          static_cast<UINT>(values.size()), types.data(), values.data(), &result);
  Ended();
  EXPECT_EQ(S_OK, dispatched) << description;
  ++calls_;
  ++results_[result.scode];
  for (const auto& argument : arguments) {
    if (argument->after) argument->after(*this);
  }
}

void Walker::Starting(std::string description) {
  std::lock_guard lock(mutex_);
  current_ = std::move(description);
  started_ = std::chrono::steady_clock::now();
}

void Walker::Ended() {
  std::lock_guard lock(mutex_);
  // current_ keeps its text, so a crash between two calls still names the last one.
  started_.reset();
}

void Walker::InvokeEveryWay(IUnknown* object, const Interface& in, const Member& member) {
  if (!in.dual) return;
  // With a count of 0 the null `make` is not called.
  Invoke(object, in, member, 0, "no arguments", nullptr);
  Invoke(object, in, member, member.script_arguments + 1, "one argument too many", CarelessVariants().front().make);
  // How a script's engine passes its own variable.
  Invoke(object, in, member, member.script_arguments, "VT_BYREF|VT_VARIANT", [](VARIANT& value) {
    value.vt = VT_BYREF | VT_VARIANT;
    value.pvarVal = new VARIANT{};
  });
  for (const CarelessVariant& variant : CarelessVariants()) {
    if (variant.from_scripts) Invoke(object, in, member, member.script_arguments, variant.name, variant.make);
  }
}

void Walker::Invoke(IUnknown* object, const Interface& in, const Member& member, size_t count, const std::string& given,
                    const std::function<void(VARIANT&)>& make) {
  com::Ptr<IDispatch> dispatch;
  // A dual interface derives from IDispatch, so its pointer serves as one, and the call reaches
  // this interface's Invoke rather than that of the object's default IDispatch.
  ASSERT_EQ(S_OK, object->QueryInterface(in.iid, reinterpret_cast<void**>(dispatch.GetAddressOf())));
  std::vector<VARIANT> arguments(count);
  for (VARIANT& argument : arguments) make(argument);
  // A property put has to name its new value with this DISPID, as its one named argument.
  DISPID put = DISPID_PROPERTYPUT;
  const bool is_put = member.kind == INVOKE_PROPERTYPUT || member.kind == INVOKE_PROPERTYPUTREF;
  DISPPARAMS parameters = {arguments.data(), is_put ? &put : nullptr, static_cast<UINT>(count), is_put ? 1u : 0u};
  // The INVOKEKIND values equal the DISPATCH_ flags for properties, so the cast is enough.
  const WORD flags = member.kind == INVOKE_FUNC ? DISPATCH_METHOD : static_cast<WORD>(member.kind);

  Starting(in.name + "." + member.name + " through IDispatch, with " + given);
  VARIANT result = {};
  EXCEPINFO exception = {};
  UINT bad_argument = 0;
  const HRESULT hr = dispatch->Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, &exception,
                                      &bad_argument);
  Ended();
  ++calls_;
  ++results_[hr];

  // Looked at before VariantClear, which drops the reference that the result holds.
  Found(result);
  VariantClear(&result);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  for (VARIANT& argument : arguments) {
    // VariantClear does not follow VT_BYREF, so the variant that InvokeEveryWay allocated is
    // cleared and deleted here, after a look at what the callee may have put in it.
    if (argument.vt == (VT_BYREF | VT_VARIANT)) {
      Found(*argument.pvarVal);
      VariantClear(argument.pvarVal);
      delete argument.pvarVal;
    } else {
      VariantClear(&argument);
    }
  }
}

// The indexes come in rising order, so two objects with the same interfaces give equal vectors,
// such as {1, 4}, which can serve as keys of a set.
std::vector<size_t> Walker::KindOf(IUnknown* object) const {
  std::vector<size_t> interfaces;
  for (size_t index = 0; index < interfaces_.size(); ++index) {
    // The client's own, which the library only calls.
    if (interfaces_[index].sink) continue;
    com::Ptr<IUnknown> typed;
    if (object->QueryInterface(interfaces_[index].iid, reinterpret_cast<void**>(typed.GetAddressOf())) == S_OK &&
        typed) {
      interfaces.push_back(index);
    }
  }
  return interfaces;
}

void Walker::Found(IUnknown* object) {
  if (!object) return;
  std::vector<size_t> interfaces = KindOf(object);
  if (interfaces.empty()) return;
  // Comes before the test of kinds_, which returns early: in a second Reach, a kind known from the
  // first must still enter the round, though not objects_ again.
  if (round_ && round_->kinds.insert(interfaces).second) round_->objects.push_back({object, interfaces});
  if (!kinds_.insert(interfaces).second) return;
  reached_interfaces_.insert(interfaces.begin(), interfaces.end());
  objects_.push_back({object, std::move(interfaces)});
}

void Walker::Found(const VARIANT& value) {
  const VARTYPE type = value.vt & VT_TYPEMASK;
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) return Found(value.punkVal);
  if (!(value.vt & VT_ARRAY) || (value.vt & VT_BYREF) || !value.parray || SafeArrayGetDim(value.parray) != 1) return;
  // Far enough for a list of many kinds, such as a process's synchronisation objects, which has two of each.
  const size_t count = std::min<size_t>(value.parray->rgsabound[0].cElements, 256);
  for (size_t i = 0; i < count; ++i) {
    // Goes through the whole function again, so an array inside an element is searched too.
    if (type == VT_VARIANT) Found(static_cast<const VARIANT*>(value.parray->pvData)[i]);
    if (type == VT_DISPATCH || type == VT_UNKNOWN) Found(static_cast<IUnknown* const*>(value.parray->pvData)[i]);
  }
}

com::Ptr<IUnknown> Walker::ObjectWith(const IID& iid) {
  // Always the same sink, so that Unadvise removes what Advise registered.
  if (IsSink(iid)) return sink_;
  for (const Reached& reached : objects_) {
    com::Ptr<IUnknown> typed;
    // `typed` only proves that the object has the interface. The first match in the order of
    // discovery wins, and a client's own object stands in when there is none.
    if (reached.object->QueryInterface(iid, reinterpret_cast<void**>(typed.GetAddressOf())) == S_OK) {
      return reached.object;
    }
  }
  return MakeClientObject(iid);
}

std::vector<std::string> Walker::Unreached() const {
  std::vector<std::string> names;
  for (size_t index = 0; index < interfaces_.size(); ++index) {
    // KindOf passes over sinks, so they would otherwise be listed each time.
    if (!interfaces_[index].sink && !reached_interfaces_.contains(index)) names.push_back(interfaces_[index].name);
  }
  return names;
}

}  // namespace careless
