// Prints the console output of the server's default kit for a few seconds.
//
// Build it against an installed library (cmake --install), register zvhxapi.dll, and run it on the machine that runs
// the Hexvane server.

#include <windows.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>

#include "zvhxapi/zvhxapi.h"

namespace {

// Receives the kit's console output on the library's notification thread.
class ConsoleSink : public IEventConsoleOutput {
 public:
  // IUnknown: the sink lives on the stack of main, so counting only keeps the rules.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IEventConsoleOutput ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&references_); }

  // IDispatch: the library calls its sinks through their vtables only.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE OnConsoleOutput(IConsoleOutputEvent* event) override {
    BSTR text = nullptr;
    if (SUCCEEDED(event->get_Text(&text)) && text) {
      std::wprintf(L"console: %ls", text);
      SysFreeString(text);
    }
    const std::lock_guard lock(mutex_);
    ++lines_;
    arrived_.notify_all();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnBufferReady(IBufferReadyEvent*) override { return S_OK; }

  // True when `count` lines have arrived in time.
  bool WaitForLines(int count, DWORD milliseconds) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return lines_ >= count; });
  }

 private:
  LONG references_ = 1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  int lines_ = 0;
};

int Fail(const char* step, HRESULT hr) {
  std::printf("%s failed with 0x%08lX\n", step, static_cast<unsigned long>(hr));
  return 1;
}

}  // namespace

int main() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
  int result = 0;
  {
    IZVHXAPI* api = nullptr;
    HRESULT hr =
        CoCreateInstance(CLSID_ZVHXAPI, nullptr, CLSCTX_INPROC_SERVER, IID_IZVHXAPI, reinterpret_cast<void**>(&api));
    if (FAILED(hr)) return Fail("Creating ZVHXAPI", hr);
    ITarget* kit = nullptr;
    ConsoleSink sink;
    if (FAILED(hr = api->CheckCompatibility(21))) {
      result = Fail("CheckCompatibility", hr);
    } else if (FAILED(hr = api->get_DefaultTarget(&kit))) {
      result = Fail("DefaultTarget", hr);
    } else if (FAILED(hr = kit->AdviseConsoleOutputEvents(&sink))) {
      result = Fail("AdviseConsoleOutputEvents", hr);
    } else {
      if (!sink.WaitForLines(3, 10000)) result = Fail("Waiting for console output", HRESULT_FROM_WIN32(WAIT_TIMEOUT));
      kit->UnadviseConsoleOutputEvents(&sink);
    }
    if (kit) kit->Release();
    api->Dispose();
    api->Release();
  }
  CoUninitialize();
  return result;
}
