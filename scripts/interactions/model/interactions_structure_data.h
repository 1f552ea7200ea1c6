#pragma once

#include "scripts/interactions/model/interaction_type.h"

#include <string>
#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// One cell of an action menu. A plain value, so a screen that edits its list changes no other.
class InteractionsStructureData {
public:
    InteractionsStructureData() = default;
    InteractionsStructureData(std::string title, enum InteractionType interactionType, std::string subTitle,
                              std::string iconImg, int ageRequired)
        : title(std::move(title)), interactionType(interactionType), subTitle(std::move(subTitle)),
          iconImg(std::move(iconImg)), ageRequired(ageRequired)
    {}

    // The order of a menu's table.
    InteractionsStructureData(std::string title, enum InteractionType interactionType, int ageRequired,
                              std::string iconImg, std::string subTitle = {});

    // The label, by which screens also find an entry.
    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }

    // None for a row that is only shown.
    enum InteractionType InteractionType() const { return interactionType; }
    const std::string& SubTitle() const { return subTitle; }
    const std::string& IconImg() const { return iconImg; }
    int AgeRequired() const { return ageRequired; }

private:
    std::string title;
    enum InteractionType interactionType = {};
    std::string subTitle;
    std::string iconImg;
    int ageRequired = 0;
};

using MenuEntries = std::vector<InteractionsStructureData>;

} // namespace TOVRENNA_FILES::Scripts
