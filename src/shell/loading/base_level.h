#pragma once

#include "engine/scene/object.h"

namespace brisolet {

/// The driver of a scene: the one object that owns its logic. The scene loader makes it and calls
/// `OnLoadingFinished`; in the next frame come `OnStart`, `OnUpdate` and then `OnLoadingDelayFinished`.
class BaseLevel : public Component {
public:
    static inline Handle<BaseLevel> Instance;

    /// The level clock, in milliseconds. It stands still until `OnFight`.
    float LevelTime() const { return mLevelTime * 1000; }
    bool UpdateLevelTime() const { return mUpdateLevelTime; }
    bool IsPauseUpdateLevelTime() const { return !mUpdateLevelTime; }
    bool Complete() const { return mComplete; }
    void PauseUpdateLevelTime() { mUpdateLevelTime = false; }
    void ResumeUpdateLevelTime() { mUpdateLevelTime = true; }
    /// Winds the clock back, but not past 0.
    void DescLevelTime(int seconds);

    virtual void OnLoadingFinished() { mLevelTime = 0; }
    virtual void OnLoadingDelayFinished() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnFight() { ResumeUpdateLevelTime(); }
    virtual void OnComplete() { mComplete = true; }
    virtual void OnCountdown() {}
    virtual void OnRankSort() {}
    virtual void OnWin() { PauseUpdateLevelTime(); }
    virtual void OnLose() { PauseUpdateLevelTime(); }

    // Both only check that the player's role has its row.
    Routine SpawnLocalPlayer();
    void SpawnOffineLocalPlayer();

private:
    void OnCreate() final;
    void OnFirstFrame() final { OnStart(); }
    void OnFrame() final;
    void OnDestroy() final { OnExit(); }

    float mLevelTime = 0;
    bool mUpdateLevelTime = false;
    bool mComplete = false;
};

/// A component without behaviour, which no scene uses.
class Projectile final : public Component {};

}  // namespace brisolet
