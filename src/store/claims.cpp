/*
 * Looks up, pays and shows the rewards of the claim windows. A window fetches the row, marks its
 * step as taken, calls `Claim` to grant and save, then `ShowClaimLater`, which only deals with the
 * display. A null reward is valid along the whole path and stands for nothing to pay.
 */
#include "store/claims.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "map/hud/in_game_main_wnd.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "ui/sound.h"
#include "ui/sprite.h"

namespace brisolet {

std::vector<RewardPart> PartsInOrder(const RewardBase* reward, std::initializer_list<RewardPart::EKind> order) {
    const auto parts = reward ? PartsOf(*reward) : std::vector<RewardPart>{};
    std::vector<RewardPart> ordered;
    // The outer loop sets the order, and parts of one kind keep theirs: gold, item A, item B asked
    // for as item, diamonds, gold gives A, B, gold, so A is the headline.
    for (const auto kind : order) {
        std::ranges::copy_if(parts, std::back_inserter(ordered),
                             [kind](const auto& part) { return part.Kind == kind; });
    }
    return ordered;
}

std::optional<RewardPart> HeadlineOf(const RewardBase* reward) {
    using enum RewardPart::EKind;
    const auto parts = PartsInOrder(reward, {Item, Diamonds, Gold});
    return parts.empty() ? std::nullopt : std::optional(parts.front());
}

const RewardBase* RewardOfClaim(std::string_view window, int rewardId) {
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(rewardId);
    if (!reward) Log::Error("{}: reward {} is not in the table", window, rewardId);
    return reward;
}

void Claim(const RewardBase* reward) {
    Player().AddRewardBase(reward);
    Player().Save();
    ui::PlaySound("Claim");
    Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(true); });
    Window<InGameMainWnd>::IfOpen(&InGameMainWnd::InitHight);
}

void ShowClaimLater(const RewardBase* reward, Callback refill, int doubleType, std::string remark) {
    constexpr float kEffectSeconds = 2;
    // Copied now, because the pointer may lead to the caller's local, as with a doubled daily
    // gift, which is gone when the timer fires.
    const auto shown = reward ? std::optional(*reward) : std::nullopt;
    Tween::AfterRealTime(Owner::Program(), kEffectSeconds, [=] {
        if (shown) Window<RewardWnd>::Open()->BindRewardBase(*shown, doubleType, remark);
        refill();
    });
}

void ShowOverseasChef(const Object& window, std::string_view path) {
    if (Consts::GLOBAL_VERSION >= 1) At<ui::Sprite>(window, path)->SetSprite("厨师大_1");
}

}  // namespace brisolet
