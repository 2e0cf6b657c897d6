#pragma once

#include <optional>
#include <string>
#include <vector>

#include "converted_header.h"
#include "variant_table.h"

// Why the headers (converted together into header) give the variant no
// entry point at all, with what they look like and which command reads
// them, if one does; nullopt when they give some. A header of another
// command's kind is refused even beside headers of the variant's.
std::optional<std::string> unusableHeaderReason(const std::vector<NamedText>& headers, const ConvertedHeader& header,
                                                const Variant& variant, bool skipping);

// The headers' names for messages: "a.h" or "a.h, b.h".
std::string headerNames(const std::vector<NamedText>& headers);
