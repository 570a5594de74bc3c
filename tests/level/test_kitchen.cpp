/*
 * Builds a whole restaurant in memory and starts a level in it, so that tests can cook and serve
 * without the game's own data. The constructor fills in the level and the dishes, which a test may
 * still change. Begin then turns one list of machines into both the table rows and the XML of the
 * scene, so the two cannot disagree about an id. Seat, Tap and DoubleTap act on the running level
 * and need Begin first.
 */
#include "level/test_kitchen.h"

#include "data/player_data_manager.h"
#include "data/resources/resources_manager.h"
#include "data/tables.h"
#include "drive/window_sample.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "shell/scene_helper.h"
#include "shell/window/window.h"
#include "support/make_bundle.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

using enum ERegionMachineBaseType;

// One entry of the kitchen list: Row goes into the machine table, while the other fields only
// shape the objects in the scene.
struct Placed {
    RegionMachineBase Row;
    int Copies = 1;
    std::vector<int> Foods;  ///< it has pieces for
    bool HasOwnFood = false;
    bool IsForceCook = false;
    int Num = 0;  ///< below 0 for a twin, which shares the row of its machine
};

std::string MachineXml(const Placed& machine, int place) {
    // Fourteen machines fit in a row, 1.2 apart. Place 13 stands at x 7.6, and place 14 starts the
    // next row at x -8, y -2.7, so no two share a spot.
    const int column = place % 14;
    const int row = place / 14;
    std::string xml =
        fmt::format(R"(<MachineInfo MachineId="{}" Num="{}" IsForceCook="{}" x="{}" y="{}"><With.BoxCollider/>)",
                    machine.Row.ID, machine.Num, machine.IsForceCook, column * 1.2 - 8, -1.5 - row * 1.2);
    // The machine's own food has the machine's id and is there from the start.
    if (machine.HasOwnFood)
        xml += fmt::format(R"(<FoodInfo FoodId="{}" State="READY" ActiveForever="true"/>)", machine.Row.ID);
    for (const int food : machine.Foods) {
        // READY has to stay first, since a machine of another type than FRY leaves the loop after
        // it and gets no piece for the other states.
        for (const char* state : {"READY", "RAW", "FLIP", "BURNT"}) {
            xml += fmt::format(R"(<FoodInfo name="{1}{0}" FoodId="{0}" State="{1}"/>)", food, state);
            if (machine.Row.Type != FRY) break;
        }
    }
    return xml + "</MachineInfo>";
}

std::string SceneXml(const std::vector<Placed>& machines) {
    std::string kitchen;
    int place = 0;
    for (const Placed& machine : machines) {
        // The place counts on over all machines and copies. A machine with 0 copies puts nothing
        // in the scene but still has its table rows.
        for (int copy = 0; copy < machine.Copies; ++copy) kitchen += MachineXml(machine, place++);
    }
    // The four positions are the seats, so a fifth customer has to wait. "Guest" must match the
    // model name that Begin gives to the chapter.
    return R"(<Scene><Camera/><Object name="ChangJing_All">)" + kitchen + R"(</Object>
        <Object name="GuKeWeiZhi_All">
            <CustomerPosInfo x="-5.7"/><CustomerPosInfo x="-1.6"/><CustomerPosInfo x="2.5"/><CustomerPosInfo x="6.6"/>
        </Object>
        <Object name="CustomerPrefab"><Object name="Guest"/></Object>
        <ObjectPool name="PoolEffect">
            <Object name="Sing_04"/><Object name="Sing_06"/><Object name="Ray"/><Object name="Ray_02"/>
        </ObjectPool></Scene>)";
}

}  // namespace

KitchenTest::KitchenTest()
    : mLevel{.ID = 19010,
             .Type = ESceneType::INGAME,
             .Chapter = 1,
             .RegionId = 900,
             .Target = ELevelSetupTargetType::dishes,
             .TargetValue = 20,
             .FirstSpawn = 60'000} {
    const auto dish = [this](int id, std::vector<int> foods, int type = 0) {
        // The reference holds only until the next dish is added, as the vector may then move its
        // rows.
        RegionAliasBase& row = mDishes.emplace_back(RegionAliasBase{.ID = id, .RegionId = mRegion.ID, .Type = type});
        for (const int food : foods) row.FoodAlias.push_back(std::to_string(food));
    };
    dish(kBurger, {kBun, kPatty});
    dish(kCheeseBurger, {kBun, kPatty, kCheese});
    dish(kOnionBurger, {kBun, kPatty, kCheese, kOnions});
    dish(kBowl, {kBowl, kBroth, kNoodles});
    dish(kDough, {kDough, kSalami}, 1);
    dish(kHerbs, {kDough, kSalami, kHerbs}, 1);
    dish(kBox, {kBox, kDough, kSalami});
    dish(kHerbPizza, {kBox, kDough, kSalami, kHerbs});
    dish(kPlatter, {kPlatter, kFish});
    dish(kSteakPlatter, {kPlatter, kSteak});
    // These dishes consist of a single food, which has the same id as the dish.
    for (const int alone : {kFries, kGlass, kVanilla, kMint, kCoffee}) dish(alone, {alone});
}

