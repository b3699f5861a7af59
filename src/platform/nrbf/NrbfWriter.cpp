/*
 * Turns an object graph into the bytes of one NRBF stream. Write gives an Emitter an empty buffer,
 * and Run writes the header, the root and then a queue of objects until none is left. RecordValue
 * decides whether a value goes out in place or as a reference, and puts newly referenced objects
 * on that queue, so a deep or cyclic graph causes no recursion. Ids, declared libraries and
 * written class metadata are remembered in the Emitter's maps, which is why one Emitter serves one
 * stream.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <deque>
#include <string>
#include <unordered_map>

#include "platform/nrbf/NrbfRecordType.h"

namespace {

using RT = NrbfRecordType;

// Objects and class metadata are recognised by address, not by content: two NrbfObject strings
// with equal text get two ids, while one object reached twice gets one. The graph must therefore
// stay alive and unchanged until Run returns.
class Emitter {
public:
    explicit Emitter(std::vector<uint8_t>& out) : mOut(out) {}

    void Run(const NrbfDocument& doc) {
        if (doc.mRoot.mKind != NrbfValue::Kind::Object) throw NrbfError("nrbf writer: the root must be an object");
        NrbfObject* root = doc.mRoot.mObject;
        // Claimed before anything else draws from the counter, so the root gets id 1, the value
        // the header names below.
        IdOf(root);
        Byte(RT::SerializationHeader);
        // Root id 1, header id -1, then format version 1.0 as major and minor.
        Int32(1);
        Int32(-1);
        Int32(1);
        Int32(0);
        // Queued directly because RecordValue queues only objects without an id. The root has one
        // already, so a member pointing back to it becomes a plain reference and the root is not
        // written twice.
        mQueue.push_back(root);
        while (!mQueue.empty()) {
            const NrbfObject* o = mQueue.front();
            mQueue.pop_front();
            // May append to the queue; the loop ends once no newly met object is waiting.
            WriteObject(o);
        }
        Byte(RT::MessageEnd);
    }

private:
    void Byte(RT t) { mOut.push_back(static_cast<uint8_t>(t)); }
    void Byte(uint8_t b) { mOut.push_back(b); }
    // Copies the value as it lies in memory, which matches the format's little-endian numbers on a
    // little-endian host.
    template <typename T>
    void Raw(T v) {
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        mOut.insert(mOut.end(), b, b + sizeof(T));
    }
    void Int32(int32_t v) { Raw(v); }
    // The byte length comes first, in groups of seven bits, lowest first, with the high bit set
    // while more follow. For 300 bytes the first group is 0x2C and 2 remains, giving 0xAC 0x02. An
    // empty string still writes one zero byte, hence the do-while.
    void String(const std::string& s) {
        if (s.size() > 0x7FFFFFFFu) throw NrbfError("nrbf writer: string too long");
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            Byte(static_cast<uint8_t>(b | (n ? 0x80 : 0)));
        } while (n);
        mOut.insert(mOut.end(), s.begin(), s.end());
    }

    int32_t NextId() { return mNextId++; }
    // Looking an id up also assigns it, so a caller that must know whether the object is new has
    // to check mIds beforehand.
    int32_t IdOf(const NrbfObject* o) {
        auto [it, fresh] = mIds.emplace(o, 0);
        if (fresh) it->second = NextId();
        return it->second;
    }

    // The first call for a name writes a whole BinaryLibrary record, so it may only be made
    // between records, not after another record has begun. Library ids share the counter with
    // object ids.
    int32_t LibraryId(const std::string& name) {
        auto it = mLibraries.find(name);
        if (it != mLibraries.end()) return it->second;
        int32_t id = NextId();
        mLibraries.emplace(name, id);
        Byte(RT::BinaryLibrary);
        Int32(id);
        String(name);
        return id;
    }

    // The layout follows "as", not the type stored in the value, and no type tag is written; the
    // reader must know the type from elsewhere. Integers keep only the low bits that fit: 300
    // written as Byte gives 44.
    void Primitive(const NrbfPrimitive& p, NrbfPrimitiveType as) {
        switch (as) {
            case NrbfPrimitiveType::Boolean: Byte(p.mInt != 0 ? 1 : 0); break;
            case NrbfPrimitiveType::Byte: Raw(static_cast<uint8_t>(p.mInt)); break;
            case NrbfPrimitiveType::SByte: Raw(static_cast<int8_t>(p.mInt)); break;
            case NrbfPrimitiveType::Int16: Raw(static_cast<int16_t>(p.mInt)); break;
            case NrbfPrimitiveType::UInt16: Raw(static_cast<uint16_t>(p.mInt)); break;
            case NrbfPrimitiveType::Int32: Raw(static_cast<int32_t>(p.mInt)); break;
            case NrbfPrimitiveType::UInt32: Raw(static_cast<uint32_t>(p.mInt)); break;
            case NrbfPrimitiveType::Int64:
            case NrbfPrimitiveType::TimeSpan:
            case NrbfPrimitiveType::DateTime: Raw(static_cast<int64_t>(p.mInt)); break;
            case NrbfPrimitiveType::UInt64: Raw(p.mUInt); break;
            case NrbfPrimitiveType::Single: {
                // Converting a double beyond float's range is undefined; such a value can only mean infinity.
                double r = p.mReal;
                // NaN and infinity fail isfinite and are cast unchanged; 1e39, above float's limit
                // of about 3.4e38, becomes infinity.
                if (std::isfinite(r) && std::fabs(r) > std::numeric_limits<float>::max())
                    r = r > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
                Raw(static_cast<float>(r));
                break;
            }
            case NrbfPrimitiveType::Double: Raw(p.mReal); break;
            case NrbfPrimitiveType::Decimal: String(p.mText); break;
            case NrbfPrimitiveType::Char:
                if (p.mText.empty()) throw NrbfError("nrbf writer: empty char value");
                // No length goes before a char, unlike a Decimal's text, so mText has to be the
                // encoding of a single character.
                mOut.insert(mOut.end(), p.mText.begin(), p.mText.end());
                break;
            default: throw NrbfError("nrbf writer: primitive type " + std::to_string(static_cast<int>(as)) + " has no raw form");
        }
    }

    // A value written as a record: strings inline the first time, every other object as a reference to a
    // top-level record that follows later.
    void RecordValue(const NrbfValue& v) {
        switch (v.mKind) {
            case NrbfValue::Kind::Null: Byte(RT::ObjectNull); return;
            case NrbfValue::Kind::Primitive:
                // Nothing around this value declares its type, so the type byte goes ahead of the
                // raw form.
                Byte(RT::MemberPrimitiveTyped);
                Byte(static_cast<uint8_t>(v.mPrimitive.mType));
                Primitive(v.mPrimitive, v.mPrimitive.mType);
                return;
            case NrbfValue::Kind::Object: {
                const NrbfObject* o = v.mObject;
                // Has to come before IdOf, which registers the object and would make it look
                // already met.
                bool fresh = !mIds.count(o);
                int32_t id = IdOf(o);
                if (fresh && o->mKind == NrbfObject::Kind::String) {
                    Byte(RT::BinaryObjectString);
                    Int32(id);
                    String(o->mString);
                    return;
                }
                // Only the first meeting queues the object. If two members share an array, both
                // write a reference but the array is written once.
                if (fresh) mQueue.push_back(o);
                Byte(RT::MemberReference);
                Int32(id);
                return;
            }
        }
    }

    // For a, null, null, null, b this writes a's record, one ObjectNullMultiple256 with count 3,
    // and b's record. The index moves inside the body because a step can cover many elements.
    void Elements(const std::vector<NrbfValue>& values) {
        for (size_t i = 0; i < values.size();) {
            if (!values[i].IsNull()) {
                RecordValue(values[i++]);
                continue;
            }
            // values[i] is known to be null here, so the run is at least 1 and the outer loop
            // moves on.
            size_t run = 0;
            while (i + run < values.size() && values[i + run].IsNull()) ++run;
            // A single null takes one byte this way instead of two; runs of 256 or more no longer
            // fit a one-byte count.
            if (run == 1) {
                Byte(RT::ObjectNull);
            } else if (run < 256) {
                Byte(RT::ObjectNullMultiple256);
                Byte(static_cast<uint8_t>(run));
            } else {
                Byte(RT::ObjectNullMultiple);
                Int32(static_cast<int32_t>(run));
            }
            i += run;
        }
    }

    void WriteObject(const NrbfObject* o) {
        int32_t id = IdOf(o);
        switch (o->mKind) {
            case NrbfObject::Kind::String:
                Byte(RT::BinaryObjectString);
                Int32(id);
                String(o->mString);
                return;
            case NrbfObject::Kind::PrimitiveArray:
                Byte(RT::ArraySinglePrimitive);
                Int32(id);
                Int32(static_cast<int32_t>(o->mValues.size()));
                Byte(static_cast<uint8_t>(o->mElementType));
                // The element type is stated once for the array, so the elements follow as bare
                // values, and each must be a primitive.
                for (const NrbfValue& v : o->mValues) {
                    if (v.mKind != NrbfValue::Kind::Primitive) throw NrbfError("nrbf writer: primitive array holds a non-primitive");
                    Primitive(v.mPrimitive, o->mElementType);
                }
                return;
            case NrbfObject::Kind::StringArray:
            case NrbfObject::Kind::ObjectArray:
                // Both kinds share one layout and differ only in the record type.
                Byte(o->mKind == NrbfObject::Kind::StringArray ? RT::ArraySingleString : RT::ArraySingleObject);
                Int32(id);
                Int32(static_cast<int32_t>(o->mValues.size()));
                Elements(o->mValues);
                return;
            case NrbfObject::Kind::Class: WriteClass(o, id); return;
        }
    }

    void WriteClass(const NrbfObject* o, int32_t id) {
        const NrbfClassInfo* info = o->mClass.get();
        if (!info) throw NrbfError("nrbf writer: class object without metadata");
        // Values carry no count of their own in the stream, so a mismatch would make the reader
        // take the following bytes for members.
        if (o->mValues.size() != info->mMembers.size()) throw NrbfError("nrbf writer: " + info->mName + " has values for a different member count");

        // A later object with the same NrbfClassInfo names the first object's id in place of
        // repeating names and types.
        auto seen = mClassFirstId.find(info);
        if (seen != mClassFirstId.end()) {
            Byte(RT::ClassWithId);
            Int32(id);
            Int32(seen->second);
        } else {
            mClassFirstId.emplace(info, id);
            // An empty library name marks a system class, whose record type has no library id
            // field.
            bool system = info->mLibrary.empty();
            int32_t libraryId = system ? 0 : LibraryId(info->mLibrary);
            // Resolved before the class record starts, since LibraryId may write a record of its
            // own.
            std::vector<int32_t> memberLibraries;
            if (info->mHasTypes)
                for (const auto& m : info->mMembers)
                    memberLibraries.push_back(m.mBinaryType == NrbfBinaryType::Class ? LibraryId(m.mClassLibrary) : 0);

            RT type = info->mHasTypes ? (system ? RT::SystemClassWithMembersAndTypes : RT::ClassWithMembersAndTypes)
                                      : (system ? RT::SystemClassWithMembers : RT::ClassWithMembers);
            Byte(type);
            Int32(id);
            String(info->mName);
            Int32(static_cast<int32_t>(info->mMembers.size()));
            for (const auto& m : info->mMembers) String(m.mName);
            if (info->mHasTypes) {
                // The format wants the type bytes of all members together, followed by the extra
                // details of those types that have any, hence two passes.
                for (const auto& m : info->mMembers) Byte(static_cast<uint8_t>(m.mBinaryType));
                for (size_t i = 0; i < info->mMembers.size(); ++i) {
                    const auto& m = info->mMembers[i];
                    switch (m.mBinaryType) {
                        case NrbfBinaryType::Primitive:
                        case NrbfBinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(m.mPrimitiveType)); break;
                        case NrbfBinaryType::SystemClass: String(m.mClassName); break;
                        case NrbfBinaryType::Class:
                            String(m.mClassName);
                            Int32(memberLibraries[i]);
                            break;
                        default: break;
                    }
                }
            }
            if (!system) Int32(libraryId);
        }

        for (size_t i = 0; i < info->mMembers.size(); ++i) {
            const auto& m = info->mMembers[i];
            const NrbfValue& v = o->mValues[i];
            // A member declared primitive is stored bare: an Int32 takes 4 bytes. Without type
            // metadata the same value goes through RecordValue and takes 6, with record type and
            // type tag in front.
            if (info->mHasTypes && m.mBinaryType == NrbfBinaryType::Primitive) {
                if (v.mKind != NrbfValue::Kind::Primitive) throw NrbfError("nrbf writer: member " + m.mName + " needs a primitive value");
                Primitive(v.mPrimitive, m.mPrimitiveType);
            } else {
                RecordValue(v);
            }
        }
    }

    std::vector<uint8_t>& mOut;
    int32_t mNextId = 1;
    // Presence means the object has been met, not that its record has been written.
    std::unordered_map<const NrbfObject*, int32_t> mIds;
    std::unordered_map<std::string, int32_t> mLibraries;
    std::unordered_map<const NrbfClassInfo*, int32_t> mClassFirstId;
    // Objects that have an id but still await their own record.
    std::deque<const NrbfObject*> mQueue;
};

}  // namespace

// The buffer is local, so when the Emitter throws, the caller gets no half-written stream.
std::vector<uint8_t> NrbfWriter::Write(const NrbfDocument& document) {
    std::vector<uint8_t> out;
    out.reserve(4096);
    Emitter(out).Run(document);
    return out;
}
