#pragma once

// Shared fixture of the list tests: a fresh program state over a temporary data directory with
// recorded messages, and records full of junk bytes (as padding and the bytes behind short texts
// may hold them in real files).

#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "core/Global.h"
#include "core/IDListen.h"

template <class T>
T JunkRecord(int saat)
{
    T r;
    auto* b = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < sizeof r; ++i)
        b[i] = static_cast<unsigned char>((i * 31 + static_cast<size_t>(saat) * 17 + 5) & 0xFF);
    return r;
}

// `anzahl` junk records, each made valid for the checks of its list by `richte`.
template <class T>
std::vector<T> JunkRecords(int anzahl, const std::function<void(T&, int)>& richte)
{
    std::vector<T> r;
    for (int i = 0; i < anzahl; ++i) {
        T rec = JunkRecord<T>(i + 1);
        richte(rec, i);
        r.push_back(rec);
    }
    return r;
}

template <class T>
QByteArray AlsBytes(const std::vector<T>& records)
{
    return RecordsAlsBytes(records.data(), records.size());
}

class ListenTest : public DatenVerzeichnisTest {};
