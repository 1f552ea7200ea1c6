#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/record.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_text.h"

#include <algorithm>
#include <atomic>
#include <fmt/core.h>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

template <class T>
const T& As(const void* value)
{
    return *static_cast<const T*>(value);
}

template <class T>
T Copied(const void* value)
{
    T copy;
    std::memcpy(&copy, value, sizeof copy);
    return copy;
}

// The files whose kept texts a writer's thread may still be reading, each by the number of its composing, and the texts
// that their records have let go of since: a text is freed once no file composed before it was let go of lives.
// Without that, each post of a feed would be counted in and out of every file, by two threads in turn.
class FilesBeingWritten {
public:
    static FilesBeingWritten& Now()
    {
        static FilesBeingWritten files;
        return files;
    }

    std::shared_ptr<const void> Begin()
    {
        const std::scoped_lock lock(mutex);
        const uint64_t number = ++composed;
        living.insert(number);
        ++count;
        return {&count, [this, number](const void*) { End(number); }};
    }

    // Records are the main thread's, and so are their texts and the files composed of them: with no file alive, none
    // is being composed either.
    void Retire(std::shared_ptr<const std::string>&& text)
    {
        if (count.load(std::memory_order_acquire) == 0) {
            text.reset();
            return;
        }
        const std::scoped_lock lock(mutex);
        retired.emplace_back(composed, std::move(text));
    }

private:
    void End(uint64_t number)
    {
        std::vector<std::pair<uint64_t, std::shared_ptr<const std::string>>> freed;
        {
            const std::scoped_lock lock(mutex);
            living.erase(living.find(number));
            count.fetch_sub(1, std::memory_order_release);
            const uint64_t oldest = living.empty() ? composed + 1 : *living.begin();
            // A text let go of before the oldest living file was composed is read by none, and goes last.
            const auto unread =
                std::ranges::partition(retired, [oldest](const auto& one) { return one.first >= oldest; });
            freed.assign(std::make_move_iterator(unread.begin()), std::make_move_iterator(unread.end()));
            retired.erase(unread.begin(), unread.end());
        }
    }

    std::mutex mutex;
    std::atomic<int> count = 0;
    uint64_t composed = 0;
    std::multiset<uint64_t> living;
    std::vector<std::pair<uint64_t, std::shared_ptr<const std::string>>> retired;
};

std::shared_ptr<const void> KeepTextsOfFile()
{
    return FilesBeingWritten::Now().Begin();
}

// Writes a graph in one depth-first pass. Only at the end is it known which records were met again,
// so their "$id" goes in afterwards, as do the texts that steady records keep.
// The engine layer: the phone's store composed every record afresh at each save; ours takes a steady record's kept text
// in its place, which is how a large life is composed within a frame. The file is the same as one composed whole.
class Writer {
    struct Copy;
    struct Open;

    // What a writer works in, kept between the saves of a thread, as a large life's lists would otherwise grow anew
    // from nothing each time.
    struct Workspace {
        std::vector<Open> open;
        std::vector<Copy> copies;
        std::vector<ComposedFile::Kept> kepts;
        std::vector<uint32_t> metAs;
        bool isInUse = false;
    };

    static Workspace& TakeWorkspace(std::unique_ptr<Workspace>& own, bool mayShare)
    {
        thread_local Workspace shared;
        if (!mayShare || std::exchange(shared.isInUse, true)) {
            own = std::make_unique<Workspace>();
            return *own;
        }
        return shared;
    }

public:
    // A writer that lives long has a workspace of its own.
    explicit Writer(size_t expectedSize, size_t records = Record::AllRecords().size(), bool isLasting = false)
        : text(expectedSize), work(TakeWorkspace(ownWork, !isLasting)), open(work.open), copies(work.copies),
          kepts(work.kepts), metAs(work.metAs)
    {
        open.clear();
        copies.clear();
        kepts.clear();
        metAs.assign(records, 0);
    }
    Writer(const Writer&) = delete;
    ~Writer()
    {
        if (!ownWork)
            work.isInUse = false;
    }

    ComposedFile Write(const ValueType& type, const void* value)
    {
        keepsTexts = KeepTextsOfFile();
        text.Put(ByteOrderMark);
        PutValue(type, value);
        while (!open.empty())
            Continue(open.back());
        return WithIds();
    }

