#pragma once

#include <map>
#include <set>

#include "engine/ports/game_services.h"

namespace brisolet {

/// Game services without a service: each cloud variable is a file in "cloud" under the home folder, and scores
/// and achievements go to the log. Signing in, loading and saving fail while the device is offline.
class LocalGameServices final : public GameServices {
public:
    void Initialize() override;
    void SignIn(bool thenLoadCloud) override;
    void SignOut() override;
    std::string PlayerName() const override { return mSignedIn ? "Local player" : ""; }
    std::string PlayerId() const override { return mSignedIn ? "local" : ""; }

    std::string CloudText(std::string_view variable) const override;
    void SetCloudText(std::string_view variable, std::string_view text) override;
    void LoadCloud() override;
    void SaveCloud() override;

    void SubmitScore(std::string_view leaderboard, int64_t score) override;
    void ReportAchievement(std::string_view achievement, int current, int total) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;

private:
    bool IsConnected() const;
    void SetSignedIn(bool signedIn);
    std::vector<std::string> ReadChangedVariables();
    bool WriteUnsavedVariables();

    bool mSignedIn = false;
    std::map<std::string, std::string, std::less<>> mVariables;
    std::set<std::string> mUnsaved;
};

}  // namespace brisolet
