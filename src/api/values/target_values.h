// The value objects of a target's information: console lines, debugging configuration, memory ranges and more.
#pragma once

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/target_values.h"
#include "link/wire/diagnostics_records.h"
#include "link/wire/memory_records.h"
#include "link/wire/process_records.h"
#include "link/wire/target_records.h"

class CHXZVCorefileApplicationInfo : public com::Object<ICorefileApplicationInfo>,
                                     public qv::Snapshot<qv::CorefileApplicationInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_TitleId(BSTR* pVal) override { return qv::Out(pVal, record().TitleId); }
  STDMETHODIMP get_ApplicationTitle(BSTR* pVal) override { return qv::Out(pVal, record().ApplicationTitle); }
  STDMETHODIMP get_ApplicationVersion(BSTR* pVal) override { return qv::Out(pVal, record().ApplicationVersion); }
  STDMETHODIMP SDKVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pBuild) override;
  STDMETHODIMP get_SaveDataFlags(unsigned int* pVal) override { return qv::Out(pVal, record().SaveDataFlags); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().Flags); }
};

class CHXZVConsoleOutput : public com::Object<IConsoleOutput>, public qv::Snapshot<qv::ConsoleOutputPacket> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Category(eConsoleOutputCategory* pVal) override { return qv::Out(pVal, record().Category); }
  STDMETHODIMP get_Port(eConsoleOutputPort* pVal) override { return qv::Out(pVal, record().Port); }
  STDMETHODIMP get_Timestamp(UINT64* pVal) override { return qv::Out(pVal, record().TimeStamp); }
  STDMETHODIMP get_Text(BSTR* pVal) override { return qv::Out(pVal, record().Text); }
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return qv::Out(pVal, record().ProcessID); }
  STDMETHODIMP get_ThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadID); }
};

// A rule that clients fill and the event viewer's filter answers with.
class CHXZVEventViewerFilterRule : public com::Object<IEventViewerFilterRule> {
 public:
  CHXZVEventViewerFilterRule() = default;
  explicit CHXZVEventViewerFilterRule(const qv::EventViewerFilter& rule) : rule_(rule) {}

  STDMETHODIMP get_Category(unsigned short* pVal) override { return qv::Out(pVal, rule_.Category); }
  STDMETHODIMP put_Category(unsigned short newVal) override { return rule_.Category = newVal, S_OK; }
  STDMETHODIMP get_Type(unsigned short* pVal) override { return qv::Out(pVal, rule_.Type); }
  STDMETHODIMP put_Type(unsigned short newVal) override { return rule_.Type = newVal, S_OK; }
  STDMETHODIMP get_Include(VARIANT_BOOL* pVal) override { return qv::Out(pVal, rule_.Include); }
  STDMETHODIMP put_Include(VARIANT_BOOL newVal) override { return rule_.Include = newVal == VARIANT_TRUE, S_OK; }

 private:
  qv::EventViewerFilter rule_;
};

class CHXZVMonoVm : public com::Object<IMonoVm>, public qv::Snapshot<qv::MonoVmInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return qv::Out(pVal, record().ProcessID); }
  STDMETHODIMP get_Port(unsigned short* pVal) override { return qv::Out(pVal, record().Port); }
  STDMETHODIMP get_Flags(unsigned short* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
};

class CHXZVRegistrationInfo : public com::Object<IRegistrationInfo>, public qv::Snapshot<qv::RegistrationInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Protocol(unsigned int* pVal) override { return qv::Out(pVal, record().Protocol); }
  STDMETHODIMP get_RegisteredTime(unsigned int* pVal) override { return qv::Out(pVal, record().RegisteredTime); }
  STDMETHODIMP get_ConnectionInfo(BSTR* pVal) override { return qv::Out(pVal, qv::UpToNul(record().ConnectionInfo)); }
};

class CHXZVConfiguration : public com::Object<IConfiguration, IConfiguration2>,
                           public qv::Snapshot<qv::ConfigurationInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_MaxSoftwareBreakpoints(unsigned int* pVal) override { return qv::Out(pVal, record().maxSwbp); }
  STDMETHODIMP get_MaxHardwareBreakpoints(unsigned int* pVal) override { return qv::Out(pVal, record().maxHwbp); }
  STDMETHODIMP get_MaxSoftwareWatchpoints(unsigned int* pVal) override { return qv::Out(pVal, record().maxSwwp); }
  STDMETHODIMP get_MaxHardwareWatchpoints(unsigned int* pVal) override { return qv::Out(pVal, record().maxHwwp); }
  STDMETHODIMP get_FeatureNumber(unsigned int* pVal) override { return qv::Out(pVal, record().featureNumber); }
  STDMETHODIMP get_MinFeatureNumber(unsigned int* pVal) override { return qv::Out(pVal, record().minFeatureNumber); }
  STDMETHODIMP get_MaxSizeToHost(unsigned int* pVal) override { return qv::Out(pVal, record().maxSizeToHost); }
  STDMETHODIMP get_MaxSizeToTarget(unsigned int* pVal) override { return qv::Out(pVal, record().maxSizeToTarget); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().flags); }
  STDMETHODIMP IsFeatureEnabled(unsigned int uFeatureNumber, VARIANT_BOOL* pVal) override;
};

class CHXPIDTID : public com::Object<IPIDTID>, public qv::Snapshot<qv::PidTid> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return qv::Out(pVal, record().ProcessID); }
  STDMETHODIMP get_ThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadID); }
};

class CHXZVMemoryRange : public com::Object<IMemoryRange>, public qv::Snapshot<qv::MemoryRange> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Length(UINT64* pVal) override { return qv::Out(pVal, record().Length); }
};
