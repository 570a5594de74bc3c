#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

class WorldChapterInfo;
struct ChapterBase;

/// Lies over the world map: the scroll view that moves it, and a button for each chapter.
class WorldWnd final : public BaseWindow {
public:
    /// The scene's markers of the scroll range, and of the place for "coming soon".
    void InitPos(const Object& start, const Object& end, const Object& soonLabel);
    void InitChapterPointPos(WorldChapterInfo& marker);
    /// To the latest open chapter.
    void MoveScrollView();
    /// The scene point under the middle of the scroll range.
    Vec3 GetScrollViewCenterObjPos() const;
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnLateFrame() override;
    void Init();
    static void Update3StarLevel(const ChapterBase& chapter, Object& trophy);
    void OnClickButtonLevel(Object& button);
    void BeginDownload(const ChapterBase& chapter, const Object& button);

    Handle<ui::ScrollView> mHScrollView;
    Handle<Object> mScrollViewCenterObj;
    Handle<Object> mItemControl;
    Handle<Object> mEffect;
    Handle<Object> mLabelSoon;
    Handle<WorldChapterInfo> mLastWorldChapterInfo;
};

}  // namespace brisolet
