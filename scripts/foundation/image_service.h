#pragma once

#include "engine/render/picture.h"

#include "engine/ui/widget.h"
#include "scripts/foundation/records/clothes_outfit_type.h"
#include "scripts/foundation/records/person_types.h"

#include <filesystem>

namespace TOVRENNA_FILES::Scripts {

// Puts icons and portraits on screens. A picture is known by its path, which a widget's SetImage takes as it is, so a
// packaged picture needs no loading first (no LoadSpriteToImage).
class ImageService {
public:
    // Hides the widget when the path names no icon, and shows it otherwise.
    static void LoadImageRaw(std::string_view path, engine::Widget image);
    // An empty path, or the bare "QuestionIcons/" folder, names no icon.
    static bool NamesIcon(std::string_view path) { return !path.empty() && path != "QuestionIcons/"; }

    // The path of a piece of clothing's icon; empty for a type of outfit or a gender that has none.
    static std::string LoadClothesImageSprite(std::string_view imageName, ClothesOutfitType type, GenderType gender);

    // Shows a person's portrait. Without a readable one the widget stays as it is, and the result is false.
    static bool LoadAvatarImage(std::string_view characterIdentity, engine::Widget image);
    static std::filesystem::path PortraitPath(std::string_view characterIdentity);

    // Replaces a person's portrait and frees the portrait camera. False when the file could not be written.
    static bool SavePNG(std::string_view characterIdentity, std::string_view pngBytes);
    // The same, encoded and written on the writer's thread; reading the portrait waits for it.
    static void SavePNGLater(std::string_view characterIdentity, engine::Picture picture);
    // Deletes the portrait once what was handed to the writer before is written; only for strangers (Looks::Forget).
    static void ForgetPortrait(std::string_view characterIdentity);
};

} // namespace TOVRENNA_FILES::Scripts
