#include "driver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "program_state.h"
#include "scanner_input.h"
#include "wanted_list.h"

namespace {

constexpr const char* kWantedListFile = "extspec.txt";

void reportFailure(const VariantProfile& profile, const char* what, std::string_view file, const std::string& reason)
{
    std::fprintf(stderr, "%.*s: %s %.*s: %s\n", static_cast<int>(profile.programName.size()),
                 profile.programName.data(), what, static_cast<int>(file.size()), file.data(), reason.c_str());
}

// Writes the parts one after the other, with nothing between them. Text mode,
// so that a Windows build stores each "\n" as CR LF.
bool writeFile(const VariantProfile& profile, std::string_view fileName,
               std::initializer_list<std::string_view> parts)
{
    const std::string path(fileName);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        reportFailure(profile, "cannot write", fileName, std::strerror(errno));
        return false;
    }
    int writeErrno = 0;
    for (std::string_view part : parts) {
        if (writeErrno == 0 && std::fwrite(part.data(), 1, part.size(), file) != part.size())
            writeErrno = errno != 0 ? errno : EIO;
    }
    if (std::fclose(file) != 0 && writeErrno == 0)
        writeErrno = errno != 0 ? errno : EIO;
    if (writeErrno != 0) {
        reportFailure(profile, "cannot write", fileName, std::strerror(writeErrno));
        return false;
    }
    return true;
}

}  // namespace

int runGenerator(const VariantProfile& profile, void (*scan)())
{
    WantedListLoad load = loadWantedList(kWantedListFile);
    if (!load.ok) {
        reportFailure(profile, "cannot read", kWantedListFile, load.error);
        return 1;
    }

    reserveGeneratedTexts(standardInputSize());
    scan();

    const VariantProfile& p = profile;
    bool headerWritten = writeFile(p, p.headerFileName,
                                   {p.bannerText, p.separatorText, p.noticeText, p.headerFrameOpen,
                                    DeclarationText, p.headerFrameClose});
    bool sourceWritten = writeFile(p, p.sourceFileName,
                                   {p.bannerText, p.separatorText, p.noticeText, p.sourceFrameOpen, StubText,
                                    p.sourceBodySeparator, PointerText, p.sourceFrameClose});
    return headerWritten && sourceWritten ? 0 : 1;
}
