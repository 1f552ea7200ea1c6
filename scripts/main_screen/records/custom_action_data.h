#pragma once

#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// The action on a quick button, with the person or pet that it is aimed at, if any.
class CustomAction : public engine::Record {
    RECORD(CustomAction, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Title);
    PROPERTY(std::string, IconPath);
    PROPERTY(InteractionType, Type);
    PROPERTY(Ref<TovrennaCharacter>, CharacterInUse);
    PROPERTY(Ref<PetCharacter>, PetCharacterInUse);

public:
    CustomAction() = default;
    CustomAction(std::string title, std::string iconPath, InteractionType type, Ref<TovrennaCharacter> characterInUse,
                 Ref<PetCharacter> petCharacterInUse);
};

// An entry of a favourites list.
class CustomActions : public engine::Record {
    RECORD(CustomActions, engine::Record);
    GUARDED_PROPERTY(std::string, name);
    GUARDED_PROPERTY(std::string, imgName);
    GUARDED_PROPERTY(std::string, action);
    GUARDED_PROPERTY(std::string, relationTypeString);

public:
    void SetName(std::string value) { name_ = std::move(value); }
    void SetImgName(std::string value) { imgName_ = std::move(value); }
    void SetAction(std::string value) { action_ = std::move(value); }
    void SetRelationTypeString(std::string value) { relationTypeString_ = std::move(value); }
};

// A named list of favourites. Its entries are absent, and saved as null, until the first is added.
class CustomActionLists : public engine::Record {
    RECORD(CustomActionLists, engine::Record);
    GUARDED_PROPERTY(std::string, listName);
    GUARDED_PROPERTY(Ref<engine::List<Ref<CustomActions>>>, actions);

public:
    void SetListName(std::string value) { listName_ = std::move(value); }
    // The entries, started empty if they were absent.
    engine::List<Ref<CustomActions>>& ActionsToEdit()
    {
        return *(actions_ ? actions_ : actions_ = New<engine::List<Ref<CustomActions>>>());
    }
};

// A menu entry that can be made a favourite.
class CustomMainActions : public engine::Record {
    RECORD(CustomMainActions, engine::Record);
    GUARDED_PROPERTY(std::string, name);
    GUARDED_PROPERTY(std::string, imgName);
    GUARDED_PROPERTY(std::string, relationTypeString);

public:
    void SetName(std::string value) { name_ = std::move(value); }
    void SetImgName(std::string value) { imgName_ = std::move(value); }
    void SetRelationTypeString(std::string value) { relationTypeString_ = std::move(value); }
};

// The menu entries for one kind of relative.
class CustomMainActionLists : public engine::Record {
    RECORD(CustomMainActionLists, engine::Record);
    GUARDED_PROPERTY(std::string, relationTypeString);
    GUARDED_PROPERTY(std::string, listName);
    GUARDED_PROPERTY(Ref<engine::List<Ref<CustomMainActions>>>, actions);

public:
    void SetRelationTypeString(std::string value) { relationTypeString_ = std::move(value); }
    void SetListName(std::string value) { listName_ = std::move(value); }
};

// The main screen's two quick buttons, either of which may be empty, and the favourites, which are absent, and saved
// as null, until the first list is started.
class CustomActionData : public engine::Record {
    RECORD(CustomActionData, engine::Record);
    GUARDED_PROPERTY(std::string, selectedList);
    GUARDED_PROPERTY(Ref<engine::List<Ref<CustomActionLists>>>, actionLists);
    PROPERTY(Ref<CustomAction>, CustomActionOne);
    PROPERTY(Ref<CustomAction>, CustomActionTwo);

public:
    void SetSelectedList(std::string value) { selectedList_ = std::move(value); }
    // The lists, started empty if they were absent.
    engine::List<Ref<CustomActionLists>>& ActionListsToEdit()
    {
        return *(actionLists_ ? actionLists_ : actionLists_ = New<engine::List<Ref<CustomActionLists>>>());
    }
};

} // namespace TOVRENNA_FILES::Scripts
