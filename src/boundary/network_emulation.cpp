#include "boundary/network_emulation.h"

#include <yaml-cpp/yaml.h>

#include <span>
#include <string>
#include <system_error>
#include <type_traits>

#include "com/error.h"
#include "com/handle.h"
#include "idl/error_codes.h"

namespace qv {
namespace {

constexpr char kRootKey[] = "KqeNetBandwidthControlData";

// The document's keys, in the order of each record's fields.
constexpr const char* kRecordKeys[] = {"option_number", "result", "flags", "policy", "oflags", "send", "recv", "pid"};
constexpr const char* kDirectionKeys[] = {"drop_rate",        "drop_duration",   "pass_duration",    "delay_time",
                                          "delay_jitter",     "order_rate",      "order_delay_time", "duplication_rate",
                                          "upper_bps_limit",  "lower_bps_limit", "upper_bps_rate",   "lower_bps_rate",
                                          "lower_size_limit", "upper_size_limit"};

template <class Record>
constexpr std::span<const char* const> kKeys;
template <>
constexpr std::span<const char* const> kKeys<NetBandwidthControlParam> = kRecordKeys;
template <>
constexpr std::span<const char* const> kKeys<NetBandwidthControlData> = kDirectionKeys;

// Calls `visit(key, field)` for each field of the record, in order.
template <class Record, class Visit>
void ForEachKey(Record& record, Visit&& visit) {
  size_t index = 0;
  std::remove_const_t<Record>::VisitFields(record, [&](const wchar_t*, auto& field) {
    visit(kKeys<std::remove_const_t<Record>>[index++], field);
    return true;
  });
}

template <class Record>
void Emit(YAML::Emitter& out, const Record& record) {
  out << YAML::BeginMap;
  ForEachKey(record, [&](const char* key, const auto& field) { out << YAML::Key << key << YAML::Value << field; });
  out << YAML::EndMap;
}

// Lookups go through a const node: one through a mutable node would add a missing key, empty, instead of reporting it
// missing.
template <class Record>
bool Decode(const YAML::Node& node, Record& record) {
  if (!node.IsMap()) return false;
  ForEachKey(record,
             [&](const char* key, auto& field) { field = node[key].template as<std::decay_t<decltype(field)>>(); });
  return true;
}

template <class To, class From>
To CopyDirection(const From& from) {
  To to{};
  to.DropRate = from.DropRate;
  to.DropDuration = from.DropDuration;
  to.PassDuration = from.PassDuration;
  to.DelayTime = from.DelayTime;
  to.DelayJitter = from.DelayJitter;
  to.OrderRate = from.OrderRate;
  to.OrderDelayTime = from.OrderDelayTime;
  to.DuplicationRate = from.DuplicationRate;
  to.UpperBpsLimit = from.UpperBpsLimit;
  to.LowerBpsLimit = from.LowerBpsLimit;
  to.UpperBpsRate = from.UpperBpsRate;
  to.LowerBpsRate = from.LowerBpsRate;
  to.LowerSizeLimit = from.LowerSizeLimit;
  to.UpperSizeLimit = from.UpperSizeLimit;
  return to;
}

template <class To, class From>
To CopySettings(const From& from) {
  To to{};
  to.OptionNumber = from.OptionNumber;
  to.Result = from.Result;
  to.Flags = from.Flags;
  to.Policy = from.Policy;
  to.OFlags = from.OFlags;
  to.Send = CopyDirection<decltype(to.Send)>(from.Send);
  to.Recv = CopyDirection<decltype(to.Recv)>(from.Recv);
  to.ProcessId = from.ProcessId;
  return to;
}

// The whole file, shared with other readers and writers.
std::string ReadWholeFile(const std::wstring& path) {
  const com::Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "cannot open the file");
  std::string text;
  char buffer[64 * 1024];
  DWORD read = 0;
  while (true) {
    if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
      throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "cannot read the file");
    }
    if (read == 0) return text;
    text.append(buffer, read);
  }
}

// Each byte becomes one unit: the texts of the YAML library are not known to be UTF-8.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace
}  // namespace qv

namespace YAML {

// The direction first: the whole record's conversions use it.
template <>
struct convert<qv::NetBandwidthControlData> {
  static bool decode(const Node& node, qv::NetBandwidthControlData& block) { return qv::Decode(node, block); }
};

template <>
struct convert<qv::NetBandwidthControlParam> {
  static bool decode(const Node& node, qv::NetBandwidthControlParam& record) { return qv::Decode(node, record); }
};

Emitter& operator<<(Emitter& out, const qv::NetBandwidthControlData& block) {
  qv::Emit(out, block);
  return out;
}

Emitter& operator<<(Emitter& out, const qv::NetBandwidthControlParam& record) {
  qv::Emit(out, record);
  return out;
}

}  // namespace YAML

namespace qv {

NetBandwidthControlParam ToRecord(const BandwidthControlParam& settings) {
  return CopySettings<NetBandwidthControlParam>(settings);
}

BandwidthControlParam FromRecord(const NetBandwidthControlParam& record) {
  return CopySettings<BandwidthControlParam>(record);
}

bool WriteBandwidthControlYaml(std::string& text, const NetBandwidthControlParam& record) {
  YAML::Emitter out;
  out << YAML::BeginMap << YAML::Key << kRootKey << YAML::Value << record << YAML::EndMap;
  if (!out.good()) return false;
  text = out.c_str();
  return true;
}

bool LoadBandwidthControlParamFromFile(const std::wstring& path, BandwidthControlParam& out, std::wstring& errorText) {
  try {
    const YAML::Node document = YAML::Load(ReadWholeFile(path));
    const NetBandwidthControlParam record = document[kRootKey].as<NetBandwidthControlParam>();
    out = FromRecord(record);
    return true;
  } catch (const YAML::Exception& error) {
    errorText = Widen(error.msg + " line:" + std::to_string(error.mark.line + 1) +
                      " column:" + std::to_string(error.mark.column + 1));
  } catch (const std::exception& error) {
    errorText = Widen(error.what());
  }
  return false;
}

BandwidthControlParam ReadBandwidthControlFile(const std::wstring& path) {
  BandwidthControlParam settings{};
  std::wstring problem;
  if (!LoadBandwidthControlParamFromFile(path, settings, problem)) {
    throw com::Error(HXAPI_COMMS_ERR_VALIDATION_FAILED, problem);
  }
  return settings;
}

}  // namespace qv
