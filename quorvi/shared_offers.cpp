/*
 * Extends the offers computed from an EGL header so that a block also offers functions declared
 * under another block. It first indexes the entries of all blocks by name, then checks each block
 * against a fixed table of block and command pairs. A pair whose block or command the header lacks
 * has no effect.
 */
#include "shared_offers.h"

#include <string_view>
#include <unordered_map>

namespace {

struct SharedCommand {
    std::string_view block;
    std::string_view command;
};

// From egl.xml: the extensions that require functions another extension,
// earlier in eglext.h, declares. (glx.xml has none: each GLX function stands
// in every block that requires it.)
constexpr SharedCommand kEglSharedCommands[] = {
    {"EGL_KHR_image_base", "eglCreateImageKHR"},
    {"EGL_KHR_image_base", "eglDestroyImageKHR"},
    {"EGL_KHR_reusable_sync", "eglCreateSyncKHR"},
    {"EGL_KHR_reusable_sync", "eglDestroySyncKHR"},
    {"EGL_KHR_reusable_sync", "eglClientWaitSyncKHR"},
    {"EGL_KHR_reusable_sync", "eglGetSyncAttribKHR"},
    {"EGL_KHR_lock_surface3", "eglLockSurfaceKHR"},
    {"EGL_KHR_lock_surface3", "eglUnlockSurfaceKHR"},
    {"EGL_EXT_device_enumeration", "eglQueryDevicesEXT"},
    {"EGL_EXT_device_query", "eglQueryDeviceAttribEXT"},
    {"EGL_EXT_device_query", "eglQueryDeviceStringEXT"},
    {"EGL_EXT_device_query", "eglQueryDisplayAttribEXT"},
};

}  // namespace

HeaderOffers sharedOffersOf(const ConvertedHeader& header)
{
    // The dialect is compared by address; any other header gets empty offers, not its unextended
    // ones.
    if (header.dialect != &kEglDialect)
        return HeaderOffers();
    HeaderOffers offers = offersOf(header, RegistryUse());
    // The pointers lead into offers.blocks, so its entries must stay in place. For a repeated
    // name, emplace keeps the first entry.
    std::unordered_map<std::string_view, const ClassicEntry*> typed;
    for (const ClassicBlock& block : offers.blocks)
        for (const ClassicEntry& entry : block.entries)
            typed.emplace(entry.name, &entry);
    // Blocks and offers run in parallel: index b means the same block in both.
    for (std::size_t b = 0; b < offers.blocks.size(); ++b) {
        BlockOffer& offer = offers.offers[b];
        for (const SharedCommand& shared : kEglSharedCommands) {
            auto at = typed.find(shared.command);
            if (shared.block != offers.blocks[b].name || at == typed.end())
                continue;
            bool listed = false;
            for (const ClassicEntry* entry : offer.entries)
                listed = listed || entry->name == shared.command;
            if (!listed)
                offer.entries.push_back(at->second);
        }
    }
    return offers;
}
