// What a tap on the things of the home does, and the furniture the player walks up to.
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/home/interaction_house_service.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using Order = ItemInteraction::Order;

// Falls back to the dispatcher's own object when mainPlayerObject is unset, so the branches below
// can use the result without checking it. Each call looks it up again, and nothing is cached
// between taps.
Object& PlayerObject(ItemInteraction& dispatch)
{
    return dispatch.mainPlayerObject ? *dispatch.mainPlayerObject : dispatch.Owner();
}

// The home's car takes the player into town; anywhere else it is scenery, and does not light up.
const ItemInteraction::Branch HomeCar({.tag = "ItemCar",
                                       .run =
                                           [](ItemInteraction& dispatch, Object& car) {
                                               // Must come first: outside the house the tap ends
                                               // here, with no exit question and no outline.
                                               if (!SceneHelperService().IfSceneIsHouse())
                                                   return;
                                               // The car goes along by name rather than as an
                                               // object, together with whatever Get() yields for
                                               // the ignition sound.
                                               InteractionHouseService().InteractWith_ExitToCityWithCar(
                                                   PlayerObject(dispatch), dispatch.carIginitionSoundObj.Get(),
                                                   car.Name());
                                               // With flashes off, this explicit call is what
                                               // lights the car, for 0.2, and it is reached only
                                               // past the house check.
                                               dispatch.ShowAndHideOutline(car, 0.2f);
                                           },
                                       .flashes = false});
// The doors answer with their question alone, and do not light up.
const ItemInteraction::Branch
    ToTown({.tag = "ExitToCity",
            .run = [](ItemInteraction& dispatch,
                      Object&) { InteractionHouseService().InteractWith_ExitToCity(PlayerObject(dispatch)); },
            .flashes = false});
// The tag must stay equal to the one BuildHouse sets on its GarageDoor; ToTown depends on
// FrontDoor's tag in the same way.
const ItemInteraction::Branch
    ToGarage({.tag = "ExitToGarage",
              .run = [](ItemInteraction& dispatch,
                        Object&) { InteractionHouseService().InteractWith_ExitToGarage(PlayerObject(dispatch)); },
              .flashes = false});
// A sofa tapped anywhere seats the player on it.
const ItemInteraction::Branch
    Sofa({.order = Order::Sofa, .tag = "Item", .nameHas = {"Sofa"}, .run = [](ItemInteraction& dispatch, Object& sofa) {
              // A player without a CharacterAnimationManager makes the tap do nothing here. The
              // sofa itself is handed over as the thing to sit on.
              if (auto* animation = PlayerObject(dispatch).Get<CharacterAnimationManager>())
                  animation->StartAnimationSeq(sofa, CharacterAnimationType::Sitting);
          }});
// BuildHouse names its piano Piano1 and gives it no reach of its own, so renaming it there would
// cut it off from this branch.
const ItemInteraction::Branch Piano(
    {.order = Order::Piano, .tag = "Item", .nameHas = {"Piano1"}, .run = [](ItemInteraction& dispatch, Object& piano) {
         // The player's object fills both the second and the third argument.
         InteractionHouseService().InteractWith_Piano(piano, PlayerObject(dispatch), PlayerObject(dispatch));
     }});
const ItemInteraction::Branch Guitar({.order = Order::Guitar,
                                      .tag = "Item",
                                      .nameHas = {"Guitar"},
                                      .run = [](ItemInteraction& dispatch, Object& guitar) {
                                          engine::Log("GUITAR");
                                          // Here the player comes first and the instrument second,
                                          // the reverse of the piano call.
                                          InteractionHouseService().InteractWith_Guitar(PlayerObject(dispatch), guitar);
                                      }});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
