#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES-256-GCM. A sealed text is Base64 of the nonce, the cipher text and the tag.

namespace brisolet {

std::string NewSealingKey();
/// The label is not hidden, but the text opens only under the same one.
std::string Seal(std::string_view key, std::string_view label, std::string_view text);
/// Nothing when the key or the label is another, or the sealed text was changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed);

}  // namespace brisolet
