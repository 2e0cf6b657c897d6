#include "es_emitter.h"

#include "es_header_frame.h"
#include "loader_emitter.h"
#include "program_state.h"
#include "variant_profile.h"

namespace {

void prepare(std::uintmax_t inputSize)
{
    loaderEmitter.prepare(inputSize);
}

void beginBlock(std::string_view name)
{
    const int version = esVersionOfBlock(name);
    if (version > NewestEsVersion)
        NewestEsVersion = version;
    loaderEmitter.beginBlock(name);
}

bool writeFiles(const VariantProfile& profile)
{
    VariantProfile framed = profile;
    framed.headerFrameOpen = esHeaderFrameOpen(NewestEsVersion);
    return loaderEmitter.writeFiles(framed);
}

// Each a function of its own: loaderEmitter's members belong to another
// file's object, not yet known when this one is initialised.
void addEntryPoint(const FunctionRecord& record, const VariantProfile& profile)
{
    loaderEmitter.addEntryPoint(record, profile);
}

}  // namespace

const BlockEmitter esEmitter = {prepare, beginBlock, addEntryPoint, writeFiles};
