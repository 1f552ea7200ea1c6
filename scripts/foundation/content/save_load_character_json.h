#pragma once

#include "engine/figure/figure_setup.h"

#include <string_view>

namespace engine {
class Figure;
}

namespace TOVRENNA_FILES::Scripts {

// Keeps each person's look in a file of its own, named after their IdentityString.
class SaveLoadCharacterJSON {
public:
    // The one object, made by the static initialiser: `SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(id)`.
    static SaveLoadCharacterJSON& Instance() { return _instance; }

    bool CheckIfFilePathExists(std::string_view fileName);

    // Reading gives nothing for a file that is missing, empty or damaged.
    void SaveSetup(const engine::FigureSetup& setup, std::string_view fileName);
    std::optional<engine::FigureSetup> LoadSetup(std::string_view fileName);
    // Deletes the look once what was handed to the writer before is written; only for strangers (Looks::Forget).
    void ForgetSetup(std::string_view fileName);

    // The same from and onto a figure, which stays as it is when there is nothing to read.
    void SaveToFileCharacterVisuals(const engine::Figure& characterToSave, std::string_view fileName);
    void LoadFromFileCharacterVisuals(engine::Figure& characterToLoad, std::string_view fileName);

    // Also gives the set-up that was put on, or one in which nothing is worn.
    engine::FigureSetup LoadFromFileCharacterVisualsAndGetItemsEquipped(engine::Figure& characterToLoad,
                                                                        std::string_view fileName);

private:
    static SaveLoadCharacterJSON _instance;
};

} // namespace TOVRENNA_FILES::Scripts
