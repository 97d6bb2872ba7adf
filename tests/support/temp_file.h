// Files of the host that a test hands to the library.
#pragma once

#include <string>

// A file of the host with the given text, removed again when the object goes.
class TempFile {
 public:
  explicit TempFile(const std::string& text);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};
