#include "support/crash_note.h"

#include <windows.h>

#include <csignal>
#include <cstdio>

namespace {

std::function<std::string()> describe_crash;

void SayWhatWasDone() {
  if (!describe_crash) return;
  const std::string text = describe_crash();
  std::fprintf(stderr, "\nThe program crashed during: %s\n", text.c_str());
  std::fflush(stderr);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
  std::fprintf(stderr, "\nUnhandled exception 0x%08lX at %p", exception->ExceptionRecord->ExceptionCode,
               exception->ExceptionRecord->ExceptionAddress);
  SayWhatWasDone();
  return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int) { SayWhatWasDone(); }

}  // namespace

void DescribeCrashesWith(std::function<std::string()> describe) {
  describe_crash = std::move(describe);
  SetUnhandledExceptionFilter(OnUnhandledException);
  std::signal(SIGABRT, OnAbort);
}
