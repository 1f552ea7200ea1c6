// The developers' tools that stand in for an editor's commands:
//     build/tovrenna-devtools generate-prototypes [FOLDER]        the tile map's turned prototypes and their
//     neighbours;
//                                                                 with a folder, also stored below it
//     build/tovrenna-devtools create-asset Prototype FOLDER NAME  a new, unturned prototype record stored as
//                                                                 FOLDER/NAME.json, for a source tile to be authored
//     build/tovrenna-devtools solve [COLUMNS ROWS] [--stepped] [--seed N] [--prototypes FILE]
//                                                                 a map solved at once, or a tile every half second of
//                                                                 game time, drawn in text; of the town's prototypes,
//                                                                 or of those stored in a file
//     build/tovrenna-devtools reserve-tables [NAME]                every text list kept in reserve with its row count;
//                                                                 with a name, that list's rows
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/save_form.h"
#include "scripts/content/reserve/reserve_tables.h"
#include "scripts/devtools/tile_map/cell.h"
#include "scripts/devtools/tile_map/prototype_generator.h"
#include "scripts/devtools/tile_map/tile_set.h"
#include "scripts/devtools/tile_map/wave_function_collapse.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace TOVRENNA_FILES::Scripts::TileMap;
using engine::Object;
using engine::Ref;

