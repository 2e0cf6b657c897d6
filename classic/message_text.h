#pragma once

#include <string>
#include <string_view>

// text with every byte outside printable ASCII written as \xNN, so that a
// message stays one readable line whatever the header holds.
std::string printable(std::string_view text);
