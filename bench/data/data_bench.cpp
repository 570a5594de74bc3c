#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "data/player_data_manager.h"
#include "engine/core/random.h"
#include "support/memory_ports.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

constexpr int kLevelRows = 1000;
constexpr int kOtherRows = 100;
constexpr int kPassedLevels = 700;

/// Every field is set, and at random, so a table is larger and deflates worse than a real one.
template <class Row>
Row FullRow(int key) {
    Row row;
    Fields<Row>::Visit(row, [&]<class Value>(int number, std::string_view name, Value& member) {
        // Field number 1 takes the row's key, so keys run from 1 to 1,000 for levels and 1 to 100
        // for other tables. Other numbers are random multiples of 50.
        const int value = number == 1 ? key : Random::Range(1, 200) * 50;
        if constexpr (std::is_same_v<Value, std::string>) {
            member = fmt::format("{}{}", name, value);
        } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
            member = {value, value + 1, value + 2};
        } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
            member.assign(3, std::to_string(value));
        } else {
            member = static_cast<Value>(value);
        }
    });
    return row;
}

void LoadAllTables(benchmark::State& state) {
    Port<Files>::Provide<MemoryFiles>();
    ForEachTable([]<class Manager, class Row = typename Manager::Row>() {
        std::vector<Row> rows;
        const int count = std::is_same_v<Row, LevelSetup> ? kLevelRows : kOtherRows;
        for (int key = 1; key <= count; ++key) rows.push_back(FullRow<Row>(key));
        ProvideTable(std::move(rows));
    });
    for (auto _ : state) {
        // A new manager is made for each table in every round, so nothing held in the manager
        // object itself carries over to the next round.
        ForEachTable([]<class Manager>() { benchmark::DoNotOptimize(Manager().GetItem(1)); });
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void CreateSeasonedPlayer() {
    Port<Clock>::Provide<ManualClock>();
    Player().CreateNewPlayer();
    for (int i = 0; i < kPassedLevels; ++i) {
        // Three records share each point, and 110 points make a chapter of 330. So i = 329 gives
        // chapter 1, point 110, offset 2, and i = 330 starts chapter 2 at point 1, offset 0. The
        // last, i = 699, falls in chapter 3, point 14.
        const int id = LevelIdOf(1 + i / 330, 1 + i % 330 / 3) + i % 3;
        Player().PveRecords().List[id] = {id, {1}};
    }
    for (int machine = 1001; machine <= 1100; ++machine) Player().SetMachineUpgradeLv(machine, 3);
}

void EncodeRecord(benchmark::State& state) {
    CreateSeasonedPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(Player().GetSaveDataString());
}
BENCHMARK(EncodeRecord)->Unit(benchmark::kMillisecond);

/// All of a save but the disk: encoding, and judging whether the previous text is fit to be the backup.
void SaveRecord(benchmark::State& state) {
    Port<Files>::Provide<MemoryFiles>();
    CreateSeasonedPlayer();
    for (auto _ : state) Player().Save(false);
}
BENCHMARK(SaveRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisolet
