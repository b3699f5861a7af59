/*
 * Decodes a .NET binary-formatted byte stream into an NrbfDocument in one forward pass. A cursor
 * moves over the input, and each object record is registered under its stream id as soon as its
 * header is known, then filled, recursing into records nested in its slots. References are only
 * noted during the pass and are resolved after the end record, because they may point forward.
 * Lengths are checked against the bytes left or a shared slot allowance before memory is taken for
 * them, and any violation throws NrbfError, so a caller gets a complete graph or none.
 */
#include "platform/nrbf/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/Utf8Repair.h"
#include "platform/nrbf/NrbfRecordType.h"

namespace {

using RT = NrbfRecordType;

// Size in bytes of a fixed-width primitive, 0 for the variable-width ones (Char, Decimal) and -1 for the
// kinds that cannot appear as raw values.
int FixedSize(NrbfPrimitiveType t) {
    // The caller must tell the two non-positive results apart: 0 still has a raw form whose length
    // is found while reading, while -1 (Null, String) makes ReadPrimitiveTypeByte refuse the type.
    switch (t) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte: return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: return 8;
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Decimal: return 0;
        default: return -1;
    }
}

// Reads one stream, once: Run moves the document out at the end. Raw NrbfObject pointers may be
// kept in the maps and slots because the document holds each object in its own heap allocation,
// which neither vector growth nor that move relocates.
class Parser {
public:
    Parser(const uint8_t* data, size_t size)
        : mData(data), mSize(size), mSlotBudget(kSlotsPerByte * size + kSlotSlack) {}

    // Record-element arrays may hold null runs: a few bytes standing for many slots. Real files need far
    // fewer slots than bytes (every non-null slot costs at least five bytes; BinaryFormatter leaves at most
    // as many spare slots as used ones), so this allowance keeps memory linear in the input.
    static constexpr size_t kSlotsPerByte = 4;
    // A flat extra so that a tiny stream may still hold a mostly null array: 1000 bytes allow 4 *
    // 1000 + 16384 = 20384 slots in the whole document.
    static constexpr size_t kSlotSlack = 16384;

