// The base of the event objects that sinks receive: a value object over the notification that it reports.
//
//   class CPowerStateEvent : public qv::EventObject<qv::CPowerStateNotification, IPowerStateEvent> {
//    public:
//     using EventObject::EventObject;
//     STDMETHODIMP get_Operation(ePowerOperation* pValue) override { return Out(pValue, notification().Operation); }
//   };
#pragma once

#include <memory>
#include <utility>

#include "boundary/out.h"
#include "com/object.h"
#include "com/recycled.h"

namespace qv {

// Every event object of one notification shares it, and nothing changes it, so the getters take no lock and may be
// called on any thread, also long after the delivery. Getters set no error information. An event whose properties make
// objects that talk to the server also takes the private API object, as a second argument of its constructor.
//
// One is made for each sink of each notification, on the notification thread while the read thread makes the next
// notifications, so their blocks are recycled rather than taken from the heap each time.
template <class Notification, class... Interfaces>
class EventObject : public com::Object<Interfaces...>, public com::Recycled {
 public:
  explicit EventObject(std::shared_ptr<const Notification> notification) : notification_(std::move(notification)) {}

 protected:
  const Notification& notification() const { return *notification_; }

 private:
  const std::shared_ptr<const Notification> notification_;
};

// The six properties of the progress of a long operation, for a notification derived from
// CGenericProgressNotification.
template <class Notification, class... Interfaces>
class ProgressEventObject : public EventObject<Notification, Interfaces...> {
 public:
  using EventObject<Notification, Interfaces...>::EventObject;

  STDMETHODIMP get_Description(BSTR* pValue) override { return Out(pValue, this->notification().Description); }
  STDMETHODIMP get_Phase(unsigned int* pValue) override { return Out(pValue, this->notification().Phase); }
  STDMETHODIMP get_NumberOfPhases(unsigned int* pValue) override {
    return Out(pValue, this->notification().NumberOfPhases);
  }
  STDMETHODIMP get_Percentage(unsigned int* pValue) override { return Out(pValue, this->notification().Percentage); }
  STDMETHODIMP get_Flags(unsigned int* pValue) override { return Out(pValue, this->notification().Flags); }
  STDMETHODIMP get_EstimatedDuration(unsigned int* pValue) override {
    return Out(pValue, this->notification().EstimatedDuration);
  }
};

// The result of a failed long operation, for a notification derived from CErrorNotification. Interfaces type Result
// as `ResultType`; all return the same 32 bits.
template <class Notification, class ResultType, class... Interfaces>
class ErrorEventObject : public EventObject<Notification, Interfaces...> {
 public:
  using EventObject<Notification, Interfaces...>::EventObject;

  STDMETHODIMP get_Result(ResultType* pValue) override { return Out(pValue, this->notification().Result); }
  STDMETHODIMP get_RawResult(unsigned int* pValue) override { return Out(pValue, this->notification().RawResult); }
};

}  // namespace qv
