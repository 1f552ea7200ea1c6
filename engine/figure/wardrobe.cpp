/*
 * Keeps the clothes a figure can wear as constant tables and looks up what a given figure has on.
 * Tops, Bottoms and Shoes each name the pieces both sexes share, then list them in a male and a
 * female array among pieces written in place. TopOf, BottomOf and ShoeOf pass an item number from
 * the figure's setup to Worn, which picks the array and returns a pointer into it. The arrays last
 * for the whole run, so callers own nothing. An item's number is its position, so the order of
 * entries matters.
 */
#include "engine/figure/wardrobe.h"

namespace engine::figure {
namespace {

// Since 0 means no colour, even the darkest shades here lie above it; 0x000000 would read as none.
constexpr uint32_t White = 0xF7F6F2, Black = 0x2C2E36, Navy = 0x2C3C68, Orange = 0xF5832B, Denim = 0x4672A8;
constexpr uint32_t Gold = 0xE9B949, Olive = 0x6F7C48, Scrubs = 0x4FB3B0, Canvas = 0xB99858, Slate = 0x3D4450;
constexpr uint32_t Reflective = 0xEDEF6A, Leather = 0x8A5632, Rubber = 0x1D1E23;

namespace Tops {
using enum Top::Collar;
using enum Top::Pattern;
using enum Top::Detail;
// A share of the arm, where 1 is a full sleeve.
constexpr float Short = 0.36f;

constexpr Top Sailor{.color = White, .trim = Navy, .accent = Navy, .sleeves = 0.8f, .pattern = Stripes};
constexpr Top OrangeTee{.color = Orange, .trim = 0xD96A1A, .sleeves = Short};
constexpr Top Hoodie{.color = 0x353843, .trim = 0x292B34, .accent = White, .collar = Hood, .details = Pouch};
constexpr Top DenimJacket{.color = 0x5C8CC4, .trim = Denim, .collar = Folded, .inner = White, .details = Pockets};
// The details are bits in one int, here 4 + 16 + 256 + 512 = 788, so a top can carry several at
// once, while collar and pattern hold one value each.
constexpr Top Police{.color = 0x4A6FB3,
                     .trim = Navy,
                     .accent = Navy,
                     .sleeves = 0.42f,
                     .collar = Folded,
                     .details = Pockets | Tie | Badge | Belt};
constexpr Top Firefighter{.color = Canvas,
                          .trim = 0x4A4032,
                          .accent = Reflective,
                          .collar = Turtle,
                          .pattern = Reflectors,
                          .details = Placket};
// The inner colour is also that of Bottoms::Doctor, so the open front matches the trousers. A
// skirt above 0 does not make this coat a dress: IsDress goes by item number.
constexpr Top Doctor{.color = White,
                     .trim = 0xE2E6EC,
                     .collar = Lapels,
                     .inner = Scrubs,
                     .details = Stethoscope | Buttons,
                     .skirt = 0.34f};
constexpr Top Builder{.color = 0xFF7A1A,
                      .trim = 0x56677F,
                      .accent = 0xE6EAEE,
                      .sleeves = Short,
                      .sleeveColor = 0x6A7D98,
                      .pattern = Reflectors,
                      .inner = 0x6A7D98};
constexpr Top Tactical{.color = Black,
                       .trim = Rubber,
                       .accent = 0x59616F,
                       .sleeveColor = 0x46536B,
                       .collar = Turtle,
                       .details = Pouches | Belt};

// The entries are copies, so a pointer from TopOf never equals the address of Tops::Police or of
// the same piece in the other array. Inserting an entry shifts the number of each one after it.
constexpr Top Male[] = {
    Sailor,
    OrangeTee,
    Hoodie,
    {.color = 0x3FA56F, .trim = White, .sleeves = Short, .collar = Folded, .details = Placket},
    {.color = Navy, .trim = 0x222E52, .accent = 0xC8384A, .collar = Lapels, .inner = White, .details = Tie | Buttons},
    {.color = 0xD5473F, .trim = 0x9E2F2F, .accent = 0x3A2228, .collar = Folded, .pattern = Plaid, .details = Buttons},
    {.color = 0x2A9096, .trim = 0x1F7178, .accent = White, .pattern = Knit},
    {.color = 0x8E2C42, .trim = Gold, .accent = Gold, .sleeveColor = 0xF1E7D2, .details = Buttons | Badge},
    DenimJacket,
    {.color = 0x4C9BE8, .trim = 0x3479C2, .accent = 0xFFDD57, .sleeves = Short, .details = Star},
    Police,
    Firefighter,
    Doctor,
    Builder,
    Tactical,
};

// Counted from 0, entry 5 is the red dress that IsDress knows by number, so it has to stay there.
// Police to Tactical take 10 to 14 here and in the male array, so those shirt numbers mean the
// same uniform on either body.
constexpr Top Female[] = {
    OrangeTee,
    Sailor,
    {.color = White,
     .trim = 0xDDD6EA,
     .accent = 0xC8384A,
     .sleeves = 0.85f,
     .collar = Folded,
     .details = Bow | Buttons},
    {.color = 0xB39AE0, .trim = 0x9578CC, .inner = 0xFFF3E0},
    Hoodie,
    {.color = 0xDC3A4E, .trim = 0xB02539, .sleeves = 0.24f, .details = Belt, .skirt = 0.56f},
    {.color = 0xE6AE3A, .trim = 0xCF9226, .collar = Turtle},
    DenimJacket,
    {.color = 0xF7A1BE, .trim = White, .accent = 0xE23D66, .sleeves = Short, .details = Heart},
    {.color = 0x1F8F6B, .trim = 0x166E52, .collar = Lapels, .inner = 0xFFF3E0, .details = Buttons},
    Police,
    Firefighter,
    Doctor,
    Builder,
    Tactical,
};
} // namespace Tops

namespace Bottoms {
using enum Bottom::Detail;

constexpr Bottom Jeans{.color = Denim, .trim = 0x3A5F8F, .width = 1.15f, .details = Cuffs};
constexpr Bottom Joggers{.color = Orange, .trim = 0xD96A1A, .width = 1.1f, .details = Cuffs};
constexpr Bottom Cargo{.color = Olive, .trim = 0x59653A, .width = 1.3f, .details = CargoPockets};
constexpr Bottom Police{.color = Navy, .trim = 0x6F94D6, .details = SideStripe};
constexpr Bottom Firefighter{.color = Canvas, .trim = Reflective, .width = 1.35f, .details = Reflectors};
constexpr Bottom Doctor{.color = Scrubs, .width = 1.35f};
constexpr Bottom Builder{.color = 0x3E5C85, .trim = Black, .width = 1.3f, .details = KneePads};
constexpr Bottom Tactical{.color = 0x46536B, .trim = Black, .details = KneePads | CargoPockets};

constexpr Bottom Male[] = {
    Jeans,
    {.color = 0xC2A878, .trim = 0xA88F62, .length = 0.48f, .width = 1.25f, .details = Cuffs},
    Joggers,
    {.color = 0xDCC7A1},
    {.color = Navy, .width = 1.3f},
    {.color = Black, .width = 1.08f},
    Cargo,
    {.color = 0x59616F, .trim = White, .details = SideStripe},
    {.color = 0x92B7DE, .trim = 0xDDE9F5, .length = 0.88f, .details = Cuffs},
    {.color = 0x84552F, .width = 1.28f, .details = Pleats},
    Police,
    Firefighter,
    Doctor,
    Builder,
    Tactical,
};

// isSkirt is what marks a skirt, not the shape: pleats also occur on trousers in the male array,
// and entry 5 is wider at 1.7 than either skirt.
constexpr Bottom Female[] = {
    Joggers,
    Jeans,
    {.color = Black, .length = 0.92f, .width = 1.03f},
    {.color = Navy, .length = 0.48f, .width = 1.5f, .details = Pleats, .isSkirt = true},
    {.color = 0x5C8CC4, .trim = 0xB7D0EA, .length = 0.38f, .width = 1.14f, .details = Cuffs},
    {.color = 0xF0E4CC, .width = 1.7f},
    {.color = 0xDB7F93, .trim = White, .length = 0.72f, .width = 1.6f, .isSkirt = true},
    {.color = 0x7FD6BC, .trim = White, .length = 0.38f, .width = 1.2f, .details = SideStripe},
    Cargo,
    Police,
    Firefighter,
    Doctor,
    Builder,
    Tactical,
};
} // namespace Bottoms

namespace Shoes {
using enum Shoe::Detail;

// Shoes are filled in by position: colour, sole, trim, details, shaft. A 0 in third or fourth
// place means none and is needed to reach a later member.
constexpr Shoe Sneakers{White, 0xD9D6CE, 0x9FB0C8, Laces};
constexpr Shoe Sandals{Leather, 0xC9A574, 0, LowCut | Straps};
constexpr Shoe Police{Rubber, 0x111216, 0x4A4E5A, ToeCap};
constexpr Shoe Firefighter{Black, Reflective, Reflective, ToeCap, 0.26f};
constexpr Shoe Doctor{0x9BDDE0, White};
constexpr Shoe Builder{0xD09A48, 0x5A4028, 0x5A4028, Laces, 0.12f};
constexpr Shoe Tactical{Black, Rubber, Slate, Laces | ToeCap, 0.2f};

constexpr Shoe Male[] = {
    Sneakers,
    {0x8FA3BF, 0xE9DFCB, White, LowCut | Pompom},
    {0xDE4545, White, White, Laces | ToeCap, 0.1f},
    {0x3584E4, White, 0xC6F04D, Stripe},
    {0x24252C, 0x5A4028, 0x111216, Laces},
    {Leather, 0x4A2F1C, Gold, Stripe},
    {0x7A6248, Rubber, 0xDE4545, Laces, 0.13f},
    {0x3C9460, White, White, Laces | Stripe},
    {0x5A3624, Rubber, 0, 0, 0.12f},
    Sandals,
    Police,
    Firefighter,
    Doctor,
    Builder,
    Tactical,
};

constexpr Shoe Female[] = {
    Sneakers,
    {0xD62F43, 0x8F1D2C, 0, Heel | LowCut},
    {0x8A5CD0, White, White, Laces | ToeCap, 0.1f},
    {0x24252C, Rubber, 0, Heel | LowCut},
    {0xF4A6BC, 0xD98AA2, White, LowCut | Pompom},
    {Gold, 0xB88A2A, 0, Heel | LowCut},
    {Leather, 0x4A2F1C, 0, 0, 0.4f},
    {0x6B2F3C, Rubber, 0, Heel, 0.12f},
    {0xFF7F6B, White, White, Stripe},
    Sandals,
    Police,
    Firefighter,
    Doctor,
    Builder,
    Tactical,
};
} // namespace Shoes

template <class Item>
const Item* Worn(const Anatomy& anatomy, int index, const Item* male, const Item* female)
{
    // The brackets make the index count from the chosen array; without them it would be added to
    // the male one alone. Shirt 5 is the dress on a female figure and the plaid shirt on a male
    // one. Nothing checks the range, so an index other than NoItem must lie within the array.
    return index == FigureSetup::NoItem ? nullptr : (anatomy.female ? female : male) + index;
}

} // namespace

const Top* TopOf(const Anatomy& anatomy)
{
    return Worn(anatomy, anatomy.setup.shirt, Tops::Male, Tops::Female);
}

// Goes by the pants number alone: a dress does not make this null, so a caller that cares has to
// ask IsDress.
const Bottom* BottomOf(const Anatomy& anatomy)
{
    return Worn(anatomy, anatomy.setup.pants, Bottoms::Male, Bottoms::Female);
}

const Shoe* ShoeOf(const Anatomy& anatomy)
{
    return Worn(anatomy, anatomy.setup.shoes, Shoes::Male, Shoes::Female);
}

// The 5 is a position in Tops::Female and has to follow the dress if that moves. The body is
// checked because the same number on a male one is a shirt.
bool IsDress(BodyType body, int shirt)
{
    return body == BodyType::Female && shirt == 5;
}

} // namespace engine::figure
