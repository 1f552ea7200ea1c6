#pragma once

#include "engine/core/text_rows.h"

#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// One subtopic of a chat and the line in which the character tells how the chat on it went.
struct ChatSubtopic {
    std::string_view Key;
    std::string_view Line;
};

// A chat topic and its subtopics, in their order.
struct ChatTopic {
    std::string_view Key;
    engine::TextPairs<ChatSubtopic> Subtopics;
};

// A constant array of subtopics, packed for a topic.
template <const auto& Subtopics>
inline constexpr engine::TextPairs<ChatSubtopic> PackedSubtopics =
    engine::PackedTextPairs<Subtopics, &ChatSubtopic::Key, &ChatSubtopic::Line>;

// A band's chat topics, in their order. Keys match exactly, case included.
using ChatTable = std::span<const ChatTopic>;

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

} // namespace TOVRENNA_FILES::Scripts
