/*
 * Unpacks a zip archive from memory into a map from file names to bytes, and computes a short hash
 * of an archive. Open accepts an archive only when each entry unpacks in full; one bad entry
 * rejects the whole. The zip handle is closed before Open returns, and File then answers from the
 * map alone, with a pointer that Unload makes invalid.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <optional>

namespace brisolet {
namespace {

// 256 MiB for all the entries together.
constexpr zip_uint64_t kLargestUnpackedSize = 256 << 20;
constexpr size_t kHashBytes = 16;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    // Opening takes over the source only when it succeeds, so after a failure it must be freed
    // here.
    if (!archive) zip_source_free(source);
    return archive;
}

std::optional<std::string> Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is only compared on reading past the end.
    char beyond = 0;
    // A result of 1 means more data than the entry declared, and -1 a failed check.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string_view archive) {
    // The library would take no bytes at all for an archive without files.
    if (archive.empty()) return nullptr;
    const Archive zip = OpenArchive(archive);
    if (!zip) return nullptr;

    auto bundle = std::make_shared<Bundle>();
    zip_uint64_t room = kLargestUnpackedSize;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t entry;
        // The size is checked before memory is set aside for it. With two entries of 200 MiB, the
        // first leaves 56 and the second is refused.
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0 || entry.size > room) return nullptr;
        room -= entry.size;
        auto bytes = Unpack(zip.get(), entry);
        if (!bytes) return nullptr;
        bundle->mFiles[entry.name] = std::move(*bytes);
    }
    return bundle;
}

std::string Bundle::HashOf(std::string_view archive) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(archive.data()), archive.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kHashBytes, ""));
}

const std::string* Bundle::File(std::string_view name) const {
    const auto found = mFiles.find(name);
    return found != mFiles.end() ? &found->second : nullptr;
}

}  // namespace brisolet
