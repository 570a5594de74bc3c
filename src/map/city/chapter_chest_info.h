#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/object.h"
#include "shell/widgets/ui_center.h"

namespace brisolet {

struct ChapterChestBase;

/// Marks the child of a chest that is its view in one state.
class ChapterChestStateInfo final : public Component {
public:
    static void Describe(Schema& schema);

    EChapterChestType State = EChapterChestType::NONE;
};

/// One goal on a map that keys open: a restaurant, a treasure box, the lollipop machine, a challenge or the way on.
class ChapterChestInfo final : public Component {
public:
    static void Describe(Schema& schema);

    int ChapterChestId = 0;
    /// Opens by itself as soon as there are keys enough.
    bool AutoOpen = false;
    /// The HUD's button over the chest, once it has one.
    Handle<UICenter> mUiCenter;
    EChapterChestType mType = EChapterChestType::NONE;
    /// Lags behind `mType` while the chest opens.
    EChapterChestType mViewType = EChapterChestType::NONE;

    /// Null when the table has no such chest.
    const ChapterChestBase* Row() const;
    /// Open, and done opening.
    bool IsShownOpen() const { return mType >= EChapterChestType::OPEN && mViewType >= EChapterChestType::OPEN; }

    void InitViewType(EChapterChestType type);
    void SetType(EChapterChestType type, bool changeView);

    /// The poster of a restaurant, which stands in its locked view; null without one.
    Object* GetNotOpenRestaurantTipObj() const;
    /// Where the shown view wants the upgrade sign; null without such a place.
    Object* GetUpgradeSignMarker() const;

private:
    void OnCreate() override;

    std::vector<Handle<ChapterChestStateInfo>> mChapterChestStateList;
};

}  // namespace brisolet
