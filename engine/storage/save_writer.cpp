#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/record.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_text.h"

#include <algorithm>
#include <array>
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

// A value whose text follows from it alone, wherever it stands: no reference is in it.
bool IsPlain(const ValueType& type)
{
    switch (type.kind) {
    case ValueKind::Opaque:
    case ValueKind::Reference: return false;
    case ValueKind::Optional:
    case ValueKind::Sequence: return IsPlain(*type.element);
    case ValueKind::Map: return IsPlain(*type.key) && IsPlain(*type.element);
    default: return true;
    }
}

// How a plain property goes into the image of its record's values: most are their own bytes.
struct PlainPiece {
    enum class Kind : uint8_t { Bytes, String, Decimal, Other };
    Kind kind;
    uint8_t size;
    const RecordType::Property* property;
};

PlainPiece PieceOf(const RecordType::Property& property)
{
    const auto bytes = [&property](size_t size) {
        return PlainPiece{PlainPiece::Kind::Bytes, static_cast<uint8_t>(size), &property};
    };
    switch (const ValueType& type = *property.type; type.kind) {
    case ValueKind::String: return {PlainPiece::Kind::String, 0, &property};
    case ValueKind::Decimal: return {PlainPiece::Kind::Decimal, 0, &property};
    case ValueKind::Bool: return bytes(sizeof(bool));
    case ValueKind::Integer: return bytes(type.bytes);
    case ValueKind::Float: return bytes(sizeof(float));
    case ValueKind::Double: return bytes(sizeof(double));
    case ValueKind::Enum:
    case ValueKind::Flags: return bytes(sizeof(int));
    case ValueKind::Date: return bytes(sizeof(DateTime));
    case ValueKind::Color: return bytes(sizeof(Color));
    case ValueKind::Vector: return bytes(sizeof(Vec3));
    case ValueKind::Rotation: return bytes(sizeof(Quat));
    default: return {PlainPiece::Kind::Other, 0, &property};
    }
}

// How a class is written: each saved property's name as it stands before its value, "Name":, and the runs of plain
// values among them. Made once a run for each class.
struct Layout {
    std::vector<std::string> keys;
    // At the first property of a run of plain values, the one after its last; elsewhere 0.
    std::vector<uint32_t> runEnds;
    // Each plain property, in order.
    std::vector<PlainPiece> plain;
    size_t runs = 0;
};

const Layout& MakeLayout(const RecordType& type)
{
    thread_local std::unordered_map<const RecordType*, Layout> made;
    auto [found, isNew] = made.try_emplace(&type);
    Layout& layout = found->second;
    if (!isNew)
        return layout;
    const auto& saved = type.saved;
    layout.runEnds.assign(saved.size(), 0);
    for (const RecordType::Property& property : saved)
        layout.keys.push_back('"' + std::string(property.name) + "\":");
    for (size_t first = 0; first < saved.size();) {
        size_t end = first;
        while (end < saved.size() && IsPlain(*saved[end].type))
            layout.plain.push_back(PieceOf(saved[end++]));
        if (end == first) {
            ++first;
            continue;
        }
        layout.runEnds[first] = static_cast<uint32_t>(end);
        ++layout.runs;
        first = end;
    }
    return layout;
}

// A life holds records of a few hundred classes, met in turn thousands of times a save.
const Layout& LayoutOf(const RecordType& type)
{
    struct Known {
        const RecordType* type = nullptr;
        const Layout* layout = nullptr;
    };
    thread_local std::array<Known, 512> known;
    Known& slot = known[(reinterpret_cast<uintptr_t>(&type) >> 4) % known.size()];
    if (slot.type != &type)
        slot = {&type, &MakeLayout(type)};
    return *slot.layout;
}

