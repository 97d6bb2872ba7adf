// Walks the objects that a client can reach, calling every member that the type library describes.
#pragma once

#include <ole2.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "careless/type_library.h"

namespace careless {

// For one thread at a time. A call that crashes or does not return names itself on stderr before the program ends.
class Walker : public Finder {
 public:
  // Throws com::Error when the library cannot be read.
  explicit Walker(ITypeLib* library);
  ~Walker();

  // Reaches every kind of object that can be reached from `root`, with sound calls of every member. Called again, as
  // the server answers otherwise, it walks every kind afresh, and keeps for the careless calls the kinds that it had
  // not reached before: some are reached only through an object of a kind already reached, such as an error of each
  // kind through a sanitizer report.
  void Reach(IUnknown* root);
  // Calls every member of every object reached, every careless way: through the vtable, and through IDispatch::Invoke
  // as a script would, without arguments, with one too many and with each argument of one of the kinds that a script
  // passes by mistake. The members called Dispose come last, since they end what every other object needs. Objects
  // that these calls hand out are walked too.
  void CallCarelessly();

  // Advises every sink that the objects reached take, through every member that takes one but Unadvise..., with the
  // walk's own sink: every call is given it for a sink, and it keeps every event it is given, as long as the library
  // holds it.
  void AdviseEverySink();
  // Takes every event delivered so far, and reaches what they hand out as Reach does from its root.
  void ReachEvents();
  // From now until TakeEvents, each event of a kind not called in a delivery before is called carelessly, every way, in
  // its delivery, on the thread that delivers it: the test's thread leaves the walk alone meanwhile.
  void CallInDeliveries();
  // Ends the calls in deliveries, and takes every event delivered so far, so that CallCarelessly calls each kind once
  // more, after its delivery. Gives the number of events taken.
  size_t TakeEvents();

  // Keeps the object if it is of a kind not yet seen, and, while Reach walks, walks it if the walk has not seen its
  // kind.
  void Found(IUnknown* object) override;
  void Found(const VARIANT& value) override;
  com::Ptr<IUnknown> ObjectWith(const IID& iid) override;

  size_t calls() const { return calls_; }
  // How many calls returned each code.
  const std::map<HRESULT, size_t>& results() const { return results_; }
  std::vector<std::string> Unreached() const;
  size_t KindCount() const { return objects_.size(); }

 private:
  struct Reached {
    com::Ptr<IUnknown> object;
    std::vector<size_t> interfaces;  // Indexes into interfaces_.
  };

  // What the walk's sink shares with the walk, which it may outlive.
  struct Deliveries {
    std::recursive_mutex mutex;  // Held over a delivery.
    std::vector<com::Ptr<IUnknown>> events;
    Walker* walker = nullptr;  // Set while events are called in their delivery.
  };

  // What one walk of ReachFrom has reached, each kind once.
  struct Round {
    std::set<std::vector<size_t>> kinds;
    std::vector<Reached> objects;
  };

  // Each member but Dispose of each of `objects` from `first` on, while the list grows.
  void ForEachMember(const std::vector<Reached>& objects, size_t first,
                     const std::function<void(IUnknown*, const Interface&, const Member&)>& call);
  // Walks `roots` and what they hand out, each kind once, with sound calls.
  void ReachFrom(const std::vector<com::Ptr<IUnknown>>& roots);
  std::vector<com::Ptr<IUnknown>> DeliveredEvents();
  // The indexes of the interfaces of the library that the object has, but the sinks'.
  std::vector<size_t> KindOf(IUnknown* object) const;
  void CallInDelivery(IUnknown* event);
  bool IsSink(const IID& iid) const;
  void CallEveryWay(IUnknown* object, const Interface& in, const Member& member);
  void Call(IUnknown* object, const Interface& in, const Member& member, size_t careless, size_t value);
  void InvokeEveryWay(IUnknown* object, const Interface& in, const Member& member);
  void Invoke(IUnknown* object, const Interface& in, const Member& member, size_t count, const std::string& given,
              const std::function<void(VARIANT&)>& make);
  // Marks the start and end of a call, for the watchdog and for a crash.
  void Starting(std::string description);
  void Ended();
  void Watch();

  std::vector<Interface> interfaces_;
  std::vector<Reached> objects_;
  std::set<std::vector<size_t>> kinds_;
  std::set<size_t> reached_interfaces_;
  std::optional<Round> round_;  // While Reach walks.
  std::set<std::vector<size_t>> called_in_delivery_;
  size_t calls_ = 0;
  std::map<HRESULT, size_t> results_;

  std::vector<IID> sink_interfaces_;
  const std::shared_ptr<Deliveries> deliveries_ = std::make_shared<Deliveries>();
  // Given for every sink parameter.
  com::Ptr<IUnknown> sink_;

  // The call under way, for a crash or a hang to name.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string current_;
  std::optional<std::chrono::steady_clock::time_point> started_;
  bool stopping_ = false;
  std::thread watchdog_;
};

}  // namespace careless
