#include <thread>

#include "engine/ports/game_services.h"
#include "engine/ports/host_bridge.h"
#include "engine/scene/object.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// Notes each message of the SDK as "type code data", which makes a whole conversation comparable
// with a list of texts.
class SdkReceiver final : public Component {
public:
    Texts Heard;

private:
    void OnCreate() override { On(HostBridge::kSdkMessage, &SdkReceiver::Hear); }
    void Hear(std::string json) {
        const auto callback = nlohmann::json::parse(json);
        Heard.push_back(fmt::format("{} {} {}", callback["callbackType"].get<std::string>(),
                                    callback["code"].get<int>(), callback["data"].get<std::string>()));
    }
};

using StandIns = GameTest;

TEST_F(StandIns, TheGameSdkAnswersPaymentsAndQueriesLaterAsConfigured) {
    Game();
    // The object needs the name kSdkReceiver.
    auto& receiver = Object::Create(HostBridge::kSdkReceiver).Add<SdkReceiver>();
    const auto ask = [&](std::string_view method, const HostArguments& arguments) {
        Port<HostBridge>::Get().Activity()->Call(method, arguments);
        // Nothing may arrive during the call itself. The exchange then empties the list, so each
        // question sees its own answers only.
        EXPECT_TRUE(receiver.Heard.empty());
        Game().RunSeconds(1);
        return std::exchange(receiver.Heard, {});
    };
    const std::string numbered = "Pay 10 desktop-u-1";
    // A payment first gets its order number under code 10 and then its outcome, while a query gets
    // the outcome alone, without the price of 5 in the middle. "silent" drops even the number.
    const struct {
        const char* setting;
        Texts payment;
        Texts query;
    } cases[] = {
        {"pay", {numbered, "Pay 0 u-1|5|desktop-u-1"}, {"Pay 0 u-1||desktop-u-1"}},
        {"cancel", {numbered, "Pay 3 "}, {"Pay 3 "}},
        {"fail", {numbered, "Pay 1 declined"}, {"Pay 1 declined"}},
        {"silent", {}, {}},
    };
    for (const auto& [setting, payment, query] : cases) {
        // Set works on the running game here, so the next call already follows it.
        Set("sdk.payment", setting);
        EXPECT_EQ(ask("SDK_doPayment", {"600"s, "5"s, "60钻"s, "u-1"s, "u-1"s}), payment);
        EXPECT_EQ(ask("SDK_QueryOrderDetail", {"desktop-u-1"s}), query);
    }
    EXPECT_EQ(ask("SDK_init", {"u"s}), Texts{"InitSDK 0 desktop|1|0|desktop|"});
    // A number where the method wants text is refused at the call, as is an unknown method.
    EXPECT_THROW(ask("SDK_doPayment", {600}), HostError);
    EXPECT_THROW(ask("SDK_misspelt", {}), HostError);
}

TEST_F(StandIns, AdEventsComeFromAnotherThread) {
    Game();
    Texts events;
    auto listener = std::make_shared<HostListener>();
    // The thread's id is taken when the lambda is made, on the test's own thread, to be compared
    // with that of the caller.
    listener->Invoke = [&, main = std::this_thread::get_id()](std::string_view event, const HostArguments&) {
        EXPECT_NE(std::this_thread::get_id(), main);
        events.emplace_back(event);
    };
    const auto bridge = Port<HostBridge>::Get().Construct("com.tromb.plixaadbridge.PlixaADBridge", {});
    bridge->Call("setVideoListener", {listener});
    // Online the ad completes and is closed; offline it only reports that it isn't ready. The
    // three events gather in one list over both rounds.
    for (const char* online : {"true", "false"}) {
        Set("device.online", online);
        bridge->Call("showVideoView", {1});
        Game().RunSeconds(3);
    }
    EXPECT_EQ(events, (Texts{"onComplete", "onClickClose", "OnReadyFail"}));
}

TEST_F(StandIns, TheCloudTakesASaveOnlyWhenSignedInAndReturnsItAtTheNextStart) {
    EarlierRun([&] {
        Game();
        auto& services = Port<GameServices>::Get();
        std::vector<bool> saves;
        services.OnCloudSaveComplete = {Owner::Program(), [&](bool saved) { saves.push_back(saved); }};
        // The save before the sign-in must report false and the one after it true, which also
        // shows that a refused save can be repeated.
        services.SetCloudText("PlayerData", "0a0b");
        services.SaveCloud();
        services.SignIn(true);
        Game().RunSeconds(1);
        services.SaveCloud();
        Game().RunSeconds(1);
        EXPECT_EQ(saves, (std::vector{false, true}));
    });
    Game();
    auto& services = Port<GameServices>::Get();
    Texts changed;
    services.OnNewCloudValues = {Owner::Program(), [&](const Texts& names) { changed = names; }};
    // Both handlers and start come in this order because Initialize sets off the news of the
    // stored values, and a handler set later could miss it.
    services.Initialize();
    Game().RunSeconds(1);
    EXPECT_EQ(changed, Texts{"PlayerData"});
    EXPECT_EQ(services.CloudText("PlayerData"), "0a0b");
}

}  // namespace
}  // namespace brisolet
