// Writes the binary seeds of the entry-point fuzzers: the worked examples of
// bonds, bills and notes and the inputs that must be refused, in the byte form
// that input.hpp reads, and the window's sessions (window_session.hpp).
// Usage: orvane_fuzz_seeds <corpus dir> [<regressions dir>]
// The files are committed; rerun this only when the examples or the form change.
#include "input.hpp"
#include "window_session.hpp"

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>

namespace {

using orvane::fuzz::Session;
using orvane::fuzz::Writer;
namespace fs = std::filesystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

fs::path g_root;

void Save(const std::string& target, const std::string& name, const Writer& w) {
    const fs::path dir = g_root / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(w.bytes.data()),
              static_cast<std::streamsize>(w.bytes.size()));
}

struct Coupon {
    const char* name;
    std::int32_t settle, redemption;
    double coupon, redemption_value;
    std::int32_t accrual;
    char solve, class_letter;
    double yield, price;
};

// Settlement, coupon, redemption, value, accrual date, letters, yield, price.
const Coupon kBonds[] = {
    // The municipal bond of the worked examples, to maturity and to the call.
    {"muni_price", 960301, 50715, 8, 100, 960115, 'P', 'M', 7.5, 0},
    {"muni_yield", 960301, 50715, 8, 100, 960115, 'Y', 'M', 0, 103.309},
    {"muni_lower_case", 960301, 50715, 8, 100, 960115, 'y', 'M', 0, 103.309},
    {"agency_price", 960301, 50715, 8, 100, 960115, 'P', 'A', 7.5, 0},
    {"treasury_yield", 960301, 50715, 8, 100, 960115, 'Y', 'G', 0, 103.3},
    {"on_coupon_date", 960115, 50715, 8, 100, 960115, 'P', 'M', 8, 0},
    {"one_period", 960301, 960715, 8, 100, 960115, 'P', 'M', 7.5, 0},
    {"one_period_yield", 960301, 960715, 8, 100, 960115, 'Y', 'M', 0, 100.153},
    {"accrual_earlier", 960301, 50715, 8, 100, 951201, 'P', 'M', 7.5, 0},
    {"across_century", 110, 50715, 8, 100, 990715, 'P', 'M', 7.5, 0},
    {"accrual_in_00", 110, 50715, 8, 100, 105, 'P', 'M', 8, 0},
    {"accrual_in_99", 311, 11130, 8.5, 102, 991130, 'P', 'M', 8, 0},
    {"to_call", 960301, 10715, 8, 102, 960115, 'P', 'M', 7.5, 0},
    {"deep_premium", 100111, 400326, 10, 100, 90926, 'Y', 'A', 0, 290.648},
    // Month-end coupons meeting shorter months.
    {"day30_settle30", 960530, 51130, 8, 100, 960530, 'P', 'M', 8, 0},
    {"day30_feb28", 950228, 50830, 8, 100, 950228, 'P', 'A', 8, 0},
    {"day30_settle31", 60731, 320130, 8, 100, 60730, 'P', 'M', 8, 0},
    {"zero_length_period", 960930, 50331, 8, 100, 960930, 'P', 'A', 8, 0},
    {"zero_days_before", 290130, 380731, 8, 100, 280731, 'P', 'A', 8, 0},
    {"last_period_31", 50130, 50731, 8, 100, 40731, 'P', 'M', 7.5, 0},
    {"feb_clamped", 970110, 50831, 8, 100, 960831, 'P', 'G', 7.5, 0},
    // The limits and the refusals.
    {"yield_zero", 960301, 50715, 8, 100, 960115, 'P', 'A', 0, 0},
    {"coupon_zero", 960301, 50715, 0, 100, 960115, 'Y', 'A', 0, 60},
    {"same_dates", 960301, 960301, 8, 100, 960115, 'P', 'M', 7.5, 0},
    {"price_zero", 960301, 50715, 8, 100, 960115, 'Y', 'M', 0, 0},
    {"price_negative", 960301, 50715, 8, 100, 960115, 'Y', 'A', 0, -5},
    {"yield_nan", 960301, 50715, 8, 100, 960115, 'P', 'A', kNaN, 0},
    {"yield_inf", 960301, 50715, 8, 100, 960115, 'P', 'M', kInf, 0},
    {"yield_minus_200", 960301, 50715, 8, 100, 960115, 'P', 'A', -200, 0},
    {"price_huge", 960301, 50715, 8, 100, 960115, 'Y', 'A', 0, 1e300},
    {"coupon_nan", 960301, 50715, kNaN, 100, 960115, 'Y', 'G', 0, 100},
    {"neither", 960301, 50715, 8, 100, 960115, 'X', 'M', 7.5, 103.309},
    {"accrual_on_settle", 50130, 50731, 8, 100, 50130, 'P', 'M', 7.5, 0},
    {"other_class", 960301, 50715, 8, 100, 960115, 'P', 'Z', 7.5, 0},
};

