#pragma once

#include "engine/figure/anatomy.h"

namespace engine::figure {

// Clothes as data. Colours are 0xRRGGBB, and 0 is none.
struct Top {
    enum class Collar { Crew, Folded, Lapels, Hood, Turtle };
    enum class Pattern { Plain, Stripes, Plaid, Knit, Reflectors };
    enum Detail {
        Buttons = 1 << 0,
        Placket = 1 << 1,
        Pockets = 1 << 2,
        Pouch = 1 << 3,
        Tie = 1 << 4,
        Bow = 1 << 5,
        Star = 1 << 6,
        Heart = 1 << 7,
        Badge = 1 << 8,
        Belt = 1 << 9,
        Stethoscope = 1 << 10,
        Pouches = 1 << 11,
    };

    uint32_t color;

    // Collar, cuffs and hem; and the pattern, the print or the tie.
    uint32_t trim, accent = 0;

    // How far down the arm the sleeves reach, and their colour where it differs.
    float sleeves = 1;
    uint32_t sleeveColor = 0;

    Collar collar = Collar::Crew;
    Pattern pattern = Pattern::Plain;

    // What shows in an open front.
    uint32_t inner = 0;
    int details = 0;

    // How far down the leg a dress or a coat hangs.
    float skirt = 0;
};

struct Bottom {
    enum Detail {
        Cuffs = 1 << 0,
        SideStripe = 1 << 1,
        CargoPockets = 1 << 2,
        Reflectors = 1 << 3,
        KneePads = 1 << 4,
        Pleats = 1 << 5
    };

    uint32_t color, trim = 0;

    // How far down the leg it reaches, and how wide it ends against the leg.
    float length = 1, width = 1.2f;
    int details = 0;
    bool isSkirt = false;
};

struct Shoe {
    enum Detail {
        Laces = 1 << 0,
        ToeCap = 1 << 1,
        Heel = 1 << 2,
        LowCut = 1 << 3,
        Straps = 1 << 4,
        Stripe = 1 << 5,
        Pompom = 1 << 6
    };

    uint32_t color, sole, trim = 0;
    int details = 0;

    // How far up the leg a boot reaches.
    float shaft = 0;
};

// Null where nothing is worn.
const Top* TopOf(const Anatomy& anatomy);
const Bottom* BottomOf(const Anatomy& anatomy);
const Shoe* ShoeOf(const Anatomy& anatomy);

bool IsDress(BodyType body, int shirt);

} // namespace engine::figure
