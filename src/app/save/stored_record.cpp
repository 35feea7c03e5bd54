/*
 * Moves an unreadable text to the first free side key, so earlier ones survive: the third for
 * `save` becomes `save_unreadable_3`.
 */
#include "app/save/stored_record.h"

#include "foundation/util/debug.h"

namespace orvanta {

void stored_record::set_aside(const std::string& key, const char* reason, platform::preferences_store& store) {
    std::string side_key = key + "_unreadable";
    for (int number = 2; store.has_key(side_key); ++number)
        side_key = fmt::format("{}_unreadable_{}", key, number);
    store.set_string(side_key, store.get_string(key));
    // Copied before the delete, as the text is read from this key.
    store.delete_key(key);
    debug::error("{} cannot be read ({}) and is kept as {}", key, reason, side_key);
}

} // namespace orvanta
