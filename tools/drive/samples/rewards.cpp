/*
 * Lists the reward, task and event windows as samples, all set in the town scene. Windows that
 * bind a plain id go through BoundTo, the finished achievement binds a table row, and the rest
 * open without setup.
 */
#include "data/tables.h"
#include "drive/window_sample.h"
#include "store/daily/daily_wnd.h"
#include "store/daily/jiang_li_wnd.h"
#include "store/daily/online_wnd.h"
#include "store/events/event_map_wnds.h"
#include "store/events/event_progress_wnd.h"
#include "store/tasks/achievement_wnd.h"
#include "store/tasks/task_got_wnd.h"
#include "store/video/chou_jiang_wnd.h"
#include "store/video/dian_shi_wnd.h"
#include "store/video/free_li_bao_wnd.h"

namespace brisolet::drive {
namespace {

constexpr int kTown = EFixedSceneID::MAIN;

template <class T>
WindowSample BoundTo(int id) {
    // Captured by value: the lambda runs after BoundTo has returned, when a reference to the
    // parameter would dangle.
    return WindowSample::Of<T>(kTown, [id](T& window) { window.Bind(id); });
}

// The achievement's row is looked up inside the lambda, not while this array is being built, and
// must exist, since it is dereferenced.
const WindowSample kSamples[] = {
    WindowSample::Of<DailyWnd>(kTown),
    WindowSample::Of<OnlineWnd>(kTown),
    WindowSample::Of<JiangLiWnd>(kTown),
    WindowSample::Of<TaskGotWnd>(kTown),
    WindowSample::Of<AchievementWnd>(kTown),
    WindowSample::Of<AchievementFinishWnd>(
        kTown, [](auto& window) { window.Bind(*TaskAchievementManager::Instance().GetItem(ETaskType::LIKES, 1)); }),
    WindowSample::Of<ChouJiangWnd>(kTown),
    WindowSample::Of<DianShiWnd>(kTown),
    BoundTo<FreeLiBaoWnd>(41),
    BoundTo<HuoDongOpenWnd>(1),
    BoundTo<HuoDongWnd>(2),
    BoundTo<HuoDongChristmasWnd>(9),
    BoundTo<HuoDongNewYearWnd>(10),
    WindowSample::Of<HuoDongTipWnd>(kTown),
    WindowSample::Of<ExitHuoDongWnd>(kTown),
};

}  // namespace
}  // namespace brisolet::drive
