#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/ports/port.h"
#include "engine/ports/renderer.h"

namespace brisolet {

/// Sign-in, cloud variables, leaderboards and achievements. Calls return at once; the events follow
/// in later frames, on the main thread.
class GameServices : public PortInterface {
public:
    Callback OnInitializeComplete;
    CallbackOf<bool> OnSignedInChanged;
    Callback OnSignInFailed;
    CallbackOf<const Image&> OnPlayerImageDownloaded;
    /// The names of the variables that a load has changed. It comes before `OnCloudLoadComplete`.
    CallbackOf<const std::vector<std::string>&> OnNewCloudValues;
    CallbackOf<bool> OnCloudLoadComplete;
    CallbackOf<bool> OnCloudSaveComplete;

    /// Call it once the events are attached. A player who was signed in when the game last ran is
    /// signed in again, and the cloud is loaded.
    virtual void Initialize() = 0;
    virtual void SignIn(bool thenLoadCloud) = 0;
    virtual void SignOut() = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerId() const = 0;

    /// As last loaded or set; empty before either.
    virtual std::string CloudText(std::string_view variable) const = 0;
    /// Reaches the cloud with the next `SaveCloud`, where the most recent value wins.
    virtual void SetCloudText(std::string_view variable, std::string_view text) = 0;
    virtual void LoadCloud() = 0;
    virtual void SaveCloud() = 0;

    virtual void SubmitScore(std::string_view leaderboard, int64_t score) = 0;
    virtual void ReportAchievement(std::string_view achievement, int current, int total) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace brisolet
