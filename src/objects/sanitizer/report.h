// A decoded AddressSanitizer report, with every thread, stack and string reference resolved. Records are copied into
// the report objects; stack traces and threads are shared, and a shared reference may be empty where the report named
// something that it does not hold.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qv::asan {

// The operating-system id that stands for a thread the report does not know.
inline constexpr uint32_t kUnknownThread = 0xFFFFFF;

struct StackTrace {
  std::vector<uint64_t> Frames;  // Return addresses, innermost first.
};

struct ThreadInfo {
  ThreadInfo() = default;
  ThreadInfo(const ThreadInfo&) = delete;
  ThreadInfo& operator=(const ThreadInfo&) = delete;
  // Releases the chain of parents one by one, so that a long chain cannot exhaust the stack.
  ~ThreadInfo();

  uint32_t OsId = 0;
  // Null for a thread without a name. The threads of one report that name one string share its text, so that a report
  // of many threads costs memory in proportion to its size.
  std::shared_ptr<const std::wstring> Name;
  std::shared_ptr<const StackTrace> Stack;
  std::shared_ptr<const ThreadInfo> Parent;
};

using Stack = std::shared_ptr<const StackTrace>;
using Thread = std::shared_ptr<const ThreadInfo>;

// The head of every error.
struct ErrorBase {
  int32_t ScarinessScore = 0;
  std::wstring ScarinessDescription;
  uint32_t ThreadId = kUnknownThread;  // The operating-system id of the reporting thread.
};

struct ChunkAccess {
  uint64_t BadAddress = 0;
  int64_t Offset = 0;
  uint64_t ChunkBegin = 0;
  uint64_t ChunkSize = 0;
  uint32_t AccessType = 0;  // A value of eASanAccessType, as the target wrote it.
  uint32_t AllocType = 0;   // A value of eASanAllocType.
};

struct HeapAddress {
  uint64_t Address = 0;
  Thread AllocThread;
  Thread FreeThread;
  Stack AllocStack;
  Stack FreeStack;
  ChunkAccess Access;
};

struct ShadowAddress {
  uint64_t Address = 0;
  uint32_t Kind = 0;  // A value of eASanShadowKind, as the target wrote it.
  uint8_t ShadowByte = 0;
};

struct StackVariable {
  uint64_t Begin = 0;
  uint64_t Size = 0;
  std::wstring Name;
};

struct StackAddress {
  uint64_t Address = 0;
  Thread Owner;
  uint64_t Offset = 0;
  uint64_t FramePc = 0;
  uint64_t AccessSize = 0;
  std::vector<StackVariable> Variables;
};

struct GlobalVariable {
  uint64_t Begin = 0;
  uint64_t Size = 0;
  uint64_t SizeWithRedzone = 0;
  std::wstring Name;
  std::wstring ModuleName;
  uint64_t HasDynamicInit = 0;
  std::wstring SourceFileName;  // Empty, with line and column 0, without a source location.
  int32_t SourceLine = 0;
  int32_t SourceColumn = 0;
  uint8_t HasSourceLocation = 0;
  uint64_t Extra = 0;  // The block's last word, which nothing shows.
};

struct GlobalAddress {
  uint64_t Address = 0;
  std::vector<GlobalVariable> Globals;   // At most four.
  std::vector<Stack> RegistrationSites;  // One for each global, in the same order.
  uint64_t AccessSize = 0;
};

// What an address is; the alternative's index is its eASanAddressType.
using AddressDescription =
    std::variant<uint64_t /* a wild address */, ShadowAddress, HeapAddress, StackAddress, GlobalAddress>;

struct StackOverflowError : ErrorBase {
  uint64_t Address = 0, Pc = 0, Bp = 0, Sp = 0, StackId = 0;
  Stack CallStack;
};

struct DeadlySignalError : ErrorBase {
  uint64_t Address = 0, Pc = 0, Bp = 0, Sp = 0;
  uint64_t Extra = 0;  // Kept as the target wrote it; nothing shows it.
  int32_t SignalNumber = 0;
  uint32_t WriteFlag = 0;  // A value of eASanWriteFlag.
  bool IsMemoryAccess = false;
};

struct DoubleFreeError : ErrorBase {
  Stack SecondFreeStack;
  HeapAddress Heap;
};

struct NewDeleteSizeMismatchError : ErrorBase {
  Stack FreeStack;
  HeapAddress Heap;
  uint64_t DeleteSize = 0;
};

struct FreeNotMallocedError : ErrorBase {
  Stack FreeStack;
  AddressDescription Description;
};

struct AllocTypeMismatchError : ErrorBase {
  Stack FreeStack;
  HeapAddress Heap;
  uint32_t AllocType = 0;    // A value of eASanAllocType.
  uint32_t DeallocType = 0;  // A value of eASanAllocType.
};

struct MallocUsableSizeNotOwnedError : ErrorBase {
  Stack CallStack;
  AddressDescription Description;
};

struct SanitizerGetAllocatedSizeNotOwnedError : ErrorBase {
  Stack CallStack;
  AddressDescription Description;
};

struct ParamOverlapError : ErrorBase {
  Stack CallStack;
  uint64_t Length1 = 0, Length2 = 0;
  AddressDescription Description1, Description2;
  std::wstring Function;
};

struct NegativeSizeParamError : ErrorBase {
  Stack CallStack;
  AddressDescription Description;
  uint64_t Size = 0;
};

struct BadParamsToAnnotateContiguousContainerError : ErrorBase {
  Stack CallStack;
  uint64_t Begin = 0, End = 0, OldMid = 0, NewMid = 0;
};

struct InvalidPointerPairError : ErrorBase {
  uint64_t Pc = 0, Bp = 0, Sp = 0;
  AddressDescription Description1, Description2;
  Stack CallStack;
};

struct GenericError : ErrorBase {
  AddressDescription Description;
  uint64_t Pc = 0, Bp = 0, Sp = 0, AccessSize = 0;
  std::wstring BugDescription;
  bool IsWrite = false;
  uint8_t ShadowByteValue = 0;
  Stack CallStack;
};

// In the order of eASanErrorType: the alternative's index plus one is the error's kind.
using Error = std::variant<StackOverflowError, DeadlySignalError, DoubleFreeError, NewDeleteSizeMismatchError,
                           FreeNotMallocedError, AllocTypeMismatchError, MallocUsableSizeNotOwnedError,
                           SanitizerGetAllocatedSizeNotOwnedError, ParamOverlapError, NegativeSizeParamError,
                           BadParamsToAnnotateContiguousContainerError, InvalidPointerPairError, GenericError>;

struct Report {
  uint64_t ShadowOffset = 0;
  uint64_t ShadowGranularity = 0;
  Error Details;

  // A value of eASanErrorType, 1 to 13.
  uint32_t Kind() const { return static_cast<uint32_t>(Details.index()) + 1; }
};

// Decodes a report buffer. False when it is malformed, and `out` is then unspecified; the decoder never reads outside
// the buffer, and checks every count and length against the bytes left before it allocates for it. Throws only
// std::bad_alloc.
bool DecodeReport(const uint8_t* data, uint64_t length, Report& out);

}  // namespace qv::asan