// Hands over, piece by piece, the bytes from which a plain value's text follows, and nothing else: two values that
// compose differently never give the same bytes.
template <class Piece>
void ForEachPieceOfImage(const ValueType& type, const void* value, Piece& piece)
{
    switch (type.kind) {
    case ValueKind::Optional:
    case ValueKind::Sequence: {
        void* items = const_cast<void*>(value);
        const size_t count = type.container->size(items);
        piece(&count, sizeof count);
        for (size_t index = 0; index < count; ++index)
            ForEachPieceOfImage(*type.element, type.container->item(items, index), piece);
        return;
    }
    case ValueKind::Map: {
        void* map = const_cast<void*>(value);
        const size_t count = type.container->size(map);
        piece(&count, sizeof count);
        for (size_t index = 0; index < count; ++index) {
            void* entry = type.container->item(map, index);
            ForEachPieceOfImage(*type.key, type.container->key(entry), piece);
            ForEachPieceOfImage(*type.element, type.container->value(entry), piece);
        }
        return;
    }
    case ValueKind::String: {
        const std::string& text = As<std::string>(value);
        const size_t size = text.size();
        piece(&size, sizeof size);
        return piece(text.data(), size);
    }
    case ValueKind::Decimal: {
        const double written = As<Decimal>(value).ToDouble();
        return piece(&written, sizeof written);
    }
    case ValueKind::Bool: {
        const bool isTrue = As<bool>(value);
        return piece(&isTrue, sizeof isTrue);
    }
    case ValueKind::Integer: return piece(value, type.bytes);
    case ValueKind::Float: return piece(value, sizeof(float));
    case ValueKind::Double: return piece(value, sizeof(double));
    case ValueKind::Enum:
    case ValueKind::Flags: return piece(value, sizeof(int));
    case ValueKind::Date: return piece(value, sizeof(DateTime));
    case ValueKind::Color: return piece(value, sizeof(Color));
    case ValueKind::Vector: return piece(value, sizeof(Vec3));
    case ValueKind::Rotation: return piece(value, sizeof(Quat));
    default: throw std::logic_error("a value of this type has no image");
    }
}

// Most values are a few bytes, which are compared where they lie.
[[gnu::always_inline]] inline bool SameBytes(const char* kept, const void* value, size_t size)
{
    const auto same = [kept, value]<class Word>(Word) {
        Word one, other;
        std::memcpy(&one, kept, sizeof one);
        std::memcpy(&other, value, sizeof other);
        return one == other;
    };
    switch (size) {
    case 1: return same(uint8_t());
    case 4: return same(uint32_t());
    case 8: return same(uint64_t());
    default: return std::memcmp(kept, value, size) == 0;
    }
}

// The image of a record's plain values: written, or compared with one written before.
class ImageWriter {
public:
    explicit ImageWriter(std::string& image) : image(image) { image.clear(); }
    void operator()(const void* bytes, size_t size) { image.append(static_cast<const char*>(bytes), size); }

private:
    std::string& image;
};

class ImageComparer {
public:
    explicit ImageComparer(std::string_view image) : at(image.data()), end(at + image.size()) {}
    void operator()(const void* bytes, size_t size)
    {
        if (!isSame)
            return;
        isSame = static_cast<size_t>(end - at) >= size && SameBytes(at, bytes, size);
        if (isSame)
            at += size;
    }
    bool IsSameSoFar() const { return isSame; }
    const char* At() const { return at; }

private:
    const char* at;
    const char* end;
    bool isSame = true;
};

template <class Piece>
void ForEachPieceOfImage(const Layout& layout, const Record& record, Piece& piece)
{
    for (const PlainPiece& plain : layout.plain) {
        const void* value = plain.property->In(record);
        switch (plain.kind) {
        case PlainPiece::Kind::Bytes: piece(value, plain.size); break;
        case PlainPiece::Kind::String: {
            const std::string& text = As<std::string>(value);
            const size_t size = text.size();
            piece(&size, sizeof size);
            piece(text.data(), size);
            break;
        }
        default: ForEachPieceOfImage(*plain.property->type, value, piece);
        }
    }
}

bool HasImage(const Layout& layout, const Record& record, std::string_view image)
{
    const char* at = image.data();
    const char* const end = at + image.size();
    const auto take = [&at, end](const void* value, size_t size) {
        if (static_cast<size_t>(end - at) < size || !SameBytes(at, value, size))
            return false;
        at += size;
        return true;
    };
    for (const PlainPiece& plain : layout.plain) {
        const void* value = plain.property->In(record);
        switch (plain.kind) {
        case PlainPiece::Kind::Bytes:
            if (!take(value, plain.size))
                return false;
            break;
        case PlainPiece::Kind::String: {
            const std::string& text = As<std::string>(value);
            const size_t size = text.size();
            if (!take(&size, sizeof size) || !take(text.data(), size))
                return false;
            break;
        }
        default: {
            ImageComparer comparer({at, end});
            ForEachPieceOfImage(*plain.property->type, value, comparer);
            if (!comparer.IsSameSoFar())
                return false;
            at = comparer.At();
        }
        }
    }
    return at == end;
}

// What a record keeps of its plain values: their image when last composed, and the text of each run, one after
// another, with the end of each.
struct PlainValues {
    const RecordType* type = nullptr;
    std::string image;
    std::shared_ptr<const std::string> text;
    // Where each run ends in the text, and how many numbers its collections take up in a file.
    struct Run {
        uint32_t end;
        uint32_t numbers;
    };
    std::vector<Run> runs;
    // The runs' text while a save composes them anew.
    std::string composing;

    void Forget()
    {
        if (text)
            FilesBeingWritten::Now().Retire(std::move(text));
        text = nullptr;
        runs.clear();
        composing.clear();
    }
};