    // A steady record alone, which holds no record or collection. One writer may keep many, one after another.
    void Keep(const SteadyRecord& record)
    {
        const RecordType& type = record.DynamicRecordType();
        text.Clear();
        copies.clear();
        copies.push_back({.number = 0, .begin = 0, .isList = false});
        text.Put('{');
        Push({Members, const_cast<SteadyRecord*>(&record), type.saved.size(), nullptr, &type, KeysOf(type), false, 0});
        while (!open.empty())
            Continue(open.back());
    }

private:
    // A record's full copy in the text.
    struct Copy {
        int number;
        size_t begin;
        size_t end = 0;
        bool isList;
        bool isMetAgain = false;
        bool isEmpty = false;
        // Whether a kept text is empty is asked only of one met again.
        const std::string* kept = nullptr;
    };

    // A record or collection that is partly written.
    struct Open {
        enum class Shape { Members, Items, NamedEntries, PairedEntries };

        Shape shape;
        void* value;
        size_t count;
        const ValueType* container = nullptr;
        const RecordType* record = nullptr;
        const std::string* keys = nullptr;
        bool namesItsType = false;
        int copy = -1;
        size_t next = 0;
    };
    using enum Open::Shape;

    // Writes a plain value whole. A record or collection is only opened, and then the answer is true.
    bool PutValue(const ValueType& type, const void* value)
    {
        switch (type.kind) {
        case ValueKind::Reference: return PutReference(type, As<AnyRef>(value));
        case ValueKind::Optional:
            if (void* optional = const_cast<void*>(value); type.container->size(optional))
                return PutValue(*type.element, type.container->item(optional, 0));
            text.Put("null");
            return false;
        case ValueKind::Sequence:
        case ValueKind::Map:
            ++numbered;
            OpenCollection(type, const_cast<void*>(value), -1);
            return true;
        default: PutPlain(type, value); return false;
        }
    }

    void PutPlain(const ValueType& type, const void* value)
    {
        switch (type.kind) {
        case ValueKind::Bool: return As<bool>(value) ? text.Put("true") : text.Put("false");
        case ValueKind::Integer: return PutInteger(type, value);
        case ValueKind::Float: return text.PutFloat(As<float>(value));
        case ValueKind::Double: return text.PutDouble(As<double>(value));
        case ValueKind::Decimal: return text.PutDouble(As<Decimal>(value).ToDouble());
        case ValueKind::String: return text.PutString(As<std::string>(value));
        case ValueKind::Enum: return PutEnum(type.names(), Copied<int>(value));
        case ValueKind::Flags: return PutFlags(type.names(), Copied<int>(value));
        case ValueKind::Date: return text.PutString(As<DateTime>(value).ToString());
        case ValueKind::Color:
            return PutFields("rgba", {As<Color>(value).r, As<Color>(value).g, As<Color>(value).b, As<Color>(value).a});
        case ValueKind::Vector: return PutFields("xyz", {As<Vec3>(value).x, As<Vec3>(value).y, As<Vec3>(value).z});
        case ValueKind::Rotation:
            return PutFields("xyzw", {As<Quat>(value).x, As<Quat>(value).y, As<Quat>(value).z, As<Quat>(value).w});
        default: throw std::logic_error("a value of this type cannot be saved");
        }
    }

    void PutInteger(const ValueType& type, const void* value)
    {
        const uint64_t bits = type.bytes == 4   ? Copied<uint32_t>(value)
                              : type.bytes == 8 ? Copied<uint64_t>(value)
                              : type.bytes == 2 ? Copied<uint16_t>(value)
                                                : Copied<uint8_t>(value);
        const int unused = 64 - 8 * type.bytes;
        type.isSigned ? text.PutInteger(static_cast<int64_t>(bits << unused) >> unused) : text.PutUnsigned(bits);
    }

    // A value without a name costs that one property, not the whole save.
    void PutEnum(const EnumInfo& info, int value)
    {
        const std::string_view name = info.NameOf(value);
        if (name.empty())
            ReportFault(Fault::Error, fmt::format("{} has no name beside {}", value, info.Members().front().name));
        text.PutName(name.empty() ? "?" : name);
    }

    void PutFlags(const EnumInfo& info, int bits)
    {
        std::vector<EnumInfo::Member> members(info.Members().begin(), info.Members().end());
        std::ranges::stable_sort(members, {}, &EnumInfo::Member::value);
        std::vector<std::string> names;
        for (const auto& member : members)
            if (member.value != 0 && (bits & member.value) == member.value)
                names.emplace_back(member.name);
        text.PutName(Join(names, ","));
    }

