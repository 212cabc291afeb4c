// The Analysis window's Settlement section: a trade date (today unless one
// is typed), the settlement it gets under each convention, the button that
// enters that date on the main window, and the convention the main window's
// reset settles by.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/orvwin.h"
#include "orvane/window/status_words.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {

using namespace analysis_ui;

namespace {

using C = SettlementConvention;

// The lists' order: today's conventions first, the calculator's own last.
constexpr C kListed[] = {C::RegularWay, C::TPlus2, C::Cash, C::ThreeDays};

civil::CivilDate Civil(const QDate& d) {
    return {d.year(), d.month(), d.day()};
}

// "Wednesday, May 29, 2024". A day that only the calculator's two-digit
// calendar has (29 February 2100) gets no weekday.
QString LongDate(civil::CivilDate d) {
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    const QString date = QString("%1 %2, %3").arg(months[d.month - 1]).arg(d.day).arg(d.year);
    if (!civil::IsValid(d))
        return date + " (a day of the calculator's two-digit calendar)";
    return QString(days[civil::Weekday(d.year, d.month, d.day)]) + ", " + date;
}

// m/d/yyyy, as the Analysis window shows every date.
QString Short(civil::CivilDate d) {
    return ShownDate(civil::ToNumber(d));
}

// How the settlement follows from the trade.
QString RuleWords(C c, civil::CivilDate trade, civil::CivilDate settle) {
    const QString s = LongDate(settle), t = LongDate(trade);
    switch (c) {
    case C::RegularWay:
        return s + ": one open day after " + t + " on the SIFMA calendar.";
    case C::TPlus2:
        return s + ": two open days after " + t + " on the SIFMA calendar.";
    case C::Cash:
        if (settle == trade)
            return s + ": the trade date, open on the SIFMA calendar.";
        return s + ": the first open day after " + t + ", which the SIFMA calendar closes.";
    case C::ThreeDays:
        break;
    }
    return s + ": " + t +
           " plus three days, moved off the weekend, 1 January, 4 July and "
           "25 December, as the calculator settles by its own rule.";
}

QComboBox* Conventions(QWidget* parent, const char* name, const QString& accessible) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setFont(Arial(12, false));
    for (const C c : kListed) {
        const std::string_view text = ConventionName(c);
        list->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                      static_cast<int>(c));
    }
    list->setAccessibleName(accessible);
    return list;
}

int ListIndex(C c) {
    for (int i = 0; i < static_cast<int>(std::size(kListed)); ++i)
        if (kListed[i] == c)
            return i;
    return 0;
}

} // namespace

void TAnalysis::BuildSettlementSection() {
    SettlementSection& s = settlement_;
    s.box = Section(this, "AnalysisSettlementBox", "Settlement");
    auto* grid = new QGridLayout(s.box);

    QLabel* tradeCaption = Caption(s.box, "Trade &date");
    s.trade = Entry(s.box, "AnalysisTradeDate", "mm/dd/yy", 80);
    s.trade->setAccessibleName("Trade date");
    tradeCaption->setBuddy(s.trade);
    grid->addWidget(tradeCaption, 0, 0);
    grid->addWidget(s.trade, 0, 1, Qt::AlignRight);

    QLabel* conventionCaption = Caption(s.box, "Con&vention");
    s.convention = Conventions(s.box, "AnalysisConvention", "Settlement convention");
    const C byDefault = owner_.DefaultConvention();
    s.convention->setCurrentIndex(ListIndex(byDefault == C::ThreeDays ? C::RegularWay : byDefault));
    conventionCaption->setBuddy(s.convention);
    grid->addWidget(conventionCaption, 1, 0);
    grid->addWidget(s.convention, 1, 1, Qt::AlignRight);

    s.date = FigureRow(grid, "Settlement date", "AnalysisSettlementDate");
    s.rule = Line(s.box, "AnalysisSettlementRule");
    grid->addWidget(s.rule, grid->rowCount(), 0, 1, 2);
    s.use = Button(s.box, "AnalysisUseSettlement", "Set Settlement &on Main Window");
    grid->addWidget(s.use, grid->rowCount(), 0, 1, 2, Qt::AlignRight);

    QLabel* defaultCaption = Caption(s.box, "Start-up and Clear All settle &by");
    defaultCaption->setWordWrap(true);
    s.byDefault = Conventions(s.box, "AnalysisDefaultConvention", "Default settlement convention");
    s.byDefault->setCurrentIndex(ListIndex(byDefault));
    defaultCaption->setBuddy(s.byDefault);
    const int row = grid->rowCount();
    grid->addWidget(defaultCaption, row, 0);
    grid->addWidget(s.byDefault, row, 1, Qt::AlignRight);
    s.closings = Line(s.box, "AnalysisClosings");
    grid->addWidget(s.closings, grid->rowCount(), 0, 1, 2);
    s.note = Line(s.box, "AnalysisSettlementNote");
    grid->addWidget(s.note, grid->rowCount(), 0, 1, 2);

    connect(s.trade, &QLineEdit::editingFinished, this, &TAnalysis::TradeDateEditingFinished);
    connect(s.convention, &QComboBox::currentIndexChanged, this, [this] { FillSettlement(); });
    connect(s.byDefault, &QComboBox::activated, this, &TAnalysis::DefaultConventionChosen);
    connect(s.use, &QPushButton::clicked, this, &TAnalysis::UseSettlementClick);
}

