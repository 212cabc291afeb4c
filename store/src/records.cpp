// SPDX-License-Identifier: MIT
#include "orvane/store/records.h"

#include "orvane/civil.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace orvane::store {

namespace {

constexpr std::array<std::string_view, kCallKindCount> kCallKindWords = {
    "in-whole", "in-part", "sinking-fund", "extraordinary"};

} // namespace

std::string_view CallKindWord(CallKind kind) {
    return kCallKindWords[static_cast<std::size_t>(kind)];
}

std::optional<CallKind> ReadCallKind(std::string_view word) {
    for (std::size_t i = 0; i < kCallKindWords.size(); ++i)
        if (word == kCallKindWords[i])
            return static_cast<CallKind>(i);
    return std::nullopt;
}

std::string_view SideWord(Side side) {
    return side == Side::Buy ? "buy" : "sell";
}

std::optional<Side> ReadSide(std::string_view word) {
    if (word == "buy")
        return Side::Buy;
    if (word == "sell")
        return Side::Sell;
    return std::nullopt;
}

std::string IsoDate(std::int32_t date) {
    if (date == 0)
        return {};
    const civil::CivilDate d = civil::FromNumber(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::int32_t ReadIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return 0;
    int part[3] = {};
    const std::size_t at[3] = {0, 5, 8}, len[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        const char* first = text.data() + at[i];
        const char* last = first + len[i];
        for (const char* c = first; c != last; ++c)
            if (*c < '0' || *c > '9')
                return 0;
        std::from_chars(first, last, part[i]);
    }
    if (part[0] < 1000 || !civil::IsValid(part[0], part[1], part[2]))
        return 0;
    return civil::ToNumber({part[0], part[1], part[2]});
}

std::string ShortestText(double x) {
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    return std::string(text, r.ptr);
}

bool SecurityRecord::SameBond(const SecurityRecord& o) const {
    return coupon == o.coupon && maturity == o.maturity && calls == o.calls &&
           frequency == o.frequency && basis == o.basis && dated == o.dated &&
           firstCoupon == o.firstCoupon && lastCoupon == o.lastCoupon && redemption == o.redemption;
}

} // namespace orvane::store
