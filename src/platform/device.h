#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The machine that the game runs on.
namespace platform::device {

const std::string& data_folder();

/// Stays the same for this machine, and says nothing about it.
std::string id();
std::string model();
std::string operating_system();
/// The two letters of the user's language; "en" on the stepped clock, unless the settings name another.
std::string language();

/// True unless the player or a test says otherwise, so that the game also plays with no network at all.
bool is_reachable();
void set_reachable(bool reachable);

/// Whether the screen may go to sleep. A desktop leaves that to its user, and only remembers the wish.
bool may_sleep();
void set_may_sleep(bool allowed);

void copy_to_clipboard(std::string_view text);
std::string clipboard_text();

/// How far an address got on its way to the user's own program for it.
enum class link_opening { opened, no_address, refused, no_program };

/// Opens a web or mail address in the user's own program for it. Anything else, and the empty address, is only logged.
/// On the stepped clock nothing opens: the address is kept in `opened_links` instead.
link_opening open_link(std::string_view address);
/// What the stepped clock's opener was given, oldest first.
const std::vector<std::string>& opened_links();
/// A desktop has no share sheet: the text goes to the clipboard, ready to paste.
void share_text(std::string_view text);

} // namespace platform::device
