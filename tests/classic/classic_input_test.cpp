// A classic header goes through the conversion with the same result: every
// stub, declaration and pointer that the generator writes from the original
// header comes out the same, up to blanks, from the converted one. The only
// differences are the entries the conversion repairs, listed per header.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "classic_run.h"

namespace {

enum class Change { Added, Removed, Changed };

struct Difference {
    std::string kind;  // "stub", "declaration" or "pointer"
    std::string name;
    Change change;
    bool operator<(const Difference& other) const
    {
        return std::tie(kind, name, change) < std::tie(other.kind, other.name, other.change);
    }
};

const char* changeName(Change change)
{
    return change == Change::Added ? "added" : change == Change::Removed ? "removed" : "changed";
}

std::string withoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            out += c;
    return out;
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// The differences between two lists of one kind, by entry point name, and
// whether the names both have come in the same order.
void compare(const std::string& kind, const Entries& original, const Entries& converted, std::set<Difference>& found,
             std::map<std::string, std::pair<std::string, std::string>>& texts, bool& sameOrder)
{
    std::map<std::string, std::string> before, after;
    for (const auto& [name, text] : original)
        before[name] = withoutBlanks(text);
    for (const auto& [name, text] : converted)
        after[name] = withoutBlanks(text);
    for (const auto& [name, text] : before) {
        auto other = after.find(name);
        if (other == after.end())
            found.insert({kind, name, Change::Removed});
        else if (other->second != text) {
            found.insert({kind, name, Change::Changed});
            texts[kind + " " + name] = {text, other->second};
        }
    }
    for (const auto& [name, text] : after)
        if (!before.count(name))
            found.insert({kind, name, Change::Added});
    std::vector<std::string> a, b;
    for (const auto& entry : original)
        if (after.count(entry.first))
            a.push_back(entry.first);
    for (const auto& entry : converted)
        if (before.count(entry.first))
            b.push_back(entry.first);
    sameOrder = sameOrder && a == b && original.size() == before.size() && converted.size() == after.size();
}

void expectSameLoader(const std::string& headerName, bool wgl, const std::set<Difference>& expected)
{
    std::optional<std::string> header = sharedHeader(headerName);
    if (!header)
        GTEST_SKIP() << headerName << " is not in " << SHARED_HEADERS;
    Generated original = generate(wgl, *header);
    ShellRun conversion = classic("", *header);
    ASSERT_EQ(conversion.status, 0) << conversion.err;
    EXPECT_EQ(conversion.err, "");
    Generated converted = generate(wgl, conversion.out);
    ASSERT_EQ(original.status, 0);
    ASSERT_EQ(converted.status, 0) << converted.errors;
    EXPECT_EQ(converted.errors, "");
    EXPECT_EQ(original.blocks, converted.blocks);
    ASSERT_GT(original.stubs.size(), 100u);

    std::set<Difference> found;
    std::map<std::string, std::pair<std::string, std::string>> texts;
    bool sameOrder = true;
    compare("stub", original.stubs, converted.stubs, found, texts, sameOrder);
    compare("declaration", original.declarations, converted.declarations, found, texts, sameOrder);
    compare("pointer", original.pointers, converted.pointers, found, texts, sameOrder);
    EXPECT_TRUE(sameOrder) << "the entry points common to both loaders come in another order";
    for (const Difference& d : found)
        if (!expected.count(d)) {
            auto text = texts.find(d.kind + " " + d.name);
            ADD_FAILURE() << "unexpected: " << d.kind << " " << d.name << " " << changeName(d.change)
                          << (text == texts.end() ? "" : "\n  original:  " + text->second.first +
                                                             "\n  converted: " + text->second.second);
        }
    for (const Difference& d : expected)
        if (!found.count(d))
            ADD_FAILURE() << "expected but not found: " << d.kind << " " << d.name << " " << changeName(d.change);
}

// An entry point the generator gave wrong or not at all, in all three kinds.
std::set<Difference> repaired(std::initializer_list<std::pair<const char*, Change>> entries)
{
    std::set<Difference> set;
    for (const auto& [name, change] : entries) {
        set.insert({"stub", name, change});
        if (change != Change::Changed) {
            set.insert({"declaration", name, change});
            set.insert({"pointer", name, change});
        }
    }
    return set;
}

TEST(ClassicInput, GlextVersion34)
{
    expectSameLoader("glext-v34.h", false, repaired({}));
}

TEST(ClassicInput, GlextVersion85)
{
    // "GLAPI const GLubyte * APIENTRY glGetStringi": the generator took "*" as its name and skipped it.
    expectSameLoader("glext-v85.h", false, repaired({{"glGetStringi", Change::Added}}));
}

TEST(ClassicInput, WglextVersion17)
{
    // "extern void WINAPI": only VOID is void, so the stub returned a value from a void function.
    expectSameLoader("wglext-v17.h", true, repaired({{"wglFreeMemoryNV", Change::Changed}}));
}

TEST(ClassicInput, WglextVersion25)
{
    expectSameLoader("wglext-v25.h", true, repaired({{"wglFreeMemoryNV", Change::Changed}}));
}

}  // namespace
