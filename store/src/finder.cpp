// SPDX-License-Identifier: MIT
#include "orvane/store/finder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace orvane::store {

namespace {

std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool WordMatches(const SecuritySummary& s, const std::string& word) {
    for (const std::string* field : {&s.id, &s.issuer, &s.description})
        if (Lower(*field).find(word) != std::string::npos)
            return true;
    if (s.maturity != 0) {
        const std::string year = std::to_string(s.maturity / 10000);
        if (StartsWith(year, word) || (word.size() == 2 && year.substr(2) == word))
            return true;
    }
    if (s.coupon) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", *s.coupon);
        std::string_view number = word;
        if (!number.empty() && number.back() == '%')
            number.remove_suffix(1);
        if (!number.empty() && StartsWith(text, number))
            return true;
    }
    return false;
}

} // namespace

bool Matches(const SecuritySummary& s, std::string_view words) {
    const std::string all = Lower(words);
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t start = all.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(all.find_first_of(" \t", start), all.size());
        if (!WordMatches(s, all.substr(start, end - start)))
            return false;
        at = end;
    }
    return true;
}

std::vector<SecuritySummary> Narrow(std::span<const SecuritySummary> rows, std::string_view words) {
    std::vector<SecuritySummary> kept;
    for (const SecuritySummary& s : rows)
        if (Matches(s, words))
            kept.push_back(s);
    return kept;
}

std::vector<TradeTotal> Totals(std::span<const TradeRecord> trades) {
    struct Sum {
        TradeTotal total;
        long double face = 0, principal = 0, accrued = 0, money = 0;
    };
    std::vector<std::string> order;
    std::vector<Sum> sums;
    for (const TradeRecord& t : trades) {
        const std::string key = t.security.empty() ? t.description : t.security;
        std::size_t i = 0;
        while (i < sums.size() && !(sums[i].total.security == key && sums[i].total.side == t.side))
            ++i;
        if (i == sums.size()) {
            sums.push_back({{key, t.side}});
            if (std::find(order.begin(), order.end(), key) == order.end())
                order.push_back(key);
        }
        Sum& s = sums[i];
        ++s.total.trades;
        s.face += t.face;
        s.principal += t.principal;
        s.accrued += t.accrued;
        s.money += t.total;
    }
    const auto cents = [](long double x) {
        return static_cast<double>(std::roundl(x * 100) / 100);
    };
    std::vector<TradeTotal> totals;
    for (const std::string& key : order)
        for (Side side : {Side::Buy, Side::Sell})
            for (Sum& s : sums)
                if (s.total.security == key && s.total.side == side) {
                    s.total.face = cents(s.face);
                    s.total.principal = cents(s.principal);
                    s.total.accrued = cents(s.accrued);
                    s.total.total = cents(s.money);
                    totals.push_back(s.total);
                }
    return totals;
}

} // namespace orvane::store
