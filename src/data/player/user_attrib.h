#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace brisolet {

/// The account, its timers and its counters. A time of 0 means none, or stopped.
struct UserAttrib {
    std::string ID;
    std::string Name;
    int Role = 0;
    int Level = 0;  ///< the highest level id won
    int AccountLevel = 0;
    int Exp = 0;
    int Gold = 0;  ///< stays 0: gold is kept by chapter
    int Gem = 0;   ///< as last saved; `PlayerDataHelper` has the live value
    std::string Icon;
    int MapPoint = 0;  ///< the map point last played from
    int Heart = 0;
    Ticks HeartTime = 0;                ///< when the running refill period began
    int CakeLevel = 0;                  ///< of the lollipop machine
    Ticks CakeTime = 0;                 ///< when its current batch began
    Ticks WuDiTime = 0;                 ///< when unlimited hearts end
    int TodayDate = 0;                  ///< the day of the streak whose gift was taken last
    Ticks LastSigninTime = 0;           ///< of the last day rollover
    int SigninCount = 0;                ///< day of the streak, 1 to 7
    int SoundVolume = 0;                ///< of the music, 0 to 100
    std::vector<int> ChapterGolds;      ///< as last saved, like `Gem`
    std::vector<int> ChapterCards;      ///< keys; as last saved, like `Gem`
    Ticks TiaoZhanTime = 0;             ///< when the last challenge began
    std::vector<int> ChapterLevelPlus;  ///< each chapter's bonus level
    std::vector<int> LiBaoGot;          ///< pay ids of the gift packs bought
    Ticks NewPlayerLiBaoTime = 0;       ///< when that offer began
    int SigninCountTotal = 0;           ///< days in a row
    int VideoCount = 0;                 ///< today's videos for double gold
    int NewPlayerLiBaoIdx = 0;
    int HolidayLiBaoGroup = 0;
    int HolidayLiBaoIdx = 0;
    int VideoCount2 = 0;       ///< today's videos for a heart
    bool Comment = false;      ///< the player has rated the game
    Ticks CommentTime = 0;     ///< when rating was last put off
    Ticks VipTime = 0;         ///< when the weekly card ends
    int VipGotRewardDate = 0;  ///< day of the month on which its gift was taken last
    int HolidayLiBaoIdx2 = 0;
    int VideoCount3 = 0;            ///< today's videos for diamonds
    int64_t VideoFreeGoldTime = 0;  ///< not a time: today's videos for gold
    int VideoFreeLiBao = 0;         ///< not 0 once the free gift pack is taken
    int VideoCount4 = 0;            ///< today's videos for an upgrade
    int VideoCount5 = 0;            ///< today's videos for lollipops
    Ticks VideoChouJiangTime = 0;
    std::vector<int> ChouJiangIds;  ///< the ten prizes on the wheel
    Ticks VideoDianShiTime = 0;
    int VideoDianShiCount = 0;
    bool RemoveSetting = false;  ///< throwing food away takes three taps, not two
    std::vector<int> ShareGot;   ///< shares already rewarded: 1 hearts, 2 settings, or a chest id
    Ticks VideoFreeAlive = 0;    ///< when a video last gave an item in a level
    int VideoWatchCount = 0;     ///< today's videos of every kind
    int LastVersion = 0;         ///< the resource version last played
    Ticks FirstSigninTime = 0;
};

}  // namespace brisolet
