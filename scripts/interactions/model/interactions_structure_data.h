#pragma once

#include "scripts/interactions/model/interaction_type.h"

#include <string>
#include <utility>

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

} // namespace TOVRENNA_FILES::Scripts
