/*
 * Keeps downloaded bundles as files whose names are made from the address and the content hash.
 * PathOf gives the same path to reading, storing and checking, so a version is found again without
 * an index. Read compares the bytes with the wanted hash before it returns them, and Store removes
 * older versions once the new one is written.
 */
#include "engine/web/download_cache.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/ports/files.h"

namespace brisolet {
namespace {

std::string Folder() {
    return PathIn(EFolder::Home, "cache");
}

// Hashes may come in either case; lowering them makes "AB12" and "ab12" lead to the same file. The
// lambda takes an unsigned char because tolower is undefined for negative values.
std::string Lowered(std::string_view hash) {
    std::string lowered(hash);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// Names and hashes come from a server, so only digests of them reach a path.
std::string PrefixOf(std::string_view address) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is used.
    // The dash ends the prefix by which Store finds other versions.
    return Bundle::HashOf(address.substr(address.rfind('/') + 1)) + "-";
}

std::string PathOf(std::string_view address, std::string_view hash) {
    return Folder() + "/" + PrefixOf(address) + Bundle::HashOf(Lowered(hash));
}

}  // namespace

// Looks only for the file, not at its content, so Read may still drop a copy that this reports.
bool DownloadCache::Holds(std::string_view address, std::string_view hash) {
    return Port<Files>::Get().Exists(PathOf(address, hash));
}

bool DownloadCache::Clear() {
    auto& files = Port<Files>::Get();
    bool cleared = true;
    for (const std::string& name : files.List(Folder())) {
        if (files.Remove(Folder() + "/" + name)) cleared = false;
    }
    return cleared;
}

std::optional<std::string> DownloadCache::Read(std::string_view address, std::string_view hash) {
    auto& files = Port<Files>::Get();
    const std::string path = PathOf(address, hash);
    auto bytes = files.Read(path);
    // Returns both a missing file, as nothing, and a sound copy; only a mismatch goes on to be
    // removed.
    if (!bytes || IsVersion(*bytes, hash)) return bytes;
    Log::Warning("The cached copy of {} is damaged and is dropped", address);
    files.Remove(path);
    return std::nullopt;
}

void DownloadCache::Store(std::string_view address, std::string_view bytes) {
    const std::string path = PathOf(address, Bundle::HashOf(bytes));
    // The new version is written before any old one is removed, so a failed write costs nothing.
    if (const std::error_code error = ReplaceFile(path, bytes)) {
        Log::Error("Couldn't cache {}: {}", address, error.message());
        return;
    }
    auto& files = Port<Files>::Get();
    const std::string prefix = PrefixOf(address);
    for (const std::string& name : files.List(Folder())) {
        // The file just written has the same prefix and must be left out.
        if (name.starts_with(prefix) && !path.ends_with(name)) files.Remove(Folder() + "/" + name);
    }
}

bool DownloadCache::IsVersion(std::string_view bytes, std::string_view hash) {
    return Bundle::HashOf(bytes) == Lowered(hash);
}

}  // namespace brisolet