    void PutFields(std::string_view letters, std::initializer_list<float> values)
    {
        for (size_t index = 0; const float value : values) {
            text.Put(index ? ',' : '{');
            PutKey(letters.substr(index++, 1));
            text.PutFloat(value);
        }
        text.Put('}');
    }

    void PutKey(std::string_view name)
    {
        text.PutName(name);
        text.Put(':');
    }

    bool PutReference(const ValueType& type, const AnyRef& reference)
    {
        if (!reference.Target()) {
            text.Put("null");
            return false;
        }
        if (!*type.record)
            throw std::logic_error(TypeName(typeid(*reference.Target())) + " is no record");

        auto& record = *static_cast<Record*>(reference.Target());
        uint32_t& met = metAs[record.PlaceAmongRecords()];
        if (met == 0) {
            met = static_cast<uint32_t>(copies.size() + 1);
            return OpenRecord(record, (*type.record)());
        }
        copies[met - 1].isMetAgain = true;
        text.Put("{\"$ref\":\"");
        text.PutInteger(copies[met - 1].number);
        text.Put("\"}");
        return false;
    }

    // True when the record is opened, false when its kept text is written whole.
    bool OpenRecord(Record& record, const RecordType& declared)
    {
        const RecordType& type = record.DynamicRecordType();
        const bool isSubclass = &type != &declared;
        if (!type.create || (isSubclass && type.name.empty()))
            throw std::logic_error(TypeName(typeid(record)) + " could not be loaded again");

        const int copy = static_cast<int>(copies.size());
        copies.push_back({.number = numbered++, .begin = text.Size(), .isList = type.isList});
        if (type.isList) {
            OpenCollection(*type.saved[0].type, type.saved[0].In(record), copy);
            return true;
        }
        if (type.isSteady && !isSubclass) {
            if (const auto& kept = static_cast<const SteadyRecord&>(record).ComposedText()) {
                kepts.push_back({.at = text.Size(), .text = kept.get()});
                text.Put('}');
                copies.back().end = text.Size();
                copies.back().kept = kept.get();
                return false;
            }
        }
        text.Put('{');
        Push({Members, &record, type.saved.size(), nullptr, &type, KeysOf(type), isSubclass, copy});
        return true;
    }

    // Each saved property's name as it stands before its value, "Name":, made once a run for each class.
    static const std::string* KeysOf(const RecordType& type)
    {
        thread_local std::unordered_map<const RecordType*, std::vector<std::string>> made;
        auto [keys, isNew] = made.try_emplace(&type);
        if (isNew)
            for (const RecordType::Property& property : type.saved)
                keys->second.push_back('"' + std::string(property.name) + "\":");
        return keys->second.data();
    }

    void OpenCollection(const ValueType& type, void* value, int copy)
    {
        const size_t count = type.container->size(value);
        const auto shape = type.kind == ValueKind::Sequence ? Items
                           : !count || type.key->kind == ValueKind::String || type.key->kind == ValueKind::Enum
                               ? NamedEntries
                               : PairedEntries;
        text.Put(shape == NamedEntries ? '{' : '[');
        Push({.shape = shape,
              .value = value,
              .count = shape == PairedEntries ? 2 * count : count,
              .container = &type,
              .copy = copy});
    }

    void Push(const Open& opened)
    {
        if (open.size() == DeepestGraph)
            throw std::runtime_error("the graph nests too deeply");
        open.push_back(opened);
    }

    // Goes on until something within is opened, after which `top` is no longer valid, or to the end.
    void Continue(Open& top)
    {
        while (top.next < top.count)
            if (PutPart(top, top.next++))
                return;
        Close(top);
        open.pop_back();
    }

    bool PutPart(const Open& top, size_t index)
    {
        if (top.shape == PairedEntries)
            return PutHalfOfPair(*top.container, top.value, index);
        if (index)
            text.Put(',');
        if (top.shape == Members) {
            const RecordType::Property& property = top.record->saved[index];
            text.Put(top.keys[index]);
            return PutValue(*property.type, property.In(*static_cast<Record*>(top.value)));
        }
        const ValueType& type = *top.container;
        void* item = type.container->item(top.value, index);
        if (top.shape == Items)
            return PutValue(*type.element, item);
        PutPlain(*type.key, type.container->key(item));
        text.Put(':');
        return PutValue(*type.element, type.container->value(item));
    }

