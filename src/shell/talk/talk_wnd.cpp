#include "shell/talk/talk_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/typewriter.h"

namespace brisolet {
namespace {

/// "0" stands for the player's own.
std::string_view EntryOf(const std::vector<std::string>& entries, size_t line, std::string_view players) {
    if (line >= entries.size()) return "";
    return entries[line] == "0" ? players : entries[line];
}

}  // namespace

void TalkWnd::OnCreate() {
    mName = Find<ui::Label>("AnchorBottomLeft/LabelName");
    mText = Find<ui::Label>("AnchorBottomLeft/LabelText");
    mEffect = mText->Get<ui::Typewriter>();
    mSpriteIcon = Find<ui::Sprite>("AnchorBottomLeft/SpriteIcon");
    On("OnClickButtonNext", &TalkWnd::OnClickButtonNext);
}

void TalkWnd::OnEnable() {
    Time::SetScale(0);
}

void TalkWnd::OnDisable() {
    Time::SetScale(1);
}

void TalkWnd::Bind(const TalkBase& talk) {
    mTalkBase = &talk;
    Effect();
}

void TalkWnd::OnClickButtonNext() {
    mEffect->IsTyping() ? mEffect->Finish() : Effect();
}

void TalkWnd::Effect() {
    // After the last line the window goes, giving time back and running its close handler; a blocking
    // overlay in its place would leave the game stopped under it for good.
    if (!mTalkBase || mIndex >= mTalkBase->Text.size()) return Window<TalkWnd>::Close();
    const auto& player = Player().UserAttrib();
    mName->SetText(EntryOf(mTalkBase->Name, mIndex, player.Name));
    mSpriteIcon->SetSprite(EntryOf(mTalkBase->Icon, mIndex, player.Icon));
    mText->SetText(mTalkBase->Text[mIndex++]);
    mEffect->Restart();
}

}  // namespace brisolet