    NrbfDocument Run() {
        if (ReadByte() != static_cast<uint8_t>(RT::SerializationHeader)) Fail("stream does not start with a serialization header");
        int32_t rootId = ReadInt32();
        ReadInt32();  // header id: only meaningful for remoting calls
        int32_t major = ReadInt32();
        int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

        // Reading stops at the end record; bytes after it are not looked at. Without that record
        // the next ReadByte runs out of input and fails.
        for (;;) {
            size_t at = mPos;
            uint8_t type = ReadByte();
            if (type == static_cast<uint8_t>(RT::MessageEnd)) break;
            if (type == static_cast<uint8_t>(RT::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) FailAt(at, "record type " + std::to_string(type) + " cannot stand at top level");
            ReadObjectRecord(type, 0);
        }

        // Only now is every id known. The stored index is still valid because a slot vector gets
        // its full size before its first value is read and is not resized afterwards.
        for (const Pending& p : mPending) {
            auto it = mById.find(p.mId);
            if (it == mById.end()) Fail("reference to object " + std::to_string(p.mId) + " which the stream does not contain");
            p.mOwner->mValues[p.mIndex] = NrbfValue::Of(it->second);
        }
        auto root = mById.find(rootId);
        if (root == mById.end()) Fail("root object " + std::to_string(rootId) + " is missing");
        mDoc.mRoot = NrbfValue::Of(root->second);
        return std::move(mDoc);
    }

private:
    // A slot waiting for the object with this id; it holds null until Run fills it in.
    struct Pending {
        NrbfObject* mOwner;
        size_t mIndex;
        int32_t mId;
    };

    // Takes the position explicitly so that an error about a record can name the byte where it
    // starts, although the cursor has already moved past its type.
    [[noreturn]] void FailAt(size_t at, const std::string& what) const {
        throw NrbfError("save stream: " + what + " (at byte " + std::to_string(at) + ")");
    }
    [[noreturn]] void Fail(const std::string& what) const { FailAt(mPos, what); }

    // Cannot wrap below zero: mPos only advances by an amount that Need has just approved.
    size_t Remaining() const { return mSize - mPos; }
    // Compares with what is left instead of adding n to mPos, since that sum could overflow for a
    // huge n.
    void Need(size_t n) const {
        if (n > Remaining()) Fail("stream ends early");
    }
    uint8_t ReadByte() {
        Need(1);
        return mData[mPos++];
    }
    // Copies the bytes because a value may start at an unaligned address in the stream.
    template <typename T>
    T ReadRaw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, mData + mPos, sizeof(T));  // the format and every target we build for are little-endian
        mPos += sizeof(T);
        return v;
    }
    int32_t ReadInt32() { return ReadRaw<int32_t>(); }

    // A count read from the stream, refused when negative or when `each` bytes per item cannot fit.
    size_t ReadCount(const char* what, size_t each) {
        int32_t n = ReadInt32();
        if (n < 0) Fail(std::string("negative ") + what);
        // Dividing avoids an overflowing product. With 100 bytes left and 4 bytes per item, 25
        // items pass and 26 are refused.
        if (each > 0 && static_cast<size_t>(n) > Remaining() / each) Fail(std::string(what) + " larger than the stream");
        return static_cast<size_t>(n);
    }

    // The length prefix holds seven bits per byte, lowest first, with the high bit set while more
    // follow: 0x96 0x01 gives 0x16 + (1 << 7) = 22 + 128 = 150 bytes of text. The length counts
    // bytes, not characters.
    std::string ReadString() {
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length prefix longer than five bytes");
            uint8_t b = ReadByte();
            len |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // A fifth prefix byte can set bit 31, for example 0x08 << 28, which would be negative as
        // the signed length .NET uses.
        if (len > 0x7FFFFFFFu) Fail("string length out of range");
        Need(len);
        // Decoded as .NET's reader decodes it: a damaged byte is U+FFFD, so no string in a graph can be
        // anything but well-formed text whatever the file held.
        std::string s = Utf8Repair::Repaired(std::string_view(reinterpret_cast<const char*>(mData + mPos), len));
        // Advances by the length in the stream, not by s.size(), because a repaired string can be
        // longer or shorter than its source.
        mPos += len;
        return s;
    }

    // Checks the byte before anyone relies on the enum value: 0, 4 and anything above 18 name no
    // type and are marked -2. With rawValue set, Null and String are refused too, so the result
    // can be passed to ReadPrimitive.
    NrbfPrimitiveType ReadPrimitiveTypeByte(bool rawValue) {
        uint8_t t = ReadByte();
        auto pt = static_cast<NrbfPrimitiveType>(t);
        int size = (t >= 1 && t <= 18 && t != 4) ? FixedSize(pt) : -2;
        if (size == -2 || (rawValue && size < 0)) Fail("bad primitive type " + std::to_string(t));
        return pt;
    }

    // Widens each value into the field the model reserves for its kind. Reading through the exact
    // source type first gives the right sign: the byte 0xFF becomes -1 as SByte but 255 as Byte.
    // TimeSpan and DateTime keep their 64 raw bits uninterpreted.
    NrbfPrimitive ReadPrimitive(NrbfPrimitiveType t) {
        NrbfPrimitive p;
        p.mType = t;
        switch (t) {
            case NrbfPrimitiveType::Boolean: p.mInt = ReadByte() != 0; break;
            case NrbfPrimitiveType::Byte: p.mInt = ReadByte(); break;
            case NrbfPrimitiveType::SByte: p.mInt = ReadRaw<int8_t>(); break;
            case NrbfPrimitiveType::Int16: p.mInt = ReadRaw<int16_t>(); break;
            case NrbfPrimitiveType::UInt16: p.mInt = ReadRaw<uint16_t>(); break;
            case NrbfPrimitiveType::Int32: p.mInt = ReadRaw<int32_t>(); break;
            case NrbfPrimitiveType::UInt32: p.mInt = ReadRaw<uint32_t>(); break;
            case NrbfPrimitiveType::Int64:
            case NrbfPrimitiveType::TimeSpan:
            case NrbfPrimitiveType::DateTime: p.mInt = ReadRaw<int64_t>(); break;
            case NrbfPrimitiveType::UInt64: p.mUInt = ReadRaw<uint64_t>(); break;
            case NrbfPrimitiveType::Single: p.mReal = ReadRaw<float>(); break;
            case NrbfPrimitiveType::Double: p.mReal = ReadRaw<double>(); break;
            case NrbfPrimitiveType::Decimal: p.mText = ReadString(); break;
            case NrbfPrimitiveType::Char: {
                uint8_t lead = ReadByte();
                // The lead byte tells how many bytes follow: 0x41 none, 0xC3 one, 0xE2 two, 0xF0
                // three. The value 4 marks a byte that cannot start a character, such as 0x80.
                size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
                if (extra == 4) Fail("bad UTF-8 in a char value");
                Need(extra);
                p.mText.assign(1, static_cast<char>(lead));
                p.mText.append(reinterpret_cast<const char*>(mData + mPos), extra);
                mPos += extra;
                break;
            }
            default: Fail("primitive type " + std::to_string(static_cast<int>(t)) + " has no raw value");
        }
        return p;
    }

    void ReadLibrary() {
        int32_t id = ReadInt32();
        std::string name = ReadString();
        if (!mLibraries.emplace(id, std::move(name)).second) Fail("library id " + std::to_string(id) + " declared twice");
    }
    // A library has to be declared earlier in the stream than the class that names it, since this
    // looks only at what has been read so far.
    const std::string& Library(int32_t id) {
        auto it = mLibraries.find(id);
        if (it == mLibraries.end()) Fail("class refers to undeclared library " + std::to_string(id));
        return it->second;
    }

    // Accepts the class, string and array records that ReadObjectRecord has cases for. Nulls,
    // references, typed primitives and library records are left out because they define no object
    // with an id.
    static bool IsObjectRecord(uint8_t t) {
        return (t >= 1 && t <= 7) || (t >= 15 && t <= 17);
    }

    // Registers the object before its contents are read, so an id used again inside those contents
    // is caught as well.
    NrbfObject* NewObject(NrbfObject::Kind kind, int32_t id) {
        NrbfObject* o = mDoc.NewObject(kind);
        o->mId = id;
        if (!mById.emplace(id, o).second) Fail("object id " + std::to_string(id) + " used twice");
        return o;
    }

    // Reserves `n` value slots of the document-wide allowance, so that null runs cannot turn a few bytes
    // into a huge allocation.
    void TakeSlots(size_t n) {
        // The allowance is shared by the whole document and never given back, so many modest
        // arrays are limited just like one large one. Testing before subtracting keeps the
        // unsigned budget from wrapping.
        if (n > mSlotBudget) Fail("arrays larger than the stream justifies");
        mSlotBudget -= n;
    }

    NrbfObject* ReadObjectRecord(uint8_t type, int depth) {
        // Each nested object costs several stack frames, so without this limit a deeply nested
        // stream could exhaust the stack.
        if (depth > NrbfReader::kMaxDepth) Fail("objects nested too deeply");
        switch (static_cast<RT>(type)) {
            case RT::BinaryObjectString: {
                int32_t id = ReadInt32();
                NrbfObject* o = NewObject(NrbfObject::Kind::String, id);
                o->mString = ReadString();
                return o;
            }
            case RT::ClassWithId: {
                int32_t id = ReadInt32();
                int32_t metadataId = ReadInt32();
                // The metadata id is the id of an earlier object of the same class, not an id of
                // the class itself. NewClass files every class object here, so a later record may
                // name the first object or any that reused its layout.
                auto it = mClassById.find(metadataId);
                if (it == mClassById.end()) Fail("class record reuses metadata of unknown object " + std::to_string(metadataId));
                auto info = it->second;
                return ReadClassValues(NewClass(id, info), depth);
            }
            case RT::SystemClassWithMembers:
            case RT::ClassWithMembers:
            case RT::SystemClassWithMembersAndTypes:
            case RT::ClassWithMembersAndTypes: return ReadClassRecord(static_cast<RT>(type), depth);
            case RT::ArraySinglePrimitive: {
                int32_t id = ReadInt32();
                // The length cannot be weighed against the stream yet, because the element type
                // comes after it; ReadPrimitiveElements does that before reserving memory.
                int32_t n = ReadInt32();
                if (n < 0) Fail("negative array length");
                NrbfPrimitiveType et = ReadPrimitiveTypeByte(true);
                return ReadPrimitiveElements(NewObject(NrbfObject::Kind::PrimitiveArray, id), et, static_cast<size_t>(n));
            }
            case RT::ArraySingleObject:
            case RT::ArraySingleString: {
                int32_t id = ReadInt32();
                // Not compared with the bytes left, since one null run may cover many elements;
                // TakeSlots limits it instead.
                int32_t n = ReadInt32();
                if (n < 0) Fail("negative array length");
                auto kind = static_cast<RT>(type) == RT::ArraySingleString ? NrbfObject::Kind::StringArray : NrbfObject::Kind::ObjectArray;
                return ReadRecordElements(NewObject(kind, id), static_cast<size_t>(n), depth);
            }
            case RT::BinaryArray: return ReadBinaryArray(depth);
            default: Fail("record type " + std::to_string(type) + " is not an object");
        }
    }

    NrbfObject* NewClass(int32_t id, std::shared_ptr<const NrbfClassInfo> info) {
        NrbfObject* o = NewObject(NrbfObject::Kind::Class, id);
        o->mClass = std::move(info);
        // Must come after NewObject, which throws on a repeated id; otherwise this assignment
        // would silently replace the earlier object's metadata. It reads o->mClass because info
        // has been moved from.
        mClassById[id] = o->mClass;
        return o;
    }

    NrbfObject* ReadClassRecord(RT type, int depth) {
        auto info = std::make_shared<NrbfClassInfo>();
        int32_t id = ReadInt32();
        info->mName = ReadString();
        // Each member name takes at least its one-byte length prefix, so a count above the bytes
        // left is refused before the resize.
        size_t count = ReadCount("member count", 1);
        info->mMembers.resize(count);
        for (auto& m : info->mMembers) m.mName = ReadString();

        info->mHasTypes = type == RT::SystemClassWithMembersAndTypes || type == RT::ClassWithMembersAndTypes;
        if (info->mHasTypes) {
            for (auto& m : info->mMembers) {
                uint8_t bt = ReadByte();
                if (bt > 7) Fail("bad binary type " + std::to_string(bt));
                m.mBinaryType = static_cast<NrbfBinaryType>(bt);
            }
            // A second loop is needed because the stream lists the binary types of all members
            // first and only then the extra details, for those members that have any.
            for (auto& m : info->mMembers) {
                switch (m.mBinaryType) {
                    case NrbfBinaryType::Primitive:
                    case NrbfBinaryType::PrimitiveArray: m.mPrimitiveType = ReadPrimitiveTypeByte(true); break;
                    case NrbfBinaryType::SystemClass: m.mClassName = ReadString(); break;
                    case NrbfBinaryType::Class:
                        m.mClassName = ReadString();
                        m.mClassLibrary = Library(ReadInt32());
                        break;
                    default: break;
                }
            }
        } else {
            // Without type information no value is inline. Marking members as Object sends them
            // all through ReadValue, where a primitive arrives with its own type byte.
            for (auto& m : info->mMembers) m.mBinaryType = NrbfBinaryType::Object;
        }
        // The library id follows the type information, so it can only be read here; for system
        // classes mLibrary stays empty.
        if (type == RT::ClassWithMembers || type == RT::ClassWithMembersAndTypes) info->mLibrary = Library(ReadInt32());
        return ReadClassValues(NewClass(id, std::move(info)), depth);
    }

    NrbfObject* ReadClassValues(NrbfObject* o, int depth) {
        const auto& members = o->mClass->mMembers;
        // Needed even though the member count was checked once: a ClassWithId record is only a few
        // bytes long yet creates as many slots as the class it reuses.
        TakeSlots(members.size());
        o->mValues.resize(members.size());
        for (size_t i = 0; i < members.size();) {
            if (members[i].mBinaryType == NrbfBinaryType::Primitive) {
                o->mValues[i] = NrbfValue::Of(ReadPrimitive(members[i].mPrimitiveType));
                ++i;
            } else {
                // A null run may cover several following members, as long as none of them is inline.
                size_t room = 1;
                while (i + room < members.size() && members[i + room].mBinaryType != NrbfBinaryType::Primitive) ++room;
                // For members object, string, int the first slot has room 2. A null run of 2 moves
                // i to the int, which is then read inline; a run of 3 is refused.
                i += ReadValue(o, i, room, depth);
            }
        }
        return o;
    }

    NrbfObject* ReadPrimitiveElements(NrbfObject* o, NrbfPrimitiveType et, size_t n) {
        int size = FixedSize(et);
        // Char and Decimal have no fixed size and count as one byte, the least they can take. With
        // 10 bytes left, 10 / 4 = 2 Int32 values fit and a length of 3 is refused. Since each
        // element uses up input, no slots are taken from the allowance.
        if (n > Remaining() / static_cast<size_t>(size > 0 ? size : 1)) Fail("array longer than the stream");
        o->mElementType = et;
        o->mValues.reserve(n);
        for (size_t i = 0; i < n; ++i) o->mValues.push_back(NrbfValue::Of(ReadPrimitive(et)));
        return o;
    }

    NrbfObject* ReadRecordElements(NrbfObject* o, size_t n, int depth) {
        TakeSlots(n);
        o->mValues.resize(n);
        // The resize made every slot null, so a null run only has to be skipped. ReadValue returns
        // at least 1 and at most n - i, so the loop ends exactly at n.
        for (size_t i = 0; i < n;) i += ReadValue(o, i, n - i, depth);
        return o;
    }

    // Flattens an array of any rank into one list in stream order: lengths 2 and 3 give six
    // elements. The dimensions themselves are not kept in the graph.
    NrbfObject* ReadBinaryArray(int depth) {
        int32_t id = ReadInt32();
        uint8_t arrayType = ReadByte();
        if (arrayType > 5) Fail("bad array kind " + std::to_string(arrayType));
        size_t rank = ReadCount("array rank", 4);
        if (rank == 0 || rank > 32) Fail("bad array rank");
        size_t total = 1;
        for (size_t r = 0; r < rank; ++r) {
            int32_t len = ReadInt32();
            if (len < 0) Fail("negative array length");
            // Beyond this the slot allowance refuses it anyway; checking here keeps the product from overflowing.
            if (len != 0 && total > (size_t{1} << 40) / static_cast<size_t>(len)) Fail("array larger than the stream justifies");
            // A zero length makes the total 0 and it stays 0, so later dimensions pass the check
            // above and the array is empty.
            total *= static_cast<size_t>(len);
        }
        if (arrayType >= 3)
            for (size_t r = 0; r < rank; ++r) ReadInt32();  // lower bounds: the graph keeps elements in order only
        uint8_t bt = ReadByte();
        if (bt > 7) Fail("bad binary type " + std::to_string(bt));
        auto elementType = static_cast<NrbfBinaryType>(bt);
        NrbfPrimitiveType pt = NrbfPrimitiveType::Int32;
        // The names are read only to move the cursor past them, but a library id must still refer
        // to a declared library.
        switch (elementType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: pt = ReadPrimitiveTypeByte(true); break;
            case NrbfBinaryType::SystemClass: ReadString(); break;
            case NrbfBinaryType::Class:
                ReadString();
                Library(ReadInt32());
                break;
            default: break;
        }
        // Primitive elements follow as bare values, while all other kinds come as one record per
        // slot. An array of primitive arrays therefore takes the second path, and pt is not used
        // for it.
        if (elementType == NrbfBinaryType::Primitive)
            return ReadPrimitiveElements(NewObject(NrbfObject::Kind::PrimitiveArray, id), pt, total);
        auto kind = elementType == NrbfBinaryType::String ? NrbfObject::Kind::StringArray : NrbfObject::Kind::ObjectArray;
        return ReadRecordElements(NewObject(kind, id), total, depth);
    }

    // Reads the record standing for the value in slot `index` of `owner`. Returns how many slots it filled:
    // one, or the length of a null run (at most `room`).
    size_t ReadValue(NrbfObject* owner, size_t index, size_t room, int depth) {
        // Loops only because library records may stand in front of the value's own record; every
        // other record returns or throws.
        for (;;) {
            size_t at = mPos;
            uint8_t type = ReadByte();
            switch (static_cast<RT>(type)) {
                case RT::BinaryLibrary: ReadLibrary(); continue;
                case RT::ObjectNull: owner->mValues[index] = NrbfValue::Null(); return 1;
                case RT::ObjectNullMultiple256:
                case RT::ObjectNullMultiple: {
                    // A negative length becomes 0 here and is refused by the next check, instead
                    // of turning into a huge size_t.
                    size_t n = static_cast<RT>(type) == RT::ObjectNullMultiple256 ? ReadByte() : static_cast<size_t>(std::max(0, ReadInt32()));
                    if (n == 0 || n > room) FailAt(at, "null run does not fit its array");
                    return n;  // the slots already hold nulls
                }
                case RT::MemberReference: {
                    // The target may not have been read yet, or may be an object still being
                    // filled, as in a cycle, so the link is left to Run.
                    mPending.push_back({owner, index, ReadInt32()});
                    return 1;
                }
                case RT::MemberPrimitiveTyped: {
                    NrbfPrimitiveType t = ReadPrimitiveTypeByte(true);
                    owner->mValues[index] = NrbfValue::Of(ReadPrimitive(t));
                    return 1;
                }
                default:
                    if (!IsObjectRecord(type)) FailAt(at, "record type " + std::to_string(type) + " cannot stand for a value");
                    // The depth grows only here, where one object's slot holds another object's
                    // record; top-level records start at 0.
                    owner->mValues[index] = NrbfValue::Of(ReadObjectRecord(type, depth + 1));
                    return 1;
            }
        }
    }

    const uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
    size_t mSlotBudget;
    NrbfDocument mDoc;
    std::unordered_map<int32_t, NrbfObject*> mById;
    // Keyed by the id of each class object read so far, with the metadata shared among objects
    // rather than copied.
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> mClassById;
    std::unordered_map<int32_t, std::string> mLibraries;
    std::vector<Pending> mPending;
};

}  // namespace

// A null pointer with size 0 is let through and fails in the parser as a stream that ends early.
// The input is only read during this call; the document keeps no pointer into it.
NrbfDocument NrbfReader::Read(const uint8_t* data, size_t size) {
    if (!data && size) throw NrbfError("save stream: no data");
    Parser parser(data, size);
    return parser.Run();
}