    bool PutHalfOfPair(const ValueType& type, void* map, size_t index)
    {
        void* entry = type.container->item(map, index / 2);
        if (index % 2) {
            text.Put(",\"Value\":");
            return PutValue(*type.element, type.container->value(entry));
        }
        text.Put(index ? "},{\"Key\":" : "{\"Key\":");
        return PutValue(*type.key, type.container->key(entry));
    }

    void Close(const Open& top)
    {
        if (top.namesItsType) {
            text.Put(top.count ? ",\"$type\":" : "\"$type\":");
            text.PutName(top.record->name);
        }
        if (top.shape == PairedEntries)
            text.Put('}');
        text.Put(top.shape == Members || top.shape == NamedEntries ? '}' : ']');
        if (top.copy < 0)
            return;
        Copy& copy = copies[top.copy];
        copy.end = text.Size();
        copy.isEmpty = copy.end - copy.begin == 2;
        if (top.shape == Members && top.record->isSteady && !top.namesItsType)
            static_cast<const SteadyRecord*>(static_cast<Record*>(top.value))
                ->KeepComposedText(text.View().substr(copy.begin, copy.end - copy.begin));
    }

    ComposedFile WithIds()
    {
        // Later copies lie within earlier ones, and come first where both end in the same place.
        std::vector<ComposedFile::Insert> ids;
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            if (!copy->isMetAgain)
                continue;
            std::string id = "\"$id\":\"" + std::to_string(copy->number) + '"';
            if (copy->isList) {
                ids.push_back({.at = copy->begin, .text = "{\"$content\":"});
                ids.push_back({.at = copy->end, .text = ',' + id + '}'});
            } else {
                const bool isEmpty = copy->kept ? copy->kept->size() == 2 : copy->isEmpty;
                ids.push_back({.at = copy->end - 1, .text = isEmpty ? std::move(id) : ',' + id});
            }
        }
        std::ranges::stable_sort(ids, {}, &ComposedFile::Insert::at);

        return {.own = text.Take(), .kepts = kepts, .inserts = std::move(ids), .keepsTexts = std::move(keepsTexts)};
    }

    SaveText text;
    std::shared_ptr<const void> keepsTexts;
    std::unique_ptr<Workspace> ownWork;
    Workspace& work;
    std::vector<Open>& open;
    std::vector<Copy>& copies;
    std::vector<ComposedFile::Kept>& kepts;

    // For each living record, one more than the index of its copy, or 0 when it has not been met.
    std::vector<uint32_t>& metAs;
    int numbered = 0;
};

} // namespace

void SteadyRecord::RetireComposedText(std::shared_ptr<const std::string>&& text)
{
    FilesBeingWritten::Now().Retire(std::move(text));
}

// Forward, so that each byte is copied once.
std::string ComposedFile::Whole() const
{
    size_t size = own.size();
    for (const Kept& kept : kepts)
        size += kept.text->size() - 1;
    for (const Insert& insert : inserts)
        size += insert.text.size();
    std::string file = TakeTextBuffer(size);
    char* next = file.data();
    size_t copied = 0;
    // An empty part may have no address at all, which memcpy may not be given even for no bytes.
    const auto copy = [&](const char* from, size_t count) {
        if (count > 0)
            std::memcpy(next, from, count);
        next += count;
    };
    const auto put = [&](size_t at, std::string_view part) {
        copy(own.data() + copied, at - copied);
        copied = at;
        copy(part.data(), part.size());
    };
    auto kept = kepts.begin();
    for (const Insert& insert : inserts) {
        for (; kept != kepts.end() && kept->at <= insert.at; ++kept)
            put(kept->at, std::string_view(*kept->text).substr(0, kept->text->size() - 1));
        put(insert.at, insert.text);
    }
    for (; kept != kepts.end(); ++kept)
        put(kept->at, std::string_view(*kept->text).substr(0, kept->text->size() - 1));
    put(own.size(), {});
    return file;
}

ComposedFile ComposeSaveForm(const ValueType& type, const void* value, size_t expectedSize)
{
    return Writer(expectedSize).Write(type, value);
}

std::string WriteSaveForm(const ValueType& type, const void* value, size_t expectedSize)
{
    return ComposeSaveForm(type, value, expectedSize).Whole();
}

// A load fills thousands at a time.
void ComposeSteadyRecord(const SteadyRecord& record)
{
    thread_local Writer writer(256, 0, true);
    writer.Keep(record);
}

} // namespace engine
