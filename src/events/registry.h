// The registered sinks of one event family, by target handle.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "com/sync.h"
#include "events/notify_client.h"

namespace qv {

// Two locks. The family lock is held over whatever must not overlap within the family: a registration with its
// exchange with the server, a removal with its cancel, and each delivery, so that a sink is never called after its
// removal has returned on another thread. It is recursive, so that a sink may do all of these from its callback.
// The map lock guards the map alone and is never held over a send, a sink call or a Release: the renewal after a
// connect and the clearing by Dispose take only it, and so never wait for a sink or the server.
//
// The map lock's operations hand removed clients to the caller, which releases them once the lock is free: a sink's
// destructor may come back here.
template <class Family>
class EventClientRegistry {
 public:
  using Client = CZVEventNotifyClient<Family>;
  using ClientPtr = std::shared_ptr<const Client>;
  using Clients = std::vector<ClientPtr>;
  // Without an allocation for the few sinks that a target has: a delivery takes them for each notification.
  using FewClients = boost::container::small_vector<ClientPtr, 4>;

  com::RecursiveMutex& family_lock() { return family_lock_; }

  bool Contains(const void* sink, uint32_t target) const {
    std::lock_guard lock(map_lock_);
    return Find(sink, target) != clients_.end();
  }

  size_t Count(uint32_t target) const {
    std::lock_guard lock(map_lock_);
    return clients_.count(target);
  }

  // Adds the client after those already registered for the target, if `still_wanted` holds under the map lock.
  template <class Predicate>
  bool Insert(uint32_t target, ClientPtr client, Predicate still_wanted) {
    std::lock_guard lock(map_lock_);
    if (!still_wanted()) return false;
    clients_.emplace(target, std::move(client));
    return true;
  }

  // Removes the first registration of `sink` for the target, if there is one; `left` counts those that remain.
  ClientPtr Take(const void* sink, uint32_t target, size_t& left) {
    std::lock_guard lock(map_lock_);
    ClientPtr taken;
    if (const auto found = Find(sink, target); found != clients_.end()) {
      taken = found->second;
      clients_.erase(found);
    }
    left = clients_.count(target);
    return taken;
  }

  Clients TakeAll() {
    std::lock_guard lock(map_lock_);
    Clients taken;
    for (auto& entry : clients_) taken.push_back(std::move(entry.second));
    clients_.clear();
    return taken;
  }

  Clients TakeAll(uint32_t target) {
    std::lock_guard lock(map_lock_);
    Clients taken;
    const auto [first, last] = clients_.equal_range(target);
    for (auto entry = first; entry != last; ++entry) taken.push_back(std::move(entry->second));
    clients_.erase(first, last);
    return taken;
  }

  // In registration order.
  FewClients ClientsOf(uint32_t target) const {
    std::lock_guard lock(map_lock_);
    FewClients found;
    const auto [first, last] = clients_.equal_range(target);
    for (auto entry = first; entry != last; ++entry) found.push_back(entry->second);
    return found;
  }

  // In ascending order, each once.
  std::set<uint32_t> Targets() const {
    std::lock_guard lock(map_lock_);
    std::set<uint32_t> targets;
    for (const auto& entry : clients_) targets.insert(entry.first);
    return targets;
  }

 private:
  using Map = std::multimap<uint32_t, ClientPtr>;

  typename Map::const_iterator Find(const void* sink, uint32_t target) const {
    const auto [first, last] = clients_.equal_range(target);
    for (auto entry = first; entry != last; ++entry) {
      if (entry->second->IsSameClient(sink)) return entry;
    }
    return clients_.end();
  }

  com::RecursiveMutex family_lock_;
  mutable com::Mutex map_lock_;  // Guards clients_.
  Map clients_;
};

}  // namespace qv
