#include "scripts/foundation/image_service.h"

#include "engine/storage/data_folder.h"
#include "scripts/foundation/globals.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

std::string PortraitName(std::string_view identity)
{
    return "avaImg_" + std::string(identity) + ".png";
}

// A portrait cut short by a crash or a full disk would draw as a broken picture: it is taken again instead.
bool IsWholePng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.ends_with("IEND\xae\x42\x60\x82");
}

} // namespace

void ImageService::LoadImageRaw(std::string_view path, engine::Widget image)
{
    const bool hasIcon = NamesIcon(path);
    image.SetVisible(hasIcon);
    if (hasIcon)
        image.SetImage(path);
}

std::string ImageService::LoadClothesImageSprite(std::string_view imageName, ClothesOutfitType type, GenderType gender)
{
    // Only a man's and a woman's wardrobes have icons: a gender of no name, as a damaged save may hold, finds none.
    if (gender != GenderType::Male && gender != GenderType::Female)
        return "";
    const std::string name(imageName);
    const std::string wardrobe = "Icons/CharacterVisualIcons/" + std::string(engine::NameOf(gender));
    switch (type) {
    case ClothesOutfitType::Accessory: return wardrobe + "/Accessory/" + name;
    case ClothesOutfitType::Hat: return wardrobe + "/Hats/" + name;
    case ClothesOutfitType::Pants: return wardrobe + "/Pants/" + name;
    case ClothesOutfitType::Shirt: return wardrobe + "/Shirts/" + name;
    case ClothesOutfitType::Shoes: return wardrobe + "/Shoes/" + name;
    case ClothesOutfitType::HandHeld: return "Icons/WeaponIcons/" + name;
    default: return "";
    }
}

bool ImageService::LoadAvatarImage(std::string_view characterIdentity, engine::Widget image)
{
    // A folder that is not there yet holds no portrait: it is made for the portraits to come.
    if (std::error_code unreadable; !std::filesystem::is_directory(engine::DataFolder::Path(), unreadable)) {
        std::filesystem::create_directories(engine::DataFolder::Path(), unreadable);
        return false;
    }
    if (!IsWholePng(engine::DataFolder::Read(PortraitName(characterIdentity)).value_or("")))
        return false;
    image.SetVisible(true).SetImage(PortraitPath(characterIdentity).string());
    return true;
}

std::filesystem::path ImageService::PortraitPath(std::string_view characterIdentity)
{
    return std::filesystem::absolute(engine::DataFolder::PathOf(PortraitName(characterIdentity)));
}

void ImageService::SavePNGLater(std::string_view characterIdentity, engine::Picture picture)
{
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE = -1;
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = -1;
    engine::DataFolder::WriteLater(
        PortraitName(characterIdentity), [picture = std::move(picture)] { return picture.EncodePng(); },
        engine::DataFolder::Check::None);
}

void ImageService::ForgetPortrait(std::string_view characterIdentity)
{
    engine::DataFolder::Later([file = engine::DataFolder::PathOf(PortraitName(characterIdentity))] {
        engine::DataFolder::RemoveOnWriter(file);
    });
}

// The engine layer: the portrait camera's picture reaches us already read back from the renderer (engine::Picture), so
// there is no render texture to make active and copy into a texture here; SavePNGLater encodes it as PNG on the
// writer's thread, and SavePNG writes bytes already encoded.
bool ImageService::SavePNG(std::string_view characterIdentity, std::string_view pngBytes)
{
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE = -1;
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = -1;
    return engine::DataFolder::Write(PortraitName(characterIdentity), pngBytes, engine::DataFolder::Check::None);
}

} // namespace TOVRENNA_FILES::Scripts