// By each record's place among records, apart from the records themselves; never destroyed, as a record may be freed
// by the last destructor of the program.
std::vector<PlainValues>& PlainValuesByPlace()
{
    static auto& kept = *new std::vector<PlainValues>;
    return kept;
}

// Records made since the last call have their places too.
void MakePlacesForAllRecords()
{
    auto& kept = PlainValuesByPlace();
    if (kept.size() < Record::AllRecords().size())
        kept.resize(Record::AllRecords().size());
}

// Valid until a record is made or freed.
PlainValues& PlainValuesOf(const Record& record)
{
    return PlainValuesByPlace()[record.PlaceAmongRecords()];
}

// Writes a graph in one depth-first pass. Only at the end is it known which records were met again,
// so their "$id" goes in afterwards, as do the texts that steady records keep.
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
    // A writer that composes afresh neither uses nor keeps what records kept from earlier saves.
    explicit Writer(size_t expectedSize, size_t records = Record::AllRecords().size(), bool isLasting = false,
                    bool isAfresh = false)
        : text(expectedSize), work(TakeWorkspace(ownWork, !isLasting)), open(work.open), copies(work.copies),
          kepts(work.kepts), metAs(work.metAs), mayKeep(!isAfresh)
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
        MakePlacesForAllRecords();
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
        Push({Members, const_cast<SteadyRecord*>(&record), type.saved.size(), nullptr, &type, &LayoutOf(type), false,
              0});
        while (!open.empty())
            Continue(open.back());
    }

    // The plain values of any other record alone, each run kept as a save that finds them unchanged puts it in.
    void KeepPlain(const Record& record)
    {
        const RecordType& type = record.DynamicRecordType();
        const Layout& layout = LayoutOf(type);
        if (type.isSteady || type.isList || !layout.runs)
            return;
        numbered = 0;
        MakePlacesForAllRecords();
        PlainValues& plain = PlainValuesOf(record);
        plain.Forget();
        plain.type = &type;
        ImageWriter image(plain.image);
        ForEachPieceOfImage(layout, record, image);
        for (size_t first = 0; first < layout.runEnds.size(); ++first)
            if (const uint32_t end = layout.runEnds[first]) {
                text.Clear();
                PutRunAfresh(plain, record, type, layout, first, end);
            }
        plain.text = std::make_shared<const std::string>(std::move(plain.composing));
        plain.composing.clear();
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
        const Layout* layout = nullptr;
        bool namesItsType = false;
        int copy = -1;
        size_t next = 0;
        // What the record keeps of its plain values, whether they are as it kept them, and the run that comes next.
        PlainValues* plain = nullptr;
        bool isPlainKept = false;
        size_t run = 0;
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
        if (type.isSteady && !isSubclass && mayKeep) {
            if (const auto& kept = static_cast<const SteadyRecord&>(record).ComposedText()) {
                kepts.push_back({.at = text.Size(), .text = std::string_view(*kept).substr(0, kept->size() - 1)});
                text.Put('}');
                copies.back().end = text.Size();
                copies.back().kept = kept.get();
                return false;
            }
        }
        const Layout& layout = LayoutOf(type);
        PlainValues* plain = nullptr;
        bool isPlainKept = false;
        if (mayKeep && layout.runs && !type.isSteady) {
            plain = &PlainValuesOf(record);
            isPlainKept = plain->text && plain->type == &type && HasImage(layout, record, plain->image);
            if (!isPlainKept) {
                plain->Forget();
                plain->type = &type;
                ImageWriter image(plain->image);
                ForEachPieceOfImage(layout, record, image);
            }
        }
        text.Put('{');
        Push({.shape = Members,
              .value = &record,
              .count = type.saved.size(),
              .record = &type,
              .layout = &layout,
              .namesItsType = isSubclass,
              .copy = copy,
              .plain = plain,
              .isPlainKept = isPlainKept});
        return true;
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
        while (top.next < top.count) {
            if (top.plain)
                if (const uint32_t end = top.layout->runEnds[top.next]) {
                    PutRun(top, end);
                    continue;
                }
            if (PutPart(top, top.next++))
                return;
        }
        Close(top);
        open.pop_back();
    }

    // A run's text leaves out the comma before it, which the own text holds: so whatever goes in after the value
    // before, such as the "$id" of a list, goes in before the run.
    void PutRun(Open& top, uint32_t end)
    {
        PlainValues& plain = *top.plain;
        if (top.next)
            text.Put(',');
        if (top.isPlainKept) {
            const PlainValues::Run& run = plain.runs[top.run];
            const uint32_t begin = top.run ? plain.runs[top.run - 1].end : 0;
            const std::string_view kept = std::string_view(*plain.text).substr(begin, run.end - begin);
            kepts.push_back({.at = text.Size(), .text = kept.substr(0, kept.size() - 1)});
            text.Put(kept.back());
            numbered += static_cast<int>(run.numbers);
        } else {
            PutRunAfresh(plain, *static_cast<Record*>(top.value), *top.record, *top.layout, top.next, end);
        }
        ++top.run;
        top.next = end;
    }

    // Puts the run in the text, and keeps it with the numbers its collections took.
    void PutRunAfresh(PlainValues& plain, const Record& record, const RecordType& type, const Layout& layout,
                      size_t first, size_t end)
    {
        const size_t begin = text.Size();
        const int numberedBefore = numbered;
        for (size_t index = first; index < end; ++index) {
            if (index != first)
                text.Put(',');
            text.Put(layout.keys[index]);
            PutPlainWhole(*type.saved[index].type, type.saved[index].In(record));
        }
        plain.composing.append(text.View().substr(begin));
        plain.runs.push_back({.end = static_cast<uint32_t>(plain.composing.size()),
                              .numbers = static_cast<uint32_t>(numbered - numberedBefore)});
    }

    // A plain value whole where it stands, with its collections numbered as an opened collection is.
    void PutPlainWhole(const ValueType& type, const void* value)
    {
        switch (type.kind) {
        case ValueKind::Optional:
            if (void* optional = const_cast<void*>(value); type.container->size(optional))
                return PutPlainWhole(*type.element, type.container->item(optional, 0));
            return text.Put("null");
        case ValueKind::Sequence: {
            ++numbered;
            void* items = const_cast<void*>(value);
            const size_t count = type.container->size(items);
            text.Put('[');
            for (size_t index = 0; index < count; ++index) {
                if (index)
                    text.Put(',');
                PutPlainWhole(*type.element, type.container->item(items, index));
            }
            return text.Put(']');
        }
        case ValueKind::Map: {
            ++numbered;
            void* map = const_cast<void*>(value);
            const size_t count = type.container->size(map);
            const bool isNamed = !count || type.key->kind == ValueKind::String || type.key->kind == ValueKind::Enum;
            text.Put(isNamed ? '{' : '[');
            for (size_t index = 0; index < count; ++index) {
                void* entry = type.container->item(map, index);
                if (isNamed) {
                    if (index)
                        text.Put(',');
                    PutPlain(*type.key, type.container->key(entry));
                    text.Put(':');
                } else {
                    text.Put(index ? "},{\"Key\":" : "{\"Key\":");
                    PutPlainWhole(*type.key, type.container->key(entry));
                    text.Put(",\"Value\":");
                }
                PutPlainWhole(*type.element, type.container->value(entry));
            }
            if (!isNamed)
                text.Put('}');
            return text.Put(isNamed ? '}' : ']');
        }
        default: return PutPlain(type, value);
        }
    }

    bool PutPart(const Open& top, size_t index)
    {
        if (top.shape == PairedEntries)
            return PutHalfOfPair(*top.container, top.value, index);
        if (index)
            text.Put(',');
        if (top.shape == Members) {
            const RecordType::Property& property = top.record->saved[index];
            text.Put(top.layout->keys[index]);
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
        if (top.plain && !top.isPlainKept) {
            top.plain->text = std::make_shared<const std::string>(std::move(top.plain->composing));
            top.plain->composing.clear();
        }
        Copy& copy = copies[top.copy];
        copy.end = text.Size();
        copy.isEmpty = copy.end - copy.begin == 2;
        if (top.shape == Members && top.record->isSteady && !top.namesItsType && mayKeep)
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
    const bool mayKeep;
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
        size += kept.text.size();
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
            put(kept->at, kept->text);
        put(insert.at, insert.text);
    }
    for (; kept != kepts.end(); ++kept)
        put(kept->at, kept->text);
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

std::string WriteSaveFormAfresh(const ValueType& type, const void* value)
{
    ComposedFile file = Writer(256, Record::AllRecords().size(), false, true).Write(type, value);
    return file.Whole();
}

// A load fills thousands at a time.
void ComposeSteadyRecord(const SteadyRecord& record)
{
    thread_local Writer writer(256, 0, true);
    writer.Keep(record);
}

void ComposePlainValues(const Record& record)
{
    thread_local Writer writer(256, 0, true);
    writer.KeepPlain(record);
}

void ForgetPlainValues(uint32_t freedPlace, uint32_t lastPlace)
{
    auto& kept = PlainValuesByPlace();
    if (freedPlace >= kept.size())
        return;
    kept[freedPlace].Forget();
    if (freedPlace != lastPlace && lastPlace < kept.size())
        kept[freedPlace] = std::move(kept[lastPlace]);
    if (lastPlace < kept.size())
        kept.resize(lastPlace);
}

} // namespace engine
