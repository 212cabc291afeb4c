// The settlement date the reset puts in, by the convention the user chose
// (the calculator's own rule until then), the extra closings of the user's
// file, and the settlement field's commit of a date from the Analysis window.
#include "orvane/settlement.hpp"
#include "orvane/desk/dates.h"
#include "orvwin_p.h"

#include <map>

namespace orvane {

namespace {

const QString kConventionKey = QStringLiteral("Settlement/DefaultConvention");
const QString kClosingsFile = QStringLiteral("closings.txt");

// The stored names of the conventions, in the engine's order, as users'
// settings already hold them ("Classic" is the calculator's three-day rule).
constexpr const char* kStored[kConventionCount] = {"Classic", "RegularWay", "TPlus2", "Cash"};

// Settings that last as long as the window: for a window made without the
// user's own.
class KeptForThisRun : public UserConfig {
public:
    QString Value(const QString& key) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? QString() : it->second;
    }
    void SetValue(const QString& key, const QString& value) override { values_[key] = value; }
    QString FilePath(const QString&) const override { return {}; }
    FileState ReadFile(const QString&, QByteArray&) const override { return FileState::Missing; }

private:
    std::map<QString, QString> values_;
};

// "2", "2 and 5", "2, 5 and 7"; past ten numbers, how many more.
QString LineList(const std::vector<int>& lines) {
    QStringList shown;
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
        shown << QString::number(lines[i]);
    if (lines.size() > 10)
        shown << QString("%1 more").arg(lines.size() - 10);
    if (shown.size() == 1)
        return shown.front();
    const QString last = shown.takeLast();
    return shown.join(", ") + " and " + last;
}

} // namespace

UserConfig& Orvwin::Config() {
    if (services.config == nullptr) {
        ownConfig_ = std::make_unique<KeptForThisRun>();
        services.config = ownConfig_.get();
    }
    return *services.config;
}

SettlementConvention Orvwin::DefaultConvention() {
    const QString stored = Config().Value(kConventionKey);
    for (int i = 0; i < kConventionCount; ++i)
        if (stored == QLatin1String(kStored[i]))
            return static_cast<SettlementConvention>(i);
    return SettlementConvention::ThreeDays; // nothing chosen, or a name this version does not know
}

void Orvwin::SetDefaultConvention(SettlementConvention convention) {
    const int i = static_cast<int>(convention);
    if (i >= 0 && i < kConventionCount)
        Config().SetValue(kConventionKey, QLatin1String(kStored[i]));
}

QString Orvwin::ClosingsPath() {
    return Config().FilePath(kClosingsFile);
}

// Read once, when first needed; a line that is no date is named in one
// warning, and the lines that are dates count.
void Orvwin::ReadClosingsFile() {
    closings_.emplace();
    QByteArray bytes;
    switch (Config().ReadFile(kClosingsFile, bytes)) {
    case UserConfig::FileState::Missing:
        return;
    case UserConfig::FileState::Unreadable:
        services.boxes.Warning(
            QString("The extra closings file %1 could not be read; no extra closings are counted.")
                .arg(ClosingsPath()));
        return;
    case UserConfig::FileState::Read:
        break;
    }
    ClosingsRead read = ReadClosings({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    *closings_ = std::move(read.dates);
    if (read.badLines.empty())
        return;
    const bool one = read.badLines.size() == 1;
    services.boxes.Warning(QString("%1 %2 of the extra closings file %3 %4. Each line holds one "
                                   "date as YYYY-MM-DD; the other lines were read.")
                               .arg(one ? "Line" : "Lines", LineList(read.badLines), ClosingsPath(),
                                    one ? "is no date" : "are no dates"));
}

std::span<const std::int32_t> Orvwin::ExtraClosings() {
    if (!closings_)
        ReadClosingsFile();
    return *closings_;
}

void Orvwin::SetDefaultSettlement() {
    const QDate today = services.clock.Today();
    const civil::CivilDate trade{today.year(), today.month(), today.day()};
    security_.SettleDate = DefaultSettlement(trade);
    editing_.EntryError = 0;
    const SettlementConvention chosen = DefaultConvention();
    if (chosen == SettlementConvention::ThreeDays)
        return;
    // On the calculator's two-digit scale of today's century: a settlement in
    // the next century is year 100 and more, as the classic rule gives it.
    civil::CivilDate settle;
    if (ConventionSettlement(chosen, trade, ExtraClosings(), settle) == Status::Ok)
        security_.SettleDate = {
            static_cast<std::int16_t>(settle.year - (trade.year - trade.year % 100)),
            static_cast<std::int16_t>(settle.month), static_cast<std::int16_t>(settle.day)};
}

// The settlement field's commit of the date, as a date: the field shows it
// as the commit of its typed text would. The fresh-entry flag belongs to the
// field being edited; when that is another field, it keeps it (as it keeps
// its own snapshot).
void Orvwin::EnterSettlement(civil::CivilDate date) {
    const bool other = entered_ && *entered_ != Field::SettDate;
    const bool freshEntry = editing_.FreshEntry;
    CommitSettleDate(UnpackDate(desk::TwoDigit(civil::ToNumber(date))));
    if (other)
        editing_.FreshEntry = freshEntry;
    Changed();
}

QDate Orvwin::Today() const {
    return services.clock.Today();
}

QDate TOrvMain::Today() const {
    return unit_->Today();
}

std::span<const std::int32_t> TOrvMain::ExtraClosings() {
    return unit_->ExtraClosings();
}

QString TOrvMain::ClosingsPath() const {
    return unit_->ClosingsPath();
}

SettlementConvention TOrvMain::DefaultConvention() const {
    return unit_->DefaultConvention();
}

void TOrvMain::SetDefaultConvention(SettlementConvention convention) {
    unit_->SetDefaultConvention(convention);
}

void TOrvMain::EnterSettlement(civil::CivilDate date) {
    unit_->EnterSettlement(date);
}

} // namespace orvane
