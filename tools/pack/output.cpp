/*
 * Gathers the packed files in memory and then writes them out in one go. Append sorts bytes into
 * built-in files and bundles; Write zips each bundle, lists the archives with their sizes and
 * hashes, and mirrors both sets to disk. Archives come out the same each time because FileSet is
 * sorted by name and each entry gets the same fixed date.
 */
#include "pack/output.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/assets/packed.h"

namespace brisolet::pack {
namespace {

// The day is in the low five bits and the month in the four above; the year counts from 1980, so
// it is 0.
constexpr zip_uint16_t kDayOne = 1 << 5 | 1;  // 1 January 1980, where an archive's dates begin
constexpr size_t kKilobyte = 1024;

bool AddToZip(zip_t* zip, const std::string& name, const std::string& bytes) {
    // The 0 leaves the bytes with the caller: libzip reads them only in zip_close, so they must
    // live until then.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A successful zip_file_add takes the source over; only after a failure is it still ours
        // to free.
        zip_source_free(source);
        return false;
    }
    // These formats are compressed already, so deflating them would gain next to nothing.
    const bool isDense = name.ends_with(".png") || name.ends_with(kSoundEnding);
    return zip_set_file_compression(zip, index, isDense ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1) == 0 &&
           zip_file_set_dostime(zip, index, 0, kDayOne, 0) == 0;
}

void Mirror(const FileSet& files, const fs::path& folder) {
    for (const fs::path& path : FilesUnder(folder)) {
        if (files.contains(path.lexically_relative(folder))) continue;
        // Removes the file, then climbs and removes each parent that this left empty, stopping at
        // the folder itself. This comes before the writing, so that a new file can take the place
        // of an old folder.
        for (fs::path gone = path; gone == path || (gone != folder && fs::is_empty(gone)); gone = gone.parent_path()) {
            fs::remove(gone);
        }
    }
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        if (!FileHolds(folder / name, bytes)) WriteBytes(folder / name, bytes);
    }
}

}  // namespace

std::string ZipOf(const FileSet& files) {
    // The library writes nothing for no files; an empty archive is its end record alone.
    if (files.empty()) return "PK\5\6" + std::string(18, '\0');

    const Scratch scratch;
    const std::string path = scratch / "bundle";
    // On a failure, zip_discard frees the archive without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_CREATE, nullptr), &zip_discard);
    const auto add = [&](const auto& file) { return AddToZip(zip.get(), file.first, file.second); };
    if (!zip || !std::ranges::all_of(files, add) || zip_close(zip.get()) != 0) {
        throw std::runtime_error("cannot write the archive " + path);
    }
    // A zip_close that succeeds has freed the handle already, so the deleter must not run.
    std::ignore = zip.release();
    return ReadBytes(path).value();
}

void Output::Append(const Homes& homes, const std::string& name, std::string bytes) {
    for (const std::string& home : homes) {
        std::string& file = (home == kBuiltIn ? mBuiltIn : mBundles[home])[name];
        // The bytes may be moved only if no other home still needs them.
        if (file.empty() && homes.size() == 1) {
            file = std::move(bytes);  // NOLINT(bugprone-use-after-move): with one home the loop ends here
        } else {
            file += bytes;
        }
    }
}

void Output::Write(const fs::path& folder, const BundlePlan& plan) {
    // Bundles that are planned but got no files still receive an empty archive and an entry in the
    // list.
    for (const std::string& name : plan.Bundles()) mBundles.try_emplace(name);
    FileSet packaged;
    // All keys exist before the parallel part, so the map doesn't change shape there. Each call
    // fills only its own archive and its own place in `entries`, which also keeps the list in
    // order of names.
    for (const auto& [name, files] : mBundles) packaged.try_emplace(name);

    std::vector<std::string> entries(packaged.size());
    InParallel(packaged.size(), [&](size_t i) {
        auto& [name, archive] = *std::next(packaged.begin(), ptrdiff_t(i));
        archive = ZipOf(mBundles.at(name));
        // The size is rounded up: 1025 bytes count as 2 KB.
        entries[i] = fmt::format("\n  {{\"AssetName\": \"{}\", \"SizeKB\": {}, \"Hash\": \"{}\"}}", name,
                                 (archive.size() + kKilobyte - 1) / kKilobyte, Bundle::HashOf(archive));
    });
    const std::string list = fmt::format("{{\"List\": [{}\n]}}", fmt::join(entries, ","));
    packaged["abc.txt"] = list + '\n';
    packaged["sc.txt"] = fmt::format("{{\"VERSION_RES\": {}, \"AssetBundleInfoList\": {}}}\n", plan.Version(), list);

    Mirror(mBuiltIn, folder / "resources");
    Mirror(packaged, folder / "packaged");
}

}  // namespace brisolet::pack
