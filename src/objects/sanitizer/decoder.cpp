// The report buffer is read from the memory of a process that has just corrupted itself, so nothing in it is trusted:
// every read is checked against the end of the buffer, every count against the bytes left before anything is allocated
// for it, and references between its parts may be missing or circular.

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "link/text.h"
#include "objects/sanitizer/frame_description.h"
#include "objects/sanitizer/report.h"

namespace qv::asan {

// Takes the chain of parents apart one link at a time, so that a long chain needs no deep stack.
// With A dying and A -> B -> C, B gives up its link to C before B goes, and then C goes in the
// next round.
ThreadInfo::~ThreadInfo() {
  // A parent that nobody else holds would be destroyed inside this destructor, and its parent inside that one.
  std::shared_ptr<const ThreadInfo> next = std::move(Parent);
  // A count above one means that somebody else still holds this parent. The walk stops there, and
  // the last holder to let go runs this same loop over the rest of the chain.
  while (next && next.use_count() == 1) {
    // The decoder makes every ThreadInfo as a mutable object, and this one is about to go.
    std::shared_ptr<const ThreadInfo> after = std::move(const_cast<ThreadInfo&>(*next).Parent);
    // This assignment destroys the old parent. Its own Parent was moved out above, so its
    // destructor finds nothing to walk.
    next = std::move(after);
  }
}

namespace {

// Thrown by the bounds checks and the table readers, and caught in DecodeReport, which turns it
// into a false result.
struct Malformed {};

// The last header field, the 8-byte body size at offset 32, ends exactly here.
constexpr size_t kHeaderSize = 40;
// As a ParentId this ends a thread's chain of parents; ResolveThread does not look it up.
constexpr uint32_t kNoParent = 0xFFFFFF;
// Four 4-byte fields and one 8-byte field, without padding, as ReadThreads takes them one by one.
constexpr size_t kThreadEntrySize = 24;
constexpr size_t kHeapAddressSize = 64;
// Room for the largest alternative, the global one: its count byte lies at 360, and the block is
// padded to a multiple of 8. Smaller alternatives leave the rest unused.
constexpr size_t kAddressDescriptionSize = 368;
constexpr size_t kGlobalSize = 80;
// Fixed by the layout that GlobalOf reads: four globals from offset 16 end at 16 + 4 * 80 = 336,
// where the stack ids begin, and four ids end at 352, where the access size lies.
constexpr size_t kMaxGlobals = 4;

// Reads little-endian values from a range of bytes, front to back; a read past the end is Malformed.
class Cursor {
 public:
  // Borrows the bytes, which must outlive the cursor and the pointers that Take returns.
  Cursor(const uint8_t* data, size_t length) : data_(data), length_(length) {}

  // Cannot wrap below zero, because Take keeps position_ at or below length_.
  size_t Left() const { return length_ - position_; }
  size_t Position() const { return position_; }

  // Copies through memcpy because the position need not be aligned for T, which must be trivially
  // copyable.
  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
  }

  // Moves past count bytes and returns their start; some callers use it just to skip. The count
  // stays 64 bits wide until it has been compared with what is left, so a huge length can neither
  // be truncated nor overflow an addition.
  const uint8_t* Take(uint64_t count) {
    if (count > Left()) throw Malformed{};
    const uint8_t* start = data_ + position_;
    position_ += static_cast<size_t>(count);
    return start;
  }