void BondSeeds() {
    for (const Coupon& b : kBonds) {
        Writer w;
        w.Date(b.settle);
        w.Real(b.coupon);
        w.Date(b.redemption);
        w.Real(b.redemption_value);
        w.Date(b.accrual);
        w.Letter(b.solve);
        w.Letter(b.class_letter);
        for (const double v : {b.yield, b.price, 0.0, 0.0, 0.0})
            w.Real(v);
        Save("fuzz_bond_calc", b.name, w);
    }
    Writer raw; // packed dates that are no calendar day
    raw.RawDate(961301);
    raw.Real(8);
    raw.RawDate(-50715);
    raw.Real(100);
    raw.RawDate(2147483647);
    raw.Letter('P');
    raw.Letter('M');
    for (const double v : {7.5, kNaN, -kInf, 1e300, -0.0})
        raw.Real(v);
    Save("fuzz_bond_calc", "raw_dates", raw);
    // 65536 * 10000 + 110: the year wraps to 0 in 16 bits and the rest reads
    // as 01/10, but this is no packed date.
    Writer wrapped;
    wrapped.RawDate(655360110);
    wrapped.Real(8);
    wrapped.Date(50715);
    wrapped.Real(100);
    wrapped.Date(990715);
    wrapped.Letter('P');
    wrapped.Letter('M');
    for (const double v : {7.5, 0.0, 0.0, 0.0, 0.0})
        wrapped.Real(v);
    Save("fuzz_bond_calc", "raw_wrapped_year", wrapped);
}

struct Bill {
    const char* name;
    std::int32_t settle, maturity;
    double face;
    char solve;
    double rate, yield, price;
};

const Bill kBills[] = {
    {"rate_to_yield", 960301, 960530, 100, 'Y', 5, 0, 0},
    {"rate_to_price", 960301, 960530, 100, 'P', 5, 0, 0},
    {"price_to_rate", 960301, 960530, 100, 'D', 0, 0, 98.75},
    {"price_to_yield", 960301, 960530, 100, 'Y', 0, 0, 98.75},
    {"yield_to_price", 960301, 960530, 100, 'P', 0, 5.063291, 0},
    {"rate_to_yield_year", 960301, 970301, 100, 'Y', 5, 0, 0},
    {"across_century", 991201, 301, 100, 'D', 0, 0, 98.75},
    {"lower_case", 960301, 960530, 100, 'y', 5, 0, 0},
    {"same_dates", 960301, 960301, 100, 'Y', 5, 0, 0},
    {"price_negative", 960301, 960530, 100, 'D', 0, 0, -1},
    {"price_large", 960301, 960530, 100, 'Y', 0, 0, 214.75},
    {"face_zero", 960301, 960530, 0, 'D', 0, 0, 98.75},
    {"face_nan", 960301, 960530, kNaN, 'P', 5, 0, 0},
    {"yield_minus", 960301, 960530, 100, 'P', 0, -36000, 0},
};

