#pragma once

// Field types of the record files. Every record struct mirrors the file's bytes exactly, so these
// types are trivially copyable, have no padding of their own and keep unknown bytes as they are.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/Cp1252.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

using Byte = std::uint8_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using TDateTime = double; // days since 30.12.1899

// One byte: 0 false, anything else true. A plain bool would make other stored bytes undefined.
struct Bool8 {
    Byte v;
    Bool8() = default;
    constexpr Bool8(bool b) : v(b ? 1 : 0) {}
    constexpr operator bool() const { return v != 0; }
    constexpr Bool8& operator=(bool b)
    {
        v = b ? 1 : 0;
        return *this;
    }
};
static_assert(sizeof(Bool8) == 1 && std::is_trivially_copyable_v<Bool8>);

// Short text: a length byte and N bytes of Windows-1252. Bytes behind the length stay as they are,
// so a record read from a file is written back unchanged.
template <int N>
struct Str {
    static_assert(N >= 1 && N <= 255);
    static constexpr int Kapazitaet = N;

    Byte len;
    char zeichen[N];

    // A length byte larger than the capacity (a damaged file) reads as the full capacity.
    int length() const { return std::min<int>(len, N); }
    bool isEmpty() const { return length() == 0; }
    QByteArray bytes() const { return QByteArray(zeichen, length()); }
    QString text() const { return Cp1252::decode(zeichen, length()); }
    operator QString() const { return text(); }

    // Cuts silently at the capacity; characters outside the code page become "?".
    void setText(const QString& s) { setBytes(Cp1252::encode(s)); }
    void setBytes(const QByteArray& b)
    {
        const int n = std::min<int>(static_cast<int>(b.size()), N);
        len = static_cast<Byte>(n);
        if (n > 0)
            std::memcpy(zeichen, b.constData(), static_cast<size_t>(n));
    }
    Str& operator=(const QString& s)
    {
        setText(s);
        return *this;
    }
    void clear() { len = 0; }
    char at(int i) const { return zeichen[i]; } // 0-based, unchecked against the length

    // Byte equality of length and characters; the bytes behind the length do not count.
    template <int M>
    bool operator==(const Str<M>& o) const
    {
        return length() == o.length() && std::memcmp(zeichen, o.zeichen, static_cast<size_t>(length())) == 0;
    }
};

template <int N>
Str<N> MakeStr(const QString& s)
{
    Str<N> r{};
    r.setText(s);
    return r;
}

// Byte-wise ordering; a prefix is smaller.
template <int N, int M>
int VergleicheStr(const Str<N>& a, const Str<M>& b)
{
    const int n = std::min(a.length(), b.length());
    const int c = std::memcmp(a.zeichen, b.zeichen, static_cast<size_t>(n));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.length() == b.length() ? 0 : (a.length() < b.length() ? -1 : 1);
}

using Str2 = Str<2>;
using Str3 = Str<3>;
using Str4 = Str<4>;
using Str5 = Str<5>;
using Str6 = Str<6>;
using Str7 = Str<7>;
using Str8 = Str<8>;
using Str10 = Str<10>;
using Str11 = Str<11>;
using Str15 = Str<15>;
using Str20 = Str<20>;
using Str22 = Str<22>;
using Str23 = Str<23>;
using Str25 = Str<25>;
using Str30 = Str<30>;
using Str40 = Str<40>;
using Str45 = Str<45>;
using Str50 = Str<50>;
using Str55 = Str<55>;
using Str60 = Str<60>;
using Str65 = Str<65>;
using Str70 = Str<70>;
using Str80 = Str<80>;
using Str100 = Str<100>;
using Str255 = Str<255>;

// Compile-time layout checks for record structs.
#define NAUTEX_RECORD_SIZE(T, n) static_assert(sizeof(T) == (n), #T " must be " #n " bytes")
#define NAUTEX_FIELD_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f " must be at " #off)
