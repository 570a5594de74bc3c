/*
 * Sets up the world map scene and moves its layers as the window scrolls. Once loading is finished
 * it opens WorldWnd, gathers the chapter markers and has the window build a button for each. From
 * then on the window calls SetSceneParentPos with its scroll position, and the layers shift from
 * there.
 */
#include "map/world/world_level.h"

#include "engine/scene/scene.h"
#include "map/world/world_wnd.h"
#include "shell/main_script.h"

namespace brisolet {

REGISTER_COMPONENT(WorldChapterInfo);

void WorldChapterInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("ChapterId", &WorldChapterInfo::ChapterId);
}

void WorldLevel::OnAwake() {
    Instance = this;
    BaseLevel::OnAwake();
}

void WorldLevel::OnLoadingFinished() {
    // Comes before Init, which fetches the window's instance and uses it at once.
    Window<WorldWnd>::Open();
    Init();
    BaseLevel::OnLoadingFinished();
}

void WorldLevel::Init() {
    const Handle<Object> world = Scene::Find("World_All");
    mSceneParent1 = world->Find("Layer_01");
    mSceneParent2 = world->Find("Layer_02");
    mSceneParent = world->Find("Layer_03");
    mSceneParent4 = world->Find("Layer_04");
    mScrollUIStart = world->Find("ScrollUI/ScrollUIStart");
    mScrollUIEnd = world->Find("ScrollUI/ScrollUIEnd");
    mSoonLabelPos = mSceneParent->Find("Soon/SoonLabelPos");
    for (auto* marker : mSceneParent->GetAllInChildren<WorldChapterInfo>()) {
        // The first marker of a chapter stays; a later one is logged and gets no button.
        if (!mWorldChapteInfoList.emplace(marker->ChapterId, marker).second) {
            Log::Error("WorldLevel: a second marker of chapter {}", marker->ChapterId);
        }
    }

    // With the ends at x -2 and 10 the middle is 4, so a scroll position of 4 puts the layers at x
    // 0.
    mSceneParentCenterOffset = (mScrollUIStart->Position() + mScrollUIEnd->Position()) / 2.0f;
    const auto window = Window<WorldWnd>::Instance();
    window->InitPos(*mScrollUIStart, *mScrollUIEnd, *mSoonLabelPos);
    // The map runs in ascending chapter id, and the window remembers the last open chapter it is
    // given. MoveScrollView has to follow the loop, as it centres on that chapter.
    for (const auto& [id, marker] : mWorldChapteInfoList) window->InitChapterPointPos(*marker);
    window->MoveScrollView();
    MainScript::PlayBackgroundMusic("World");
    MainScript::SendHighScroe3StarLevel();
}

void WorldLevel::SetSceneParentPos(Vec3 position) {
    // Until Init has found the layers there is nothing to move.
    if (!mSceneParent) return;
    const Vec3 shift = position - mSceneParentCenterOffset;
    // A shift of 10 moves the layers by 6, 8, 10 and 12, which gives the map its depth. The
    // markers are in the layer that moves by the full shift, so they keep pace with their buttons.
    mSceneParent1->SetPosition(shift * 0.6f);
    mSceneParent2->SetPosition(shift * 0.8f);
    mSceneParent->SetPosition(shift);
    mSceneParent4->SetPosition(shift * 1.2f);
}

WorldChapterInfo* WorldLevel::GetWorldChapterInfo(int chapterId) const {
    const auto found = mWorldChapteInfoList.find(chapterId);
    return found != mWorldChapteInfoList.end() ? found->second.Get() : nullptr;
}

}  // namespace brisolet
