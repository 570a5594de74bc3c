/*
 * Seals short texts with AES-256-GCM, which both hides them and detects changes. A sealed text is
 * the Base64 of nonce, hidden bytes and tag, in that order, and `Unseal` takes it apart by these
 * fixed sizes. The label isn't stored, but the same one must be given to open the text again.
 */
#include "desktop/ports/sealing.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "desktop/ports/c_pointer.h"

namespace brisolet {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // OpenSSL returns 1 only on success; otherwise the buffer must not be used as a key or nonce.
    if (RAND_bytes(Out(bytes), int(count)) != 1) throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

/// Encrypting fills the tag; decrypting checks it.
std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view nonce, std::string_view label,
                                     std::string_view input, std::string& tag) {
    const CPointer<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owner(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string output(input.size(), '\0');
    int written = 0;
    // The steps run in this order and stop at the first failure. The key's size is checked first
    // because OpenSSL reads 32 bytes whatever the string holds. An update without an output buffer
    // feeds in the label, which is authenticated but not encrypted. The tag must be set before the
    // final step when decrypting, and exists only after it when encrypting.
    const bool ok = cipher && key.size() == kKeySize &&
                    EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypt) &&
                    EVP_CipherUpdate(cipher, nullptr, &written, In(label), int(label.size())) &&
                    EVP_CipherUpdate(cipher, Out(output), &written, In(input), int(input.size())) &&
                    (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
                    EVP_CipherFinal_ex(cipher, Out(output) + output.size(), &written) &&
                    (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    // Decrypted bytes are withheld unless the final step has confirmed the tag.
    return ok ? std::optional(std::move(output)) : std::nullopt;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the zero that OpenSSL appends: 33
    // bytes need 45, and the resize below leaves 44.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(Out(text), In(bytes), int(bytes.size()))));
    return text;
}

/// Empty for what is no Base64.
std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // OpenSSL counts padding as decoded bytes: "QUI=" gives 3, less 1 leaves the two of "AB". Its
    // -1 for bad input becomes 0.
    bytes.resize(size_t(std::max(0, EVP_DecodeBlock(Out(bytes), In(text), int(text.size())) - padding)));
    return bytes;
}

}  // namespace

std::string NewSealingKey() {
    return RandomBytes(kKeySize);
}

std::string Seal(std::string_view key, std::string_view label, std::string_view text) {
    // A nonce must not repeat under one key, or GCM loses its protection, so each call draws a new
    // one.
    const std::string nonce = RandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto hidden = RunCipher(true, key, nonce, label, text, tag);
    if (!hidden) throw std::runtime_error("the sealing key is damaged");
    return ToBase64(nonce + *hidden + tag);
}

std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed) {
    const std::string bytes = FromBase64(sealed);
    // Less than 28 bytes can't hold a nonce and a tag, and the subtractions below would wrap
    // around.
    if (bytes.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string tag = bytes.substr(bytes.size() - kTagSize);
    const std::string hidden = bytes.substr(kNonceSize, bytes.size() - kNonceSize - kTagSize);
    return RunCipher(false, key, bytes.substr(0, kNonceSize), label, hidden, tag);
}

}  // namespace brisolet
