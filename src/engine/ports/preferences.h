#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/ports/port.h"

namespace brisolet {

/// Small values that outlive the run. A value is stored by the time its setter returns.
class Preferences : public PortInterface {
public:
    enum class EStore {
        Plain,
        Protected,  ///< kept so that it can't be read or changed with a text editor
    };

    virtual std::optional<std::string> Find(EStore store, std::string_view key) const = 0;
    virtual void Store(EStore store, std::string_view key, std::string_view value) = 0;

    std::string GetText(std::string_view key) const { return Find(EStore::Plain, key).value_or(""); }
    int GetInt(std::string_view key, int absent = 0) const { return ParseNumber(GetText(key)).value_or(absent); }
    float GetFloat(std::string_view key, float absent = 0) const {
        return ParseNumber<float>(GetText(key)).value_or(absent);
    }
    void SetText(std::string_view key, std::string_view value) { Store(EStore::Plain, key, value); }
    void SetInt(std::string_view key, int value) { SetText(key, std::to_string(value)); }
    void SetFloat(std::string_view key, float value) { SetText(key, std::to_string(value)); }
};

}  // namespace brisolet
