// The built zvhxapi.dll as clients reach it: registered in the test's Wine prefix and created through COM.
#pragma once

#include <ole2.h>

#include <string>

#include "com/ptr.h"
#include "idl/zvhxapi.h"

// COM on the calling thread, for the life of the object.
class Apartment {
 public:
  explicit Apartment(DWORD model = COINIT_MULTITHREADED);
  ~Apartment() { CoUninitialize(); }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
};

// The DLL's full path, as Windows names it.
std::wstring LibraryPath();

// Registers the DLL for the machine, once for each process. Throws com::Error.
void RegisterLibrary();

// A new root object. Throws com::Error with the description of the error information.
com::Ptr<IZVHXAPI> CreateRoot();

// The description of the calling thread's error information, which it takes; empty when there is none.
std::wstring TakeErrorText();

// Takes the calling thread's error information, and tells whether there was any.
bool TakeErrorInfo();

// The DLL's own exports.
HRESULT LibraryCanUnloadNow();
HRESULT LibraryGetClassObject(REFCLSID id, REFIID iid, void** object);
HRESULT LibraryRegisterServer();
HRESULT LibraryUnregisterServer();
HRESULT LibraryInstall(BOOL install, const wchar_t* command_line);
