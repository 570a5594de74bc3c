/*
 * Pairs six readers of outside bytes with the names that the fuzzer picks them by. Each gets a
 * function that makes sound inputs, some of them from the running game's own save, tables and
 * packaged files, and one that hands a single input to the real reader. A feeder returns false
 * when the reader refuses the input and throws through Require when a rule is broken, so the two
 * outcomes stay apart. Only the SDK feeder uses the session; the others call their reader
 * directly.
 */
#include "soak/fuzz/targets.h"

#include "data/codec/table_file.h"
#include "data/network/time_replies.h"
#include "data/player/save_helper.h"
#include "data/player_data_manager.h"
#include "data/resources/server_config.h"
#include "data/tables.h"
#include "data/tables/row_fields.h"
#include "desktop/stand_ins/game_sdk_stand_in.h"
#include "engine/ports/files.h"
#include "publisher/tromb_game_sdk.h"
#include "support/make_bundle.h"

namespace brisolet {
namespace {

using drive::Session;
using Texts = std::vector<std::string>;

// An exception that leaves the fuzzer's callback ends the run as a crash, and EXPECT_NO_THROW
// reports it in the test.
void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

// Few changes to hexadecimal or deflated bytes get past that first layer, so the save and the tables take
// each input twice: as the file, and as the message inside it.

Texts SaveSamples() {
    const std::string text = Player().GetSaveDataString();
    return {text, GlobalScript::ToHexBytes(text).value()};
}

bool FeedSave(Session&, std::string_view input) {
    auto record = SaveHelper::Decode(input);
    if (!record) record = SaveHelper::Decode(GlobalScript::ToHexString(input));
    if (!record) return false;
    const std::string text = SaveHelper::Encode(*record);
    const auto again = SaveHelper::Decode(text);
    // The record is written, read and written again, and the two texts are compared. The input
    // itself is no reference, since a readable save may be laid out otherwise than Encode does it.
    Require(again && SaveHelper::Encode(*again) == text, "a record that loads doesn't survive the next save");
    return true;
}

template <class Manager>
std::string FirstRowsOf() {
    const auto& rows = Manager::Instance().GetAllItem();
    return EncodeTable(std::vector(rows.begin(), rows.begin() + std::min<ptrdiff_t>(std::ssize(rows), 4)));
}

Texts TableSamples() {
    Texts samples = {FirstRowsOf<LevelSetupManager>(), FirstRowsOf<RegionMachineBaseManager>(),
                     FirstRowsOf<RegionUpgradeBaseManager>()};
    // Walks a copy, since push_back could move the storage of the list being walked. Three files
    // become six samples.
    for (const std::string& file : Texts(samples)) samples.push_back(UnsealTable(file).value());
    return samples;
}

template <class... Rows>
bool DecodesAsAny(std::string_view input) {
    // Adding, unlike ||, doesn't stop at the first success, so each of the three row types tries
    // the input both as a file and as a bare message. The sum, from 0 to 6, counts as true from 1
    // on.
    return ((DecodeTable<Rows>(input).has_value() + GlobalScript::Deserialize<ItemArray<Rows>>(input).has_value()) +
            ...);
}

bool FeedTable(Session&, std::string_view input) {
    return DecodesAsAny<LevelSetup, RegionMachineBase, RegionUpgradeBase>(input);
}

Texts BundleSamples() {
    const std::map<std::string, std::string> files = {{"menu", std::string(300, 'a')}, {"art/empty", ""}};
    return {MakeArchive(files), MakeArchive(files, ZIP_CM_DEFLATE)};
}

bool FeedBundle(Session&, std::string_view input) {
    return Bundle::Open(input) != nullptr;
}

Texts ConfigSamples() {
    return {Port<Files>::Get().Read(PathIn(EFolder::Packaged, "sc.txt")).value(),
            Port<Files>::Get().Read(PathIn(EFolder::Packaged, "abc.txt")).value()};
}

bool FeedConfig(Session&, std::string_view input) {
    const auto config = ParseServerConfig(input);
    // The input is read as a server config and again as a bare bundle list. A refusal becomes an
    // empty list, which adds no names to check.
    for (const auto& list : {config.value_or(ServerConfig{}).AssetBundleInfoList,
                             ParseBundleList(input).value_or(AssetBundleInfoList{})}) {
        for (const AssetBundleInfo& bundle : list.List) {
            const std::string& name = bundle.AssetName;
            Require(name.find('/') == name.npos && name != "..", "a bundle's name leads out of its folder");
        }
    }
    return config.has_value();
}

Texts TimeSamples() {
    return {R"({"data":{"t":"1804680000000"}})", R"({"sysTime2":"2027-03-10 12:00:00"})", "0=1804680000000",
            "2027-03-10 12:00:00"};
}

bool FeedTime(Session&, std::string_view input) {
    bool taken = false;
    // The loop goes on after one reader has taken the input, so each date that comes out is
    // checked.
    for (const auto read : {ReadFirstTimeReply, ReadSecondTimeReply, ReadObservatoryReply, ReadMessagingReply}) {
        const auto date = read(std::string(input));
        if (!date) continue;
        Require(date->Day() >= 1 && date->Day() <= 31, "a date is outside the calendar");
        Require(date->ToTicks() >= 0 && date->ToTicks() <= kMaxDateTicks, "a date is outside the calendar");
        taken = true;
    }
    return taken;
}

// Shared by the sample of a successful payment and by FeedSdk, so that the callback names the
// order that is open.
constexpr std::string_view kOrder = "player-1";

Texts SdkSamples() {
    const auto callback = [](std::string_view type, int code, std::string_view data) {
        return fmt::format(R"({{"callbackType":"{}","code":{},"data":"{}"}})", type, code, data);
    };
    return {callback(TrombConstants::CALLBACKTYPE_InitSDK, 0, "desktop|1|0|desktop|7"),
            callback(TrombConstants::CALLBACKTYPE_Login, 0, "name|token"),
            callback(TrombConstants::CALLBACKTYPE_Pay, 10, "channel-1"),
            callback(TrombConstants::CALLBACKTYPE_Pay, 0, fmt::format("{}|2|channel-1", kOrder)),
            callback(TrombConstants::CALLBACKTYPE_Pay, 1, "declined"),
            callback(TrombConstants::CALLBACKTYPE_VIDEOSUCCESS, 0, "onComplete"),
            callback(TrombConstants::CALLBACKTYPE_GetProductDetails, 0, "2|0.99|USD|$0.99")};
}

/// Each callback finds one order open.
bool FeedSdk(Session& game, std::string_view input) {
    constexpr int kDiamondPack = 2;
    Player().EndPaying();
    Player().PayDatas().List = {{.OrderNo = std::string(kOrder), .PayingId = kDiamondPack}};
    // Drops errors logged before this input, so that the answer covers only this callback and the
    // frames after it.
    game.TakeNewErrors();
    Require(DeliverSdkCallback(std::string(input)), "nothing takes the callbacks any more");
    game.RunFrames();
    return game.TakeNewErrors().empty();
}

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() {
    // Static, because the span, and the pointer that main keeps to one target, outlive the call.
    static constexpr FuzzTarget kTargets[] = {
        {"save", SaveSamples, FeedSave},       {"table", TableSamples, FeedTable},
        {"bundle", BundleSamples, FeedBundle}, {"config", ConfigSamples, FeedConfig},
        {"time", TimeSamples, FeedTime},       {"sdk", SdkSamples, FeedSdk},
    };
    return kTargets;
}

}  // namespace brisolet
