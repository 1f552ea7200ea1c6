#pragma once

#include <array>

namespace TOVRENNA_FILES::Scripts {

// The item numbers of the figure's wardrobe. Plain items are counted from 0, and only those that a rule needs are
// named.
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
inline constexpr int NoAccessory = -1;
inline constexpr auto AllAccessoriesArray = FirstItems<13>;
inline constexpr std::array AllGlassesArray{0, 1, 2, 8, 10, 11, 12};
inline constexpr std::array AllHeadphonesArray{3, 4, 7};
} // namespace AccessoriesIndex

namespace ShirtsIndex {
enum { NoShirt = -1, Shirt1, Shirt2, Shirt3, Shirt4, Shirt5, Shirt6, Shirt7, Shirt8, Shirt9, Shirt10 };
enum { ShirtPolice = 10, ShirtFirefighter, ShirtDoctor, ShirtBuilder, ShirtSwat };
inline constexpr auto AllShirtsArray = FirstItems<10>;
} // namespace ShirtsIndex

namespace ShoesIndex {
enum { NoShoes = -1, ShoesPolice = 10, ShoesFirefighter, ShoesDoctor, ShoesBuilder, ShoesSwat };
inline constexpr auto AllShoesArray = FirstItems<15>;
} // namespace ShoesIndex

namespace AppearanceMale {
enum { Shirt5Suit = 4, Pants2Shorts = 1, Pants5Suit = 4, Shoes2Slippers = 1, Shoes5Suit = 4 };
enum { PantsPolice = 10, PantsFirefighter, PantsDoctor, PantsBuilder, PantsSwat };
inline constexpr auto AllHairArray = FirstItems<16>;
inline constexpr auto AllBeardArray = FirstItems<10>;
inline constexpr auto AllPantsArray = FirstItems<10>;
} // namespace AppearanceMale

namespace AppearanceFemale {
enum { Shirt6Dress = 5, Shoes2HighHills = 1 };
// The high heels and heeled boots, and the flat shoes a girl wears in their place.
inline constexpr std::array HeeledShoesArray{1, 3, 5, 7};
inline constexpr std::array FlatShoesArray{0, 2, 4, 6, 8, 9};
enum { PantsPolice = 9, PantsFirefighter, PantsDoctor, PantsBuilder, PantsSwat };
inline constexpr auto AllHairArray = FirstItems<15>;
inline constexpr auto AllPantsArray = FirstItems<9>;
} // namespace AppearanceFemale

} // namespace CharacterAppearanceModel

} // namespace TOVRENNA_FILES::Scripts
