/*
 * Supplies the wording for merchandise offers that a company makes to a famous character: a pool
 * of short titles, and ten pools of offer sentences, one pool for each kind of product. The
 * sentences are templates whose $_ markers must be filled in before display, and nothing here does
 * that filling. Titles are reached directly as a class member, while the sentence pools are
 * private to this source file and leave it only through the list of pointers that Offers()
 * returns. A reader therefore makes two steps, first to a pool and then to a row inside it. All of
 * it is constant data, with no state that changes between calls.
 */
#include "scripts/content/fame_texts.h"

namespace TOVRENNA_FILES::Scripts {

using Merch = InteractionFameDataTextsPart1::InteractionFame::FameMerch;

// Twenty titles that hold no $_ marker, so they can be shown as they stand. They are not parallel
// to the offer tables: there are twenty titles and ten tables, so an index into the list from
// Offers() says nothing about which title fits. Apart from a hint such as "Cotton", the wording
// stays general enough to sit above an offer for a mug or a perfume, and a new title should do the
// same.
const engine::TextTable Merch::FameMerchTitles = {
    "Clout in Cotton",     "Merch Madness",       "Wear the Fame",     "Sold Out Again",        "The Fan Uniform",
    "Branded and Beloved", "Merch Table Mayhem",  "Add to Cart",       "Restock Rush",          "Fandom, Printed",
    "Shipping Worldwide",  "Official and Iconic", "Merch Drop Magic",  "Made for the Fans",     "Pre-Order Frenzy",
    "The Limited Run",     "From Stage to Store", "Fans in Full Gear", "Checkout Queue Legend", "Collect Them All",
};

namespace {

// Each row opens with $_company as a singular subject ("has", "wants", "is") and then names the
// character through $_you_me, $_your_my or both. $_you_me stands only where an object form fits,
// so "wants $_you_me to model" reads correctly as "wants you to model" or "wants me to model" with
// no other word changed. Making the marker the subject of a verb would break one of the two
// readings. Keep the comma after each literal: C++ joins neighbouring literals, so one lost comma
// would turn twenty rows into nineteen without an error.
const engine::TextTable FameMerchTexts_TShirts = {
    "$_company has pitched a T-shirt collection inspired by $_your_my most viral moments.",
    "$_company wants to print $_your_my best catchphrase across a range of bold T-shirts.",
    "$_company would like $_you_me to sign off a tour T-shirt with every city on the back.",
    "$_company is offering $_you_me a line of vintage-wash tees with $_your_my early photos.",
    "$_company wants $_you_me to pick the colours of a T-shirt range for summer festivals.",
    "$_company has designed a glow-in-the-dark T-shirt and wants $_your_my face on it.",
    "$_company would love $_you_me to hand-draw a doodle for a limited run of shirts.",
    "$_company is proposing a T-shirt that lists $_your_my biggest achievements like a setlist.",
    "$_company wants $_you_me to launch a plain white tee with one tiny, perfect logo.",
    "$_company has sketched a cartoon of $_you_me for a range of children's and adult T-shirts.",
    "$_company would like $_your_my signature printed in gold on a black T-shirt.",
    "$_company is offering $_you_me a line of organic cotton tees with fan-voted slogans.",
    "$_company wants $_you_me to model a tie-dye T-shirt range at the launch.",
    "$_company has pitched an oversized T-shirt printed with $_your_my favourite quote.",
    "$_company would love $_you_me to release a T-shirt celebrating a million followers.",
    "$_company is proposing a retro T-shirt range that makes $_your_my tour look like a legendary old concert.",
    "$_company wants $_your_my pet's portrait on a T-shirt that fans keep asking for.",
    "$_company has designed a pocket tee with a tiny embroidered version of $_you_me.",
    "$_company would like $_you_me to launch a charity T-shirt with profits going to a good cause.",
    "$_company is offering $_you_me a T-shirt range printed with the kindest nicknames from the fan club.",
};

// When a row holds both character markers, they have to be filled for the same person. The fourth
// row becomes "is offering you a premium hoodie with your signature on the sleeve", or the same
// with "me" and "my"; a mix of the two would describe two people. The opening verbs also rotate
// from row to row (wants, has pitched, would like, is offering), so neighbouring rows do not start
// alike. A row inserted in the middle should keep that variety.
const engine::TextTable FameMerchTexts_Hoodies = {
    "$_company wants to launch a hoodie line with $_your_my logo stitched on the chest.",
    "$_company has pitched an oversized hoodie in the colour fans link with $_you_me.",
    "$_company would like $_you_me to design a zip hoodie for cold stadium nights.",
    "$_company is offering $_you_me a premium hoodie with $_your_my signature on the sleeve.",
    "$_company wants $_you_me to release a matching hoodie and jogger set for the fans.",
    "$_company has designed a hoodie with a secret message inside the hood for $_your_my fans.",
    "$_company would love $_you_me to launch a fleece-lined hoodie for winter.",
    "$_company is proposing a varsity-style hoodie with $_your_my lucky number on the back.",
    "$_company wants $_you_me to choose between five embroidered designs for a hoodie drop.",
    "$_company has pitched a tour hoodie listing every show of $_your_my last tour.",
    "$_company would like $_you_me to wear its prototype hoodie in the next video.",
    "$_company is offering $_you_me a hoodie range in pastel shades for spring.",
    "$_company wants $_your_my cartoon self on a cosy hoodie for long nights in.",
    "$_company has designed a reversible hoodie, one side loud and one side calm, for $_you_me.",
    "$_company would love $_you_me to release a hoodie made entirely from recycled cotton.",
    "$_company is proposing a hoodie with glow-in-the-dark lettering of $_your_my name.",
    "$_company wants $_you_me to launch a cropped hoodie in three bold colours.",
    "$_company has pitched a hoodie with a hidden pocket for $_your_my fans' concert tickets.",
    "$_company would like $_you_me to sign the first hundred hoodies by hand.",
    "$_company is offering $_you_me a hoodie line that fans can customise with their own patches.",
};

// The two character markers share their first five characters, "$_you", and differ only after
// that. Whatever replaces them has to match the whole marker: a search for "$_you" alone would
// also hit "$_your_my" and leave "r_my" behind in the sentence. Matched in full, neither marker is
// a prefix of the other, so the order in which they are replaced makes no difference. The fourth
// row is a handy test, since it contains all three markers.
const engine::TextTable FameMerchTexts_PhoneCases = {
    "$_company wants to sell phone cases printed with $_your_my most famous photo.",
    "$_company has pitched a glitter phone case range inspired by $_your_my stage outfits.",
    "$_company would like $_you_me to design a shock-proof case for clumsy fans.",
    "$_company is offering $_you_me a phone case line with $_your_my catchphrase in neon.",
    "$_company wants $_you_me to choose the patterns of a marble-effect case collection.",
    "$_company has designed a clear case with a tiny card of $_your_my autograph inside.",
    "$_company would love $_you_me to launch a case that doubles as a selfie stand.",
    "$_company is proposing a phone case that plays $_your_my voice when it is tapped.",
    "$_company wants $_you_me to release a case range with art drawn by fans.",
    "$_company has pitched $_you_me a range of eco-friendly phone cases made from plant fibres.",
    "$_company would like $_your_my initials embossed on a leather-look case.",
    "$_company is offering $_you_me a set of cases that match each era of $_your_my career.",
    "$_company wants $_you_me to launch a heat-sensitive case that changes colour.",
    "$_company has designed a case with a pop-out grip shaped like $_your_my logo.",
    "$_company would love $_you_me to release a case with a mirror on the back.",
    "$_company is proposing a case with $_your_my lyrics wrapped around the edge.",
    "$_company wants $_you_me to sign off a wallet case that holds two cards and a ticket.",
    "$_company has pitched a holographic case that shows a different image of $_you_me at each angle.",
    "$_company would like $_you_me to launch a limited case with a gold foil signature.",
    "$_company is offering $_you_me a phone case line that sells with a matching charger cover.",
};

// The table's name is narrower than its rows. Several offers, such as the art-paper range, the
// giant wall poster and the lenticular poster, never mention a signature, so code that uses this
// table should not assume that signing is part of the deal. Amounts such as "a thousand tour
// posters" or "three portraits" are only words in the sentence; no number stored here backs them,
// and changing one changes nothing but the text.
const engine::TextTable FameMerchTexts_SignedPosters = {
    "$_company wants to sell signed posters of $_your_my best photo shoot.",
    "$_company has pitched a set of numbered prints each signed by $_you_me.",
    "$_company would like $_you_me to sign a thousand tour posters in one sitting.",
    "$_company is offering $_you_me a poster range printed on thick art paper.",
    "$_company wants $_you_me to choose three portraits for a framed print collection.",
    "$_company has designed a giant wall poster of $_your_my most famous stage moment.",
    "$_company would love $_you_me to add a personal message to each limited print.",
    "$_company is proposing a vintage-style poster that looks like a classic film advert starring $_you_me.",
    "$_company wants $_you_me to release signed prints of $_your_my own sketches.",
    "$_company has pitched a poster that lists every milestone of $_your_my career.",
    "$_company would like $_you_me to sign posters live on stream while fans watch.",
    "$_company is offering $_you_me a screen-printed poster range in only three colours.",
    "$_company wants $_your_my autograph in silver ink on a black-and-white print.",
    "$_company has designed a poster series that joins up into one giant picture of $_you_me.",
    "$_company would love $_you_me to release a signed print for each city of the tour.",
    "$_company is proposing a lenticular poster that shows $_you_me waving as it tilts.",
    "$_company wants $_you_me to sign a rare print that comes with a certificate.",
    "$_company has pitched mini posters of $_your_my album covers, signed and dated.",
    "$_company would like $_you_me to sign a glow-in-the-dark poster for night owls.",
    "$_company is offering $_you_me a poster line whose profits help a local art school.",
};

// A row here is about stickers or about pins, never both: eleven rows offer stickers and nine
// offer pins, in no regular pattern. Knowing that an offer came from this table is therefore not
// enough to tell which product it is, and only the sentence itself says so. Text shown next to an
// offer from this table should suit either product.
const engine::TextTable FameMerchTexts_StickersAndPins = {
    "$_company wants to launch a sticker pack of $_your_my funniest faces.",
    "$_company has pitched a set of enamel pins shaped like $_your_my signature props.",
    "$_company would like $_you_me to design a holographic sticker for laptop lids.",
    "$_company is offering $_you_me a pin collection that fans can trade at concerts.",
    "$_company wants $_you_me to choose the phrases for a sticker set of inside jokes.",
    "$_company has designed a glitter pin of $_your_my logo in five colours.",
    "$_company would love $_you_me to release a mystery pin pack with one golden rarity.",
    "$_company is proposing a sticker sheet of $_your_my most iconic outfits.",
    "$_company wants $_you_me to launch waterproof stickers for bottles and helmets.",
    "$_company has pitched a pin badge set celebrating each year of $_your_my career.",
    "$_company would like $_you_me to draw a cartoon animal for its sticker range.",
    "$_company is offering $_you_me a pin with a tiny moving part that spins.",
    "$_company wants $_your_my catchphrase on a sticker that fans can stick anywhere.",
    "$_company has designed a glow-in-the-dark sticker of $_you_me for bedroom ceilings.",
    "$_company would love $_you_me to release a pin that only comes with tour tickets.",
    "$_company is proposing a sticker book where fans collect every sticker of $_your_my tour.",
    "$_company wants $_you_me to launch an enamel pin shaped like a tiny microphone.",
    "$_company has pitched a set of sticker emojis based on $_your_my reactions.",
    "$_company would like $_you_me to sign a limited run of collector pin boards.",
    "$_company is offering $_you_me a sticker pack whose sale helps plant trees.",
};

// This pool describes a way of selling and not one product, so its rows mostly speak of "items",
// "a collection" or "a drop" and leave the goods open. The limits they mention, such as three
// hundred items, forty-eight hours or a single day, exist only in the wording. No timer or stock
// count is attached to a row, so a feature that needs such a limit must keep its own value and
// agree with the sentence.
const engine::TextTable FameMerchTexts_LimitedEditionDrops = {
    "$_company wants to launch a limited drop that sells out in under a minute with $_your_my name on it.",
    "$_company has pitched a surprise midnight drop of just three hundred items for $_you_me.",
    "$_company would like $_you_me to announce a secret drop with one cryptic post.",
    "$_company is offering $_you_me a numbered drop where each item comes with a signed card.",
    "$_company wants $_you_me to release a collection that disappears after forty-eight hours.",
    "$_company has designed a mystery box drop filled with items from $_your_my career.",
    "$_company would love $_you_me to hide a golden ticket inside one item of the drop.",
    "$_company is proposing a drop timed to the anniversary of $_your_my first big hit.",
    "$_company wants $_you_me to release a capsule of items fans can only buy at one pop-up.",
    "$_company has pitched a drop with a countdown clock on $_your_my profile.",
    "$_company would like $_you_me to launch a drop that never restocks, ever.",
    "$_company is offering $_you_me a limited drop whose design fans vote on first.",
    "$_company wants $_your_my handwriting on every box of a limited holiday drop.",
    "$_company has designed a glow-in-the-dark drop for $_you_me, sold only between sunset and sunrise.",
    "$_company would love $_you_me to release a drop that matches $_your_my new look.",
    "$_company is proposing a collectors' drop of $_your_my stage props, each with a certificate.",
    "$_company wants $_you_me to surprise fans with a drop at a train station.",
    "$_company has pitched a drop in which each item hides a code for a private video from $_you_me.",
    "$_company would like $_you_me to announce a drop that is gone before the news spreads.",
    "$_company is offering $_you_me a one-day drop with every penny going to charity.",
};

// Here the character is often the thing depicted, as in "an action figure of $_you_me", which
// still calls for the object form after "of". Rows are bare text with no condition attached: one
// speaks of a latest role and another of a best-known poster, and this table has no field that
// says when such a row applies. Any choice based on the character's career has to be made by the
// code that picks the row.
const engine::TextTable FameMerchTexts_ActionFigures = {
    "$_company wants to make an action figure of $_you_me with twelve points of movement.",
    "$_company has pitched a collectible figure of $_you_me in $_your_my most famous outfit.",
    "$_company would like $_you_me to approve the face of a hand-painted figurine.",
    "$_company is offering $_you_me a figure line with swappable outfits and tiny props.",
    "$_company wants $_you_me to record a catchphrase for a talking action figure.",
    "$_company has designed a bobblehead of $_you_me for dashboards everywhere.",
    "$_company would love $_you_me to launch a glow-in-the-dark figure for night-time shelves.",
    "$_company is proposing a figure of $_you_me posed exactly as on $_your_my best-known poster.",
    "$_company wants $_your_my cartoon self turned into a vinyl figure with a giant head.",
    "$_company has pitched a limited gold-painted figure for the most loyal fans of $_you_me.",
    "$_company would like $_you_me to sign the boxes of the first thousand figures.",
    "$_company is offering $_you_me a figure that comes with a miniature stage set.",
    "$_company wants $_you_me to choose the accessories for a deluxe collector's figure.",
    "$_company has designed a set of tiny figures of $_you_me, one for each year of fame.",
    "$_company would love $_you_me to release a figure with a secret second face.",
    "$_company is proposing a plush version of $_you_me alongside the plastic figure.",
    "$_company wants $_you_me to unveil a figure dressed as $_your_my latest role.",
    "$_company has pitched a rare chase variant of $_you_me hidden in one box in a hundred.",
    "$_company would like $_you_me to launch a figure with a light-up microphone.",
    "$_company is offering $_you_me a figure range that fans can display on a matching stand.",
};

// No row refers to the character as "he" or "she", here or in the other offer tables, so the
// sentences work for any character without a further marker. Keep to $_you_me and $_your_my when
// adding rows. A marker may be followed directly by a full stop or a comma, as in "filmed by
// $_you_me.", so a replacement must not expect a space after it and must leave the punctuation in
// place.
const engine::TextTable FameMerchTexts_MakeupKit = {
    "$_company wants to launch a makeup kit built around $_your_my signature look.",
    "$_company has pitched a palette of twelve shades chosen by $_you_me.",
    "$_company would like $_you_me to design a travel makeup kit in a tiny mirrored case.",
    "$_company is offering $_you_me a kit with lip, cheek and eye colours in one compact.",
    "$_company wants $_you_me to create a beginner's makeup kit with easy instructions.",
    "$_company has designed a glitter kit inspired by $_your_my stage nights.",
    "$_company would love $_you_me to release a natural-look kit for everyday wear.",
    "$_company is proposing a palette named after the cities of $_your_my tour.",
    "$_company wants $_you_me to launch a brush set with handles in $_your_my colours.",
    "$_company has pitched a festival kit with face gems and bold liners for $_you_me.",
    "$_company would like $_your_my name in gold on the lid of a holiday makeup box.",
    "$_company is offering $_you_me a vegan makeup kit in refillable packaging.",
    "$_company wants $_you_me to pick the shades of a kit that suits every skin tone.",
    "$_company has designed a makeup kit for $_you_me that opens like a little stage with lights.",
    "$_company would love $_you_me to release a lip kit with three shades and a liner.",
    "$_company is proposing a kit with a tutorial video filmed by $_you_me.",
    "$_company wants $_your_my five-minute routine sold as a complete kit.",
    "$_company has pitched a bold-colour kit for the fans who like to stand out, fronted by $_you_me.",
    "$_company would like $_you_me to sign the first boxes of a numbered makeup kit.",
    "$_company is offering $_you_me a skin-friendly kit made for sensitive faces.",
};

// Some rows describe a product that has no natural link to the character, and a closing phrase
// such as "designed with $_you_me" supplies one. That keeps the rule that every offer names the
// company and the character at least once. The comma before such a phrase lies inside the quotes
// and belongs to the sentence; only commas outside the quotes separate rows.
const engine::TextTable FameMerchTexts_MugsAndTumblers = {
    "$_company wants to sell mugs printed with $_your_my morning catchphrase.",
    "$_company has pitched a travel tumbler that keeps drinks cold for a whole tour day, designed with $_you_me.",
    "$_company would like $_you_me to design a mug that changes colour with hot drinks.",
    "$_company is offering $_you_me a set of four mugs, one for each of $_your_my moods.",
    "$_company wants $_you_me to launch a glitter tumbler with a matching straw.",
    "$_company has designed a mug with $_your_my face hidden at the bottom.",
    "$_company would love $_you_me to release a giant mug for fans who need a lot of tea.",
    "$_company is proposing a tumbler printed with the lyrics fans sing loudest with $_you_me.",
    "$_company wants $_your_my signature on a limited run of hand-glazed mugs.",
    "$_company has pitched a matching mug and coaster set with $_your_my logo.",
    "$_company would like $_you_me to launch a reusable cup to cut down on waste.",
    "$_company is offering $_you_me a mug shaped like $_your_my famous hairstyle.",
    "$_company wants $_you_me to pick the slogans for a range of funny office mugs.",
    "$_company has designed a tumbler for $_you_me with a secret message that appears when it is full.",
    "$_company would love $_you_me to release a holiday mug with snowflakes and stars.",
    "$_company is proposing a ceramic mug set painted by artists inspired by $_you_me.",
    "$_company wants $_you_me to launch a sports bottle for the fans who train hard.",
    "$_company has pitched a mug that plays a short tune from $_your_my hit when lifted.",
    "$_company would like $_you_me to sign the first hundred tumblers in gold pen.",
    "$_company is offering $_you_me a mug range whose profits go to a clean-water charity.",
};

// Perfume, cologne and neutral words such as "scent" and "fragrance" alternate in this pool, and
// only a few rows, like the first and the last, name both products. As with the sticker and pin
// pool, the exact product has to be read from the sentence. Being a constant in the unnamed
// namespace, this table, like the nine before it, cannot be named from another source file, so a
// new table stays out of reach until its address is added to the list in Offers().
const engine::TextTable FameMerchTexts_PerfumeCologne = {
    "$_company wants to launch a perfume and cologne pair that smells like $_your_my stage lights.",
    "$_company has pitched a signature cologne in a bottle shaped like $_your_my logo.",
    "$_company would like $_you_me to choose between three scents for a fan fragrance.",
    "$_company is offering $_you_me a perfume with notes picked from $_your_my favourite foods.",
    "$_company wants $_you_me to launch a fresh, sporty cologne for summer.",
    "$_company has designed a tiny roll-on perfume that fans can carry to every show for $_you_me.",
    "$_company would love $_you_me to release a warm vanilla scent for winter.",
    "$_company is proposing a fragrance named after $_your_my nickname.",
    "$_company wants $_you_me to sign the boxes of a limited-edition cologne.",
    "$_company has pitched a perfume set with a different scent for each of $_your_my eras.",
    "$_company would like $_you_me to launch a unisex fragrance in a frosted bottle.",
    "$_company is offering $_you_me a body mist range in bright fruity scents.",
    "$_company wants $_your_my autograph engraved on a crystal perfume stopper.",
    "$_company has designed a cologne with a hint of the sea air from $_your_my hometown.",
    "$_company would love $_you_me to release a gift set of perfume and scented candles.",
    "$_company is proposing a refillable fragrance bottle to cut waste, fronted by $_you_me.",
    "$_company wants $_you_me to launch a fragrance at a launch party filled with flowers.",
    "$_company has pitched a mystery scent that fans will try to guess, created with $_you_me.",
    "$_company would like $_you_me to front a fragrance whose bottle glows softly in the dark.",
    "$_company is offering $_you_me a perfume and cologne range that sells in travel sizes too.",
};

} // namespace

// Gives access to the offer tables without copying any text: the list holds plain pointers to
// tables that live as long as the program, so callers must not delete them. The position in the
// list is the only label a table has. Index 0 is T-shirts, index 3 signed posters and index 9
// perfume and cologne, so reordering the list changes what a stored index means. An even pick of a
// table and then of a row gives each sentence a chance of 1/10 x 1/20, or 1 in 200; a table with
// more rows would make each of its own sentences rarer.
const std::vector<const engine::TextTable*>& Merch::Offers()
{
    // Built on the first call and kept from then on; the language guarantees a single construction
    // even when several threads make that first call together. Taking the addresses is valid
    // because the tables are objects at namespace scope, defined above in this same source file.
    // Since the vector is const, it never grows or reallocates, and iterators into it stay valid
    // between calls.
    static const std::vector<const engine::TextTable*> offers = {
        &FameMerchTexts_TShirts,        &FameMerchTexts_Hoodies,         &FameMerchTexts_PhoneCases,
        &FameMerchTexts_SignedPosters,  &FameMerchTexts_StickersAndPins, &FameMerchTexts_LimitedEditionDrops,
        &FameMerchTexts_ActionFigures,  &FameMerchTexts_MakeupKit,       &FameMerchTexts_MugsAndTumblers,
        &FameMerchTexts_PerfumeCologne,
    };
    // Returning a reference is sound only because the vector is static; with an ordinary local it
    // would dangle as soon as the function ended. Callers that bind the result to a const
    // reference share this one list, while storing it in a plain "auto" variable copies the ten
    // pointers, though still not the tables.
    return offers;
}

} // namespace TOVRENNA_FILES::Scripts
