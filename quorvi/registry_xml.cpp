// readRegistryXml: gl.xml's versions and extensions, and the commands each
// requires. The XML reader is the least that gl.xml needs: tags, attributes,
// comments, processing instructions and declarations; text between tags is
// never needed and is skipped. It walks the text once, keeps the open
// elements on a stack of its own and so neither recurses nor loops on any
// input.

#include <algorithm>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "registry.h"

namespace {

struct XmlAttribute {
    std::string_view name;
    std::string value;  // its entities replaced
};

struct XmlTag {
    std::string_view name;
    std::vector<XmlAttribute> attributes;
    bool end = false;          // </name>
    bool selfClosing = false;  // <name/>
    std::size_t at = 0;        // offset of its '<'
};

struct XmlCursor {
    std::string_view text;
    std::size_t at = 0;
    std::string error;  // why the text is not XML, once found
    std::size_t errorAt = 0;
};

std::size_t lineAt(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Text of the file quoted in a reason, its control characters written as
// \xNN: a name or entity may hold a line break, and the reason is one line.
std::string shown(std::string_view text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

bool fail(XmlCursor& cursor, std::size_t at, std::string reason)
{
    cursor.error = std::move(reason);
    cursor.errorAt = at;
    return false;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Tag and attribute names: anything up to a delimiter; gl.xml's are plain words.
bool isNameChar(char c)
{
    return !isSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' && c != '&';
}

void skipSpaces(XmlCursor& cursor)
{
    while (cursor.at < cursor.text.size() && isSpace(cursor.text[cursor.at]))
        ++cursor.at;
}

std::string_view readName(XmlCursor& cursor)
{
    const std::size_t begin = cursor.at;
    while (cursor.at < cursor.text.size() && isNameChar(cursor.text[cursor.at]))
        ++cursor.at;
    return cursor.text.substr(begin, cursor.at - begin);
}

void appendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A character reference's code point ("#65", "#x41"), or none when it is not one.
std::optional<unsigned long> characterReference(std::string_view entity)
{
    if (entity.size() < 2 || entity[0] != '#')
        return std::nullopt;
    const bool hex = entity[1] == 'x';
    const std::string_view digits = entity.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    unsigned long code = 0;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9' ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
        if (digit < 0)
            return std::nullopt;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    if (code == 0 || code > 0x10FFFF)
        return std::nullopt;
    return code;
}

// The attribute value from begin to end in the text, its entities replaced.
bool decodeValue(XmlCursor& cursor, std::size_t begin, std::size_t end, std::string& value)
{
    static const std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    value.clear();
    for (std::size_t at = begin; at < end;) {
        const char c = cursor.text[at];
        if (c != '&') {
            value += c;
            ++at;
            continue;
        }
        // Entities are short: looking no further keeps a run of '&' linear.
        const std::size_t semicolon = cursor.text.substr(at, std::min<std::size_t>(end - at, 12)).find(';');
        if (semicolon == std::string_view::npos)
            return fail(cursor, at, "'&' that starts no entity");
        const std::string_view entity = cursor.text.substr(at + 1, semicolon - 1);
        auto known = std::find_if(std::begin(kEntities), std::end(kEntities),
                                  [&](const auto& e) { return e.first == entity; });
        if (known != std::end(kEntities)) {
            value += known->second;
        } else if (std::optional<unsigned long> code = characterReference(entity)) {
            appendUtf8(value, *code);
        } else {
            return fail(cursor, at, "unknown entity &" + shown(entity) + ";");
        }
        at += semicolon + 1;
    }
    return true;
}

std::string tagOf(const XmlTag& tag)
{
    return "<" + std::string(tag.name) + ">";
}

bool readAttributes(XmlCursor& cursor, XmlTag& tag)
{
    while (true) {
        skipSpaces(cursor);
        if (cursor.at >= cursor.text.size())
            return fail(cursor, tag.at, "unterminated tag " + tagOf(tag));
        const char c = cursor.text[cursor.at];
        if (c == '>') {
            ++cursor.at;
            return true;
        }
        if (c == '/') {
            if (cursor.text.compare(cursor.at, 2, "/>") != 0)
                return fail(cursor, cursor.at, "'/' inside tag " + tagOf(tag));
            tag.selfClosing = true;
            cursor.at += 2;
            return true;
        }
        const std::size_t nameAt = cursor.at;
        XmlAttribute attribute;
        attribute.name = readName(cursor);
        if (attribute.name.empty())
            return fail(cursor, nameAt, std::string("unexpected '") + c + "' in tag " + tagOf(tag));
        auto named = [&] { return "attribute " + std::string(attribute.name) + " of " + tagOf(tag); };
        skipSpaces(cursor);
        if (cursor.at >= cursor.text.size() || cursor.text[cursor.at] != '=')
            return fail(cursor, nameAt, named() + " has no value");
        ++cursor.at;
        skipSpaces(cursor);
        const char quote = cursor.at < cursor.text.size() ? cursor.text[cursor.at] : '\0';
        if (quote != '"' && quote != '\'')
            return fail(cursor, nameAt, "the value of " + named() + " is not quoted");
        const std::size_t close = cursor.text.find(quote, cursor.at + 1);
        if (close == std::string_view::npos)
            return fail(cursor, nameAt, "unterminated value of " + named());
        // XML allows no '<' there; most often a quote is missing and the value runs on.
        if (cursor.text.substr(cursor.at, close - cursor.at).find('<') != std::string_view::npos)
            return fail(cursor, nameAt, "'<' in the value of " + named() + " (a quote missing?)");
        if (!decodeValue(cursor, cursor.at + 1, close, attribute.value))
            return false;
        cursor.at = close + 1;
        tag.attributes.push_back(std::move(attribute));
    }
}

bool readTag(XmlCursor& cursor, std::size_t open, XmlTag& tag)
{
    tag = XmlTag();
    tag.at = open;
    cursor.at = open + 1;
    tag.end = cursor.at < cursor.text.size() && cursor.text[cursor.at] == '/';
    if (tag.end)
        ++cursor.at;
    tag.name = readName(cursor);
    if (tag.name.empty())
        return fail(cursor, open, "'<' that starts no tag");
    if (!tag.end)
        return readAttributes(cursor, tag);
    skipSpaces(cursor);
    if (cursor.at >= cursor.text.size() || cursor.text[cursor.at] != '>')
        return fail(cursor, open, "malformed end tag </" + std::string(tag.name) + ">");
    ++cursor.at;
    return true;
}

// Skips markup that is not a tag, from its '<' to the end marker; false
// (with the reason) when that is not there.
bool skipPast(XmlCursor& cursor, std::size_t open, std::string_view endMarker, const char* what)
{
    const std::size_t close = cursor.text.find(endMarker, cursor.at);
    if (close == std::string_view::npos)
        return fail(cursor, open, std::string("unterminated ") + what);
    cursor.at = close + endMarker.size();
    return true;
}

// A declaration such as <!DOCTYPE ...>, whose internal subset in [...] may hold '>'.
bool skipDeclaration(XmlCursor& cursor, std::size_t open)
{
    const std::size_t close = cursor.text.find_first_of("[>", cursor.at);
    if (close != std::string_view::npos && cursor.text[close] == '[') {
        cursor.at = close;
        return skipPast(cursor, open, "]", "declaration") && skipPast(cursor, open, ">", "declaration");
    }
    return skipPast(cursor, open, ">", "declaration");
}

// The next start or end tag; false at the end of the text or when the text
// is not XML (cursor.error then says why).
bool nextTag(XmlCursor& cursor, XmlTag& tag)
{
    while (true) {
        const std::size_t open = cursor.text.find('<', cursor.at);
        if (open == std::string_view::npos) {
            cursor.at = cursor.text.size();
            return false;
        }
        const std::string_view rest = cursor.text.substr(open);
        auto startsWith = [&](std::string_view s) { return rest.compare(0, s.size(), s) == 0; };
        bool skipped = true;
        if (startsWith("<!--")) {
            cursor.at = open + 4;
            skipped = skipPast(cursor, open, "-->", "comment");
        } else if (startsWith("<![CDATA[")) {
            cursor.at = open + 9;
            skipped = skipPast(cursor, open, "]]>", "CDATA section");
        } else if (startsWith("<?")) {
            cursor.at = open + 2;
            skipped = skipPast(cursor, open, "?>", "processing instruction");
        } else if (startsWith("<!")) {
            cursor.at = open + 2;
            skipped = skipDeclaration(cursor, open);
        } else {
            return readTag(cursor, open, tag);
        }
        if (!skipped)
            return false;
    }
}

const std::string* attribute(const XmlTag& tag, std::string_view name)
{
    for (const XmlAttribute& a : tag.attributes)
        if (a.name == name)
            return &a.value;
    return nullptr;
}

bool listsApi(std::string_view supported, std::string_view api)
{
    std::size_t begin = 0;
    while (true) {
        const std::size_t bar = supported.find('|', begin);
        if (supported.substr(begin, bar - begin) == api)
            return true;
        if (bar == std::string_view::npos)
            return false;
        begin = bar + 1;
    }
}

// One API's side of the walk: its blocks, the one open, and how the open
// <require> or <remove> marks the commands in it (none: they are not this API's).
struct ApiSide {
    std::vector<RegistryBlock> versions;
    std::vector<RegistryBlock> extensions;
    RegistryBlock* open = nullptr;
    std::optional<CommandProfile> mark;
    std::unordered_set<std::string> seen;  // name and mark of the open block's commands
};

void openBlock(ApiSide& side, std::string_view name, bool version)
{
    std::vector<RegistryBlock>& list = version ? side.versions : side.extensions;
    list.push_back(RegistryBlock{std::string(name), version, {}});
    side.open = &list.back();
    side.seen.clear();
}

// The mark that a <require> or <remove> gives commands for GL: none when it
// is for another API or a profile of GL ES 1 (profile="common").
std::optional<CommandProfile> glMark(const XmlTag& tag, bool remove)
{
    const std::string* api = attribute(tag, "api");
    if (api && *api != "gl")
        return std::nullopt;
    const std::string* profile = attribute(tag, "profile");
    if (remove)
        return profile && *profile == "core" ? std::optional(CommandProfile::RemovedFromCore) : std::nullopt;
    if (!profile)
        return CommandProfile::Both;
    if (*profile == "compatibility")
        return CommandProfile::CompatibilityOnly;
    if (*profile == "core")
        return CommandProfile::CoreOnly;
    return std::nullopt;
}

// GL ES has no profiles; what it removes, it removes for everyone, which the
// marks cannot say, and gl.xml has no such <remove>.
std::optional<CommandProfile> gles2Mark(const XmlTag& tag, bool remove)
{
    const std::string* api = attribute(tag, "api");
    const std::string* profile = attribute(tag, "profile");
    if (remove || (api && *api != "gles2") || (profile && *profile == "common"))
        return std::nullopt;
    return CommandProfile::Both;
}

bool takes(const ApiSide& side)
{
    return side.open && side.mark;
}

void addCommand(ApiSide& side, const std::string& name)
{
    if (!takes(side))
        return;
    std::string key = name;
    key += static_cast<char>('0' + static_cast<int>(*side.mark));
    if (side.seen.insert(std::move(key)).second)
        side.open->commands.push_back(RegistryCommand{name, *side.mark});
}

struct OpenElement {
    std::string_view name;
    std::size_t at;
};

// The <commands> and <enums> as the parameter groups need them: the
// command being read and its parameter, and the groups of tokens so far.
struct GroupWalk {
    RegistryParameters command;
    bool commandHasGroup = false;
    std::string parameterGroup, parameterType;
    std::vector<RegistryGroup> groups;
    std::unordered_map<std::string, std::size_t> groupIndex;
    std::vector<RegistryParameters> parameters;
};

struct Walk {
    std::string_view text;
    ApiSide gl, gles2;
    std::vector<OpenElement> open;
    std::size_t glFeatures = 0;
    std::string firstFeatureApi;  // to name the kind of a file without a GL feature
    GroupWalk groups;
};

bool parentIs(const Walk& walk, std::string_view name, std::size_t up = 1)
{
    return walk.open.size() >= up && walk.open[walk.open.size() - up].name == name;
}

bool inBlock(const Walk& walk, std::size_t up)
{
    return parentIs(walk, "feature", up) || parentIs(walk, "extension", up);
}

// A block's or command's name as the table and generated code need it.
bool usableName(const XmlTag& tag, const std::string* name, std::string& reason)
{
    if (name && isRegistryName(*name))
        return true;
    reason = tagOf(tag) + (name ? " name \"" + shown(*name) + "\" is not a plain identifier" : " without a name");
    return false;
}

// <enum value=... name=... group="A,B"> of <enums>: a token of each group it
// names. One of another API than GL's (api="gles2") is left out: the same
// name may have another value there.
void addGroupToken(GroupWalk& walk, const XmlTag& tag)
{
    const std::string* name = attribute(tag, "name");
    const std::string* value = attribute(tag, "value");
    const std::string* groups = attribute(tag, "group");
    const std::string* api = attribute(tag, "api");
    RegistryToken token;
    if (!name || !value || !groups || (api && *api != "gl") || !isRegistryName(*name) || !tokenValue(*value, token.value))
        return;
    token.name = *name;
    std::size_t begin = 0;
    while (begin <= groups->size()) {
        const std::size_t comma = std::min(groups->find(',', begin), groups->size());
        const std::string group = groups->substr(begin, comma - begin);
        begin = comma + 1;
        if (!isRegistryName(group))
            continue;
        const auto [place, added] = walk.groupIndex.emplace(group, walk.groups.size());
        if (added)
            walk.groups.push_back(RegistryGroup{group, {}});
        walk.groups[place->second].tokens.push_back(token);
    }
}

// The end of a <param> of a <command>: its group counts if it is a GLenum's.
void endParameter(GroupWalk& walk)
{
    const bool grouped = walk.parameterType == "GLenum" && isRegistryName(walk.parameterGroup);
    walk.command.groups.push_back(grouped ? walk.parameterGroup : "");
    walk.commandHasGroup = walk.commandHasGroup || grouped;
}

void endCommand(GroupWalk& walk)
{
    std::vector<std::string>& groups = walk.command.groups;
    while (!groups.empty() && groups.back().empty())
        groups.pop_back();
    if (walk.commandHasGroup && isRegistryName(walk.command.command))
        walk.parameters.push_back(std::move(walk.command));
    walk.command = RegistryParameters();
    walk.commandHasGroup = false;
}

// Only the groups that a command's GLenum parameter names.
std::vector<RegistryGroup> namedGroups(GroupWalk& walk)
{
    std::unordered_set<std::string> named;
    for (const RegistryParameters& command : walk.parameters)
        named.insert(command.groups.begin(), command.groups.end());
    std::vector<RegistryGroup> groups;
    for (RegistryGroup& group : walk.groups)
        if (named.count(group.name))
            groups.push_back(std::move(group));
    return groups;
}

bool inCommand(const Walk& walk, std::size_t up)
{
    return parentIs(walk, "command", up) && parentIs(walk, "commands", up + 1);
}

// What a start tag means for the blocks; false (with the reason) for a
// block or command of GL or GL ES without a usable name.
bool startElement(Walk& walk, const XmlTag& tag, std::string& reason)
{
    const std::string* name = attribute(tag, "name");
    if (tag.name == "enum" && parentIs(walk, "enums") && parentIs(walk, "registry", 2)) {
        addGroupToken(walk.groups, tag);
    } else if (tag.name == "param" && inCommand(walk, 1)) {
        const std::string* group = attribute(tag, "group");
        walk.groups.parameterGroup = group ? *group : "";
        walk.groups.parameterType.clear();
    } else if (tag.name == "feature" && parentIs(walk, "registry")) {
        const std::string* api = attribute(tag, "api");
        const std::string apiName = api ? *api : "";
        if (walk.firstFeatureApi.empty())
            walk.firstFeatureApi = apiName.empty() ? "no API" : apiName;
        walk.gl.open = walk.gles2.open = nullptr;
        if ((apiName == "gl" || apiName == "gles2") && !usableName(tag, name, reason))
            return false;
        if (apiName == "gl") {
            ++walk.glFeatures;
            openBlock(walk.gl, *name, true);
        } else if (apiName == "gles2") {
            openBlock(walk.gles2, *name, true);
        }
    } else if (tag.name == "extension" && parentIs(walk, "extensions") && parentIs(walk, "registry", 2)) {
        const std::string* supported = attribute(tag, "supported");
        const std::string list = supported ? *supported : "";
        const bool gl = listsApi(list, "gl") || listsApi(list, "glcore");
        const bool gles2 = listsApi(list, "gles2");
        walk.gl.open = walk.gles2.open = nullptr;
        if ((gl || gles2) && !usableName(tag, name, reason))
            return false;
        if (gl) {
            openBlock(walk.gl, *name, false);
            walk.gl.open->compatibilityOnly = !listsApi(list, "glcore");
        }
        if (gles2)
            openBlock(walk.gles2, *name, false);
    } else if ((tag.name == "require" || tag.name == "remove") && inBlock(walk, 1)) {
        walk.gl.mark = glMark(tag, tag.name == "remove");
        walk.gles2.mark = gles2Mark(tag, tag.name == "remove");
    } else if (tag.name == "command" && (parentIs(walk, "require") || parentIs(walk, "remove")) && inBlock(walk, 2) &&
               (takes(walk.gl) || takes(walk.gles2))) {
        if (!usableName(tag, name, reason))
            return false;
        addCommand(walk.gl, *name);
        addCommand(walk.gles2, *name);
    }
    return true;
}

// The end of an element, the stack back at its parent: the end of the
// <require>, <remove> or block that startElement began, or of a part of a
// <command>; text is what the element held when it held no other.
void endElement(Walk& walk, std::string_view name, std::string_view text)
{
    if (name == "name" && parentIs(walk, "proto") && inCommand(walk, 2))
        walk.groups.command.command = std::string(text);
    else if (name == "ptype" && parentIs(walk, "param") && inCommand(walk, 2))
        walk.groups.parameterType = std::string(text);
    else if (name == "param" && inCommand(walk, 1))
        endParameter(walk.groups);
    else if (name == "command" && parentIs(walk, "commands"))
        endCommand(walk.groups);
    else if ((name == "require" || name == "remove") && inBlock(walk, 1))
        walk.gl.mark = walk.gles2.mark = std::nullopt;
    else if ((name == "feature" && parentIs(walk, "registry")) || (name == "extension" && parentIs(walk, "extensions")))
        walk.gl.open = walk.gles2.open = nullptr;
}

std::vector<RegistryBlock> joined(ApiSide& side)
{
    std::vector<RegistryBlock> blocks = std::move(side.versions);
    blocks.insert(blocks.end(), std::make_move_iterator(side.extensions.begin()),
                  std::make_move_iterator(side.extensions.end()));
    return blocks;
}

std::string atLine(std::string_view text, std::size_t offset, const std::string& reason)
{
    return "line " + std::to_string(lineAt(text, offset)) + ": " + reason;
}

// An end tag must close the element opened last.
bool closeElement(Walk& walk, const XmlTag& tag, std::string_view text, std::string& reason)
{
    const std::string closing = "</" + std::string(tag.name) + ">";
    if (walk.open.empty()) {
        reason = closing + " closes no element";
        return false;
    }
    if (walk.open.back().name != tag.name) {
        reason = closing + " closes <" + std::string(walk.open.back().name) + "> of line " +
                 std::to_string(lineAt(walk.text, walk.open.back().at));
        return false;
    }
    walk.open.pop_back();
    endElement(walk, tag.name, text);
    return true;
}

// The reason a text without a GL version gives: it may be another of the
// registry's files, such as glx.xml or wgl.xml.
std::string noGlFeature(const Walk& walk)
{
    std::string reason = "holds no <feature api=\"gl\">";
    if (!walk.firstFeatureApi.empty())
        reason += " (its features are for " + shown(walk.firstFeatureApi) + "): not a gl.xml";
    return reason;
}

}  // namespace

bool readRegistryXml(std::string_view xml, Registry& registry, std::string& error)
{
    XmlCursor cursor;
    cursor.text = xml;
    Walk walk;
    walk.text = xml;
    XmlTag tag;
    std::string reason;
    // Where the text after the last start tag begins; npos after any other.
    std::size_t textBegin = std::string_view::npos;
    while (nextTag(cursor, tag)) {
        const std::string_view text =
            tag.end && textBegin != std::string_view::npos ? xml.substr(textBegin, tag.at - textBegin) : "";
        textBegin = !tag.end && !tag.selfClosing ? cursor.at : std::string_view::npos;
        const bool fine = tag.end ? closeElement(walk, tag, text, reason) : startElement(walk, tag, reason);
        if (!fine) {
            error = atLine(xml, tag.at, reason);
            return false;
        }
        if (tag.end)
            continue;
        if (tag.selfClosing)
            endElement(walk, tag.name, "");
        else
            walk.open.push_back(OpenElement{tag.name, tag.at});
    }
    if (!cursor.error.empty()) {
        error = atLine(xml, cursor.errorAt, cursor.error);
        return false;
    }
    if (!walk.open.empty()) {
        error = atLine(xml, walk.open.back().at, "<" + std::string(walk.open.back().name) + "> is never closed");
        return false;
    }
    if (walk.glFeatures == 0) {
        error = noGlFeature(walk);
        return false;
    }
    registry.gl = joined(walk.gl);
    registry.gles2 = joined(walk.gles2);
    registry.groups = namedGroups(walk.groups);
    registry.parameters = std::move(walk.groups.parameters);
    return true;
}

bool tokenValue(std::string_view text, std::uint32_t& value)
{
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.empty() || digits.size() > (hex ? 8u : 10u) ||
        digits.find_first_not_of(allowed) != std::string_view::npos)
        return false;
    const unsigned long long number = std::stoull(std::string(digits), nullptr, hex ? 16 : 10);
    if (number > 0xFFFFFFFFull)
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}
