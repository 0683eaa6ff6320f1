/*
 * Drives one chart-date criterion of a selection dialog: a key mask shapes each box's text into a
 * month, a separator and a two-digit year, and a group ties the operator list, the from box, the
 * to box and OK together. The mask's answer to each key decides whether the box inserts the
 * character and whether the focus moves on. The to box opens only while the operator is between
 * and the from box holds text, and it is emptied whenever it closes. check() tests from, then to,
 * then the range.
 */
#include "ChartDateGroup.h"

#include "SearchControls.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/MessageService.h"
#include "shell/SharedRoutines.h"

#include <QLineEdit>

namespace ChartMonthMask {

namespace {
bool isDigit(int key) { return key >= '0' && key <= '9'; }
} // namespace

// Backspace (8) is always taken, while Enter (13) and typed separators are refused because the
// mask writes the separator itself. For example, '5' in an empty box rewrites it to "05/" and is
// refused, since the rewrite already holds it. "1" then '2' gives "12/", after which '2' is taken
// and '4' completes "12/24".
Typed key(QString &text, int key)
{
    constexpr Typed accept = Typed::Taken;
    constexpr Typed discard = Typed::Refused;
    if (key == 13 || key == '-' || key == '/')
        return discard;
    if (key == 8)
        return accept;
    switch (text.size()) {
    case 0:
        if (key == '0' || key == '1')
            return accept;
        if (isDigit(key))
            text = QStringLiteral("0%1/").arg(QChar(key)); // a month of 2 to 9
        return discard;
    case 1:
        if (text == u'0' && isDigit(key) && key != '0')
            text = QStringLiteral("0%1/").arg(QChar(key));
        else if (text == u'1' && key >= '0' && key <= '2')
            text = QStringLiteral("1%1/").arg(QChar(key));
        else if (text == u'0' || text == u'1')
            return discard;
        else
            return accept;
        return discard;
    // A two-character text, whose separator was erased, gets '-' before the year's first digit.
    case 2: text += u'-'; return isDigit(key) ? accept : discard;
    case 3: return isDigit(key) ? accept : discard;
    case 4: return isDigit(key) ? Typed::Completes : discard;
    default: return Typed::Completes; // the box's length limit decides
    }
}

} // namespace ChartMonthMask

namespace {} // namespace

ChartDateGroup::ChartDateGroup(QWidget *window, TypeAheadCombo *cboDate, QLineEdit *txtChartDate,
                               QLineEdit *txtChartDateTo, QWidget *cmdOK)
    : QObject(window), m_op(cboDate), m_from(txtChartDate), m_to(txtChartDateTo), m_ok(cmdOK)
{
    SearchControls::fillInOrder(
        m_op, {DateOperator::kAfter, DateOperator::kBetween, DateOperator::kEqual, DateOperator::kBefore});
    m_op->setNextControl(m_from);
    wireBox(m_from, true);
    wireBox(m_to, false);
    // While the operator is between, typing in from re-opens or closes to, so emptying from also
    // empties to.
    connect(m_from, &QLineEdit::textChanged, this, [this] {
        if (isBetween())
            followFrom();
    });
    setToOpen(false);
}

bool ChartDateGroup::isToOpen() const { return m_to->isEnabled(); }

bool ChartDateGroup::isBetween() const { return m_op->currentText() == DateOperator::kBetween; }

bool ChartDateGroup::fromHoldsText() const { return !m_from->text().isEmpty(); }

void ChartDateGroup::followFrom() { setToOpen(fromHoldsText()); }

void ChartDateGroup::setToOpen(bool open)
{
    QPalette p = m_to->palette();
    p.setColor(QPalette::Base, m_to->palette().color(open ? QPalette::HighlightedText : QPalette::Button));
    m_to->setPalette(p);
    m_to->setEnabled(open);
    if (open)
        m_to->unsetCursor();
    else {
        m_to->setCursor(Qt::ArrowCursor);
        m_to->clear();
    }
}

void ChartDateGroup::wireBox(QLineEdit *box, bool isFrom)
{
    ControlEvents *events = ControlEvents::of(box);
    // The mask works on a copy, and any rewrite is written back with the caret at its end. Setting
    // key to 0 stops the box inserting it, so a completing character is inserted here by hand
    // before focus goes to the to box (from box, to open) or to OK.
    events->KeyPress += [this, box, isFrom](int &key) {
        QString text = box->text();
        const QString before = text;
        const ChartMonthMask::Typed typed = ChartMonthMask::key(text, key);
        if (text != before) {
            box->setText(text);
            box->setCursorPosition(int(text.size()));
        }
        if (typed == ChartMonthMask::Typed::Completes) {
            // The character completes this box, then the focus moves on.
            box->insert(QString(QChar(key)));
            QWidget *next = isFrom && isToOpen() ? static_cast<QWidget *>(m_to) : m_ok.data();
            if (next)
                next->setFocus(Qt::TabFocusReason);
        }
        if (typed != ChartMonthMask::Typed::Taken)
            key = 0;
    };
    // Enter moves on without inserting: the to box or an empty from box goes to OK, a filled from
    // box to the open to box; true marks it handled.
    events->KeyDown += [this, isFrom](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (!isFrom || TrimBlanks(m_from->text()).isEmpty())
            m_ok->setFocus(Qt::TabFocusReason);
        else if (isToOpen())
            m_to->setFocus(Qt::TabFocusReason);
        return true;
    };
    events->GotFocus += [this] {
        if (isBetween())
            followFrom();
        else
            setToOpen(false);
    };
    events->LostFocus += [box] { box->setText(TrimBlanks(box->text())); };
}

void ChartDateGroup::refuse(QLineEdit *box, const QString &message)
{
    MsgBox(message, Vb::Exclamation | Vb::OKOnly);
    box->clear();
    box->setFocus(Qt::OtherFocusReason);
}

bool ChartDateGroup::check()
{
    const QString from = m_from->text();
    if (!TrimBlanks(from).isEmpty() && !ChartMonth::toDate(from).isValid()) {
        refuse(m_from, QStringLiteral("The value entered into the Chart Date field ('%1') is not a valid date.\n"
                                      "Please re-enter.")
                           .arg(from));
        return false;
    }
    // For any other operator, to is emptied so the criterion carries no stale to value.
    if (!isBetween()) {
        m_to->clear();
        return true;
    }
    const QString to = m_to->text();
    if (!TrimBlanks(to).isEmpty() && !ChartMonth::toDate(to).isValid()) {
        refuse(m_to, QStringLiteral("The value entered into the Chart Date (to) field ('%1') is not a valid date.\n"
                                    "Please re-enter.")
                         .arg(to));
        return false;
    }
    const QDate fromDate = ChartMonth::toDate(from);
    const QDate toDate = ChartMonth::toDate(to);
    // Both dates must be valid and to may not precede from; any failure here refuses the to box
    // with one message.
    if (!fromDate.isValid() || !toDate.isValid() || toDate < fromDate) {
        refuse(m_to, QStringLiteral("The 'to' Date ('%1') is earlier than then 'from' Date ('%2').\n"
                                    "Please re-enter 'to' Date.")
                         .arg(to, from));
        return false;
    }
    return true;
}

void ChartDateGroup::clear()
{
    m_from->clear();
    m_to->clear();
    setToOpen(false);
    SearchControls::selectFirst(m_op);
}

ChartDateCriterion ChartDateGroup::criterion() const { return {m_op->currentText(), m_from->text(), m_to->text()}; }
