/*
 * Fills a freshly made object graph from the text of a saved file, guided by ValueType
 * descriptions instead of code for each class. The text is parsed into a SaveDocument first; then
 * a stack of partly filled records and collections is worked from its top, so the nesting of the
 * graph costs heap and not call stack. Plain values are stored at once, while anything with parts
 * is pushed and filled on later turns. Helpers report a wrong kind by returning false, which ends
 * in an exception for the whole file. Numbered records are entered in a table when opened, so a
 * reference must come after the start of its full copy.
 */
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/storage/record.h"
#include "engine/storage/save_document.h"
#include "engine/storage/save_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fmt/core.h>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

using Node = SaveDocument::Node;
using Kind = SaveDocument::Kind;

// Nothing checks the cast: the ValueType or RecordType that travels with a pointer is the sole
// word on what it points to, so the two must be passed on together.
template <class T>
T& As(void* value)
{
    return *static_cast<T*>(value);
}

// Stores what was read, if anything was.
template <class T>
bool Store(void* value, const std::optional<T>& read)
{
    // Copies sizeof(T) bytes, so the place must be exactly as large as T; flags, for one, are
    // stored as an int. When nothing was read, the old value stays.
    if (read)
        std::memcpy(value, &*read, sizeof(T));
    return read.has_value();
}

std::optional<double> ToDouble(std::string_view number)
{
    double value = 0;
    const bool read = std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc();
    return read ? std::optional(value) : std::nullopt;
}

// A number that the integer cannot hold is damage, not its nearest value: a saved age of 2^31 would otherwise read
// as the largest age there is.
template <class Integer>
std::optional<Integer> ToInteger(std::string_view number)
{
    // The direct parse keeps 64-bit values exact, which a double cannot do beyond 2^53. Text that
    // it does not take to the end, such as "12.0", or that is out of range goes by way of a
    // double.
    Integer value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc() && end == number.data() + number.size())
        return value;
    const auto wide = ToDouble(number);
    // The upper bound is a power of two and excluded, because the largest int64_t has no exact
    // double and would round up to 2^63. For int32_t the bound is 2147483648, so 2147483647.0 fits
    // and 2147483648 does not. A "-1" for an unsigned type fails at the lower bound.
    const double above = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    const bool fits = wide && *wide >= static_cast<double>(std::numeric_limits<Integer>::min()) && *wide < above;
    return fits ? std::optional(SaturatingCast<Integer>(*wide)) : std::nullopt;
}

template <class Signed>
bool ReadInteger(std::string_view number, bool isSigned, void* value)
{
    return isSigned ? Store(value, ToInteger<Signed>(number))
                    : Store(value, ToInteger<std::make_unsigned_t<Signed>>(number));
}

// One trailing ".0" is dropped, so "250.0" is parsed as "250". The double is a last resort for
// text that Decimal::Parse does not take, since it holds only some 17 significant digits; an
// infinity or NaN has no decimal and fails.
std::optional<Decimal> ToDecimal(std::string_view number)
{
    if (number.ends_with(".0"))
        number.remove_suffix(2);
    if (const auto exact = Decimal::Parse(number))
        return exact;
    const auto wide = ToDouble(number);
    return wide && std::isfinite(*wide) ? std::optional(Decimal::FromDouble(*wide)) : std::nullopt;
}

std::optional<int> ToFlags(const EnumInfo& info, std::string_view names)
{
    int bits = 0;
    for (const std::string& name : Split(names, ",")) {
        const auto flag = info.ValueOf(name);
        // An unknown name fails the whole value, as dropping it would quietly lose a flag. An
        // empty piece is let through, so an empty text stands for no flags.
        if (!flag && !name.empty())
            return std::nullopt;
        bits |= flag.value_or(0);
    }
    return bits;
}

bool ReadNumber(const ValueType& type, void* value, std::string_view number)
{
    switch (type.kind) {
    case ValueKind::Integer:
        return type.bytes == 4   ? ReadInteger<int32_t>(number, type.isSigned, value)
               : type.bytes == 8 ? ReadInteger<int64_t>(number, type.isSigned, value)
               : type.bytes == 2 ? ReadInteger<int16_t>(number, type.isSigned, value)
                                 : ReadInteger<int8_t>(number, type.isSigned, value);
    case ValueKind::Float: {
        // A finite number past what a float holds is damage; an infinity is written as such.
        const auto wide = ToDouble(number);
        if (wide && std::isfinite(*wide) && std::abs(*wide) > std::numeric_limits<float>::max())
            return false;
        return Store(value, wide ? std::optional(static_cast<float>(*wide)) : std::nullopt);
    }
    case ValueKind::Double: return Store(value, ToDouble(number));
    case ValueKind::Decimal: return Store(value, ToDecimal(number));
    default: return false;
    }
}

