/*
 * Feeds network-emulation documents to a loader that takes a path instead of bytes. Each read
 * writes its document over one temporary file, then has the library load that file. Trouble with
 * the file itself throws, so it cannot be mistaken for a document that was refused.
 */
#include <windows.h>

#include <stdexcept>

#include "boundary/network_emulation.h"
#include "com/handle.h"
#include "fuzz/input_kinds.h"
#include "support/network_emulation_settings.h"

namespace fuzz {
namespace {

// The file that every document is written to in its turn, made once so that its name costs nothing to the reads.
class DocumentFile {
 public:
  DocumentFile() {
    wchar_t folder[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH + 1, folder)) throw std::runtime_error("no folder for temporary files");
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    path_ = std::wstring(folder) + L"hexvane-hostile-" + std::to_wstring(GetCurrentProcessId()) + L".yaml";
  }
  ~DocumentFile() { DeleteFileW(path_.c_str()); }

  const std::wstring& Write(std::span<const uint8_t> bytes) const {
    // CREATE_ALWAYS cuts off the previous document, so a shorter one does not keep its tail. The
    // file is opened without sharing, and the handle has to close on return, before the loader
    // opens the path.
    const com::Handle file(
        CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
      throw std::runtime_error("cannot write the document");
    }
    return path_;
  }

 private:
  std::wstring path_;
};

Input Text(std::string_view text) { return Input(text.begin(), text.end()); }

}  // namespace

std::vector<Input> NetworkEmulationDocuments() {
  // The second document brings in YAML that the first may lack: comments, flow mappings, keys out
  // of order, unknown keys, and an anchor, so that send repeats the values of recv through the
  // alias *r.
  return {
      Text(kDistinctDocument),
      Text(
          "# settings\n"
          "KqeNetBandwidthControlData: {pid: 16, comment: none, option_number: 11, result: 12, flags: 13, policy: 14,\n"
          "  oflags: 15, recv: &r {drop_rate: 41, drop_duration: 42, pass_duration: 43, delay_time: 44,\n"
          "    delay_jitter: 45, order_rate: 46, order_delay_time: 47, duplication_rate: 48, upper_bps_limit: 100049,\n"
          "    lower_bps_limit: 100050, upper_bps_rate: 51, lower_bps_rate: 52, lower_size_limit: 53,\n"
          "    upper_size_limit: 54, extra: [1, {a: b}]},\n"
          "  send: *r}\n"
          "Other: 'quoted'  # another document's key\n"),
  };
}

bool ReadNetworkEmulationDocument(std::span<const uint8_t> bytes) {
  // Made by the first read, which is a sample's, so its cost stays out of the figures for the
  // mutations. It is deleted when the program exits normally.
  static const DocumentFile file;
  BandwidthControlParam settings{};
  std::wstring problem;
  return qv::LoadBandwidthControlParamFromFile(file.Write(bytes), settings, problem);
}

}  // namespace fuzz
