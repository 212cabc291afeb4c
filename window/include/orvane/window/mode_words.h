// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/window/modes.h"

#include <QString>

// What a mode's convention does to its figures, in words built from the
// convention itself, so that no sentence restates a rounding the engine may
// no longer apply.
namespace orvane {

// How the main window then rounds a coupon bond's price and yield, and how it
// accrues: "Agency then rounds price and yield to 6 decimals; its accrued
// interest is per 1,000 of face." Every mode of the same class is named.
// Empty for a mode that is no coupon bond.
QString RoundingNote(const ModeRow& mode);

} // namespace orvane