namespace {

// Hands a caller what it needs after generation: the generator with its finished list, and the
// template cell a map is laid out from. Both are plain pointers, and the struct frees neither.
struct Generated {
    PrototypeGenerator* generator;
    Object* cellTemplate;
};

// Builds the scene objects by hand. GeneratePrototypes takes no arguments, so the holder and the
// sources have to be in the generator's fields before the call.
Generated GenerateTown()
{
    Object& root = Object::Create("PrototypeGenerator");
    auto& generator = root.Add<PrototypeGenerator>();
    Object& cellTemplate = Object::Create("Cell");
    cellTemplate.Add<Cell>();
    // This cell is only a pattern for Solve to hand to a map as allProtoPrefab, not a cell of a
    // grid, so it is kept inactive.
    cellTemplate.SetActive(false);
    generator.prototypeHolderPrefab = &cellTemplate;
    generator.protoypePrefabs = TownSources();
    generator.GeneratePrototypes();
    return {&generator, &cellTemplate};
}

std::string SocketsOf(const Prototype& tile)
{
    // Cuts the seven characters of "Socket_", so Socket_Road prints as "Road". Each socket's name
    // must be at least that long, as substr throws when the start lies past the end.
    const auto shortName = [](WFC_Socket socket) { return std::string(engine::NameOf(socket)).substr(7); };
    return fmt::format("{:>14} {:>14} {:>14} {:>14}", shortName(tile.posX()), shortName(tile.negX()),
                       shortName(tile.posZ()), shortName(tile.negZ()));
}

int Prototypes(const std::vector<std::string>& words)
{
    const Generated town = GenerateTown();
    const auto& variants = town.generator->prototypes->Items();
    // The sockets run +x, -x, +z, -z, but the neighbour counts run +x, +z, -x, -z. The row printed
    // below keeps both orders, so a change to either has to be made in the heading too.
    fmt::print("{:<26} {:>14} {:>14} {:>14} {:>14}  {:<26} {}\n", "prototype", "+x", "-x", "+z", "-z", "features",
               "neighbours +x +z -x -z");
    for (const Ref<Prototype>& variant : variants) {
        std::string features;
        for (const Attribute feature : variant->attributes()->Items())
            features += (features.empty() ? "" : ", ") + std::string(engine::NameOf(feature));
        const NeighbourList& beside = *variant->validNeighbours();
        fmt::print("{:<26} {}  {:<26} {} {} {} {}\n", variant->name(), SocketsOf(*variant), features,
                   beside.posX().size(), beside.posZ().size(), beside.negX().size(), beside.negZ().size());
    }
    fmt::print("Generate Prototypes: {} prototypes from {} sources\n", variants.size(),
               town.generator->protoypePrefabs.size());

    // Without a folder the table is the whole result and nothing is written.
    if (words.empty())
        return 0;
    // The file lands below the folder as long as the generator's path is relative; operator/ lets
    // an absolute right-hand side replace the left.
    const std::filesystem::path file = std::filesystem::path(words[0]) / town.generator->path / "prototypes.json";
    std::filesystem::create_directories(file.parent_path());
    const Ref<PrototypeList> list = town.generator->prototypes;
    // The type handed over has to match what the pointer refers to, here a Ref to the list and not
    // the list itself. ReadPrototypes names the same type to read the file back.
    std::ofstream(file, std::ios::binary) << engine::WriteSaveForm(engine::TypeOfValue<Ref<PrototypeList>>, &list);
    fmt::print("stored in {}\n", file.string());
    return 0;
}

// The create-asset menu's one entry, "Prototype": a record with every default, stored where the folder and name say.
int CreateAsset(const std::vector<std::string>& words)
{
    // Exactly three words are needed. The result 2 marks a wrong call, as main does for an unknown
    // command.
    if (words.size() != 3 || words[0] != "Prototype") {
        fmt::print(stderr, "usage: tovrenna-devtools create-asset Prototype FOLDER NAME\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::path(words[1]) / (words[2] + ".json");
    // A NAME with a slash in it gets its subfolder as well: FOLDER "a" and NAME "b/c" create a/b
    // and store a/b/c.json.
    std::filesystem::create_directories(file.parent_path());
    Ref<Prototype> record = engine::New<Prototype>();
    record->Setname(words[2]);
    // Opening the stream empties a file that already has this name, so creating a record twice
    // leaves the later one.
    std::ofstream(file, std::ios::binary) << engine::WriteSaveForm(engine::TypeOfValue<Ref<Prototype>>, &record);
    fmt::print("stored a new Prototype in {}\n", file.string());
    return 0;
}

// One character per cell, north at the top: the road's arms as a box drawing, '#' for lots, '~' for water, '.' for
// grass and a blank where no tile was placed.
std::string Picture(const WaveFunctionCollapse& map, int columns, int rows)
{
    // Indexed by a sum of arms: 1 for +x (right), 2 for +z (up), 4 for -x (left), 8 for -z (down).
    // Arms left and right give 5, "─"; up and down give 10, "│". Entry 0 is never drawn, because a
    // tile without arms takes another character.
    static const char* const roads[16] = {" ", "╶", "╵", "└", "╴", "─", "┘", "┴",
                                          "╷", "┌", "│", "├", "┐", "┬", "┤", "┼"};
    std::string text;
    // Text is printed from the top, so the highest row, the one furthest towards +z, has to come
    // first.
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            // Cells are stored column by column. With 20 rows, column 2 and row 3 is cell 43. The
            // rows passed in must be those the map was laid out with, or the picture is scrambled.
            const Cell& cell = *map.cells.at(static_cast<size_t>(column * rows + row));
            // A collapsed cell counts as placed only when a single prototype is left, which also
            // keeps front() from being called on an empty list.
            if (!cell.isCollapsed || cell.possiblePrototypes->size() != 1) {
                text += ' ';
                continue;
            }
            const Prototype& tile = *cell.possiblePrototypes->front();
            const int arms =
                (tile.posX() == WFC_Socket::Socket_Road ? 1 : 0) | (tile.posZ() == WFC_Socket::Socket_Road ? 2 : 0) |
                (tile.negX() == WFC_Socket::Socket_Road ? 4 : 0) | (tile.negZ() == WFC_Socket::Socket_Road ? 8 : 0);
            const auto& features = tile.attributes()->Items();
            const bool lots =
                tile.posX() == WFC_Socket::Socket_FullBuildings || tile.negX() == WFC_Socket::Socket_FullBuildings ||
                tile.posZ() == WFC_Socket::Socket_FullBuildings || tile.negZ() == WFC_Socket::Socket_FullBuildings;
            const bool water = std::ranges::any_of(features, [](Attribute feature) {
                return feature == Attribute::Water || feature == Attribute::WaterBend;
            });
            // Road wins over lots and lots over water, so a tile with a road on one side and
            // buildings on another is drawn as road.
            text += arms ? roads[arms] : lots ? "#" : water ? "~" : ".";
        }
        text += '\n';
    }
    return text;
}

// The prototypes that generate-prototypes stored; a file that is missing or unreadable gives none, and says so.
Ref<PrototypeList> ReadPrototypes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log("[TileMap] No prototypes are stored at " + file.string() + ".");
        return engine::New<PrototypeList>();
    }
    // The braces matter: with parentheses the line could be parsed as a function declaration. The
    // empty second argument is the end-of-stream iterator.
    std::string text{std::istreambuf_iterator<char>(stream), {}};
    Ref<PrototypeList> list;
    try {
        engine::ReadSaveForm(std::move(text), engine::TypeOfValue<Ref<PrototypeList>>, &list);
    } catch (const std::exception& error) {
        engine::Log("[TileMap] The prototypes at " + file.string() + " are unreadable: " + error.what());
    }
    // A Ref still null after reading becomes an empty list, so the caller can store the result
    // without a null check.
    return list ? list : engine::New<PrototypeList>();
}

