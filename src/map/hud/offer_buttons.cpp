/*
 * Fills two grids of the HUD, one with gift packs and one with running events, and counts their
 * time down. Each refresh empties a grid and builds it anew, tying every new button to its table
 * row as user data. Presses and countdowns read the row back from the button. Both grids stay
 * untouched until the player has finished the level that unlocks them, and the two unlock flags
 * carry that result to the countdowns.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/hud/gift_pack_offers.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/shop/li_bao_wnd.h"

namespace brisolet {
namespace {

void ShowTimeLeft(const Object& button, Ticks left) {
    At<ui::Label>(button, "SpriteTime/Label")->SetText(CountdownText(left));
}

// The result can be null, so callers check it before they use the pack.
const LiBaoPayBase* PackOf(const Object& button) {
    return WindowExtensions::GetUserData<LiBaoPayBase>(button);
}

}  // namespace

void InGameMainWnd::FindOfferWidgets() {
    mGridLiBao = Find<ui::Grid>("AnchorTopLeft/Grid");
    mButtonLiBao = mGridLiBao->Find("ButtonLiBao");
    mGridHuoDong = Find<ui::Grid>("AnchorBottomLeft/Grid");
    mButtonHuoDong = mGridHuoDong->Find("ButtonHuoDong");
    On("OnClickButtonLiBao", &InGameMainWnd::OnClickButtonLiBao);
    On("OnClickButtonHuoDong", &InGameMainWnd::OnClickButtonHuoDong);
}

void InGameMainWnd::InitLiBaoButton() {
    // Stored because UpdateCountdowns relies on it to leave the gift-pack rows alone before the
    // unlock.
    mLiBaoUnlock = Player().CheckLevelFinished(Consts::LIBAO_UNLOCK_LEVEL);
    if (mLiBaoUnlock) {
        mGridLiBao->Clear();
        if (const auto* pack = GiftPackOffers::NewPlayerPack()) AddLiBaoButton(*pack, "新礼包1");
        if (const auto* pack = GiftPackOffers::HolidayPack()) {
            AddLiBaoButton(*pack, "新礼包2");
            // The end is worked out once per refresh and kept, so the countdown need not ask for
            // it again. Without a holiday pack the old date stays, and no button uses it.
            mHolidayLiBaoEndDate = GiftPackOffers::HolidayPackEnd(*pack);
        }
    }
    // The exchange clears the request as it reads it, so the pack opens once and not at every
    // refresh. It comes after the grid is filled because PressLiBao searches the grid's rows.
    if (std::exchange(SceneHelper::NeedViewLiBao, false)) PressLiBao();
}

void InGameMainWnd::AddLiBaoButton(const LiBaoPayBase& pack, std::string_view background) {
    Object& button = mGridLiBao->AddRow(*mButtonLiBao, std::to_string(pack.ID));
    // The button holds the row's address, not a copy, so the row must outlive the button.
    WindowExtensions::SetUserData(button, &pack);
    At<ui::Label>(button, "LabelName")->SetLocalized(pack.Name);
    At<ui::Sprite>(button, "Background")->SetSprite(background);
    const auto discount = At<ui::Label>(button, "LabelZhe");
    discount->SetText(UIHelper::GetZheText(pack.Zhe));
    // A pack with a Zhe of zero or less shows no discount label.
    discount->SetActive(pack.Zhe > 0);
}

// Goes through the button's own handler, so it opens exactly what a press would. If no row holds a
// new player's pack, nothing happens.
void InGameMainWnd::PressLiBao() {
    for (Object* button : mGridLiBao->Rows()) {
        const auto* pack = PackOf(*button);
        if (pack && pack->Group == GiftPackOffers::NEW_PLAYER) return OnClickButtonLiBao(*button);
    }
}

void InGameMainWnd::OnClickButtonLiBao(Object& button) {
    if (const auto* pack = PackOf(button)) Window<LiBaoWnd>::Open()->Bind(pack->ID);
}

void InGameMainWnd::InitHuoDongButton() {
    mHuoDongUnlock = Player().CheckLevelFinished(Consts::HUODONG_UNLOCK_LEVEL);
    if (!mHuoDongUnlock) return;
    mGridHuoDong->Clear();
    for (const int id : CityLevel::Instance->listHuoDongNow) {
        // Ids without a table row are skipped, so every button made here has an event behind it.
        if (const auto* event = HuoDongBaseManager::Instance().GetItem(id)) AddHuoDongButton(*event);
    }
}

void InGameMainWnd::AddHuoDongButton(const HuoDongBase& event) {
    Object& button = mGridHuoDong->AddRow(*mButtonHuoDong, std::to_string(event.ID));
    WindowExtensions::SetUserData(button, &event);
    At<ui::Sprite>(button, "Background")->SetSprite(event.Icon);
    const auto isReached = [count = Player().GetHuoDongData(event.ID).COUNT](int target) { return count >= target; };
    // Lights up when a reward can be claimed now. With a COUNT of 3 and unclaimed targets 3 and 5
    // it is lit, as 3 is reached; with a COUNT of 2 it is dark.
    At(button, "Effect")->SetActive(std::ranges::any_of(UnclaimedTargets(event), isReached));
}

void InGameMainWnd::OnClickButtonHuoDong(Object& button) {
    UIHelper::OpenHuoDongWnd(WindowExtensions::GetUserData<HuoDongBase>(button));
}

bool InGameMainWnd::UpdateCountdowns() {
    // Event buttons receive their user data only after the unlock, and the loop dereferences it
    // unchecked, so the flag has to guard it.
    if (mHuoDongUnlock) {
        for (const Object* button : mGridHuoDong->Rows()) {
            ShowTimeLeft(*button, EventTimeLeft(*WindowExtensions::GetUserData<HuoDongBase>(*button)));
        }
    }
    if (!mLiBaoUnlock) return true;
    for (Object* button : mGridLiBao->Rows()) {
        const auto* pack = PackOf(*button);
        if (!pack) return false;
        const bool isForNewPlayers = pack->Group == GiftPackOffers::NEW_PLAYER;
        // Any pack outside the new player's group is measured against the stored holiday end.
        // Exactly zero ticks left already counts as over.
        const Ticks left =
            (isForNewPlayers ? GiftPackOffers::NewPlayerPackEnd() : mHolidayLiBaoEndDate.ToTicks()) - Now();
        // Hidden, it leaves the grid's rows; the next refresh decides what takes its place.
        if (left > 0) {
            ShowTimeLeft(*button, left);
        } else {
            button->SetActive(false);
        }
    }
    return true;
}

}  // namespace brisolet