 private:
  const uint8_t* data_;
  size_t length_;
  size_t position_ = 0;
};

// A fixed-size block whose size has been checked, read at offsets.
class Block {
 public:
  // Borrows the bytes as Cursor does. The caller vouches that size bytes really are there, since
  // later checks rely on it.
  Block(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // The offset is tested first so that the subtraction cannot wrap. In a block of 40 bytes, an
  // 8-byte read at 32 fits exactly, while one at 36 has 4 bytes left and throws.
  template <class T>
  T At(size_t offset) const {
    if (offset > size_ || sizeof(T) > size_ - offset) throw Malformed{};
    T value;
    std::memcpy(&value, data_ + offset, sizeof value);
    return value;
  }

  // Offsets in the result count from its own start: offset 24 of a heap block cut at 1040 is
  // offset 1064 of the body.
  Block Sub(size_t offset, size_t size) const {
    if (offset > size_ || size > size_ - offset) throw Malformed{};
    return Block(data_ + offset, size);
  }

  // The text of a field, up to its first NUL or the whole field.
  std::string Text(size_t offset, size_t size) const {
    const Block field = Sub(offset, size);
    const char* text = reinterpret_cast<const char*>(field.data_);
    return std::string(text, strnlen(text, size));
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

// One row of the thread table. ParentId refers to another row, StackId and NameId to the other two
// tables, so these are resolved after the tables have been read.
struct ThreadEntry {
  uint32_t Id;
  uint32_t ParentId;
  uint32_t OsId;
  uint32_t StackId;
  uint64_t NameId;
};

// The tables of the buffer, and the lookups that resolve references into them.
class Tables {
 public:
  // The three readers share one cursor and must run in this order, because each starts where the
  // one before it stopped.
  void ReadThreads(Cursor& cursor);
  void ReadStacks(Cursor& cursor);
  void ReadStrings(Cursor& cursor);

  // An unknown id gives an empty Stack instead of failing the decode. The 4-byte ids of threads
  // and heap blocks are widened to the table's 8-byte key.
  Stack FindStack(uint64_t id) const {
    const auto found = stacks_.find(id);
    return found == stacks_.end() ? Stack() : found->second;
  }

  Thread ResolveThread(uint32_t id) const;

  // The report thread's operating-system id, or kUnknownThread.
  uint32_t OsIdOf(uint32_t id) const {
    const auto found = threads_.find(id);
    return found == threads_.end() ? kUnknownThread : found->second.OsId;
  }

  // The string, or `placeholder` when the table lacks it.
  std::wstring Text(uint64_t id, const wchar_t* placeholder) const {
    const auto found = strings_.find(id);
    return found == strings_.end() ? placeholder : Utf8ToWide(found->second);
  }

  // The name of a thread, shared by every thread that names the same string.
  std::shared_ptr<const std::wstring> ThreadName(uint64_t id) const;

  // The raw string, or empty.
  std::string_view Raw(uint64_t id) const {
    const auto found = strings_.find(id);
    // The view points into strings_, so it must not outlive these tables.
    return found == strings_.end() ? std::string_view() : std::string_view(found->second);
  }

 private:
  // The readers use insert_or_assign on these maps, so when an id occurs twice, the later entry
  // wins.
  std::unordered_map<uint32_t, ThreadEntry> threads_;
  std::unordered_map<uint64_t, Stack> stacks_;
  std::unordered_map<uint64_t, std::string> strings_;
  // Made on first use: a table of many threads may name one long string.
  mutable std::unordered_map<uint64_t, std::shared_ptr<const std::wstring>> thread_names_;
};

// An exhausted buffer means that the table is absent, which is accepted. Otherwise the table
// starts with its length in bytes, which includes the 8 bytes of the length itself: 56 means (56 -
// 8) / 24 = 2 entries.
void Tables::ReadThreads(Cursor& cursor) {
  if (cursor.Left() == 0) return;
  const uint64_t length = cursor.Read<uint64_t>();
  // The test for less than 8 comes first, since length - 8 would otherwise wrap to a huge number.
  // After these checks the reads in the loop cannot run out of bytes.
  if (length < 8 || (length - 8) % kThreadEntrySize != 0 || length - 8 > cursor.Left()) throw Malformed{};
  for (uint64_t count = (length - 8) / kThreadEntrySize; count > 0; --count) {
    ThreadEntry entry;
    entry.Id = cursor.Read<uint32_t>();
    entry.ParentId = cursor.Read<uint32_t>();
    entry.OsId = cursor.Read<uint32_t>();
    entry.StackId = cursor.Read<uint32_t>();
    entry.NameId = cursor.Read<uint64_t>();
    threads_.insert_or_assign(entry.Id, entry);
  }
}

// The length counts its own 8 bytes here too. Entries vary in size: an id, a frame count, 4
// skipped bytes and then 8 bytes per frame, so an entry with 2 frames takes 32 bytes.
void Tables::ReadStacks(Cursor& cursor) {
  if (cursor.Left() == 0) return;
  const uint64_t length = cursor.Read<uint64_t>();
  if (length < 8 || length - 8 > cursor.Left()) throw Malformed{};
  const size_t end = cursor.Position() + static_cast<size_t>(length - 8);
  // An entry may run past the table's end, as long as it stays in the buffer; the next table then starts after it.
  while (cursor.Position() < end) {
    const uint64_t id = cursor.Read<uint64_t>();
    const uint32_t count = cursor.Read<uint32_t>();
    cursor.Take(4);
    // Limits the allocation below to what the buffer can back. With 40 bytes left, a count of 5
    // passes and 6 throws before resize is reached.
    if (count > cursor.Left() / sizeof(uint64_t)) throw Malformed{};
    auto stack = std::make_shared<StackTrace>();
    stack->Frames.resize(count);
    const uint8_t* frames = cursor.Take(uint64_t{count} * sizeof(uint64_t));
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0) std::memcpy(stack->Frames.data(), frames, count * sizeof(uint64_t));
    stacks_.insert_or_assign(id, std::move(stack));
  }
}

// Unlike the other tables, this one runs to the end of the buffer; its first 8 bytes are skipped
// unread. After each text the cursor moves up to the next multiple of 8: from 45 it skips 3 bytes,
// from 48 none. A buffer that ends within this padding is malformed.
void Tables::ReadStrings(Cursor& cursor) {
  if (cursor.Left() == 0) return;
  cursor.Take(8);
  while (cursor.Left() > 0) {
    const uint64_t id = cursor.Read<uint64_t>();
    const uint64_t length = cursor.Read<uint64_t>();
    const char* text = reinterpret_cast<const char*>(cursor.Take(length));
    // The search is bounded by the declared length, so a text without a NUL cannot lead it out of
    // the entry. Bytes after the first NUL are dropped.
    const size_t size = strnlen(text, static_cast<size_t>(length));
    if (size == length) throw Malformed{};  // No NUL, which an empty entry lacks too.
    strings_.insert_or_assign(id, std::string(text, size));
    // Entries are aligned to 8 bytes from the start of the buffer.
    cursor.Take((8 - cursor.Position() % 8) % 8);
  }
}

// The lookup creates an empty slot for a new id, which is then filled; a missing string caches its
// placeholder in the same way. The cache changes in a const method without a lock, so one Tables
// must not be used from several threads at once.
std::shared_ptr<const std::wstring> Tables::ThreadName(uint64_t id) const {
  auto& name = thread_names_[id];
  if (!name) name = std::make_shared<const std::wstring>(Text(id, L"<missing thread name>"));
  return name;
}

// Returns the thread with its ancestors linked through Parent, or an empty Thread for an unknown
// id. Each call builds new ThreadInfo objects. If 5 names 3 as its parent and 3 names 5, the
// result is 5 -> 3 and stops; closing the ring would make shared pointers that keep each other
// alive forever.
Thread Tables::ResolveThread(uint32_t id) const {
  // Built from the child up, without recursion; the chain ends at a thread that is already on it.
  std::unordered_set<uint32_t> on_chain;
  Thread first;
  // Points at the newest link, which is owned through first, so that its Parent can still be set.
  ThreadInfo* last = nullptr;
  for (auto found = threads_.find(id); found != threads_.end();) {
    const ThreadEntry& entry = found->second;
    on_chain.insert(entry.Id);
    auto thread = std::make_shared<ThreadInfo>();
    thread->OsId = entry.OsId;
    thread->Stack = FindStack(entry.StackId);
    if (entry.NameId != 0) thread->Name = ThreadName(entry.NameId);
    // Taken before the move below leaves thread empty.
    ThreadInfo* made = thread.get();
    if (last) {
      last->Parent = std::move(thread);
    } else {
      first = std::move(thread);
    }
    last = made;
    // Thread 0 ends the chain whatever parent it names. A parent that the table lacks ends it too,
    // through the loop's condition.
    if (entry.Id == 0 || entry.ParentId == kNoParent || on_chain.contains(entry.ParentId)) break;
    found = threads_.find(entry.ParentId);
  }
  return first;
}

// Builds the error records from the fixed part of the body and the tables.
class Builder {
 public:
  // Keeps a reference, so the tables must outlive the builder.
  explicit Builder(const Tables& tables) : tables_(tables) {}

  Error Build(uint32_t buffer_kind, const Block& body) const;

 private:
  // Reads the part that the error kinds have in common: the score at 0, its text from 4 to 1028
  // and the thread id up to 1032, where the fields of the single kinds begin.
  ErrorBase Head(const Block& body) const {
    ErrorBase head;
    head.ScarinessScore = body.At<int32_t>(0);
    head.ScarinessDescription = Utf8ToWide(body.Text(4, 1024));
    head.ThreadId = tables_.OsIdOf(body.At<uint32_t>(1028));
    return head;
  }

  // Assigns just the ErrorBase part of a new record; Build then fills in the fields of the kind.
  template <class Record>
  Record WithHead(const Block& body) const {
    Record record;
    static_cast<ErrorBase&>(record) = Head(body);
    return record;
  }

  Stack StackAt(const Block& block, size_t offset) const { return tables_.FindStack(block.At<uint64_t>(offset)); }

  ChunkAccess Chunk(const Block& block) const;
  HeapAddress Heap(const Block& block) const;
  AddressDescription Description(const Block& block) const;
  StackAddress StackOf(const Block& block) const;
  GlobalAddress GlobalOf(const Block& block) const;
  GlobalVariable Global(const Block& block) const;

  const Tables& tables_;
};

// Moves the report's numbering down by one: 2 becomes 1 and 3 becomes 2. The other values, unknown
// ones included, count as malloc.
uint32_t AllocTypeOf(uint32_t value) {
  switch (value) {
    case 2:
      return 1;  // ASAN_ALLOC_NEW
    case 3:
      return 2;  // ASAN_ALLOC_NEW_BRACKETS
    default:
      return 0;  // ASAN_ALLOC_MALLOC
  }
}

// Lets 1 and 2 through and turns other values into 0, so that callers see no value outside these
// three.
uint32_t WriteFlagOf(uint32_t value) { return value == 1 || value == 2 ? value : 0; }

// Takes the whole heap block, not a part cut from it: the chunk's fields start at offset 24,
// behind the thread and stack ids that Heap reads.
ChunkAccess Builder::Chunk(const Block& block) const {
  ChunkAccess access;
  access.BadAddress = block.At<uint64_t>(24);
  access.Offset = block.At<int64_t>(32);
  access.ChunkBegin = block.At<uint64_t>(40);
  access.ChunkSize = block.At<uint64_t>(48);
  access.AccessType = block.At<uint8_t>(56);
  access.AllocType = AllocTypeOf(block.At<uint8_t>(57));
  return access;
}

// Expects a block that starts at the heap address itself. Thread and stack ids that the tables
// lack leave their fields empty, so a report without them still decodes.
HeapAddress Builder::Heap(const Block& block) const {
  HeapAddress heap;
  heap.Address = block.At<uint64_t>(0);
  heap.AllocThread = tables_.ResolveThread(block.At<uint32_t>(8));
  heap.FreeThread = tables_.ResolveThread(block.At<uint32_t>(12));
  heap.AllocStack = tables_.FindStack(block.At<uint32_t>(16));
  heap.FreeStack = tables_.FindStack(block.At<uint32_t>(20));
  heap.Access = Chunk(block);
  return heap;
}

// The number at offset 0 selects which alternative the rest of the block holds. Heap gets a block
// cut behind that number, whereas StackOf and GlobalOf take the whole block and count their
// offsets from it.
AddressDescription Builder::Description(const Block& block) const {
  switch (block.At<uint32_t>(0)) {
    case 0:
      return block.At<uint64_t>(8);
    case 1:
      return ShadowAddress{block.At<uint64_t>(8), block.At<uint8_t>(16), block.At<uint8_t>(17)};
    case 2:
      return Heap(block.Sub(8, kHeapAddressSize));
    case 3:
      return StackOf(block);
    case 4:
      return GlobalOf(block);
    // An unknown selector becomes a plain address of 0, so the rest of the error is still
    // reported.
    default:
      return uint64_t{0};
  }
}

StackAddress Builder::StackOf(const Block& block) const {
  StackAddress stack;
  stack.Address = block.At<uint64_t>(8);
  stack.Owner = tables_.ResolveThread(block.At<uint32_t>(16));
  stack.Offset = block.At<uint64_t>(24);
  stack.FramePc = block.At<uint64_t>(32);
  stack.AccessSize = block.At<uint64_t>(40);
  // The frame's description is parsed here, while the tables that own the text are still alive. A
  // missing string is parsed as an empty one.
  stack.Variables = ParseFrameDescription(tables_.Raw(block.At<uint64_t>(48)));
  return stack;
}

GlobalAddress Builder::GlobalOf(const Block& block) const {
  GlobalAddress global;
  global.Address = block.At<uint64_t>(8);
  global.AccessSize = block.At<uint64_t>(352);
  // The block has room for four; a larger count is the target's mistake, and the four are what it holds.
  const size_t count = std::min<size_t>(block.At<uint8_t>(360), kMaxGlobals);
  for (size_t i = 0; i < count; ++i) {
    global.Globals.push_back(Global(block.Sub(16 + i * kGlobalSize, kGlobalSize)));
    // Added even when the stack is unknown, so that a global and its registration site keep the
    // same index.
    global.RegistrationSites.push_back(tables_.FindStack(block.At<uint32_t>(336 + i * 4)));
  }
  return global;
}

// Names that the string table lacks become placeholders, so a caller can tell them from names that
// are empty.
GlobalVariable Builder::Global(const Block& block) const {
  GlobalVariable global;
  global.Begin = block.At<uint64_t>(0);
  global.Size = block.At<uint64_t>(8);
  global.SizeWithRedzone = block.At<uint64_t>(16);
  global.Name = tables_.Text(block.At<uint64_t>(24), L"<missing name>");
  global.ModuleName = tables_.Text(block.At<uint64_t>(32), L"<missing module name>");
  global.HasDynamicInit = block.At<uint64_t>(40);
  global.HasSourceLocation = block.At<uint8_t>(64);
  // The flag at 64 lies behind the fields it governs. Without it, the file, line and column are
  // not read and keep their initial values.
  if (global.HasSourceLocation != 0) {
    global.SourceFileName = tables_.Text(block.At<uint64_t>(48), L"<missing filename>");
    global.SourceLine = block.At<int32_t>(56);
    global.SourceColumn = block.At<int32_t>(60);
  }
  global.Extra = block.At<uint64_t>(72);
  return global;
}

// The body must have the size that kFixedSizes gives for this kind, and the offsets below stay
// within it: kind 4 ends at 1104 + 8 = 1112, kind 9 at 1792 + 8 = 1800. A new kind needs a case
// here, a size there and an alternative in Error.
Error Builder::Build(uint32_t buffer_kind, const Block& body) const {
  const auto description = [&](size_t offset) { return Description(body.Sub(offset, kAddressDescriptionSize)); };
  const auto heap = [&](size_t offset) { return Heap(body.Sub(offset, kHeapAddressSize)); };
  switch (buffer_kind) {
    case 1: {
      auto error = WithHead<StackOverflowError>(body);
      error.Address = body.At<uint64_t>(1032);
      error.Pc = body.At<uint64_t>(1040);
      error.Bp = body.At<uint64_t>(1048);
      error.Sp = body.At<uint64_t>(1056);
      error.StackId = body.At<uint64_t>(1064);
      // The id is kept in the record and also serves as the key of the stack table.
      error.CallStack = tables_.FindStack(error.StackId);
      return error;
    }
    case 2: {
      auto error = WithHead<DeadlySignalError>(body);
      error.Address = body.At<uint64_t>(1032);
      error.Pc = body.At<uint64_t>(1040);
      error.Bp = body.At<uint64_t>(1048);
      error.Sp = body.At<uint64_t>(1056);
      error.Extra = body.At<uint64_t>(1064);
      error.SignalNumber = body.At<int32_t>(1072);
      error.WriteFlag = WriteFlagOf(body.At<uint32_t>(1076));
      error.IsMemoryAccess = body.At<uint8_t>(1080) != 0;
      return error;
    }
    case 3: {
      auto error = WithHead<DoubleFreeError>(body);
      error.SecondFreeStack = StackAt(body, 1032);
      error.Heap = heap(1040);
      return error;
    }
    case 4: {
      auto error = WithHead<NewDeleteSizeMismatchError>(body);
      error.FreeStack = StackAt(body, 1032);
      error.Heap = heap(1040);
      // The heap block from 1040 takes 64 bytes, so the next field starts at 1104.
      error.DeleteSize = body.At<uint64_t>(1104);
      return error;
    }
    case 5: {
      auto error = WithHead<FreeNotMallocedError>(body);
      error.FreeStack = StackAt(body, 1032);
      error.Description = description(1040);
      return error;
    }
    case 6: {
      auto error = WithHead<AllocTypeMismatchError>(body);
      error.FreeStack = StackAt(body, 1032);
      error.Heap = heap(1040);
      error.AllocType = AllocTypeOf(body.At<uint32_t>(1104));
      error.DeallocType = AllocTypeOf(body.At<uint32_t>(1108));
      return error;
    }
    case 7: {
      auto error = WithHead<MallocUsableSizeNotOwnedError>(body);
      error.CallStack = StackAt(body, 1032);
      error.Description = description(1040);
      return error;
    }
    case 8: {
      auto error = WithHead<SanitizerGetAllocatedSizeNotOwnedError>(body);
      error.CallStack = StackAt(body, 1032);
      error.Description = description(1040);
      return error;
    }
    case 9: {
      auto error = WithHead<ParamOverlapError>(body);
      error.CallStack = StackAt(body, 1032);
      error.Length1 = body.At<uint64_t>(1040);
      error.Length2 = body.At<uint64_t>(1048);
      error.Description1 = description(1056);
      // Directly behind the first description: 1056 + 368 = 1424.
      error.Description2 = description(1424);
      error.Function = tables_.Text(body.At<uint64_t>(1792), L"<missing function name>");
      return error;
    }
    case 10: {
      auto error = WithHead<NegativeSizeParamError>(body);
      error.CallStack = StackAt(body, 1032);
      error.Description = description(1040);
      error.Size = body.At<uint64_t>(1408);
      return error;
    }
    case 11: {
      auto error = WithHead<BadParamsToAnnotateContiguousContainerError>(body);
      error.CallStack = StackAt(body, 1032);
      error.Begin = body.At<uint64_t>(1040);
      error.End = body.At<uint64_t>(1048);
      error.OldMid = body.At<uint64_t>(1056);
      error.NewMid = body.At<uint64_t>(1064);
      return error;
    }
    case 13: {
      auto error = WithHead<InvalidPointerPairError>(body);
      error.Pc = body.At<uint64_t>(1032);
      error.Bp = body.At<uint64_t>(1040);
      error.Sp = body.At<uint64_t>(1048);
      error.Description1 = description(1056);
      error.Description2 = description(1424);
      // This kind carries no stack id; its stack is filed in the table under the Pc.
      error.CallStack = tables_.FindStack(error.Pc);
      return error;
    }
    case 14: {
      auto error = WithHead<GenericError>(body);
      // No stack id comes before the description here, so it starts right after the common part
      // and ends at 1400.
      error.Description = description(1032);
      error.Pc = body.At<uint64_t>(1400);
      error.Bp = body.At<uint64_t>(1408);
      error.Sp = body.At<uint64_t>(1416);
      error.AccessSize = body.At<uint64_t>(1424);
      error.BugDescription = tables_.Text(body.At<uint64_t>(1432), L"<missing bug description>");
      error.IsWrite = body.At<uint8_t>(1440) != 0;
      error.ShadowByteValue = body.At<uint8_t>(1441);
      error.CallStack = tables_.FindStack(error.Pc);
      return error;
    }
    default:
      // DecodeReport already refuses kinds whose size is 0, so this is reached when a kind has a
      // size but no case.
      throw Malformed{};
  }
}

// The size of each buffer kind's fixed part; 0 for a kind that is not accepted.
constexpr size_t kFixedSizes[] = {0, 1072, 1088, 1104, 1112, 1408, 1112, 1408, 1408, 1800, 1416, 1072, 0, 1792, 1448};

}  // namespace

// Checks the header, cuts out the fixed part of the body, reads the tables behind it and then
// builds the error. Returns false for a malformed or unaccepted report, and then out must not be
// used. Other exceptions, such as a failed allocation, pass through to the caller.
bool DecodeReport(const uint8_t* data, uint64_t length, Report& out) {
  try {
    if (!data || length < kHeaderSize) return false;
    Cursor cursor(data, static_cast<size_t>(length));
    const Block header(cursor.Take(kHeaderSize), kHeaderSize);
    if (header.At<uint32_t>(0) != 1) return false;
    const uint64_t body_size = header.At<uint64_t>(32);
    const uint32_t kind = header.At<uint32_t>(24);
    // The kind is checked before it is used as an index into kFixedSizes.
    if (body_size > cursor.Left() || kind == 0 || kind >= std::size(kFixedSizes)) return false;
    const size_t fixed_size = kFixedSizes[kind];
    if (fixed_size == 0 || body_size < fixed_size) return false;
    const Block body(cursor.Take(fixed_size), fixed_size);
    // A body may be longer than its fixed part, and the surplus is skipped. For kind 3 with a body
    // of 1120 bytes, 1104 are kept and 16 skipped, so the threads start at 40 + 1120 = 1160.
    cursor.Take(body_size - fixed_size);

    // The tables live just for this call, so the finished report must own or share what it keeps
    // from them.
    Tables tables;
    tables.ReadThreads(cursor);
    tables.ReadStacks(cursor);
    tables.ReadStrings(cursor);

    out.ShadowOffset = header.At<uint64_t>(8);
    out.ShadowGranularity = header.At<uint64_t>(16);
    out.Details = Builder(tables).Build(kind, body);
    return true;
  } catch (const Malformed&) {
    return false;
  }
}

}  // namespace qv::asan
