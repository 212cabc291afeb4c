// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/desk/analysis.h"

#include <QString>

class QTableWidget;

// A call schedule as a table (the calculator's on Price and Yield, G-33's on
// Treasury and MSRB): a row a redemption date, its yield and price columns
// from one walk over the schedule each.
namespace orvane {

// One column's walk and the decimals its figures are shown to.
struct ScheduleColumn {
    const desk::Worst* worst;
    int decimals;
};

// Row `r`: the redemption's name, its date and price, then its yield and its
// price, the worst of each column bold in the result's colour and dimmed
// while out of date; a row's own refusal in a word or two, nothing where
// the whole column has none.
void ScheduleRow(QTableWidget& table, int r, const QString& redemption, const desk::Call& call,
                 const ScheduleColumn& yields, const ScheduleColumn& prices);

} // namespace orvane