void BillSeeds() {
    for (const Bill& b : kBills) {
        Writer w;
        w.Date(b.settle);
        w.Date(b.maturity);
        w.Real(b.face);
        w.Letter(b.solve);
        w.Letter('B');
        for (const double v : {b.rate, b.yield, b.price})
            w.Real(v);
        Save("fuzz_bill_calc", b.name, w);
    }
    Writer wrapped; // maturity 65536 * 10000 + 530: no packed date
    wrapped.Date(960301);
    wrapped.RawDate(655360530);
    wrapped.Real(100);
    wrapped.Letter('Y');
    wrapped.Letter('B');
    for (const double v : {5.0, 0.0, 0.0})
        wrapped.Real(v);
    Save("fuzz_bill_calc", "raw_wrapped_year", wrapped);
}

struct Note {
    const char* name;
    std::int32_t settle;
    double rate;
    std::int32_t maturity, issue;
    char solve, class_letter;
    double price, yield;
};

const Note kNotes[] = {
    {"n_price", 960301, 6, 960715, 960115, 'P', 'N', 0, 5.5},
    {"n_yield", 960301, 6, 960715, 960115, 'Y', 'N', 100.166, 0},
    {"o_price", 960301, 6, 960715, 960115, 'P', 'O', 0, 5.5},
    {"o_yield", 960301, 6, 960715, 960115, 'Y', 'O', 100.169, 0},
    {"p_price", 960301, 6, 960715, 960115, 'P', 'P', 0, 5.5},
    {"p_yield", 960301, 6, 960715, 960115, 'Y', 'P', 100.167, 0},
    {"settle_on_issue", 960115, 6, 960715, 960115, 'P', 'N', 0, 5.5},
    {"across_century", 991201, 6, 301, 990915, 'P', 'O', 0, 5.5},
    {"same_dates", 960715, 6, 960715, 960115, 'P', 'N', 0, 5.5},
    {"bad_letter", 960301, 6, 960715, 960115, 'P', 'M', 0, 5.5},
    {"price_zero", 960115, 0, 960715, 960115, 'Y', 'N', 0, 0},
    {"yield_nan", 960301, 6, 960715, 960115, 'P', 'P', 0, kNaN},
    {"rate_huge", 960301, 1e300, 960715, 960115, 'Y', 'O', 100, 0},
};

void NoteSeeds() {
    for (const Note& n : kNotes) {
        Writer w;
        w.Date(n.settle);
        w.Real(n.rate);
        w.Date(n.maturity);
        w.Date(n.issue);
        w.Letter(n.solve);
        w.Letter(n.class_letter);
        for (const double v : {n.price, n.yield, 0.0})
            w.Real(v);
        Save("fuzz_note_calc", n.name, w);
    }
    Writer wrapped; // issue 65536 * 10000 + 115: no packed date
    wrapped.Date(960301);
    wrapped.Real(6);
    wrapped.Date(960715);
    wrapped.RawDate(655360115);
    wrapped.Letter('P');
    wrapped.Letter('N');
    for (const double v : {0.0, 5.5, 0.0})
        wrapped.Real(v);
    Save("fuzz_note_calc", "raw_wrapped_year", wrapped);
}

// Coupon securities: the spreadsheet vendor's published examples, the other
// frequencies and bases, and terms that are refused.
struct SecuritySeed {
    const char* name;
    std::int32_t settle, maturity, issue, firstCoupon, lastCoupon; // yymmdd of 2000..2099, 0: none
    int frequencyIndex;                                            // 1, 2, 4, 12
    int basis;
    double rate, redemption, given;
};
const SecuritySeed kSecurities[] = {
    {"odd_first_price", 81111, 210301, 81015, 90301, 0, 1, 1, 7.85, 100, 6.25},
    {"odd_first_yield", 81111, 210301, 81015, 90301, 0, 1, 0, 5.75, 100, 84.5},
    {"odd_last_price", 80207, 80615, 0, 0, 71015, 1, 0, 3.75, 100, 4.05},
    {"odd_last_yield", 80420, 80615, 0, 0, 71224, 1, 0, 3.75, 100, 99.875},
    {"regular_price", 80215, 171115, 0, 0, 0, 1, 0, 5.75, 100, 6.5},
    {"monthly_act_360", 240528, 540515, 0, 0, 0, 3, 2, 4.5, 100, 5},
    {"annual_30e_360_leap_day", 240229, 300831, 0, 0, 0, 0, 4, 3, 100, 3.2},
    {"quarterly_act_365_one_period", 240301, 240515, 0, 0, 0, 2, 3, 6, 101, 5.5},
    {"both_odd_periods", 81111, 210301, 81015, 90301, 71015, 1, 0, 5, 100, 5},
};

