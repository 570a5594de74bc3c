/*
 * Keeps preferences in two maps, loaded once at construction and written back whole on each
 * `Store`. Protected values stay sealed in memory as well as on disk and are opened one at a time
 * by `Find`. The `Files` port must be provided before this is constructed.
 */
#include "desktop/ports/file_preferences.h"

#include <nlohmann/json.hpp>

#include "desktop/ports/sealing.h"
#include "engine/core/log.h"
#include "engine/ports/files.h"

namespace brisolet {
namespace {

constexpr std::string_view kValuesFile = "preferences.json";
constexpr std::string_view kKeyFile = "preferences.key";

std::optional<std::string> ReadFromHome(std::string_view name) {
    return Port<Files>::Get().Read(PathIn(EFolder::Home, name));
}

void WriteToHome(std::string_view name, std::string_view bytes) {
    const std::string path = PathIn(EFolder::Home, name);
    if (const std::error_code error = ReplaceFile(path, bytes)) {
        Log::Error("Couldn't write {}: {}", path, error.message());
    }
}

}  // namespace

// A missing key file gives an empty key, which `SealingKey` replaces when something is first
// sealed.
FilePreferences::FilePreferences() : mSealingKey(ReadFromHome(kKeyFile).value_or("")) {
    const auto text = ReadFromHome(kValuesFile);
    if (!text) return;
    try {
        const auto stored = nlohmann::json::parse(*text);
        // A missing section gives an empty map. One of the wrong type throws, and whatever was
        // assigned before it stays loaded.
        mPlain = stored.value("plain", Values());
        mSealed = stored.value("protected", Values());
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} is damaged; the preferences start afresh: {}", kValuesFile, error.what());
    }
}

std::optional<std::string> FilePreferences::Find(EStore store, std::string_view key) const {
    const Values& values = store == EStore::Plain ? mPlain : mSealed;
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    // The name serves as the label, so a sealed value copied under another name doesn't open. One
    // that fails to open reads as absent.
    return store == EStore::Plain ? found->second : Unseal(mSealingKey, key, found->second);
}

void FilePreferences::Store(EStore store, std::string_view key, std::string_view value) {
    if (store == EStore::Plain) {
        mPlain[std::string(key)] = value;
    } else {
        mSealed[std::string(key)] = Seal(SealingKey(), key, value);
    }
    Save();
}

const std::string& FilePreferences::SealingKey() {
    // The new key is used only if the present one has the wrong length, as when its file was
    // missing or cut short. Values sealed with another key no longer open after that.
    if (std::string fresh = NewSealingKey(); mSealingKey.size() != fresh.size()) {
        mSealingKey = std::move(fresh);
        WriteToHome(kKeyFile, mSealingKey);
    }
    return mSealingKey;
}

void FilePreferences::Save() const {
    const nlohmann::json stored = {{"plain", mPlain}, {"protected", mSealed}};
    // Text that isn't valid UTF-8 gets replacement characters instead of making `dump` throw.
    WriteToHome(kValuesFile, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace brisolet
