// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a calculation leaves on show, what each was computed from, and
// how one whose entries have changed since says that it is out of date.
#include "orvwin_p.h"

namespace orvane {

namespace {

constexpr std::uint16_t Bit(Field f) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(f));
}

bool Unchanged(const FigureSource::Value& then, const SecurityState& now, Field f) {
    const FieldValue v = ValueOf(f);
    return v.date ? then.date == now.*v.date : then.number == now.*v.number;
}

} // namespace

std::optional<Figure> ResultFigure(Field f) {
    switch (f) {
    case Field::Yield:
        return Figure::Yield;
    case Field::Price:
        return Figure::Price;
    case Field::YldToCall:
        return Figure::YldToCall;
    case Field::PxToCall:
        return Figure::PxToCall;
    default:
        return std::nullopt;
    }
}

namespace {

constexpr std::size_t At(Figure f) {
    return static_cast<std::size_t>(f);
}

} // namespace

bool OutOfDate(const SecurityState& s, const ModeState& m, Figure figure) {
    const std::optional<FigureSource>& from = s.Computed[At(figure)];
    if (!from)
        return false;
    const ModeRow* now = InForce(m);
    if (!now || !SameConvention(*now, ModeOf(from->mode)))
        return true;
    for (int k = 0; k < kFieldCount; ++k) {
        const auto f = static_cast<Field>(k);
        if ((from->read & Bit(f)) != 0 &&
            !Unchanged(from->values[static_cast<std::size_t>(k)], s, f))
            return true;
    }
    return false;
}

// The calculations run only once a mode is in force.
void Orvwin::Computed(Figure figure, std::span<const Field> read) {
    FigureSource from;
    from.mode = mode_.Class.value_or(CalcMode::Municipal);
    for (const Field f : read) {
        from.read = static_cast<std::uint16_t>(from.read | Bit(f));
        const FieldValue v = ValueOf(f);
        FigureSource::Value& value = from.values[static_cast<std::size_t>(f)];
        if (v.date)
            value.date = security_.*v.date;
        else
            value.number = security_.*v.number;
    }
    security_.Computed[At(figure)] = from;
}

// A result field that loses the result colour shows an entry, no figure.
void Orvwin::EndResult(Field f) {
    if (const std::optional<Figure> figure = ResultFigure(f)) {
        security_.Computed[At(*figure)].reset();
        if (!Edit(f).accessibleDescription().isEmpty())
            Edit(f).setAccessibleDescription(QString());
    }
}

QLineEdit& Orvwin::FigureField(Figure f) const {
    switch (f) {
    case Figure::CurrentYield:
        return *c.FCurrentYieldDisplay;
    case Figure::Accrued:
        return *c.fAccruedIntDisplay;
    case Figure::Duration:
        return *c.fDurationDisplay;
    case Figure::Yield:
        return *c.fYield;
    case Figure::Price:
        return *c.fPrice;
    case Figure::YldToCall:
        return *c.fYldToCall;
    case Figure::PxToCall:
        break;
    }
    return *c.fPxToCall;
}

// A figure out of date keeps its value, dimmed, and says so to a screen reader.
void Orvwin::ShowFreshness() {
    for (int k = 0; k < kFigureCount; ++k) {
        const auto figure = static_cast<Figure>(k);
        QLineEdit& field = FigureField(figure);
        const bool stale = OutOfDate(security_, mode_, figure);
        std::optional<QColor> colour;
        if (figure <= Figure::Duration)
            colour = stale ? StaleTextColor : NormalTextColor;
        else if (security_.Computed[At(figure)])
            colour = stale ? StaleResultColor : ResultTextColor;
        // After every keystroke: only a change is painted.
        if (colour && field.palette().color(QPalette::Text) != *colour)
            SetTextColor(field, *colour);
        const QString description = stale ? QStringLiteral("out of date") : QString();
        if (field.accessibleDescription() != description)
            field.setAccessibleDescription(description);
    }
}

// Every handler that changes the state ends here.
void Orvwin::Changed() {
    ShowFreshness();
    emit form.StateChanged();
}

} // namespace orvane
