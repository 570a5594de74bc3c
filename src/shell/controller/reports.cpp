/*
 * Builds usage reports and sends them along two paths. Report goes through SendPlixaState, which
 * writes a JSON record of sender, role, device and action and posts it in Base64 to the state log
 * host. Track goes through SendTrackCustomKVEvent to both analytics services. Report and Track are
 * silent in cheat mode, while the MainScript methods beneath them do not check it. Both paths need
 * Instance, and SendPlixaState also needs player data; without them a report is dropped.
 */
#include "shell/reports.h"

#include <openssl/evp.h>

#include "data/consts.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/settings.h"
#include "engine/ports/analytics.h"
#include "engine/ports/device.h"
#include "engine/web/web_request.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "ui/text/unicode.h"

namespace brisolet {
namespace {

constexpr std::string_view kEncoding = "utf-8";

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
    }
    return quoted + '"';
}

/// `"key":"value","key":"value"`
std::string Pairs(const ReportFields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) text += (text.empty() ? "" : ",") + Quoted(key) + ":" + Quoted(value);
    return text;
}

ReportFields SenderFields(std::string_view action) {
    const std::string version = MainScript::GetSdkVersion();
    return {{"dt", DateTime::Now().ToString()},
            {"action", action},
            {"game", "brlt"},
            {"ver", version},
            {"server", "server"},
            {"serverip", Settings::Text("state_log.server_ip")},
            {"sdkver", version},
            {"user_ip", MainScript::GetIp()},
            {"deviceid", MainScript::GetDeviceId()},
            {"uid", Player().UserAttrib().ID},
            {"channel", MainScript::GetChannelId()},
            {"roleid", "0"}};
}

ReportFields DeviceFields() {
    const auto& device = Port<Device>::Get();
    const DeviceInfo info = device.Info();
    const EReachability network = device.Reachability();
    // The device's address goes under mac_wifi or mac_3g, depending on the network. Without either
    // network both stay empty, and net_status still reads wifi.
    return {{"platform", info.Platform},
            {"carrier", ""},
            {"ua", info.Model + "|" + info.Name + "|" + info.Type},
            {"mac_wifi", network == EReachability::LocalNetwork ? MainScript::GetIp() : ""},
            {"mac_3g", network == EReachability::CarrierData ? MainScript::GetIp() : ""},
            {"net_status", network == EReachability::CarrierData ? "3g" : "wifi"}};
}

