#include "link/wire/codec.h"

#include <bit>

#include "link/ipc_channel.h"

namespace qv {

static_assert(std::endian::native == std::endian::little && sizeof(wchar_t) == 2,
              "numbers and wide text travel as they lie in memory");

namespace {

template <class Unit>
bool ReadText(CIPCChannel& channel, std::basic_string<Unit>& text) {
  uint32_t count = 0;
  if (!wire::ReadCount(channel, sizeof(Unit), count) || count == 0) return false;
  text.resize(count - 1);
  Unit terminator;
  return wire::ReadBlocks(channel, text.data(), text.size()) && ReadField(channel, terminator);
}

template <class Unit>
bool WriteText(CIPCChannel& channel, const std::basic_string<Unit>& text) {
  const size_t count = text.size() + 1;
  return wire::WriteCount(channel, count) && wire::WriteBlock(channel, text.c_str(), count * sizeof(Unit));
}

template <size_t Index = 0>
bool ReadAlternative(CIPCChannel& channel, uint32_t index, SettingValue& value) {
  if constexpr (Index == std::variant_size_v<SettingValue>) {
    return false;
  } else {
    return index == Index ? ReadField(channel, value.emplace<Index>())
                          : ReadAlternative<Index + 1>(channel, index, value);
  }
}

}  // namespace

namespace wire {

bool ReadBlock(CIPCChannel& channel, void* data, size_t size) { return size == 0 || channel.ReadBytes(data, size); }

bool WriteBlock(CIPCChannel& channel, const void* data, size_t size) {
  return size == 0 || channel.WriteBytes(data, size);
}

bool ReadCount(CIPCChannel& channel, size_t min_element_size, uint32_t& count) {
  return ReadField(channel, count) && uint64_t{count} * min_element_size <= channel.BytesLeft();
}

bool WriteCount(CIPCChannel& channel, size_t count) {
  return std::in_range<uint32_t>(count) && WriteField(channel, static_cast<uint32_t>(count));
}

}  // namespace wire

bool ReadBool32(CIPCChannel& channel, bool& value) {
  uint32_t word = 0;
  if (!ReadField(channel, word)) return false;
  value = word != 0;
  return true;
}

bool WriteBool32(CIPCChannel& channel, bool value) { return WriteField(channel, uint32_t{value}); }

bool ReadString(CIPCChannel& channel, std::string& text) { return ReadText(channel, text); }

bool WriteString(CIPCChannel& channel, const std::string& text) { return WriteText(channel, text); }

bool ReadWString(CIPCChannel& channel, std::wstring& text) { return ReadText(channel, text); }

bool WriteWString(CIPCChannel& channel, const std::wstring& text) { return WriteText(channel, text); }

bool ReadSettingValue(CIPCChannel& channel, SettingValue& value) {
  uint32_t index = 0;
  return ReadField(channel, index) && ReadAlternative(channel, index, value);
}

bool WriteSettingValue(CIPCChannel& channel, const SettingValue& value) {
  return WriteField(channel, static_cast<uint32_t>(value.index())) &&
         std::visit([&](const auto& held) { return WriteField(channel, held); }, value);
}

}  // namespace qv
