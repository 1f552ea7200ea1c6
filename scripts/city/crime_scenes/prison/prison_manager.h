#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

class CrimeData;
class TovrennaCharacter;

// The prison of the 3D scene's prison mode: the player starts in the cell of the sentence, the cell doors slide open a
// moment later, and a new inmate is welcomed once in a life.
class PrisonManager : public engine::Component {
public:
    static constexpr int Cells = 25;

    // The markers cell_1 to cell_25, in order: the prison is built by code, which makes them in a loop, rather than
    // set one by one in an editor.
    std::vector<Handle<engine::Object>> cells;
    std::vector<Handle<engine::Object>> cellDoors;
    // A door's place in its frame, shut and open: it slides three quarters of a metre along the corridor.
    engine::Vec3 _cellDoorClosedPos{1.5407f, -0.2028638f, -0.33f};
    engine::Vec3 _cellDoorOpenPos{1.5407f, -0.2028638f, 0.42f};

    // A number outside the prison puts the player in the first cell, with a line in the log.
    void SpawnMainCharacterInPrisonCell(int number, engine::Object& playerCharacterObj);
    void OpenCellDoor(int cellNumber);
    void CloseCellDoor(int cellNumber);

    static std::string WelcomeTitle(std::string_view gender, std::string_view city);

    // The inmate and their crime record, taken when the prison starts.
    Ref<TovrennaCharacter> _character;
    Ref<CrimeData> _crimeData;

private:
    void Start() override;
    Routine OpenAllCellDoors();
    Routine ShowWelcomePopup();
};

// Builds the prison at the spawn point: the block of cells, the corridor, the yard with its weights, the walls with
// their three gates, and the manager.
void BuildPrison(engine::Object& spawnPoint);
// The escape's trail begins at the door of the inmate's cell, so that it is in sight from the cell.
void BuildEscape(engine::Object& prison, engine::MeshBuilder& look, std::array<Handle<engine::Object>, 3> doors,
                 engine::Vec3 cellDoor);
// The markers of the trail from that door to the yard gate, in the prison's space.
std::vector<engine::Vec3> EscapeTrail(engine::Vec3 cellDoor);

} // namespace TOVRENNA_FILES::Scripts
