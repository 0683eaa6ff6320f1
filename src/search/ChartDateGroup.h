#pragma once

#include "SelectionCriteria.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;
class TypeAheadCombo;

// The key mask of the chart-date boxes: a month of 01 to 12, the separator written by the
// mask itself, then a two-digit year. Works on the box's whole text, whatever is selected.
namespace ChartMonthMask {

// What becomes of a typed character: not a failure, the mask's answer to a key.
enum class Typed {
    Refused,   // the character does not go into the box
    Taken,     // it goes into the box
    Completes, // it goes into the box and fills it: the focus then moves on
};

// `text` may be rewritten ("05/" after a 5, "05-" before the year); the caret then goes
// to its end.
Typed key(QString &text, int keyAscii);

} // namespace ChartMonthMask

// One chart-date criterion of a selection dialog: the operator list, the from box and the
// to box, which opens only for "Is between". The dialog's OK runs check() before it hides.
class ChartDateGroup : public QObject
{
    Q_OBJECT

public:
    ChartDateGroup(QWidget *window, TypeAheadCombo *cboDate, QLineEdit *txtChartDate, QLineEdit *txtChartDateTo,
                   QWidget *cmdOK);

    bool isToOpen() const;
    // The checks of OK, with their messages; true when the dialog may hide.
    bool check();
    // Both boxes emptied, the to box closed, "Is after" chosen again.
    void clear();
    ChartDateCriterion criterion() const;

private:
    bool isBetween() const;
    bool fromHoldsText() const;
    void setToOpen(bool open);
    void followFrom(); // open the to box exactly while the from box holds text
    void wireBox(QLineEdit *box, bool isFrom);
    void refuse(QLineEdit *box, const QString &message);

    QPointer<TypeAheadCombo> m_op;
    QPointer<QLineEdit> m_from;
    QPointer<QLineEdit> m_to;
    QPointer<QWidget> m_ok;
};
