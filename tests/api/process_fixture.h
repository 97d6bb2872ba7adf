// Process and thread objects reached through the DLL, and the bytes of the records that describe them.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "api_fixture.h"
#include "support/arrays.h"

inline constexpr uint32_t kAppList = 0x1CA10402;
inline constexpr uint32_t kGetThreadInfoSnapshot = 0x184BEBD9;

// The bytes of a process record. Every field differs from every other, and from those of ThreadRecord.
inline Bytes ProcessRecord(uint32_t process_id) {
  return Bytes()
      .U32(process_id)
      .U32(0x21)           // Attributes
      .String("game.elf")  // Name
      .U64(0x400000)       // Entry
      .WString(L"fp-1")    // Fingerprint
      .U32(0x31)           // ParentPID
      .U32(0x41)           // MainThrId
      .U32(0x51)
      .U32(0)
      .U64(0x61)                   // reason: code, padding, id
      .WString(L"/app0/game.elf")  // ProcessPathname
      .U64(0x71)
      .U32(0x81)
      .U32(0)
      .U64(0x91)
      .U32(0xA1)
      .U32(0)     // ExceptionFrame
      .U32(0xB1)  // Affinity
      .I32(-7)    // AppId
      .U64(0xC1)  // ProcessTime
      .U32(1)
      .U64(0xD1)  // CurrentRTCSeconds
      .U32(0)     // CurrentRTCNanoseconds: absent
      .U32(1)
      .U64(0xE1);  // CurrentPTCMicroSeconds
}

// The bytes of a thread record, with every optional field present but the wait objects.
inline Bytes ThreadRecord(uint32_t thread_id) {
  return Bytes()
      .U32(thread_id)
      .String("main")  // name
      .U32(4)          // state
      .U32(0x10000)    // waitState
      .U64(0x7000)     // stackAddr
      .U64(0x1000)     // stackSize
      .U32(0x12)
      .U32(0x13)
      .U32(0x14)
      .U32(0x15)  // priority
      .U32(0x16)
      .U32(0)
      .U64(0x17)  // reason
      .U64(0x18)  // exitCode
      .U32(1)     // type
      .U32(1)
      .U64(0x19)  // rip
      .U32(0x1A)  // affinity
      .U32(1)
      .U32(0x1B)  // cpuId
      .U32(1)
      .U32(0x1C)  // policy
      .U32(1)
      .U32(0x1D)  // flags
      .U32(1)
      .U64(0x1E)  // branchFrom
      .U32(1)
      .U64(0x1F)  // branchTo
      .U32(2)
      .U64(0x20)
      .U64(0x21)  // extraReasonInfo
      .U32(1)
      .U32(3)  // userState
      .U32(1)
      .U64(0x22)  // currentPTCMicroseconds
      .U32(1)
      .U64(0x23)  // syscallStartPTCMicroseconds
      .U32(0);    // waitObjectOption: absent
}

class ProcessApiTest : public ApiTest {
 protected:
  static constexpr uint32_t kTarget = 5;
  static constexpr uint32_t kProcess = 0x4D2;

  // The process object of the target's only application, whose only process is `process_id`.
  com::Ptr<IProcess> ProcessOf(ITarget9* target, uint32_t process_id) {
    server.Expect(kAppList, kTarget)
        .Reply(Bytes().U32(1).I32(3).U32(1).WString(L"TITLE0001").WString(L"Game").U32(1).U32(process_id));
    com::Variant apps;
    EXPECT_EQ(S_OK, target->AppList(apps.Receive()));
    com::Variant processes;
    EXPECT_EQ(S_OK, ObjectsOf<IApplicationInfo>(apps.get()).at(0)->get_Processes(processes.Receive()));
    return ObjectsOf<IProcess>(processes.get()).at(0);
  }

  // The thread object of `thread_id`, through a snapshot of the process's threads.
  com::Ptr<IThread> ThreadOf(IProcess* process, uint32_t process_id, uint32_t thread_id) {
    server.Expect(kGetThreadInfoSnapshot, kTarget, Bytes().U32(process_id))
        .Reply(Bytes().U32(1) + ThreadRecord(thread_id));
    com::Variant threads;
    EXPECT_EQ(S_OK, process->get_ThreadInfoSnapshot(threads.Receive()));
    com::Ptr<IThread> thread;
    EXPECT_EQ(S_OK, ObjectsOf<IThreadInfo>(threads.get()).at(0)->get_ThreadInterface(thread.GetAddressOf()));
    return thread;
  }

  // The number of elements of a one-dimensional array with lower bound 0, of any type.
  static size_t Count(const VARIANT& array) {
    EXPECT_TRUE(array.vt & VT_ARRAY);
    EXPECT_EQ(1, SafeArrayGetDim(array.parray));
    EXPECT_EQ(0, array.parray->rgsabound[0].lLbound);
    return array.parray->rgsabound[0].cElements;
  }

  com::Ptr<ITarget9> target = Target<ITarget9>(kTarget);
  com::Ptr<IProcess> process = ProcessOf(target.Get(), kProcess);
};

// Arrays that are not one-dimensional arrays of `type`, whatever their tag says.
inline std::vector<com::Variant> HostileArrays(VARTYPE type) {
  std::vector<com::Variant> hostile;
  hostile.push_back(ArrayOf<int32_t>(type == VT_I4 ? VT_UI4 : VT_I4, {1, 2}));
  hostile.push_back(com::Variant(uint32_t{7}));
  VARIANT null_array = {};
  null_array.vt = VT_ARRAY | type;
  *hostile.emplace_back().Receive() = null_array;
  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  VARIANT two_dimensions = {};
  two_dimensions.vt = VT_ARRAY | type;
  two_dimensions.parray = SafeArrayCreate(type, 2, bounds);
  *hostile.emplace_back().Receive() = two_dimensions;
  // A zero by a million array, whose bound would have it read far past its data.
  SAFEARRAYBOUND flat[2] = {{0, 0}, {1000000, 0}};
  VARIANT empty_rows = {};
  empty_rows.vt = VT_ARRAY | type;
  empty_rows.parray = SafeArrayCreate(type, 2, flat);
  *hostile.emplace_back().Receive() = empty_rows;
  // The right tag over an array of another element type.
  VARIANT mislabelled = {};
  mislabelled.vt = VT_ARRAY | type;
  SAFEARRAYBOUND bound = {4, 0};
  mislabelled.parray = SafeArrayCreate(type == VT_UI1 ? VT_UI4 : VT_UI1, 1, &bound);
  *hostile.emplace_back().Receive() = mislabelled;
  return hostile;
}
