/*
 * Stands in for the disk, the preferences and the system clock with plain maps and fields. What is
 * written can be read back at once, and tests can lay out or inspect files through the public map
 * and move time by assigning to the clock. Nothing outlives the objects.
 */
#pragma once

#include <map>

#include "engine/ports/clock.h"
#include "engine/ports/files.h"
#include "engine/ports/preferences.h"

namespace brisolet {

class MemoryFiles : public Files {
public:
    std::map<std::string, std::string> Contents;

    std::string PathOf(EFolder folder) const override {
        // Indexed by the enum's number, so the order must follow EFolder.
        constexpr const char* kPaths[] = {"/home", "/packaged", "/resources"};
        return kPaths[static_cast<int>(folder)];
    }
    bool Exists(const std::string& path) const override { return Contents.contains(path); }
    std::optional<std::string> Read(const std::string& path) const override {
        const auto found = Contents.find(path);
        return found != Contents.end() ? std::optional(found->second) : std::nullopt;
    }
    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : Contents) {
            // Takes direct children only. For "/home", the last slash of "/home/a" is at 5, the
            // folder's length, so "a" is listed; in "/home/x/a" it is at 7, so that is left out.
            if (path.starts_with(folder + "/") && path.rfind('/') == folder.size()) {
                names.push_back(path.substr(folder.size() + 1));
            }
        }
        return names;
    }
    std::error_code Write(const std::string& path, std::string_view bytes) override {
        Contents[path] = bytes;
        return {};
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        // Taking the entry out first makes renaming a file to itself harmless. A missing source
        // leaves the target as it was, and an existing target is replaced.
        auto file = Contents.extract(from);
        if (!file) return std::make_error_code(std::errc::no_such_file_or_directory);
        Contents[to] = std::move(file.mapped());
        return {};
    }
    std::error_code Remove(const std::string& path) override {
        // Removing a path that isn't there counts as success.
        Contents.erase(path);
        return {};
    }
};

class MemoryPreferences final : public Preferences {
public:
    std::optional<std::string> Find(EStore store, std::string_view key) const override {
        // The store is part of the key, so the same name in two stores holds two values.
        const auto found = mValues.find({store, std::string(key)});
        return found != mValues.end() ? std::optional(found->second) : std::nullopt;
    }
    void Store(EStore store, std::string_view key, std::string_view value) override {
        mValues[{store, std::string(key)}] = value;
    }

private:
    std::map<std::pair<EStore, std::string>, std::string> mValues;
};

class ManualClock final : public Clock {
public:
    Ticks Utc = DateTime(2027, 3, 10, 12).ToTicks();
    Ticks Offset = 0;

    Ticks UtcNow() const override { return Utc; }
    // The same for any moment asked about, so no clock change occurs unless a test sets Offset.
    Ticks UtcOffsetAt(Ticks) const override { return Offset; }
};

}  // namespace brisolet
