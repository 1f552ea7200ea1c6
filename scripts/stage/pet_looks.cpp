/*
 * Keeps one constant table of animal looks and answers lookups in it by breed name. A name is
 * stripped of its spaces and compared with the rows. If none matches, the first row of the wanted
 * kind is used, so the order of the rows decides what an unknown breed looks like. Both accessors
 * give views into the table itself, which stay valid as long as the program runs.
 */
#include "scripts/stage/pet_looks.h"

#include "engine/core/text.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum engine::AnimalLook::Kind;
using enum engine::AnimalLook::Ears;
using enum engine::AnimalLook::Markings;

// A pointer to the function under a short name, to keep the rows readable. The auto can be deduced
// as long as FromHex has no second overload.
constexpr auto Hex = engine::Color::FromHex;

// Kind, size, coat, patches, markings, ears, then snout, legs, girth and tail.
const PetLooks::Breed Breeds[] = {
    {"MixedBreed", {Dog, 0.9f, Hex(0xB98555), Hex(0xFAF2E4), Bib, Folded, 0.9f, 0.9f, 1, 1}},
    {"LabradorRetriever", {Dog, 1, Hex(0xF0D8A4), Hex(0xF0D8A4), None, Hanging, 1, 1, 1.05f, 1}},
    {"GoldenRetriever", {Dog, 1, Hex(0xE0A454), Hex(0xF6DDAE), Bib, Hanging, 1, 1, 1.1f, 1.3f}},
    {"GermanShepherd", {Dog, 1.08f, Hex(0xC58A48), Hex(0x3B3134), Saddle, Pointed, 1.25f, 1.1f, 1, 1.3f}},
    {"Beagle", {Dog, 0.78f, Hex(0xC9803E), Hex(0xFFFFFF), Bib, Hanging, 0.95f, 0.8f, 1, 1}},
    {"Poodle", {Dog, 0.9f, Hex(0xF8F3F0), Hex(0xF8F3F0), None, Hanging, 1.15f, 1.25f, 0.95f, 0.6f}},
    {"FrenchBulldog", {Dog, 0.68f, Hex(0xD9BE9C), Hex(0x4B4046), Mask, Pointed, 0.3f, 0.65f, 1.25f, 0.3f}},
    {"Dachshund", {Dog, 0.7f, Hex(0x91502E), Hex(0x91502E), None, Hanging, 1.25f, 0.35f, 0.85f, 1}},
    {"SiberianHusky", {Dog, 1, Hex(0x79808F), Hex(0xFFFFFF), Bib, Pointed, 1, 1, 1.1f, 1.3f}},
    {"BorderCollie", {Dog, 0.92f, Hex(0x3D3A44), Hex(0xFFFFFF), Bib, Folded, 1.05f, 1, 1, 1.3f}},
    {"Corgi", {Dog, 0.75f, Hex(0xE79A45), Hex(0xFFFFFF), Bib, Pointed, 0.9f, 0.4f, 1.15f, 0.3f}},
    {"Chihuahua", {Dog, 0.5f, Hex(0xE4BC8B), Hex(0xFBF1DF), Bib, Pointed, 0.55f, 0.8f, 0.75f, 1}},
    {"Dalmatian", {Dog, 1, Hex(0xFBFAF8), Hex(0x35323B), Spots, Hanging, 1.05f, 1.15f, 0.95f, 1.1f}},
    {"GreatDane", {Dog, 1.25f, Hex(0x828A9B), Hex(0x5A606E), Mask, Folded, 1.25f, 1.4f, 0.95f, 1.1f}},
    {"Tabby", {Cat, 0.65f, Hex(0xEBA558), Hex(0xBC6E2E), Stripes, Pointed, 0.15f, 0.8f, 1, 1}},
    {"BlackShorthair", {Cat, 0.65f, Hex(0x46424E), Hex(0xFFFFFF), Bib, Pointed, 0.15f, 0.8f, 1, 1}},
    {"Calico", {Cat, 0.65f, Hex(0xFBF6EE), Hex(0xDB8438), Saddle, Pointed, 0.15f, 0.8f, 1, 1}},
    {"Siamese", {Cat, 0.63f, Hex(0xF1E3CC), Hex(0x5B443A), Mask, Pointed, 0.25f, 0.95f, 0.85f, 1.15f}},
    {"Persian", {Cat, 0.66f, Hex(0xF9F4EC), Hex(0xF9F4EC), None, Folded, 0.05f, 0.6f, 1.35f, 0.9f}},
    {"MaineCoon", {Cat, 0.82f, Hex(0xA1805E), Hex(0x5D4736), Stripes, Pointed, 0.22f, 0.8f, 1.25f, 1.25f}},
    {"BritishShorthair", {Cat, 0.68f, Hex(0x97A0B0), Hex(0x97A0B0), None, Pointed, 0.1f, 0.7f, 1.25f, 0.85f}},
    {"Ragdoll", {Cat, 0.74f, Hex(0xF7F0E6), Hex(0x9B8B85), Mask, Pointed, 0.15f, 0.75f, 1.25f, 1.15f}},
    {"Bengal", {Cat, 0.68f, Hex(0xE3B467), Hex(0x5B3E27), Spots, Pointed, 0.2f, 0.9f, 0.95f, 1.1f}},
    {"Sphynx", {Cat, 0.62f, Hex(0xEFC3B8), Hex(0xEFC3B8), None, Pointed, 0.2f, 0.95f, 0.8f, 1.1f}},
    {"RussianBlue", {Cat, 0.65f, Hex(0x76839B), Hex(0x76839B), None, Pointed, 0.18f, 0.9f, 0.95f, 1.1f}},
    {"Bombay", {Cat, 0.65f, Hex(0x37343F), Hex(0x37343F), None, Pointed, 0.15f, 0.85f, 1, 1}},
    {"Abyssinian", {Cat, 0.63f, Hex(0xC27C45), Hex(0xF2D6B3), Bib, Pointed, 0.22f, 0.95f, 0.85f, 1.1f}},
};

} // namespace

// The span takes its length from the array, so a new row is seen by callers without a count to
// update.
std::span<const PetLooks::Breed> PetLooks::All()
{
    return Breeds;
}

// The name is tried first and the kind matters just when it fails: a known cat's name gives that
// cat even if a dog was asked for.
const engine::AnimalLook& PetLooks::Of(std::string_view breed, engine::AnimalLook::Kind kind)
{
    // "Golden Retriever" becomes "GoldenRetriever" and matches its row. The comparison respects
    // letter case, so "golden retriever" does not match and goes on to the fallback.
    const auto named = std::ranges::find(Breeds, engine::Replace(breed, " ", ""), &Breed::prefabName);
    if (named != std::end(Breeds))
        return named->look;
    // Relies on the table holding a row of the kind asked for. Dog stops at MixedBreed and Cat at
    // Tabby, so these two must stay ahead of the other rows of their kind.
    return std::ranges::find(Breeds, kind, [](const Breed& each) { return each.look.kind; })->look;
}

} // namespace TOVRENNA_FILES::Scripts
