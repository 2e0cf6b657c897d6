#pragma once

#include <optional>
#include <string>
#include <vector>

#include "converted_header.h"
#include "variant_table.h"

// Why the variant cannot make a loader of the headers (converted together
// into header), with what they look like and which command reads them, if
// one does; nullopt when it can. Each header is refused, even beside
// headers that fit, when it is a file that quorvi wrote, the core header
// that stands for the extension header, of another command's kind, or,
// among several, one without a block of the variant. Then the headers are
// refused when they give no entry point at all.
std::optional<std::string> unusableHeaderReason(const std::vector<NamedText>& headers, const ConvertedHeader& header,
                                                const Variant& variant, bool skipping);

// The headers' names for messages: "a.h" or "a.h, b.h".
std::string headerNames(const std::vector<NamedText>& headers);
