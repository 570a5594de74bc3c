/*
 * Builds a zip archive in memory with libzip and returns its bytes, or opens them as a bundle, so
 * tests need no archive on disk.
 */
#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "engine/assets/bundle.h"

namespace brisolet {

/// The bytes of a bundle with these files, by name.
inline std::string MakeArchive(const std::map<std::string, std::string>& files, int method = ZIP_CM_STORE) {
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // zip_close gives up the archive's hold on the buffer. This second reference keeps it alive
    // for reading back, until the zip_source_free below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The final 0 of the source leaves the bytes owned by `files`. They aren't copied, so they
        // must stay in place until zip_close reads them.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, method, 1);
    }
    zip_close(archive);

    zip_stat_t written;
    zip_source_stat(buffer, &written);
    std::string bytes(written.size, '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

inline std::shared_ptr<Bundle> MakeBundle(const std::map<std::string, std::string>& files) {
    return Bundle::Open(MakeArchive(files));
}

}  // namespace brisolet
