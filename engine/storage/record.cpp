/*
 * Keeps a list of all living records and a table of record types by name. Constructors and the
 * destructor maintain the list, each record remembering its own index in it. A type is described
 * in steps: Begin registers it, Add sorts its properties into those saved and those traced for
 * references, and Finish joins it to its base.
 */
#include "engine/storage/record.h"

#include <fmt/core.h>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// These are never destroyed: a record may be freed by the last destructor of the program.
std::vector<Record*>& LivingRecords()
{
    static auto& records = *new std::vector<Record*>;
    return records;
}

auto& TypesByName()
{
    static auto& types = *new std::unordered_map<std::string_view, const RecordType*>;
    return types;
}

// What can change only through its property's writer.
bool IsPlain(const ValueType& type)
{
    // An optional is as plain as what it may hold: an optional int passes, an optional list does
    // not.
    if (type.kind == ValueKind::Optional)
        return IsPlain(*type.element);
    return type.kind != ValueKind::Reference && type.kind != ValueKind::Sequence && type.kind != ValueKind::Map;
}

} // namespace

// The index is the size before the push below, hence the slot the record is about to get.
Record::Record() : placeAmongRecords(static_cast<uint32_t>(LivingRecords().size()))
{
    LivingRecords().push_back(this);
}

// A copy is a living record of its own and needs its own index, so nothing is taken from the
// source.
Record::Record(const Record&) : Record() {}

Record::~Record()
{
    // Removes in constant time by moving the last record into the gap: destroying A in [A, B, C]
    // leaves [C, B], with C's index now 0. For the last record itself the two assignments change
    // nothing.
    auto& records = LivingRecords();
    Record* last = records.back();
    last->placeAmongRecords = placeAmongRecords;
    records[placeAmongRecords] = last;
    records.pop_back();
}

const RecordType& Record::StaticRecordType()
{
    static const RecordType& type = *new RecordType;
    return type;
}

const RecordType& Record::DynamicRecordType() const
{
    return StaticRecordType();
}

const RecordType& SteadyRecord::StaticRecordType()
{
    static const RecordType& type = *new RecordType{.base = &Record::StaticRecordType(), .isSteady = true};
    return type;
}

const RecordType& SteadyRecord::DynamicRecordType() const
{
    return StaticRecordType();
}

// Creating or destroying a record changes this very list, and destroying one also reorders it, so
// neither may happen during a loop over it.
const std::vector<Record*>& Record::AllRecords()
{
    return LivingRecords();
}

bool RecordType::IsA(const RecordType& other) const
{
    const RecordType* type = this;
    // A type counts as its own kin; the walk ends at Record, which has no base.
    while (type && type != &other)
        type = type->base;
    return type != nullptr;
}

const RecordType* RecordType::Named(std::string_view name)
{
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

void RecordType::Add(const Property& property, bool isSaved)
{
    if (isSaved)
        saved.push_back(property);
    if (property.type->holdsReferences)
        traced.push_back(property);
}

RecordType& RecordDefinition::Begin(const char* name)
{
    auto* type = new RecordType{.name = name};
    // The table's key is a view of the name, so the name must outlive the table, as a string
    // literal does.
    TypesByName().emplace(name, type);
    return *type;
}

const RecordType& RecordDefinition::Finish(RecordType& type, const RecordType& base)
{
    type.base = &base;
    // The base's lists are copied as they are now, so the base must be finished first. A type's
    // own properties precede inherited ones.
    type.saved.insert(type.saved.end(), base.saved.begin(), base.saved.end());
    type.traced.insert(type.traced.end(), base.traced.begin(), base.traced.end());
    type.isSteady = base.isSteady;
    if (type.isSteady)
        for (const RecordType::Property& property : type.saved)
            if (!IsPlain(*property.type))
                throw std::logic_error(
                    fmt::format("{} keeps its composed text, so {} must be a plain value", type.name, property.name));
    return type;
}

const RecordType& RecordDefinition::DescribeList(Record* (*create)(), const RecordType::Property& items)
{
    // Not entered in the table of names, so Named does not find list types.
    auto* type = new RecordType{.create = create, .isList = true};
    type->Add(items, true);
    return *type;
}

} // namespace engine
