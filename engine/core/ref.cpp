/*
 * Keeps the counts behind Ref in step with its copies and moves, and frees an object whose count
 * reaches zero.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

#include <stdexcept>
#include <vector>

namespace engine {

// Objects freed by a destructor wait their turn, so a chain of any length is freed without deep recursion.
void Counted::Free() const
{
    constexpr int MaxDepth = 64;
    static int depth = 0;
    // Never destroyed, so objects released while statics are being torn down still find it.
    static auto& waiting = *new std::vector<const Counted*>;

    if (depth == MaxDepth) {
        waiting.push_back(this);
        return;
    }
    ++depth;
    delete this;
    // Only the outermost call empties the list. In a chain of 100 objects the 65th is queued, then
    // deleted here once the first 64 have unwound to depth 1.
    while (depth == 1 && !waiting.empty()) {
        const Counted* next = waiting.back();
        waiting.pop_back();
        delete next;
    }
    --depth;
}

void ThrowEmptyReference(const std::type_info& pointer)
{
    throw std::logic_error("read through an empty " + TypeName(pointer));
}

AnyRef::AnyRef(Counted* target) : target(target)
{
    if (target)
        target->Retain();
}

AnyRef::AnyRef(const AnyRef& other) : AnyRef(other.target) {}

AnyRef::AnyRef(AnyRef&& other) noexcept : target(std::exchange(other.target, nullptr)) {}

AnyRef& AnyRef::operator=(const AnyRef& other)
{
    return *this = AnyRef(other);
}

AnyRef& AnyRef::operator=(AnyRef&& other) noexcept
{
    // The new target is in place before the old one is released, since that release may run a
    // destructor that reads this reference. Moving a reference onto itself leaves it as it was.
    if (const Counted* old = std::exchange(target, std::exchange(other.target, nullptr)))
        old->Release();
    return *this;
}

AnyRef::~AnyRef()
{
    if (target)
        target->Release();
}

} // namespace engine
