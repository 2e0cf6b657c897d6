// The constant texts of quorvi.h and quorvi.c, checked line by line against
// the layout users see, independently of how the texts are put together.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gl_profile.h"
#include "program_run.h"

namespace {

// The layout is pinned by line number, so a line added to or dropped from the banner moves every
// check below it. The line count is asserted first because the lookups index the vector without a
// bounds check.
TEST(GlTexts, BannerLines)
{
    const std::string banner(glProfile.bannerText);
    ASSERT_EQ(banner.back(), '\n');
    const std::vector<std::string> lines = linesOf(banner);
    ASSERT_EQ(lines.size(), 37u);
    auto line = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
    EXPECT_EQ(line(1), "/* This file has been generated automaticaly by quorvigen */");
    EXPECT_EQ(line(2), "");
    EXPECT_EQ(line(3), "/*");
    EXPECT_EQ(line(4), "\tquorvi - OpenGL Extension Loading Library");
    EXPECT_EQ(line(6), "\tAll rights reserved. ");
    // Trailing white space is part of the expected text: a separating line keeps its lone tab, and
    // one inside the conditions keeps the tab and two blanks of its indent.
    for (int n : {7, 11, 34})
        EXPECT_EQ(line(n), "\t") << n;
    for (int n : {14, 18, 22})
        EXPECT_EQ(line(n), "\t  ") << n;
    EXPECT_EQ(line(8), "\tRedistribution and use in source and binary forms, with or without");
    EXPECT_EQ(line(10), "\tare met:");
    for (int n : {12, 15, 19})
        EXPECT_EQ(line(n).substr(0, 3), "\t- ") << n;
    for (int n : {13, 16, 17, 20, 21})
        EXPECT_EQ(line(n).substr(0, 3), "\t  ") << n;
    EXPECT_NE(line(19).find("quorvi's"), std::string::npos);
    // The disclaimer is written in capitals, so one lower case letter in these eleven lines means
    // that the text has shifted or changed.
    for (int n = 23; n <= 33; ++n)
        EXPECT_EQ(line(n).find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << n;
    // The 11 characters are the bracket, the nine letters and the trailing blank, which has to
    // survive.
    EXPECT_EQ(line(31).substr(line(31).size() - 11), "(INCLUDING ");
    EXPECT_EQ(line(35), "\tContact info:");
    EXPECT_EQ(line(36).substr(0, 8), "\temail: ");
    EXPECT_NE(line(36).find(" web: "), std::string::npos);
    EXPECT_EQ(line(37), "*/");
}

TEST(GlTexts, NoticeIsTheNoticeOfTheRegistryHeaders)
{
    const std::vector<std::string> lines = linesOf(std::string(glProfile.noticeText));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines.front(), "/*");
    EXPECT_EQ(lines.back(), "*/\t");
    for (int n : {9, 11, 17, 23})
        EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], "** ") << n;

    const std::string headerPath = std::string(SHARED_HEADERS) + "/glext-v34.h";
    std::ifstream header(headerPath);
    if (!header)
        GTEST_SKIP() << headerPath << " is not there; the notice's wording is not compared";
    std::string text;
    for (int n = 1; n <= 35 && std::getline(header, text); ++n) {
        if (n >= 8 && n < 35) {
            EXPECT_EQ(lines[static_cast<std::size_t>(n - 8)], text) << "header line " << n;
        }
    }
}

TEST(GlTexts, EmptyInputGivesTheBareFrames)
{
    ProgramRun run = runProgram(QUORVIGEN, {"", std::nullopt, ""}, glProfile);
    ASSERT_TRUE(run.header && run.source);
    const std::vector<std::string> header = linesOf(*run.header);
    const std::vector<std::string> source = linesOf(*run.source);
    ASSERT_EQ(header.size(), 91u);
    ASSERT_EQ(source.size(), 86u);
    auto at = [](const std::vector<std::string>& lines, int n) { return lines[static_cast<std::size_t>(n - 1)]; };
    // Both files share their first 69 lines: the banner ends at 37, the connecting comment is 39,
    // the 28 notice lines run from 41 to 68, and a blank line follows.
    for (const auto* lines : {&header, &source}) {
        EXPECT_EQ(at(*lines, 1), "/* This file has been generated automaticaly by quorvigen */");
        EXPECT_EQ(at(*lines, 39), "/* Some parts are */");
        EXPECT_EQ(at(*lines, 68), "*/\t");
        EXPECT_EQ(at(*lines, 69), "");
    }
    EXPECT_EQ(at(header, 70), "#ifndef _QUORVI_H_");
    EXPECT_EQ(at(header, 71), "#define _QUORVI_H_");
    EXPECT_EQ(at(header, 74), "#\tdefine WIN32_LEAN_AND_MEAN");
    EXPECT_EQ(at(header, 79), "#include <GL/glext.h>");
    EXPECT_EQ(at(header, 83), "#endif");
    for (int n : {84, 85, 86})
        EXPECT_EQ(at(header, n), "") << n;
    EXPECT_EQ(at(header, 87), "#ifdef __cplusplus");
    EXPECT_EQ(run.header->substr(run.header->size() - 7), "#endif\n");

    EXPECT_EQ(at(source, 70), "#include \"quorvi.h\"");
    EXPECT_EQ(at(source, 75), "#define _GetProcAddress SDL_GL_GetProcAddress");
    EXPECT_EQ(at(source, 79), "#endif");
    for (int n : {80, 81, 82})
        EXPECT_EQ(at(source, n), "") << n;
    EXPECT_EQ(at(source, 83), "#ifdef __cplusplus");
    EXPECT_EQ(run.source->substr(run.source->size() - 8), "#endif\n\n");
}

}  // namespace
