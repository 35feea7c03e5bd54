#pragma once

#include "foundation/localization/localization.h"

#include <string>
#include <string_view>

namespace orvanta::localization {

/// The text as a label lays it out in `language`: with a word joiner (U+2060, which draws nothing) wherever the
/// language never ends a line. It keeps a Japanese phrase or a Korean word whole, and a number with its counter; a
/// space before a dash or "%" and between the digit groups of a number in every language, and before French
/// punctuation ("!", "?", ":", ";", "»"), becomes a no-break space with a joiner after it, which reads as the space
/// that it was. Markup tags stay as they are.
std::string kept_together(std::string_view text, language_name language);

} // namespace orvanta::localization