void SecuritySeeds() {
    for (const SecuritySeed& c : kSecurities) {
        Writer w;
        w.Date(c.settle);
        w.Date(c.maturity);
        for (const std::int32_t odd : {c.issue, c.firstCoupon, c.lastCoupon}) {
            w.Byte(odd != 0 ? 1 : 0);
            if (odd != 0)
                w.Date(odd);
        }
        w.Byte(static_cast<std::uint8_t>(c.frequencyIndex));
        w.Byte(static_cast<std::uint8_t>(c.basis));
        for (const double v : {c.rate, c.redemption, c.given, 0.0, 0.0, 0.0})
            w.Real(v);
        Save("fuzz_security", c.name, w);
    }
}

void PrevCouponSeeds() {
    struct {
        const char* name;
        std::int32_t settle, redemption;
    } const cases[] = {
        {"between", 960301, 50715},       {"on_coupon", 960115, 50715},
        {"month_end_feb", 960229, 50831}, {"month_end_common", 950228, 50831},
        {"dec31_jun30", 961231, 50630},   {"day30_feb28", 950228, 50830},
        {"back_to_99", 110, 50715},       {"into_00", 10110, 50715},
        {"step_forward", 961220, 50115},  {"day30_on_31st", 60731, 320130},
        {"year_199", 1991231, 1990101},   {"year_0", 229, 831},
    };
    for (const auto& c : cases) {
        Writer w;
        w.Date(c.settle);
        w.Date(c.redemption);
        w.Word(0xDEADBEEF);
        Save("fuzz_prev_coupon_date", c.name, w);
    }
    Writer raw;
    raw.RawDate(960231);
    raw.RawDate(-1);
    raw.Word(0);
    Save("fuzz_prev_coupon_date", "raw_dates", raw);
    Writer wrapped; // no packed date, though it unpacks to 00/01/10
    wrapped.RawDate(655360110);
    wrapped.Date(50715);
    wrapped.Word(0xDEADBEEF);
    Save("fuzz_prev_coupon_date", "raw_wrapped_year", wrapped);
}

void SaveText(const std::string& target, const std::string& name, std::string_view text) {
    Writer w;
    for (const char c : text)
        w.Letter(c);
    Save(target, name, w);
}

// Dates as typed: the four shapes, the six messages, and texts that are no date.
void DateTexts() {
    const char* const texts[] = {
        "7/15/05",       "7/4/96",   "07/04/96", "7-04-96",  " 7/ 4/96", "12/ 1/05", "1/1/96",
        "02/29/96",      "02/29/00", "7/4/1996", "13/01/96", "00/00/96", "02/29/95", "02/30/96",
        "04/31/96",      "1/1/6",    "7/15/05 ", "7/15/0x",  "1:/01/96", "7//96",    "7/15-05",
        "      7/15/96", "12/31/99", "2/29/04",  "9/31/01",  "",
    };
    int k = 0;
    for (const char* t : texts)
        SaveText("fuzz_parse_date", "date" + std::to_string(k++), t);
}

// Numbers as the fields read them: the accepted forms, the refused ones, and
// what a field shows after a commit.
void NumberTexts() {
    const char* const texts[] = {
        "7.5",  "7.5%", "1.2.3", ".",       "100",         "99.999",           "0",
        "-5",   "+5",   "1e5",   "1E-5",    "1e400",       "1e-400",           " 7.5",
        "7.5 ", "e5",   "6.125", "-0.0001", "      5.250", "123456789012345",  "nan",
        "inf",  "0x10", "5.",    "1e",      "1e+",         "1234567890123456", "",
    };
    int k = 0;
    for (const char* t : texts)
        SaveText("fuzz_read_number", "number" + std::to_string(k++), t);
}

