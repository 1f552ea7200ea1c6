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
    const OptionTable& IndependentContentDic() const { return IndependentOptionsOf(Type); }

    // A menu lists the entry as it is.
    operator InteractionsStructureData() const { return {Title, Type, SubTitle, IconImg, AgeRequired}; }
};

// The entries of one family of menus: `InteractionsConstantDataLeisureMenu::InteractionBar.Title`.
struct Catalogue {
    using Entry = CatalogueEntry;
};

} // namespace TOVRENNA_FILES::Scripts
