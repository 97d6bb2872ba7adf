#include "objects/sanitizer/frame_description.h"

#include <cstdint>
#include <limits>
#include <string>

#include "link/text.h"

namespace qv::asan {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text front to back, the way the target's own number parser does: leading white space and a sign, then the
// digits up to the first other character; no digits read as 0 and consume nothing, and too many saturate.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  int64_t Number() {
    size_t at = position_;
    while (at < text_.size() && IsSpace(text_[at])) ++at;
    bool negative = false;
    if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) negative = text_[at++] == '-';
    if (at == text_.size() || !IsDigit(text_[at])) return 0;
    const uint64_t limit = negative ? uint64_t{1} << 63 : std::numeric_limits<int64_t>::max();
    uint64_t magnitude = 0;
    for (; at < text_.size() && IsDigit(text_[at]); ++at) {
      const unsigned digit = static_cast<unsigned>(text_[at] - '0');
      magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    position_ = at;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  }

  bool SkipBlank() {
    if (position_ == text_.size() || text_[position_] != ' ') return false;
    ++position_;
    return true;
  }

  size_t Left() const { return text_.size() - position_; }

  std::string_view Take(size_t count) {
    const std::string_view taken = text_.substr(position_, count);
    position_ += taken.size();
    return taken;
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace

std::vector<StackVariable> ParseFrameDescription(std::string_view text) {
  std::vector<StackVariable> variables;
  Reader reader(text);
  // The count only bounds the loop: the text runs out long before a false count would.
  for (int64_t count = reader.Number(); count > 0; --count) {
    const int64_t begin = reader.Number();
    const int64_t size = reader.Number();
    const int64_t name_length = reader.Number();
    if (begin == 0 || size == 0 || !reader.SkipBlank()) break;
    if (name_length < 0 || static_cast<uint64_t>(name_length) > reader.Left()) break;
    const std::string_view name = reader.Take(static_cast<size_t>(name_length));
    variables.push_back({static_cast<uint64_t>(begin), static_cast<uint64_t>(size), Utf8ToWide(std::string(name))});
  }
  return variables;
}

}  // namespace qv::asan
