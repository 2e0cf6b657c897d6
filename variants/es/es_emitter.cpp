#include "es_emitter.h"

#include "es_header_frame.h"
#include "loader_emitter.h"
#include "variant_profile.h"

namespace {

int NewestVersion = -1;

void prepare(std::uintmax_t inputSize)
{
    NewestVersion = -1;
    loaderEmitter.prepare(inputSize);
}

void beginBlock(std::string_view name)
{
    int version = esVersionOfBlock(name);
    if (version > NewestVersion)
        NewestVersion = version;
    loaderEmitter.beginBlock(name);
}

bool writeFiles(const VariantProfile& profile)
{
    VariantProfile framed = profile;
    framed.headerFrameOpen = esHeaderFrameOpen(NewestVersion);
    return loaderEmitter.writeFiles(framed);
}

}  // namespace

const BlockEmitter esEmitter = {prepare, beginBlock, [](const FunctionRecord& record, const VariantProfile& profile) {
                                    loaderEmitter.addEntryPoint(record, profile);
                                }, writeFiles};
