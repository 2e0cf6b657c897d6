#pragma once

#include <cstring>
#include <string>
#include <string_view>

// Joins code lines (comments already made blanks, directive lines excluded)
// into statements, each the text up to its ";". A brace ends the text
// gathered so far without making a statement of it, so that `extern "C" {`
// does not stick to the next declaration.
class StatementSplitter {
public:
    // Adds one line (without its line feed) and calls take(std::string_view)
    // for every statement it completes, without the ";".
    template <typename Take>
    void addLine(std::string_view line, Take&& take);

    // The unfinished statement: the text since the last ";" or brace.
    std::string_view pending() const { return text_; }

    // Drops the unfinished statement.
    void reset() { text_.clear(); }

private:
    // Where each of ';' '{' '}' next stands in a line. One memchr per byte
    // value is faster than testing every byte; a position is searched again
    // only once the reading has passed it, so a line costs linear time
    // however many of them it holds.
    class Specials {
    public:
        explicit Specials(std::string_view line) : line_(line)
        {
            for (std::size_t k = 0; k < kCount; ++k)
                next_[k] = find(k, 0);
        }

        // The first of them at or after from, or the line's size.
        std::size_t from(std::size_t from)
        {
            std::size_t best = line_.size();
            for (std::size_t k = 0; k < kCount; ++k) {
                if (next_[k] < from)
                    next_[k] = find(k, from);
                if (next_[k] < best)
                    best = next_[k];
            }
            return best;
        }

    private:
        static constexpr std::size_t kCount = 3;

        std::size_t find(std::size_t k, std::size_t from) const
        {
            static const char bytes[kCount] = {';', '{', '}'};
            const void* found = std::memchr(line_.data() + from, bytes[k], line_.size() - from);
            return found ? static_cast<std::size_t>(static_cast<const char*>(found) - line_.data()) : line_.size();
        }

        std::string_view line_;
        std::size_t next_[kCount];
    };

    std::string text_;
};

template <typename Take>
void StatementSplitter::addLine(std::string_view line, Take&& take)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    Specials specials(line);
    while (i < n) {
        // Most statements are one line: they are taken from the line itself,
        // and the rest is copied a run at a time.
        std::size_t special = specials.from(i);
        if (special == n) {
            text_.append(line.data() + i, n - i);
            break;
        }
        if (line[special] == ';') {
            if (text_.empty()) {
                take(line.substr(i, special - i));
            } else {
                text_.append(line.data() + i, special - i);
                take(std::string_view(text_));
                text_.clear();
            }
        } else {
            text_.clear();
        }
        i = special + 1;
    }
    if (!text_.empty())
        text_ += '\n';
}
