#pragma once

#include "widgets.h"

#include <QColor>
#include <QPushButton>

// The main window's controls as the form designer placed them.
namespace orvane {

inline const QColor NormalTextColor{0, 255, 0};
inline const QColor NormalBackColor{0, 0, 0};
inline const QColor FocusTextColor{0, 0, 0};
inline const QColor FocusBackColor{0, 255, 0};
inline const QColor ResultTextColor{255, 255, 0};
// A figure on show whose entries have changed since it was computed: the
// display's and the result's colours dimmed, still readable on black.
inline const QColor StaleTextColor{0, 140, 0};
inline const QColor StaleResultColor{140, 140, 0};

struct Controls {
    // Entry fields, in tab order.
    EntryEdit *fCoupon, *fMatDate, *fYield, *fPrice, *fCallDate, *fCallPx, *fIADate, *fYldToCall,
        *fPxToCall, *fSettDate;
    // Read-only displays.
    QLineEdit *FCurrentYieldDisplay, *fAccruedIntDisplay, *fDurationDisplay;
    FieldLabel *fSettDateLbl, *fCouponLbl, *fMaturityLbl, *fYieldLbl, *fPriceLbl, *fCallDateLbl,
        *fCallPxLbl, *fIADateLbl, *fCalcModeLbl, *fCurrentYieldLbl, *fAccruedLbl, *fYldToCallLbl,
        *fPxToCallLbl, *fDurationLbl;
    ModeList* fMode;
    QPushButton *fCalcYldBtn, *fCalcPxBtn, *fCalcYldToCallBtn, *fCalcPxToCallBtn, *fClearAllBtn,
        *fExitBtn, *fHelpBtn, *fAboutBtn;
};

// Creates every control on `form` in its design state (the coupon-bond layout).
void BuildDesign(QWidget& form, Controls& c);

// A field's name for screen readers: its label's caption without the
// mnemonic marker and trailing blanks.
QString AccessibleCaption(const QString& caption);

// Sets a label's caption and its field's accessible name together.
void SetCaption(FieldLabel& label, QWidget& field, const QString& caption);

void SetFieldColors(QLineEdit& field, const QColor& text, const QColor& back);
void SetTextColor(QLineEdit& field, const QColor& text);

} // namespace orvane
