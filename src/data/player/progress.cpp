/*
 * Keeps track of what the player has got through: levels, chapter chests, tutorials and one level
 * id per chapter. Something without an entry counts as not done. Finishing a tutorial saves at
 * once, while the setters for chests and chapters leave saving to the caller.
 */
#include "data/player_data_manager.h"
#include "data/tables.h"

namespace brisolet {
namespace {

constexpr int kMaxLevelsInChapter = 120;

// False if the id was already there; then nothing is added or saved.
bool FinishGuide(RecordList<GuideInfo>& finished, int id) {
    if (FindById(finished, id)) return false;
    finished.push_back({id});
    Player().Save();
    return true;
}

}  // namespace

bool PlayerDataManager::CheckLevelFinished(int levelId) {
    const PveRecordData* record = PveRecords().List.Find(levelId);
    return record && record->IsPassed();
}

// Stops at the first existing level without a record: with 1 and 2 passed, 3 missing and 4 passed,
// the answer is 2. Numbers without a table row are skipped.
int PlayerDataManager::ComputerLastLevelCount(int chapterId) {
    int passed = 0;
    for (int number = 1; number <= kMaxLevelsInChapter; ++number) {
        const int levelId = LevelIdOf(chapterId, number);
        if (!LevelSetupManager::Instance().GetItem(levelId)) continue;
        const PveRecordData* record = PveRecords().List.Find(levelId);
        if (!record) break;
        if (record->IsPassed()) ++passed;
    }
    return passed;
}

int PlayerDataManager::GetChapterChestLv(int chestId) {
    const ChapterChestData* chest = FindById(ChapterChests().List, chestId);
    return chest ? chest->LV : 0;
}

void PlayerDataManager::SetChapterChestLv(int chestId, int lv) {
    FindOrAdd(ChapterChests().List, {.ID = chestId}).LV = lv;
}

// Even reading may lengthen the list, as ChapterEntry fills it up with zeros.
int PlayerDataManager::GetLevelPlus(int chapter) {
    return chapter > 0 ? ChapterEntry(UserAttrib().ChapterLevelPlus, chapter) : 0;
}

void PlayerDataManager::SetLevelPlus(int chapter, int levelId) {
    if (chapter > 0) ChapterEntry(UserAttrib().ChapterLevelPlus, chapter) = levelId;
}

bool PlayerDataManager::RequestGuideFinish(int id) {
    return FinishGuide(Guides().List, id);
}

bool PlayerDataManager::RequestLevelGuideFinish(int id) {
    return FinishGuide(LevelGuides().List, id);
}

}  // namespace brisolet