// The worked examples typed in, the refused entries, hostile pastes, every
// mode, the date picker and the buttons.
void WindowSeeds() {
    const std::string muni = "{Click fSettDate}3/1/96{Click fCoupon}8{Tab}7/15/05{Tab}";
    const struct {
        const char* name;
        int y;
        unsigned m, d;
        std::string script;
    } sessions[] = {
        {"muni_price", 1996, 3, 1, muni + "7.5^P"},
        {"muni_yield", 1996, 3, 1, muni + "{Tab}103.309^Y"},
        {"muni_to_call", 1996, 3, 1, muni + "7.5^P{Click fCallDate}7/15/01{Tab}102^I"},
        {"muni_yield_to_call", 1996, 3, 1,
         muni + "{Tab}103.309^Y{Click fCallDate}7/15/01{Tab}102{Tab}{Click fPxToCall}103.5^E"},
        {"agency", 1996, 3, 1, "{Mode 2}" + muni + "7.5^P{Tab}^Y"},
        {"treasury", 1997, 1, 9, "{Mode 3}{Click fCoupon}8{Tab}8/31/05{Tab}7.5^P"},
        {"corporate_zero_yield", 1996, 3, 1, "{Mode 1}" + muni + "0^P"},
        {"bill", 1996, 3, 1,
         "{Mode 4}{Click fSettDate}3/1/96{Click fMatDate}5/30/96{Click fYldToCall}5^P^Y"},
        {"bill_from_price", 1996, 3, 1,
         "{Mode 4}{Click fSettDate}3/1/96{Click fMatDate}5/30/96{Click fPrice}98.75^D^Y"},
        {"note_30_360", 1996, 3, 1,
         "{Mode 5}{Click fSettDate}3/1/96{Click fCoupon}6{Click fMatDate}7/15/96"
         "{Click fCallDate}1/15/96{Click fYield}5.5^P{Tab}^Y"},
        {"note_act_360", 1996, 3, 1,
         "{Mode 6}{Click fSettDate}3/1/96{Click fCoupon}6{Click fMatDate}7/15/96"
         "{Click fCallDate}1/15/96{Click fPrice}100.169^Y"},
        {"note_act_365", 1996, 3, 1,
         "{Mode 7}{Click fSettDate}3/1/96{Click fCoupon}6{Click fMatDate}7/15/96"
         "{Click fCallDate}1/15/96{Click fYield}5.5^P{Mode 0}{Mode 4}{Mode 5}"},
        {"refused_entries", 1996, 3, 1,
         "{Click fCoupon}100{Tab}{Click fPrice}1.2.3{Tab}{Click fMatDate}13/01/96{Tab}"
         "{Click fMatDate}02/29/95{Enter}{Click fSettDate}00/00/96{Tab}{Click fCoupon}7/{Tab}"},
        {"hostile_pastes", 1996, 3, 1,
         "{Click fYield}{Paste nan}{Tab}{Click fPrice}{Paste 1e400}{Tab}"
         "{Click fCoupon}{Paste -5}{Enter}{Click fMatDate}{Paste 7/15/0x}{Tab}"
         "{Click fCallPx}{Paste  inf%}{Tab}{Click fSettDate}{Paste 12/31/99   }{Tab}"},
        {"huge_figures", 1996, 3, 1,
         muni + "{Paste 1e300}^P{Click fPrice}{Paste 0.000001}^Y{Click fYield}"
                "{Paste 123456789012345678}^P"},
        {"escape_and_backspace", 1996, 3, 1,
         "{Click fCoupon}8{Tab}{Click fCoupon}9{Esc}{Tab}{Click fMatDate}{Bksp}{Tab}7/15/05{Esc}"},
        {"picker", 1996, 3, 1,
         "{DClick fMatDate OK 2005-07-15}{DClick fSettDateLbl Cancel}"
         "{DClick fCallDateLbl OK 2001-07-15}"},
        {"buttons", 1996, 3, 1,
         "{Click fCalcPxBtn}{Click fCalcYldBtn}{Click fCalcYldToCallBtn}{Click fCalcPxToCallBtn}"
         "{Click fAboutBtn}{Click fHelpBtn}{Click fClearAllBtn}{Click fCalcModeLbl}"},
        {"across_century", 1999, 12, 30, "{Click fCoupon}8{Tab}7/15/05{Tab}7.5^P{Tab}^Y"},
        {"mnemonics", 1996, 3, 1, "{Alt-s}3/1/96{Alt-c}8{Alt-m}7/15/05{Alt-y}7.5^P{Alt-x}"},
        {"exit", 1996, 3, 1, "{Click fCoupon}8{Click fExitBtn}7"},
        // A maturity the century rule takes past fifty years, then typed with
        // four digits, one before the settlement, and a four-digit settlement.
        {"centuries", 2026, 12, 24,
         "{Click fSettDate}12/28/26{Click fCoupon}4.75{Tab}6/1/26{Tab}4.6^P"
         "{Click fMatDate}6/1/2126{Tab}^P{Click fMatDate}6/1/2025{Tab}^P"
         "{Click fSettDate}12/28/2026{Tab}{Click fYield}^P"},
        // Figures left on show while their settlement and maturity change.
        {"out_of_date", 1996, 3, 1,
         "{Click fSettDate}3/1/96{Click fCoupon}8{Tab}7/15/05{Tab}7.5{Click fCalcPxBtn}"
         "{DClick fMatDate OK 2006-07-15}{Click fSettDate}3/4/96{Tab}{Click fCalcPxBtn}"},
    };
    for (const auto& s : sessions)
        Save("fuzz_window", s.name, Session(s.y, s.m, s.d).Run(s.script).Bytes());
}