int Solve(const std::vector<std::string>& words)
{
    int columns = 20, rows = 20;
    bool stepped = false;
    std::optional<std::filesystem::path> stored;
    std::vector<std::string> numbers;
    // An option that takes a value also consumes the next word. Words that no option claims are
    // collected as numbers, so the size may stand before, between or after the options.
    for (size_t index = 0; index < words.size(); ++index) {
        if (words[index] == "--stepped")
            stepped = true;
        else if (words[index] == "--seed" && index + 1 < words.size())
            engine::SeedAllRandomSources(std::stoull(words[++index]));
        else if (words[index] == "--prototypes" && index + 1 < words.size())
            stored = words[++index];
        else
            numbers.push_back(words[index]);
    }
    // Columns come first: "30 12" means 30 columns and 12 rows. A single number is not enough and
    // leaves the map at 20 by 20.
    if (numbers.size() >= 2) {
        columns = std::stoi(numbers[0]);
        rows = std::stoi(numbers[1]);
    }

    // Comes after the whole command line is read, so that a seed given anywhere in it is in force
    // before generation and solving.
    const Generated town = GenerateTown();
    // Replaces the list on the template itself, so it has to happen before the map is laid out
    // from that template.
    if (stored)
        town.cellTemplate->Get<Cell>()->possiblePrototypes = ReadPrototypes(*stored);
    auto& map = Object::Create("WaveFunctionCollapse").Add<WaveFunctionCollapse>();
    map.allProtoPrefab = town.cellTemplate;
    map.size = {columns, rows};
    map.weights = TownWeights();
    map.borderPrefab = BorderPrefab;

    // The clock covers the solving only, not the generation of the prototypes. In stepped mode it
    // includes the printing of the tile lines.
    const auto began = std::chrono::steady_clock::now();
    if (stepped) {
        map.LayOutGrid();
        map.CreateBorder();
        // The run starts with the component, in the first frame, and ends in the frame after its last tile.
        int placed = 0;
        float gameTime = 0;
        // The time limit keeps a run that never completes from looping forever. It allows half a
        // second per cell plus five: 400 cells get 205 seconds of game time, about 12,300 frames.
        do {
            engine::World::Step(1.f / 60);
            // Catches up with the map's own count, so several tiles placed in one frame still get
            // a line each. The time shown is that of the frame's start, since gameTime grows
            // afterwards.
            for (; placed < map.Collapsed(); ++placed)
                fmt::print("{:6.2f} s  tile {}\n", gameTime, placed + 1);
            gameTime += 1.f / 60;
        } while (!map.isCollapsed() && gameTime < 0.5f * static_cast<float>(map.cells.size()) + 5);
        // Gives the run the frame in which it ends, before the buildings are randomized by hand.
        engine::World::Step(1.f / 60);
        map.RandomizeBuildings();
    } else {
        map.InitializeWaveFunction();
    }
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    fmt::print("{}", Picture(map, columns, rows));
    // The count can be below columns times rows when cells were left open; the command still
    // returns 0.
    fmt::print("{} x {} cells, {} tiles placed{} in {:.1f} ms\n", columns, rows, map.Collapsed(),
               stepped ? " one by one" : "", took);
    return 0;
}

int ReserveTables(const std::vector<std::string>& words)
{
    using TOVRENNA_FILES::Scripts::AllReserveLists;
    if (!words.empty()) {
        const auto* list = TOVRENNA_FILES::Scripts::FindReserveList(words[0]);
        // An unknown name returns 1, apart from the 2 that stands for a wrong call.
        if (!list) {
            fmt::print(stderr, "no reserve list is called {}\n", words[0]);
            return 1;
        }
        // Keys is either empty or parallel to Rows. When it is filled it needs an entry for each
        // row, because the index is not checked. Rows are numbered from 1.
        for (size_t row = 0; row < list->Rows.size(); ++row)
            fmt::print("{:5}  {}{}\n", row + 1, list->Keys.empty() ? "" : fmt::format("[{}] ", list->Keys[row]),
                       list->Rows[row]);
        return 0;
    }
    size_t rows = 0;
    for (const auto& list : AllReserveLists()) {
        fmt::print("{:<72} {:6}\n", list.Name, list.Rows.size());
        rows += list.Rows.size();
    }
    fmt::print("{} reserve lists, {} rows\n", AllReserveLists().size(), rows);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Skips the program's name and the command: "solve 10 8" leaves "10" and "8". The min keeps
    // the start within argv when no command is given, which yields an empty list.
    const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
    const std::string command = argc > 1 ? argv[1] : "";
    // Log lines go to the error stream, so the tables and pictures on standard output can be
    // redirected without them.
    engine::SetLogSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
    // Stays 2 when no command matches.
    int result = 2;
    if (command == "generate-prototypes")
        result = Prototypes(words);
    else if (command == "create-asset")
        result = CreateAsset(words);
    else if (command == "solve")
        result = Solve(words);
    else if (command == "reserve-tables")
        result = ReserveTables(words);
    else
        fmt::print(
            stderr,
            "usage: tovrenna-devtools generate-prototypes [FOLDER] | create-asset Prototype FOLDER NAME | solve [COLUMNS ROWS] [--stepped] [--seed N] "
            "[--prototypes FILE] | "
            "reserve-tables [NAME]\n");
    // Has to follow the command, which works through plain pointers and references to scene
    // objects until it returns.
    engine::World::Shutdown();
    return result;
}
