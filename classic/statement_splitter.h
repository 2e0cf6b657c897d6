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
    std::string text_;
    bool inComment_ = false;
};

template <typename Take>
void StatementSplitter::addLine(std::string_view line, Take&& take)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        char c = line[i];
        if (inComment_) {
            std::size_t close = line.find("*/", i);
            if (close == std::string_view::npos)
                return;
            inComment_ = false;
            i = close + 2;
            continue;
        }
        if (c == '/' && i + 1 < n && line[i + 1] == '*') {
            inComment_ = true;
            text_ += ' ';
            i += 2;
            continue;
        }
        if (c == '/' && i + 1 < n && line[i + 1] == '/')
            break;
        if (c == ';') {
            take(std::string_view(text_));
            text_.clear();
        } else if (c == '{' || c == '}') {
            text_.clear();
        } else {
            text_ += c;
        }
        ++i;
    }
    text_ += '\n';
}
