/*
 * Builds two lists of texts, one of firms and one of people, from compile-time arrays and
 * publishes them as static members of InteractionDataTexts. The arrays sit in an unnamed
 * namespace, so other source files reach the rows through those members. ReserveTables registers
 * both members by name, which is how FindReserveList can hand them out.
 */
#include "scripts/content/interaction_data_texts.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// 39 rows, indexed 0 to 38. A comma left out between two literals joins them into one row without
// a compile error, and the list comes out one shorter.
constexpr std::string_view CompanyNamesRows[] = {
    "Fizzlo",
    "Sparkberry Soda",
    "Glowbelle Cosmetics",
    "Voltaro Electronics",
    "Orbisonic",
    "Burger Dynasty",
    "Patty Palace",
    "Skyvane Airlines",
    "Jetwhistle Air",
    "Maison Verlaine",
    "Dermalune Skincare",
    "Coinquill",
    "Nexaphone",
    "Kraken Kick Energy",
    "Bank of Brightwater",
    "Ambrelle Parfum",
    "Kindred Sparks",
    "Roadlark Car Rental",
    "Strydon Sportswear",
    "Alpenmist Water",
    "Pulsewrist",
    "Crunchington Cereal",
    "Dreamloft Mattresses",
    "Serenity Cove Retreat",
    "Pearlbright Whitening",
    "Tunehive",
    "Dashbite Delivery",
    "Clearsight Lenses",
    "Hearthmind Home",
    "Flickstream",
    "Pixelforge Games",
    "Frostwhirl Ice Cream",
    "Tokenvault Exchange",
    "Kitchen Crate",
    "Snoozewear",
    "Velvet Pout Make-Up",
    "Kerbside Kings",
    "Atelier Noctis",
    "Chompers Grill",
};

// Rows run left to right, then down, six to a line: the first name on the second line is row 6,
// and the last of the 50 is row 49.
constexpr std::string_view RegularPeopleMusiciansRows[] = {
    "Danny Holloway",  "Megan Pritchard", "Luke Ashworth", "Sophie Kendrick",  "Callum Brierley", "Jodie Marlow",
    "Ryan Tolliver",   "Hannah Beckett",  "Owen Stroud",   "Chloe Rennison",   "Marcus Fenwick",  "Abbie Lockhart",
    "Tyler Gaskell",   "Rosie Penhallow", "Josh Whitmore", "Kayleigh Dunmore", "Aaron Blackwood", "Lauren Tilsley",
    "Nathan Crowther", "Ellie Sandford",  "Jordan Pike",   "Amber Cartwright", "Ben Oakley",      "Freya Hollins",
    "Kieran Doyle",    "Lucy Harrowby",   "Sam Ridley",    "Georgia Pennock",  "Dean Whitlock",   "Molly Carver",
    "Adam Farrow",     "Zoe Lindqvist",   "Harvey Mott",   "Leah Ormerod",     "Connor Bramley",  "Imogen Tate",
    "Scott Rainford",  "Bethany Coles",   "Jake Merriman", "Nadia Osei",       "Reece Calloway",  "Alice Wynne",
    "Tom Haversham",   "Priya Lal",       "Dylan Mercer",  "Jessica Thorne",   "Liam Gatley",     "Yasmin Khalil",
    "Mark Dobbins",    "Carly Vance",
};

} // namespace

// The array is passed as a template argument, which requires static storage; a local array would
// not compile here.
const engine::TextRows InteractionDataTexts::CompanyNames = engine::PackedTextRows<CompanyNamesRows>;
const engine::TextRows InteractionDataTexts::RegularPeopleMusicians =
    engine::PackedTextRows<RegularPeopleMusiciansRows>;

} // namespace TOVRENNA_FILES::Scripts
