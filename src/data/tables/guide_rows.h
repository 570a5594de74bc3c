#pragma once

#include <string>
#include <vector>

namespace brisolet {

/// One step of a new-player tutorial.
struct NewGuideBase {
    int ID = 0;
    int Step = 0;
    std::string Name;
    std::string Text;
    int PreGuide = 0;  ///< must be finished first
    int PreLevel = 0;  ///< must be passed first
    int Quest = 0;
    std::vector<std::string> Item;
    std::vector<std::string> ItemCount;
    std::string Window;  ///< the window whose opening starts it
    std::string Control;
    int HideBG = 0;
    int Finished = 0;  ///< flag: the tutorial counts as done after this step
    int NoSkip = 0;
    int Arrow = 0;
    int Delay = 0;
    int DoneType = 0;
    std::string Operation;
    std::string Audio;
    int Pause = 0;
    int KeepTime = 0;
    int NoMove = 0;
    std::string SendMessage;
    int ControlActive = 0;  ///< flag: starts when `Control` becomes active
    std::vector<std::string> CancelWindows;
};

/// One step of a level tutorial.
struct LevelGuideBase {
    int ID = 0;
    int Step = 0;
    std::string Name;
    std::string Text;
    int PreGuide = 0;  ///< must be finished first
    int LevelId = 0;
    int State = 0;  ///< the condition that starts it
    int MahineId = 0;
    int Idx = 0;  ///< which copy of the machine
    int Position = 0;
    std::string Ui;    ///< the control pointed at
    int Finished = 0;  ///< flag: the tutorial counts as done after this step
    int NoSkip = 0;
    int Arrow = 0;
    int Delay = 0;
    int DoneType = 0;
    std::string Operation;
    int Audio = 0;
    int Pause = 0;
    int KeepTime = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    int EllipseRound = 0;
};

/// A dialogue. Its lists have one entry for each line spoken.
struct TalkBase {
    int QuestID = 0;
    int PreQuest = 0;
    int Condition = 0;
    int TriggerLevel = 0;  ///< the scene in which it starts
    int LimitLevel = 0;
    std::vector<std::string> Icon;
    std::vector<std::string> Name;
    std::vector<int> LeftRight;
    std::vector<std::string> Text;
};

}  // namespace brisolet
