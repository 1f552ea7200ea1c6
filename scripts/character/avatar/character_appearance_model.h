#pragma once

#include <array>

namespace TOVRENNA_FILES::Scripts {

// The item numbers of the figure's wardrobe, counted from 0 in each slot; -1 leaves the slot empty. A man's and a
// woman's wardrobe share their hats and accessories, and number the rest each in their own way: from the uniforms on,
// a woman's pants run one lower than a man's. The catalogue lives with the rest of the game's code rather than in a
// namespace of the avatar generator's own, as none of its names collide.
namespace CharacterAppearanceModel {

template <int Count>
inline constexpr auto FirstItems = [] {
    std::array<int, Count> items{};
    for (int item = 0; item < Count; ++item)
        items[item] = item;
    return items;
}();

namespace HatsIndex {
enum { NoHat = -1, Hat1, Hat2, Hat3, Hat4Police, Hat5Firefighter, Hat6Builder, Hat7Swat };
inline constexpr auto AllHatsArray = FirstItems<3>;
} // namespace HatsIndex

namespace AccessoriesIndex {
enum {
    NoAccessory = -1,
    Accessory1Glasses,
    Accessory2Glasses,
    Accessory3Glasses,
    Accessory4Headphones,
    Accessory5Headphones,
    Accessory6VR,
    Accessory7Band,
    Accessory8Headphones,
    Accessory9Glasses,
    Accessory10Mask,
    Accessory11Glasses,
    Accessory12Glasses,
    Accessory13Glasses,
};
inline constexpr auto AllAccessoriesArray = FirstItems<13>;
inline constexpr std::array<int, 7> AllGlassesArray{Accessory1Glasses, Accessory2Glasses,  Accessory3Glasses,
                                                    Accessory9Glasses, Accessory11Glasses, Accessory12Glasses,
                                                    Accessory13Glasses};
inline constexpr std::array<int, 3> AllHeadphonesArray{Accessory4Headphones, Accessory5Headphones,
                                                       Accessory8Headphones};
} // namespace AccessoriesIndex

// The hair styles are numbered alike for both: a woman has the first fifteen, a man those and a sixteenth.
namespace SharedHairIndex {
enum {
    NoHair = -1,
    Hair1,
    Hair2,
    Hair3,
    Hair4,
    Hair5,
    Hair6,
    Hair7,
    Hair8,
    Hair9,
    Hair10,
    Hair11,
    Hair12,
    Hair13,
    Hair14,
    Hair15
};
} // namespace SharedHairIndex

namespace AppearanceMale {

namespace HairIndex {
using namespace SharedHairIndex;
enum { Hair16 = Hair15 + 1 };
inline constexpr auto AllHairArray = FirstItems<16>;
} // namespace HairIndex

namespace BeardIndex {
enum { NoBeard = -1, Beard1, Beard2, Beard3, Beard4, Beard5, Beard6, Beard7, Beard8, Beard9, Beard10 };
inline constexpr auto AllBeardArray = FirstItems<10>;
} // namespace BeardIndex

namespace ClothesMale {
namespace HatsIndex = CharacterAppearanceModel::HatsIndex;
namespace AccessoriesIndex = CharacterAppearanceModel::AccessoriesIndex;

namespace ShirtsIndex {
enum { NoShirt = -1, Shirt1, Shirt2, Shirt3, Shirt4, Shirt5Suit, Shirt6, Shirt7, Shirt8, Shirt9, Shirt10 };
enum { ShirtPolice = 10, ShirtFirefighter, ShirtDoctor, ShirtBuilder, ShirtSwat };
inline constexpr auto AllShirtsArray = FirstItems<10>;
} // namespace ShirtsIndex

namespace PantsIndex {
enum { NoPants = -1, Pants1, Pants2Shorts, Pants3, Pants4, Pants5Suit, Pants6, Pants7, Pants8, Pants9, Pants10 };
enum { PantsPolice = 10, PantsFirefighter, PantsDoctor, PantsBuilder, PantsSwat };
inline constexpr auto AllPantsArray = FirstItems<10>;
} // namespace PantsIndex

namespace ShoesIndex {
enum { NoShoes = -1, Shoes1, Shoes2Slippers, Shoes3, Shoes4, Shoes5Suit, Shoes6, Shoes7, Shoes8, Shoes9, Shoes10 };
enum { ShoesPolice = 10, ShoesFirefighter, ShoesDoctor, ShoesBuilder, ShoesSwat };
inline constexpr auto AllShoesArray = FirstItems<15>;
} // namespace ShoesIndex
} // namespace ClothesMale

} // namespace AppearanceMale

namespace AppearanceFemale {

namespace HairIndex {
using namespace SharedHairIndex;
inline constexpr auto AllHairArray = FirstItems<15>;
} // namespace HairIndex

namespace ClothesFemale {
namespace HatsIndex = CharacterAppearanceModel::HatsIndex;
namespace AccessoriesIndex = CharacterAppearanceModel::AccessoriesIndex;

namespace ShirtsIndex {
enum { NoShirt = -1, Shirt1, Shirt2, Shirt3, Shirt4, Shirt5, Shirt6Dress, Shirt7, Shirt8, Shirt9, Shirt10 };
enum { ShirtPolice = 10, ShirtFirefighter, ShirtDoctor, ShirtBuilder, ShirtSwat };
inline constexpr auto AllShirtsArray = FirstItems<10>;
} // namespace ShirtsIndex

namespace PantsIndex {
enum { NoPants = -1, Pants1, Pants2, Pants3, Pants4, Pants5Shorts, Pants6, Pants7, Pants8Shorts, Pants9 };
enum { PantsPolice = 9, PantsFirefighter, PantsDoctor, PantsBuilder, PantsSwat };
inline constexpr auto AllPantsArray = FirstItems<9>;
} // namespace PantsIndex

namespace ShoesIndex {
enum {
    NoShoes = -1,
    Shoes1,
    Shoes2HighHills,
    Shoes3,
    Shoes4HighHills,
    Shoes5,
    Shoes6HighHills,
    Shoes7,
    Shoes8HighHills,
    Shoes9,
    Shoes10,
};
enum { ShoesPolice = 10, ShoesFirefighter, ShoesDoctor, ShoesBuilder, ShoesSwat };
inline constexpr auto AllShoesArray = FirstItems<15>;
// The high heels and heeled boots, and the flat shoes a girl wears in their place.
inline constexpr std::array<int, 4> HeeledShoesArray{Shoes2HighHills, Shoes4HighHills, Shoes6HighHills,
                                                     Shoes8HighHills};
inline constexpr std::array<int, 6> FlatShoesArray{Shoes1, Shoes3, Shoes5, Shoes7, Shoes9, Shoes10};
} // namespace ShoesIndex
} // namespace ClothesFemale

} // namespace AppearanceFemale

} // namespace CharacterAppearanceModel

} // namespace TOVRENNA_FILES::Scripts
