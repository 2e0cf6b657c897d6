#pragma once

#include <cstring>
#include <string>
#include <string_view>

// Joins the lines of C text (directive lines excluded) into statements, each
// the text up to its ";". Comments become one blank. A brace ends the text
// gathered so far without making a statement of it, so that `extern "C" {`
// does not stick to the next declaration.
class StatementSplitter {
public:
    // Adds one line (without its line feed) and calls take(std::string_view)
    // for every statement it completes, without the ";".
    template <typename Take>
    void addLine(std::string_view line, Take&& take);

    // Drops the unfinished statement and any open comment.
    void reset()
    {
        text_.clear();
        inComment_ = false;
    }

private:
    // Where each of ';' '/' '{' '}' next stands in a line. One memchr per
    // byte value is faster than testing every byte; a position is searched
    // again only once the reading has passed it, so a line costs linear time
    // however many of them it holds.
    class Specials {
    public:
        explicit Specials(std::string_view line) : line_(line)
        {
            for (std::size_t k = 0; k < 4; ++k)
                next_[k] = find(k, 0);
        }

        // The first of them at or after from, or the line's size.
        std::size_t from(std::size_t from)
        {
            std::size_t best = line_.size();
            for (std::size_t k = 0; k < 4; ++k) {
                if (next_[k] < from)
                    next_[k] = find(k, from);
                if (next_[k] < best)
                    best = next_[k];
            }
            return best;
        }

    private:
        std::size_t find(std::size_t k, std::size_t from) const
        {
            static const char bytes[4] = {';', '/', '{', '}'};
            const void* found = std::memchr(line_.data() + from, bytes[k], line_.size() - from);
            return found ? static_cast<std::size_t>(static_cast<const char*>(found) - line_.data()) : line_.size();
        }

        std::string_view line_;
        std::size_t next_[4];
    };

    std::string text_;
    bool inComment_ = false;
};

template <typename Take>
void StatementSplitter::addLine(std::string_view line, Take&& take)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    Specials specials(line);
    while (i < n) {
        if (inComment_) {
            std::size_t close = line.find("*/", i);
            if (close == std::string_view::npos)
                return;
            inComment_ = false;
            i = close + 2;
            continue;
        }
        // Most statements are one line without a comment: they are taken
        // from the line itself, and the rest is copied a run at a time.
        std::size_t special = specials.from(i);
        if (special == n) {
            text_.append(line.data() + i, n - i);
            break;
        }
        char c = line[special];
        if (c == ';') {
            if (text_.empty()) {
                take(line.substr(i, special - i));
            } else {
                text_.append(line.data() + i, special - i);
                take(std::string_view(text_));
                text_.clear();
            }
        } else if (c == '{' || c == '}') {
            text_.clear();
        } else if (special + 1 < n && line[special + 1] == '*') {
            text_.append(line.data() + i, special - i);
            text_ += ' ';
            inComment_ = true;
            i = special + 2;
            continue;
        } else if (special + 1 < n && line[special + 1] == '/') {
            text_.append(line.data() + i, special - i);
            break;
        } else {
            text_.append(line.data() + i, special + 1 - i);
        }
        i = special + 1;
    }
    if (!text_.empty())
        text_ += '\n';
}