// The keys of a map written as an object come through here too, so a kind that is not handled
// below cannot be such a key.
bool ReadText(const ValueType& type, void* value, std::string_view text)
{
    switch (type.kind) {
    case ValueKind::String:
        if (text.size() > LongestSavedText)
            return false;
        As<std::string>(value) = text;
        return true;
    // A value that had no name when it was saved was written as "?", and costs only itself.
    case ValueKind::Enum: return text == "?" || Store(value, type.names().ValueOf(text));
    case ValueKind::Flags: return Store(value, ToFlags(type.names(), text));
    case ValueKind::Date: return Store(value, DateTime::Parse(text));
    default: return false;
    }
}

[[noreturn]] void Damaged(std::string_view what)
{
    throw std::runtime_error(fmt::format("the file is damaged: {}", what));
}

// Fills a graph from a document, depth first. Whatever the writer would not have written makes the whole file
// unreadable: a value of the wrong kind, a record that holds none of its members, a broken reference or class. A
// member of the wrong kind is not passed over with the constructor's value: that would open a damaged life as if it
// were whole, with a stat, a sum of money or a person quietly reset, which is a failure reported as success. Handled
// as damage, the file is set aside, the year before is offered and the player is told.
class Reader {
public:
    explicit Reader(std::string text) : document(std::move(text)) {}

    void Read(const ValueType& type, void* value)
    {
        // A null would pass for a reference, an optional or a string further down, so it is turned
        // away here: a whole file that holds nothing counts as damage.
        if (document.Root().kind == Kind::Null || !ReadValue(type, value, document.Root()))
            throw std::runtime_error("the file holds another kind of value");
        // Each turn works on the top entry until it opens something above itself or is finished
        // and popped. For a record holding a list, the stack goes from the record to record and
        // list, then back to the record for its remaining members.
        while (!open.empty())
            Continue(open.size() - 1);
    }

private:
    // A record or collection that is partly filled.
    struct Open {
        // Items is a sequence, NamedEntries a map written as an object, PairedEntries a map
        // written as an array of objects with "Key" and "Value", and Pair one such object while it
        // is being filled.
        enum class Shape { Members, Items, NamedEntries, PairedEntries, Pair };

        Shape shape;
        // The record for Members, the single map entry for Pair, and otherwise the collection
        // itself. It must stay at its address while the entry is open.
        void* value;
        const Node* next;
        const Node* end;
        // Null for Members, which use `record` instead. A Pair keeps the type of the map it
        // belongs to, as that knows the types of key and value.
        const ValueType* container = nullptr;
        const RecordType* record = nullptr;

        // The items filled so far, or the property that is likely to come next.
        size_t index = 0;
        // The members of a record found in the file.
        size_t found = 0;
    };
    using enum Open::Shape;

    // Reads a plain value whole; a record or collection is only opened. False for the wrong kind of value.
    bool ReadValue(const ValueType& type, void* value, const Node& node)
    {
        switch (type.kind) {
        case ValueKind::Reference: return ReadReference(type, As<AnyRef>(value), node);
        case ValueKind::Optional: return ReadOptional(type, value, node);
        case ValueKind::Sequence:
        case ValueKind::Map: return OpenCollection(type, value, node);
        case ValueKind::Color: {
            auto& color = As<Color>(value);
            return ReadFields(node, "rgba", {&color.r, &color.g, &color.b, &color.a});
        }
        case ValueKind::Vector: {
            auto& vector = As<Vec3>(value);
            return ReadFields(node, "xyz", {&vector.x, &vector.y, &vector.z});
        }
        case ValueKind::Rotation: {
            auto& rotation = As<Quat>(value);
            return ReadFields(node, "xyzw", {&rotation.x, &rotation.y, &rotation.z, &rotation.w});
        }
        default: return ReadPlain(type, value, node);
        }
    }

