#pragma once

#include "foundation/localization/localization.h"

#include <string>
#include <string_view>

namespace orvanta::localization {

/// The text as a label lays it out in `language`: joined where the language never ends a line. A word joiner keeps
/// a Japanese phrase or a Korean word whole, and a number with its counter; a no-break space holds a dash or "%" to the
/// word before it and the digit groups of a number together in every language, and French punctuation ("!", "?", ":", ";", "»") to its word. Markup tags stay as
/// they are.
std::string kept_together(std::string_view text, language_name language);

} // namespace orvanta::localization
