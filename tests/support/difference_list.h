#pragma once

#include <map>
#include <string>
#include <vector>

// words as a message shows a list of them: "(a, b, c)".
inline std::string listed(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return "(" + text + ")";
}

// The differences a check finds between what a generated file must be and
// what it is, each as one short line.
class DifferenceList {
public:
    void expect(bool holds, const std::string& name, const std::string& what, const std::string& expected,
                const std::string& actual)
    {
        if (!holds)
            lines_.push_back(name + ": " + what + ": expected " + expected + ", actual " + actual);
    }
    void add(const std::string& line) { lines_.push_back(line); }

    // Each item expected once and found once; the order does not count.
    void sameItems(const std::string& what, const std::vector<std::string>& expected,
                   const std::vector<std::string>& actual)
    {
        std::map<std::string, int> count;
        for (const std::string& item : expected)
            ++count[item];
        for (const std::string& item : actual)
            --count[item];
        for (const auto& [item, surplus] : count) {
            if (surplus > 0)
                add(what + ": missing " + item + (surplus > 1 ? " (" + std::to_string(surplus) + " times)" : ""));
            else if (surplus < 0)
                add(what + ": unexpected " + item + (surplus < -1 ? " (" + std::to_string(-surplus) + " times)" : ""));
        }
    }
    std::vector<std::string> lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
