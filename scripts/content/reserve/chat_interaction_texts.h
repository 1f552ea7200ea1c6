#pragma once

#include "engine/core/text_rows.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// One subtopic of a chat and the line in which the character tells how the chat on it went.
struct ChatSubtopic {
    std::string_view Key;
    std::string_view Line;
};

// A topic's subtopics in their order, each with its line; a key is found only as written, case included.
class ChatSubtopics : public engine::TextPairs<ChatSubtopic> {
public:
    constexpr ChatSubtopics() = default;
    constexpr ChatSubtopics(engine::TextPairs<ChatSubtopic> subtopics) : engine::TextPairs<ChatSubtopic>(subtopics) {}

    // The line under a subtopic key, or nothing.
    constexpr std::optional<std::string_view> Find(std::string_view key) const
    {
        for (const ChatSubtopic subtopic : *this)
            if (subtopic.Key == key)
                return subtopic.Line;
        return std::nullopt;
    }
};

// A chat topic and its subtopics, in their order.
struct ChatTopic {
    std::string_view Key;
    ChatSubtopics Subtopics;
};

// A constant array of subtopics, packed for a topic.
template <const auto& Subtopics>
inline constexpr engine::TextPairs<ChatSubtopic> PackedSubtopics =
    engine::PackedTextPairs<Subtopics, &ChatSubtopic::Key, &ChatSubtopic::Line>;

// A band's table: its topics in their order, each holding its subtopics. A topic key is found only as written, case
// included, and only among the topics: a subtopic's key is no topic. The engine layer: where a class's static map
// would be filled by inserting each subtopic and then each finished topic on first use, C++ lays the same entries out
// in the same order when the game is compiled (constant initialisation), so whoever reads a band's field finds it
// whole, no band is built by another's, and no entry can replace another at run time.
class ChatTable {
public:
    constexpr ChatTable() = default;
    constexpr ChatTable(std::span<const ChatTopic> topics) : topics_(topics) {}
    template <std::size_t Count>
    constexpr ChatTable(const ChatTopic (&topics)[Count]) : topics_(topics)
    {}

    // The subtopics under a topic key, or null.
    constexpr const ChatSubtopics* Find(std::string_view key) const
    {
        for (const ChatTopic& topic : topics_)
            if (topic.Key == key)
                return &topic.Subtopics;
        return nullptr;
    }

    // The topic at a position, in the order of the table.
    constexpr const ChatTopic& EntryAt(std::size_t position) const { return topics_[position]; }

    constexpr std::size_t size() const { return topics_.size(); }
    constexpr bool empty() const { return topics_.empty(); }
    constexpr auto begin() const { return topics_.begin(); }
    constexpr auto end() const { return topics_.end(); }

private:
    std::span<const ChatTopic> topics_;
};

namespace DataVault {

// Chat lines for ten age bands, kept in reserve: the game does not read them yet.
struct ChatInteractionTexts {
    struct Age_5_10 {
        static ChatTable ChatTexts;
    };
    struct Age_11_15 {
        static ChatTable ChatTexts;
    };
    struct Age_16_20 {
        static ChatTable ChatTexts;
    };
    struct Age_21_30 {
        static ChatTable ChatTexts;
    };
    struct Age_31_40 {
        static ChatTable ChatTexts;
    };
    struct Age_41_50 {
        static ChatTable ChatTexts;
    };
    struct Age_51_60 {
        static ChatTable ChatTexts;
    };
    struct Age_61_70 {
        static ChatTable ChatTexts;
    };
    struct Age_71_80 {
        static ChatTable ChatTexts;
    };
    struct Age_81_100 {
        static ChatTable ChatTexts;
    };
};

} // namespace DataVault

} // namespace TOVRENNA_FILES::Scripts
