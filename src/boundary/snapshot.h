#pragma once

#include <utility>

namespace qv {

// The record of a value object: copied when the object is made and never changed, so that any thread may read it.
template <class Record>
class Snapshot {
 public:
  explicit Snapshot(Record record = {}) : record_(std::move(record)) {}

  const Record& record() const { return record_; }

 private:
  const Record record_;
};

}  // namespace qv
