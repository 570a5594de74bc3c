#pragma once

#include <vector>

#include "data/player_data_manager.h"
#include "shell/loading/base_level.h"
#include "ui/fwd.h"

namespace brisolet {

class FoodInfo;
struct RegionBase;

/// A restaurant's upgrade scene: its machines and dishes at their present levels, each under a price tag.
class UpgradeLevel final : public BaseLevel {
public:
    static inline Handle<UpgradeLevel> Instance;

    const RegionBase* mRegionBase = nullptr;
    /// The upgrades advised at this level count are marked.
    int mRecomLevel = PlayerDataManager::kNoAdvisedLevel;
    /// The one machine that is offered for a video on this visit.
    int mFreeVideoFoodId = 0;

    void OnAwake() override;
    void OnLoadingFinished() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Shows every machine at its level, and makes the markers anew.
    void InitFood();
    /// The same, with an effect and a sound for a machine that has just gained a level.
    void ShowUpgrade(int foodId);

    /// Puts a copy of the machine, as it looks at that level, into a widget's box.
    void ShowPicture(int foodId, int level, ui::Widget& frame) const;

private:
    void Init();
    void PressAt(const struct Touch& touch);

    std::vector<Handle<FoodInfo>> mFoodInfoList;
    Handle<FoodInfo> mPressedFoodInfo;
    int mUpdateFoodId = 0;
};

}  // namespace brisolet
