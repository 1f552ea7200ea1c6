#pragma once

#include "scripts/foundation/choose_nation.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// What a text-input popup asks for, and about whom: the main character, or for another's new name the person edited.
class MainInputsPopupModel {
public:
    enum class MainInputsPopupType {
        NameChange,
        NameChangeOtherCharacter,
        Emigrate,
        MoveToNewCity,
        MusicianSoloArtistAudition,
        MusicianCreateMusicRecordingStudioAlbum,
        MusicianCreateMusicRecordingSingle,
        MusicianStartIndependentArtist,
        MusicianCreateNewMusicBand,
        MusicianJoinMusicBand,
        MusicianChangeStageName,
        MusicianChangeMusicGenre,
        MusicianCreateMusicVideo,
        MusicianChangeBandName,
    };

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainInputsPopup";

    MainInputsPopupModel(Ref<TovrennaCharacter> characterToInteractWith, MainInputsPopupType inputsPopupType)
        : characterToInteractWith(std::move(characterToInteractWith)), inputsPopupType(inputsPopupType)
    {}

    const Ref<TovrennaCharacter>& CharacterToInteractWith() const { return characterToInteractWith; }
    MainInputsPopupType InputsPopupType() const { return inputsPopupType; }

private:
    Ref<TovrennaCharacter> characterToInteractWith;
    MainInputsPopupType inputsPopupType;
};

using MainInputsPopupType = MainInputsPopupModel::MainInputsPopupType;

// Opens the text-input popup of a kind. Its confirm carries the request out itself, through the service of the
// request: a new name, a visa application, a move, or a musician's release, band, name or genre. A missing or
// unsuitable input leaves the popup open behind a notice that says what is wrong.
class MainInputsPopupController {
public:
    static constexpr int NameChangeFee = 150;

    MainInputsPopupController(Ref<TovrennaCharacter> character, MainInputsPopupType inputsPopupType,
                              int64_t productionPaid = 0)
        : Model(std::move(character), inputsPopupType), productionPaid(productionPaid)
    {}

    void SetupControllerAndSpawnView() const;

    // The studio price paid for a recording of the album or single kinds, which the popup carries on to the release's
    // marketing: the confirm makes a new studio action, which would not know the price that the opening one took, and
    // an independent artist's marketing would be handed a production budget of nothing.
    int64_t ProductionPaid() const { return productionPaid; }

    MainInputsPopupModel Model;

private:
    int64_t productionPaid;
};

} // namespace TOVRENNA_FILES::Scripts
