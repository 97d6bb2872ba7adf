/*
 * Reads and writes notifications through one field list, which each ListFields extends after
 * calling its base.
 */
#include "link/notification.h"

namespace qv {

bool CNotification::Read(CIPCChannel& channel) { return Fields().Read(channel); }

bool CNotification::Write(CIPCChannel& channel) const { return Fields().Write(channel); }

void CNotification::ListFields(wire::FieldList& fields) { fields(L"TargetHandle", TargetHandle); }

void CErrorNotification::ListFields(wire::FieldList& fields) {
  // The base goes first to keep the wire order: TargetHandle, then Result, RawResult and
  // IsOriginator.
  CNotification::ListFields(fields);
  VisitFields(*this, fields);
}

void CGenericProgressNotification::ListFields(wire::FieldList& fields) {
  CNotification::ListFields(fields);
  VisitFields(*this, fields);
}

}  // namespace qv