// Sessions that the window once failed, each cut to what shows its fault:
// they must replay clean.
void WindowRegressions() {
    const std::string muni = "{Click fSettDate}3/1/96{Click fCoupon}8{Tab}7/15/05{Tab}";
    const struct {
        const char* name;
        std::string script;
    } sessions[] = {
        // A yield below zero, from a price above all the bond pays, was shown
        // and counted as entered.
        {"result_below_zero", muni + "{Tab}200^Y"},
        // A click on the coupon while the settlement refused its entry put the
        // coupon's text into the settlement.
        {"click_while_refusing",
         "{Click fCoupon}8{Tab}{Click fSettDate}6{Click fSettDate}{Click fCoupon}"},
        // A click snapshot of a half-typed maturity, put back by its refusal,
        // still counted as a maturity (seen once Exit leaves no field edited).
        {"click_snapshot_half_typed",
         "{Click fMatDate}7/15/05{Tab}{Click fMatDate}7{Click fMatDate}{Tab}{Click fExitBtn}"},
        // Alt with a letter that is no mnemonic typed the letter.
        {"alt_no_mnemonic", "{Click fCoupon}{Alt-v}"},
        // A double-click on the call date's label that came without its click
        // picked into the call date; the coupon's refusal gave back the date.
        {"double_click_without_click", "{DClick fCallDateLbl OK 2044-02-12}1..2{Tab}"},
        // Escape in the coupon after a mode change gave back a figure that
        // the change had committed again.
        {"escape_after_mode_change",
         muni + "{Click fCallDate}7/15/01{Tab}102{Click fYield}7.5^P{Mode 2}{Esc}"},
        // The mode list, as a field left for it refused: the list that never
        // had the focus re-applied the mode, which left the refused maturity
        // behind (counted once the empty call date was left) ...
        {"mode_list_refused_maturity",
         "{Click fMatDate}70{Click fMatDate}5{Mode 1}{Click fCallDate}{Tab}"},
        // ... or committed the refused yield again.
        {"mode_list_refused_yield", "{Click fYield}5.6{Click fYield}5.{Mode 0}"},
    };
    for (const auto& s : sessions)
        Save("fuzz_window", s.name, Session(1996, 3, 1).Run(s.script).Bytes());
}

} // namespace

// The seeds go into the corpus directory; the regression inputs, when a
// second directory is given, into that one.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus dir> [<regressions dir>]\n", argv[0]);
        return 2;
    }
    if (argc == 3) {
        g_root = argv[2];
        WindowRegressions();
    }
    g_root = argv[1];
    BondSeeds();
    BillSeeds();
    NoteSeeds();
    SecuritySeeds();
    PrevCouponSeeds();
    DateTexts();
    NumberTexts();
    WindowSeeds();
    return 0;
}