void TAnalysis::FillSettlement() {
    SettlementSection& s = settlement_;
    const civil::CivilDate trade = trade_.year != 0 ? trade_ : Civil(owner_.Today());
    if (!s.trade->hasFocus())
        s.trade->setText(Short(trade));
    const auto c = static_cast<C>(s.convention->currentData().toInt());
    const bool sifma = c != C::ThreeDays;
    const std::span<const std::int32_t> closings =
        sifma ? owner_.ExtraClosings() : std::span<const std::int32_t>();
    const Status result = ConventionSettlement(c, trade, closings, settle_);
    settled_ = result == Status::Ok;
    s.date->setText(settled_ ? Short(settle_) : QString());
    s.rule->setText(settled_ ? RuleWords(c, trade, settle_)
                             : StatusWords(result, Asked::Settlement));
    s.use->setEnabled(settled_);
    s.note->setVisible(!s.note->text().isEmpty());

    const QString path = owner_.ClosingsPath();
    if (!sifma)
        s.closings->setText("The calculator's own rule counts no extra closings.");
    else if (closings.empty())
        s.closings->setText(path.isEmpty() ? "No extra closings."
                                           : "No extra closings: dates in " + path +
                                                 " (YYYY-MM-DD, one a line) close the calendar.");
    else
        s.closings->setText(QString("%1 extra closing%2 from %3.")
                                .arg(closings.size())
                                .arg(closings.size() == 1 ? "" : "s")
                                .arg(path));
}

void TAnalysis::TradeDateEditingFinished() {
    SettlementSection& s = settlement_;
    if (!s.trade->isModified())
        return; // the date as shown, with its four-digit year: nothing new
    s.trade->setModified(false);
    const std::string text = s.trade->text().trimmed().toStdString();
    if (text.empty()) {
        trade_ = {}; // back to today
        s.note->clear();
        FillSettlement();
        return;
    }
    DateRec date;
    const std::int16_t code = ParseEntryDate(text, date, nullptr);
    if (code != 0) {
        const std::string_view why = ParseDateMessage(code);
        s.note->setText("Trade date refused: " +
                        QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size())));
        s.trade->setText(Short(trade_.year != 0 ? trade_ : Civil(owner_.Today())));
        s.note->show();
        s.trade->setFocus(Qt::OtherFocusReason);
        return;
    }
    trade_ = civil::FromNumber(NearDate(date, owner_.Today().year()));
    s.note->clear();
    FillSettlement();
}

void TAnalysis::UseSettlementClick() {
    if (settled_)
        owner_.EnterSettlement(settle_);
}

void TAnalysis::DefaultConventionChosen(int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kListed)))
        owner_.SetDefaultConvention(kListed[index]);
}

} // namespace orvane
