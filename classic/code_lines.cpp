#include "code_lines.h"

#include <cstring>

namespace {

// The end of the literal that opens at start: after its closing quote, or
// the end of the line. A backslash escapes the byte after it.
std::size_t literalEnd(std::string_view line, std::size_t start)
{
    char quote = line[start];
    for (std::size_t i = start + 1; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == quote)
            return i + 1;
    }
    return line.size();
}

// A comment needs a "/"; without one a literal changes nothing either, as
// it ends with its line.
bool mayHoldComment(std::string_view line)
{
    return std::memchr(line.data(), '/', line.size()) != nullptr;
}

}  // namespace

bool CodeLines::next(std::string_view& line)
{
    if (pos_ >= text_.size())
        return false;
    std::string_view spliced = nextSpliced();
    // Nearly every line holds no comment: it is given as it stands.
    if (!mayHoldComment(spliced)) {
        line = spliced;
        return true;
    }
    code_.clear();
    appendCode(spliced);
    while (inComment_ && pos_ < text_.size())
        appendCode(nextSpliced());
    line = code_;
    return true;
}

// The next physical line, and the lines that a backslash at its end joins to it.
std::string_view CodeLines::nextSpliced()
{
    std::size_t start = pos_;
    bool joined = false;
    lineNumber_ += 1 + joinedLines_;
    joinedLines_ = 0;
    for (std::size_t lines = 0;; ++lines) {
        const void* feed = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
        std::size_t end = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data()) : text_.size();
        bool continued = feed != nullptr && end > pos_ && text_[end - 1] == '\\';
        if (!continued && !joined) {
            pos_ = feed ? end + 1 : end;
            return text_.substr(start, end - start);
        }
        if (!joined)
            spliced_.clear();
        joined = true;
        spliced_.append(text_.data() + pos_, end - pos_ - (continued ? 1 : 0));
        pos_ = feed ? end + 1 : end;
        if (!continued || pos_ >= text_.size()) {
            joinedLines_ = lines;
            return spliced_;
        }
    }
}

// Appends spliced to code_ with its comments made blanks; a comment still
// open at its end goes on in the next line.
void CodeLines::appendCode(std::string_view spliced)
{
    std::size_t i = 0;
    while (i < spliced.size()) {
        if (inComment_) {
            std::size_t close = spliced.find("*/", i);
            if (close == std::string_view::npos)
                return;
            inComment_ = false;
            i = close + 2;
            continue;
        }
        std::size_t special = spliced.find_first_of("/\"'", i);
        if (special == std::string_view::npos)
            special = spliced.size();
        code_.append(spliced.data() + i, special - i);
        if (special == spliced.size())
            return;
        char after = special + 1 < spliced.size() ? spliced[special + 1] : '\0';
        if (spliced[special] == '/' && after == '/') {
            code_ += ' ';
            return;
        }
        if (spliced[special] == '/' && after == '*') {
            code_ += ' ';
            inComment_ = true;
            commentLine_ = lineNumber_;
            i = special + 2;
        } else if (spliced[special] == '/') {
            code_ += '/';
            i = special + 1;
        } else {
            std::size_t end = literalEnd(spliced, special);
            code_.append(spliced.data() + special, end - special);
            i = end;
        }
    }
}
