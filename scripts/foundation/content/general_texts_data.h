#pragma once

#include "engine/core/text_table.h"

#include <string_view>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

// Short texts that unrelated features share.
// Voice placeholders ($_You_I, $_your_my...) turn into "you" in a popup and "I" in the story log; person placeholders
// ($_NAME, $_he_she...) stand for the other person. A table whose comment names none is shown as it stands.
struct GeneralTextsData {
    struct Data {
        // Tips for the loading screen and the annual report.
        static const engine::TextTable BusinessAdvices;
        // Bankruptcy warnings for the annual report, in the given currency.
        static engine::TextTable BusinessWarnings(std::string_view currencySymbol);

        // The partner's verdict on a night together. Adults only, like the two tables below.
        static const engine::TextTable AfterSexTitles;
        // What the player did; the partner's first name follows.
        static const engine::TextTable PredicateAfterSexTexts;
        // What the partner said, without a full stop: first for the popup, second for the story log.
        // Placeholders: "he/she", "him/her", "his/her".
        static const std::vector<std::pair<std::string, std::string>> AfterSexTexts;

        struct ActInteraction_AskForMoney {
            // Thanks from someone who was given a car, a house or the like.
            static const engine::TextTable AskForMoney_SuccessChat_MainChar_2;
            // What someone says while handing over money.
            static const engine::TextTable AskForMoney_SuccessTitles;
            // What someone says while refusing money.
            static const engine::TextTable AskForMoney_FailTitles;
            // Openings that stop before the amount. Placeholders: the word "relationship".
            static const engine::TextTable AskForMoney_SuccessTexts;
            // Whole sentences of a refusal. Placeholders: the word "relationship".
            static const engine::TextTable AskForMoney_FailTexts;
        };

        struct ActInteraction_GiveMoney {
            // Titles for a gift of money.
            static const engine::TextTable GiveMoneyAcceptedTitles;
            // How an ordinary gift was taken; follows a sentence of the giver's. Placeholders: voice, person.
            static const engine::TextTable GiveMoneyAcceptedTexts;
            // How a huge gift was taken; follows a sentence of the giver's. Placeholders: voice, person.
            static const engine::TextTable GiveMoneyTooMuchTexts;
        };

        struct ActInteraction_Kiss {
            // Titles for a kiss.
            static const engine::TextTable Kiss_SuccessTitles;
            // Titles for a refused kiss.
            static const engine::TextTable Kiss_FailTitles;
            // A kiss, innocent enough for a first one. Placeholders: the word "relationship".
            static const engine::TextTable Kiss_SuccessTexts;
            // A refused kiss. Placeholders: the word "relationship".
            static const engine::TextTable Kiss_FailTexts;
        };

        struct Relationship_Breakup {
            // Why a partner leaves; follows "said that he" or "said that she".
            static const engine::TextTable BreakupReasons;
        };

        struct Relationship_Divorce {
            // Why a spouse leaves; follows "said that he" or "said that she".
            static const engine::TextTable BreakupReasons;
        };

        struct Friendship_Unfriend {
            // Why a friend leaves; follows "said that he" or "said that she".
            static const engine::TextTable BreakupReasons;
        };
    };
};

} // namespace TOVRENNA_FILES::Scripts
