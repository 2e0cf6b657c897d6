#pragma once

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
    static bool isSpecial(char c)
    {
        // ';' '/' '{' '}' in one test: all four lie in 0x2F..0x7D.
        return c == ';' || c == '/' || c == '{' || c == '}';
    }

    std::string text_;
    bool inComment_ = false;
};

template <typename Take>
void StatementSplitter::addLine(std::string_view line, Take&& take)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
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
        std::size_t special = i;
        while (special < n && !isSpecial(line[special]))
            ++special;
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
