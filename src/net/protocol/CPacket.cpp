/*
 * Turns values into the bytes of a packet's body and back. Writes end in WriteByte, which appends
 * a piece whole or sets the overfull flag, and reads end in ReadeByte, which checks the bounds and
 * moves the cursor. The bytes carry no names or types, so fields must be read in the order and
 * widths in which they were written.
 */
#include "net/protocol/CPacket.h"

#include "net/protocol/ByteOrder.h"

namespace brivane {

// The length field counts the header too: a body of 4 bytes gives 12, then the id, then the body.
std::string CPacket::Frame() const {
    return ToLittleEndian(Length()) + ToLittleEndian(id_) + body_;
}

CPacket& CPacket::WriteInt(std::int32_t value) {
    return WriteByte(ToLittleEndian(value));
}

CPacket& CPacket::WriteLong(std::int64_t value) {
    return WriteByte(ToLittleEndian(value));
}

CPacket& CPacket::WriteFloat(float value) {
    return WriteByte(ToLittleEndian(value));
}

CPacket& CPacket::WriteDouble(double value) {
    return WriteByte(ToLittleEndian(value));
}

// A piece that would take the body past its limit is left out whole. The flag is never cleared, so
// one check after the last write covers them all.
CPacket& CPacket::WriteByte(std::string_view bytes) {
    if (body_.size() + bytes.size() > CCommon::MAX_BODY_LENGTH)
        isOverfull_ = true;
    else
        body_ += bytes;
    return *this;
}

CPacket& CPacket::WriteString(const QString& value, int maxLength) {
    std::string bytes = value.toStdString();
    bytes.resize(maxLength);
    return WriteByte(bytes);
}

CPacket& CPacket::WriteCounted(std::string_view bytes) {
    return WriteInt(static_cast<int>(bytes.size())).WriteByte(bytes);
}

CPacket& CPacket::WriteText16(const QString& value) {
    const int count = static_cast<int>(value.size());
    return WriteInt(count).WriteString(value, count);
}

std::int32_t CPacket::ReadInt() {
    return FromLittleEndian<std::int32_t>(ReadeByte(4).data());
}

std::int64_t CPacket::ReadLong() {
    return FromLittleEndian<std::int64_t>(ReadeByte(8).data());
}

float CPacket::ReadFloat() {
    return FromLittleEndian<float>(ReadeByte(4).data());
}

double CPacket::ReadDouble() {
    return FromLittleEndian<double>(ReadeByte(8).data());
}

// Without the unsigned cast, 0xFF would come out as -1 where char is signed.
int CPacket::ReadByte() {
    return static_cast<unsigned char>(ReadeByte(1).front());
}

std::string CPacket::ReadeByte(int length) {
    const int end = isPadded_ ? CCommon::MAX_BUFFER_LENGTH : static_cast<int>(body_.size());
    // Compared by subtraction, because pos_ + length could overflow when the length itself came
    // from the packet.
    if (length < 0 || length > end - pos_)
        throw MalformedPacket(isPadded_ ? "a field does not fit the packet" : "a field is missing");
    // The cursor may lie past the body's end, where substr would throw; such a read yields zeros.
    // Asking for 4 bytes when 2 are left gives those 2 and two zeros.
    std::string bytes = pos_ < std::ssize(body_) ? body_.substr(pos_, length) : std::string();
    bytes.resize(length);
    pos_ += length;
    return bytes;
}

QString CPacket::ReadString(int maxLength) {
    return QString::fromUtf8(ReadeByte(maxLength).c_str());
}

int CPacket::ReadCount() {
    const int count = ReadInt();
    if (count < 0 || count > CCommon::MAX_BUFFER_LENGTH)
        throw MalformedPacket("a count is out of range");
    return count;
}

CPacket& CPacket::Seek(int pos) {
    // The very end is accepted here; a read of any bytes from there then fails in ReadeByte.
    if (pos < 0 || pos > CCommon::MAX_BUFFER_LENGTH)
        throw MalformedPacket("a position is outside the packet");
    pos_ = pos;
    return *this;
}

} // namespace brivane
