// SPDX-License-Identifier: MIT
#include "orvane/desk/text.h"

#include "orvane/civil.hpp"
#include "orvane/desk/analysis.h"
#include "orvane/text.hpp"

#include <string_view>
#include <vector>

namespace orvane::desk {

namespace {

// NumberText cuts its text at 15 characters; a figure that long may have lost digits.
constexpr std::size_t kCutLength = 15;

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string Line(std::string_view caption, const std::string& value) {
    std::string line(caption);
    line.resize(std::max<std::size_t>(line.size(), 18), ' ');
    if (value.size() < 16)
        line.append(16 - value.size(), ' ');
    return line + value + '\n';
}

const char* FrequencyWords(int f) {
    switch (f) {
    case 1:
        return "annual coupons";
    case 4:
        return "quarterly coupons";
    case 12:
        return "monthly coupons";
    default:
        return "semiannual coupons";
    }
}

} // namespace

std::string FigureText(double x, int decimals) {
    const std::string text = NumberText(x, decimals);
    if (text.size() >= kCutLength)
        return "too large to show";
    return text.substr(text.find_first_not_of(' '));
}

std::string PercentText(double x, int decimals) {
    std::string text = FigureText(x, decimals);
    return text.front() >= 'a' && text.front() <= 'z' ? text : text + '%';
}

std::string MoneyText(double x) {
    std::string text = FigureText(x, 2);
    if (text.front() >= 'a' && text.front() <= 'z')
        return text;
    const std::size_t sign = text.front() == '-' ? 1 : 0;
    for (std::size_t at = text.find('.'); at > sign + 3; at -= 3)
        text.insert(at - 3, 1, ',');
    return text;
}

std::string ShownDate(std::int32_t date) {
    if (date == 0)
        return {};
    const civil::CivilDate d = civil::FromNumber(date);
    return std::to_string(d.month) + '/' + std::to_string(d.day) + '/' + std::to_string(d.year);
}

std::string CallKindName(CallKind k) {
    switch (k) {
    case CallKind::InWhole:
        break;
    case CallKind::InPart:
        return "in part";
    case CallKind::SinkingFund:
        return "sinking fund";
    case CallKind::Extraordinary:
        return "extraordinary";
    }
    return "in whole";
}

std::string SecurityLine(const Terms& t) {
    const MainEntries& m = t.Main;
    std::vector<std::string> parts;
    if (m.Coupon)
        parts.push_back(PercentText(*m.Coupon, 3) + " coupon");
    if (m.Maturity)
        parts.push_back("maturity " + ShownDate(m.Maturity));
    if (m.MainCall)
        parts.push_back("call " + ShownDate(m.MainCall->Date) + " at " +
                        FigureText(m.MainCall->Price, 3));
    parts.push_back("settlement " + ShownDate(m.Settlement));
    return t.Mode.Name + ": " + Joined(parts);
}

std::string TermsLine(const Terms& t) {
    const Differences d = DifferencesOf(t);
    const SecurityTerms& s = t.Security;
    std::vector<std::string> parts;
    if (d.frequency)
        parts.emplace_back(FrequencyWords(s.Frequency));
    if (d.basis)
        parts.emplace_back(BasisName(*s.DayBasis));
    if (s.Dated)
        parts.push_back("dated " + ShownDate(s.Dated));
    if (s.FirstCoupon)
        parts.push_back("first coupon " + ShownDate(s.FirstCoupon));
    if (s.LastCoupon)
        parts.push_back("last coupon " + ShownDate(s.LastCoupon));
    return Joined(parts);
}

std::string TicketText(const std::string& title, const std::string& terms,
                       const std::string& settlement, const std::string& price,
                       const Ticket& amounts) {
    std::string text = "Trade ticket\n" + title + '\n';
    if (!terms.empty())
        text += "Terms: " + terms + '\n';
    return text + Line("Settlement date", settlement) + Line("Price", price) +
           Line("Face amount", MoneyText(amounts.Face)) +
           Line("Principal", MoneyText(amounts.Principal)) +
           Line("Accrued interest", MoneyText(amounts.Accrued)) +
           Line("Total amount", MoneyText(amounts.Total));
}

} // namespace orvane::desk
