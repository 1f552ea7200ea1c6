#pragma once

#include "engine/animation/clip.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace engine {

// A key pose as it is written in a clip file: words such as "head" or "armR", each with its numbers.
class PoseWords {
public:
    bool Has(std::string_view word) const { return numbers.contains(word); }

    // The word's numbers, with zeros for those that are not given.
    std::array<float, 4> Of(std::string_view word) const;

    // Later words replace earlier ones. A plural sets both sides: "arms" is "armL" and "armR".
    void Set(const std::string& word, std::array<float, 4> values);
    void Overlay(const PoseWords& other);

    // The same pose with left and right exchanged.
    void Mirror() { mirrored = !mirrored; }
    bool IsMirrored() const { return mirrored; }

private:
    std::map<std::string, std::array<float, 4>, std::less<>> numbers;
    bool mirrored = false;
};

// The states of one kind of body, and the parameters that lead to them. The file form is told at the top of
// resources/Animations/Human.clips.
struct AnimatorController {
    // One clip, or several mixed by where a float parameter stands between their thresholds.
    struct State {
        std::string name;
        std::string tag;
        std::string parameter;
        std::vector<std::pair<float, std::shared_ptr<const Clip>>> clips;
    };

    // Throws, naming the line, on anything that it cannot read.
    static AnimatorController Parse(std::string_view text, const std::function<Pose(const PoseWords&)>& toPose);

    const State* Find(std::string_view name) const;

    std::vector<State> states;
    std::string defaultState;
    std::map<std::string, std::string, std::less<>> stateOfTrigger;
    // Triggers whose state stays until another is asked for, rather than playing once.
    std::set<std::string, std::less<>> heldTriggers;
    std::map<std::string, std::string, std::less<>> stateOfBool;
};

} // namespace engine
