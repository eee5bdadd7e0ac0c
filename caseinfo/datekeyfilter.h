#pragma once
// The key filter of the date fields ("mm/dd/yy") of the case information window: it lets
// through only keys that keep the text on its way to that shape, and adds the slashes and
// the leading zeros itself. The key is judged as if typed at the end of the text.
#include <optional>
#include <string>

namespace nvq {

struct DateKeyResult {
  // The key goes into the field (after the text was changed, when it was).
  bool letThrough = false;
  // The field's new text, put in before the key; the caret then goes to its end.
  std::optional<std::string> newText;
};

inline constexpr char kBackspace = 8;

DateKeyResult dateKeyFilter(const std::string& text, char key);

}  // namespace nvq