    bool ReadPlain(const ValueType& type, void* value, const Node& node)
    {
        switch (node.kind) {
        case Kind::Number: return ReadNumber(type, value, document.TextOf(node));
        case Kind::String: return ReadText(type, value, document.TextOf(node));
        // Among plain values a null is accepted for a string alone, which becomes empty.
        case Kind::Null: return type.kind == ValueKind::String && ReadText(type, value, "");
        case Kind::False:
        case Kind::True: return type.kind == ValueKind::Bool && Store(value, std::optional(node.kind == Kind::True));
        default: return false;
        }
    }

    // Fields are found by their one-letter keys, so their order does not matter and further
    // members are passed over, but a missing letter fails the value.
    bool ReadFields(const Node& node, std::string_view letters, std::initializer_list<float*> fields)
    {
        if (node.kind != Kind::Object)
            return false;
        for (size_t index = 0; float* field : fields)
            if (const Node* member = document.Member(node, letters.substr(index++, 1));
                !member || !ReadPlain(TypeOfValue<float>, field, *member))
                return false;
        return true;
    }

    bool ReadOptional(const ValueType& type, void* optional, const Node& node)
    {
        const ContainerAccess& access = *type.container;
        if (node.kind == Kind::Null) {
            access.resize(optional, 0);
            return true;
        }
        // The element needs a place before it can be read, so an absent one is made first and
        // taken away again if the reading fails. One that is already there is filled where it
        // stands.
        const bool wasAbsent = access.size(optional) == 0;
        if (wasAbsent)
            access.resize(optional, 1);
        const bool read = ReadValue(*type.element, access.item(optional, 0), node);
        if (wasAbsent && !read)
            access.resize(optional, 0);
        return read;
    }

    const Node* Reserved(const Node& node, std::string_view key) const
    {
        return node.hasReservedKey ? document.Member(node, key) : nullptr;
    }

    // A bare array has no room for an "$id", so a list that carries one is an object with the
    // array under "$content".
    const Node& Unwrapped(const Node& node) const
    {
        const Node* content = Reserved(node, "$content");
        return content ? *content : node;
    }

    bool OpenCollection(const ValueType& type, void* value, const Node& written)
    {
        const bool isMap = type.kind == ValueKind::Map;
        const Node& node = isMap ? written : Unwrapped(written);
        if (node.kind != Kind::Array && !(isMap && node.kind == Kind::Object))
            return false;

        // What the constructor put in is dropped, so that the file's items replace it instead of
        // adding to it.
        type.container->resize(value, 0);
        if (node.count > 0) {
            // All items are made before the first is filled. Growing the collection item by item
            // could move those whose addresses already lie on the stack.
            type.container->resize(value, node.count);
            const auto shape = !isMap ? Items : node.kind == Kind::Object ? NamedEntries : PairedEntries;
            open.push_back({shape, value, node.First(), node.Next(), &type});
        }
        return true;
    }

    bool ReadReference(const ValueType& type, AnyRef& reference, const Node& node)
    {
        if (node.kind == Kind::Null) {
            reference = AnyRef();
            return true;
        }
        if (!*type.record)
            return false;
        const RecordType& declared = (*type.record)();
        if (const Node* number = Reserved(node, "$ref")) {
            reference = Resolve(document.TextOf(*number), declared);
            return true;
        }
        if (declared.isList ? Unwrapped(node).kind != Kind::Array : node.kind != Kind::Object)
            return false;

        // What a constructor made for itself alone is filled in place.
        const RecordType& actual = ClassOf(node, declared);
        // A count above 1 means that something else holds the same record, and filling it in place
        // would change it there too. The class must match exactly, because a base class has no
        // room for the members of its subclass.
        auto* record = static_cast<Record*>(reference.Target());
        if (!record || record->ReferenceCount() > 1 || &record->DynamicRecordType() != &actual)
            reference = AnyRef(record = actual.create());
        // Although "$id" stands at the end of the record, it is looked up before any member is
        // read. A child that refers back to this record thus finds it while it is still being
        // filled.
        if (const Node* number = Reserved(node, "$id"))
            numbered[document.TextOf(*number)] = record;

        // A list class keeps its items in its first saved property, which is opened directly; the
        // record itself gets no entry on the stack.
        if (actual.isList)
            return OpenCollection(*actual.saved[0].type, actual.saved[0].In(*record), node);
        open.push_back({Members, record, node.First(), node.Next(), nullptr, &actual});
        return true;
    }

    const Ref<Record>& Resolve(std::string_view number, const RecordType& declared) const
    {
        const auto found = numbered.find(number);
        // The class is checked as well as the number, since the holder will use the target as the
        // declared class.
        if (found == numbered.end() || !found->second->DynamicRecordType().IsA(declared))
            throw std::runtime_error(fmt::format("reference {:.20} leads to no {}", number, declared.name));
        return found->second;
    }