// Takes the highest ID and not the last in the list: 3, 7, 5 gives 7. An empty list gives -1.
int LastLevelGuide() {
    std::optional<int> last;
    for (const auto& guide : Player().LevelGuides().List) last = std::max(last.value_or(guide.ID), guide.ID);
    return last.value_or(-1);
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

void Report(std::string_view action, std::string_view actionName, const ReportFields& fields) {
    if (!Consts::CheatMode) MainScript::SendPlixaState(action, actionName, fields);
}

void Track(std::string_view event, const ReportFields& fields) {
    if (!Consts::CheatMode) MainScript::SendTrackCustomKVEvent(event, fields);
}

// Call this after the diamonds are taken, since Gem is reported as the balance afterwards: Gem 70
// and cost 30 give 100 before and 70 after.
void ReportDiamondsSpent(std::string_view reason, int cost) {
    Report("payment", "diamon_use",
           {{"diamon_buy_type", reason},
            {"dianmon_cost", cost},
            {"diamond_before", PlayerDataHelper::Gem + cost},
            {"diamond_after", PlayerDataHelper::Gem}});
}

// Call this after the diamonds are added: Gem 120 and amount 20 give 100 before.
void ReportDiamondsGained(std::string_view source, int amount) {
    Report("payment", "diamon_get",
           {{"diamond_source", source},
            {"dianmon_num", amount},
            {"diamond_before", PlayerDataHelper::Gem - amount},
            {"diamond_after", PlayerDataHelper::Gem}});
}

void ReportItemUsed(int itemId, int levelId) {
    const ItemBase* item = ItemBaseManager::Instance().GetItem(itemId);
    Track("UseItem", {{"ItemId", itemId}, {"LevelId", levelId}, {"Num", 1}});
    // An item the table does not know is still reported, with an empty name.
    Report("item", "item_use",
           WithPlace({{"item_id", itemId}, {"item_name", item ? item->Name : ""}, {"item_count", 1}}));
}

// Appends to its own copy of the fields. Scene and chapter may be null, which gives 0 and an empty
// name.
ReportFields WithPlace(ReportFields fields) {
    const LevelSetup* scene = SceneHelper::CurrentScene;
    const ChapterBase* chapter = SceneHelper::mChapterBase;
    const int point = Player().UserAttrib().MapPoint;
    fields.insert(fields.end(), {{"scene_id", scene ? scene->ID : 0},
                                 {"scene_name", scene ? scene->Name : ""},
                                 {"chapter_id", chapter ? chapter->ID : 0},
                                 {"chapter_name", chapter ? chapter->Name : ""},
                                 {"level_id", point},
                                 {"level_name", point}});
    return fields;
}

void MainScript::SendPlixaState(std::string_view action, std::string_view actionName, const ReportFields& extra) {
    if (!Instance || !Player().HasData()) return;
    ReportFields result{{"session_id", mSessionId}};
    result.insert(result.end(), extra.begin(), extra.end());
    // Doubled braces come out of fmt as single ones. A heartbeat ends in
    // "action_result":{"session_id":"...","play_time":"120"}, with numbers in quotes because Pairs
    // quotes each value.
    std::string record = fmt::format(R"({{ {},"role_info":{},{},"action_name":{},"action_result":{{{}}} }})",
                                     Pairs(SenderFields(action)), GetRoleInfo(), Pairs(DeviceFields()),
                                     Quoted(actionName), Pairs(result));
    // The routine can outlive this call, so it gets strings of its own; the views might dangle by
    // then.
    Instance->StartRoutine(StartPlixaStateWWW(std::move(record), std::string(action)));
}

std::string MainScript::GetRoleInfo() {
    // The gold and tools texts are set between braces here, so they must come as bare pairs.
    return fmt::format(R"({{{},"gold":{{{}}},{},"tools":{{{}}},{}}})",
                       Pairs({{"player_name", "player"}, {"level", "1"}, {"vip", "0"}, {"exp", "0"}}),
                       PlayerDataHelper::GetGoldTrackString(),
                       Pairs({{"diamond", PlayerDataHelper::Gem}, {"level_progress", Player().UserAttrib().Level}}),
                       PlayerDataHelper::GetItemsTrackString(), Pairs({{"guide_status", LastLevelGuide()}}));
}

Routine MainScript::StartPlixaStateWWW(std::string record, std::string action) {
    WebForm form;
    form.emplace_back("action", action);
    form.emplace_back("data", EncodeBase64(kEncoding, record));
    // The request lives in the routine's frame until the post has ended. Its outcome is not read,
    // so a failed post is not sent again.
    const WebRequest request = WebRequest::Post(Settings::Text("hosts.state_log"), form);
    co_await request;
}

void MainScript::SendTrackCustomKVEvent(std::string_view name, const ReportFields& fields) {
    if (!Instance) return;
    AnalyticsFields pairs;
    for (const auto& [key, value] : fields) pairs.emplace_back(key, value);
    Port<SecondAnalytics>::Get().SendEvent(name, pairs);
    Port<MainAnalytics>::Get().SendEvent(name, pairs);
}

void MainScript::SendTrackCustomKVEventWithLevelId(int levelId, std::string_view name, const ReportFields& fields) {
    SendTrackCustomKVEvent(fmt::format("{}{}", name, ChapterOf(levelId)), fields);
}

void MainScript::LossPointProcess(std::string_view step) {
    Track("LossPoint", {{"Process", step}});
}

std::string MainScript::GetDeviceId() {
    return TrombGameSDK::GetDeviceIMEI();
}

std::string MainScript::GetChannelId() {
    return TrombGameSDK::mSubChannel;
}

std::string MainScript::GetSdkVersion() {
    return Settings::Text("app.version");
}

std::string MainScript::GetIp() {
    // The first address found is kept for later calls, even if the network changes; an empty
    // answer is asked for again.
    if (mIp.empty()) mIp = Port<Device>::Get().OwnIpAddress();
    return mIp;
}

std::string MainScript::EncodeBase64(std::string_view encoding, std::string_view text) {
    if (encoding != kEncoding) return std::string(text);
    // EVP_EncodeBlock writes four digits for each group of three bytes begun, then a closing zero
    // that length leaves out. Four bytes make 8 digits and the zero, which just fit 4 / 3 * 4 + 5
    // = 9 places.
    std::vector<unsigned char> digits(text.size() / 3 * 4 + 5);
    const int length = EVP_EncodeBlock(digits.data(), Bytes(text), static_cast<int>(text.size()));
    return {digits.begin(), digits.begin() + length};
}

// Text that does not decode to valid UTF-8 comes back unchanged, so plain text can pass through:
// abcd decodes to the bytes 69 B7 1D, which are not UTF-8, and is returned as abcd.
std::string MainScript::DecodeBase64(std::string_view encoding, std::string_view text) {
    std::vector<unsigned char> bytes(text.size() + 3);
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock counts padding as zero bytes: TQ== gives 3, and taking off 2 leaves the one
    // byte M. Its failure value of -1 stays negative here and is caught by the next test.
    const int length = EVP_DecodeBlock(bytes.data(), Bytes(text), static_cast<int>(text.size())) - padding;
    if (encoding != kEncoding || length < 0) return std::string(text);
    std::string decoded(bytes.begin(), bytes.begin() + length);
    const bool isUtf8 = ui::EncodeUtf8(ui::DecodeUtf8(decoded)) == decoded;
    return isUtf8 ? decoded : std::string(text);
}

}  // namespace brisolet
