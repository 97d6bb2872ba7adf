#include "link/notification.h"

namespace qv {

bool CNotification::Read(CIPCChannel& channel) { return ReadField(channel, TargetHandle); }

bool CNotification::Write(CIPCChannel& channel) const { return WriteField(channel, TargetHandle); }

bool CErrorNotification::Read(CIPCChannel& channel) {
  return CNotification::Read(channel) && VisitFields(*this, wire::FieldReader{channel});
}

bool CErrorNotification::Write(CIPCChannel& channel) const {
  return CNotification::Write(channel) && VisitFields(*this, wire::FieldWriter{channel});
}

bool CGenericProgressNotification::Read(CIPCChannel& channel) {
  return CNotification::Read(channel) && VisitFields(*this, wire::FieldReader{channel});
}

bool CGenericProgressNotification::Write(CIPCChannel& channel) const {
  return CNotification::Write(channel) && VisitFields(*this, wire::FieldWriter{channel});
}

}  // namespace qv
