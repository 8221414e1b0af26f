// Keys named in the player's own files, read the way SDL names keys ("L",
// "Left", "Space", "Keypad 0", "Right Ctrl"), turned into the virtual-key
// codes the game polls.
#pragma once

#include <string>

namespace platform {

// The virtual-key code of the key called `name`, or 0 when SDL knows no such
// key or the game has no code for it. Letters, digits and punctuation name
// the key that types them on the keyboard's current layout; without a
// keyboard layout (no video yet) the US layout's key.
int VirtualKeyFromName(const std::string& name);

// The name of a virtual key as SDL names its place on the keyboard ("L",
// "Up", "Left Ctrl"); "key <code>" for a code without one.
std::string NameOfVirtualKey(int virtualKey);

// "$XDG_CONFIG_HOME/pellmire/<file>", else "$HOME/.config/pellmire/<file>";
// empty when neither variable is set.
std::string UserConfigFile(const std::string& file);

}  // namespace platform
