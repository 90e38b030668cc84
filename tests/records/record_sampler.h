// Test helpers that walk a record's fields: fill every field with a value of
// its own, describe fields as texts, and work out a record's size on disk.
#pragma once

#include "platform/files/binary.h"
#include "platform/files/codepage.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace test_model {

/// Gives every field a value that no default has and no other field of the
/// same record shares: counts from a seed, texts carry a code page character
/// so that text counts are checked in characters on disk, fixed texts fill
/// their width, tagged texts cycle through text, Integer and Single values.
struct Sampler {
    int next;

    int Take() { return next++; }
    void operator()(int16_t& v) { v = static_cast<int16_t>(Take() % 30000 + 2); }
    void operator()(int32_t& v) { v = Take() + 2; }
    void operator()(float& v) { v = static_cast<float>(Take()) + 0.25f; }
    void operator()(std::string& v) { v = "T" + std::to_string(Take()) + "\xC3\x98"; }
    void operator()(model_detail::FixedText v) {
        std::string text = std::to_string(Take());
        text.insert(0, 1, 'F');
        text.resize(v.width, '#');
        v.text = text;
    }
    void operator()(platform::Variant& v) {
        const int n = Take();
        switch (n % 3) {
        case 0:
            v.value = "Bolts " + std::to_string(n);
            break;
        case 1:
            v.value = static_cast<int16_t>(n % 30000 + 2);
            break;
        default:
            v.value = static_cast<float>(n) + 0.5f;
            break;
        }
    }
    template <std::size_t N> void operator()(std::array<uint8_t, N>& bytes) {
        for (auto& b : bytes)
            b = static_cast<uint8_t>(Take() % 250 + 1);
    }
    template <std::size_t N> void operator()(std::array<float, N>& values) {
        for (auto& v : values)
            v = static_cast<float>(Take()) + 0.75f;
    }
};

/// One text per field, for comparing records field by field.
struct Describer {
    std::vector<std::string> fields;
    void operator()(const int16_t& v) { fields.push_back("i" + std::to_string(v)); }
    void operator()(const int32_t& v) { fields.push_back("l" + std::to_string(v)); }
    void operator()(const float& v) { fields.push_back("f" + std::to_string(v)); }
    void operator()(const std::string& v) { fields.push_back("t" + v); }
    void operator()(model_detail::ConstFixedText v) { fields.push_back("x" + v.text); }
    void operator()(const platform::Variant& v) {
        platform::MemoryOut out;
        out.PutVariant(v);
        fields.push_back("v" + out.bytes());
    }
    template <class T, std::size_t N> void operator()(const std::array<T, N>& a) {
        std::string s = "a";
        for (const auto& e : a)
            s += std::to_string(e) + ",";
        fields.push_back(s);
    }
};

/// The bytes a record must take on disk, split as the file layout tables
/// count them: fixed bytes, and the texts and tagged values on top.
struct Sizer {
    std::size_t fixed = 0;
    std::size_t texts = 0;
    std::size_t variants = 0;
    std::size_t variable = 0; ///< bytes of the texts and tagged values
    void operator()(const int16_t&) { fixed += 2; }
    void operator()(const int32_t&) { fixed += 4; }
    void operator()(const float&) { fixed += 4; }
    void operator()(const std::string& v) {
        ++texts;
        variable += 2 + platform::Cp1252Length(v);
    }
    void operator()(model_detail::ConstFixedText v) { fixed += v.width; }
    void operator()(const platform::Variant& v) {
        ++variants;
        platform::MemoryOut out;
        out.PutVariant(v);
        variable += out.size();
    }
    template <std::size_t N> void operator()(const std::array<uint8_t, N>&) { fixed += N; }
    template <std::size_t N> void operator()(const std::array<float, N>&) { fixed += 4 * N; }
};

template <class R> R Sample(int seed) {
    R r{};
    Sampler s{seed};
    R::Fields(r, s);
    return r;
}

template <class R> std::vector<std::string> Describe(const R& r) {
    Describer d;
    R::Fields(r, d);
    return d.fields;
}

template <class R> Sizer Size(const R& r) {
    Sizer s;
    R::Fields(r, s);
    return s;
}

/// A record's bytes as it is written to a connection file.
template <class R> std::string Encode(const R& r) {
    platform::MemoryOut out;
    Put(out, r);
    return out.bytes();
}

} // namespace test_model
