/*
 * Runs the calendar window, used both as a desk calendar and as a date picker for one field at a
 * time. serve stores the field's CalendarRequest and sets m_picks. showButtons reads m_picks to
 * show OK and relabel Close as Cancel. serves lets a field's leave rule ask whether the open
 * calendar is serving it. On OK, cmdOK_Click checks that the field and its window still take a
 * date, applies the refusal rule, hands the date to picked and unloads.
 */
#include "frmDate.h"

#include "platform/db/DateText.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QPushButton>

QString CalendarRequest::laterThanToday(const QDate &picked)
{
    // Today itself is accepted; only a later date gives a message. An empty string means accepted.
    if (picked <= DateText::today())
        return {};
    return QStringLiteral("The Calendar Date - \"%1\" - is later than the current date.\n"
                          "Please select a date that is not later than the current date.")
        .arg(DateText::toShort(picked));
}

bool frmDate::serves(const QWidget *field)
{
    const frmDate *calendar = Loaded<frmDate>();
    // A QPointer becomes null once its widget is destroyed, so a deleted field is never served. A
    // null field argument matches whichever field is served.
    if (!calendar || !calendar->m_request.field || (field && calendar->m_request.field != field))
        return false;
    QWidget *focus = QApplication::focusWidget();
    // With no focus anywhere the answer is yes; otherwise the focus must sit inside the calendar.
    return !focus || calendar->isAncestorOf(focus);
}

frmDate::frmDate() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Calendar"));
    setClientSizeTwips(6900, 6075);
    Controls::make<&frmDate::Calendar1>(this, {0, 0, 6840, 5565});
    Calendar1->setToolTip(QStringLiteral(" Click to Select a Date "));
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Controls::make<&frmDate::fraButtons>(this, {1875, 5625, 4815, 390});
    Controls::make<&frmDate::cmdOK>(this, {0, 0, 1455, 360, fraButtons}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Accept Date and Close this Screen "));
    Controls::make<&frmDate::cmdToday>(this, {1650, 0, 1455, 360, fraButtons}, QStringLiteral("&Today"))
        ->setToolTip(QStringLiteral(" Use to Display Current Date "));
    Controls::make<&frmDate::cmdCancel>(this, {3300, 0, 1455, 360, fraButtons}, QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    // Tab runs from the calendar to Close, then OK, then Today.
    setTabOrder(Calendar1, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    setTabOrder(cmdOK, cmdToday);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmDate::cmdOK_Click);
    connect(cmdToday, &QPushButton::clicked, this, &frmDate::cmdToday_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDate::cmdCancel_Click);
}

void frmDate::Form_Load()
{
    resizeTwips(7020, 6480);
    CenterForm(this);
    moveToToday();
    showButtons();
}

void frmDate::serve(const CalendarRequest &request)
{
    m_request = request;
    // A request without a live field turns the calendar back into the desk calendar.
    m_picks = !m_request.field.isNull();
    // The buttons are refreshed here as well as in Form_Load, because a request can reach a
    // calendar that is already open.
    showButtons();
}

void frmDate::showButtons()
{
    if (m_picks) {
        cmdOK->show();
        cmdCancel->setText(QStringLiteral("Cance&l"));
        cmdCancel->setToolTip(QStringLiteral(" Cancel Date Selection "));
    } else {
        cmdOK->hide();
        cmdCancel->setText(QStringLiteral("&Close"));
        cmdCancel->setToolTip(QStringLiteral(" Use to Close this Screen "));
    }
}

void frmDate::moveToToday()
{
    Calendar1->setSelectedDate(DateText::today());
    Calendar1->showSelectedDate();
}

void frmDate::Form_Resize()
{
    // Worked through at the load size of 7020 by 6480: the calendar becomes 6870 by 5565, and the
    // button frame sits at left 1920, top 5605.
    const int w = widthTwips();
    const int h = heightTwips();
    if (w - 150 <= 0 || h - 915 <= 0)
        return; // too small for the layout: the controls stay where they were
    place(Calendar1, 0, 0, w - 150, h - 915);
    place(fraButtons, w - 5100, (h - 915) + 40, 4815, 390);
}

void frmDate::cmdOK_Click()
{
    // The date goes only to a field that can still take it: the field there, and its
    // window adding or editing a record (the window says, and says no for a field shut
    // since, as a chart date whose chart position was emptied). Its owner writes it.
    if (!m_picks)
        return;
    // An empty takesDate counts as yes. A missing field or a no closes the calendar without
    // answering anyone.
    if (!m_request.field || (m_request.takesDate && !m_request.takesDate())) {
        Unload();
        return;
    }

    const QDate picked = Calendar1->selectedDate();
    if (m_request.refusal) {
        const QString refused = m_request.refusal(picked);
        if (!refused.isEmpty()) {
            // The calendar stays open after a refusal so another date can be picked.
            MsgBox(refused, Vb::Information | Vb::OKOnly);
            return;
        }
    }

    // The owner writes the date; without a picked handler OK just closes.
    if (m_request.picked)
        m_request.picked(picked);
    Unload();
}