    // A list is taken as its declared class, without a look at "$type". Otherwise the name must be
    // known, belong to a class that can be created and descend from the declared one.
    const RecordType& ClassOf(const Node& node, const RecordType& declared) const
    {
        const Node* named = declared.isList ? nullptr : Reserved(node, "$type");
        const RecordType* type = named ? RecordType::Named(document.TextOf(*named)) : &declared;
        if (!type || !type->create || !type->IsA(declared))
            throw std::runtime_error(fmt::format("a foreign class stands for {}", declared.name));
        return *type;
    }

    // Goes on until something within is opened, or to the end. Opening moves the stack, so each part looks anew.
    void Continue(size_t level)
    {
        while (open[level].next != open[level].end) {
            const Node& node = *open[level].next;
            // The step to the next node comes before the reading, because this level may be left
            // as soon as something opens and must resume after this node.
            open[level].next = node.Next();
            if (open[level].shape == Members)
                ReadMember(open[level], node);
            else if (ReadPart(open[level], node))
                ++open[level].index;
            else
                Damaged(fmt::format("an item of {:.20} is of the wrong kind", document.KeyOf(node)));
            if (open.size() > level + 1)
                return;
        }
        // Missing members are allowed as long as one is found, so {} is damage for a record that
        // has saved properties.
        if (const Open& top = open.back(); top.shape == Members && top.found == 0 && !top.record->saved.empty())
            Damaged(fmt::format("a {} lacks members", top.record->name));
        // A Pair is left out because its container describes the whole map, while its value is one
        // entry. For the others the index now equals the count they were opened with, as an item
        // that failed has thrown.
        if (const Open& top = open.back(); top.shape != Members && top.shape != Pair)
            top.container->container->resize(top.value, top.index);
        else if (top.shape == Members && top.record->isSteady)
            ComposeSteadyRecord(*static_cast<const SteadyRecord*>(static_cast<Record*>(top.value)));
        open.pop_back();
    }

    void ReadMember(Open& top, const Node& node)
    {
        const auto& properties = top.record->saved;
        const std::string_view key = document.KeyOf(node);
        // Members usually come in the order of the properties, so the one after the last match is
        // tried before a search. With properties a, b, c, d and a file that lacks c, the index is
        // 2 after b; d does not match c, is found by the search, and the index becomes 4.
        auto property = properties.begin() + top.index;
        if (property == properties.end() || property->name != key)
            property = std::ranges::find(properties, key, &RecordType::Property::name);
        // Names without a property, such as "$id" and "$type", are passed over and do not count as
        // found.
        if (property == properties.end())
            return;
        // Both are updated before the reading, which may grow the stack and leave `top` dangling.
        // After a false return it is still valid, since nothing has been pushed in that case.
        top.index = property - properties.begin() + 1;
        ++top.found;
        if (!ReadValue(*property->type, property->In(As<Record>(top.value)), node))
            Damaged(fmt::format("{}.{} is of the wrong kind", top.record->name, property->name));
    }

    // The entry is taken by value, as the push below may move the stack.
    bool ReadPart(Open top, const Node& node)
    {
        const ValueType& type = *top.container;
        const ContainerAccess& access = *type.container;
        const std::string_view key = document.KeyOf(node);
        if (top.shape == Pair)
            return key == "Key" ? ReadValue(*type.key, access.key(top.value), node)
                                : key == "Value" && ReadValue(*type.element, access.value(top.value), node);

        void* item = access.item(top.value, top.index);
        if (top.shape == Items)
            return ReadValue(*type.element, item, node);
        if (top.shape == NamedEntries)
            return ReadText(*type.key, access.key(item), key) && ReadValue(*type.element, access.value(item), node);
        // Member is null for anything but an object, so this also turns away an item that is no
        // pair.
        if (!document.Member(node, "Key"))
            return false;
        open.push_back({Pair, item, node.First(), node.Next(), &type});
        return true;
    }

    SaveDocument document;
    std::vector<Open> open;
    // The keys are views into the document's text, which must therefore outlive the table.
    std::unordered_map<std::string_view, Ref<Record>> numbered;
};

} // namespace

// When this throws, the value may be partly filled and should be discarded.
void ReadSaveForm(std::string text, const ValueType& type, void* value)
{
    Reader(std::move(text)).Read(type, value);
}

} // namespace engine
