// The root object: what a client creates as ZVHXAPI. It connects to the server when it is made.
#pragma once

#include <atomic>
#include <memory>

#include "boundary/method.h"
#include "com/object.h"
#include "events/private_api.h"
#include "idl/root.h"

class CHXZVAPI : public com::ReportingObject<IZVHXAPI, IZVHXAPI2, IZVHXAPI3, IZVHXAPI4, IZVHXAPI5, IZVHXAPI6, IZVHXAPI7,
                                             IZVHXAPI8, IZVHXAPI9, IZVHXAPI10, IZVHXAPI11, IZVHXAPI12> {
 public:
  // The only build number of clients that this library serves.
  static constexpr unsigned int kClientBuild = 21;

  // The class factory's second step: makes the private API object and connects. A failure is reported.
  HRESULT FinalConstruct();
  ~CHXZVAPI() override;

  // ---- Life cycle, compatibility and versions (root/lifecycle.cpp)
  STDMETHODIMP CheckCompatibility(unsigned int uExpectedVersion) override;
  STDMETHODIMP Version(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pPatch, unsigned int* pBuild) override;
  STDMETHODIMP ServerVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pPatch,
                             unsigned int* pBuild) override;
  STDMETHODIMP GetErrorDescription(int hr, BSTR* pVal) override;
  STDMETHODIMP Dispose() override;

  // ---- The server's list of targets (root/directory.cpp)
  STDMETHODIMP get_Targets(VARIANT* pITargets) override;
  STDMETHODIMP get_DefaultTarget(ITarget** ppITargets) override;
  STDMETHODIMP AddTarget(BSTR bstrHostName, ITarget** ppIAddedTarget) override;
  STDMETHODIMP DiscoverTargets(VARIANT* pAddresses) override;
  STDMETHODIMP TargetInfo(BSTR bstrHost, VARIANT* pInfo) override;
  STDMETHODIMP GetTargetsByHost(BSTR bstrHostName, VARIANT* pITargets) override;
  STDMETHODIMP GetTargetsByName(BSTR bstrName, VARIANT* pITargets) override;
  STDMETHODIMP FindTargets(VARIANT arrRules) override;
  STDMETHODIMP CancelFindTargets() override;
  STDMETHODIMP GetCoreDumpTargetByHost(BSTR bstrPseudoHost, ITarget** ppTarget) override;
  STDMETHODIMP LoadCoreDump(BSTR bstrFilename, IEventTarget* pTargetEventSink, BSTR bstrPseudoHost,
                            ITarget** pTarget) override;
  STDMETHODIMP AllocTargetFindRule(ITargetFindRule** ppTargetFind) override;
  STDMETHODIMP AllocControllerData(IControllerData** ppData) override;
  STDMETHODIMP AllocControllerState(IControllerState** ppData) override;
  STDMETHODIMP AllocTouchData(ITouchData** ppData) override;
  STDMETHODIMP AllocTouchPoint(ITouchPoint** ppData) override;
  STDMETHODIMP FindVeranthTargets(VARIANT arrRules) override;
  STDMETHODIMP CancelFindVeranthTargets() override;
  STDMETHODIMP AllocSyncPoint(ISyncPoint** ppData) override;
  STDMETHODIMP AllocControllerConnectivity(IControllerConnectivity** ppData) override;

  // ---- Services of the server (root/services.cpp)
  STDMETHODIMP StartPacketLogging(BSTR bstrFilename) override;
  STDMETHODIMP StartMultiFilePacketLogging(BSTR bstrFile1, BSTR bstrFile2, UINT64 uSize) override;
  STDMETHODIMP StopPacketLogging() override;
  STDMETHODIMP StartKFS(char chDriveLetter, unsigned int uOptions) override;
  STDMETHODIMP StopKFS() override;
  STDMETHODIMP GetKFSDrive(unsigned int* puOptions, char* pchDriveLetter) override;
  STDMETHODIMP FileSystemDriverVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pPatch,
                                       unsigned int* pBuild, unsigned int* pDriver, BSTR* pDriverName) override;
  STDMETHODIMP SetLoggingLevel(eLoggingLevel uLogLevel) override;
  STDMETHODIMP GetLoggingLevel(eLoggingLevel* puLogLevel) override;
  STDMETHODIMP EnableHostExec(VARIANT_BOOL bEnable) override;
  STDMETHODIMP HostExecEnabled(VARIANT_BOOL* pbEnabled) override;
  STDMETHODIMP EnableDistributedCopy(VARIANT_BOOL bEnable) override;
  STDMETHODIMP DistributedCopyEnabled(VARIANT_BOOL* pbEnabled) override;
  STDMETHODIMP SetNetworkManagerLogging(unsigned int uFlags, unsigned int uLevel) override;
  STDMETHODIMP GetNetworkManagerLogging(unsigned int* puFlags, unsigned int* puLevel) override;
  STDMETHODIMP StartNetworkManagerPacketLogging(BSTR bstrFile1, BSTR bstrFile2, UINT64 uSize) override;
  STDMETHODIMP StopNetworkManagerPacketLogging() override;
  STDMETHODIMP get_NetworkManagerInfo(VARIANT* pInfo) override;
  STDMETHODIMP GetClientPids(VARIANT* parrClients) override;
  STDMETHODIMP ConvertFSDPathToTargetAndPath(BSTR bstrHostPath, BSTR* pbstrTargetPath, ITarget** ppITargets) override;

  // ---- Event subscriptions (root/subscriptions.cpp)
  STDMETHODIMP AdviseServerEvents(IEventServer* pEventSink) override;
  STDMETHODIMP UnadviseServerEvents(IEventServer* pEventSink) override;

  // ---- The target picker (root/picker.cpp)
  STDMETHODIMP ShowTargetPicker(UINT64 hParent, ITarget** ppTarget) override;

  // ---- Distributed copies, and installs and updates of many targets (root/copies.cpp)
  STDMETHODIMP FileCopy(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination, unsigned int uRetries,
                        unsigned int* pId) override;
  STDMETHODIMP DirectoryCopy(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                             VARIANT_BOOL bSkip, VARIANT_BOOL bRecursive, unsigned int uRetries,
                             unsigned int* pId) override;
  STDMETHODIMP SyncDirectory(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                             VARIANT_BOOL bSkip, unsigned int uRetries, unsigned int* pId) override;
  STDMETHODIMP CopyInProgress(VARIANT_BOOL* pb) override;
  STDMETHODIMP CancelCopy(unsigned int uId) override;
  STDMETHODIMP InstallPackage(VARIANT arrTargets, BSTR bstrPackageFile, BSTR bstrInstaller, eInstallOption nOption,
                              unsigned int* pId) override;
  STDMETHODIMP UpdateKernel(VARIANT arrTargets, BSTR bstrPathToFwb, BSTR bstrPathToUpdater, unsigned int* pId) override;
  STDMETHODIMP FileCopyEx(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                          unsigned int uRetries, VARIANT_BOOL bForceOverwrite, unsigned int* pId) override;
  STDMETHODIMP DirectoryCopyEx(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                               VARIANT_BOOL bSkip, VARIANT_BOOL bRecursive, unsigned int uRetries,
                               VARIANT_BOOL bForceOverwrite, unsigned int* pId) override;
  STDMETHODIMP SyncDirectoryEx(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                               VARIANT_BOOL bSkip, unsigned int uRetries, VARIANT_BOOL bForceOverwrite,
                               unsigned int* pId) override;
  STDMETHODIMP GetDistributedCopyTargetsById(unsigned int uCopyId, VARIANT* parrTargets) override;
  STDMETHODIMP InstallPackageEx(VARIANT arrTargets, BSTR bstrPackageFile, BSTR bstrInstaller, unsigned int nSlotId,
                                unsigned int nFlags, unsigned int* pId) override;

 private:
  // Each method works on its own copy, so that Dispose may run at the same time. E_UNEXPECTED after Dispose.
  std::shared_ptr<qv::CHXZVPrivateAPI> Api() const;
  // The server, for a method behind the compatibility gate: also HXAPI_INCOMPATIBLE_CLIENT before CheckCompatibility.
  qv::Link Server() const;
  // The server, for a method that works before CheckCompatibility.
  qv::Link UngatedServer() const;
  // The private API object that the link came from, for the objects that a method makes.
  static std::shared_ptr<qv::CHXZVPrivateAPI> ApiOf(const qv::Link& server);

  // The shapes of method.h, behind the gate.
  template <class Request>
  HRESULT Command(const Request& request) const {
    return qv::CommandOver([this] { return Server(); }, request);
  }
  template <class T, class Request, class Field>
  HRESULT Query(T* out, const Request& request, Field qv::ResponseOf<Request>::*field) const {
    return qv::QueryOver([this] { return Server(); }, out, request, field);
  }

  std::atomic<std::shared_ptr<qv::CHXZVPrivateAPI>> api_;
  std::atomic<bool> compatible_ = false;
};
