/*
 * Opens the first dialogue, in table order, whose condition equals the trigger and which is due,
 * and hands `done` on to its window.
 */
#include "shell/talk/talk_manager.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/guide/guide_manager.h"
#include "shell/scene_helper.h"
#include "shell/talk/talk_wnd.h"

namespace brisolet {
namespace {

// A level or quest of 0 or less sets no condition. Without a current scene the id is 0, so a row
// with a `TriggerLevel` fails.
bool IsDue(const TalkBase& talk) {
    const int sceneId = SceneHelper::CurrentScene ? SceneHelper::CurrentScene->ID : 0;
    return (talk.TriggerLevel <= 0 || talk.TriggerLevel == sceneId) && !GuideManager::QuestFinished(talk.QuestID) &&
           (talk.PreQuest <= 0 || GuideManager::QuestFinished(talk.PreQuest)) &&
           (talk.LimitLevel <= 0 || Player().CheckLevelFinished(talk.LimitLevel));
}

}  // namespace

void TalkManager::BindTalkWindow(int trigger, Callback done) {
    for (const TalkBase& talk : TalkBaseManager::Instance().GetAllItem()) {
        if (talk.Condition == trigger && IsDue(talk)) return Window<TalkWnd>::Open(std::move(done))->Bind(talk);
    }
    done();
}

}  // namespace brisolet
