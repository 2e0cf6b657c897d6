#include "text_mode_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Reads all of bytes through the reader, capacity bytes at a time, so that
// small capacities put block boundaries at every position.
std::string readAll(const std::string& bytes, std::size_t capacity)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    TextModeStream stream{file};
    std::string text;
    std::string buffer(capacity, '\0');
    long got;
    while ((got = readTextMode(stream, buffer.data(), capacity)) > 0)
        text.append(buffer.data(), static_cast<std::size_t>(got));
    EXPECT_EQ(got, 0);
    EXPECT_EQ(readTextMode(stream, buffer.data(), capacity), 0) << "the end stays the end";
    std::fclose(file);
    return text;
}

struct Case {
    std::string raw;
    std::string text;
};

TEST(TextModeReader, TranslatesAsTheWindowsRuntimeDoes)
{
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\rb"},            // a lone CR is kept
        {"a\r\r\nb", "a\r\nb"},      // CR CR LF reads as CR LF
        {"a\r", "a\r"},              // a CR at the very end is kept
        {"\r\n\r\n", "\n\n"},
        {"a\x1A" "b\r\n", "a"},      // Ctrl-Z ends the stream
        {"\x1A", ""},
        {"a\r\x1A\n", "a\r"},
        {std::string("a\0b\r\n", 5), std::string("a\0b\n", 4)},  // NUL is an ordinary byte
        {"\n\r", "\n\r"},
        {"", ""},
    };
    for (const Case& c : cases) {
        for (std::size_t capacity : {1, 2, 3, 4, 8192})
            EXPECT_EQ(readAll(c.raw, capacity), c.text) << "capacity " << capacity << ", input " << c.raw;
    }
}

TEST(TextModeReader, CarriageReturnAtTheEndOfOneBlockMeetsTheLineFeedOfTheNext)
{
    std::string raw;
    for (int i = 0; i < 5000; ++i)
        raw += "line\r\n";
    std::string expected;
    for (int i = 0; i < 5000; ++i)
        expected += "line\n";
    // 6-byte lines against 8192-byte blocks put a CR LF across most boundaries sooner or later.
    for (std::size_t capacity : {5, 6, 7, 4096, 8192})
        EXPECT_EQ(readAll(raw, capacity), expected) << capacity;
}

TEST(TextModeReader, ReadErrorIsReported)
{
    std::FILE* directory = std::fopen("/", "r");
    ASSERT_NE(directory, nullptr);
    TextModeStream stream{directory};
    char buffer[16];
    EXPECT_EQ(readTextMode(stream, buffer, sizeof buffer), -1);
    std::fclose(directory);
}

}  // namespace
