#pragma once

#include <map>

#include "shell/loading/base_level.h"

namespace brisolet {

class UICenter;

/// A chapter's place on the world map. It has a box collider, and a child "LabelAnchor" where its name goes.
class WorldChapterInfo final : public Component {
public:
    static void Describe(Schema& schema);

    int ChapterId = 0;
    /// On its button in `WorldWnd`.
    Handle<UICenter> mUiCenter;
};

/// The world map: four layers that follow `WorldWnd`'s scroll view at different speeds.
class WorldLevel final : public BaseLevel {
public:
    static inline Handle<WorldLevel> Instance;

    void OnAwake() override;
    void OnLoadingFinished() override;

    /// Puts the middle of the scrollable stretch there.
    void SetSceneParentPos(Vec3 position);
    WorldChapterInfo* GetWorldChapterInfo(int chapterId) const;

private:
    void Init();

    Handle<Object> mSceneParent;
    Handle<Object> mSceneParent1;
    Handle<Object> mSceneParent2;
    Handle<Object> mSceneParent4;
    Handle<Object> mScrollUIStart;
    Handle<Object> mScrollUIEnd;
    Handle<Object> mSoonLabelPos;
    Vec3 mSceneParentCenterOffset{0};
    std::map<int, Handle<WorldChapterInfo>> mWorldChapteInfoList;
};

}  // namespace brisolet
