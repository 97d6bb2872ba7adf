/*
 * Answers requests on behalf of two simulated kits from a fixed script, so a client can list them,
 * switch them on or off and receive console output without hardware. Commands that need no
 * particular kit are answered first; then a target that is not a kit is refused, and the commands
 * for one kit follow. The only state kept between requests is a power flag per kit, which the
 * power commands write and the status command reads.
 */
#include "kits.h"

#include <atomic>
#include <string>

#include "idl/enums.h"
#include "idl/error_codes.h"

namespace stand_in {
namespace {

// Command and notification ids, as the server's tables give them.
constexpr uint32_t kGetTargetList = 0x46F23B68;
constexpr uint32_t kGetDefaultTarget = 0x0A1ADDD1;
constexpr uint32_t kGetTargetName = 0x46F3314D;
constexpr uint32_t kGetHostName = 0x305385C4;
constexpr uint32_t kPowerOn = 0x1D81ED4F;
constexpr uint32_t kPowerOff = 0x4DBF968D;
constexpr uint32_t kPowerStatus = 0x463E6016;
constexpr uint32_t kTargetConnect = 0x3B461416;
constexpr uint32_t kRequestConsoleOutputEvents = 0x619C7647;
constexpr uint32_t kCancelConsoleOutputEvents = 0x4406FA44;
constexpr uint32_t kAckConsoleOutput = 0x2AFEBDB8;
constexpr uint32_t kConsoleOutput = 0x58386DC9;

constexpr uint32_t kKits[] = {1, 2};
// Kit 2 is simulated as switched off at the wall: it refuses to power on.
constexpr uint32_t kUnpluggedKit = 2;

// Indexed by the kit number itself, so slot 0 belongs to no kit and the index must have passed
// IsKit.
std::atomic<bool> kit_powered[3] = {false, false, false};

bool IsKit(uint32_t target) { return target == kKits[0] || target == kKits[1]; }

// The three lines carry timestamps 1000, 1001 and 1002.
void SendConsoleOutput(const Request& request) {
  const wchar_t* lines[] = {L"Simulated kit booting\n", L"Simulated kit ready\n", L"Hello from the simulated kit\n"};
  uint64_t timestamp = 1000;
  for (const wchar_t* line : lines) {
    request.client->Notify(kConsoleOutput, request.target,
                           Bytes().U32(STREAM_STDIO).U32(0).U32(77).U32(78).U64(timestamp++).WString(line));
  }
}

}  // namespace

void AnswerAsSimulatedKits(const Request& request) {
  const uint32_t target = request.target;
  switch (request.command) {
    case kGetTargetList: {
      Bytes list = Bytes().U32(std::size(kKits));
      for (uint32_t kit : kKits) list.U32(kit);
      return request.Reply(list);
    }
    case kGetDefaultTarget:
      return request.Reply(Bytes().U32(kKits[0]));
    case kAckConsoleOutput:
      return request.Reply();
    default:
      break;
  }
  // Lets only 1 and 2 through, which keeps the indexing of kit_powered below inside its three
  // slots.
  if (!IsKit(target))
    return request.Fail(HXAPI_SERVER_INVALID_TARGET, L"The stand-in server simulates kits 1 and 2 only.");
  switch (request.command) {
    case kGetTargetName:
      return request.Reply(Bytes().WString(L"Simulated kit " + std::to_wstring(target)));
    case kGetHostName:
      return request.Reply(Bytes().WString(L"sim-kit-" + std::to_wstring(target) + L".local"));
    case kTargetConnect:
      return request.Reply();
    case kPowerOn:
      // Refuses before the flag is set, so kit 2 keeps reporting that it is off.
      if (target == kUnpluggedKit)
        return request.Fail(HXAPI_COMMS_ERR_BUSY, L"Simulated kit 2 is switched off at the wall.");
      kit_powered[target] = true;
      return request.Reply();
    case kPowerOff:
      kit_powered[target] = false;
      return request.Reply();
    case kPowerStatus:
      return request.Reply(Bytes().U32(kit_powered[target] ? POWER_STATUS_ON : POWER_STATUS_OFF));
    case kRequestConsoleOutputEvents:
      // The reply is sent before the first notification, so the request is answered ahead of the
      // output it asked for.
      request.Reply();
      return SendConsoleOutput(request);
    case kCancelConsoleOutputEvents:
      return request.Reply();
    default:
      return request.Fail(HXAPI_SERVER_NOT_IMPLEMENTED, L"The stand-in server does not know this command.");
  }
}

}  // namespace stand_in
