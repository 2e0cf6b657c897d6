#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "converted_header.h"
#include "variant_table.h"

// Why the header (text, converted) gives the variant no entry point at all,
// with what it looks like and which command reads it, if one does; nullopt
// when it gives some.
std::optional<std::string> unusableHeaderReason(std::string_view text, const ConvertedHeader& header,
                                                const Variant& variant, const std::string& headerName,
                                                bool skipping);
