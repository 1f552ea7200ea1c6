/*
 * Reads a line-based text into the states, clips and parameter tables that an Animator plays.
 * Parse feeds the lines to a single Reader, which remembers the open clip, the running pose and
 * the named poses from line to line. Order therefore matters: a state or pose has to stand above
 * the lines that use it. Bones are unknown here, as PoseWords only maps words to numbers and the
 * caller's function makes a Pose of them. The first bad line ends the parse with an exception that
 * quotes it.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/text.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace engine {
namespace {

std::vector<std::string> WordsOf(std::string_view text)
{
    // Several spaces in a row produce empty pieces, which are dropped so that columns can be lined
    // up freely.
    std::vector<std::string> words = Split(text, " ");
    std::erase(words, "");
    return words;
}

float NumberOf(std::string_view word)
{
    const auto number = ParseDouble(word);
    return number ? static_cast<float>(*number) : throw std::runtime_error(fmt::format("\"{}\" is no number", word));
}

class Reader {
public:
    explicit Reader(const std::function<Pose(const PoseWords&)>& toPose) : toPose(toPose) {}

    void ReadLine(std::string_view line)
    {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            throw std::runtime_error("a colon is missing");
        // The kind ends at the first space or at the colon, whichever is nearer. "clip Walk: 1.2
        // loop" gives "clip" with the name "Walk", while "0.5: body 10" gives "0.5" and an empty
        // name, which makes it a key.
        const std::string_view kind = line.substr(0, std::min(line.find(' '), colon));
        const std::string name = Trim(line.substr(kind.size(), colon - kind.size()));
        const std::string body = Trim(line.substr(colon + 1));

        // Lines that define something are tested first. Whatever is left is an event or a key and
        // belongs to the clip begun last, so it needs one to be open.
        if (kind == "pose")
            Apply(body, namedPoses[name]);
        else if (kind == "clip")
            BeginClip(name, WordsOf(body));
        else if (kind == "blend")
            AddBlend(name, Split(body, ","));
        else if (kind == "same")
            controller.states.emplace_back(AnimatorController::State(Known(body))).name = name;
        else if (kind == "default")
            controller.defaultState = Known(body).name;
        else if (kind == "trigger")
            AddTrigger(name, Split(body, ","));
        else if (kind == "bool")
            controller.stateOfBool[name] = Known(body).name;
        else if (!clip)
            throw std::runtime_error("a key comes before any clip");
        else if (kind == "event")
            clip->events.push_back({NumberOf(name), body});
        else
            AddKey(NumberOf(kind), body);
    }

    AnimatorController controller;

private:
    void AddTrigger(const std::string& name, const std::vector<std::string>& parts)
    {
        // Only "held" may follow the state, as in "trigger Lie: Lying, held". Any other ending is
        // an error and is not ignored.
        controller.stateOfTrigger[name] = Known(Trim(parts.at(0))).name;
        if (parts.size() == 1)
            return;
        if (parts.size() != 2 || Trim(parts[1]) != "held")
            throw std::runtime_error(fmt::format("a trigger ends in \"held\" or in nothing, not \"{}\"", parts[1]));
        controller.heldTriggers.insert(name);
    }

    // Searches just the states read so far. The reference points into the growing list, so callers
    // use it before they add another state.
    const AnimatorController::State& Known(std::string_view name) const
    {
        const auto* state = controller.Find(name);
        return state ? *state : throw std::runtime_error(fmt::format("there is no state \"{}\" so far", name));
    }

    void Apply(std::string_view text, PoseWords& pose) const
    {
        // Phrases work on the pose from left to right. A later one overrides an earlier one, and
        // "mirror" acts on what has been set up to that point.
        for (const std::string& phrase : Split(text, ",")) {
            const std::vector<std::string> words = WordsOf(phrase);
            if (words.at(0) == "mirror") {
                pose.Mirror();
            } else if (words[0].starts_with('@')) {
                pose.Overlay(namedPoses.at(words[0].substr(1)));
            } else {
                // Numbers left out stay 0, so "head 10 20" sets 10, 20, 0, 0. A fifth number makes
                // at() throw.
                std::array<float, 4> values{};
                for (size_t i = 1; i < words.size(); ++i)
                    values.at(i - 1) = NumberOf(words[i]);
                pose.Set(words[0], values);
            }
        }
    }

    void BeginClip(const std::string& name, const std::vector<std::string>& words)
    {
        // The words are the length in seconds, "loop" or some other word for a clip that plays
        // once, and an optional tag. The state shares the clip by pointer, so keys and events read
        // later still reach it.
        clip = std::make_shared<Clip>(Clip{name, NumberOf(words.at(0)), words.at(1) == "loop"});
        // Starts from an empty pose, so nothing carries over from the clip before.
        key = {};
        controller.states.push_back({name, words.size() > 2 ? words[2] : "", "", {{0, clip}}});
    }

    void AddKey(float time, std::string_view text)
    {
        // The first key must be at 0 and each later one strictly after the last; 0, 0.5, 0.5 is
        // refused.
        if (clip->keys.empty() ? time != 0 : time <= clip->keys.back().time)
            throw std::runtime_error("keys begin at 0 and follow one another");
        // The pose is carried from key to key, so a line needs to name only what changes.
        Apply(text, key);
        clip->AddKey(time, toPose(key));
    }

    void AddBlend(const std::string& name, const std::vector<std::string>& parts)
    {
        AnimatorController::State state{.name = name, .parameter = parts.at(0)};
        // In "speed,0=Idle,2=Walk" the parameter comes first, then each threshold with its state.
        // Only the first clip of a named state is taken. Thresholds are kept in the order given,
        // and Animator::Mix expects them rising.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::vector<std::string> sides = Split(parts[i], "=");
            state.clips.emplace_back(NumberOf(sides.at(0)), Known(Trim(sides.at(1))).clips.front().second);
        }
        controller.states.push_back(state);
    }

    const std::function<Pose(const PoseWords&)>& toPose;
    std::map<std::string, PoseWords> namedPoses;
    std::shared_ptr<Clip> clip;
    PoseWords key;
};

} // namespace

std::array<float, 4> PoseWords::Of(std::string_view word) const
{
    const auto found = numbers.find(word);
    return found == numbers.end() ? std::array<float, 4>{} : found->second;
}

void PoseWords::Set(const std::string& word, std::array<float, 4> values)
{
    // A plural stands for a pair: "fronts" sets "frontL" and "frontR". This holds for every word
    // ending in s, so the name of a single part must not end that way.
    if (word.ends_with('s'))
        for (const char side : {'L', 'R'})
            numbers[word.substr(0, word.size() - 1) + side] = values;
    else
        numbers[word] = values;
}

void PoseWords::Overlay(const PoseWords& other)
{
    // Words that the other pose does not mention keep their numbers.
    for (const auto& [word, values] : other.numbers)
        numbers[word] = values;
}

AnimatorController AnimatorController::Parse(std::string_view text, const std::function<Pose(const PoseWords&)>& toPose)
{
    Reader reader(toPose);
    for (const std::string& line : Split(text, "\n")) {
        try {
            // A # marks a remark only as the very first character, since the test comes before the
            // trimming.
            if (!IsBlank(line) && !line.starts_with('#'))
                reader.ReadLine(TrimView(line));
        } catch (const std::exception& error) {
            // Errors from at() pass through here too, so a missing word is also reported with its
            // line.
            throw std::runtime_error(fmt::format("{}, in the line \"{}\"", error.what(), line));
        }
    }
    return reader.controller;
}

const AnimatorController::State* AnimatorController::Find(std::string_view name) const
{
    // The first of several states with the same name wins. The pointer leads into the list itself
    // and holds only while the list is unchanged.
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

} // namespace engine
