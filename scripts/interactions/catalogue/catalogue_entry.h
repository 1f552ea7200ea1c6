#pragma once

#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// How an interaction presents itself in menus and popups.
struct CatalogueEntry {
    const char* Title;
    InteractionType Type;
    const char* IconImg;
    int AgeRequired;
    const char* SubTitle = "";

    const OptionTable& ContentDic() const { return OptionsOf(Type); }

    // A menu lists the entry as it is.
    operator InteractionsStructureData() const { return {Title, Type, SubTitle, IconImg, AgeRequired}; }
};

// A musician's paid entry: beside its own table, free under a contract, the one an independent artist pays by. Its
// prices are drawn the first time it is read in a run and kept as the run's own state, the engine layer: what a run
// makes on first use is the engine's run-wide state, reset when the game restarts within one process, where a static
// field would carry one run's prices into the next.
struct IndependentlyPricedEntry : CatalogueEntry {
    const OptionTable& IndependentContentDic() const { return IndependentOptionsOf(Type); }
};

// The drill entry carries a table of drills for each sport beside its own empty one: each sport's skills in the order
// of their numbers, made once from the skill names.
struct DrillEntry : CatalogueEntry {
    static const OptionTable& ContentDicSoccer();
    static const OptionTable& ContentDicFootball();
    static const OptionTable& ContentDicBasketball();
    static const OptionTable& ContentDicBaseball();
    static const OptionTable& ContentDicHockey();
};

// The entries of one family of menus: `InteractionsConstantDataLeisureMenu::InteractionBar.Title`.
struct Catalogue {
    using Entry = CatalogueEntry;
};

} // namespace TOVRENNA_FILES::Scripts