void KitchenTest::Begin() {
    // The tables count in milliseconds, so 5 s becomes 5000.
    constexpr int kBurns = kBurnSeconds * 1000;
    const std::vector<int> pans{kFishPan, kSteakPan};
    const std::vector<int> pizza{kDough, kSalami, kHerbs};
    // After the row come copies, foods, own food, forced cooking and Num, and what is left out
    // keeps its default. NextId and CookingFood tie the lines together, so an id changed in one
    // row has to change in the rows that name it. The grill, for example, takes patties from
    // kPatty and hands them on to kTray.
    const std::vector<Placed> machines{
        {{.ID = kPatty, .Type = FOOD, .NextId = kGrill}},
        {{.ID = kGrill, .OverCook = kBurns, .NextId = kTray, .CookingFood = kPatty, .Type2 = 1}, 2, {kPatty}},
        {{.ID = kTray, .Type = PLATE, .NextId = kBun, .CookingFood = kPatty, .DropNum = 1}, 1, {kPatty}},
        {{.ID = kBun, .Type = PLATE, .DropNum = 2}, 2, {kPatty, kCheese, kOnions}, true},
        {{.ID = kCheese, .Type = ADD, .NextId = kBun}, 1, {}, true},
        {{.ID = kOnionPan, .NextId = kOnions, .CookingFood = kOnions}, 1, {kOnions}},
        {{.ID = kOnions, .Type = ADD, .NextId = kBun, .CookingFood = kOnionPan, .SaleOneByOne = 1}, 2, {kOnions}},
        {{.ID = kBroth, .Type = FOOD, .NextId = kPot}},
        {{.ID = kPot, .OverCook = kBurns, .NextId = kBowl, .CookingFood = kBroth, .Type2 = 2}, 2, {kBroth, kNoodles}},
        {{.ID = kNoodles, .Type = ADD, .NextId = kPot}, 1, {}, true},
        {{.ID = kBowl, .Type = PLATE, .DropNum = 2}, 1, {kBroth, kNoodles}, true},
        {{.ID = kDough, .Type = FOOD, .NextId = kOven, .DropNum = 2}, 1, {kSalami}, true, true},
        {{.ID = kSalami, .Type = ADD, .NextId = kDough}, 1, {}, true},
        {{.ID = kOven, .OverCook = kBurns, .NextId = kBox}, 2, pizza},
        {{.ID = kBox, .Type = FOOD, .DropNum = 2}, 2, pizza, true},
        {{.ID = kHerbs, .Type = ADD, .NextId = kOven}, 1, {}, true},
        {{.ID = kFish, .Type = FOOD, .NextId = kFishPan}},
        {{.ID = kFishPan, .OverCook = kBurns, .NextId = kPlatter, .CookingFood = kFish, .FryMachineList = pans},
         1,
         {kFish}},
        {{.ID = kSteak, .Type = FOOD, .NextId = kSteakPan}},
        {{.ID = kSteakPan, .OverCook = kBurns, .NextId = kPlatter, .CookingFood = kSteak, .FryMachineList = pans},
         1,
         {kSteak}},
        {{.ID = kPlatter, .Type = FOOD, .DropNum = 2}, 2, {kFish, kSteak}, true},
        {{.ID = kFryer, .OverCook = kBurns, .NextId = kFries, .CookingFood = kFries, .PressCook = 1, .LinkFoodNum = 1},
         1,
         {kFries}},
        {{.ID = kFries, .Type = FOOD, .SaleOneByOne = 1}, 3, {kFries}},
        {{.ID = kTap, .NextId = kGlass, .CookingFood = kGlass}, 2},
        {{.ID = kGlass, .Type = FOOD, .NextId = kTap, .AutoPress = 1, .IdxOneToOne = 1}, 2, {kGlass}},
        {{.ID = kChurn,
          .NextId = kVanilla,
          .CookingFood = kVanilla,
          .FryMachineList = {kChurn, kMintFeeder},
          .PressCook = 1}},
        {{.ID = kMintFeeder, .NextId = kMint, .CookingFood = kMint}, 0},
        {{.ID = kVanilla, .Type = FOOD}, 2, {kVanilla}},
        {{.ID = kMint, .Type = FOOD}, 1, {kMint}},
        {{.ID = kBeans, .Type = FOOD, .NextId = kRoaster}},
        {{.ID = kRoaster, .NextId = kBrewer, .CookingFood = kBeans}},
        {{.ID = kBrewer, .NextId = kCoffee, .CookingFood = kCoffee}},
        {{.ID = kCoffee, .Type = FOOD}, 1, {kCoffee}},
        {{.ID = kOnionPan}, 1, {kOnions}, false, false, MachineInfo::kForShow},
    };
    std::vector<RegionMachineBase> rows;
    std::vector<RegionUpgradeBase> upgrades;
    for (const Placed& machine : machines) {
        // A twin has the id of a machine that is already listed, and its row here is all but
        // empty. Adding it would put a second row with the same id in the table.
        if (machine.Num < 0) continue;
        rows.push_back(machine.Row);
        // Both levels have the same time and sale price, so raising a machine through mUpgrades
        // leaves the expected gold and cooking times as they are.
        for (const int lv : {0, 1}) {
            upgrades.push_back(
                {.ID = machine.Row.ID, .Lv = lv, .UpgradeGold = 1, .Time = int(kCookSeconds * 1000), .SaleGold = 5});
        }
    }
    Game();
    // The made-up tables go in before Start, and the level is built from them further down.
    UseTable<RegionMachineBaseManager>(rows);
    UseTable<RegionUpgradeBaseManager>(upgrades);
    UseTable<RegionAliasBaseManager>(mDishes);
    UseTable<RegionBaseManager>({mRegion});
    Start();
    drive::FinishStartUp(Game());

    // SceneHelper keeps only the address, so the chapter has to outlive this call; hence static.
    static const ChapterBase chapter{.ID = 1, .CustomerModels = {"Guest"}};
    SceneHelper::mChapterBase = &chapter;
    // This too is a pointer, so a test can still change mLevel after Begin, as the one about
    // winning does with its target and type.
    SceneHelper::CurrentScene = &mLevel;
    for (const auto& [id, lv] : mUpgrades) Player().SetMachineUpgradeLv(id, lv);
    // With each guide step on the player's list, no guide gets in the way of the taps.
    for (const LevelGuideBase& step : LevelGuideBaseManager::Instance().GetAllItem()) {
        FindOrAdd(Player().LevelGuides().List, {step.ID});
    }
    // What start-up has opened is cleared away before the kitchen takes its place.
    Window<>::CloseAll();
    Scene::Clear();
    const Prefab scene(SceneXml(machines));
    // A problem in the generated XML fails the test but does not stop it, so all of them are
    // reported together.
    for (const auto& problem : scene.Problems()) ADD_FAILURE() << problem.Text;
    scene.InstantiateAsScene();
    // The level object is made only when the scene is in place, as it looks for its machines
    // there.
    Object::Create("GameLevel").Add<GameLevel>().OnLoadingFinished();
    Game().RunFrames(3);
}

void KitchenTest::Seat(std::vector<int> dishIds) {
    // The next customer in the plan keeps their turn and gets a new order. With the plan used up,
    // at() throws instead of reading past its end.
    DishList& order = Level().mCustomerList.at(Level().mCustomerSpawnIdx).mNeedAliasList;
    order.clear();
    for (const int id : dishIds) order.push_back(RegionAliasBaseManager::Instance().GetItem(id));
    // A failed spawn ends only this helper; the test itself runs on with the failure noted.
    ASSERT_TRUE(Level().SpawnCustomerOnce(true));
}

void KitchenTest::Tap(int machineId, int copy) {
    // The 0.3 s let the tap take effect before the test looks at the result.
    Do(fmt::format("tap machine {} {}\n run 0.3", machineId, copy));
}

void KitchenTest::DoubleTap(int machineId, int copy) {
    // No time is run between the two taps, so they come close enough together to count as a double
    // one.
    Do(fmt::format("tap machine {} {}", machineId, copy));
    Tap(machineId, copy);
}

}  // namespace brisolet
