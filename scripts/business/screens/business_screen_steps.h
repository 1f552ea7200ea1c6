#pragma once

#include "engine/ui/widget.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace engine {
class Object;
}

#include <functional>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

// What the business screens have in common.

// Dresses one button of an actions grid as its menu entry: named for the interaction, with its title and icon, and
// its place in the grid. The caller adds the tap.
engine::Widget DressActionCell(engine::Widget cell, const InteractionsStructureData& entry, int place);

// A piece's or a product's actions look locked while the player is 4 or younger; they still answer.
engine::Widget GreyActionCellForTheVeryYoung(engine::Widget cell);

// What a close button does: a buzz, the main screen's close sound where the main screen is, and the screen leaves the
// stack at once.
void CloseBusinessScreen(engine::Object& screen);

// The same for a screen that knew at its start whether the main screen was there, and leaves through its own step.
void CloseBusinessScreen(bool hasMainScreenView, const std::function<void()>& closeAndDestroy);

// The tint of a condition of 0 to 100: green from 80, orange from 40, red below; none outside, where a bar keeps
// its own.
std::optional<engine::Color> ConditionColour(double condition);

} // namespace TOVRENNA_FILES::Scripts
