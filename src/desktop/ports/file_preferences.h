#pragma once

#include <map>
#include <string>

#include "engine/ports/preferences.h"

namespace brisolet {

/// "preferences.json" in the home folder. Protected values are sealed with a key that lies beside it, which
/// stops a text editor but not a determined player. When the disk fails, values last for the run.
class FilePreferences final : public Preferences {
public:
    FilePreferences();

    std::optional<std::string> Find(EStore store, std::string_view key) const override;
    void Store(EStore store, std::string_view key, std::string_view value) override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const std::string& SealingKey();
    void Save() const;

    Values mPlain;
    Values mSealed;
    std::string mSealingKey;
};

}  // namespace brisolet
