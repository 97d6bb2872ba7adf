// zorvan-hx.exe for tests and examples: a stand-in server that the library can find and start, and that simulates two
// kits. It ends by itself when it has no more clients.

#include <chrono>

#include "kits.h"
#include "support/pipe_server.h"

namespace {

constexpr std::chrono::seconds kWaitForFirstClient{10};
constexpr std::chrono::seconds kWaitForNextClient{1};
constexpr std::chrono::minutes kLongestStay{10};

}  // namespace

int main() {
  // A client starts the server again when the first one is slow to get ready.
  const std::wstring instance_name = stand_in::WellKnownPipeName() + L"_instance";
  const com::Handle only_instance(CreateMutexW(nullptr, FALSE, instance_name.c_str()));
  if (GetLastError() == ERROR_ALREADY_EXISTS) return 0;

  const stand_in::PipeServer server({.on_request = stand_in::AnswerAsSimulatedKits});
  size_t served = 0;
  while (server.WaitForConnectionCount(served + 1, served == 0 ? kWaitForFirstClient : kWaitForNextClient)) {
    served = server.ConnectionCount();
    if (!server.WaitForNoClients(kLongestStay)) return 1;
  }
  return 0;
}
