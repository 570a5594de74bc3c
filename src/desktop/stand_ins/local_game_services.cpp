/*
 * Keeps cloud variables in memory and mirrors each to a file of its own. Setting a text changes
 * only the memory and marks the variable as unsaved; saving writes the marked ones, and loading
 * takes in files that differ, except for marked ones. Results reach the game through callbacks
 * that Later delays. Those closures hold a bare pointer to this object, so it has to outlive them.
 */
#include "desktop/stand_ins/local_game_services.h"

#include "desktop/stand_ins/later.h"
#include "engine/ports/device.h"
#include "engine/ports/files.h"
#include "engine/ports/preferences.h"

namespace brisolet {
namespace {

constexpr std::string_view kSignedInPreference = "GameServicesSignedIn";

std::string CloudFolder() {
    return PathIn(EFolder::Home, "cloud");
}

}  // namespace

void LocalGameServices::Initialize() {
    Later([this] {
        OnInitializeComplete();
        // A player who was still signed in at the last run is signed in again, which takes another
        // wait and then loads the cloud.
        if (Port<Preferences>::Get().GetInt(kSignedInPreference)) SignIn(true);
    });
}

void LocalGameServices::SignIn(bool thenLoadCloud) {
    Later([this, thenLoadCloud] {
        // The network is checked when the wait is over, not when the game asks.
        if (!Port<Device>::Get().IsOnline()) return OnSignInFailed();
        SetSignedIn(true);
        if (thenLoadCloud) LoadCloud();
    });
}

void LocalGameServices::SignOut() {
    Later([this] {
        // Both are cleared before the callback, so that it finds no values of the player who left.
        // Unsaved texts are lost.
        mVariables.clear();
        mUnsaved.clear();
        SetSignedIn(false);
    });
}

bool LocalGameServices::IsConnected() const {
    return mSignedIn && Port<Device>::Get().IsOnline();
}

void LocalGameServices::SetSignedIn(bool signedIn) {
    // An unchanged state stops here, so signing in twice neither writes the preference nor raises
    // the callback again.
    if (std::exchange(mSignedIn, signedIn) == signedIn) return;
    Port<Preferences>::Get().SetInt(kSignedInPreference, signedIn);
    OnSignedInChanged(signedIn);
}

std::string LocalGameServices::CloudText(std::string_view variable) const {
    const auto found = mVariables.find(variable);
    return found != mVariables.end() ? found->second : "";
}

void LocalGameServices::SetCloudText(std::string_view variable, std::string_view text) {
    mVariables[std::string(variable)] = text;
    mUnsaved.emplace(variable);
}

void LocalGameServices::LoadCloud() {
    Later([this] {
        if (!IsConnected()) return OnCloudLoadComplete(false);
        if (const auto changed = ReadChangedVariables(); !changed.empty()) OnNewCloudValues(changed);
        OnCloudLoadComplete(true);
    });
}

void LocalGameServices::SaveCloud() {
    // The files are written at once and only the answer waits, so a text set in between belongs to
    // the next save.
    const bool saved = IsConnected() && WriteUnsavedVariables();
    Later([this, saved] { OnCloudSaveComplete(saved); });
}

std::vector<std::string> LocalGameServices::ReadChangedVariables() {
    const auto& files = Port<Files>::Get();
    std::vector<std::string> changed;
    for (const std::string& name : files.List(CloudFolder())) {
        auto text = files.Read(CloudFolder() + "/" + name);
        // A value that is still to be saved is the more recent one.
        if (!text || mUnsaved.contains(name) || *text == CloudText(name)) continue;
        mVariables[name] = std::move(*text);
        changed.push_back(name);
    }
    return changed;
}

bool LocalGameServices::WriteUnsavedVariables() {
    // A written variable leaves the set, while a failed one stays and is tried again at the next
    // save. With nothing to write the result is true.
    std::erase_if(mUnsaved, [this](const std::string& name) {
        const std::error_code error = ReplaceFile(CloudFolder() + "/" + name, mVariables[name]);
        if (error) Log::Error("Couldn't write the cloud variable {}: {}", name, error.message());
        return !error;
    });
    return mUnsaved.empty();
}

void LocalGameServices::SubmitScore(std::string_view leaderboard, int64_t score) {
    Log::Info("[game services] score {} {}", leaderboard, score);
}

void LocalGameServices::ReportAchievement(std::string_view achievement, int current, int total) {
    Log::Info("[game services] achievement {} {}/{}", achievement, current, total);
}

void LocalGameServices::ShowLeaderboards() {
    Log::Info("[game services] show leaderboards");
}

void LocalGameServices::ShowAchievements() {
    Log::Info("[game services] show achievements");
}

}  // namespace brisolet
