#include "text_difference.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kBefore = 30;  // characters shown before the differing column
constexpr std::size_t kAfter = 50;   // and from it on

// The line of text that starts at begin, or nullopt at the end of the text.
std::optional<std::string_view> lineFrom(std::string_view text, std::size_t begin)
{
    if (begin >= text.size())
        return std::nullopt;
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    return text.substr(begin, end - begin);
}

// The window of line around column. A neighbouring line may end before the
// window begins: then its last characters are shown.
std::string shown(std::string_view line, std::size_t column)
{
    std::size_t from = column > kBefore ? column - kBefore : 0;
    if (from > line.size())
        from = line.size() > kBefore + kAfter ? line.size() - kBefore - kAfter : 0;
    std::string out = from > 0 ? "..." : "";
    for (unsigned char c : line.substr(from, kBefore + kAfter)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    if (from + kBefore + kAfter < line.size())
        out += "... (" + std::to_string(line.size()) + " characters)";
    return out;
}

// The line that starts at lineStart, numbered line (1-based), and its
// neighbours. The texts agree up to the difference, so lineStart and the line
// before it are the same in both.
std::string neighbourhood(const char* name, std::string_view text, std::size_t lineStart, std::size_t line,
                          std::size_t column)
{
    std::string out = std::string("  ") + name + ":\n";
    auto show = [&](const char* mark, std::size_t number, std::optional<std::string_view> shownLine) {
        out += mark + std::to_string(number) + " | " + (shownLine ? shown(*shownLine, column) : "<end of text>") + "\n";
    };
    if (line > 1) {
        const std::size_t previousEnd = lineStart - 1;
        const std::size_t before = previousEnd == 0 ? std::string_view::npos : text.rfind('\n', previousEnd - 1);
        const std::size_t previousStart = before == std::string_view::npos ? 0 : before + 1;
        show("    ", line - 1, text.substr(previousStart, previousEnd - previousStart));
    }
    const std::optional<std::string_view> current = lineFrom(text, lineStart);
    show("  > ", line, current);
    if (current && lineStart + current->size() < text.size())
        show("    ", line + 1, lineFrom(text, lineStart + current->size() + 1));
    return out;
}

}  // namespace

::testing::AssertionResult sameText(std::string_view actual, std::string_view expected)
{
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end())
        return ::testing::AssertionSuccess();
    const std::size_t at = static_cast<std::size_t>(a - actual.begin());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(actual.begin(), a, '\n'));
    const std::size_t lastLineFeed = at == 0 ? std::string_view::npos : actual.rfind('\n', at - 1);
    const std::size_t lineStart = lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
    const std::size_t column = at - lineStart;
    return ::testing::AssertionFailure()
           << "texts differ: actual " << actual.size() << " bytes, expected " << expected.size()
           << " bytes; first difference at line " << line << ", column " << column + 1 << " (byte " << at
           << ")\n"
           << neighbourhood("actual", actual, lineStart, line, column)
           << neighbourhood("expected", expected, lineStart, line, column);
}

::testing::AssertionResult sameFile(const std::optional<std::string>& actual,
                                    const std::optional<std::string>& expected)
{
    if (!actual || !expected) {
        if (!actual && !expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << (actual ? "expected" : "actual") << " file is missing";
    }
    return sameText(std::string_view(*actual), std::string_view(*expected));
}
