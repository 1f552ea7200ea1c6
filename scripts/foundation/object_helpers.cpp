#include "scripts/foundation/object_helpers.h"

#include "engine/core/lists.h"
#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

Object* ObjectHelperService::GetChildWithName(const Object& parent, std::string_view name)
{
    return engine::FindFirst(parent.Children(), [&](const Object* child) { return child->Name() == name; });
}

Object* ObjectHelperService::FindChildRecursive(Object* root, std::string_view name)
{
    if (!root || !root->IsActiveInScene())
        return nullptr;
    if (root->Name() == name)
        return root;
    for (Object* child : root->Children())
        if (Object* found = FindChildRecursive(child, name))
            return found;
    return nullptr;
}

engine::Vec3 ObjectHelperService::GetHeadPositionOfCharacter(Object& character, GenderType gender)
{
    // A gender that is neither of the two looks for a head without a name, which no model has.
    const char* headName = gender == GenderType::Male ? "male_head" : gender == GenderType::Female ? "female_head" : "";
    const Object* head = FindChildRecursive(&character, headName);
    if (!head)
        return engine::Vec3(0);
    // The middle of the face as drawn: our skinned mesh renderer is the mesh renderer with bones (the engine layer). A
    // head that has no mesh yet stands for itself: asking the bounds of a mesh that
    // is not there would throw in the middle of a scene's frame, a plain fault mended.
    const auto* face = head->Get<engine::MeshRenderer>();
    if (!face || !face->mesh)
        return head->Position();
    const auto [lowest, highest] = face->mesh->Bounds();
    return head->ToWorld((lowest + highest) * 0.5f);
}

} // namespace TOVRENNA_FILES::Scripts
