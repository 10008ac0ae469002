#pragma once

#include "common/Codepage1253.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

// A block of bytes with a fixed layout, as the sheet store keeps it: little-endian integers,
// one-byte flags and length-prefixed code page 1253 texts ("text n": a length byte 0..n and n
// bytes of room). Every access is checked against the block's size, so a damaged block can
// never make a reader or writer step outside it.
namespace korvel::sheets {

template <int Size>
class FixedBlock {
public:
    static constexpr int kSize = Size;

    // A text of `room` characters at `offset`; a length byte beyond the room is cut to it.
    QString text(int offset, int room) const {
        if (!fits(offset, room + 1)) {
            return QString();
        }
        const int length = std::min<int>(bytes_[static_cast<size_t>(offset)], room);
        return FromCp1253(reinterpret_cast<const char*>(bytes_.data()) + offset + 1, length);
    }

    // Writes a text cut to `room` characters; the unused room is zeroed.
    void setText(int offset, int room, const QString& value) {
        if (!fits(offset, room + 1)) {
            return;
        }
        const QByteArray encoded = ToCp1253(value.left(room));
        const int length = std::min<int>(static_cast<int>(encoded.size()), room);
        bytes_[static_cast<size_t>(offset)] = static_cast<std::uint8_t>(length);
        std::fill_n(bytes_.begin() + offset + 1, room, std::uint8_t{0});
        std::copy_n(encoded.constData(), length, bytes_.begin() + offset + 1);
    }

    bool flag(int offset) const {
        return fits(offset, 1) && bytes_[static_cast<size_t>(offset)] != 0;
    }
    void setFlag(int offset, bool value) {
        if (fits(offset, 1)) {
            bytes_[static_cast<size_t>(offset)] = value ? 1 : 0;
        }
    }

    std::int32_t int32(int offset) const {
        return static_cast<std::int32_t>(unsignedAt(offset, 4));
    }
    void setInt32(int offset, std::int32_t value) {
        setUnsignedAt(offset, 4, static_cast<std::uint32_t>(value));
    }
    std::int16_t int16(int offset) const {
        return static_cast<std::int16_t>(unsignedAt(offset, 2));
    }
    void setInt16(int offset, std::int16_t value) {
        setUnsignedAt(offset, 2, static_cast<std::uint16_t>(value));
    }

    // A run of raw bytes.
    QByteArray bytes(int offset, int size) const {
        if (!fits(offset, size)) {
            return QByteArray();
        }
        return QByteArray(reinterpret_cast<const char*>(bytes_.data()) + offset, size);
    }
    // Copies at most `size` bytes of `value` to `offset`; bytes beyond `value` stay as they were.
    void setBytes(int offset, int size, const QByteArray& value) {
        if (!fits(offset, size)) {
            return;
        }
        const int count = std::min<int>(size, static_cast<int>(value.size()));
        std::copy_n(value.constData(), count, bytes_.begin() + offset);
    }

    // The whole block; reading a shorter blob clears the rest of the block, so nothing of what
    // the block held before (another worksheet) stays behind.
    QByteArray toByteArray() const { return bytes(0, Size); }
    void assign(const QByteArray& blob) {
        bytes_.fill(0);
        setBytes(0, Size, blob);
    }
    void clear() { bytes_.fill(0); }

    bool operator==(const FixedBlock& other) const { return bytes_ == other.bytes_; }

private:
    static bool fits(int offset, int size) {
        return offset >= 0 && size >= 0 && offset <= Size - size;
    }
    std::uint32_t unsignedAt(int offset, int size) const {
        if (!fits(offset, size)) {
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = (value << 8) | bytes_[static_cast<size_t>(offset + i)];
        }
        return value;
    }
    void setUnsignedAt(int offset, int size, std::uint32_t value) {
        if (!fits(offset, size)) {
            return;
        }
        for (int i = 0; i < size; ++i) {
            bytes_[static_cast<size_t>(offset + i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

    std::array<std::uint8_t, static_cast<size_t>(Size)> bytes_{};
};

}  // namespace korvel::sheets
