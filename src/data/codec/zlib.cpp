/*
 * Compresses in a single call into a buffer of the largest possible size, but inflates piece by
 * piece, because a stream doesn't tell its inflated size beforehand.
 */
#include "data/codec/zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace brisolet {

std::string Zlib::Compress(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    // `size` goes in as the room available and comes back as the length used, hence the cut below.
    const int result = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION);
    // With room for the worst case, only memory can run out.
    if (result != Z_OK) throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

std::optional<std::string> Zlib::DeCompress(std::string_view stream) {
    z_stream inflater{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                      .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit(&inflater) != Z_OK) return std::nullopt;
    // From here on, every return frees the inflater's state.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&inflater, inflateEnd);

    std::string bytes;
    std::array<char, 4096> buffer;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        inflater.next_out = reinterpret_cast<Bytef*>(buffer.data());
        inflater.avail_out = buffer.size();
        result = inflate(&inflater, Z_NO_FLUSH);
        // A stream cut short ends here too: with no input left, `inflate` reports `Z_BUF_ERROR`.
        // The size is checked before the piece is appended.
        if ((result != Z_OK && result != Z_STREAM_END) || inflater.total_out > kMaxInflatedSize) return std::nullopt;
        // 5,000 bytes arrive as 4,096 and then 904, with 3,192 of the buffer unused.
        bytes.append(buffer.data(), buffer.size() - inflater.avail_out);
    }
    return bytes;
}

}  // namespace brisolet
