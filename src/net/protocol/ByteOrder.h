/*
 * Converts numbers to and from little-endian bytes on a host of either byte order; the reader
 * needs sizeof(Number) bytes behind its pointer.
 */
#pragma once

#include <QtEndian>

#include <string>

namespace brivane {

template <class Number>
std::string ToLittleEndian(Number value) {
    std::string bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

template <class Number>
Number FromLittleEndian(const char* bytes) {
    return qFromLittleEndian<Number>(bytes);
}

} // namespace brivane
