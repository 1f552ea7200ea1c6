#pragma once

#include "tools/pilot/cockpit.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>

namespace pilot {

class RandomPlayer;

// Plays a script, one verb to a line. The verbs are listed in docs/architecture.md.
class ScriptPlayer {
public:
    // Fixtures are looked for in the script's own folder.
    ScriptPlayer(Cockpit& cockpit, std::filesystem::path folder);
    ~ScriptPlayer();

    // Stops at the first line that does not hold, and prints it with the screen as it was.
    bool Play(std::istream& script, std::string_view name);

private:
    // The words of one line after its verb. A word in quotes is a text on screen; a bare one is an object's name.
    struct Line {
        std::vector<std::string> words;
        std::vector<bool> quoted;
    };

    static Line Parse(std::string_view text);
    void Run(const std::string& verb, const Line& line);

    engine::Control Target(const Line& line);
    void Tap(const Line& line);
    void Press(const Line& line);
    void HoldKeys(const Line& line);
    void Type(const Line& line);
    void Drag(const Line& line);
    void Hold(const Line& line);
    void HoldObject(const Line& line);
    void HoldToward(const Line& line);
    engine::Vec2 RestFingerOn(engine::Vec2 point, engine::Vec3 spot);
    void Stick(const Line& line);
    void DriveTo(const Line& line);
    void DriveAway(const Line& line);
    void DriveInto(const Line& line);
    // Drives along the streets to where the goal lies for at most so long, until it is reached or gone or the check
    // holds; false if the time ran out first. A driver who yields waits for what is in the way; one who flees goes
    // faster between the corners, and through them.
    // The way there is the map's, or the one given from where the car is.
    using Routing = std::function<std::vector<engine::Vec3>(engine::Vec3 at, engine::Vec3 goal)>;
    bool Drive(const std::function<std::optional<engine::Vec3>()>& goal, float most, const std::function<bool()>& done,
               bool yields = true, float cruise = 10, float cornering = 4.5f, const Routing& routing = {});
    void Shot(const Line& line);
    void WalkTo(const Line& line);
    void WaitForObject(const Line& line);
    void WaitInPicture(const Line& line);
    void Gesture(const Line& line, bool isPinch);
    void Wheel(const Line& line);
    void RightDrag(const Line& line);
    void TapObject(const Line& line);
    WorldTarget ReachableObject(const std::string& name);
    void Expect(const Line& line);
    void ExpectNot(const Line& line);
    void ExpectWhole(const Line& line);
    void ExpectWordsWhole();
    void ExpectPicture(const Line& line);
    void ExpectFrames(const Line& line);
    void ExpectSound(const Line& line, bool isPlaying);
    void LiveYears(const Line& line);
    void LiveUntil(const Line& line);
    void PlayAtRandom(const Line& line);
    void ExpectReached(const Line& line);
    void RunShortcut(const Line& line);

    // Answers popups until none comes any more, or until one shows the text; true in the second case.
    bool Dismiss(std::string_view stopAt = {});
    void AnswerPopup(int attempt);
    void TapLive();

    Cockpit& cockpit;
    std::filesystem::path folder;
    // The player of the last years played at random, who keeps what its lives came to.
    std::unique_ptr<RandomPlayer> randomPlayer;
};

} // namespace pilot
