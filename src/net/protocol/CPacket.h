#pragma once

#include "net/protocol/CCommon.h"

#include <QString>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brivane {

/// A body that cannot be read. The packet is dropped; the connection lives on.
class MalformedPacket : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One message, and the one bounds-checked reader of what arrives. Numbers are little-endian, texts UTF-8.
///
/// A body reads as if padded with zeros to `MAX_BUFFER_LENGTH`, since peers leave trailing fields out, unless
/// `RequireEveryField` was called. Reading beyond that throws `MalformedPacket`.
class CPacket {
public:
    explicit CPacket(int id, std::string body = {}) : id_(id), body_(std::move(body)) {}

    int Id() const { return id_; }
    const std::string& Body() const { return body_; }
    int Length() const { return CCommon::HEADER_LENGTH + static_cast<int>(body_.size()); }
    /// A write was refused for lack of room, so the packet must not be sent.
    bool IsOverfull() const { return isOverfull_; }
    /// Header and body, as they go on the wire.
    std::string Frame() const;

    CPacket& WriteInt(std::int32_t value);
    CPacket& WriteLong(std::int64_t value);
    CPacket& WriteFloat(float value);
    CPacket& WriteDouble(double value);
    CPacket& WriteByte(std::string_view bytes);
    /// Exactly `maxLength` bytes: padded with zeros, or cut, even inside a character.
    CPacket& WriteString(const QString& value, int maxLength);
    /// The number of bytes, then the bytes.
    CPacket& WriteCounted(std::string_view bytes);
    CPacket& WriteText(const QString& value) { return WriteCounted(value.toStdString()); }
    /// Counted in UTF-16 units, which cuts short any text that is not ASCII.
    CPacket& WriteText16(const QString& value);

    /// From now on, reading past the end of the body throws, as for a peer that must send every field.
    void RequireEveryField() { isPadded_ = false; }
    /// The bytes of the body not read yet.
    int Unread() const { return std::max(0, static_cast<int>(body_.size()) - pos_); }

    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    int ReadByte();
    std::string ReadeByte(int length);
    /// Takes `maxLength` bytes and returns the text before the first NUL.
    QString ReadString(int maxLength);
    std::string ReadCounted() { return ReadeByte(ReadInt()); }
    QString ReadText() { return ReadString(ReadInt()); }
    /// The number of entries that follow.
    int ReadCount();

    std::int32_t ReadIntAt(int pos) { return Seek(pos).ReadInt(); }
    double ReadDoubleAt(int pos) { return Seek(pos).ReadDouble(); }
    QString ReadStringAt(int pos, int maxLength) { return Seek(pos).ReadString(maxLength); }

private:
    CPacket& Seek(int pos);

    int id_;
    std::string body_;
    int pos_ = 0;
    bool isOverfull_ = false;
    bool isPadded_ = true;
};

} // namespace brivane
