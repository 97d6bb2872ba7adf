// Network-emulation settings in which every field differs from every other, with their bytes and their document
// written out by hand.
#pragma once

#include "idl/network_emulation.h"
#include "support/bytes.h"

inline BandwidthControlData DistinctDirection(unsigned short base) {
  return {static_cast<unsigned short>(base + 1),
          static_cast<unsigned short>(base + 2),
          static_cast<unsigned short>(base + 3),
          static_cast<unsigned short>(base + 4),
          static_cast<unsigned short>(base + 5),
          static_cast<unsigned short>(base + 6),
          static_cast<unsigned short>(base + 7),
          static_cast<unsigned short>(base + 8),
          100000u + base + 9,
          100000u + base + 10,
          static_cast<unsigned short>(base + 11),
          static_cast<unsigned short>(base + 12),
          static_cast<unsigned short>(base + 13),
          static_cast<unsigned short>(base + 14)};
}

inline BandwidthControlParam DistinctSettings() {
  return {11, 12, 13, 14, 15, DistinctDirection(20), DistinctDirection(40), 16};
}

inline Bytes DirectionBytes(uint16_t base) {
  Bytes bytes;
  for (uint16_t i = 1; i <= 8; ++i) bytes.U16(base + i);
  bytes.U32(100000u + base + 9).U32(100000u + base + 10);
  for (uint16_t i = 11; i <= 14; ++i) bytes.U16(base + i);
  return bytes;
}

// The 84 bytes of DistinctSettings with the three fields that a sender may set.
inline Bytes SettingsBytes(uint32_t flags, uint32_t policy, uint32_t process_id) {
  return Bytes().U16(11).U16(12).U32(flags).U32(policy).U32(15) + DirectionBytes(20) + DirectionBytes(40) +
         Bytes().U32(process_id);
}

inline Bytes SettingsBytes() { return SettingsBytes(13, 14, 16); }

// The 84 bytes of a record that is zero but for these.
inline Bytes OptionBytes(uint16_t option, uint32_t flags, uint32_t policy = 0, uint32_t process_id = 0) {
  return Bytes().U16(option).U16(0).U32(flags).U32(policy).U32(0).Zeros(64).U32(process_id);
}

// The document that the library writes for DistinctSettings.
inline constexpr char kDistinctDocument[] =
    "KqeNetBandwidthControlData:\n"
    "  option_number: 11\n"
    "  result: 12\n"
    "  flags: 13\n"
    "  policy: 14\n"
    "  oflags: 15\n"
    "  send:\n"
    "    drop_rate: 21\n"
    "    drop_duration: 22\n"
    "    pass_duration: 23\n"
    "    delay_time: 24\n"
    "    delay_jitter: 25\n"
    "    order_rate: 26\n"
    "    order_delay_time: 27\n"
    "    duplication_rate: 28\n"
    "    upper_bps_limit: 100029\n"
    "    lower_bps_limit: 100030\n"
    "    upper_bps_rate: 31\n"
    "    lower_bps_rate: 32\n"
    "    lower_size_limit: 33\n"
    "    upper_size_limit: 34\n"
    "  recv:\n"
    "    drop_rate: 41\n"
    "    drop_duration: 42\n"
    "    pass_duration: 43\n"
    "    delay_time: 44\n"
    "    delay_jitter: 45\n"
    "    order_rate: 46\n"
    "    order_delay_time: 47\n"
    "    duplication_rate: 48\n"
    "    upper_bps_limit: 100049\n"
    "    lower_bps_limit: 100050\n"
    "    upper_bps_rate: 51\n"
    "    lower_bps_rate: 52\n"
    "    lower_size_limit: 53\n"
    "    upper_size_limit: 54\n"
    "  pid: 16";
