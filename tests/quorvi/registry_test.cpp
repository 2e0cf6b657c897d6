/*
 * Exercises the registry code from both ends: XML text goes into a Registry through
 * readRegistryXml, out as table text through registryTableText, and back in through
 * readRegistryTable. The XML tests compare mostly that table text, so they lean on the
 * RegistryTable tests, which pin the text itself and its reading. Refusals are compared by their
 * whole message, line number included. Further tests look blocks up by name, in a small registry
 * and in the built-in one, and run the table tool as a child process. Tests that need the
 * installed Khronos files skip when those are absent.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "registry.h"
#include "text_difference.h"

// Stands outside the unnamed namespace because the comparison of two command vectors below finds
// it by argument-dependent lookup, which does not look into an unnamed namespace.
static bool operator==(const RegistryCommand& a, const RegistryCommand& b)
{
    return a.name == b.name && a.profile == b.profile;
}

// The commands compare as vectors, so their order and repeats count: two blocks with the same
// commands in another order are unequal.
static bool operator==(const RegistryBlock& a, const RegistryBlock& b)
{
    return a.name == b.name && a.version == b.version && a.commands == b.commands &&
           a.compatibilityOnly == b.compatibilityOnly;
}

namespace {

// Where the Debian package khronos-api puts the file; the test that reads it skips when it is
// absent.
const char* const kGlXml = "/usr/share/khronos-api/gl.xml";

// The registry's blocks in the table's text, which shows names, kinds and
// marks at a glance; RegistryTable.TextOfEachKindOfBlock pins that text.
std::string tableOfXml(const std::string& xml)
{
    // A refusal is reported with its reason but does not stop the caller: the ASSERT macros return
    // without a value, which a function that returns a string cannot do. After a refusal the
    // caller's comparison still runs, on whatever the registry then holds.
    Registry registry;
    std::string error;
    EXPECT_TRUE(readRegistryXml(xml, registry, error)) << error;
    return registryTableText(registry);
}

// Each <require> and <remove> goes to its API and profile, versions before
// extensions whatever the file's order, each command once per mark.
const std::string kApisAndProfiles = R"(<?xml version="1.0" encoding="UTF-8"?>
<registry>
  <commands namespace="GL">
    <command><proto>void <name>glDefinedOnly</name></proto></command>
    <command name="glDefinedByAttribute"/>
  </commands>
  <feature api="gl" name="GL_VERSION_1_0" number="1.0">
    <require>
      <enum name="GL_ONE"/>
      <command name="glBegin"/>
      <command name="glClear"/>
    </require>
    <require comment="listed again"><command name="glClear"/></require>
  </feature>
  <feature api="gles1" name="GL_VERSION_ES_CM_1_0" number="1.0">
    <require profile="common"><command name="glAlphaFuncx"/></require>
  </feature>
  <feature api="gl" name="GL_VERSION_3_2" number="3.2">
    <require><command name="glFenceSync"/></require>
    <require profile="compatibility"><command name="glVertexP2ui"/></require>
    <require profile="core"><command name="glGetPointerv"/></require>
    <remove profile="core"><command name="glBegin"/></remove>
  </feature>
  <feature api="gles2" name="GL_ES_VERSION_2_0" number="2.0">
    <require><command name="glClear"/></require>
  </feature>
  <feature api="glsc2" name="GL_SC_VERSION_2_0" number="2.0">
    <require><command name="glClear"/></require>
  </feature>
  <extensions>
    <extension name="GL_KHR_debug" supported="gl|glcore|gles1|gles2">
      <require api="gl"><command name="glDebugMessageCallback"/></require>
      <require api="gles2"><command name="glDebugMessageCallbackKHR"/></require>
      <require api="gles1"><command name="glOnlyForEs1"/></require>
      <require api="gl" profile="compatibility"><command name="glDebugCompatibility"/></require>
      <require><command name="glShared"/></require>
    </extension>
    <extension name="GL_ARB_core_only" supported="glcore"><require><command name="glA"/></require></extension>
    <extension name="GL_OES_fixed_point" supported="gles1"><require><command name="glAlphaFuncxOES"/></require></extension>
    <extension name="GL_OES_es_only" supported="gles2"><require><command name="glE"/></require></extension>
    <extension name="GL_EXT_tokens" supported="gl|gles2"><require><enum name="GL_X"/></require></extension>
    <extension name="GL_EXT_disabled" supported="disabled"><require><command name="glD"/></require></extension>
    <extension name="GL_EXT_compat" supported="gles2|gl">
      <require><command name="glC"/></require>
      <require profile="compatibility"><command name="glC"/></require>
    </extension>
  </extensions>
  <feature api="gl" name="GL_VERSION_4_6" number="4.6">
    <require><command name="glMultiDrawArraysIndirectCount"/></require>
  </feature>
</registry>
)";

// The input mixes the cases on purpose: a feature that follows the extensions, a command listed
// twice, features of APIs that are not read (gles1, glsc2), and commands that appear under
// <commands> without a block requiring them.
TEST(RegistryXml, EachRequireGoesToItsApiAndProfile)
{
    // GL_VERSION_4_6 stands last in the input yet comes before GL_KHR_debug here. An extension
    // whose "supported" names glcore gets "x"; one with gl but no glcore, such as GL_EXT_tokens,
    // gets "c", and it keeps its line although it requires no command. GL_EXT_compat requires glC
    // twice, once plainly and once for the compatibility profile: gl keeps both, as glC and *glC,
    // while gles2 has it once. glDefinedOnly, glOnlyForEs1 and glD appear nowhere.
    EXPECT_EQ(tableOfXml(kApisAndProfiles),
              "gl v GL_VERSION_1_0 glBegin glClear\n"
              "gl v GL_VERSION_3_2 glFenceSync *glVertexP2ui +glGetPointerv -glBegin\n"
              "gl v GL_VERSION_4_6 glMultiDrawArraysIndirectCount\n"
              "gl x GL_KHR_debug glDebugMessageCallback *glDebugCompatibility glShared\n"
              "gl x GL_ARB_core_only glA\n"
              "gl c GL_EXT_tokens\n"
              "gl c GL_EXT_compat glC *glC\n"
              "gles2 v GL_ES_VERSION_2_0 glClear\n"
              "gles2 x GL_KHR_debug glDebugMessageCallbackKHR glShared\n"
              "gles2 x GL_OES_es_only glE\n"
              "gles2 x GL_EXT_tokens\n"
              "gles2 x GL_EXT_compat glC\n");
}

// The parameter groups: a command's GLenum parameters of a group (not those
// of another type, which may have one too), up to the last; the tokens of
// each group a command names, of 32 bits, in the file's order, not those of
// another API; a command without one, and a group no command names, are
// left out.
TEST(RegistryXml, GroupsOfGlenumParametersAndTheirTokens)
{
    // Holds one case for each way a token or parameter can drop out: a token for gles2 alone, a
    // value wider than 32 bits, a group on a GLsizeiptr or GLbitfield parameter, and a last GLenum
    // parameter without a group.
    const std::string xml = R"(<?xml version="1.0"?>
<registry>
  <enums namespace="GL" group="SpecialNumbers">
    <enum value="0x8892" name="GL_ARRAY_BUFFER" group="BufferTargetARB,CopyBufferSubDataTarget"/>
    <enum value="0x8892" name="GL_ARRAY_BUFFER_ARB" group="BufferTargetARB"/>
    <enum value="35045" name="GL_STREAM_DRAW" group="BufferUsageARB"/>
    <enum value="0x8893" name="GL_ELEMENT_ARRAY_BUFFER" api="gles2" group="BufferTargetARB"/>
    <enum value="0xFFFFFFFFFFFFFFFF" name="GL_TIMEOUT_IGNORED" group="BufferTargetARB"/>
    <enum value="0x00004000" name="GL_COLOR_BUFFER_BIT" group="ClearBufferMask"/>
    <enum value="0x1" name="GL_UNNAMED" group="NoCommandNamesIt"/>
  </enums>
  <commands namespace="GL">
    <command>
      <proto>void <name>glBufferData</name></proto>
      <param group="BufferTargetARB"><ptype>GLenum</ptype> <name>target</name></param>
      <param group="BufferSize"><ptype>GLsizeiptr</ptype> <name>size</name></param>
      <param>const void *<name>data</name></param>
      <param group="BufferUsageARB"><ptype>GLenum</ptype> <name>usage</name></param>
      <param><ptype>GLenum</ptype> <name>unnamed</name></param>
    </command>
    <command>
      <proto>void <name>glClear</name></proto>
      <param group="ClearBufferMask"><ptype>GLbitfield</ptype> <name>mask</name></param>
    </command>
    <command>
      <proto>void <name>glCopyBufferSubData</name></proto>
      <param><ptype>GLenum</ptype> <name>readTarget</name></param>
      <param group="CopyBufferSubDataTarget"><ptype>GLenum</ptype> <name>writeTarget</name></param>
    </command>
  </commands>
  <feature api="gl" name="GL_VERSION_1_5" number="1.5">
    <require><command name="glBufferData"/></require>
  </feature>
</registry>
)";
    Registry registry;
    std::string error;
    ASSERT_TRUE(readRegistryXml(xml, registry, error)) << error;
    // The decimal 35045 comes out as 0x88E5, and GL_ARRAY_BUFFER lands in two groups because its
    // group attribute is a comma-separated list. The "g" lines follow the order of the tokens, not
    // of the commands: CopyBufferSubDataTarget precedes BufferUsageARB although glBufferData comes
    // first. In glBufferData's line each "-" holds the place of a parameter, here size and data,
    // so that usage stays the fourth; the fifth is dropped since nothing follows it.
    // glCopyBufferSubData has a "p" line though no feature requires it.
    EXPECT_EQ(registryTableText(registry),
              "gl v GL_VERSION_1_5 glBufferData\n"
              "g BufferTargetARB GL_ARRAY_BUFFER=0x8892 GL_ARRAY_BUFFER_ARB=0x8892\n"
              "g CopyBufferSubDataTarget GL_ARRAY_BUFFER=0x8892\n"
              "g BufferUsageARB GL_STREAM_DRAW=0x88E5\n"
              "p glBufferData BufferTargetARB - - BufferUsageARB\n"
              "p glCopyBufferSubData - CopyBufferSubDataTarget\n");
}

// What is markup but no element (comments, declarations, CDATA) hides what it
// holds; quotes of both kinds and entities give attribute values; only the
// <command> directly in a block's <require> counts.
TEST(RegistryXml, MarkupOtherThanElementsIsSkipped)
{
    // The text starts with a UTF-8 byte order mark, which the reader must pass over. The feature
    // in the comment is never closed, so reading it as markup would also upset the matching of end
    // tags. The require's own comment attribute spells a CDATA section with entities: entities are
    // resolved only within the value and must not start markup.
    const std::string xml = "\xEF\xBB\xBF<?xml version='1.0'?>\n"
                            "<!DOCTYPE registry [ <!ENTITY x 'y'> ]>\n"
                            "<registry>\n"
                            "<!-- <feature api=\"gl\" name=\"GL_COMMENTED\"><require><command name=\"glX\"/> -->\n"
                            "<feature api='gl' name = 'GL_VERSION_1_0' comment=\"a &lt; b &amp;&amp; &quot;c&apos; &gt;\">\n"
                            "  <require comment='not CDATA: &lt;![CDATA[ &lt;command name=\"glNo\"/> ]]&gt;'>\n"
                            "    <![CDATA[ <command name=\"glInCdata\"/> ]]>\n"
                            "    <command name=\"glE&#x6E;d\"/><command name='gl&#66;egin'></command>\n"
                            "    <type name=\"GLint\"><command name=\"glNested\"/></type>\n"
                            "  </require>\n"
                            "  <command name=\"glOutsideRequire\"/>\n"
                            "</feature>\n"
                            "<?pi <feature api=\"gl\" name=\"GL_IN_PI\"/> ?>\n"
                            "<feature api=\"gl\" name=\"GL_VERSION_1_1\"/>\n"
                            "</registry>\n";
    // The character references resolve inside the names: &#x6E; is "n", giving glEnd, and &#66; is
    // "B", giving glBegin. A self-closed feature still makes a block, one with no commands.
    EXPECT_EQ(tableOfXml(xml), "gl v GL_VERSION_1_0 glEnd glBegin\ngl v GL_VERSION_1_1\n");
}

// A text to refuse and the complete reason expected for it, not just a part of it.
struct BadXml {
    std::string text;
    std::string error;
};

TEST(RegistryXml, MalformedTextIsRefusedWithItsLine)
{
    const std::string feature = "<registry><feature api=\"gl\" name=\"GL_VERSION_1_0\">";
    // The cases run from broken markup, through well-formed markup with missing or unusable names,
    // to texts without a gl feature. Those last ones have no line number, since the reason
    // concerns the whole text. In the case of the missing quote the value would run on to the next
    // quote in the text, on the following line; the "<" met on the way is what gives it away.
    const std::vector<BadXml> cases = {
        {"<registry>\n<!-- never closed\n</registry>", "line 2: unterminated comment"},
        {"<registry>\n\n<feature api=\"gl\"", "line 3: unterminated tag <feature>"},
        {"<registry><feature api=gl>", "line 1: the value of attribute api of <feature> is not quoted"},
        {"<registry><feature api>", "line 1: attribute api of <feature> has no value"},
        {"<registry><feature api=\"gl>\n</registry>", "line 1: unterminated value of attribute api of <feature>"},
        {"<registry><feature api=\"gl\" / >", "line 1: '/' inside tag <feature>"},
        {"<registry><feature \"gl\">", "line 1: unexpected '\"' in tag <feature>"},
        {"<registry>\n<feature name=\"a&nbsp;\">", "line 2: unknown entity &nbsp;"},
        {"<registry><feature name=\"a & b\">", "line 1: '&' that starts no entity"},
        {"<registry><feature name=\"a&#0;\">", "line 1: unknown entity &#0;"},
        {"<registry>< feature/>", "line 1: '<' that starts no tag"},
        {"<registry></feature\n>", "line 1: </feature> closes <registry> of line 1"},
        {"<registry>\n<feature>\n</require>\n</registry>", "line 3: </require> closes <feature> of line 2"},
        {"</registry>", "line 1: </registry> closes no element"},
        {"<registry></registry x>", "line 1: malformed end tag </registry>"},
        {"<registry>\n<feature api=\"gl\" name=\"GL_VERSION_1_0\">\n</registry>",
         "line 3: </registry> closes <feature> of line 2"},
        {"<registry>\n  <feature api=\"gl\" name=\"GL_VERSION_1_0\"/>", "line 1: <registry> is never closed"},
        {"<registry><?xml version='1.0'</registry>", "line 1: unterminated processing instruction"},
        {"<registry><![CDATA[ x </registry>", "line 1: unterminated CDATA section"},
        {"<!DOCTYPE registry [ <registry/>", "line 1: unterminated declaration"},
        {"<registry>\n<feature api=\"gl>\n<require comment=\"x\"/>\n</feature>\n</registry>",
         "line 2: '<' in the value of attribute api of <feature> (a quote missing?)"},
        {"<registry><feature api=\"gl\"/></registry>", "line 1: <feature> without a name"},
        {"<registry>\n<feature api=\"gles2\" name=\"GL ES\"/></registry>",
         "line 2: <feature> name \"GL ES\" is not a plain identifier"},
        {"<registry><extensions><extension supported=\"gl\"/></extensions></registry>",
         "line 1: <extension> without a name"},
        {feature + "<require>\n<command name=\"\"/></require></feature></registry>",
         "line 2: <command> name \"\" is not a plain identifier"},
        {feature + "<remove profile=\"core\"><command/></remove></feature></registry>",
         "line 1: <command> without a name"},
        {"", "holds no <feature api=\"gl\">"},
        {"<registry><feature api=\"glx\" name=\"GLX_VERSION_1_0\"/></registry>",
         "holds no <feature api=\"gl\"> (its features are for glx): not a gl.xml"},
        // Line breaks and other control characters of what a reason quotes
        // are written out, so that the reason stays one line (found by fuzz_registry).
        {"<registry>\n<feature api=\"gl\" name=\"GL_VERSION_1_2\n\">",
         "line 2: <feature> name \"GL_VERSION_1_2\\x0A\" is not a plain identifier"},
        {"<registry><feature api=\"gl\" name=\"GL&#13;&#10;\t\x7F\">",
         "line 1: <feature> name \"GL\\x0D\\x0A\\x09\\x7F\" is not a plain identifier"},
        {"<registry><feature name=\"&a\nb;\">", "line 1: unknown entity &a\\x0Ab;"},
        {"<registry><feature api=\"gl\rx\" name=\"GL_VERSION_1_0\"/></registry>",
         "holds no <feature api=\"gl\"> (its features are for gl\\x0Dx): not a gl.xml"},
    };
    // Each case gets a fresh registry and error, so a message left by an earlier case cannot pass
    // for this one's. The text is printed on failure, since the cases have no names.
    for (const BadXml& c : cases) {
        Registry registry;
        std::string error;
        EXPECT_FALSE(readRegistryXml(c.text, registry, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// Names the registry's only skips need not be identifiers: an ignored API's
// feature, an extension of no API read.
TEST(RegistryXml, NamesOfWhatIsSkippedAreNotChecked)
{
    // The gl feature has to be there, because a text without one is refused whatever else it
    // holds. Both "GL ES-CM 1.0" and "gl x" would be refused in a block that is read.
    EXPECT_EQ(tableOfXml("<registry><feature api=\"gl\" name=\"GL_VERSION_1_0\"/>"
                         "<feature api=\"gles1\" name=\"GL ES-CM 1.0\"><require><command name=\"gl x\"/></require></feature>"
                         "<extensions><extension name=\"a b\" supported=\"disabled\"/></extensions></registry>"),
              "gl v GL_VERSION_1_0\n");
}

// Every cut of a registry text is read or refused with one line: the reader
// neither stops nor runs past the end on text that ends anywhere.
TEST(RegistryXml, EveryCutOfTheTextIsReadOrRefusedInOneLine)
{
    // Runs from the empty text to the whole one, both included. Each cut is a view into the full
    // string, so the byte after its end is the next character of the registry rather than a
    // terminating null: the reader has to go by the view's size.
    for (std::size_t size = 0; size <= kApisAndProfiles.size(); ++size) {
        Registry registry;
        std::string error;
        // Success is no failure here: a cut that loses only the final line feed still holds a
        // complete registry. Only a refusal is examined, for having a reason and for that reason
        // being a single line.
        if (!readRegistryXml(std::string_view(kApisAndProfiles).substr(0, size), registry, error)) {
            ASSERT_FALSE(error.empty()) << size;
            ASSERT_EQ(error.find('\n'), std::string::npos) << size << ": " << error;
        }
    }
}

// The registry's other files are told apart from gl.xml.
TEST(RegistryXml, GlxAndWglXmlAreNotGlXml)
{
    for (const std::string kind : {"glx", "wgl"}) {
        const std::string path = "/usr/share/khronos-api/" + kind + ".xml";
        // GTEST_SKIP returns from the whole test, so a missing glx.xml leaves wgl.xml untried as
        // well.
        if (!std::filesystem::is_regular_file(path))
            GTEST_SKIP() << path << " is not there: install the Debian package khronos-api";
        Registry registry;
        std::string error;
        EXPECT_FALSE(readRegistryXml(readFile(path), registry, error));
        // The reason lists the APIs of the features that were found, which tells the user which of
        // the Khronos files was given by mistake.
        EXPECT_EQ(error, "holds no <feature api=\"gl\"> (its features are for " + kind + "): not a gl.xml");
    }
}

// The table's text of each kind of block and mark, and the registry read back from it.
TEST(RegistryTable, TextOfEachKindOfBlockReadsBackAsItWas)
{
    Registry registry;
    // Covers each command mark: none for Both, "*" for CompatibilityOnly, "+" for CoreOnly and "-"
    // for RemovedFromCore. glFenceSync appears twice, which is allowed because the marks differ.
    // GL_ARB_vertex_program sets the last member, compatibilityOnly, and so is written with "c";
    // its command leaves out the profile and is written without a mark.
    registry.gl = {{"GL_VERSION_3_2", true,
                    {{"glFenceSync", CommandProfile::Both},
                     {"glVertexP2ui", CommandProfile::CompatibilityOnly},
                     {"glGetPointerv", CommandProfile::CoreOnly},
                     {"glBegin", CommandProfile::RemovedFromCore},
                     {"glFenceSync", CommandProfile::RemovedFromCore}}},
                   {"GL_EXT_tokens", false, {}},
                   {"GL_ARB_vertex_program", false, {{"glBindProgramARB"}}, true}};
    registry.gles2 = {{"GL_ES_VERSION_2_0", true, {}}, {"GL_KHR_debug", false, {{"glDebugMessageCallbackKHR"}}}};
    const std::string text = registryTableText(registry);
    EXPECT_EQ(text,
              "gl v GL_VERSION_3_2 glFenceSync *glVertexP2ui +glGetPointerv -glBegin -glFenceSync\n"
              "gl x GL_EXT_tokens\n"
              "gl c GL_ARB_vertex_program glBindProgramARB\n"
              "gles2 v GL_ES_VERSION_2_0\n"
              "gles2 x GL_KHR_debug glDebugMessageCallbackKHR\n");
    // This object is used again for the reads that follow, so those also check that a read
    // replaces what the registry held before.
    Registry read;
    std::string error;
    ASSERT_TRUE(readRegistryTable(text, read, error)) << error;
    // Compares the two block lists only; the parameter groups are checked on their own further
    // down.
    EXPECT_TRUE(read.gl == registry.gl);
    EXPECT_TRUE(read.gles2 == registry.gles2);

    // The same round trip for a registry that came from XML, where the order of the blocks and the
    // merging of repeated commands are the XML reader's work.
    Registry fromXml;
    ASSERT_TRUE(readRegistryXml(kApisAndProfiles, fromXml, error)) << error;
    ASSERT_TRUE(readRegistryTable(registryTableText(fromXml), read, error)) << error;
    EXPECT_TRUE(read.gl == fromXml.gl);
    EXPECT_TRUE(read.gles2 == fromXml.gles2);

    // An empty table is valid and gives an empty registry, unlike empty XML, which is refused. The
    // object still held the blocks of the previous read, so this would fail if the reader only
    // added to it.
    ASSERT_TRUE(readRegistryTable("", read, error)) << error;
    EXPECT_TRUE(read.gl.empty() && read.gles2.empty());

    // The parameter groups after the blocks, read back as they were written.
    const std::string groups = "gl v GL_VERSION_1_5 glBufferData\n"
                               "g BufferTargetARB GL_ARRAY_BUFFER=0x8892 GL_NONE=0x0\n"
                               "g Empty\n"
                               "p glBufferData BufferTargetARB - - BufferUsageARB\n";
    // A group may have no tokens, and a command may name a group that has no "g" line, as
    // BufferUsageARB does here. Neither is refused.
    ASSERT_TRUE(readRegistryTable(groups, read, error)) << error;
    ASSERT_EQ(read.groups.size(), 2u);
    EXPECT_EQ(read.groups[0].name, "BufferTargetARB");
    ASSERT_EQ(read.groups[0].tokens.size(), 2u);
    EXPECT_EQ(read.groups[0].tokens[0].name, "GL_ARRAY_BUFFER");
    EXPECT_EQ(read.groups[0].tokens[0].value, 0x8892u);
    EXPECT_EQ(read.groups[0].tokens[1].value, 0u);
    ASSERT_EQ(read.parameters.size(), 1u);
    EXPECT_EQ(read.parameters[0].command, "glBufferData");
    // "-" is read as an empty string, which keeps each group at the index of its parameter:
    // BufferUsageARB is at index 3, the fourth parameter.
    EXPECT_EQ(read.parameters[0].groups, (std::vector<std::string>{"BufferTargetARB", "", "", "BufferUsageARB"}));
    // Writing the table again must give the same text, which also covers what is not checked
    // member by member above, such as the empty group.
    EXPECT_EQ(registryTableText(read), groups);
}

// A table text to refuse and the complete reason expected for it.
struct BadTable {
    std::string text;
    std::string error;
};

TEST(RegistryTable, MalformedTableIsRefusedWithItsLine)
{
    const std::string first = "gl v GL_VERSION_1_0 glClear\n";
    // The format allows one spelling for each content, so that text which reads is written back
    // the same. Hence 0x08892 is refused for its leading zero and 0x8892a for its lower-case
    // digit; 0x123456789 needs more than 32 bits. In "glB *glB -glB glB" the first three differ by
    // mark, and only the fourth repeats one. A "p" line ending in "-" is refused since it says
    // nothing more than the shorter line would.
    const std::vector<BadTable> cases = {
        {"gl v GL_VERSION_1_0 glClear", "line 1: no line feed at the end of the text"},
        {first + "\n", "line 2: an empty field (a space too many, or an empty line)"},
        {first + "gl x GL_A  glB\n", "line 2: an empty field (a space too many, or an empty line)"},
        {first + "gl x GL_A glB \n", "line 2: an empty field (a space too many, or an empty line)"},
        {"gles x GL_A\n", "line 1: not \"gl\" or \"gles2\", then \"v\", \"x\" or (gl) \"c\" and a block's name"},
        {"gl e GL_A\n", "line 1: not \"gl\" or \"gles2\", then \"v\", \"x\" or (gl) \"c\" and a block's name"},
        {"gles2 c GL_A\n", "line 1: not \"gl\" or \"gles2\", then \"v\", \"x\" or (gl) \"c\" and a block's name"},
        {"gl v\n", "line 1: not \"gl\" or \"gles2\", then \"v\", \"x\" or (gl) \"c\" and a block's name"},
        {"gl x GL-A\n", "line 1: block name \"GL-A\" is not an identifier"},
        {first + "gl x GL_A ?glB\n", "line 2: \"?glB\" is not a command name after an optional mark (* + -)"},
        {first + "gl x GL_A *\n", "line 2: \"*\" is not a command name after an optional mark (* + -)"},
        {first + "gl x GL_A *+glB\n", "line 2: \"*+glB\" is not a command name after an optional mark (* + -)"},
        {"gl x GL_A\ngl v GL_VERSION_1_0\n", "line 2: version GL_VERSION_1_0 after the extensions of gl"},
        // Found by fuzz_registry: it read, but its text is written back in another order.
        {"gles2 x GL_A\ngl v GL_VERSION_1_0\n", "line 2: gl block GL_VERSION_1_0 after the gles2 blocks"},
        {first + "gl x GL_A glB *glB -glB glB\n", "line 2: glB twice with the same mark"},
        // The parameter groups: one spelling of each value, groups before
        // commands, both after the blocks, a command's list ending with a group.
        {"g\n", "line 1: \"g\" and no name after it"},
        {"p gl-B G\n", "line 1: \"p\" and no name after it"},
        {"g G GL_A\n", "line 1: \"GL_A\" is not a token's name, '=' and its value in upper-case hex"},
        {"g G GL_A=0x08892\n", "line 1: \"GL_A=0x08892\" is not a token's name, '=' and its value in upper-case hex"},
        {"g G GL_A=0x8892a\n", "line 1: \"GL_A=0x8892a\" is not a token's name, '=' and its value in upper-case hex"},
        {"g G GL_A=0x\n", "line 1: \"GL_A=0x\" is not a token's name, '=' and its value in upper-case hex"},
        {"g G GL_A=0x123456789\n",
         "line 1: \"GL_A=0x123456789\" is not a token's name, '=' and its value in upper-case hex"},
        {"p glB G\ng G\n", "line 2: group G after the commands' parameters"},
        {"g G\n" + first, "line 2: a block after the parameter groups"},
        {"p glB\n", "line 1: the parameters of glB do not end with a group"},
        {"p glB G -\n", "line 1: the parameters of glB do not end with a group"},
        {"p glB G ?\n", "line 1: \"?\" is not a group's name or \"-\""},
    };
    // Failures here do not end the loop, so one run shows every case that differs.
    for (const BadTable& c : cases) {
        Registry registry;
        std::string error;
        EXPECT_FALSE(readRegistryTable(c.text, registry, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // A version of one API after the other's extensions is in order.
    Registry registry;
    std::string error;
    EXPECT_TRUE(readRegistryTable("gl x GL_A\ngles2 v GL_ES_VERSION_2_0\n", registry, error)) << error;
}

// find gives the first block of the name, with the built-in registry's index
// as with the search in order of any other.
TEST(Registry, FindGivesTheFirstBlockOfTheName)
{
    Registry registry;
    // The names are out of alphabetical order and GL_A occurs twice, so a search that expects
    // sorted blocks, or one that ends at the last match, would fail.
    registry.gl = {{"GL_B", false, {}}, {"GL_A", false, {{"glFirst"}}}, {"GL_A", false, {{"glSecond"}}}};
    ASSERT_NE(registry.find(RegistryApi::Gl, "GL_A"), nullptr);
    // Compares addresses, not contents: find points into the registry's own vector, so the result
    // is good only as long as that vector is not changed.
    EXPECT_EQ(registry.find(RegistryApi::Gl, "GL_A"), &registry.gl[1]);
    EXPECT_EQ(registry.find(RegistryApi::Gles2, "GL_A"), nullptr);
    // A mere prefix of a block's name does not match; the whole name has to be equal.
    EXPECT_EQ(registry.find(RegistryApi::Gl, "GL_"), nullptr);

    // The plain search from the front serves as the reference for each block of the built-in
    // registry. If a name occurs more than once, the later blocks must lead to the first one too.
    const Registry& builtIn = builtInRegistry();
    for (RegistryApi api : {RegistryApi::Gl, RegistryApi::Gles2}) {
        ASSERT_FALSE(builtIn.blocks(api).empty());
        const std::vector<RegistryBlock>& blocks = builtIn.blocks(api);
        for (const RegistryBlock& block : blocks) {
            auto first = std::find_if(blocks.begin(), blocks.end(),
                                      [&](const RegistryBlock& b) { return b.name == block.name; });
            // Dereferencing the result of the search is valid because the block being looked up is
            // itself in the vector, so the search cannot reach the end.
            EXPECT_EQ(builtIn.find(api, block.name), &*first) << block.name;
        }
        EXPECT_EQ(builtIn.find(api, "GL_NO_SUCH_BLOCK"), nullptr);
        EXPECT_EQ(builtIn.find(api, ""), nullptr);
    }
}

// Tells whether the block lists the command with exactly this profile. A block may list one
// command several times with different profiles, so a matching name alone does not end the search.
bool requires(const RegistryBlock* block, std::string_view command, CommandProfile profile)
{
    // A block that find did not give counts as not requiring the command, so callers can pass
    // find's result straight in and get a failed expectation instead of a null dereference.
    if (!block)
        return false;
    for (const RegistryCommand& c : block->commands)
        if (c.name == command && c.profile == profile)
            return true;
    return false;
}

TEST(Registry, BuiltInRegistryKnowsWhatGlXmlSays)
{
    const Registry& registry = builtInRegistry();
    // Two calls must give the same object, so pointers that find returned from one call can be
    // compared with those from another.
    EXPECT_EQ(&registry, &builtInRegistry());
    EXPECT_TRUE(requires(registry.find(RegistryApi::Gl, "GL_KHR_debug"), "glDebugMessageCallback",
                         CommandProfile::Both));
    EXPECT_TRUE(requires(registry.find(RegistryApi::Gles2, "GL_KHR_debug"), "glDebugMessageCallbackKHR",
                         CommandProfile::Both));
    // Blocks record what each version states, not the sum of the versions: glBegin's removal is
    // found in GL_VERSION_3_2, while GL_VERSION_1_0 still lists it for both profiles.
    EXPECT_TRUE(requires(registry.find(RegistryApi::Gl, "GL_VERSION_3_2"), "glBegin", CommandProfile::RemovedFromCore));
    EXPECT_TRUE(requires(registry.find(RegistryApi::Gl, "GL_VERSION_1_0"), "glBegin", CommandProfile::Both));
    // This extension brings tokens but no commands. Its block must exist all the same, for both
    // APIs, so that its name can be found; the null check comes first because a failure there
    // would make the next line dereference null.
    for (RegistryApi api : {RegistryApi::Gl, RegistryApi::Gles2}) {
        const RegistryBlock* anisotropic = registry.find(api, "GL_EXT_texture_filter_anisotropic");
        ASSERT_NE(anisotropic, nullptr);
        EXPECT_TRUE(anisotropic->commands.empty());
    }
    // GL_ARB_vertex_program's "supported" is gl alone: no core profile.
    ASSERT_NE(registry.find(RegistryApi::Gl, "GL_ARB_vertex_program"), nullptr);
    EXPECT_TRUE(registry.find(RegistryApi::Gl, "GL_ARB_vertex_program")->compatibilityOnly);
    EXPECT_FALSE(registry.find(RegistryApi::Gl, "GL_KHR_debug")->compatibilityOnly);
    // Holds the order of the built-in lists: the first version of each API leads its list.
    EXPECT_EQ(registry.gl.front().name, "GL_VERSION_1_0");
    EXPECT_EQ(registry.gles2.front().name, "GL_ES_VERSION_2_0");
    // The two APIs are kept apart: an ES version is not found among the gl blocks.
    EXPECT_EQ(registry.find(RegistryApi::Gl, "GL_ES_VERSION_2_0"), nullptr);
}

// What a run of the tool left behind: its exit status, with -1 for a run that did not exit
// normally, and what it wrote to standard error.
struct ToolRun {
    int status = -1;
    std::string errors;
};

// Runs the tool through the shell in a scratch directory of its own, where its output and errors
// go to files. The arguments are pasted in as they are, so the caller must quote paths; a relative
// path in them refers to that scratch directory, not to the directory of the test.
ToolRun runTool(const std::string& arguments)
{
    const std::string dir = makeScratchDirectory();
    const std::string command =
        "cd '" + dir + "' && " + programCommand(QUORVI_REGISTRY_TABLE_TOOL) + " " + arguments + " > out 2> errors";
    // std::system gives a wait status, not the exit code itself, so an exit with 64 has to be
    // unpacked by WEXITSTATUS, which is meaningful only if WIFEXITED holds.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir + "/errors")};
}

// The checked-in table is what the tool makes of the installed gl.xml.
TEST(RegistryTable, CheckedInTableIsDerivedFromGlXml)
{
    if (!std::filesystem::is_regular_file(kGlXml))
        GTEST_SKIP() << "SKIPPED: " << kGlXml << " is not there, so the checked-in registry table is not checked; "
                     << "install the Debian package khronos-api";
    // A scratch directory separate from the one that runTool makes for itself; the path is passed
    // on to the tool and then read here.
    const std::string out = makeScratchDirectory() + "/registry_table.cpp";
    const ToolRun run = runTool(std::string("'") + kGlXml + "' -o '" + out + "'");
    // Stops the test if the tool failed, since the output file might then not exist. The tool's
    // own message is shown as the reason.
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // Compares the whole text, so a table edited by hand fails just as one derived from another
    // gl.xml does.
    EXPECT_TRUE(sameText(readFile(out), readFile(QUORVI_REGISTRY_TABLE_SOURCE)))
        << QUORVI_REGISTRY_TABLE_SOURCE << " is not what " << kGlXml
        << " gives: run scripts/derive-registry-table and commit the result";
}

// Mistakes in the arguments give status 64 and a reason followed by the usage line; a file that
// cannot be read or is no gl.xml gives status 1 and the reason alone.
TEST(RegistryTable, ToolRefusesWhatItCannotUse)
{
    const std::string dir = makeScratchDirectory();
    // A well-formed registry whose only feature is for glx, so the refusal comes from its content
    // and not from its markup.
    writeFile(dir + "/glx.xml", "<registry><feature api=\"glx\" name=\"GLX_VERSION_1_0\"/></registry>");
    struct Case {
        std::string arguments;
        int status;
        std::string errors;
    };
    // a.xml and b.xml do not exist in the directory of the run, yet those cases expect 64 and not
    // 1: the arguments are judged before a file is opened. The paths in quotes are made in this
    // test, and the expected reason repeats them without the quotes, which the shell removes.
    const std::vector<Case> cases = {
        {"", 64, "quorvi-registry-table: no gl.xml given\nusage: quorvi-registry-table [-o FILE] GL_XML\n"},
        {"-x a.xml", 64, "quorvi-registry-table: unknown option -x\nusage: quorvi-registry-table [-o FILE] GL_XML\n"},
        {"a.xml -o", 64, "quorvi-registry-table: -o needs a file name\nusage: quorvi-registry-table [-o FILE] GL_XML\n"},
        {"a.xml b.xml", 64,
         "quorvi-registry-table: one gl.xml only, not also b.xml\nusage: quorvi-registry-table [-o FILE] GL_XML\n"},
        {"'" + dir + "/none.xml'", 1,
         "quorvi-registry-table: cannot read " + dir + "/none.xml: No such file or directory\n"},
        {"'" + dir + "/glx.xml'", 1,
         "quorvi-registry-table: " + dir +
             "/glx.xml: holds no <feature api=\"gl\"> (its features are for glx): not a gl.xml\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.errors, c.errors) << c.arguments;
    }
    // Asking for help is no error, so it exits with 0 even though no gl.xml is given.
    EXPECT_EQ(runTool("--help").status, 0);
}

}  // namespace
