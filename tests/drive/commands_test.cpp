/*
 * Runs lines of the drive's language through Execute and reads the "ok" of each answer. The tests
 * cover claims about the last answer, the refusal of malformed lines, and input with the frame it
 * arrives in.
 */
#include "engine/core/time.h"
#include "engine/input.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

// Copies any JSON into its answer, so a test can choose what the following claims are judged on.
const drive::Command kEcho("echo JSON", [](drive::Session&, drive::Arguments& arguments, drive::Json& answer) {
    answer.update(drive::Json::parse(arguments.Rest()));
});

class Commands : public GameTest {
protected:
    bool IsOk(std::string_view line) { return Game().Execute(line)["ok"]; }
};

TEST_F(Commands, ExpectJudgesTheLastAnswer) {
    ASSERT_TRUE(IsOk(R"(echo {"text":"Level 5","label":"5","windows":["ShopWnd"],"rect":{"x":2.5},"won":true})"));
    const std::pair<const char*, bool> cases[] = {
        {R"(text "Level 5")", true},
        {"text Level 5", true},
        {"text Level", false},
        {"text has Level", true},
        {"label 5", true},
        {"label not 5", false},
        {"label > 4", true},
        {"rect/x < 2.5", false},
        {"text > 4", false},
        {"windows has Shop", false},
        {"windows has ShopWnd", true},
        {"windows lacks ShopWnd", false},
        {"windows []", false},
        {"won true", true},
        {"absent lacks x", false},
    };
    // An expect leaves the last answer in place, so all cases judge the one echo. The text "5"
    // compares as a number, "Level 5" does not; "has" seeks a part of a text but a whole entry of
    // a list.
    for (const auto& [claim, holds] : cases) EXPECT_EQ(IsOk(std::string("expect ") + claim), holds) << claim;
}

TEST_F(Commands, MalformedOnesAreRefused) {
    for (const char* line :
         {"run", "run soon", "run -1", "run nan", "state now", "down 1", "down 1 2 4", "type \"open", "clock 1e300",
          "expect-error nothing", "expect-log nothing", "fails run 0", "fails dance"}) {
        EXPECT_FALSE(IsOk(line)) << line;
    }
}

TEST_F(Commands, InputArrivesInOneFrameCountedFromTheTopLeft) {
    ASSERT_TRUE(IsOk("down 100 50 2"));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].FingerId, 2);
    // The screen is 750 high, so 50 from the top is 700 from the bottom.
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(100, 700));
    ASSERT_TRUE(IsOk(R"(type "say  \"hi\"" twice)"));
    EXPECT_EQ(Input::TypedText(), R"(say  "hi" twice)");
    EXPECT_EQ(Time::FrameCount(), 2u);
}

}  // namespace
}  // namespace brisolet
