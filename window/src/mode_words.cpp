// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvane/window/mode_words.h"

#include <QStringList>

namespace orvane {

namespace {

// The rounding note for a bond mode is one sentence: the names of the modes sharing its
// convention, how their figures are rounded, then the basis of accrued interest. The number of
// names decides the verb form, so "cuts" for one mode becomes "cut" for two.
QString Verb(RoundingMode mode, bool plural) {
    const QString v = mode == RoundingMode::TowardZero ? "cut" : "round";
    return plural ? v : v + "s";
}

QString Name(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Names A, B and C give "A, B and C"; the early return also keeps back() off an empty list.
QString Listed(const QStringList& names) {
    if (names.size() < 2)
        return names.join("");
    return names.mid(0, names.size() - 1).join(", ") + " and " + names.back();
}

} // namespace

QString RoundingNote(const ModeRow& mode) {
    if (!mode.bond)
        return {};
    const BondConvention& c = *mode.bond;
    QStringList names;
    for (const ModeRow& m : kModes)
        if (m.bond == mode.bond)
            names << Name(m.name);
    const bool plural = names.size() > 1;
    const Decimals& y = c.Yield;
    QString note = Listed(names) + " then ";
    // One clause covers both figures only when decimals and rounding agree; without a price rule
    // the note speaks of the yield alone.
    if (c.Price && c.Price->Places == y.Places && c.Price->Mode == y.Mode)
        note += Verb(y.Mode, plural) + QString(" price and yield to %1 decimals").arg(y.Places);
    else if (c.Price)
        note += Verb(c.Price->Mode, plural) +
                QString(" the price to %1 decimals, ").arg(c.Price->Places) + Verb(y.Mode, plural) +
                QString(" the yield to %1").arg(y.Places);
    else
        note += Verb(y.Mode, plural) + QString(" the yield to %1 decimals").arg(y.Places);
    if (c.AccruesOn360DayYear)
        return note + ", and " + (plural ? "accrue" : "accrues") +
               " interest from the Int Accrued Date, per 1,000 of face.";
    return note + "; its accrued interest is per 1,000 of face.";
}

} // namespace orvane
